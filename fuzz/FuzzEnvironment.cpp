#include "FuzzEnvironment.h"

#include "ComRegistration.h"
#include "OwnSettingsFolders.h"
#include "RecordingUiServices.h"
#include "program/common/Globals.h"
#include "program/engine/LanguageKeywords.h"
#include "program/settings/clsOptions.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

namespace fuzzing {

namespace {

QStringList g_reportTexts; // of the error reports shown while the current input ran

// A fuzzing run has no test runner: the process makes its own application, registry and UI.
void MakeApplication()
{
    static QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing_support::UseOwnSettingsFolders(home);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the windows of output runs live on to the end of the process.
    static const QApplication* const application = new QApplication(argc, argv);
    (void)application;
    platform::SetUiServices(&testing_support::FakeUi());
}

void LoadKeywords()
{
    const QString file = QStringLiteral(QUILLERY_SOURCE_DIR "/program/resources/CurrentKeywords.xml");
    pugi::xml_document keywords;
    if (!keywords.load_file(QFile::encodeName(file).constData()))
        Fail(QStringLiteral("cannot read ") + file);
    basMain::LoadLanguageKeywords(keywords, QStringLiteral("VBScript"), g_dicKeywords);
}

} // namespace

void PrepareProcess()
{
    static const bool prepared = [] {
        if (!QCoreApplication::instance())
            MakeApplication();
        testing_support::RegisterBuildLibraries();
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_Options.ViewExportedFile = false;
        LoadKeywords();
        return true;
    }();
    (void)prepared;
}

void Fail(const QString& what)
{
    std::fprintf(stderr, "fuzz target failed: %s\n", qPrintable(what));
    std::abort();
}

void ForgetUiCalls()
{
    testing_support::RecordingUiServices& ui = testing_support::FakeUi();
    ui.Reset();
    g_reportTexts.clear();
    // The dialog's texts are gone by the time the input's run is checked.
    ui.ModalReplies << [](QDialog& dialog) {
        for (const QPlainTextEdit* text : dialog.findChildren<QPlainTextEdit*>())
            g_reportTexts << text->toPlainText();
        return int(QDialog::Rejected);
    };
}

void RequireNoReport()
{
    const testing_support::RecordingUiServices& ui = testing_support::FakeUi();
    const QStringList shown = ui.MessagesShown();
    if (!shown.isEmpty())
        Fail(QStringLiteral("message shown: ") + shown.join(QStringLiteral(" | ")));
    if (!ui.CallsOf(QStringLiteral("ShowModal")).isEmpty())
        Fail(QStringLiteral("error report: ") + g_reportTexts.join(QStringLiteral(" | ")));
}

} // namespace fuzzing
