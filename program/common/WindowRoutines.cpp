// Titling, showing and foregrounding windows, combo-box selection and the progress bar.

#include "basCommonRoutines.h"

#include "program/common/Application.h"
#include "program/common/Traced.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QProgressBar>
#include <QTimer>
#include <limits>

namespace basCommonRoutines {

namespace {

const QString kModule = QStringLiteral("basCommonRoutines");

void BringToTop(QWidget& window)
{
    window.raise();
    ForceForegroundWindow(&window);
}

} // namespace

// Returns true when the window is already active, and otherwise whether it is visible after the
// request. True is therefore no proof of focus, since the window system may decline the
// activation. A null window raises a VbError, which goes straight to the caller because this
// routine is not traced itself.
bool ForceForegroundWindow(QWidget* window)
{
    if (!window)
        throw platform::VbError(platform::vbErrObjectRequired);
    if (window->isActiveWindow())
        return true;
    window->activateWindow();
    if (window->isMinimized())
        window->showNormal();
    return window->isVisible();
}

void ShowCaption(QWidget& window)
{
    Traced(kModule, QStringLiteral("ShowCaption"), [&](Tracer&) {
        // With title "Quillery", major 1 and minor 2 this gives "Quillery 1.2"; the revision is
        // left out.
        window.setWindowTitle(App().Title() + QLatin1Char(' ') + QString::number(App().Major()) + QLatin1Char('.')
                              + QString::number(App().Minor()));
        window.setWindowIcon(basMain::GetApplicationIcon());
    });
}

qint32 PositionItemInControl(QComboBox& combo, const QString& Text)
{
    qint32 result = 0;
    Traced(kModule, QStringLiteral("PositionItemInControl"), [&](Tracer&) {
        result = -1;
        for (int index = 0; index < combo.count(); ++index) {
            // A prefix is enough and the first hit wins: with "Arial Black" listed before "Arial",
            // the text "arial" selects "Arial Black". Without a hit the selection stays as it was
            // and the result is -1.
            if (combo.itemText(index).startsWith(Text, Qt::CaseInsensitive)) {
                combo.setCurrentIndex(index);
                result = index;
                return;
            }
        }
    });
    return result;
}

void InitialiseProgressBar(QProgressBar* bar, qint32 count)
{
    if (!bar)
        return;
    // Widened before adding, since a count of 2147483647 plus one does not fit in 32 bits. Such a
    // count leaves the bar with only its minimum set.
    const qint64 maximum = qint64(count) + 1;
    bar->setMinimum(1);
    if (maximum > std::numeric_limits<qint32>::max())
        return;
    // A count of 10 gives the range 1 to 11. A count of zero or less would give a maximum of 1 or
    // lower, so 2 is used to keep the range from being empty.
    bar->setMaximum(maximum > 1 ? int(maximum) : 2);
    bar->setVisible(true);
    bar->setValue(1);
}

void UpdateProgressBar(QProgressBar* bar, qint32 position)
{
    // The maximum itself is refused: after a count of 10, positions 1 to 10 move the bar and 11 is
    // ignored.
    if (bar && position < bar->maximum() && position >= bar->minimum())
        bar->setValue(position);
}

void HideProgressBar(QProgressBar* bar)
{
    if (bar)
        bar->setVisible(false);
}

// Applies the optional picture, message and parent first, then shows the window: the splash form
// without blocking, any other as a modal dialog. Errors thrown on the way are reported by Traced
// under the last stage set, so the stages must stay just ahead of their steps.
void ShowForm(QWidget& window, QWidget* parent, const QPixmap* picture, const QString& message)
{
    Traced(kModule, QStringLiteral("ShowForm"), [&](Tracer& trace) {
        if (picture) {
            trace.Stage(QStringLiteral("Load form background Picture"));
            QPalette palette = window.palette();
            palette.setBrush(QPalette::Window, *picture);
            window.setPalette(palette);
            window.setAutoFillBackground(true);
        }
        if (!message.isEmpty()) {
            trace.Stage(QStringLiteral("Load form message"));
            // Checked first because setProperty on an undeclared name would quietly create a
            // dynamic property instead of failing.
            if (window.metaObject()->indexOfProperty("Message") < 0)
                throw platform::VbError(438, {}, QStringLiteral("Object doesn't support this property or method"));
            window.setProperty("Message", message);
        }
        // Qt::Window keeps the form a separate window; without it the new parent would embed it as
        // a child widget.
        if (parent && window.parentWidget() != parent)
            window.setParent(parent, window.windowFlags() | Qt::Window);

        if (window.objectName() == QLatin1String("frmSplash")) {
            trace.Stage(QStringLiteral("Show Splash Screen"));
            window.show();
            // Lets the splash screen paint now, as this path returns without running an event loop
            // of its own.
            QCoreApplication::processEvents();
            trace.Stage(QStringLiteral("Bring the form to the top "));
            BringToTop(window);
            return;
        }

        trace.Stage(parent ? QStringLiteral("Show the form, modally with parent ") : QStringLiteral("Show the form modally"));
        auto* dialog = qobject_cast<QDialog*>(&window);
        if (!dialog)
            throw platform::VbError(platform::vbErrTypeMismatch);
        // A window already on screen cannot be shown modally; that step is skipped.
        if (dialog->isVisible())
            return;
        // Queued ahead of ShowModal so that it runs from the event loop once the dialog is being
        // shown. Passing the dialog as context drops the call if the dialog is destroyed first.
        QTimer::singleShot(0, dialog, [dialog] { BringToTop(*dialog); });
        trace.Stage(QStringLiteral("Bring the form to the top "));
        platform::Ui().ShowModal(*dialog);
    });
}

QString BrowseForFolder(QWidget* owner, const QString& title, bool /*stayInDomain: no network domains here*/)
{
    return platform::Ui().BrowseForFolder(title, QString(), owner);
}

void AddSystemMenu(QWidget& window)
{
    // Must be read before the flags change, or a shown window would count as hidden and not be
    // shown again.
    const bool visible = window.isVisible();
    window.setWindowFlags(window.windowFlags() | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Changing the flags hides a shown window.
    if (visible)
        window.show();
}

} // namespace basCommonRoutines

namespace basMain {

QIcon GetApplicationIcon()
{
    // The main window's icon, kept as a resource so that taking it loads no window.
    return QIcon(QStringLiteral(":/icons/Quillery.png"));
}

} // namespace basMain
