/*
 * Carries run-time errors in two forms: VbError is thrown, and ErrObject records what was caught.
 * SetFrom brings either a VbError or another std::exception into the same fields. Raise only
 * throws and leaves the fields as they were, so whoever catches the error has to call SetFrom to
 * record it.
 */
#include "VbError.h"

#include <new>

namespace platform {

QString StandardErrorDescription(qint32 number)
{
    switch (number) {
    case vbErrInvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case vbErrOverflow: return QStringLiteral("Overflow");
    case vbErrOutOfMemory: return QStringLiteral("Out of memory");
    case vbErrSubscriptOutOfRange: return QStringLiteral("Subscript out of range");
    case vbErrDivisionByZero: return QStringLiteral("Division by zero");
    case vbErrTypeMismatch: return QStringLiteral("Type mismatch");
    case vbErrFileNotFound: return QStringLiteral("File not found");
    case vbErrFileAlreadyOpen: return QStringLiteral("File already open");
    case vbErrDiskFull: return QStringLiteral("Disk full");
    case vbErrPermissionDenied: return QStringLiteral("Permission denied");
    case vbErrPathNotFound: return QStringLiteral("Path not found");
    case vbErrObjectNotSet: return QStringLiteral("Object variable or With block variable not set");
    case vbErrObjectRequired: return QStringLiteral("Object required");
    case vbErrCannotCreateObject: return QStringLiteral("ActiveX component can't create object");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

// An empty description is filled in from the number, so error 6 reads "6: Overflow". The text is
// stored because what() returns a pointer into it; later changes to the public fields do not reach
// it.
VbError::VbError(qint32 number, QString source, QString description, QString helpFile, qint32 helpContext)
    : Number(number), Source(std::move(source)), Description(std::move(description)),
      HelpFile(std::move(helpFile)), HelpContext(helpContext)
{
    if (Description.isEmpty())
        Description = StandardErrorDescription(number);
    m_what = QStringLiteral("%1: %2").arg(Number).arg(Description).toStdString();
}

void ErrObject::Clear()
{
    *this = ErrObject();
}

void ErrObject::SetFrom(const VbError& error)
{
    Number = error.Number;
    Source = error.Source;
    Description = error.Description;
    HelpFile = error.HelpFile;
    HelpContext = error.HelpContext;
}

void ErrObject::SetFrom(const std::exception& error, const QString& source)
{
    // Tested first because a VbError brings its own number and source; the source argument is then
    // ignored.
    if (auto vb = dynamic_cast<const VbError*>(&error)) {
        SetFrom(*vb);
        return;
    }
    // Neither branch below sets the help file or context, so those of an earlier error must be
    // dropped here.
    Clear();
    Source = source;
    if (dynamic_cast<const std::bad_alloc*>(&error)) {
        Number = vbErrOutOfMemory;
        Description = StandardErrorDescription(Number);
    } else {
        // StandardErrorDescription has no specific text for this number, so the exception's own
        // message is used.
        Number = vbObjectError + 1;
        Description = QString::fromLocal8Bit(error.what());
    }
}

void ErrObject::Raise(qint32 number, const QString& source, const QString& description)
{
    throw VbError(number, source, description);
}

ErrObject& Err()
{
    // Built on first use, and shared by all threads.
    static ErrObject err;
    return err;
}

} // namespace platform
