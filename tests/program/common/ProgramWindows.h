#pragma once
// Tests that open the program's windows: each starts from settings at their defaults and leaves no
// window loaded behind it.

#include "tests/program/common/ProgramTestFixture.h"

#include "program/common/Globals.h"
#include "program/preferences/frmLanguagePreferences.h"
#include "program/preferences/frmPageLayoutPreferences.h"
#include "program/preview/frmPreview.h"
#include "program/preview/frmProgress.h"
#include "program/settings/clsOptions.h"

namespace program_test {

// Unloads the windows that stay loaded between uses, and lets g_vsPrinter go.
inline void UnloadProgramWindows()
{
    if (frmLanguagePreferences::IsLoaded())
        delete &frmLanguagePreferences::Instance();
    if (frmPageLayoutPreferences::IsLoaded())
        delete &frmPageLayoutPreferences::Instance();
    if (frmPreview::IsLoaded())
        delete &frmPreview::Instance();
    if (frmProgress::IsLoaded())
        delete &frmProgress::Instance();
    g_vsPrinter = nullptr;
}

class ProgramWindowsTest : public ProgramTestFixture {
protected:
    void SetUp() override
    {
        ProgramTestFixture::SetUp();
        g_Options = clsOptions();
        g_Options.LoadOptions();
        g_bMainFormLoading = true;
    }

    void TearDown() override
    {
        UnloadProgramWindows();
        ProgramTestFixture::TearDown();
    }
};

} // namespace program_test
