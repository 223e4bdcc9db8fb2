/*
 * Keeps pairs of key and value in insertion order and reaches them by text key or 1-based
 * position. Lookup, change and removal by key turn the key into a position through findKey and
 * pass it to the method that works by position, which checks the range. A missing key becomes
 * position 0, which is out of range, so a lookup then gives an empty result and a change gives
 * false.
 */
#include "util/clsHashedObjectList.h"

int clsHashedObjectList::findKey(const QString& key) const
{
    for (int i = 0; i < m_pairs.size(); ++i)
        if (m_pairs.at(i)->getHashKey().compare(key, Qt::CaseInsensitive) == 0)
            return i + 1;
    return 0;
}

bool clsHashedObjectList::addHashedObject(const QString& key, const QVariant& object)
{
    if (findKey(key) > 0)
        return false;
    m_pairs.append(std::make_shared<HashedObjectPair>(key, object));
    return true;
}

bool clsHashedObjectList::removeHashedObjectAtIndex(int index)
{
    if (index < 1 || index > m_pairs.size())
        return false;
    // Pairs behind the removed one move down by one, so positions noted earlier for them no longer
    // fit.
    m_pairs.removeAt(index - 1);
    return true;
}

bool clsHashedObjectList::removeHashedObject(const QString& key) { return removeHashedObjectAtIndex(findKey(key)); }

clsHashedObjectList::PairPtr clsHashedObjectList::getHashedObjectAtIndex(int index) const
{
    return index >= 1 && index <= m_pairs.size() ? m_pairs.at(index - 1) : nullptr;
}

clsHashedObjectList::PairPtr clsHashedObjectList::getHashedObject(const QString& key) const
{
    return getHashedObjectAtIndex(findKey(key));
}

QString clsHashedObjectList::getHashKeyAtIndex(int index) const
{
    const auto pair = getHashedObjectAtIndex(index);
    return pair ? pair->getHashKey() : QString();
}

QVariant clsHashedObjectList::getObjectAtIndex(int index) const
{
    const auto pair = getHashedObjectAtIndex(index);
    return pair ? pair->getObject() : QVariant();
}

bool clsHashedObjectList::setObjectAtIndex(int index, const QVariant& object)
{
    const auto pair = getHashedObjectAtIndex(index);
    if (!pair)
        return false;
    // The pair is the stored one, so whoever already holds its pointer sees the new value too.
    pair->setObject(object);
    return true;
}

QVariant clsHashedObjectList::getObjectForHashKey(const QString& key) const { return getObjectAtIndex(findKey(key)); }

bool clsHashedObjectList::setObjectForHashKey(const QString& key, const QVariant& object)
{
    return setObjectAtIndex(findKey(key), object);
}

bool clsHashedObjectList::clearHashedObjects()
{
    m_pairs.clear();
    return true;
}

bool clsHashedObjectList::appendHashedObjectList(const clsHashedObjectList* other)
{
    if (!other)
        return false;
    const QList<PairPtr> pairs = other->m_pairs;
    // New pairs are made for this list; a key already present keeps its own value, and the result
    // is still true.
    for (const PairPtr& pair : pairs)
        addHashedObject(pair->getHashKey(), pair->getObject());
    return true;
}

void clsHashedObjectList::assignObject(const clsHashedObjectList* other)
{
    // Clearing first would empty the source when a list is assigned to itself. A null source
    // leaves this list empty.
    if (other == this)
        return;
    clearHashedObjects();
    appendHashedObjectList(other);
}
