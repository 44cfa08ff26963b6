/*
 * Writes generated VBScript files and takes their measure. Each generated file has one Random
 * seeded from its index, which decides length, encoding, wording and line ends in turn, so a draw
 * added, dropped or moved changes the rest of that file. ScriptWriter turns draws into lines,
 * FileBytes joins and encodes them, and WriteFile stores them under the name from SourceName. The
 * joined, many-case and nested-If files use no random numbers. SourcesIn finds scripts on disk,
 * and Describe reads files back to give figures that can be held against the constants below.
 */
#include "VBScriptCorpus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <dirent.h>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace benchcorpus {

namespace {

// How public scripts are made, as measured on a few thousand of them.
constexpr double kOnePageShare = 0.92;     // files that fit on one page
constexpr double kMedianLines = 21;        // of those (the median file, longer ones counted, has 23)
// One deviation multiplies or divides the length by exp(0.5), about 1.65: from 21 lines up to 35
// or down to 13.
constexpr double kLinesSpread = 0.5;       // standard deviation of their log
constexpr int kMostOnePageLines = 50;
constexpr int kLongFileLines[] = {60, 800};   // longer files, evenly spread in log between these
constexpr double kWindows1252Share = 0.10;
// Drawn only for files that are not Windows-1252, so it comes to about 0.05 of the other 0.90, or
// 4.5% of all files.
constexpr double kOtherAccentsShare = 0.05;   // UTF-8 files with letters beyond ASCII
constexpr double kCrLfShare = 0.7;

// splitmix64: the same numbers on every machine and standard library.
class Random {
public:
    explicit Random(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

    quint64 Next()
    {
        m_state += 0x9E3779B97F4A7C15ull;
        quint64 z = m_state;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Keeps the top 53 bits, as many as a double holds exactly, so the result is at least 0 and
    // stays below 1.
    double Uniform() { return double(Next() >> 11) / double(1ull << 53); }
    // Needs n > 0, as the remainder by zero is undefined. The result runs from 0 to n - 1.
    int Below(int n) { return int(Next() % quint64(n)); }
    bool Chance(double p) { return Uniform() < p; }
    // Box-Muller: two uniform numbers make one normal one, with mean 0 and deviation 1. The floor
    // on u1 keeps log away from 0, whose infinite result would spoil the line count in
    // ScriptLines.
    double Normal()
    {
        const double u1 = std::max(Uniform(), 1e-12);
        const double u2 = Uniform();
        return std::sqrt(-2 * std::log(u1)) * std::cos(2 * std::numbers::pi * u2);
    }
    // The table's length comes from its type, so entries can be added freely, but a new length
    // changes the remainder in Below and with it the generated text.
    template <class T, size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[Below(int(N))];
    }

private:
    quint64 m_state;
};

const char* const kNouns[] = {"Computer", "File",   "Folder",  "Path",  "User",   "Name",    "Item",  "Service",
                              "Share",    "Group",  "Key",     "Value", "Log",    "Drive",   "Printer", "Process",
                              "Result",   "Message", "Count",  "Line",  "Record", "Server",  "Domain", "Account",
                              "Date",     "Size",   "Text",    "List",  "Entry",  "Setting"};
// Repeats are weights: with twelve entries, str comes up 4 times in 12, obj 3, int 2 and the
// others once.
const char* const kPrefixes[] = {"str", "str", "str", "str", "obj", "obj", "obj", "int", "int", "arr", "col", "bln"};
const char* const kObjects[] = {"Scripting.FileSystemObject", "WScript.Shell",   "WScript.Network",
                                "ADODB.Connection",           "ADODB.Recordset", "Scripting.Dictionary",
                                "Shell.Application",          "MSXML2.XMLHTTP"};
const char* const kMethods[] = {"FileExists", "FolderExists", "GetFile",  "GetFolder",   "CreateTextFile", "OpenTextFile",
                                "DeleteFile", "CopyFile",     "Run",      "RegRead",     "RegWrite",       "Exists",
                                "Add",        "Item",         "Open",     "Execute",     "Send",           "ReadLine",
                                "WriteLine",  "Close",        "MapNetworkDrive",         "ExpandEnvironmentStrings"};
const char* const kFunctions[] = {"Len",   "Trim",  "UCase",   "LCase", "Left",     "Right",         "Mid",   "InStr",
                                  "Replace", "CStr", "CInt",   "CLng",  "IsEmpty",  "IsNull",        "IsObject", "Split",
                                  "Join",  "UBound", "Now",    "Date",  "DateDiff", "FormatDateTime", "Chr",  "Asc"};
const char* const kVerbs[] = {"Get", "Set", "Check", "Write", "Read", "Copy"};
const char* const kReports[] = {"Log", "Report", "Check", "Write"};
const char* const kWords[] = {
    "the",  "a",      "file",   "folder", "user",    "name",    "value",   "of",      "to",      "for",    "is",
    "not",  "found",  "could",  "be",     "copied",  "created", "deleted", "read",    "from",    "in",     "on",
    "with", "and",    "or",     "this",   "that",    "script",  "server",  "share",   "drive",   "log",    "entry",
    "check", "all",   "each",   "every",  "if",      "was",     "has",     "have",    "been",    "will",   "before",
    "after", "when",  "setting", "key",   "registry", "computer", "domain", "account", "error",  "message", "result",
    "list", "line",   "record", "text",   "date",    "time",    "please",  "make",    "sure",    "exists", "already",
    "missing"};
// Letters and signs of Western European scripts, each one byte in Windows-1252.
const char16_t kAccented[] = {u'é', u'è', u'ü', u'ö', u'ä', u'ß', u'à', u'ç', u'ñ', u'€', u'’', u'–', u'©', u'°', u'Ä', u'É'};

// Elements of a braced list are evaluated left to right, so parts that draw random numbers do so
// in reading order. Operands of a chained + have no such guarantee, and the text could then differ
// between compilers.
QString Join(std::initializer_list<QString> parts)
{
    QString joined;
    for (const QString& part : parts)
        joined += part;
    return joined;
}

// One script as lines, written statement by statement with blocks nested by tabs.
class ScriptWriter {
public:
    ScriptWriter(Random& random, bool accents) : m_random(random), m_accents(accents) {}

