#pragma once

class clsCollObj;
class clsDocument;
class clsPGKeyFields;

// The adders of a group's key fields. They belong with the other adders of modAddObjects, but the
// key-field mapping lives in this area, above the designer's: they stay here under the module's name.
namespace modAddObjects {

// One text-field object per mapped ID and info field (key fields 0 to 4, in this order) and one
// image for the photo field, replacing the list's earlier field objects. False without list or mapping.
bool addKeyFieldObjectsToObjectList(clsCollObj* objects, const clsPGKeyFields* keyFields);
// Lays the key fields out on the document and renews its snapshot; false when nothing was placed.
bool addKeyFieldObjectsToDocument(clsDocument* document, const clsPGKeyFields* keyFields);

} // namespace modAddObjects
