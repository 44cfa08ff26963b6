#pragma once
// Interfaces with intrusive reference counting, the smart pointer that holds them, and the base that
// implements the counting and the interface look-up for a class.
//
// An interface is a struct of pure virtual noexcept members deriving from IUnknown (or another interface,
// named as its BaseInterface) with its identifier as `static constexpr IID iid`.

#include "platform/com/Guid.h"
#include "platform/com/HResult.h"

#include <atomic>
#include <tuple>
#include <type_traits>
#include <utility>

namespace platform::com {

struct IUnknown {
    static constexpr IID iid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

    // On success *object holds a counted reference to the asked interface; else null and E_NOINTERFACE.
    virtual HRESULT QueryInterface(const IID& iid, void** object) noexcept = 0;
    virtual quint32 AddRef() noexcept = 0;
    virtual quint32 Release() noexcept = 0;

protected:
    ~IUnknown() = default;
};

// A counted reference; copying adds a reference, destruction releases it.
template<class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Adds a reference of its own to p.
    explicit ComPtr(T* p) : m_p(p) { if (m_p) m_p->AddRef(); }
    ComPtr(const ComPtr& other) : ComPtr(other.m_p) {}
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    ComPtr(const ComPtr<U>& other) : ComPtr(static_cast<T*>(other.Get())) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept { std::swap(m_p, other.m_p); return *this; }

    // Takes over a reference the caller already owns.
    static ComPtr Attach(T* p) { ComPtr result; result.m_p = p; return result; }
    // Gives up the reference without releasing it.
    T* Detach() { return std::exchange(m_p, nullptr); }
    void Reset() { if (T* p = std::exchange(m_p, nullptr)) p->Release(); }

    T* Get() const { return m_p; }
    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    explicit operator bool() const { return m_p != nullptr; }

    // For out-parameters: releases the current reference and lends the slot.
    T** Put() { Reset(); return &m_p; }
    void** PutVoid() { Reset(); return reinterpret_cast<void**>(&m_p); }

    // The object's interface U, or null when it has none.
    template<class U>
    ComPtr<U> As() const
    {
        ComPtr<U> result;
        if (m_p)
            m_p->QueryInterface(U::iid, result.PutVoid());
        return result;
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.m_p == b.m_p; }

private:
    T* m_p = nullptr;
};

namespace detail {

// Each library has its own count of live objects and server locks (hidden inline: one copy per library),
// which its DllCanUnloadNow reports.
__attribute__((visibility("hidden"))) inline std::atomic<long>& LibraryObjectCount()
{
    static std::atomic<long> count{0};
    return count;
}
__attribute__((visibility("hidden"))) inline std::atomic<long>& LibraryLockCount()
{
    static std::atomic<long> count{0};
    return count;
}

template<class I, class = void>
struct BaseOf {
    using type = void;
};
template<class I>
struct BaseOf<I, std::void_t<typename I::BaseInterface>> {
    using type = typename I::BaseInterface;
};

// Whether I or one of its base interfaces has the identifier.
template<class I>
bool Implements(const IID& iid)
{
    if (iid == I::iid)
        return true;
    using Base = typename BaseOf<I>::type;
    if constexpr (!std::is_void_v<Base>)
        return Implements<Base>(iid);
    return false;
}

} // namespace detail

// The counting and QueryInterface of a class implementing the listed interfaces. Create with MakeObject.
template<class... Interfaces>
class ComObject : public Interfaces... {
public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT QueryInterface(const IID& iid, void** object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (iid == IUnknown::iid) {
            *object = FirstInterface();
        } else {
            // The first listed interface that has it answers.
            (void)((detail::Implements<Interfaces>(iid) ? (*object = static_cast<Interfaces*>(this), true) : false) || ...);
        }
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    quint32 AddRef() noexcept override { return ++m_references; }
    quint32 Release() noexcept override
    {
        const quint32 left = --m_references;
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ComObject() { ++detail::LibraryObjectCount(); }
    virtual ~ComObject() { --detail::LibraryObjectCount(); }

private:
    IUnknown* FirstInterface()
    {
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        return static_cast<First*>(this);
    }

    std::atomic<quint32> m_references{0};
};

// A new object of class T with one reference, held by the pointer returned.
template<class T, class... Args>
ComPtr<T> MakeObject(Args&&... args)
{
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}

// The interface I of a new object of class T.
template<class I, class T, class... Args>
ComPtr<I> MakeInterface(Args&&... args)
{
    return ComPtr<I>(static_cast<I*>(MakeObject<T>(std::forward<Args>(args)...).Get()));
}

} // namespace platform::com
