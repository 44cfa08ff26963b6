#include "Globals.h"

#include "platform/printsurface/PrintSurface.h"

CurrentSurface g_vsPrinter;
bool g_bAbortRequested = false;
bool g_bOutputInProgress = false;
QString g_sExportFileName;
QString g_sCurrentSourceFile;
qint32 g_lPrintSection = 0;
qint32 g_lLineNumber = 0;
CaseInsensitiveDictionary g_dicKeywords;
bool g_bMainFormLoading = false;
QString g_sApplicationVersion = QStringLiteral("1.2");
bool g_bShowingFonts = false;

namespace {

// g_vsPrinter lets go of a surface that is destroyed (a preference dialog's sample surface goes with its window).
[[maybe_unused]] const bool g_forgetsDestroyedSurfaces = [] {
    platform::PrintSurface::SetDestroyedHook([](platform::PrintSurface* surface) { g_vsPrinter.Forget(surface); });
    return true;
}();

} // namespace
