#pragma once
// Preparing a print surface from the settings, and the page range of the print dialog.

#include <QString>
#include <QtGlobal>

namespace platform {
class PrintSurface;
}

namespace basCommonRoutines {

// Makes the surface g_vsPrinter and configures it from g_Options; clears its styles.
void InitialisePrinter(platform::PrintSurface& control);
// Gives the surface the printer of the setting (trimmed), or the default printer when it has no such one.
void ApplyDevice(platform::PrintSurface& surface, const QString& device);
// Shows the print dialog of g_vsPrinter; True with the page range and copies when the user confirms.
bool GetPrintParameters(qint32& firstPage, qint32& lastPage, qint32& copies);

} // namespace basCommonRoutines
