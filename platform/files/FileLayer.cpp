/*
 * Passes file operations straight to the system calls, so results and errno reach the caller
 * unchanged and nothing is retried here. Files picks the installed layer or the built-in one at
 * each call.
 */
#include "platform/files/FileLayer.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

int FileLayer::Open(const char* path, int flags, mode_t mode)
{
    return ::open(path, flags, mode);
}

ssize_t FileLayer::Write(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

ssize_t FileLayer::ReadAt(int fd, void* data, size_t size, off_t offset)
{
    return ::pread(fd, data, size, offset);
}

int FileLayer::Sync(int fd)
{
    return ::fsync(fd);
}

int FileLayer::SyncData(int fd)
{
    return ::fdatasync(fd);
}

int FileLayer::SyncFileSystem(int fd)
{
    return ::syncfs(fd);
}

int FileLayer::Close(int fd)
{
    return ::close(fd);
}

int FileLayer::Rename(const char* from, const char* to)
{
    return ::rename(from, to);
}

// Fails with EEXIST when the name is taken, where Rename would replace the file.
int FileLayer::Link(const char* existing, const char* name)
{
    return ::link(existing, name);
}

int FileLayer::Remove(const char* path)
{
    return ::unlink(path);
}

namespace {

FileLayer*& Installed()
{
    static FileLayer* layer = nullptr;
    return layer;
}

} // namespace

FileLayer& Files()
{
    static FileLayer system;
    FileLayer* layer = Installed();
    return layer ? *layer : system;
}

// Only the pointer is kept, so the layer must stay alive until another or nullptr is installed.
void SetFileLayer(FileLayer* layer)
{
    Installed() = layer;
}

} // namespace platform::files
