#pragma once
// The three texts of the page header or footer, with their macro codes.

#include <QString>

class clsHeaderCode {
public:
    QString Left;
    QString Centre;
    QString Right;

    bool operator==(const clsHeaderCode&) const = default;
};
