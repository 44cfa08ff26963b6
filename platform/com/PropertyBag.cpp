/*
 * Turns typed property values into text for storage and back again, guided on the way back by the
 * type of the caller's default. Writes go through ToText and reads through FromText, and both find
 * their entry by a case-insensitive search of one ordered list. Text and FromDesignText carry that
 * list to and from lines, escaping values so that each entry stays on one line.
 */
#include "platform/com/PropertyBag.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPixmap>

namespace platform::com {

namespace {

// A null image becomes empty text, which ImageFromText turns back into a null image, so "nothing"
// survives the round trip.
QString ImageToText(const QImage& image)
{
    if (image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(png.toBase64());
}

QImage ImageFromText(const QString& text)
{
    QImage image;
    if (!text.isEmpty())
        image.loadFromData(QByteArray::fromBase64(text.toLatin1()), "PNG");
    return image;
}

// Accepts decimal, hexadecimal with the &H prefix and an optional closing &, and reals, whose
// fraction is dropped: "&HFF&" gives 255 and "2.7" gives 2. Text that is none of these gives
// nullopt, not 0.
std::optional<qint64> IntegerFromText(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    qint64 value = 0;
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) {
        QString digits = t.mid(2);
        if (digits.endsWith(QLatin1Char('&')))
            digits.chop(1);
        value = qint64(digits.toULongLong(&ok, 16));
    } else {
        value = t.toLongLong(&ok);
        if (!ok) {
            const double real = t.toDouble(&ok);
            value = qint64(real);
        }
    }
    if (!ok)
        return std::nullopt;
    return value;
}

// The backslash must be escaped too, or a value holding a backslash followed by the letter n would
// come back as a line feed.
QString Escape(const QString& value)
{
    QString result;
    for (QChar c : value) {
        if (c == QLatin1Char('\\'))
            result += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            result += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            result += QLatin1String("\\r");
        else
            result += c;
    }
    return result;
}

QString Unescape(const QString& value)
{
    QString result;
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash with nothing after it is kept as it is.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            result += c;
            continue;
        }
        const QChar next = value.at(++i);
        result += next == QLatin1Char('n') ? QLatin1Char('\n') : next == QLatin1Char('r') ? QLatin1Char('\r') : next;
    }
    return result;
}

} // namespace

QString PropertyBag::ToText(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::UnknownType: return {};
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // 17 significant digits bring a double back exactly; 9 do for a float.
    case QMetaType::Double: return QString::number(value.toDouble(), 'g', 17);
    case QMetaType::Float: return QString::number(value.toFloat(), 'g', 9);
    case QMetaType::QFont: return value.value<QFont>().toString();
    case QMetaType::QImage: return ImageToText(value.value<QImage>());
    case QMetaType::QPixmap: return ImageToText(value.value<QPixmap>().toImage());
    default: return value.toString();
    }
}

QVariant PropertyBag::FromText(const QString& text, const QVariant& like)
{
    switch (like.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::QString: return text;
    case QMetaType::Bool: {
        const QString t = text.trimmed();
        // "-1" is true and "0" false; "False" does not parse as a number, so it falls to 0 and is
        // false too.
        return t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || (t != QLatin1String("0") && IntegerFromText(t).value_or(0) != 0);
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        if (!ok)
            return like;
        // Parsed as double, then converted so that the result has the default's own type.
        QVariant result(value);
        result.convert(like.metaType());
        return result;
    }
    case QMetaType::QFont: {
        QFont font;
        return font.fromString(text) ? QVariant(font) : like;
    }
    case QMetaType::QImage: return ImageFromText(text);
    case QMetaType::QPixmap: return QPixmap::fromImage(ImageFromText(text));
    default: {
        const std::optional<qint64> number = IntegerFromText(text);
        if (!number)
            return like;
        QVariant result(*number);
        // Colours are stored as unsigned 32-bit values; narrowing keeps their bits.
        if (like.typeId() == QMetaType::UInt)
            return QVariant(quint32(*number));
        // "&HFFFFFFFF" parses as 4294967295 and becomes -1 here.
        if (like.typeId() == QMetaType::Int)
            return QVariant(qint32(*number));
        if (like.typeId() == QMetaType::Short)
            return QVariant::fromValue(qint16(*number));
        if (!result.convert(like.metaType()))
            return like;
        return result;
    }
    }
}

int PropertyBag::IndexOf(const QString& name) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items.at(i).Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    const int index = IndexOf(name);
    return index < 0 ? defaultValue : FromText(m_items.at(index).Value, defaultValue);
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue)
{
    const QString text = ToText(value);
    const int index = IndexOf(name);
    // Values are compared as text, so a value and a default of different types match when they are
    // stored alike. On a match an earlier entry is removed; otherwise the old value would still be
    // read back.
    if (defaultValue.isValid() && text == ToText(defaultValue)) {
        if (index >= 0)
            m_items.removeAt(index);
        return;
    }
    if (index >= 0)
        m_items[index].Value = text;
    else
        m_items.append(Item{name, text});
}

bool PropertyBag::Contains(const QString& name) const
{
    return IndexOf(name) >= 0;
}

QStringList PropertyBag::Names() const
{
    QStringList names;
    for (const Item& item : m_items)
        names << item.Name;
    return names;
}

QString PropertyBag::Text() const
{
    QString text;
    for (const Item& item : m_items)
        text += item.Name + QLatin1Char('=') + Escape(item.Value) + QLatin1Char('\n');
    return text;
}

PropertyBag PropertyBag::FromDesignText(const QString& text)
{
    PropertyBag bag;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The first "=" ends the name, so a value may contain more of them.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString name = line.left(equals).trimmed();
        QString value = line.mid(equals + 1);
        // A raw carriage return comes from a CRLF line end; one in the value itself is escaped and
        // is not touched.
        if (value.endsWith(QLatin1Char('\r')))
            value.chop(1);
        // With no default given, empty values are stored too, and a repeated name keeps its first
        // place but takes the last value.
        if (!name.isEmpty())
            bag.WriteProperty(name, Unescape(value));
    }
    return bag;
}

} // namespace platform::com
