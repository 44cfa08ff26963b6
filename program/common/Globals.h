#pragma once
// The run-wide state shared by the program's modules.

#include "program/common/CaseInsensitiveDictionary.h"
#include "program/common/CurrentSurface.h"

#include <QString>
#include <QtGlobal>

// The print surface currently drawn on: the preview window's from the settings load on, a preference
// dialog's own after it rendered its sample; the preview window's again when that one goes.
extern CurrentSurface g_vsPrinter;
// The running output is to stop; polled by the engine.
extern bool g_bAbortRequested;
// An output run is under way.
extern bool g_bOutputInProgress;
// Target of the running export; empty for print and preview.
extern QString g_sExportFileName;
// Full path of the source file being output, for the header and footer macros.
extern QString g_sCurrentSourceFile;
// What is being printed: 1 source listing, 2 table of contents, 3 cover sheet.
extern qint32 g_lPrintSection;
// Number of the next source line for the line-number column.
extern qint32 g_lLineNumber;
// The VBScript keyword names.
extern CaseInsensitiveDictionary g_dicKeywords;
// True until the main window has restored its settings.
extern bool g_bMainFormLoading;
// Major and minor version joined by a point.
extern QString g_sApplicationVersion;
// A preference dialog is filling its font controls from one font class.
extern bool g_bShowingFonts;
