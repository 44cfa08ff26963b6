#pragma once
// Late-bound access to an automation object's members by name, and an implementation over a QObject's
// properties. Names compare without regard to case.

#include "platform/com/Unknown.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>

namespace platform::com {

enum DispatchKind : quint16 { DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4 };

struct IDispatch : IUnknown {
    static constexpr IID iid{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    using BaseInterface = IUnknown;

    // A member the object lacks fails with error 438. Arguments are by reference: a member may change them.
    virtual HRESULT Invoke(const QString& name, DispatchKind kind, QVariantList& arguments, QVariant* result) noexcept = 0;
};

// The caller's side; a failure raises its VbError (a missing member: error 438).
QVariant GetProperty(IDispatch* object, const QString& name);
void PutProperty(IDispatch* object, const QString& name, const QVariant& value);

// Exposes a QObject's properties (declared or dynamic) for reading and writing; the object stays the
// caller's, and a deleted object answers as having no members.
class ObjectDispatch : public ComObject<IDispatch> {
public:
    static ComPtr<IDispatch> Create(QObject* object);
    explicit ObjectDispatch(QObject* object) : m_object(object) {}

    HRESULT Invoke(const QString& name, DispatchKind kind, QVariantList& arguments, QVariant* result) noexcept override;

private:
    QPointer<QObject> m_object;
};

// The platform's text of error 438.
QString UnknownMemberDescription();

} // namespace platform::com
