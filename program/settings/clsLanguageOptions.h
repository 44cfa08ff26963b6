#pragma once
// The VBScript formatting options.

#include <QString>
#include <QtGlobal>

class clsLanguageOptions {
public:
    qint32 CommentsIndentStyle = 0;
    bool FormatKeywords = false;
    bool FormatSource = false;     // stored; no effect on output
    bool IndentSourceCode = false;
    bool PrintConnections = false;
    qint32 TabSize = 0;
    QString ProcedureSeparator;    // neither read nor stored

    bool operator==(const clsLanguageOptions&) const = default;
};
