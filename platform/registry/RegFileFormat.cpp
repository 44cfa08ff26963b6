#include "platform/registry/RegFileFormat.h"

#include "platform/registry/Registry.h"

#include "platform/text/TextDecoding.h"

#include <QtEndian>

#include <optional>
#include <vector>

namespace platform::registry {

namespace {

constexpr char kHeader[] = "Windows Registry Editor Version 5.00";

// Whether the bytes can be written between quotes and read back unchanged.
bool IsPlainText(const QByteArray& data)
{
    return !data.contains('\0') && !data.contains('\n') && !data.contains('\r')
           && QByteArrayView(data).isValidUtf8();
}

void AppendQuoted(QByteArray& out, QByteArrayView utf8)
{
    out += '"';
    qsizetype start = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] == '\\' || utf8[i] == '"') {
            out += utf8.sliced(start, i - start);
            out += '\\';
            start = i;
        }
    }
    out += utf8.sliced(start);
    out += '"';
}

void AppendValue(QByteArray& out, const RegistryValue& value)
{
    if (value.name.isEmpty())
        out += '@';
    else
        AppendQuoted(out, value.name.toUtf8());
    out += '=';
    if (value.type == REG_SZ && IsPlainText(value.data))
        AppendQuoted(out, value.data);
    else if (value.type == REG_DWORD && value.data.size() == 4)
        out += "dword:" + QByteArray::number(qFromLittleEndian<quint32>(value.data.constData()), 16)
                              .rightJustified(8, '0');
    else if (value.type == REG_BINARY)
        out += "hex:" + value.data.toHex(',');
    else
        out += "hex(" + QByteArray::number(value.type, 16) + "):" + value.data.toHex(',');
    out += '\n';
}

void AppendSection(QByteArray& out, const QByteArray& path, const RegistryKey& key)
{
    out += "\n[" + path + "]\n";
    for (const RegistryValue& value : key.values())
        AppendValue(out, value);
}

// Depth first, children in name order, without recursion: a tree of any depth writes in one loop, and one
// path grows and shrinks with the walk.
void AppendKeys(QByteArray& out, QByteArray path, const RegistryKey& root)
{
    if (!root.values().isEmpty())
        AppendSection(out, path, root);
    struct Level {
        QList<const RegistryKey*> children;
        qsizetype next;
        qsizetype pathLength;
    };
    std::vector<Level> levels{{root.children(), 0, path.size()}};
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.children.size()) {
            levels.pop_back();
            continue;
        }
        const RegistryKey& key = *level.children[level.next++];
        path.truncate(level.pathLength);
        path += '\\';
        path += key.name().toUtf8();
        AppendSection(out, path, key);
        levels.push_back({key.children(), 0, path.size()});
    }
}

// Reading works on the file's bytes: each quoted text is decoded by itself, so that one text in another
// encoding leaves the others as they are.

// A quoted text starting at *pos, unescaped; leaves *pos behind the closing quote. The text is a view of the
// line, or of scratch when it held escapes, valid until the next call with the same scratch.
std::optional<QByteArrayView> ReadQuoted(QByteArrayView line, qsizetype* pos, QByteArray* scratch)
{
    if (*pos >= line.size() || line[*pos] != '"')
        return std::nullopt;
    const qsizetype first = *pos + 1;
    qsizetype start = first;
    bool escaped = false;
    for (qsizetype i = first; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            *pos = i + 1;
            if (!escaped)
                return line.sliced(first, i - first);
            scratch->append(line.sliced(start, i - start));
            return QByteArrayView(*scratch);
        }
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"')) {
            if (!escaped)
                scratch->clear();
            escaped = true;
            scratch->append(line.sliced(start, i - start));
            start = ++i;
        }
    }
    return std::nullopt;
}

// The text of a name or a REG_SZ: valid UTF-8 as it is, else Windows-1252 (the platform's own code page,
// which hand-edited files are often saved in).
QString TextOf(QByteArrayView bytes)
{
    return text::DecodeUtf8OrWindows1252(bytes);
}

// The data of a quoted text: its bytes when they are valid UTF-8, else its text in UTF-8, as the store holds
// every text it writes.
QByteArray Utf8Of(QByteArrayView bytes)
{
    return bytes.isValidUtf8() ? bytes.toByteArray() : text::DecodeWindows1252(bytes).toUtf8();
}

bool ReadHexList(QByteArrayView list, QByteArray* data)
{
    data->clear();
    list = list.trimmed();
    if (list.isEmpty())
        return true;
    qsizetype start = 0;
    while (start <= list.size()) {
        qsizetype comma = list.indexOf(',', start);
        if (comma < 0)
            comma = list.size();
        const QByteArrayView item = list.sliced(start, comma - start).trimmed();
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || item.size() > 2 || byte > 0xFF)
            return false;
        data->append(char(byte));
        start = comma + 1;
    }
    return true;
}

