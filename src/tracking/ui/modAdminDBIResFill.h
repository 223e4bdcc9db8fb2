#pragma once

#include <QString>

class QWidget;
class clsArrayList;

// The box fillers of the company's resources; what they show comes from modAdminDBIRes.
namespace modAdminDBIRes {

void fillBoxWithResLocations(QWidget* box, bool addAllEntry, bool addEmptyEntry);
void fillBoxWithResObjectArrayList(QWidget* box, const clsArrayList* list, bool addEmptyEntry,
                                   bool keepExistingEntries, bool addAllEntry, const QString& allCaption);
void fillBoxWithCardSources(QWidget* box, const clsArrayList* groups);

} // namespace modAdminDBIRes
