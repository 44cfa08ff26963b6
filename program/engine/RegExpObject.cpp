#include "program/engine/RegExpObject.h"

#include "platform/vb/VbError.h"

#include <QHash>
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

RegExpObject::Match RegExpObject::Execute(QStringView text) const
{
    if (!m_current)
        return {};
    // Unchecked: the check would read the whole subject before every search.
    const QRegularExpressionMatch match =
        m_current->match(text, 0, QRegularExpression::NormalMatch, QRegularExpression::DontCheckSubjectStringMatchOption);
    if (!match.hasMatch())
        return {};
    return {true, match.capturedStart(), match.capturedLength()};
}

RegExpObject& CurrentRegExp()
{
    if (!g_objRegExp)
        throw platform::VbError(platform::vbErrObjectRequired);
    return *g_objRegExp;
}
