#pragma once
// Reading text that others wrote: a byte-order mark names the encoding (UTF-8, UTF-16 in either byte order);
// without one, valid UTF-8 is taken as such and anything else as Windows-1252, the code page such files were
// written in. Every decoder gives sound text: a surrogate without its partner becomes U+FFFD.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

namespace platform::text {

// The encoding a byte-order mark at the start of the bytes names (Utf8, Utf16LE or Utf16BE) and the mark's
// length; nothing when the bytes start with none.
struct ByteOrderMark {
    QStringConverter::Encoding Encoding;
    qsizetype Length;
};
std::optional<ByteOrderMark> ByteOrderMarkOf(QByteArrayView bytes);

// The text after a byte-order mark; nothing when the bytes start with none.
std::optional<QString> DecodeByByteOrderMark(QByteArrayView bytes);

// UTF-16 in the given byte order (Utf16LE or Utf16BE), without a byte-order mark.
QString DecodeUtf16(QByteArrayView bytes, QStringConverter::Encoding order);

// Valid UTF-8 as such, else every byte as Windows-1252.
QString DecodeUtf8OrWindows1252(QByteArrayView bytes);

QString DecodeWindows1252(QByteArrayView bytes);

// UTF-16 files may hold a surrogate without its partner; as a replacement character it reads as one
// character instead of making the text unsound from there on.
QString WithoutLoneSurrogates(QString text);

} // namespace platform::text
