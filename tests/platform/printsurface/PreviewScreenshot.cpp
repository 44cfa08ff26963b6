// Shows the preview widget in a real window and saves a screenshot of the screen as a PNG.
// Usage: printsurface_preview_screenshot <file.png>; run it under Xvfb (see screenshot-preview.sh).

#include "SampleDocument.h"
#include "platform/printsurface/PreviewWidget.h"
#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    platform::PrintSurface surface;
    testing_support::BuildSampleDocument(surface, 3);
    surface.SetEmptyColor(platform::SystemColor(platform::COLOR_APPWORKSPACE));
    surface.SetZoomMode(platform::zmWholePage);
    platform::PreviewWidget widget(surface);
    widget.setWindowTitle(QStringLiteral("Print preview"));
    widget.setGeometry(0, 0, 900, 1000);
    widget.show();
    int result = 1;
    QTimer::singleShot(1500, [&] {
        const QPixmap shot = widget.screen()->grabWindow(0);
        result = shot.save(file, "PNG") ? 0 : 1;
        app.quit();
    });
    app.exec();
    return result;
}