    // lineCount is a target, not a limit. The opening alone can take six lines (three comments,
    // Option Explicit, a blank, Dim) when only three were asked for, and the last block or
    // procedure may run a few lines over.
    QStringList Script(int lineCount)
    {
        // The loop's start value is drawn once, giving 0 to 3 comments; a draw in the condition
        // would be repeated on each pass.
        for (int i = m_random.Below(4); i > 0; --i)
            Comment();
        if (m_random.Chance(0.5))
            Line(QStringLiteral("Option Explicit"));
        Blank();
        if (m_random.Chance(0.7)) {
            QStringList names;
            for (int i = 1 + m_random.Below(4); i > 0; --i)
                names << Name();
            Line(QStringLiteral("Dim ") + names.join(QStringLiteral(", ")));
        }
        while (m_lines.size() < lineCount) {
            const int left = lineCount - int(m_lines.size());
            if (left > 8 && m_random.Chance(0.6))
                Procedure(left);
            else
                Block(std::min(left, 3 + m_random.Below(6)));
        }
        return m_lines;
    }

    QStringList Tiny()
    {
        if (m_random.Chance(0.5))
            Comment(2 + m_random.Below(4));
        for (int i = 1 + m_random.Below(2); i > 0; --i)
            Statement();
        return m_lines;
    }

private:
    QString Ascii(const char* text) { return QString::fromLatin1(text); }
    QString Name()
    {
        QString noun = Ascii(m_random.Pick(kNouns));
        if (m_random.Chance(0.5))
            noun = Ascii(m_random.Pick(kNouns)) + noun;
        return Ascii(m_random.Pick(kPrefixes)) + noun;
    }
    QString Number(int below) { return QString::number(m_random.Below(below)); }
    // count must be at least 1, for Below(count) and for text[0]. With accents on, about half the
    // calls put one letter or sign into a random word, at either end or inside, so a file marked
    // for accents can still come out as plain ASCII.
    QString Words(int count)
    {
        QStringList words;
        for (int i = 0; i < count; ++i)
            words << Ascii(m_random.Pick(kWords));
        if (m_accents && m_random.Chance(0.5)) {
            QString& word = words[m_random.Below(count)];
            word.insert(m_random.Below(int(word.size()) + 1), QChar(m_random.Pick(kAccented)));
        }
        QString text = words.join(QLatin1Char(' '));
        text[0] = text[0].toUpper();
        return text;
    }
    // Neither kWords nor kAccented holds a double quote, so the literal needs no doubled quotes
    // inside.
    QString String(int words) { return Join({QStringLiteral("\""), Words(words), QStringLiteral("\"")}); }
    QString String() { return String(2 + m_random.Below(6)); }
    QString Call() { return Join({Ascii(m_random.Pick(kReports)), Ascii(m_random.Pick(kNouns))}); }

