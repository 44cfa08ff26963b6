// The PDF writer's page content: text in one text object until a line or picture must be drawn between,
// glyph codes in literal strings, a position only where text does not go on from where the last ended,
// and neither colour nor font set for blanks, which show neither; the page still places every word
// where the preview does and reads back as written.

#include "OutsideTools.h"
#include "PdfCheck.h"
#include "SampleDocument.h"
#include "platform/printsurface/PdfConverter.h"
#include "platform/printsurface/PrintSurface.h"

#include <QFile>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace platform;
using testing_support::RunTool;

namespace {

// The content stream of a page, uncompressed.
QByteArray PageContent(const QString& qpdf, const QString& file, int page)
{
    const QString plain = file + QStringLiteral(".qdf");
    const auto converted = RunTool(qpdf, {QStringLiteral("--qdf"), QStringLiteral("--normalize-content=n"),
                                          QStringLiteral("--object-streams=disable"), file, plain});
    if (converted.ExitCode != 0)
        return {};
    QFile read(plain);
    if (!read.open(QIODevice::ReadOnly))
        return {};
    const QByteArray whole = read.readAll();
    const qsizetype contents = whole.indexOf("%% Contents for page " + QByteArray::number(page) + '\n');
    const qsizetype start = whole.indexOf("stream\n", contents);
    const qsizetype end = whole.indexOf("endstream", start);
    if (contents < 0 || start < 0 || end < 0)
        return {};
    return whole.mid(start + 7, end - start - 7);
}

// An operator of a content stream with the kinds of string operands before it.
struct Operation {
    QByteArray Operator;
    int LiteralStrings = 0;
    int HexStrings = 0;
};

bool IsDelimiter(char c)
{
    return QByteArrayView("()<>[]{}/%").contains(c) || c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == 0;
}

std::vector<Operation> Operations(const QByteArray& content)
{
    std::vector<Operation> operations;
    Operation next;
    for (qsizetype i = 0; i < content.size();) {
        const char c = content[i];
        if (c == '(') {
            // Nested parentheses balance; a backslash takes the byte after it.
            int depth = 0;
            do {
                if (content[i] == '\\')
                    ++i;
                else if (content[i] == '(')
                    ++depth;
                else if (content[i] == ')')
                    --depth;
                ++i;
            } while (depth > 0 && i < content.size());
            ++next.LiteralStrings;
        } else if (content.mid(i, 2) == "<<" || content.mid(i, 2) == ">>") {
            i += 2;
        } else if (c == '<') {
            i = content.indexOf('>', i) + 1;
            ++next.HexStrings;
        } else if (c == '/' || (c >= '0' && c <= '9') || c == '-' || c == '.') {
            ++i;
            while (i < content.size() && !IsDelimiter(content[i]))
                ++i;
        } else if (IsDelimiter(c)) {
            ++i;
        } else {
            const qsizetype start = i;
            while (i < content.size() && !IsDelimiter(content[i]))
                ++i;
            next.Operator = content.mid(start, i - start);
            operations.push_back(next);
            next = Operation();
        }
    }
    return operations;
}

int Count(const std::vector<Operation>& operations, std::initializer_list<const char*> names)
{
    return int(std::count_if(operations.begin(), operations.end(), [&](const Operation& operation) {
        return std::any_of(names.begin(), names.end(), [&](const char* name) { return operation.Operator == name; });
    }));
}

QString WritePdf(const PrintSurface& surface, const QTemporaryDir& folder)
{
    const QString file = folder.filePath(QStringLiteral("listing.pdf"));
    PdfConverter().ConvertToPdf(surface, file);
    return file;
}

TEST(PdfContent, TextStaysInOneTextObjectAndMovesOnlyWhereItJumps)
{
    REQUIRE_TOOL(qpdf, "qpdf");
    PrintSurface surface;
    testing_support::BuildSampleDocument(surface, 1);
    QTemporaryDir folder;
    const QString file = WritePdf(surface, folder);
    EXPECT_SOUND_PDF(file);
    const std::vector<Operation> operations = Operations(PageContent(qpdf, file, 1));
    ASSERT_FALSE(operations.empty());

    // What the page draws: stretches of text between lines, and the places where text does not go on
    // from the end of the text before it (a new line, a column, a part of the header).
    const Page& page = surface.GetDocument().Pages[0];
    int stretches = 0, jumps = 0;
    bool afterText = false;
    double nextX = -1, baseline = -1;
    page.VisitItems([&](const auto& item) {
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, TextRun>) {
            stretches += afterText ? 0 : 1;
            jumps += (std::abs(item.X - nextX) < 0.5 && item.Baseline == baseline) ? 0 : 1;
            nextX = item.X + item.Width;
            baseline = item.Baseline;
            afterText = true;
        } else {
            afterText = false;
        }
    });
    const int furnitureParts = 6;   // header and footer, three parts each, after the sample's last line
    stretches += afterText ? 0 : 1;

