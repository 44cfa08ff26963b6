#pragma once
// Shared set-up of the engine tests: settings with a fixed-pitch font for every font class (so that every
// character has the same width and a run's colour names its class), the keyword file of the program,
// a real print surface with an open document, and the engine's run-wide state reset.

#include "platform/printsurface/PrintSurface.h"
#include "program/engine/clsCodeProcessor.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

// The engine's private line-output members, for tests that check them one by one.
class clsCodeProcessorTestAccess {
public:
    static void OutputLineNumber() { clsCodeProcessor::Instance().OutputLineNumber(); }
    static void DrawText(const QString& text) { clsCodeProcessor::Instance().DrawText(text); }
    static void NewPageOrColumn(bool pageOnly) { clsCodeProcessor::Instance().NewPageOrColumn(pageOnly); }
};

namespace engine_testing {

// The colour each font class prints in, and back.
platform::OleColor ColorOf(const QString& fontClass);
QString FontClassOf(platform::OleColor color);

// Every setting the engine reads, at the program's defaults but for the fonts.
void UseTestOptions();

// The keyword file of the program's resources.
QString KeywordFilePath();

// The texts of a line's tokens.
QStringList Texts(const LineTokens& tokens);

// Tokens of every line of a text, as the engine's tokenizer yields them.
std::vector<QStringList> TokenizeLines(const QString& text);

struct PrintedRun {
    QString Text;
    QString FontClass;
    QString FontName;
    double FontSize = 0;
    platform::OleColor Color = 0;
    double X = 0;
    double Y = 0;
};

class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Prints a whole text as ProcessFile would, after the first line number.
    void PrintSource(const QString& text);
    std::vector<PrintedRun> Runs(int page = 1) const;
    std::vector<platform::LineItem> Lines(int page = 1) const;
    // The printed text of each output line of a page, in order.
    QStringList OutputLines(int page = 1) const;
    double CharWidth() const;
    int ErrorReports() const;

    platform::PrintSurface surface;
    bool expectErrorReports = false;
};

} // namespace engine_testing
