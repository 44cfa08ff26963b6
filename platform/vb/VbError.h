#pragma once
// A VB run-time error travelling as a C++ exception, and the program's Err object that holds the pending one.

#include <QString>
#include <QtGlobal>
#include <exception>
#include <string>

namespace platform {

// The platform's standard run-time error numbers the code raises itself.
enum VbErrorNumber : qint32 {
    vbErrInvalidProcedureCall = 5,
    vbErrOverflow = 6,
    vbErrOutOfMemory = 7,
    vbErrSubscriptOutOfRange = 9,
    vbErrDivisionByZero = 11,
    vbErrTypeMismatch = 13,
    vbErrFileNotFound = 53,
    vbErrFileAlreadyOpen = 55,
    vbErrDiskFull = 61,
    vbErrPermissionDenied = 70,
    vbErrPathNotFound = 76,
    vbErrObjectNotSet = 91,
    vbErrObjectRequired = 424,
    vbErrCannotCreateObject = 429,
    vbObjectError = qint32(0x80040000),
};

// The platform's own text for a standard error number ("Overflow", "Type mismatch"...).
QString StandardErrorDescription(qint32 number);

class VbError : public std::exception {
public:
    VbError(qint32 number, QString source = {}, QString description = {}, QString helpFile = {},
            qint32 helpContext = 0);

    qint32 Number;
    QString Source;
    QString Description;
    QString HelpFile;
    qint32 HelpContext;

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};

// The Err object: the pending error of the program, read by the error tracer at report time.
class ErrObject {
public:
    qint32 Number = 0;
    QString Source;
    QString Description;
    QString HelpFile;
    qint32 HelpContext = 0;

    void Clear();
    void SetFrom(const VbError& error);
    // Records any other C++ failure as a VB error, so every handler sees one shape of error.
    void SetFrom(const std::exception& error, const QString& source);
    [[noreturn]] void Raise(qint32 number, const QString& source = {}, const QString& description = {});
};

// The program's one Err object.
ErrObject& Err();

} // namespace platform
