#pragma once
// A control's persisted properties: ordered name/value pairs as the host's window design keeps them.
// Values are kept as text; reading converts back to the type of the default given. A value equal to its
// default is not written, and an absent one reads back as the default.

#include <QList>
#include <QString>
#include <QVariant>

namespace platform::com {

class PropertyBag {
public:
    // Understood types: text, Boolean, integers, real numbers, QFont, QImage and QPixmap (null = nothing).
    static QString ToText(const QVariant& value);
    static QVariant FromText(const QString& text, const QVariant& like);

    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Replaces a value written before under the name (in its place), or adds it at the end.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    bool Contains(const QString& name) const;
    QStringList Names() const;
    bool IsEmpty() const { return m_items.isEmpty(); }

    // The design form: one "Name=value" line per property, with "\\", "\n" and "\r" escaped in the value.
    QString Text() const;
    // Lines without "=" are skipped.
    static PropertyBag FromDesignText(const QString& text);

    friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

private:
    struct Item {
        QString Name;
        QString Value;
        friend bool operator==(const Item&, const Item&) = default;
    };
    int IndexOf(const QString& name) const;

    QList<Item> m_items;
};

} // namespace platform::com
