/*
 * Works out the indentation of each source line from the block depth that the lines before it left
 * behind. A line is trimmed, scanned for strings, comments and statement breaks, and each
 * statement is matched against tables of block openers and closers. A closer at the start of a
 * line moves that line left at once, while openers are saved up as pending indent and take effect
 * once the statement, with its continuation lines, is complete. Depth, pending indent and the
 * continuation flags live on between calls, so lines must come in file order, after Initialise and
 * with a Reset between files.
 */
#include "program/engine/clsIndentVBScript.h"

#include "program/common/Traced.h"
#include "program/engine/VbText.h"
#include "program/settings/SettingsInForce.h"
#include "program/settings/clsOptions.h"

#include <algorithm>

namespace {

const QString kModule = QStringLiteral("clsInDdent");
// Past this many blanks the platform's 16-bit arithmetic overflowed; deeper lines stay at this width.
constexpr qint64 kMaxIndentWidth = 32767;

// As case-insensitive comparison folds it; ASCII without a call.
QChar Folded(QChar c)
{
    if (c.unicode() >= 0x80)
        return c.toCaseFolded();
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QChar(char16_t(c.unicode() + 0x20)) : c;
}

// The trimmed statement, with a blank behind it, begins with the entry followed by a blank or ":" (case
// ignored). `first` is the statement's first character folded: a line is checked against every entry,
// most differ at once.
bool BeginsWithEntry(QStringView trimmed, QChar first, const QString& entry)
{
    if (trimmed.size() < entry.size() || (!entry.isEmpty() && first != Folded(entry[0]))
        || !vbtext::StartsWithNoCase(trimmed, entry))
        return false;
    // A full match counts as followed by a blank. "Do:" begins with "Do", but "Double" does not.
    const QChar next = entry.size() == trimmed.size() ? QLatin1Char(' ') : trimmed[entry.size()];
    return next == QLatin1Char(' ') || next == QLatin1Char(':');
}

// Trimming keeps blanks at the end from hiding the mark. The blank before the underscore is
// required, so a name such as total_ at the line end does not continue the line.
bool EndsWithContinuation(QStringView text) { return vbtext::TrimmedView(text).endsWith(QLatin1String(" _")); }

} // namespace

clsIndentVBScript& clsIndentVBScript::Instance()
{
    static clsIndentVBScript instance;
    return instance;
}

void clsIndentVBScript::Beginnings::Set(const QStringList& entries)
{
    Entries = entries;
    Initials.clear();
    AnyLetter = false;
    for (const QString& entry : entries) {
        if (entry.isEmpty())
            AnyLetter = true;   // every statement begins with it
        else if (!Initials.contains(Folded(entry[0])))
            Initials += Folded(entry[0]);
    }
}

// The list comes back whole, not narrowed to the letter, so the caller still has to test each
// entry.
const QStringList& clsIndentVBScript::Beginnings::Candidates(QChar first) const
{
    static const QStringList none;
    return AnyLetter || Initials.contains(first) ? Entries : none;
}

void clsIndentVBScript::Initialise()
{
    Traced(kModule, QStringLiteral("Initialise"), [&](Tracer&) {
        QStringList procedureStarts;
        for (const char* scope : {"", "Public ", "Private ", "Friend "})
            for (const char* modifier : {"", "Static "})
                for (const char* kind : {"Sub", "Function", "Property Let", "Property Get", "Property Set", "Type",
                                         "Enum"})
                    procedureStarts << QLatin1String(scope) + QLatin1String(modifier) + QLatin1String(kind);
        m_ProcedureStarts.Set(procedureStarts);
        m_IndentNext.Set({"If", "ElseIf", "Else", "#If", "#ElseIf", "#Else", "Select Case", "Case", "With", "For",
                          "Do", "While"});
        m_ProcedureEnds.Set({"End Sub", "End Function", "End Property", "End Type", "End Enum"});
        // Words such as Else and Case stand in both lists: they close one branch and open the
        // next. With Select Case at level 0 the next line would be at 1; Case drops to 0, its body
        // goes to 1, and End Select returns to 0.
        m_OutdentThis.Set({"ElseIf", "Else", "End If", "#ElseIf", "#Else", "#End If", "Case", "End Select",
                           "End With", "Next", "Loop", "Wend"});
        m_iIndentLevel = 0;
        m_iPendingIndent = 0;
        m_bAlignCommentsWithCode = SettingsInForce().VBScriptOptions->CommentsIndentStyle == 1;
    });
}