    void Line(const QString& text) { m_lines << QString(m_depth, QLatin1Char('\t')) + text; }
    // Adds no tabs even inside a block, unlike Line with an empty text.
    void Blank() { m_lines << QString(); }
    void Comment(int words) { Line(QStringLiteral("' ") + Words(words)); }
    void Comment() { Comment(2 + m_random.Below(8)); }

    QString Expression()
    {
        switch (m_random.Below(6)) {
        case 0: return Name();
        case 1: return Number(1000);
        case 2: return String();
        case 3: return Join({Ascii(m_random.Pick(kFunctions)), QStringLiteral("("), Name(), QStringLiteral(")")});
        case 4: return Join({Name(), QStringLiteral(" & "), String()});
        default: return Join({Name(), QStringLiteral(" + "), Number(100)});
        }
    }

    QString Condition()
    {
        switch (m_random.Below(4)) {
        case 0: return Join({Name(), QStringLiteral("."), Ascii(m_random.Pick(kMethods))});
        case 1: return Join({Name(), QStringLiteral(" = "), Expression()});
        case 2: return Join({QStringLiteral("Not IsEmpty("), Name(), QStringLiteral(")")});
        default: return Join({Name(), QStringLiteral(" > "), Number(50)});
        }
    }

    QString Simple()
    {
        switch (m_random.Below(6)) {
        case 0: return Name() + QStringLiteral(".Close");
        case 1: return Join({Name(), QStringLiteral("."), Ascii(m_random.Pick(kMethods)), QStringLiteral(" "), Name()});
        case 2: return QStringLiteral("On Error Resume Next");
        case 3: return QStringLiteral("Err.Clear");
        case 4: return QStringLiteral("WScript.Quit");
        default: return Join({QStringLiteral("Set "), Name(), QStringLiteral(" = Nothing")});
        }
    }

    QString Assigned()
    {
        switch (m_random.Below(4)) {
        case 0: return Name();
        case 1: return Number(100);
        case 2: return String();
        default: return Join({Ascii(m_random.Pick(kFunctions)), QStringLiteral("("), Name(), QStringLiteral(")")});
        }
    }

