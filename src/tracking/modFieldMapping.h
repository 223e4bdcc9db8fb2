#pragma once

#include <QStringList>

class clsAdminResCardSource;
class clsPGKeyFields;
class clsTokenValuePair;
class clsTokenValuePairList;
class clsWDOColumnAttributesList;
class clsWDOXColumnList;

// Maps fields onto database columns without asking: by exact name, by normalised name (no "-",
// "_" or blanks, case ignored) and by a table of synonyms.
namespace modFieldMapping {

// Re-maps the group's key fields from the columns of its record database; asks first when told
// to. Asked to, it then places the mapped fields on the group's design, and answers false after
// storing the mapping when none could be placed.
bool autoMapKeyFieldsForCardSource(clsAdminResCardSource* cardSource, bool askFirst, bool addToDesign);
// Key fields whose column is gone, and unmapped ones, are mapped anew; the others keep theirs.
bool autoMapKeyFieldsForNewColumnList(clsPGKeyFields* keyFields, const clsWDOXColumnList* columns);
// Completes the unmapped entries of a list of field mappings.
bool autoMapFieldsByName(clsTokenValuePairList* mappings, const QStringList& candidates);
// Gives scanner fields to columns that have none: binary columns from the image fields, the
// others from the text fields.
bool autoMapScannerFields(clsWDOColumnAttributesList* attributes, const clsTokenValuePairList* textFieldNumbers,
                          const QStringList& textFieldCaptions, const clsTokenValuePairList* imageFieldNumbers,
                          const QStringList& imageFieldCaptions);
void autoMapTokenValuePair(clsTokenValuePair* pair, const QStringList& candidates);
bool mapByExactName(clsTokenValuePair* pair, const QStringList& candidates);
bool mapByNormalizedName(clsTokenValuePair* pair, const QStringList& candidates);
bool mapBySynonym(clsTokenValuePair* pair, const QStringList& candidates);
QString getKeyFieldSynonym(int keyField);
QString normalizeFieldName(const QString& name);

} // namespace modFieldMapping
