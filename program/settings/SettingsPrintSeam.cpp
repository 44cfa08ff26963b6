#include "SettingsPrintSeam.h"

SettingsPrintSeam& PrintSeam()
{
    static SettingsPrintSeam seam;
    return seam;
}
