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

bool OutputRequest::AnyTicked() const
{
    return std::any_of(Items.cbegin(), Items.cend(), [](const OutputItem& item) { return item.Checked; });
}
