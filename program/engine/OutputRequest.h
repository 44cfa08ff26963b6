#pragma once
// One output run as the user asked for it: made by the command that starts the run, from what the user
// confirmed at that moment, and handed down unchanged to every stage of the run. Nothing of it is read
// back from shared state, so a later dialog, a sample or another request cannot change a run under way.

#include "program/engine/OutputItem.h"
#include "platform/printsurface/PrintJob.h"

#include <QString>
#include <memory>

class clsOptions;

enum class OutputMode { Print, Preview, Export };

struct OutputRequest {
    OutputMode Mode = OutputMode::Preview;
    OutputItemList Items;
    // Export: the target file, its format code, and whether to open it afterwards.
    QString ExportFile;
    qint32 ExportFormat = 0;
    bool OpenExportedFile = false;
    // Print: the print dialog's choices.
    platform::PrintJob Print;
    // The settings in force when the user confirmed (never null once the request is made).
    std::shared_ptr<const clsOptions> Settings;

    // The request of a mode over items with the settings as stored now.
    static OutputRequest Make(OutputMode mode, const OutputItemList& items);
    // An export of items to file in format, opened afterwards when the stored settings ask for it.
    static OutputRequest MakeExport(const OutputItemList& items, const QString& file, qint32 format);
    bool AnyTicked() const;
    // What the run prints, as its PDFs and print job are titled: the first ticked file's name, with the
    // number of the others when there are several ("a.vbs and 3 more files").
    QString Title() const;
};
