// Loaded into the real program (LD_PRELOAD) by the start-up tests. Once the program's event loop runs it
// answers every message box and error report window, and writes what it saw, one line each, to the file
// that QUILLERY_PROBE_REPORT names: "message: ...", "report: ...", "main window", "home: ...", "font: ...",
// "dialog: frmPageLayoutPreferences" and "dialog: frmAbout", "fallback: <control>" for a hosted control
// that could not be created, "library: <path>" for each of the three libraries loaded, and "exit" when
// the program ends. As a user would, it opens the page layout preferences (caption frames from bwFrame)
// and the about box (link labels from Jumpwire), then ends the program through its File menu's Exit.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <link.h>

namespace {

constexpr int kPollMilliseconds = 50;
constexpr int kGiveUpPolls = 90'000 / kPollMilliseconds;

void Write(const QString& line)
{
    QFile report(qEnvironmentVariable("QUILLERY_PROBE_REPORT"));
    if (report.open(QIODevice::Append | QIODevice::Text))
        report.write(QString(line).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8() + '\n');
}

QWidget* VisibleTopLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == name)
            return widget;
    }
    return nullptr;
}

int WriteLibrary(dl_phdr_info* info, size_t, void*)
{
    const QString path = QFile::decodeName(info->dlpi_name);
    for (const char* name : {"/libFaultwise.so", "/libJumpwire.so", "/libbwFrame.so"}) {
        if (path.endsWith(QLatin1String(name)))
            Write(QStringLiteral("library: ") + path);
    }
    return 0;
}

// Closes every box and report window; true when one was open.
bool AnswerModalWindows()
{
    bool answered = false;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            Write(QStringLiteral("message: ") + box->text());
            box->done(QMessageBox::Cancel);
            answered = true;
        } else if (widget->objectName() == QLatin1String("frmErrorDisplay")) {
            const auto* body = widget->findChild<QPlainTextEdit*>(QStringLiteral("txtBody"));
            Write(QStringLiteral("report: ") + (body ? body->toPlainText() : QString()));
            static_cast<QDialog*>(widget)->reject();
            answered = true;
        }
    }
    return answered;
}

// After the poll that asks for it, as a modal window the action opens runs its own event loop.
void Trigger(QWidget* window, const QString& actionName)
{
    if (auto* action = window->findChild<QAction*>(actionName))
        QTimer::singleShot(0, action, &QAction::trigger);
    else
        Write(QStringLiteral("missing: ") + actionName);
}

// A hosted control that could not be created shows its caption as a plain label instead.
void WriteDialog(QWidget* dialog)
{
    Write(QStringLiteral("dialog: ") + dialog->objectName());
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        const QWidget* host = label->parentWidget();
        if (host && host->inherits("platform::com::ControlHost") && label->objectName() == host->objectName() + QStringLiteral("_Caption"))
            Write(QStringLiteral("fallback: ") + host->objectName());
    }
}

class Probe : public QObject {
public:
    Probe() : QObject(qApp)
    {
        connect(&m_timer, &QTimer::timeout, this, &Probe::Poll);
        m_timer.start(kPollMilliseconds);
    }

private:
    void Poll()
    {
        if (++m_polls > kGiveUpPolls) {
            Write(QStringLiteral("timeout"));
            std::_Exit(3);
        }
        if (AnswerModalWindows())
            return;
        // While start-up still runs (it lets window-system events through before its wait), the user
        // is not at work yet: the steps below begin in the program's own event loop.
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        if (m_step == 2) {
            if (QWidget* about = VisibleTopLevel(QStringLiteral("frmAbout"))) {
                WriteDialog(about);
                about->close();
                m_step = 3;
            }
            return;
        }
        if (QApplication::activeModalWidget())
            return;
        QWidget* main = VisibleTopLevel(QStringLiteral("frmMain"));
        if (m_step == 0 && main && main->isEnabled()) {
            Write(QStringLiteral("main window"));
            if (const auto* home = main->findChild<QComboBox*>(QStringLiteral("txtHomeDirectory")))
                Write(QStringLiteral("home: ") + home->currentText());
            if (const auto* font = main->findChild<QComboBox*>(QStringLiteral("cboFontName")))
                Write(QStringLiteral("font: ") + font->currentText());
            Trigger(main, QStringLiteral("mnuFileArray_1"));
            m_step = 1;
        } else if (m_step == 1) {
            if (QWidget* dialog = VisibleTopLevel(QStringLiteral("frmPageLayoutPreferences"))) {
                WriteDialog(dialog);
                dialog->close();
                Trigger(main, QStringLiteral("mnuHelpArray_9"));
                m_step = 2;
            }
        } else if (m_step == 3 && main) {
            dl_iterate_phdr(WriteLibrary, nullptr);
            Trigger(main, QStringLiteral("mnuFileArray_9"));
            m_step = 4;
        }
    }

    QTimer m_timer;
    int m_polls = 0;
    int m_step = 0;
};

void StartProbe()
{
    if (qEnvironmentVariableIsEmpty("QUILLERY_PROBE_REPORT"))
        return;
    // Once the application object stands and its event loop first runs; a tool without windows (regsvr
    // started by a script) never gets there.
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
                return;
            qAddPostRoutine([] { Write(QStringLiteral("exit")); });
            new Probe;
        },
        Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(StartProbe)