    void Statement()
    {
        // Twenty equal slots; each branch takes those between the previous bound and its own.
        // Below 4 is 20%, 4 and 5 are 10%, and the last else gets 18 and 19. Moving one bound
        // changes the shares on both sides of it.
        const int kind = m_random.Below(20);
        QString line;
        if (kind < 4) {
            line = Join({Name(), QStringLiteral(" = "), Assigned()});
        } else if (kind < 6) {
            line = Simple();
        } else if (kind < 10) {
            const int who = m_random.Below(3);
            line = who == 0 ? QStringLiteral("WScript.Echo") : who == 1 ? QStringLiteral("MsgBox") : Name() + QStringLiteral(".WriteLine");
            line += QLatin1Char(' ') + String(3 + m_random.Below(6));
            if (m_random.Chance(0.3))
                line += QStringLiteral(" & ") + Name();
        } else if (kind < 11) {
            line = Join({QStringLiteral("Set "), Name(), QStringLiteral(" = CreateObject(\""), Ascii(m_random.Pick(kObjects)),
                         QStringLiteral("\")")});
        } else if (kind < 12) {
            line = Join({Name(), QStringLiteral(" = "), Name(), QStringLiteral("."), Ascii(m_random.Pick(kMethods)),
                         QStringLiteral("("), Name(), QStringLiteral(")")});
        } else if (kind < 14) {
            line = Join({m_random.Chance(0.5) ? QStringLiteral("WScript.Echo ") : QStringLiteral("MsgBox "), String(4 + m_random.Below(6))});
        } else if (kind < 15) {
            line = Join({QStringLiteral("Set "), Name(), QStringLiteral(" = "), Name(), QStringLiteral("."),
                         Ascii(m_random.Pick(kMethods)), QStringLiteral("("), Name(), QStringLiteral(")")});
        } else if (kind < 16) {
            line = Join({QStringLiteral("Call "), Call(), QStringLiteral("("), Name(), QStringLiteral(", "), String(), QStringLiteral(")")});
        } else if (kind < 18) {
            line = Join({Name(), QStringLiteral(" = "), Name(), QStringLiteral(" & "), String(2 + m_random.Below(4)),
                         QStringLiteral(" & vbCrLf")});
        } else {
            line = Join({Name(), QStringLiteral("."), Ascii(m_random.Pick(kMethods)), QStringLiteral(" "), Name(),
                         QStringLiteral(", "), String()});
        }
        if (m_random.Chance(0.08))
            line += QStringLiteral("   ' ") + Words(2 + m_random.Below(5));
        Line(line);
    }

    // Statements, comments, blank lines and nested blocks, about `budget` lines of them.
    void Block(int budget)
    {
        // Counts from the lines already there, so the budget covers this block alone. Each pass
        // adds at least one line, which ends the loop. Where a nested block is not allowed, its 8%
        // share falls to Statement.
        const qsizetype start = m_lines.size();
        while (m_lines.size() - start < budget) {
            const double kind = m_random.Uniform();
            if (kind < 0.10)
                Blank();
            else if (kind < 0.16)
                Comment();
            else if (kind < 0.24 && m_depth < 4 && budget - (m_lines.size() - start) > 4)
                Nested();
            else
                Statement();
        }
    }

    void Indented(int budget)
    {
        ++m_depth;
        Block(budget);
        --m_depth;
    }

    void Nested()
    {
        // At most 4 lines, and Block opens a nested block only with more than 4 left, so these
        // bodies hold no further blocks. The longest result is an If with Else: 1 + 4 + 1 + 2 + 1
        // = 9 lines, up to 4 beyond the 5 that Block made sure of.
        const int inner = 1 + m_random.Below(4);
        switch (m_random.Below(4)) {
        case 0:
            Line(Join({QStringLiteral("If "), Condition(), QStringLiteral(" Then")}));
            Indented(inner);
            if (m_random.Chance(0.4)) {
                Line(QStringLiteral("Else"));
                Indented(1 + m_random.Below(2));
            }
            Line(QStringLiteral("End If"));
            break;
        case 1:
            Line(Join({QStringLiteral("For Each "), Name(), QStringLiteral(" In "), Name()}));
            Indented(inner);
            Line(QStringLiteral("Next"));
            break;
        case 2:
            Line(Join({QStringLiteral("Do While Not "), Name(), QStringLiteral(".AtEndOfStream")}));
            Indented(inner);
            Line(QStringLiteral("Loop"));
            break;
        default:
            Line(Join({QStringLiteral("Select Case "), Name()}));
            // Raised by hand because the Case lines are written here, one level in; Indented then
            // puts their statements a second level in.
            ++m_depth;
            for (int i = 1 + m_random.Below(3); i > 0; --i) {
                Line(QStringLiteral("Case ") + String(1));
                Indented(1);
            }
            --m_depth;
            Line(QStringLiteral("End Select"));
        }
    }

