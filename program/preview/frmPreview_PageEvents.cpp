// The page events of the surface the runs build on: the engine puts the furniture on the page, the
// window shows where the run stands.

#include "program/preview/frmPreview.h"

#include "program/common/Traced.h"
#include "program/engine/PageEvents.h"
#include "platform/shellexec/ShellServices.h"

namespace {

const QString kModule = QStringLiteral("frmPreview");

} // namespace

void frmPreview::vsPrinter_NewPage()
{
    PageEvents::Instance().NewPage();
    if (m_newPageShown.Due())
        UpdateStatusPage();
}

void frmPreview::vsPrinter_NewColumn() { PageEvents::Instance().NewColumn(); }

void frmPreview::DrawSeparatorLine()
{
    Traced(kModule, QStringLiteral("DrawProcSeparatorLine"), [](Tracer&) {});
}

qint32 frmPreview::StartDoc(QString& DocumentName)
{
    qint32 result = 0;
    Traced(kModule, QStringLiteral("StartDoc"), [&](Tracer& tracer) {
        tracer.Stage(QStringLiteral("Call ShellExecute for file ") + DocumentName);
        result = platform::Shell().ShellOpen(DocumentName);
    });
    return result;
}
