#pragma once
// A test of the program's own modules: a fresh registry folder of its own per test, the build's
// libraries registered there so that traced procedures work, and the error reports they show.

#include "ComRegistration.h"
#include "RecordingUiServices.h"

#include "program/settings/RegistryOptions.h"

#include "platform/registry/Registry.h"

#include <QDialog>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace program_test {

class ProgramTestFixture : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_registryDir.isValid());
        qputenv("BRELLWICK_REGISTRY_DIR", QFile::encodeName(m_registryDir.path()));
        qunsetenv("BRELLWICK_REGISTRY_READONLY");
        platform::ReloadRegistryConfiguration();
        ASSERT_FALSE(testing_support::RegisterBuildLibraries().isEmpty());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        RecordReports();
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::system());
        qunsetenv("BRELLWICK_REGISTRY_READONLY");
        platform::ReloadRegistryConfiguration();
        // As after a fresh start, settings can be saved again, so that a later test is told anew when not.
        basCommonRoutines::SelectRegistryRoot();
    }

    // "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER", a comma list or "all".
    static void MakeReadOnly(const QString& roots)
    {
        qputenv("BRELLWICK_REGISTRY_READONLY", roots.toUtf8());
        platform::ReloadRegistryConfiguration();
    }

    QString RootFile(const QString& root) const { return m_registryDir.filePath(root + QStringLiteral(".reg")); }

    // The text of every error report shown; each report window is closed at once.
    QStringList Reports() const { return m_reports; }

    QTemporaryDir m_registryDir;

private:
    void RecordReports()
    {
        for (int i = 0; i < 16; ++i) {
            testing_support::FakeUi().ModalReplies << [this](QDialog& dialog) {
                if (dialog.objectName() == QLatin1String("frmErrorDisplay")) {
                    auto* body = dialog.findChild<QPlainTextEdit*>(QStringLiteral("txtBody"));
                    m_reports << (body ? body->toPlainText() : QString());
                }
                return int(QDialog::Rejected);
            };
        }
    }

    QStringList m_reports;
};

} // namespace program_test