    void Procedure(int left)
    {
        Blank();
        const QString kind = m_random.Chance(0.5) ? QStringLiteral("Sub") : QStringLiteral("Function");
        const QString name = Join({Ascii(m_random.Pick(kVerbs)), Ascii(m_random.Pick(kNouns))});
        if (m_random.Chance(0.5))
            Comment();
        Line(Join({kind, QStringLiteral(" "), name, QStringLiteral("("), Name(), QStringLiteral(", "), Name(), QStringLiteral(")")}));
        // Script calls this only with left above 8, so the body gets at least 4 lines. With left =
        // 9 the cap is 6; the blanks, header, End line and perhaps a comment add 4 or 5 more,
        // ending slightly past the target.
        Indented(std::min(left - 3, 4 + m_random.Below(16)));
        Line(QStringLiteral("End ") + kind);
        Blank();
    }

    Random& m_random;
    bool m_accents;
    // Never cleared, so a writer serves for one script: a second call would add to the first one's
    // lines.
    QStringList m_lines;
    int m_depth = 0;
};

// Only the three signs above U+00FF need their own byte; é, for example, is U+00E9 and becomes E9.
// A new entry in kAccented from beyond Latin-1 needs a case here too, or the cast would cut its
// code to the low byte.
QByteArray Windows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'€': bytes += '\x80'; break;
        case u'’': bytes += '\x92'; break;
        case u'–': bytes += '\x96'; break;
        default: bytes += char(c.unicode());   // the rest of kAccented is Latin-1
        }
    }
    return bytes;
}

// The script's lines as the bytes of a file: line ends and encoding as the random choices fall.
QByteArray FileBytes(const QStringList& lines, Random& random, bool windows1252)
{
    const QString lineEnd = random.Chance(kCrLfShare) ? QStringLiteral("\r\n") : QStringLiteral("\n");
    // The last line gets its end as well, so WriteJoined can put files together without two lines
    // merging.
    const QString text = lines.join(lineEnd) + lineEnd;
    return windows1252 ? Windows1252(text) : text.toUtf8();
}

// Replaces an existing file. A short write counts as failure, just like a failed open.
bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Padding to four digits, as in source0007.vbs, keeps name order equal to number order up to 9999.
QString SourceName(const QString& folder, int index)
{
    return QDir(folder).filePath(QStringLiteral("source%1.vbs").arg(index, 4, 10, QLatin1Char('0')));
}

// Short files: a normal value of 1 gives 21 * 1.65, or 35 lines, while 2 gives 57, cut to 50. Long
// files: a uniform value of 0.5 gives 60 * sqrt(800 / 60), or 219 lines, the middle of the range
// in log and not its average of 430.
int ScriptLines(Random& random)
{
    if (random.Chance(kOnePageShare))
        return std::clamp(int(std::lround(kMedianLines * std::exp(kLinesSpread * random.Normal()))), 3, kMostOnePageLines);
    const double spread = std::log(double(kLongFileLines[1]) / kLongFileLines[0]);
    return int(std::lround(kLongFileLines[0] * std::exp(random.Uniform() * spread)));
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 3, 5, 9 gives 4.
double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The cast matters: isalnum is undefined for negative values, which bytes from 0x80 up are where
// char is signed. Taking those bytes as word bytes keeps accented words whole in both encodings.
bool IsWordByte(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
}

// Counts the tokens of a line as the tokenizer makes them, blanks and line ends left out, and the bytes
// of its comment.
void CountLine(QByteArrayView line, qint64& tokens, qint64& commentBytes)
{
    // The order of the tests matters. A string is passed over whole, so an apostrophe in it starts
    // no comment, and a word is read to its end, so "rem " counts only where a token begins. For x
    // = "it's" ' note the result is 4 tokens and 6 comment bytes.
    qsizetype i = 0;
    const qsizetype length = line.size();
    while (i < length) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '\'' || (line.sliced(i, std::min<qsizetype>(4, length - i)).compare("rem ", Qt::CaseInsensitive) == 0)) {
            ++tokens;
            commentBytes += length - i;
            return;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (i < length && std::isdigit(static_cast<unsigned char>(line[i])))
                ++i;
            ++tokens;
        } else if (IsWordByte(c)) {
            while (i < length && IsWordByte(line[i]))
                ++i;
            ++tokens;
        } else if (c == '"') {
            const qsizetype end = line.indexOf('"', i + 1);
            // A string left open ends with its line.
            i = end < 0 ? length : end + 1;
            ++tokens;
        } else {
            ++i;
            ++tokens;
        }
    }
}

} // namespace

