#pragma once
// One stacked block keyword of the connection lines, with where it was printed.

#include <QString>
#include <QtGlobal>

class clsConnection {
public:
    QString Keyword;
    bool isStartKeyword = false;
    bool isMiddleKeyword = false;
    bool isEndKeyword = false;
    qint32 xPos = 0;            // twips from the left edge of its column's text area
    qint32 xPosAdjustment = 0;
    qint32 yPos = 0;            // twips; the top margin once the block crossed a page or column break
    bool Continued = false;
    qint16 Page = 0;
    qint16 Column = 0;
};
