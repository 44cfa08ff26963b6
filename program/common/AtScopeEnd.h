#pragma once
// Work that must run when a scope ends, however it ends: windows and flags put back to rest after a failure.
// It runs while an exception may be unwinding the scope, where a second one would end the program, so what
// it throws is dropped; the failure that unwinds is the one the user is told of.

#include <utility>

template <typename Work>
class ScopeEnd {
public:
    explicit ScopeEnd(Work work) : m_work(std::move(work)) {}
    ~ScopeEnd()
    {
        if (!m_active)
            return;
        try {
            m_work();
        } catch (...) {
        }
    }
    ScopeEnd(const ScopeEnd&) = delete;
    ScopeEnd& operator=(const ScopeEnd&) = delete;

    // The work is not to run after all.
    void dismiss() { m_active = false; }

private:
    Work m_work;
    bool m_active = true;
};

template <typename Work>
[[nodiscard]] ScopeEnd<Work> AtScopeEnd(Work work)
{
    return ScopeEnd<Work>(std::move(work));
}
