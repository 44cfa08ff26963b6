/*
 * Takes a whole file into memory, settles one encoding for all its bytes, then decodes them as a
 * single piece.
 */
#include "program/engine/SourceFileText.h"

#include "platform/vb/VbError.h"
#include "program/engine/SourceEncoding.h"
#include "program/engine/SourceFile.h"

QString DecodeSourceBytes(const QByteArray& bytes)
{
    const SourceEncodingGuess guess = GuessSourceEncoding(bytes);
    const QByteArrayView text = QByteArrayView(bytes).sliced(guess.MarkBytes);
    SourceEncoding encoding = guess.Encoding;
    if (encoding == SourceEncoding::Unsettled) {
        Utf8Validation utf8;
        utf8.Feed(text);
        // Valid also refuses a sequence cut short at the end, which Feed alone lets pass: a lone
        // last byte C3 makes the text Windows-1252.
        encoding = utf8.Valid() ? SourceEncoding::Utf8 : SourceEncoding::Windows1252;
    }
    return SourceDecoder(encoding).Decode(text);
}

QString ReadSourceFileText(const QString& path, QString* whyNot)
{
    SourceFile file(path, whyNot);
    // The size may have changed since the file was opened: read to its end, whatever it is.
    QByteArray bytes(std::max<qint64>(file.Size(), 0) + 1, Qt::Uninitialized);
    qsizetype held = 0;
    try {
        for (qsizetype read = 0; (read = file.Read(bytes.data() + held, bytes.size() - held)) > 0;) {
            held += read;
            // A full buffer must grow before the next read: asked for 0 bytes, Read returns 0,
            // which would pass for the end of the file.
            if (held == bytes.size())
                bytes.resize(2 * bytes.size());
        }
    } catch (const platform::VbError&) {
        if (whyNot)
            *whyNot = file.ReadFailure();
        throw;
    }
    bytes.truncate(held);
    return DecodeSourceBytes(bytes);
}
