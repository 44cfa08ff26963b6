#include "program/engine/SourceFileText.h"

#include "platform/vb/VbError.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString DecodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        *out++ = QChar(code >= 0x80 && code < 0xA0 ? kWindows1252High[code - 0x80] : char16_t(code));
    }
    return text;
}

// UTF-16 files may hold a surrogate without its partner; as a replacement character it prints
// instead of making the text unreadable to the tokenizer from there on.
QString WithoutLoneSurrogates(QString text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString DecodeUtf16(QByteArrayView bytes, QStringConverter::Encoding order)
{
    QStringDecoder decoder(order);
    return WithoutLoneSurrogates(decoder.decode(bytes));
}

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
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(QByteArrayView(bytes).sliced(2),
                           bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
    if (const auto order = Utf16OrderByNuls(bytes))
        return DecodeUtf16(bytes, *order);
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeWindows1252(bytes);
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
