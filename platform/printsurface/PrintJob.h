#pragma once
// What one print job asks of the printer: the print dialog's choices, carried from the dialog to the job
// unchanged, so that what the user confirmed is what is printed.

#include <QString>
#include <QStringList>

namespace platform {

struct PrintJob {
    QString Printer;        // "" : the surface's Device
    QString OutputFile;     // a PDF file to print into instead of a printer
    int Copies = 1;
    bool Collate = true;
    int FromPage = 0;       // 0: from the first page
    int ToPage = 0;         // 0: to the last page
    int Duplex = 0;         // a DuplexCode; 0: the surface's Duplex
    QStringList CupsOptions;   // further printer options the dialog chose: name, value, name, value...
};

// Told before each page goes to the printer; false withdraws the job: nothing reaches the printer.
class PrintProgress {
public:
    virtual ~PrintProgress() = default;
    virtual bool SendingPage(int done, int total, int page) = 0;
    // Told every tenth of a second while the print system is waited for; false withdraws the job. Unless
    // told otherwise, the wait goes on until the print system's patience is over.
    virtual bool WaitingForPrinter() { return true; }
};

} // namespace platform