    bool inText = false;
    int textObjects = 0;
    for (const Operation& operation : operations) {
        const QByteArray& op = operation.Operator;
        if (op == "BT") {
            EXPECT_FALSE(inText) << "text objects do not nest";
            inText = true;
            ++textObjects;
        } else if (op == "ET") {
            inText = false;
        } else if (op == "m" || op == "l" || op == "re" || op == "S" || op == "Do" || op == "cm" || op == "q" || op == "Q") {
            EXPECT_FALSE(inText) << op.constData() << " inside a text object";
        } else if (op == "Tj" || op == "TJ" || op == "Td" || op == "Tm") {
            EXPECT_TRUE(inText) << op.constData() << " outside a text object";
            EXPECT_EQ(operation.HexStrings, 0) << "glyph codes in hex";
        }
    }
    EXPECT_FALSE(inText);
    EXPECT_EQ(textObjects, stretches);
    EXPECT_LE(Count(operations, {"Td", "Tm"}), jumps + furnitureParts);
    int runs = 0;
    page.Runs.ForEach(page.Runs.Characters(), 0, page.Runs.RecordCount(), [&](const TextRun&) { ++runs; });
    EXPECT_LE(Count(operations, {"Tj", "TJ"}), runs + furnitureParts) << "a string for a run at most";
}

// Words of a page as pdftotext places them: text and left edge in points.
std::vector<std::pair<QString, double>> PlacedWords(const QString& pdftotext, const QString& file)
{
    const auto read = RunTool(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), file,
                                          QStringLiteral("-")});
    std::vector<std::pair<QString, double>> words;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    for (auto match = word.globalMatch(read.Output); match.hasNext();) {
        const auto found = match.next();
        words.emplace_back(found.captured(2), found.captured(1).toDouble());
    }
    return words;
}