void clsIndentVBScript::Reset()
{
    Traced(kModule, QStringLiteral("Reset"), [&](Tracer&) {
        m_iIndentLevel = 0;
        // With this false, the next IndentLineParts call also discards any pending indent the last
        // file left.
        m_bContinued = false;
        // A file that ended inside a continued If or a Type block must not shift the next one.
        bIfContinued = false;
        bInTypeBlock = false;
    });
}

// pos counts from 1. In "x = 1 Rem note" it is 7 for the R, and the character before, line[5], is
// a blank, so the comment counts; a word that merely ends in "rem" does not.
bool clsIndentVBScript::IsRem(const QString& line, qsizetype pos)
{
    bool result = false;
    Traced(kModule, QStringLiteral("IsRem"), [&](Tracer&) {
        if (pos < 1 || !vbtext::StartsWithNoCase(QStringView(line).mid(pos - 1), u"Rem "))
            return;
        result = pos == 1 || line[pos - 2] == QLatin1Char(' ');
    });
    return result;
}

void clsIndentVBScript::CheckLine(QStringView sLine, qint16& miIndentNext, qint16& iOutdentThis,
                                  bool& bProcStart, bool& bFirstProcLine)
{
    Traced(kModule, QStringLiteral("CheckLine"), [&](Tracer&) {
        miIndentNext = 0;
        iOutdentThis = 0;
        const QStringView trimmed = vbtext::TrimmedView(sLine);
        const QChar first = trimmed.isEmpty() ? QLatin1Char(' ') : Folded(trimmed[0]);
        // Inside a Type or Enum block the lines are members, whose names may equal keywords.
        // Counting them would shift the rest of the block, so just the block's own start and end
        // move the depth.
        if (!bInTypeBlock) {
            for (const QString& entry : m_IndentNext.Candidates(first))
                miIndentNext += BeginsWithEntry(trimmed, first, entry);
            for (const QString& entry : m_OutdentThis.Candidates(first))
                iOutdentThis += BeginsWithEntry(trimmed, first, entry);
        }
        for (const QString& entry : m_ProcedureStarts.Candidates(first)) {
            if (!BeginsWithEntry(trimmed, first, entry))
                continue;
            if (!bInTypeBlock)
                ++miIndentNext;
            // These two flags are set here but never cleared, so the caller must start them at
            // false.
            bProcStart = true;
            bFirstProcLine = true;
            if (entry.endsWith(QLatin1String("Type")) || entry.endsWith(QLatin1String("Enum")))
                bInTypeBlock = true;
        }
        for (const QString& entry : m_ProcedureEnds.Candidates(first)) {
            if (!BeginsWithEntry(trimmed, first, entry))
                continue;
            bInTypeBlock = false;
            ++iOutdentThis;
        }
        if (bInTypeBlock)
            return;
        const auto beginsWith = [&](QStringView word) {   // a word and a blank, or the whole statement
            return vbtext::StartsWithNoCase(trimmed, word)
                && (trimmed.size() == word.size() || trimmed[word.size()] == QLatin1Char(' '));
        };
        // An If opens a block when nothing follows its Then, which may stand on a later line. "If
        // a And _" gives 0 and sets bIfContinued; "b Then" on the next line gives 1, but "b Then c
        // = 1" gives 0, as the If is complete on that line.
        if (!bIfContinued && !beginsWith(u"If") && !beginsWith(u"#If"))
            return;
        if (bIfContinued)
            miIndentNext = 1;
        bIfContinued = EndsWithContinuation(trimmed);
        const vbtext::ThenSearch then = vbtext::SearchThen(trimmed.toString());
        if (then.Found) {
            if (then.TextAfter)
                miIndentNext = 0;
            bIfContinued = false;
        }
        if (bIfContinued)
            miIndentNext = 0;
    });
}

qsizetype clsIndentVBScript::Indentation(qint32 levels) const
{
    return qsizetype(std::clamp<qint64>(qint64(levels) * m_iTabSize, 0, kMaxIndentWidth));
}

