#include "basStringFunctions.h"

namespace basStringFunctions {

namespace {

// The 1-based position of Find in Text, 0 when absent; an empty Find is found at 1 in any non-empty Text.
qsizetype InStr(const QString& Text, const QString& Find)
{
    if (Text.isEmpty())
        return 0;
    if (Find.isEmpty())
        return 1;
    return Text.indexOf(Find, 0, Qt::CaseInsensitive) + 1;
}

} // namespace

QString StringAfter(const QString& Text, const QString& Find)
{
    const qsizetype position = InStr(Text, Find);
    if (position == 0)
        return {};
    return Text.mid(position - 1 + Find.size(), Text.size() - position);
}

QString StringBefore(const QString& Text, const QString& Find)
{
    const qsizetype position = InStr(Text, Find);
    return position > 1 ? Text.left(position - 1) : QString();
}

bool EndsWith(const QString& Text, const QString& Suffix)
{
    return Text.right(Suffix.size()).compare(Suffix, Qt::CaseInsensitive) == 0;
}

bool StartsWith(const QString& Text, const QString& Prefix)
{
    return InStr(Text, Prefix) == 1;
}

bool Contains(const QString& Text, const QString& Find)
{
    return InStr(Text, Find) > 0;
}

} // namespace basStringFunctions
