#include "program/engine/SourceLines.h"

#include "platform/vb/VbError.h"

#include <algorithm>
#include <cstring>

namespace {

// Bytes read at a time; the first read is the head that tells the encoding.
constexpr qsizetype kChunkBytes = kSourceHeadBytes;
// A buffer grown for a long line is given back once the line has been handed out.
constexpr qsizetype kKeptBufferBytes = 4 * kChunkBytes;

// The line end of a decoded piece (CR LF, LF or CR) as a carriage return.
void NormaliseLineEnd(QString& line)
{
    if (line.endsWith(QLatin1String("\r\n")))
        line.chop(1);
    else if (line.endsWith(QLatin1Char('\n')))
        line.back() = QLatin1Char('\r');
}

bool IsLineEnd(char16_t unit) { return unit == u'\r' || unit == u'\n'; }

// The first CR or LF byte from `from`, or `end`; eight bytes at a time where none is.
qsizetype FindLineEndByte(const char* bytes, qsizetype from, qsizetype end)
{
    constexpr quint64 kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
    const auto hasByte = [](quint64 word, quint64 pattern) { word ^= pattern; return (word - kOnes) & ~word & kHighs; };
    for (; end - from >= 8; from += 8) {
        quint64 word;
        std::memcpy(&word, bytes + from, 8);
        if (hasByte(word, '\r' * kOnes) | hasByte(word, '\n' * kOnes))
            break;
    }
    while (from < end && bytes[from] != '\r' && bytes[from] != '\n')
        ++from;
    return from;
}

} // namespace

QString ExpandTabs(QString line, qint32 tabSize)
{
    const qsizetype first = line.indexOf(QLatin1Char('\t'));
    if (first < 0)
        return line;
    const qsizetype tabs = QStringView(line).sliced(first).count(QLatin1Char('\t'));
    QString expanded(line.size() + tabs * (tabSize - 1), Qt::Uninitialized);
    QChar* out = std::copy_n(line.constData(), first, expanded.data());
    for (const QChar c : QStringView(line).sliced(first)) {
        if (c == QLatin1Char('\t'))
            out = std::fill_n(out, tabSize, QLatin1Char(' '));
        else
            *out++ = c;
    }
    return expanded;
}

SourceText& SourceLines::Text()
{
    if (!m_started) {
        m_started = true;
        m_next = PrepareLine();
    }
    if (m_text.IsRead() && !m_next.isEmpty()) {
        QString line = std::exchange(m_next, PrepareLine());
        m_text.Load(std::move(line), !m_next.isEmpty());
    }
    return m_text;
}

QString SourceLines::PrepareLine()
{
    QString line;
    while (NextLine(line)) {
        line = ExpandTabs(std::move(line), m_tabSize);
        if (!line.isEmpty())
            return line;
    }
    return QString();
}

bool TextLines::NextLine(QString& line)
{
    if (m_position >= m_source.size())
        return false;
    const qsizetype lineEnd = m_source.indexOf(QLatin1Char('\r'), m_position);
    const qsizetype end = lineEnd < 0 ? m_source.size() : lineEnd + 1;
    line = m_source.mid(m_position, end - m_position);
    m_position = end;
    return true;
}

QString TextLines::Rest() const
{
    return Held().Rest() + ReadAhead() + ExpandTabs(m_source.mid(m_position), TabSize());
}

SourceFileLines::SourceFileLines(const QString& path, qint32 tabSize, QString* whyNot)
    : SourceLines(tabSize), m_file(path, whyNot)
{
    Fill();
    const SourceEncodingGuess guess = GuessSourceEncoding(m_bytes);
    m_decoder = SourceDecoder(guess.Encoding);
    m_start = m_scanned = std::min(guess.MarkBytes, m_bytes.size());
    m_consumed = m_start;
}

void SourceFileLines::KeepUnread()
{
    // A buffer grown for a long line shrinks back once the line has been handed out.
    if (m_bytes.capacity() > kKeptBufferBytes && m_bytes.size() - m_start < kChunkBytes) {
        QByteArray kept;
        kept.reserve(2 * kChunkBytes);
        kept.append(QByteArrayView(m_bytes).sliced(m_start));
        m_bytes.swap(kept);
    } else {
        m_bytes.remove(0, m_start);
    }
    m_scanned -= m_start;
    m_start = 0;
}

