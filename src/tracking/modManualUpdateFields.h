#pragma once

#include "util/BoxEntries.h"

#include <QList>
#include <QString>
#include <QStringList>

class clsAdminResCardSource;

// The manual-update fields of a card source: up to eight columns of the person's record that the
// operator fills in at check-in (purpose 0), check-out (1) or a tardy marking (3). Everything about
// a field but its column comes from the column's attributes in the record view.
namespace modManualUpdateFields {

constexpr int kSlots = 8;

// Which input a field shows.
enum InputKind : int { ikText = 0, ikNumber = 1, ikDateTime = 2, ikOpenList = 3, ikClosedList = 4, ikBoolean = 5 };

struct Slot {
    QString column;         // empty: the slot is unused and shows nothing
    QString caption;        // the column's caption, or its name
    int inputKind = ikText;
    bool required = false;
    BoxEntries choices;     // the lists' and the yes/no fields' items
    QString defaultValue;   // the column's updated default, formatted as the column shows it
};

// The eight slots of the purpose, slot 1 first. A card source without a record view, or a column
// without attributes, gives the slot with its column name as caption and a plain text input.
QList<Slot> getSlots(const clsAdminResCardSource* cardSource, int purpose);
// A boolean choice as written back: "True" or "False"; a text that reads as no boolean is "True".
QString booleanValue(const QString& choiceText);
// The values a user who changes nothing would hand in: each field's default, the first choice of
// a list or yes/no field without a matching default, empty texts for unused slots.
QStringList getDefaultValues(const QList<Slot>& fieldSlots);
// The slots (1 to 8) whose column is required and whose value is blank after trimming.
QList<int> getMissingRequiredSlots(const QList<Slot>& fieldSlots, const QStringList& values);

} // namespace modManualUpdateFields
