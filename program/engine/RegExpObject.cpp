#include "program/engine/RegExpObject.h"

#include "platform/vb/VbError.h"

#include <QHash>
#include <algorithm>
#include <memory>

std::unique_ptr<RegExpObject> g_objRegExp;

namespace {

// Compiled once per process: a file of a few lines would otherwise cost more to compile for than to read.
// Entries are never removed, so the pointers handed out stay valid.
QHash<QString, std::shared_ptr<const QRegularExpression>>& CompiledPatterns()
{
    static QHash<QString, std::shared_ptr<const QRegularExpression>> compiled;
    return compiled;
}

} // namespace

void RegExpObject::SetPattern(const QString& pattern)
{
    if (m_current && pattern == m_pattern)
        return;
    auto& compiled = CompiledPatterns();
    auto found = compiled.constFind(pattern);
    if (found == compiled.cend()) {
        auto expression = std::make_shared<const QRegularExpression>(pattern, QRegularExpression::CaseInsensitiveOption);
        if (!expression->isValid())
            throw platform::VbError(5, QStringLiteral("RegExpObject"),
                                    QStringLiteral("Syntax error in regular expression"));
        expression->optimize();
        found = compiled.insert(pattern, expression);
    }
    m_pattern = pattern;
    m_current = found->get();
}

RegExpObject::Match RegExpObject::Execute(const QString& text, qsizetype from) const
{
    if (!m_current || from > text.size())
        return {};
    // The matcher checks its whole subject before it starts, so a search over the rest of a large file
    // would cost the rest of the file every time: search a window after `from` that doubles until the
    // match lies wholly inside it or the window reaches the end of the text.
    for (qsizetype window = 256;; window *= 2) {
        const qsizetype length = std::min(window, text.size() - from);
        const bool toTheEnd = length == text.size() - from;
        const QRegularExpressionMatch match = m_current->match(QStringView(text).mid(from, length));
        if (match.hasMatch() && (toTheEnd || match.capturedEnd() < length))
            return {true, from + match.capturedStart(), match.capturedLength()};
        if (toTheEnd)
            return {};
    }
}
