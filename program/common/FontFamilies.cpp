/*
 * Keeps an empty or installed family name as given and otherwise asks QFontInfo which face Qt's
 * matching selects.
 */
#include "program/common/FontFamilies.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

QString InstalledFamily(const QString& requested, bool monospace)
{
    if (requested.isEmpty() || QFontDatabase::hasFamily(requested))
        return requested;
    QFont font(requested);
    if (monospace)
        font.setStyleHint(QFont::TypeWriter);
    return QFontInfo(font).family();
}
