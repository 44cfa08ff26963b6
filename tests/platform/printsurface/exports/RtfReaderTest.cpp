/*
 * Checks how RTF source becomes a Document of paragraphs, each a list of runs with a text and a
 * format. A table of cases compares only the plain text, which covers escapes, code pages, skipped
 * destinations and damaged input. The tests after it look into the runs for attributes, fonts,
 * sizes, colours and page breaks, and the last ones feed in extreme input and a file written by
 * LibreOffice. Each test passes a whole source to ReadRtf and shares no state with the others.
 */
#include "platform/printsurface/rtf/RtfReader.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::RGB;
using platform::rtf::Document;
using platform::rtf::ReadRtf;

namespace {

struct TextCase {
    const char* name;
    QString rtf;
    QString text;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TextCase. A
// failing case is then shown by its name.
void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class RtfReaderText : public testing::TestWithParam<TextCase> {};

TEST_P(RtfReaderText, GivesTheDocumentText)
{
    // PlainText puts a line end between paragraphs and none after the last, so "one\par two\par"
    // gives "one", a line end and "two".
    EXPECT_EQ(ReadRtf(GetParam().rtf).PlainText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, RtfReaderText, testing::Values(
    TextCase{"escapes", uR"({\rtf1 a\\b\{c\}d\par})"_s, uR"(a\b{c}d)"_s},
    TextCase{"paragraphs", uR"({\rtf1 one\par two\par\par three})"_s, u"one\ntwo\n\nthree"_s},
    TextCase{"tab and line", uR"({\rtf1 a\tab b\line c\par})"_s, u"a\tb\nc"_s},
    TextCase{"delimiting blank eaten", uR"({\rtf1\b bold\b0  plain\par})"_s, u"bold plain"_s},
    TextCase{"raw line ends ignored", u"{\\rtf1 a\r\nb\nc\\par}"_s, u"abc"_s},
    TextCase{"hex in western code page", uR"({\rtf1\ansi caf\'e9 \'80\par})"_s, u"café €"_s},
    TextCase{"hex in the document's code page", uR"({\rtf1\ansi\ansicpg1251 \'e9\par})"_s, u"й"_s},
    TextCase{"hex in the font's charset",
             uR"({\rtf1{\fonttbl{\f0 A;}{\f1\fcharset238 B;}}\f1 \'b9\par})"_s, u"ą"_s},
    TextCase{"unicode with one fallback", uR"({\rtf1 caf\u233?s\par})"_s, u"cafés"_s},
    TextCase{"unicode fallback as hex", uR"({\rtf1 caf\u233\'e9s\par})"_s, u"cafés"_s},
    TextCase{"unicode without fallback", uR"({\rtf1\uc0 caf\u233 s\par})"_s, u"cafés"_s},
    TextCase{"two-character fallback", uR"({\rtf1\uc2 \u8364 EUx\par})"_s, u"€x"_s},
    TextCase{"fallback count is group-local", uR"({\rtf1 {\uc2 \u8364 EU}\u233?x\par})"_s, u"€éx"_s},
    TextCase{"negative code unit", uR"({\rtf1 \u-3?\par})"_s, QString(QChar(0xFFFD))},
    TextCase{"surrogate pair", uR"({\rtf1 \u-10239?\u-9216?\par})"_s, QString::fromUcs4(U"\U00010400")},
    TextCase{"ignorable destination", uR"({\rtf1 a{\*\unknown secret}b\par})"_s, u"ab"_s},
    TextCase{"known destinations skipped",
             uR"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}})"
             uR"({\info{\title T}}{\header H}{\pict\pngblip 0a0b}body\par})"_s, u"body"_s},
    TextCase{"field result kept, instruction dropped",
             uR"({\rtf1 see {\field{\*\fldinst HYPERLINK "x"}{\fldrslt here}}\par})"_s, u"see here"_s},
    TextCase{"hidden text", uR"({\rtf1 a{\v hidden}b\v c\plain d\par})"_s, u"abd"_s},
    TextCase{"binary data skipped", u"{\\rtf1 a{\\*\\blob\\bin3 }}}}b\\par}"_s, u"ab"_s},
    TextCase{"symbols", uR"({\rtf1 \~\emdash\lquote x\rquote\par})"_s, u"\u00A0\u2014\u2018x\u2019"_s},
    TextCase{"stray closing brace", uR"({\rtf1 a}}b\par})"_s, u"ab"_s},
    TextCase{"unterminated input", uR"({\rtf1 {\b a)"_s, u"a"_s},
    TextCase{"damaged hex escape", uR"({\rtf1 a\'zb\par})"_s, u"azb"_s},
    TextCase{"trailing backslash", u"{\\rtf1 a\\"_s, u"a"_s},
    TextCase{"empty", QString(), QString()},
    TextCase{"plain text", u"just words"_s, u"just words"_s}
));

TEST(RtfReader, CharacterFormattingFollowsGroupsAndPlain)
{
    // The inner group inherits bold and adds italic; closing a group brings back the format from
    // before it, and \plain clears both attributes at once.
    const Document doc = ReadRtf(uR"({\rtf1 n{\b b{\i bi}}{\ul u\ulnone n}\b\i x\plain p\par})"_s);
    ASSERT_EQ(doc.paragraphs.size(), 1);
    const auto& runs = doc.paragraphs[0].runs;
    struct Expected { QString text; bool bold, italic, underline; };
    const std::vector<Expected> expected{
        {u"n"_s, false, false, false}, {u"b"_s, true, false, false}, {u"bi"_s, true, true, false},
        {u"u"_s, false, false, true},  {u"n"_s, false, false, false}, {u"x"_s, true, true, false},
        {u"p"_s, false, false, false},
    };
    // Must hold before the loop, which indexes runs by the expected count.
    ASSERT_EQ(runs.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        // Adds the index of the run to a failure message.
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].format.bold, expected[i].bold);
        EXPECT_EQ(runs[i].format.italic, expected[i].italic);
        EXPECT_EQ(runs[i].format.underline, expected[i].underline);
    }
}

TEST(RtfReader, FontsSizesAndColoursComeFromTheirTables)
{
    // \deff1 makes font 1 the default, so "d" is Courier New without an \f of its own. The
    // alternative name nested in that font's entry must not leak into the name.
    const Document doc = ReadRtf(
        uR"({\rtf1\deff1{\fonttbl{\f0\fswiss Arial;}{\f1\fmodern Courier New{\*\falt Mono};}})"
        uR"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
        uR"(d{\f0\fs17\cf1 red}{\cf2 navy}{\cf9 out}{\fs0 z}\par})"_s);
    ASSERT_EQ(doc.paragraphs.size(), 1);
    const auto& runs = doc.paragraphs[0].runs;
    // Five pieces of text give four runs, because neighbours with equal formats are joined.
    ASSERT_EQ(runs.size(), 4);
    EXPECT_EQ(runs[0].text, u"d");
    EXPECT_EQ(runs[0].format.fontName, u"Courier New");
    EXPECT_EQ(runs[0].format.fontSize, 12.0);
    // No colour is kept apart from black, so the user of the document can choose its own.
    EXPECT_FALSE(runs[0].format.color.has_value());
    EXPECT_EQ(runs[1].format.fontName, u"Arial");
    // 17 half points; sizes may be fractions.
    EXPECT_EQ(runs[1].format.fontSize, 8.5);
    EXPECT_EQ(runs[1].format.color, RGB(255, 0, 0));
    EXPECT_EQ(runs[2].format.color, RGB(0, 0, 128));
    // An index beyond the table and a size of zero fall back to the defaults, merging with "d".
    EXPECT_EQ(runs[3].text, u"outz");
    EXPECT_EQ(runs[3].format, runs[0].format);
}

TEST(RtfReader, PageBreakMarksTheNextParagraph)
{
    const Document doc = ReadRtf(uR"({\rtf1 one\page two\par three\par\page})"_s);
    // The closing \page has no text after it and adds no fourth paragraph.
    ASSERT_EQ(doc.paragraphs.size(), 3);
    EXPECT_FALSE(doc.paragraphs[0].pageBreakBefore);
    // \page also ends the paragraph "one", though no \par stands between them.
    EXPECT_TRUE(doc.paragraphs[1].pageBreakBefore);
    EXPECT_EQ(doc.paragraphs[1].Text(), u"two");
    EXPECT_FALSE(doc.paragraphs[2].pageBreakBefore);
}

TEST(RtfReader, SurvivesHostileInput)
{
    // A reader that called itself for each brace could run out of stack at this depth.
    QString deep(200000, u'{');
    deep += u"x"_s;
    EXPECT_EQ(ReadRtf(deep).PlainText(), u"x");

    QString binary;
    // 7919 is odd, so the product modulo 65536 takes each 16-bit value exactly once, lone
    // surrogates and zero included, in the same scrambled order on every run.
    for (int i = 0; i < 65536; ++i)
        binary += QChar(char16_t((i * 7919) & 0xFFFF));
    ReadRtf(binary);   // no crash, no hang

    // Numbers too large for an int and negative counts must neither swallow the text after them
    // nor leave any of their own.
    EXPECT_EQ(ReadRtf(uR"({\rtf1\fs99999999999999 \u99999999 \bin-5 \uc-3 ok\par})"_s).PlainText(), u"ok");
}

// Written by LibreOffice from libreoffice-cover.fodt beside it.
TEST(RtfReader, ReadsWhatLibreOfficeWrites)
{
    QFile file(qEnvironmentVariable("QUILLERY_SOURCE_DIR") + u"/tests/fixtures/printsurface/libreoffice-cover.rtf"_s);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into the character of the same value, so the reader gets the bytes
    // unchanged and does the decoding itself.
    const Document doc = ReadRtf(QString::fromLatin1(file.readAll()));

    // Stops the test before the paragraphs are indexed.
    ASSERT_EQ(doc.paragraphs.size(), 2);
    EXPECT_EQ(doc.paragraphs[0].Text(), u"Cover Bold and Italic and Red café");
    EXPECT_EQ(doc.paragraphs[1].Text(), u"Mono line");

    // Compares the whole text of a run, blanks included, hence "Cover " and " café" below. It
    // returns a copy.
    auto runWith = [&](int paragraph, const QString& text) {
        for (const auto& run : doc.paragraphs[paragraph].runs)
            if (run.text == text)
                return run;
        // ASSERT macros work only in functions that return void, so a missing run is recorded here
        // and an empty one returned; the checks after it still run.
        ADD_FAILURE() << "no run " << text.toStdString();
        return platform::rtf::Run{};
    };
    const auto plain = runWith(0, u"Cover "_s);
    EXPECT_EQ(plain.format.fontName, u"Liberation Serif");
    EXPECT_EQ(plain.format.fontSize, 12.0);
    EXPECT_FALSE(plain.format.bold);
    EXPECT_TRUE(runWith(0, u"Bold"_s).format.bold);
    EXPECT_FALSE(runWith(0, u"Bold"_s).format.italic);
    EXPECT_TRUE(runWith(0, u"Italic"_s).format.italic);
    EXPECT_EQ(runWith(0, u"Red"_s).format.color, RGB(255, 0, 0));
    // The accented letter stays in one run with the letters before it, so its escape does not
    // split the word.
    EXPECT_EQ(runWith(0, u" café"_s).format.fontName, u"Liberation Serif");
    const auto mono = runWith(1, u"Mono line"_s);
    EXPECT_EQ(mono.format.fontName, u"Liberation Mono");
    EXPECT_EQ(mono.format.fontSize, 10.0);
}

} // namespace