// whole tells whether the line had its line end: on the last line of a file that was cut, a number or a list
// of bytes may have lost its end and still read. A quoted text shows its end itself.
bool ReadData(QByteArrayView text, bool whole, quint32* type, QByteArray* data, QByteArray* scratch)
{
    if (text.startsWith('"')) {
        qsizetype pos = 0;
        const std::optional<QByteArrayView> value = ReadQuoted(text, &pos, scratch);
        if (!value || pos != text.size())
            return false;
        *type = REG_SZ;
        *data = Utf8Of(*value);
        return true;
    }
    if (text.startsWith("dword:")) {
        const QByteArrayView digits = text.sliced(6);
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8 || (!whole && digits.size() != 8))
            return false;
        *type = REG_DWORD;
        data->resize(4);
        qToLittleEndian(number, data->data());
        return true;
    }
    if (!whole)
        return false;
    if (text.startsWith("hex:")) {
        *type = REG_BINARY;
        return ReadHexList(text.sliced(4), data);
    }
    if (text.startsWith("hex(")) {
        const qsizetype close = text.indexOf("):");
        bool ok = false;
        *type = close > 4 ? text.sliced(4, close - 4).toUInt(&ok, 16) : 0;
        return ok && ReadHexList(text.sliced(close + 2), data);
    }
    return false;
}

// scratch is a buffer for quoted texts with escapes, reused from value to value.
bool ReadValue(QByteArrayView line, bool whole, RegistryKey* key, QByteArray* scratch)
{
    QString name;
    qsizetype pos = 1;
    if (!line.startsWith('@')) {
        pos = 0;
        const std::optional<QByteArrayView> quoted = ReadQuoted(line, &pos, scratch);
        if (!quoted)
            return false;
        name = TextOf(*quoted);
    }
    if (pos >= line.size() || line[pos] != '=')
        return false;
    quint32 type = 0;
    QByteArray data;
    if (!ReadData(line.sliced(pos + 1), whole, &type, &data, scratch))
        return false;
    key->setValue(name, type, data);
    return true;
}

// The file's lines, one after the other, as UTF-8 bytes without their line ends. A file with a UTF-16
// byte-order mark, as the platform's registry editor writes them, is read as UTF-16 and held in UTF-8, so
// that one reader serves both.
class Lines {
public:
    explicit Lines(const QByteArray& file) : m_content(file)
    {
        if (m_content.startsWith("\xEF\xBB\xBF")) {
            m_content = m_content.sliced(3);
        } else if (const std::optional<QString> decoded = text::DecodeByByteOrderMark(file)) {
            m_converted = decoded->toUtf8();
            m_content = m_converted;
        }
    }
    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    bool atEnd() const { return m_next > m_content.size(); }

    struct Line {
        QByteArrayView text;   // without its line end
        bool ended;            // it had one: the last line of a file that was cut has none
    };

    Line take()
    {
        qsizetype end = m_content.indexOf('\n', m_next);
        const bool newLine = end >= 0;
        if (!newLine)
            end = m_content.size();
        const QByteArrayView line = m_content.sliced(m_next, end - m_next);
        m_next = end + 1;
        if (line.endsWith('\r'))
            return {line.chopped(1), true};
        return {line, newLine};
    }

private:
    QByteArray m_converted;
    QByteArrayView m_content;
    qsizetype m_next = 0;
};

} // namespace

QByteArray WriteRegText(const QString& rootName, const RegistryKey& root)
{
    QByteArray out = QByteArray(kHeader) + '\n';
    AppendKeys(out, rootName.toUtf8(), root);
    return out;
}

bool ReadRegText(const QByteArray& text, const QString& rootName, RegistryKey* root)
{
    *root = RegistryKey();
    RegistryKey* section = nullptr;
    bool headerSeen = false;
    QByteArray scratch;
    Lines lines(text);
    // A NUL byte has no place in the text: it is what a disk leaves where a write was lost.
    const auto take = [&lines](Lines::Line* line) {
        *line = lines.take();
        return !line->text.contains('\0');
    };
    while (!lines.atEnd()) {
        Lines::Line line;
        if (!take(&line))
            return false;
        const QByteArrayView trimmed = line.text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (!headerSeen) {
            if (trimmed != kHeader)
                return false;
            headerSeen = true;
            continue;
        }
        if (line.text.startsWith('[')) {
            if (!line.text.endsWith(']'))
                return false;
            QStringList path = TextOf(line.text.sliced(1, line.text.size() - 2)).split(u'\\', Qt::SkipEmptyParts);
            if (path.isEmpty() || path.takeFirst().compare(rootName, Qt::CaseInsensitive) != 0
                || path.size() > kMaxKeyDepth)
                return false;
            section = &root->ensurePath(path);
            continue;
        }
        QByteArray continued;
        if (line.text.endsWith('\\') && !lines.atEnd()) {
            continued = line.text.toByteArray();
            while (continued.endsWith('\\') && !lines.atEnd()) {
                continued.chop(1);
                if (!take(&line))
                    return false;
                continued += line.text.trimmed();
            }
            line.text = continued;
        }
        if (!section || !ReadValue(line.text, line.ended, section, &scratch))
            return false;
    }
    return headerSeen;
}

} // namespace platform::registry
