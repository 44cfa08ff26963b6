#pragma once
// Preference dialog tests: default settings, the language dialog loaded on demand and unloaded after
// each test, and readers of its sample surface.

#include "tests/program/common/ProgramWindows.h"

#include "DocumentText.h"
#include "program/common/Globals.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/preview/frmPreview.h"
#include "program/settings/clsOptions.h"

#include "platform/printsurface/PrintSurface.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <variant>

namespace preferences_test {

class PreferenceTest : public program_test::ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_bShowingFonts = false;
    }

    void TearDown() override
    {
        program_test::RunWaitingWork();
        if (frmLanguagePreferences::IsLoaded())
            delete &frmLanguagePreferences::Instance();
        ProgramTestFixture::TearDown();
    }

    // The dialog loaded and activated once, as its first showing does; renders counted from then on.
    template <class Dialog>
    Dialog& Open(Dialog& dialog)
    {
        Activate(dialog);
        QObject::connect(dialog.Vp, &platform::PrintSurface::NewPageEvent, &dialog, [this, &dialog] {
            if (dialog.Vp->CurrentPage() == 1)
                ++m_renders;
        });
        m_renders = 0;
        return dialog;
    }

    frmLanguagePreferences& OpenLanguageDialog() { return Open(frmLanguagePreferences::Instance()); }

    static void Select(QComboBox& list, const QString& text)
    {
        const int index = list.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        list.setCurrentIndex(index);
    }

    // Both registry root files as they are on disk.
    QString StoredSettings() const
    {
        QString text;
        for (const char* root : {"HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE"}) {
            QFile file(RootFile(QString::fromLatin1(root)));
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    static void Activate(QWidget& dialog) { program_test::ActivateWindow(dialog); }

    // The settings a loaded dialog edits (its draft), or the stored ones while it is not loaded.
    template <class Dialog>
    static clsOptions& SettingsOf()
    {
        return Dialog::IsLoaded() ? Dialog::Instance().Draft() : g_Options;
    }

    template <class T>
    static T& Control(QWidget& dialog, const char* name)
    {
        T* control = dialog.findChild<T*>(QString::fromLatin1(name));
        if (!control)
            throw std::runtime_error(std::string("no control ") + name);
        return *control;
    }

    // Every text run of the sample document, joined by blanks.
    static QString SampleText(const platform::PrintSurface& surface)
    {
        return testing_support::JoinedText(surface.GetDocument());
    }

    int m_renders = 0;
};

} // namespace preferences_test
