#include "program/shell/basMain_Startup.h"

#include "program/common/Application.h"
#include "program/common/Globals.h"
#include "program/common/Traced.h"
#include "program/engine/LanguageKeywords.h"
#include "program/settings/clsOptions.h"
#include "program/shell/ShellAddresses.h"
#include "program/shell/ShellWindows.h"
#include "program/shell/frmExport.h"
#include "program/shell/frmMain.h"
#include "program/shell/frmSplash.h"

#include "platform/ui/UiServices.h"
#include "platform/vb/VbError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QWindow>
#include <pugixml.hpp>

namespace basMain {

namespace {

constexpr int kSplashMilliseconds = 3000;
constexpr int kExposeMilliseconds = 1000;

XmlDocumentFactory& DocumentFactory()
{
    static XmlDocumentFactory factory;
    return factory;
}

std::unique_ptr<pugi::xml_document> CreateXmlDocument()
{
    try {
        if (DocumentFactory())
            return DocumentFactory()();
        return std::make_unique<pugi::xml_document>();
    } catch (const platform::VbError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw platform::VbError(platform::vbErrOutOfMemory);
    } catch (const std::exception&) {
        throw platform::VbError(platform::vbErrCannotCreateObject);
    }
}

void ShowXmlParserMissing(const platform::VbError& error)
{
    platform::Ui().MsgBox(QStringLiteral("Error: ") + QString::number(error.Number) + QLatin1Char('/') +
                              error.Description +
                              QStringLiteral("While creating XML object. This means that your machine does not have "
                                             "XML installed. ") +
                              QStringLiteral("\r\r") + QStringLiteral("You can down a copy from Microsoft web site ") +
                              shell_addresses::kXmlParserDownload,
                          platform::vbOKOnly, App().Title());
}

// Paints the window now: once the window system shows it, or after a second at most. Only painting
// and the window system's own events run meanwhile, no input.
void PaintBeforeTheWait(QWidget& window)
{
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < kExposeMilliseconds)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    window.repaint();
    // What the loading asked of the window system (a hidden cancel window, the paint) reaches it now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

void WireShellWindows()
{
    // Modeless and without owner; it unloads itself when closed.
    shellwindows::SetOpener(QStringLiteral("frmExport"), [](QWidget*) { frmExport::Display(); });
}

void SetXmlDocumentFactory(XmlDocumentFactory factory) { DocumentFactory() = std::move(factory); }

bool Main()
{
    bool carryOn = true;
    std::unique_ptr<frmSplash> splash;
    QPointer<frmMain> main;
    Traced(QStringLiteral("basMain"), QStringLiteral("Sub Main"), [&](Tracer& trace) {
        g_sApplicationVersion = QString::number(App().Major()) + QLatin1Char('.') + QString::number(App().Minor());

        trace.Stage(QStringLiteral("Creating XML object using Microsoft.XMLDOM"));
        std::unique_ptr<pugi::xml_document> document;
        try {
            document = CreateXmlDocument();
        } catch (const platform::VbError& error) {
            ShowXmlParserMissing(error);
            carryOn = false;
            return;
        }

        g_bMainFormLoading = true;
        splash = std::make_unique<frmSplash>();
        QCoreApplication::processEvents();

        g_Options.LoadOptions();

        WireShellWindows();
        main = &frmMain::Instance();
        // The user may exit while the first folder listing yields: the program then ends here.
        if (main->Unloaded()) {
            carryOn = false;
            return;
        }
        main->show();
        main->setCursor(Qt::WaitCursor);

        trace.Stage(QStringLiteral("Loading Keywords"));
        // A missing or malformed file leaves the document, and so the keyword list, empty.
        document->load_file(QFile::encodeName(App().Path() + QStringLiteral("/CurrentKeywords.xml")).constData());

        trace.Stage(QStringLiteral("Loading VBScript keywords into dictionary"));
        LoadLanguageKeywords(*document, QStringLiteral("VBScript"), g_dicKeywords);
        document.reset();

        // The splash stands for a while over the main window; nothing repaints meanwhile, so the main
        // window paints its tree and list first.
        PaintBeforeTheWait(*main);
        splash->raise();
        platform::Ui().Sleep(kSplashMilliseconds);
    });
    // Also after a failure part-way: no splash is left standing, no hourglass over the main window.
    splash.reset();
    if (main)
        main->unsetCursor();
    return carryOn;
}

} // namespace basMain