QStringList WriteCorpus(const QString& folder, qint64 bytes)
{
    QDir().mkpath(folder);
    QStringList paths;
    qint64 written = 0;
    // Stops at the first file that reaches the total, so the corpus can exceed `bytes` by part of
    // one file. Nothing is removed from the folder: the returned paths, not a listing, tell which
    // files belong to this call.
    for (int index = 1; written < bytes; ++index) {
        // A file's own seed: its contents do not depend on the files before it.
        Random random{quint64(index)};
        const int lines = ScriptLines(random);
        const bool windows1252 = random.Chance(kWindows1252Share);
        const bool accents = windows1252 || random.Chance(kOtherAccentsShare);
        const QByteArray text = FileBytes(ScriptWriter(random, accents).Script(lines), random, windows1252);
        const QString path = SourceName(folder, index);
        // A failed write ends the run, and the shorter list is the caller's only sign of it.
        if (!WriteFile(path, text))
            break;
        written += text.size();
        paths << path;
    }
    return paths;
}

QStringList WriteTinyScripts(const QString& folder, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int index = 1; index <= count; ++index) {
        // The offset keeps these seeds apart from WriteCorpus's, so tiny script 1 does not start
        // from the same draws as corpus file 1.
        Random random{quint64(index) + 0x7100000000ull};
        const QString path = SourceName(folder, index);
        if (!WriteFile(path, FileBytes(ScriptWriter(random, false).Tiny(), random, false)))
            break;
        paths << path;
    }
    return paths;
}

QString WriteJoined(const QStringList& paths, const QString& file, int times)
{
    QDir().mkpath(QFileInfo(file).path());
    QByteArray once;
    // All parts are in memory before the target is opened, as opening it for writing empties it.
    // Files that cannot be opened are left out.
    for (const QString& path : paths) {
        QFile part(path);
        if (part.open(QIODevice::ReadOnly))
            once += part.readAll();
    }
    QFile joined(file);
    if (!joined.open(QIODevice::WriteOnly))
        return {};
    for (int i = 0; i < times; ++i)
        joined.write(once);
    return file;
}

// Gives 2 * cases + 8 lines, so 3 cases make 14. With none, only Case Else remains. An empty
// result means the write failed.
QString WriteSelectCase(const QString& file, int cases)
{
    QDir().mkpath(QFileInfo(file).path());
    QByteArray text = "Option Explicit\n\nSub Dispatch(ByVal code, ByRef result)\nSelect Case code\n";
    for (int n = 0; n < cases; ++n)
        text += "Case " + QByteArray::number(n) + "\nresult = \"case " + QByteArray::number(n) + "\"\n";
    text += "Case Else\nresult = \"\"\nEnd Select\nEnd Sub\n";
    return WriteFile(file, text) ? file : QString();
}

