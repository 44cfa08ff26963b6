#pragma once
// A file layer that counts the program's file calls (the exports', the print-to-file output's and print
// spool's, the settings store's) and fails the one chosen: the open of a new file, the Nth write, sync,
// rename or removal, with the system error given (a full disk unless said otherwise). Installed for the
// lifetime of the object.

#include "platform/files/FileLayer.h"

#include <array>
#include <cerrno>
#include <functional>

namespace testing_support {

enum class FileCall { Open, Write, Sync, Rename, Remove };

class FaultyFiles : public platform::files::FileLayer {
public:
    FaultyFiles() { platform::files::SetFileLayer(this); }
    ~FaultyFiles() override { platform::files::SetFileLayer(nullptr); }
    FaultyFiles(const FaultyFiles&) = delete;
    FaultyFiles& operator=(const FaultyFiles&) = delete;

    // Fails the nth call (from 1) of that kind from now on; counts start afresh.
    void FailAt(FileCall call, int nth, int error = ENOSPC)
    {
        m_counts = {};
        m_failing = call;
        m_nth = nth;
        m_error = error;
    }
    // Calls of that kind made since the last FailAt (or since the layer was made).
    int Count(FileCall call) const { return m_counts[size_t(call)]; }
    // Runs before the given call goes to the system (after any failure chosen was not this call).
    std::function<void(FileCall)> Before;

    int Open(const char* path, int flags, mode_t mode) override
    {
        return Fails(FileCall::Open) ? -1 : FileLayer::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override
    {
        return Fails(FileCall::Write) ? -1 : FileLayer::Write(fd, data, size);
    }
    int Sync(int fd) override { return Fails(FileCall::Sync) ? -1 : FileLayer::Sync(fd); }
    int Rename(const char* from, const char* to) override
    {
        return Fails(FileCall::Rename) ? -1 : FileLayer::Rename(from, to);
    }
    int Remove(const char* path) override { return Fails(FileCall::Remove) ? -1 : FileLayer::Remove(path); }

private:
    bool Fails(FileCall call)
    {
        if (++m_counts[size_t(call)] == m_nth && call == m_failing) {
            errno = m_error;
            return true;
        }
        if (Before)
            Before(call);
        return false;
    }

    std::array<int, 5> m_counts{};
    FileCall m_failing = FileCall::Open;
    int m_nth = 0;
    int m_error = ENOSPC;
};

} // namespace testing_support
