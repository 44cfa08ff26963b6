/*
 * Builds one shared seam on first use; the returned reference lets callers replace either function
 * for later calls.
 */
#include "program/settings/SettingsPrintSeam.h"

#include "program/preview/frmPreview.h"
#include "program/settings/PageLayoutValidation.h"

SettingsPrintSeam& PrintSeam()
{
    static SettingsPrintSeam seam{
        [] { return frmPreview::Instance().vsPrinter; },
        [] { frmValidation::Instance().ValidatePrinterOptions(); },
    };
    return seam;
}