TEST(PdfContent, BlanksBetweenTokensChangeNeitherColourNorFontAndWordsStayInPlace)
{
    REQUIRE_TOOL(qpdf, "qpdf");
    REQUIRE_TOOL(pdftotext, "pdftotext");
    struct Step {
        const char* Text;
        OleColor Color;
        double Size;
        bool Bold;
    };
    struct Case {
        std::vector<Step> Steps;
        int Colours, Fonts, Moves;   // rg, Tf, Td and Tm in the page's content
    };
    const OleColor blue = RGB(0, 0, 255);
    const Case cases[] = {
        // A keyword's blank in the body text's colour and face: one string.
        {{{"If", blue, 10, true}, {" ", 0, 10, false}, {"x", blue, 10, true}, {" ", 0, 10, false}, {"Then", blue, 10, true}},
         1, 1, 1},
        // Blanks of a larger size are narrower in the font in force: the next word is moved to its place.
        {{{"Dim", blue, 10, true}, {"   ", 0, 20, false}, {"total", blue, 10, true}}, 1, 1, 2},
        // Blanks that begin the page have no font and colour in force to go in.
        {{{"  ", 0, 10, false}, {"Loop", blue, 10, true}}, 2, 2, 1},
    };
    for (const Case& c : cases) {
        const auto index = &c - cases;
        PrintSurface surface;
        surface.SetFontName(QStringLiteral("Courier New"));
        surface.StartDoc();
        QString written;
        for (const Step& step : c.Steps) {
            surface.SetTextColor(step.Color);
            surface.SetFontSize(step.Size);
            surface.SetFontBold(step.Bold);
            surface.Text(QString::fromLatin1(step.Text));
            written += QString::fromLatin1(step.Text);
        }
        surface.EndDoc();
        QTemporaryDir folder;
        const QString file = WritePdf(surface, folder);
        EXPECT_SOUND_PDF(file);
        const std::vector<Operation> operations = Operations(PageContent(qpdf, file, 1));
        EXPECT_EQ(Count(operations, {"rg"}), c.Colours) << "case " << index;
        EXPECT_EQ(Count(operations, {"Tf"}), c.Fonts) << "case " << index;
        EXPECT_EQ(Count(operations, {"Td", "Tm"}), c.Moves) << "case " << index;

        // Each word where the page placed it.
        std::vector<std::pair<QString, double>> expected;
        for (const TextRun& run : surface.GetDocument().Pages[0].Runs.All())
            if (!run.Text.trimmed().isEmpty())
                expected.emplace_back(run.Text.trimmed().toString(), run.X / 20);
        const auto words = PlacedWords(pdftotext, file);
        ASSERT_EQ(words.size(), expected.size()) << "case " << index;
        for (size_t i = 0; i < words.size(); ++i) {
            EXPECT_EQ(words[i].first, expected[i].first) << "case " << index;
            EXPECT_NEAR(words[i].second, expected[i].second, 0.05) << "case " << index << ", " << words[i].first.toStdString();
        }
        const QString text = RunTool(pdftotext, {file, QStringLiteral("-")}).Output;
        EXPECT_EQ(text.simplified(), written.simplified()) << "case " << index;
    }
}

// Characters whose glyph numbers hold a byte that a literal string reads otherwise: parentheses,
// backslash, carriage return and line feed, low byte or high.
QString CharactersWithAwkwardGlyphCodes(const QString& family)
{
    const QRawFont face = QRawFont::fromFont(QFont(family));
    const std::set<int> awkward{'(', ')', '\\', '\r', '\n'};
    std::set<std::pair<int, bool>> found;   // byte, high
    QString characters;
    // Scripts that shape nothing by context: Latin, Greek, Cyrillic, symbols.
    for (const auto& [first, last] : {std::pair{0x21, 0x24F}, {0x370, 0x3FF}, {0x400, 0x482}, {0x2100, 0x2BFF}}) {
        for (int code = first; code <= last; ++code) {
            const QChar c(code);
            quint32 glyph = 0;
            int count = 1;
            if (!face.glyphIndexesForChars(&c, 1, &glyph, &count) || glyph == 0)
                continue;
            for (const bool high : {false, true}) {
                const int byte = high ? int(glyph >> 8) : int(glyph & 0xFF);
                if (awkward.count(byte) && found.insert({byte, high}).second)
                    characters += c;
            }
        }
    }
    return characters;
}

TEST(PdfContent, GlyphCodesThatLookLikeStringSyntaxReadBack)
{
    REQUIRE_TOOL(pdftotext, "pdftotext");
    for (const char* family : {"Courier New", "DejaVu Sans"}) {
        const QString characters = CharactersWithAwkwardGlyphCodes(QString::fromLatin1(family));
        ASSERT_GE(characters.size(), 5) << family;
        PrintSurface surface;
        surface.SetFontName(QString::fromLatin1(family));
        surface.StartDoc();
        surface.Text(characters);
        surface.EndDoc();
        QTemporaryDir folder;
        const QString file = WritePdf(surface, folder);
        EXPECT_SOUND_PDF(file);
        const auto read = RunTool(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
        EXPECT_EQ(read.Output.trimmed().toUcs4(), characters.toUcs4()) << family;
    }
}

} // namespace
