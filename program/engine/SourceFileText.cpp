#include "program/engine/SourceFileText.h"

#include "platform/text/TextDecoding.h"
#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// UTF-16 saved without a byte-order mark shows in the NUL byte of each code unit below U+0100: when at least
// half the units have exactly one NUL, nearly always on the same side, the text is taken as UTF-16 in that
// order. A single unit says too little to tell.
std::optional<QStringConverter::Encoding> Utf16OrderByNuls(const QByteArray& bytes)
{
    const qsizetype units = bytes.size() / 2;
    if (units < 2)
        return std::nullopt;
    qsizetype nulSecond = 0; // "x\0": little-endian
    qsizetype nulFirst = 0;  // "\0x": big-endian
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const bool first = bytes[i] == '\0', second = bytes[i + 1] == '\0';
        nulSecond += second && !first;
        nulFirst += first && !second;
    }
    const auto dominant = [units](qsizetype mine, qsizetype other) { return mine * 2 >= units && other * 4 <= mine; };
    if (dominant(nulSecond, nulFirst))
        return QStringConverter::Utf16LE;
    if (dominant(nulFirst, nulSecond))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QString DecodeText(const QByteArray& bytes)
{
    if (std::optional<QString> text = platform::text::DecodeByByteOrderMark(bytes))
        return *std::move(text);
    if (const auto order = Utf16OrderByNuls(bytes))
        return platform::text::DecodeUtf16(bytes, *order);
    return platform::text::DecodeUtf8OrWindows1252(bytes);
}

} // namespace

QString DecodeSourceBytes(const QByteArray& bytes)
{
    // A NUL prints as nothing in one format and as a gap in another: every format shows the mark instead.
    return DecodeText(bytes).replace(QChar(0), QChar(QChar::ReplacementCharacter));
}

QString ReadSourceFileText(const QString& path, QString* whyNot)
{
    const auto failure = [&](const QString& reason, platform::VbError error) {
        if (whyNot)
            *whyNot = reason;
        return error;
    };
    const auto accessError = [] { return platform::VbError(75, {}, QStringLiteral("Path/File access error")); };
    const QFileInfo info(path);
    // Pipes and devices are not opened: reading one may wait for ever.
    if (info.exists() && !info.isFile()) {
        throw failure(info.isDir() ? QStringLiteral("Is a directory") : QStringLiteral("Not a regular file"),
                      platform::VbError(platform::vbErrFileNotFound));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw failure(file.errorString(),
                      info.exists() ? accessError() : platform::VbError(platform::vbErrFileNotFound));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw failure(file.errorString(), accessError());
    return DecodeSourceBytes(bytes);
}