void clsIndentVBScript::ExamineStatement(QStringView statement, bool firstOnLine)
{
    qint16 indentNext = 0;
    qint16 outdentThis = 0;
    bool procStart = false;
    bool firstProcLine = false;
    CheckLine(statement, indentNext, outdentThis, procStart, firstProcLine);
    // The first statement decides where the line stands, so its outdent applies now. Later
    // statements can affect just the lines that follow: in "For i = 1 To 3: x = x + i: Next" the
    // +1 and -1 cancel in the pending indent.
    if (firstOnLine) {
        m_iIndentLevel = std::max(0, m_iIndentLevel - outdentThis);
        m_iPendingIndent += indentNext;
    } else {
        m_iPendingIndent += indentNext - outdentThis;
    }
}

clsIndentVBScript::IndentedLine clsIndentVBScript::IndentStatements(const QString& line)
{
    qsizetype start = 0;
    bool inString = false;
    for (qsizetype p = 0; p < line.size(); ++p) {
        const QChar c = line[p];
        // A doubled quote inside a string toggles twice and leaves the state unchanged.
        if (c == QLatin1Char('"')) {
            inString = !inString;
            continue;
        }
        if (inString)
            continue;
        if (c == QLatin1Char(':') && p + 1 < line.size() && line[p + 1] == QLatin1Char(' ')) {
            ExamineStatement(QStringView(line).mid(start, p - start), start == 0);
            start = p + 2;
            continue;
        }
        // IsRem can only hold where an R stands; asking it elsewhere would cost a traced call per character.
        const bool remHere = (c == QLatin1Char('R') || c == QLatin1Char('r')) && IsRem(line, p + 1);
        if (c != QLatin1Char('\'') && !remHere)
            continue;
        // A line that is all comment opens or closes nothing and leaves m_bContinued alone. Unless
        // aligned with the code, it gets one level inside a block, however deep, and none outside.
        if (p == 0) {
            if (m_bAlignCommentsWithCode)
                return {Indentation(m_iIndentLevel), line};
            return {Indentation(m_iIndentLevel > 0 ? 1 : 0), line};
        }
        ExamineStatement(QStringView(line).mid(start, p - start), start == 0);
        const QString code = line.left(p);
        // The old m_bContinued places this line, so it must be read before the next statement
        // replaces it. A continuation stands two levels deeper: at level 1 with a tab size of 4,
        // 12 blanks instead of 4. Testing the code alone keeps an underscore that ends the comment
        // from continuing the line.
        const qsizetype indentation = Indentation(m_bContinued ? m_iIndentLevel + 2 : m_iIndentLevel);
        m_bContinued = EndsWithContinuation(code);
        const QString gap = m_iTabSize > 0 ? QString(m_iTabSize, QLatin1Char(' ')) : QStringLiteral(" ");
        return {indentation, code + gap + line.mid(p)};
    }
    if (start < line.size() - 1)
        ExamineStatement(QStringView(line).mid(start), start == 0);
    const qsizetype indentation = Indentation(m_bContinued ? m_iIndentLevel + 2 : m_iIndentLevel);
    m_bContinued = EndsWithContinuation(line);
    return {indentation, line};
}

QString clsIndentVBScript::IndentLine(const QString& sLine)
{
    const IndentedLine indented = IndentLineParts(sLine);
    return QString(indented.Blanks, QLatin1Char(' ')) + indented.Text;
}

clsIndentVBScript::IndentedLine clsIndentVBScript::IndentLineParts(QString sLine)
{
    IndentedLine result;
    Traced(kModule, QStringLiteral("IndentLine"), [&](Tracer&) {
        m_bAlignCommentsWithCode = SettingsInForce().VBScriptOptions->CommentsIndentStyle == 1;
        m_iTabSize = vbtext::ClampTabSize(SettingsInForce().VBScriptOptions->TabSize);
        QString line = std::move(sLine);
        line.remove(QLatin1Char('\r'));
        line = vbtext::Trim(line);
        // While a statement is continued, the indent its earlier lines earned must survive until
        // the last one.
        if (!m_bContinued)
            m_iPendingIndent = 0;
        if (!line.isEmpty()) {
            qsizetype leading = 0;
            while (leading < line.size() && line[leading] == QChar(4))
                ++leading;
            // The statements with a blank behind them: in the line's own text when it is the only holder.
            QString statements = std::move(line);
            statements.remove(0, leading);
            // The added blank lets a bare "Rem" match "Rem " and a colon at the line end count as
            // a statement break. It stays in the returned text.
            result = IndentStatements(statements.append(QLatin1Char(' ')));
        }
        if (!m_bContinued) {
            m_iIndentLevel = std::max(0, m_iIndentLevel + m_iPendingIndent);
            m_iPendingIndent = 0;
        }
    });
    return result;
}