bool SourceFileLines::Fill()
{
    if (m_endOfFile)
        return false;
    KeepUnread();

    // The file is read to the size it had when opened: what is left, when less than a piece, is read in
    // one call into room of its own size, with no further call to find the end.
    const qint64 left = m_file.Size() - m_fileRead;
    const qsizetype wanted = left > 0 && left < kChunkBytes ? qsizetype(left) : kChunkBytes;
    const qsizetype held = m_bytes.size();
    if (m_bytes.capacity() < held + wanted)
        m_bytes.reserve(std::max(held + wanted, 2 * m_bytes.capacity()));
    m_bytes.resize(held + wanted);
    qsizetype read = 0;
    try {
        read = m_file.Read(m_bytes.data() + held, wanted);
    } catch (const platform::VbError&) {
        m_failure = m_file.ReadFailure();
    }
    m_bytes.resize(held + read);
    m_fileRead += read;
    // A file the system gives no size for (some system files) is read to its end.
    m_endOfFile = read < wanted || (m_file.Size() > 0 && m_fileRead >= m_file.Size());
    if (m_endOfFile && m_failure.isEmpty() && m_file.Size() > 0)
        m_changed = m_fileRead < m_file.Size() || m_file.CurrentSize() > m_file.Size();
    return read > 0;
}

qsizetype SourceFileLines::EightBitPieceEnd()
{
    const char* bytes = m_bytes.constData();
    const qsizetype size = m_bytes.size();
    const qsizetype i = FindLineEndByte(bytes, std::max(m_scanned, m_start), size);
    m_scanned = i;
    if (i == size)
        return m_endOfFile && size > m_start ? size : -1;
    if (bytes[i] == '\n')
        return i + 1;
    if (i + 1 < size)
        return bytes[i + 1] == '\n' ? i + 2 : i + 1;
    return m_endOfFile ? i + 1 : -1;
}

qsizetype SourceFileLines::Utf16PieceEnd()
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(m_bytes.constData());
    const qsizetype size = m_bytes.size();
    const bool littleEndian = m_decoder.Encoding() == SourceEncoding::Utf16LE;
    const auto unitAt = [&](qsizetype at) {
        return char16_t(littleEndian ? bytes[at] | bytes[at + 1] << 8 : bytes[at] << 8 | bytes[at + 1]);
    };
    qsizetype i = std::max(m_scanned, m_start);
    while (i + 1 < size && !IsLineEnd(unitAt(i)))
        i += 2;
    m_scanned = i;
    if (i + 1 >= size)
        return m_endOfFile && size > m_start ? size : -1;
    if (unitAt(i) == u'\n')
        return i + 2;
    if (i + 3 < size)
        return unitAt(i + 2) == u'\n' ? i + 4 : i + 2;
    return m_endOfFile ? i + 2 : -1;
}

qsizetype SourceFileLines::PieceEnd()
{
    return IsUtf16(m_decoder.Encoding()) ? Utf16PieceEnd() : EightBitPieceEnd();
}

void SourceFileLines::Settle()
{
    Utf8Validation utf8;
    bool valid = utf8.Feed(QByteArrayView(m_bytes).sliced(m_start));
    if (valid && !m_endOfFile) {
        QByteArray chunk(kChunkBytes, Qt::Uninitialized);
        try {
            qsizetype read = 0;
            for (qint64 offset = m_fileRead; valid && (read = m_file.ReadAt(offset, chunk.data(), kChunkBytes)) > 0;
                 offset += read)
                valid = utf8.Feed(QByteArrayView(chunk.constData(), read));
        } catch (const platform::VbError&) {
            // Reading stops there, and with it the text: what was checked decides.
        }
    }
    m_decoder.Settle(valid && utf8.Valid() ? SourceEncoding::Utf8 : SourceEncoding::Windows1252);
}

bool SourceFileLines::NextLine(QString& line)
{
    qsizetype end = PieceEnd();
    while (end < 0 && !m_endOfFile) {
        Fill();
        end = PieceEnd();
    }
    if (end < 0)
        return false;
    const QByteArrayView piece(m_bytes.constData() + m_start, end - m_start);
    if (m_decoder.Encoding() == SourceEncoding::Unsettled && HasNonAscii(piece))
        Settle();
    line = m_decoder.Decode(piece);
    NormaliseLineEnd(line);
    m_consumed += end - m_start;
    m_start = m_scanned = end;
    if (m_bytes.capacity() > kKeptBufferBytes)
        KeepUnread();
    return true;
}

