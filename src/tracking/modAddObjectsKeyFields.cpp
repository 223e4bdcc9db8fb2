/*
 * Turns a group's mapped key fields into field objects, either in a caller's list or directly on a
 * document. The document version fills a temporary list through the list version, places it, and
 * then renews the snapshot.
 */
#include "tracking/modAddObjectsKeyFields.h"

#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsWKVHeader.h"
#include "designer/modAddObjects.h"
#include "tracking/clsPGKeyFields.h"

#include <QStringList>

namespace modAddObjects {

bool addKeyFieldObjectsToObjectList(clsCollObj* objects, const clsPGKeyFields* keyFields)
{
    if (!objects || !keyFields)
        return false;
    QStringList texts;
    // Unmapped fields are left out without a gap: with only the ID and the third info field
    // mapped, the list holds two texts.
    for (int keyField : {kfID, kfInfoField1, kfInfoField2, kfInfoField3, kfInfoField4}) {
        const QString column = keyFields->getKeyField(keyField);
        if (!column.isEmpty())
            texts << column;
    }
    addTextFieldObjectsToObjectList(objects, texts, false, true);
    const QString photo = keyFields->getKeyField(kfPhoto);
    addImageFieldObjectsToObjectList(objects, photo.isEmpty() ? QStringList() : QStringList{photo}, false);
    return true;
}

bool addKeyFieldObjectsToDocument(clsDocument* document, const clsPGKeyFields* keyFields)
{
    if (!document || !keyFields)
        return false;
    clsCollObj objects;
    if (!addKeyFieldObjectsToObjectList(&objects, keyFields) || !placeFieldObjectsOnDocument(document, &objects))
        return false;
    // The snapshot comes after the placing, so that it is taken from the document with its new
    // objects.
    if (const auto header = document->getWKVHeader())
        header->updateSnapshot(*document);
    return true;
}

} // namespace modAddObjects
