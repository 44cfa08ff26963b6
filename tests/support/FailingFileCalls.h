#pragma once
// The settings store's file calls with one of them failing, as a full disk or a lost permission would: the
// open of the temporary file, its n-th write (counted from 1), or the rename onto the settings file. Every
// replacement made while one is alive goes through it.

#include "platform/registry/FileReplacement.h"

#include <cerrno>

namespace testing_support {

class FailingFileCalls : public platform::registry::FileCalls {
public:
    enum class Step { None, Open, Write, Rename };

    FailingFileCalls(Step step, int errorNumber, int failingWrite = 1)
        : m_step(step), m_error(errorNumber), m_failingWrite(failingWrite)
    {
        m_before = platform::registry::UseFileCalls(this);
    }
    ~FailingFileCalls() override { platform::registry::UseFileCalls(m_before); }
    FailingFileCalls(const FailingFileCalls&) = delete;
    FailingFileCalls& operator=(const FailingFileCalls&) = delete;

    // Writes asked for so far, the failing one included.
    int Writes() const { return m_writes; }

    int open(const char* path, int flags, mode_t mode) override
    {
        return m_step == Step::Open ? fail() : FileCalls::open(path, flags, mode);
    }
    ssize_t write(int fd, const void* data, size_t size) override
    {
        ++m_writes;
        return m_step == Step::Write && m_writes == m_failingWrite ? fail() : FileCalls::write(fd, data, size);
    }
    int rename(const char* from, const char* to) override
    {
        return m_step == Step::Rename ? fail() : FileCalls::rename(from, to);
    }

private:
    int fail()
    {
        errno = m_error;
        return -1;
    }

    Step m_step;
    int m_error;
    int m_failingWrite;
    int m_writes = 0;
    platform::registry::FileCalls* m_before = nullptr;
};

} // namespace testing_support
