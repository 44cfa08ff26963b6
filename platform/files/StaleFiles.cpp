/*
 * Recognises side files by the shape of their names and deletes old ones from a folder.
 * SideFileOwner only parses a name, while RemoveStaleFiles leaves the choice of names to its
 * caller and adds its own tests of file type and age.
 */
#include "platform/files/StaleFiles.h"

#include "platform/files/FileLayer.h"
#include "platform/files/NewFiles.h"

#include <ctime>
#include <dirent.h>
#include <sys/stat.h>

namespace platform::files {

namespace {

constexpr time_t kStaleAfterSeconds = 60;

bool IsLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

QByteArrayView SideFileOwner(QByteArrayView name, QByteArrayView infix)
{
    // With "list.html.Ab3x9Z" and ".", 16 - 1 - 6 leaves 9 characters for the owner. A result of
    // zero or less is refused first, which keeps the slices below within the name.
    const qsizetype ownerSize = name.size() - infix.size() - kRandomPartLength;
    if (ownerSize <= 0 || name.sliced(ownerSize, infix.size()) != infix)
        return {};
    for (const char c : name.last(kRandomPartLength)) {
        if (!IsLetterOrDigit(c))
            return {};
    }
    return name.first(ownerSize);
}

void RemoveStaleFiles(const QByteArray& folder, const std::function<bool(QByteArrayView name)>& isLeftOver)
{
    DIR* listing = ::opendir(folder.constData());
    if (!listing)
        return;
    const time_t staleBefore = ::time(nullptr) - kStaleAfterSeconds;
    while (const dirent* entry = ::readdir(listing)) {
        if (!isLeftOver(entry->d_name))
            continue;
        const QByteArray candidate = folder + '/' + entry->d_name;
        struct stat info;
        // lstat looks at a link itself, so a symbolic link is no regular file here and stays.
        if (::lstat(candidate.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_mtime < staleBefore)
            Files().Remove(candidate.constData());
    }
    ::closedir(listing);
}

} // namespace platform::files
