#pragma once
// The engine: tokenizes VBScript source line by line and prints each token in the style of its class,
// with line numbers, wrapping, re-indentation and block connection lines.

#include "program/engine/LineTokens.h"
#include "program/engine/OutputItem.h"
#include "program/engine/RunReport.h"
#include "program/engine/SourceText.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

struct OutputRequest;
class SourceLines;
namespace platform {
class PrintSurface;
}

// Width in twips reserved for the line-number column of the current output line.
extern qint32 g_lLineNumberWidth;

class clsCodeProcessor {
public:
    // The program's one engine.
    static clsCodeProcessor& Instance();

    // ---- tokenizer ----
    LineTokens ParseVBScriptStatement(SourceText& text, QString& terminator);
    QChar GetNextChar(SourceText& text);
    QString PeekNextChar(const SourceText& text) const;

    // ---- statement renderer ----
    // Prints a whole text; leaves in it what an abort left unprinted.
    void ParseVBScript(QString& text);
    void ParseVBScript(SourceLines& lines);
    void OutputVBScriptStatement(LineTokens& tokens, QString& terminator);
    void SetFonts(const QString& fontClass, bool headerFlag);

    // ---- line output ----
    void DrawPara(QString& text);
    // Moves to the next column (or, with pageOnly, page) unless the current one is still empty.
    void NewPageOrColumn(bool& pageOnly);

    // ---- output runs (clsCodeProcessor_Run.cpp, clsCodeProcessor_CoverAndContents.cpp) ----
    // One run over the request's ticked files, built on surface; report tells the user how it goes.
    void ProcessFiles(const OutputRequest& request, platform::PrintSurface& surface, RunReport& report);
    // One file into the document under way; outside a run (a preference sample) nothing is reported.
    void ProcessFile(QString& path);
    void SetRtfExportHeader(platform::PrintSurface& surface, QString& fileName);
    void PrintTOC();
    // The table of contents, one "file TAB procedure TAB page" entry per line; nothing fills it yet.
    QStringList TocEntries;

private:
    // What the page of a file that cannot be read (to its end) says instead.
    void PrintReadFailure(QString& failure);
    void PrintCverSheet();

    QString GetNextToken(const LineTokens& tokens, qsizetype& index) const;
    void PrintWords(const QString& token);
    bool IsLabelLine(const QString& lineText) const;

    void OutputLineNumber();
    void DrawText(const QString& text);
    // Places text on the current line, or behind the continuation mark when it does not fit there.
    void PlaceText(const QString& text);
    void PlaceHeldBlanks();
    // A line's indentation of so many blanks; one wider than a whole line that does not fit the room left
    // starts the line's text on the next printed line behind the continuation mark instead.
    void DrawIndentation(qsizetype blanks);

    // Blanks that reached past the end of the line: placed when visible text follows them on the same
    // source line, left out when the line ends.
    QString m_heldBlanks;
    // What the page of each file of the run that could not be read says.
    QStringList m_unreadableFiles;
    // What the run says of each of its files that changed while it was read.
    QStringList m_changedFiles;
    SilentReport m_silentReport;
    RunReport* m_report = &m_silentReport;

    friend class clsCodeProcessorTestAccess;
};
