#pragma once

#include "util/HashedObjectPair.h"

#include <QList>

#include <memory>

// Objects under text keys, in the order they were added. Keys are found ignoring case by a scan
// from position 1 and are unique ignoring case; positions are 1-based. The list holds the objects
// it is given, not copies. An object is any value; a shared object is passed as
// QVariant::fromValue(std::shared_ptr<T>) and read back with getObjectAs<T>.
class clsHashedObjectList
{
public:
    using PairPtr = std::shared_ptr<HashedObjectPair>;

    bool addHashedObject(const QString& key, const QVariant& object);
    bool removeHashedObjectAtIndex(int index);
    bool removeHashedObject(const QString& key);
    PairPtr getHashedObject(const QString& key) const;
    PairPtr getHashedObjectAtIndex(int index) const;
    int getNumberOfHashedObjects() const { return int(m_pairs.size()); }
    QString getHashKeyAtIndex(int index) const;
    QVariant getObjectAtIndex(int index) const;
    bool setObjectAtIndex(int index, const QVariant& object);
    QVariant getObjectForHashKey(const QString& key) const;
    bool setObjectForHashKey(const QString& key, const QVariant& object);
    bool doesHashKeyExist(const QString& key) const { return findKey(key) > 0; }
    bool clearHashedObjects();
    bool appendHashedObjectList(const clsHashedObjectList* other);
    void assignObject(const clsHashedObjectList* other);

    template <class T>
    std::shared_ptr<T> getObjectAs(const QString& key) const
    {
        return getObjectForHashKey(key).template value<std::shared_ptr<T>>();
    }

private:
    int findKey(const QString& key) const;

    QList<PairPtr> m_pairs;
};
