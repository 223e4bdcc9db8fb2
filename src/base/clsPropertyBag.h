#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// The design-time properties a window keeps for one of its controls. Only values that differ from
// their default are written, so a default changed later reaches every saved window; each key is
// read by itself, and a missing key or a value that does not read as the default's type gives the
// default without touching the other keys.
class clsPropertyBag
{
public:
    QVariant readProperty(const QString& key, const QVariant& defaultValue) const;
    void writeProperty(const QString& key, const QVariant& value, const QVariant& defaultValue);
    bool contains(const QString& key) const { return m_values.contains(key); }
    QStringList keys() const { return m_values.keys(); }
    bool isEmpty() const { return m_values.isEmpty(); }
    void clear() { m_values.clear(); }
    // A control marks a key when one of its properties is assigned, so that the host knows to
    // store its properties again; storing them clears the marks.
    void markChanged(const QString& key) { m_changed.insert(key); }
    bool isChanged(const QString& key) const { return m_changed.contains(key); }
    bool hasChanges() const { return !m_changed.isEmpty(); }
    void clearChanged() { m_changed.clear(); }
    // Stands for the host window's stored form of the bag.
    QVariantMap values() const { return m_values; }
    void setValues(const QVariantMap& values) { m_values = values; }

    // A list kept as one text: items joined by commas, a comma or backslash inside an item escaped
    // with a backslash; splitText reads it back item for item.
    static QString joinList(const QStringList& items);
    static QStringList splitText(const QString& text);

private:
    QVariantMap m_values;
    QSet<QString> m_changed;
};
