#pragma once
// Preparing a print surface from the settings, and the print dialog's choices.

#include "platform/printsurface/PrintJob.h"

#include <QString>
#include <QtGlobal>

class QWidget;
class clsOptions;
namespace platform {
class PrintSurface;
}

namespace basCommonRoutines {

// Makes the surface g_vsPrinter and configures it from the settings in force; clears its styles.
void InitialisePrinter(platform::PrintSurface& control);
// Gives the surface the printer of the setting (trimmed), or the default printer when it has no such one.
void ApplyDevice(platform::PrintSurface& surface, const QString& device);
// The choices a print dialog opens with: the stored printer and duplex, one copy, every page.
platform::PrintJob DefaultPrintJob(const clsOptions& options);
// Shows the print dialog for surface's layout with job's choices, and the page range of its document when
// that is the one to print (else of one still to be built). True when the user confirmed and the choice
// can print, job then holding it; with no printer installed and no file chosen the user is told so instead.
bool GetPrintParameters(const platform::PrintSurface& surface, bool thisDocument, platform::PrintJob& job,
                        QWidget* parent);
// After a job into a PDF file, says where the pages went.
void ReportPrintedFile(const platform::PrintSurface& surface, const platform::PrintJob& job);

} // namespace basCommonRoutines
