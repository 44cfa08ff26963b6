#include "platform/registry/RegFileFormat.h"

#include "platform/registry/Registry.h"

#include <QStringDecoder>
#include <QtEndian>

#include <vector>

namespace platform::registry {

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00");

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

// A quoted text starting at *pos; leaves *pos behind the closing quote.
bool ReadQuoted(QStringView line, qsizetype* pos, QString* text)
{
    if (*pos >= line.size() || line[*pos] != u'"')
        return false;
    text->clear();
    for (qsizetype i = *pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            *pos = i + 1;
            return true;
        }
        if (c == u'\\' && i + 1 < line.size() && (line[i + 1] == u'\\' || line[i + 1] == u'"'))
            ++i;
        text->append(line[i]);
    }
    return false;
}

bool ReadHexList(QStringView list, QByteArray* data)
{
    data->clear();
    list = list.trimmed();
    if (list.isEmpty())
        return true;
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        bool ok = false;
        const uint byte = item.toUInt(&ok, 16);
        if (!ok || item.size() > 2 || byte > 0xFF)
            return false;
        data->append(char(byte));
    }
    return true;
}

bool ReadData(QStringView text, quint32* type, QByteArray* data)
{
    if (text.startsWith(u'"')) {
        qsizetype pos = 0;
        QString value;
        if (!ReadQuoted(text, &pos, &value) || pos != text.size())
            return false;
        *type = REG_SZ;
        *data = value.toUtf8();
        return true;
    }
    if (text.startsWith(u"dword:")) {
        const QStringView digits = text.mid(6);
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        if (!ok || digits.size() > 8)
            return false;
        *type = REG_DWORD;
        data->resize(4);
        qToLittleEndian(number, data->data());
        return true;
    }
    if (text.startsWith(u"hex:")) {
        *type = REG_BINARY;
        return ReadHexList(text.mid(4), data);
    }
    if (text.startsWith(u"hex(")) {
        const qsizetype close = text.indexOf(u"):");
        bool ok = false;
        *type = close > 4 ? text.mid(4, close - 4).toUInt(&ok, 16) : 0;
        return ok && ReadHexList(text.mid(close + 2), data);
    }
    return false;
}

bool ReadValue(QStringView line, RegistryKey* key)
{
    QString name;
    qsizetype pos = 1;
    if (!line.startsWith(u'@')) {
        pos = 0;
        if (!ReadQuoted(line, &pos, &name))
            return false;
    }
    if (pos >= line.size() || line[pos] != u'=')
        return false;
    quint32 type = 0;
    QByteArray data;
    if (!ReadData(line.mid(pos + 1), &type, &data))
        return false;
    key->setValue(name, type, data);
    return true;
}

QString LineAt(const QStringList& lines, qsizetype i)
{
    const QString& line = lines[i];
    return line.endsWith(u'\r') ? line.chopped(1) : line;
}

} // namespace

QByteArray WriteRegText(const QString& rootName, const RegistryKey& root)
{
    QByteArray out = kHeader.toUtf8() + '\n';
    AppendKeys(out, rootName.toUtf8(), root);
    return out;
}

bool ReadRegText(const QByteArray& text, const QString& rootName, RegistryKey* root)
{
    *root = RegistryKey();
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString content = decoder.decode(text);
    if (decoder.hasError())
        return false;

    RegistryKey parsed;
    RegistryKey* section = nullptr;
    bool headerSeen = false;
    const QStringList lines = content.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = LineAt(lines, i);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u';'))
            continue;
        if (!headerSeen) {
            if (trimmed != kHeader)
                return false;
            headerSeen = true;
            continue;
        }
        if (line.startsWith(u'[')) {
            if (!line.endsWith(u']'))
                return false;
            QStringList path = line.mid(1, line.size() - 2).split(u'\\', Qt::SkipEmptyParts);
            if (path.isEmpty() || path.takeFirst().compare(rootName, Qt::CaseInsensitive) != 0
                || path.size() > kMaxKeyDepth)
                return false;
            section = &parsed.ensurePath(path);
            continue;
        }
        while (line.endsWith(u'\\') && i + 1 < lines.size()) {
            line.chop(1);
            line += LineAt(lines, ++i).trimmed();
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
