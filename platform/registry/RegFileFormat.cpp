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
    for (const char c : utf8) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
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

// A quoted text starting at *pos, unescaped; leaves *pos behind the closing quote.
bool ReadQuoted(QByteArrayView line, qsizetype* pos, QByteArray* text)
{
    if (*pos >= line.size() || line[*pos] != '"')
        return false;
    text->clear();
    for (qsizetype i = *pos + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            *pos = i + 1;
            return true;
        }
        if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '\\' || line[i + 1] == '"'))
            ++i;
        text->append(line[i]);
    }
    return false;
}

// The text of a name or a REG_SZ: valid UTF-8 as it is, else Windows-1252 (the platform's own code page,
// which hand-edited files are often saved in).
QString TextOf(QByteArrayView bytes)
{
    return text::DecodeUtf8OrWindows1252(bytes);
}

// The data of a quoted text: its bytes when they are valid UTF-8, else its text in UTF-8, as the store holds
// every text it writes.
QByteArray Utf8Of(QByteArray bytes)
{
    return bytes.isValidUtf8() ? bytes : text::DecodeWindows1252(bytes).toUtf8();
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

bool ReadData(QByteArrayView text, quint32* type, QByteArray* data)
{
    if (text.startsWith('"')) {
        qsizetype pos = 0;
        QByteArray value;
        if (!ReadQuoted(text, &pos, &value) || pos != text.size())
            return false;
        *type = REG_SZ;
        *data = Utf8Of(std::move(value));
        return true;
    }
    if (text.startsWith("dword:")) {
        const QByteArrayView digits = text.sliced(6);
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8)
            return false;
        *type = REG_DWORD;
        data->resize(4);
        qToLittleEndian(number, data->data());
        return true;
    }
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

bool ReadValue(QByteArrayView line, RegistryKey* key)
{
    QByteArray name;
    qsizetype pos = 1;
    if (!line.startsWith('@')) {
        pos = 0;
        if (!ReadQuoted(line, &pos, &name))
            return false;
    }
    if (pos >= line.size() || line[pos] != '=')
        return false;
    quint32 type = 0;
    QByteArray data;
    if (!ReadData(line.sliced(pos + 1), &type, &data))
        return false;
    key->setValue(TextOf(name), type, data);
    return true;
}

// The file's lines as UTF-8 bytes without their line ends. A file with a UTF-16 byte-order mark, as the
// platform's registry editor writes them, is read as UTF-16 and held in UTF-8, so that one reader serves both.
class Lines {
public:
    explicit Lines(const QByteArray& file)
    {
        QByteArrayView content = file;
        if (content.startsWith("\xEF\xBB\xBF")) {
            content = content.sliced(3);
        } else if (const std::optional<QString> decoded = text::DecodeByByteOrderMark(file)) {
            m_converted = decoded->toUtf8();
            content = m_converted;
        }
        for (qsizetype start = 0; start <= content.size();) {
            qsizetype end = content.indexOf('\n', start);
            if (end < 0)
                end = content.size();
            QByteArrayView line = content.sliced(start, end - start);
            if (line.endsWith('\r'))
                line.chop(1);
            m_lines.push_back(line);
            start = end + 1;
        }
    }

    Lines(const Lines&) = delete;
    Lines& operator=(const Lines&) = delete;

    qsizetype size() const { return qsizetype(m_lines.size()); }
    QByteArrayView operator[](qsizetype i) const { return m_lines[size_t(i)]; }

private:
    QByteArray m_converted;
    std::vector<QByteArrayView> m_lines;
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
    RegistryKey parsed;
    RegistryKey* section = nullptr;
    bool headerSeen = false;
    const Lines lines(text);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        const QByteArrayView trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';'))
            continue;
        if (!headerSeen) {
            if (trimmed != kHeader)
                return false;
            headerSeen = true;
            continue;
        }
        if (line.startsWith('[')) {
            if (!line.endsWith(']'))
                return false;
            QStringList path = TextOf(line.sliced(1, line.size() - 2)).split(u'\\', Qt::SkipEmptyParts);
            if (path.isEmpty() || path.takeFirst().compare(rootName, Qt::CaseInsensitive) != 0
                || path.size() > kMaxKeyDepth)
                return false;
            section = &parsed.ensurePath(path);
            continue;
        }
        QByteArray continued;
        if (line.endsWith('\\') && i + 1 < lines.size()) {
            continued = line.toByteArray();
            while (continued.endsWith('\\') && i + 1 < lines.size()) {
                continued.chop(1);
                continued += lines[++i].trimmed();
            }
            line = continued;
        }
        if (!section || !ReadValue(line, section))
            return false;
    }
    if (!headerSeen)
        return false;
    *root = std::move(parsed);
    return true;
}

} // namespace platform::registry
