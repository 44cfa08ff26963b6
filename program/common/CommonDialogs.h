#pragma once
// What the file dialog wrappers (clsOpenSave, ktCmDlg) share: the platform's dialog flags and how a
// request is made from them.

#include "platform/ui/UiServices.h"

#include <QString>
#include <QtGlobal>

namespace CommonDialogs {

// The file dialog flags (OFN_ values) the program knows.
enum FileDialogFlag : qint32 {
    OFN_READONLY = 0x1,
    OFN_OVERWRITEPROMPT = 0x2,
    OFN_HIDEREADONLY = 0x4,
    OFN_ALLOWMULTISELECT = 0x200,
    OFN_EXTENSIONDIFFERENT = 0x400,
    OFN_PATHMUSTEXIST = 0x800,
    OFN_FILEMUSTEXIST = 0x1000,
    OFN_EXPLORER = 0x80000,
};

// A file dialog request with the choices the flags ask for.
platform::FileDialogRequest RequestFromFlags(qint32 flags, bool save);

// The folder a dialog opens on: the given one when it exists ("\" separates too); the home folder when it
// names none here (a drive such as "C:\", or a folder that is gone); empty stays empty (the current folder).
QString StartFolder(const QString& folder);

// The chosen file's name without its folder ("/" and "\" both end a folder).
QString FileTitleOf(const QString& path);

} // namespace CommonDialogs
