// Quillery: prints VBScript source in colour.

#include "program/common/Application.h"
#include "program/shell/basMain_Startup.h"
#include "program/shell/frmMain.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        if (!basMain::Main())
            return 0;
    } catch (const platform::VbError& error) {
        // The entry routine's own tracer could not be made (Faultwise is not registered): say so and end.
        platform::Ui().MsgBox(QStringLiteral("Run-time error '") + QString::number(error.Number) + QStringLiteral("':\r\r") +
                                  error.Description,
                              platform::vbCritical, App().Title());
        return 1;
    }
    // Start-up that failed before the main window stood leaves nothing to live for.
    const frmMain* main = frmMain::Loaded();
    if (!main || !main->isVisible())
        return 1;
    return app.exec();
}
