/*
 * Reads and writes a QObject's properties by name through a late-bound Invoke, with helpers that
 * turn its failures into exceptions. The name is first resolved to the object's own spelling,
 * because QObject matches property names by exact case. Declared properties are searched before
 * dynamic ones.
 */
#include "platform/com/Dispatch.h"

#include <QMetaProperty>

namespace platform::com {

namespace {

constexpr qint32 kErrUnknownMember = 438;

// The property's name as the object spells it, found without regard to case; empty when it has none.
QByteArray PropertyName(const QObject& object, const QString& name)
{
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        if (QString::fromLatin1(meta->property(i).name()).compare(name, Qt::CaseInsensitive) == 0)
            return meta->property(i).name();
    }
    for (const QByteArray& dynamic : object.dynamicPropertyNames()) {
        if (QString::fromUtf8(dynamic).compare(name, Qt::CaseInsensitive) == 0)
            return dynamic;
    }
    return {};
}

} // namespace

QString UnknownMemberDescription()
{
    return QStringLiteral("Object doesn't support this property or method");
}

QVariant GetProperty(IDispatch* object, const QString& name)
{
    if (!object)
        throw VbError(vbErrObjectRequired);
    QVariantList none;
    QVariant value;
    ThrowIfFailed(object->Invoke(name, DISPATCH_PROPERTYGET, none, &value));
    return value;
}

void PutProperty(IDispatch* object, const QString& name, const QVariant& value)
{
    if (!object)
        throw VbError(vbErrObjectRequired);
    // The callee gets a list of its own, so changes it makes to the argument do not reach the
    // caller's value.
    QVariantList arguments{value};
    ThrowIfFailed(object->Invoke(name, DISPATCH_PROPERTYPUT, arguments, nullptr));
}

ComPtr<IDispatch> ObjectDispatch::Create(QObject* object)
{
    return MakeInterface<IDispatch, ObjectDispatch>(object);
}

HRESULT ObjectDispatch::Invoke(const QString& name, DispatchKind kind, QVariantList& arguments, QVariant* result) noexcept
{
    return Guarded(name, [&]() -> HRESULT {
        // An empty name stands for a deleted object as well as a missing property; once it is
        // ruled out, m_object is known to be set for the code below. Method calls get the same
        // error, since only properties are exposed.
        const QByteArray property = m_object ? PropertyName(*m_object, name) : QByteArray();
        if (property.isEmpty() || kind == DISPATCH_METHOD) {
            return SetErrorInfo(kErrUnknownMember, name, UnknownMemberDescription());
        }
        if (kind == DISPATCH_PROPERTYGET) {
            if (!result)
                return E_POINTER;
            *result = m_object->property(property.constData());
            return S_OK;
        }
        if (arguments.size() != 1)
            return E_INVALIDARG;
        // setProperty also returns false after storing a dynamic property, so false counts as a
        // type mismatch only when the class declares the property.
        if (!m_object->setProperty(property.constData(), arguments.first()) && m_object->metaObject()->indexOfProperty(property) >= 0)
            throw VbError(vbErrTypeMismatch, name);
        return S_OK;
    });
}

} // namespace platform::com
