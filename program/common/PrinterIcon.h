#pragma once
// The picture of the Print buttons: the desktop theme's printer, or a printer drawn here when the theme
// has none (the style's standard pictures hold no printer).

#include <QIcon>

QIcon PrinterIcon();
