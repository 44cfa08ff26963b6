#pragma once
// What the writers of whole files share: a new name beside the file they replace, taken without a race,
// and a write that goes on until every byte is out. Both go through the file layer in force.

#include <QByteArray>
#include <QByteArrayView>

#include <functional>

namespace platform::files {

// The random part of a new name: this many letters or digits.
constexpr qsizetype kRandomPartLength = 6;

// A new name, prefix and a random part, that make (an exclusive create or link: 0 on success) could take,
// trying another while a name is taken. Empty, with errno set, when make fails otherwise.
QByteArray NewName(const QByteArray& prefix, const std::function<int(const char* name)>& make);

// Writes every byte, going on after a short or interrupted write. 0, or the system's error number; a write
// that takes nothing without saying why is a full disk.
int WriteAll(int fd, QByteArrayView bytes);

} // namespace platform::files
