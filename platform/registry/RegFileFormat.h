#pragma once
// The `.reg` text of one root, in UTF-8:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Brellwick]
//   "name"="text"          REG_SZ whose bytes are UTF-8 without NUL, CR or LF: exactly those bytes, no NUL
//                          implied; \ and " are written \\ and \"
//   @="text"               the default value (name "")
//   "n"=dword:0000000a     REG_DWORD of exactly 4 bytes
//   "b"=hex:0a,1f,ff       REG_BINARY
//   "x"=hex(1):41,00       any other type or data (a REG_SZ with a NUL, non-UTF-8 bytes or a line break),
//                          the type number in hex as in hex(b) for REG_QWORD
//
// Every key has a section, so keys without values live on; the root's own section only when it has values.
// Reading also takes CRLF line ends, ";" comment lines, hex data continued on the next line after a trailing
// "\", a UTF-8 byte-order mark, and UTF-16 text with its byte-order mark (as the platform's registry editor
// writes it). A quoted name, text or key path that is not valid UTF-8 is read as Windows-1252. A key deeper
// than kMaxKeyDepth makes the text damaged.

#include "platform/registry/RegistryKey.h"

#include <QByteArray>
#include <QString>

namespace platform::registry {

QByteArray WriteRegText(const QString& rootName, const RegistryKey& root);

// False when the text is damaged: not a registry file of this root, or cut short or spoilt part-way (a line
// that does not read, a NUL byte, a last line without its line end whose number or bytes may have lost their
// end). *root then holds the keys and values read before the damage.
bool ReadRegText(const QByteArray& text, const QString& rootName, RegistryKey* root);

} // namespace platform::registry
