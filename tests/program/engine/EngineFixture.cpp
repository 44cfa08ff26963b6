/*
 * Gives the engine tests a real print surface to print on and reads back what landed there. SetUp
 * puts fresh options, the keyword list and the engine's singletons into a known state before it
 * opens the document, and TearDown closes it and drops the globals that belong to the test.
 * PrintSource drives the processor; Runs and Lines then pick text and line items out of the
 * recorded pages, and OutputLines joins the runs into readable lines. Colour is the link between
 * print and settings: the options give each font class its own colour, and Runs turns a run's
 * colour back into the class name.
 */
#include "EngineFixture.h"

#include "ComRegistration.h"
#include "ListingOptions.h"
#include "RecordingUiServices.h"
#include "program/common/Globals.h"
#include "program/engine/FontStyles.h"
#include "program/engine/LanguageKeywords.h"
#include "program/engine/PrintSetup.h"
#include "program/engine/RegExpObject.h"
#include "program/engine/clsCodeProcessor.h"
#include "program/engine/clsDrawConnections.h"
#include "program/engine/clsIndentVBScript.h"
#include "program/settings/clsOptions.h"

#include <QMap>
#include <map>
#include <pugixml.hpp>

namespace engine_testing {

namespace {

// The position in this list fixes a class's colour: "Comments" is first and gets 0x10, "TOC" is
// tenth and gets 0xA0.
const char* const kFontClasses[] = {"Comments", "Constants", "Identifiers", "Keywords", "Line Numbers",
                                    "Page Headers", "Procedure Headers", "Strings", "Text", "TOC"};

} // namespace

platform::OleColor ColorOf(const QString& fontClass)
{
    // The bound is the length of the list written out, so a class added to the list needs it
    // raised as well.
    for (int i = 0; i < 10; ++i)
        if (fontClass == QLatin1String(kFontClasses[i]))
            return platform::OleColor(0x10 * (i + 1));
    // White is outside the range 0x10 to 0xA0, so FontClassOf answers "?" for it instead of naming
    // a wrong class.
    return 0xFFFFFF;
}

QString FontClassOf(platform::OleColor color)
{
    for (const char* fontClass : kFontClasses)
        if (ColorOf(QLatin1String(fontClass)) == color)
            return QLatin1String(fontClass);
    // Black belongs to no class. The continuation mark prints in it, and so do the styles when
    // colour mode 1 is set.
    return color == 0 ? QStringLiteral("black") : QStringLiteral("?");
}

void UseTestOptions()
{
    // Starting from a new object drops whatever an earlier test changed in the global options.
    g_Options = clsOptions();
    for (const char* fontClass : kFontClasses) {
        // A font object of its own per class lets a test change one class's size without touching
        // the others.
        auto font = std::make_shared<clsFont>();
        font->Name = QStringLiteral("Courier New");
        font->Size = 8;
        font->Color = qint32(ColorOf(QLatin1String(fontClass)));
        g_Options.Fonts.Add(QLatin1String(fontClass), font);
    }
    testing_support::UseListingPageOptions(0);
}

QString KeywordFilePath()
{
    // The tests need QUILLERY_SOURCE_DIR to name the root of the source tree.
    return qEnvironmentVariable("QUILLERY_SOURCE_DIR") + QStringLiteral("/program/resources/CurrentKeywords.xml");
}

QStringList Texts(const LineTokens& tokens)
{
    QStringList texts;
    for (qsizetype i = 0; i < tokens.size(); ++i)
        texts << tokens.At(i);
    return texts;
}

std::vector<QStringList> TokenizeLines(const QString& text)
{
    SourceText source(text);
    QString lineEnd = QStringLiteral("\r");
    std::vector<QStringList> lines;
    // The loop ends because each call takes the line it has tokenized off the source.
    while (!source.IsEmpty())
        lines.push_back(Texts(clsCodeProcessor::Instance().ParseVBScriptStatement(source, lineEnd)));
    return lines;
}

void EngineTest::SetUp()
{
    testing_support::RegisterBuildLibraries();
    UseTestOptions();
    g_objRegExp = std::make_unique<RegExpObject>();
    pugi::xml_document keywords;
    // A failed load leaves SetUp here, and the test framework then skips the test body but still
    // runs TearDown.
    ASSERT_TRUE(keywords.load_file(KeywordFilePath().toUtf8().constData()));
    basMain::LoadLanguageKeywords(keywords, QStringLiteral("VBScript"), g_dicKeywords);
    g_bAbortRequested = false;
    g_lLineNumber = 1;
    // InitialisePrinter looks at this name, so it has to be set before that call.
    surface.setObjectName(QStringLiteral("Vp"));
    basCommonRoutines::InitialisePrinter(surface);
    basMain::CreateFontStyles();
    clsIndentVBScript::Instance().Initialise();
    // The indenter and the connection drawer are singletons, so blocks left open by an earlier
    // test would otherwise carry over into this one.
    clsIndentVBScript::Instance().Reset();
    clsDrawConnections::Instance().UnstackAll();
    surface.StartDoc();
}

void EngineTest::TearDown()
{
    if (!expectErrorReports) {
        EXPECT_EQ(ErrorReports(), 0) << "an error was reported";
    }
    if (surface.DocumentState() == platform::docOpen)
        surface.EndDoc();
    // The global points at a surface that does not outlive the test, so it must not be left set.
    g_vsPrinter = nullptr;
    g_objRegExp.reset();
}

void EngineTest::PrintSource(const QString& text)
{
    // The first line's number is printed here, before parsing starts; the numbers of the lines
    // after it come out while the text is parsed.
    clsCodeProcessorTestAccess::OutputLineNumber();
    QString source = text;
    clsCodeProcessor::Instance().ParseVBScript(source);
}

std::vector<PrintedRun> EngineTest::Runs(int page) const
{
    std::vector<PrintedRun> runs;
    const platform::Document& document = surface.GetDocument();
    // Pages count from 1; a number outside the document gives an empty list instead of an access
    // past the end.
    if (page < 1 || page > int(document.Pages.size()))
        return runs;
    for (const platform::DisplayItem& item : document.Pages[size_t(page - 1)].Items()) {
        const auto* run = std::get_if<platform::TextRun>(&item);
        if (!run)
            continue;
        const platform::RunStyle& style = document.Styles[size_t(run->Style)];
        runs.push_back({run->Text.toString(), FontClassOf(style.Color), style.FontName, style.FontSize, style.Color, run->X,
                        run->Y});
    }
    return runs;
}

std::vector<platform::LineItem> EngineTest::Lines(int page) const
{
    std::vector<platform::LineItem> lines;
    const platform::Document& document = surface.GetDocument();
    if (page < 1 || page > int(document.Pages.size()))
        return lines;
    for (const platform::DisplayItem& item : document.Pages[size_t(page - 1)].Items())
        if (const auto* line = std::get_if<platform::LineItem>(&item))
            lines.push_back(*line);
    return lines;
}

QStringList EngineTest::OutputLines(int page) const
{
    // The maps sort by Y and then by X, so lines come out from top to bottom and pieces from left
    // to right, whatever order they were printed in. Pieces join only if their Y is exactly equal,
    // and text at the same height in two columns becomes one line.
    std::map<double, std::map<double, QString>> byLine;
    for (const PrintedRun& run : Runs(page))
        byLine[run.Y][run.X] += run.Text;
    QStringList lines;
    for (const auto& [y, pieces] : byLine) {
        QString line;
        for (const auto& [x, text] : pieces)
            line += text;
        lines << line;
    }
    return lines;
}

// Measured in the surface's current font, so the result changes once a test sets another font or
// size.
double EngineTest::CharWidth() const { return surface.TextWidth(QStringLiteral("W")); }

int EngineTest::ErrorReports() const
{
    return int(testing_support::FakeUi().CallsOf(QStringLiteral("ShowModal")).size());
}

} // namespace engine_testing
