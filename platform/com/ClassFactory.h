#pragma once
// The class object a library hands out for each of its classes, and the standard one that makes
// objects of a C++ class.

#include "platform/com/Unknown.h"

namespace platform::com {

struct IClassFactory : IUnknown {
    static constexpr IID iid{0x00000001, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
    using BaseInterface = IUnknown;

    // outer must be null (no aggregation).
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) noexcept = 0;
    // Keeps the library loaded while locked.
    virtual HRESULT LockServer(bool lock) noexcept = 0;
};

using CreateInstanceFunction = HRESULT (*)(const IID& iid, void** object);

// CreateInstanceFunction for a class T built with MakeObject<T>() (T derives from ComObject).
template<class T>
HRESULT CreateInstanceOf(const IID& iid, void** object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    return Guarded(QString(), [&]() -> HRESULT { return MakeObject<T>()->QueryInterface(iid, object); });
}

class ClassFactory : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(CreateInstanceFunction create) : m_create(create) {}

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return m_create(iid, object);
    }
    HRESULT LockServer(bool lock) noexcept override
    {
        lock ? ++detail::LibraryLockCount() : --detail::LibraryLockCount();
        return S_OK;
    }

private:
    CreateInstanceFunction m_create;
};

} // namespace platform::com
