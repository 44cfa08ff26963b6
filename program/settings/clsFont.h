#pragma once
// The text attributes of one font class.

#include <QString>
#include <QtGlobal>

class clsFont {
public:
    QString Name;
    qint16 Size = 0;       // points
    qint32 Color = 0;      // 0x00BBGGRR; the top bit names a system colour
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    bool operator==(const clsFont&) const = default;
};
