#pragma once

#include <QString>
#include <QVariant>

#include <memory>

// One key and one object of a hashed object list. The object is held as it was given (usually a
// shared pointer in a QVariant), so the list and its caller share it.
class HashedObjectPair
{
public:
    HashedObjectPair(const QString& key, const QVariant& object) : m_key(key), m_object(object) {}

    void setHashKey(const QString& key) { m_key = key; }
    QString getHashKey() const { return m_key; }
    void setObject(const QVariant& object) { m_object = object; }
    QVariant getObject() const { return m_object; }

private:
    QString m_key;
    QVariant m_object;
};
