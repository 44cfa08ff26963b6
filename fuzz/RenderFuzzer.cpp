// A whole source file rendered onto the print surface by an output run to the preview: decoding, tokens,
// styles, indentation, connection lines, line numbers, wrapping, pages and their furniture.

#include "FuzzEnvironment.h"

#include "program/common/Globals.h"
#include "program/engine/OutputItem.h"
#include "program/engine/OutputRequest.h"
#include "program/shell/basMain_OutputEntry.h"
#include "program/preview/frmPreview.h"
#include "platform/printsurface/PrintSurface.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::PrepareProcess();
    static QTemporaryDir folder;
    static const QString name = QStringLiteral("input.vbs");
    QFile file(folder.filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(fuzzing::Bytes(data, size)) != qint64(size))
        fuzzing::Fail(QStringLiteral("cannot write ") + file.fileName());
    file.close();

    fuzzing::ForgetUiCalls();
    basMain::PreviewObjects(OutputRequest::Make(OutputMode::Preview, {{name, folder.path(), true}}));
    fuzzing::RequireNoReport();
    if (frmPreview::Instance().vsPrinter->PageCount() < 1)
        fuzzing::Fail(QStringLiteral("the file got no page"));
    return 0;
}