// Gives 2 * depth + 1 lines; depth 0 leaves just the assignment.
QString WriteNestedIfs(const QString& file, int depth)
{
    QDir().mkpath(QFileInfo(file).path());
    const QByteArray text = QByteArray("If a Then\r\n").repeated(depth) + "b = 1\r\n" + QByteArray("End If\r\n").repeated(depth);
    return WriteFile(file, text) ? file : QString();
}

QStringList SourcesIn(const QString& folder)
{
    // Straight from the directory, as QDir would list them (no hidden files, links to files kept, in
    // name order): QDir's listing of thousands of tiny scripts costs a good part of what exporting them
    // does, and the process that runs them would be charged for it.
    QStringList paths;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return paths;
    while (const dirent* entry = readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // The dot test also drops the entries for the folder itself and its parent.
        if (name.startsWith(u'.') || !name.endsWith(u".vbs", Qt::CaseInsensitive))
            continue;
        QString path = folder + u'/' + name;
        // A regular file needs no further system call. Only links, and entries whose type the file
        // system does not report, are looked up through QFileInfo, which follows a link to its
        // target.
        if (entry->d_type == DT_REG || ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) && QFileInfo(path).isFile()))
            paths << std::move(path);
    }
    closedir(dir);
    // readdir promises no order. The paths share one folder prefix, so sorting them sorts by name.
    std::sort(paths.begin(), paths.end());
    return paths;
}

QString Describe(const QStringList& paths)
{
    std::vector<double> sizes, lineCounts;
    qint64 bytes = 0, lines = 0, tabs = 0, blanks = 0, commentBytes = 0, tokens = 0;
    int notUtf8 = 0;
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = file.readAll();
        // A new decoder for each file, since a recorded error would otherwise carry over. Its call
        // operator decodes only on conversion to QString, so that conversion must come before
        // hasError.
        QStringDecoder utf8(QStringDecoder::Utf8);
        (void)QString(utf8(text));
        notUtf8 += utf8.hasError() ? 1 : 0;
        qint64 fileLines = 0;
        // A final line without a line end still counts, and a closing line end opens no extra
        // line: "a\nb" is 2 lines and "a\n" is 1.
        for (qsizetype start = 0; start < text.size(); ++fileLines) {
            qsizetype end = text.indexOf('\n', start);
            if (end < 0)
                end = text.size();
            const QByteArrayView line = QByteArrayView(text).sliced(start, end - start);
            tabs += line.count('\t');
            // Trimming also removes the carriage return that a CRLF file leaves at the end of each
            // line.
            blanks += line.trimmed().isEmpty() ? 1 : 0;
            CountLine(line, tokens, commentBytes);
            start = end + 1;
        }
        sizes.push_back(double(text.size()));
        lineCounts.push_back(double(fileLines));
        bytes += text.size();
        lines += fileLines;
    }
    // Guards the divisions below; files that are all empty also end here.
    if (sizes.empty() || lines == 0 || bytes == 0)
        return QStringLiteral("no files");
    // Each arg call fills the lowest-numbered place still open, so the calls must keep the order
    // of the numbers. The second percent sign in "%6%" is plain text.
    return QStringLiteral("%1 files, %2 MB; median file %3 KB and %4 lines; %5 tabs a line, %6% blank lines, "
                          "%7% comment bytes, %8 tokens a byte, %9% not UTF-8")
        .arg(sizes.size())
        .arg(double(bytes) / (1024 * 1024), 0, 'f', 2)
        .arg(Median(sizes) / 1024, 0, 'f', 2)
        .arg(Median(lineCounts), 0, 'f', 0)
        .arg(double(tabs) / double(lines), 0, 'f', 2)
        .arg(100.0 * double(blanks) / double(lines), 0, 'f', 1)
        .arg(100.0 * double(commentBytes) / double(bytes), 0, 'f', 1)
        .arg(double(tokens) / double(bytes), 0, 'f', 3)
        .arg(100.0 * notUtf8 / double(sizes.size()), 0, 'f', 1);
}

} // namespace benchcorpus
