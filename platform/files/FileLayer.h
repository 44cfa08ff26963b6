#pragma once
// The system calls that every file the program writes goes through: the exports, the print-to-file output
// and the settings store. The program uses the system's own; tests install a layer that fails chosen calls
// (the open, the Nth write, the rename) to prove what a failure leaves behind.

#include <sys/types.h>

namespace platform::files {

// Each call behaves as its POSIX namesake: -1 (or a short count) with errno set on failure.
class FileLayer {
public:
    virtual ~FileLayer() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual ssize_t ReadAt(int fd, void* data, size_t size, off_t offset);
    virtual int Sync(int fd);
    virtual int SyncData(int fd);         // fdatasync
    virtual int SyncFileSystem(int fd);   // syncfs
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);
    virtual int Link(const char* existing, const char* name);
    virtual int Remove(const char* path);
};

// The layer in force: the system's unless a test installed its own.
FileLayer& Files();
// Installs a layer (nullptr restores the system's). The caller keeps ownership.
void SetFileLayer(FileLayer* layer);

} // namespace platform::files
