/*
 * Builds the description of an output run around a snapshot of the stored settings, and answers
 * questions about its ticked items. MakeExport goes through Make, so its choice to open the file
 * comes from the same copy the run keeps.
 */
#include "program/engine/OutputRequest.h"

#include "program/settings/clsOptions.h"

#include <algorithm>

OutputRequest OutputRequest::Make(OutputMode mode, const OutputItemList& items)
{
    OutputRequest request;
    request.Mode = mode;
    request.Items = items;
    request.Settings = std::make_shared<const clsOptions>(g_Options.Copy());
    return request;
}

OutputRequest OutputRequest::MakeExport(const OutputItemList& items, const QString& file, qint32 format)
{
    OutputRequest request = Make(OutputMode::Export, items);
    request.ExportFile = file;
    request.ExportFormat = format;
    request.OpenExportedFile = request.Settings->ViewExportedFile;
    return request;
}

QString OutputRequest::Title() const
{
    const auto ticked = [](const OutputItem& item) { return item.Checked; };
    const auto first = std::find_if(Items.cbegin(), Items.cend(), ticked);
    if (first == Items.cend())
        return QString();
    // Counting starts behind the first hit, which exists at this point; with a, b and c ticked,
    // others is 2 and the title reads "a and 2 more files".
    const auto others = std::count_if(std::next(first), Items.cend(), ticked);
    if (others == 0)
        return first->FileName;
    return QStringLiteral("%1 and %2 more %3").arg(first->FileName).arg(others).arg(others == 1 ? u"file" : u"files");
}

bool OutputRequest::AnyTicked() const
{
    return std::any_of(Items.cbegin(), Items.cend(), [](const OutputItem& item) { return item.Checked; });
}
