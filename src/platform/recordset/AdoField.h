#pragma once

#include "platform/recordset/AdoTypes.h"

#include <QString>
#include <QVariant>

#include <memory>

struct AdoRecordsetState;

// Description of one column of a recordset.
struct AdoFieldInfo
{
    QString name;
    int type = Ado::adVarWChar;
    int definedSize = 0;
    int attributes = Ado::adFldIsNullable | Ado::adFldMayBeNull | Ado::adFldUpdatable;
    int precision = 0;
    int numericScale = 0;
    bool autoIncrement = false;
    bool keyColumn = false;
    QString baseTable;    // table the column is written back to; empty for computed columns
    QString baseColumn;
};

// A field of a recordset: a handle that reads and writes the recordset's current row,
// as long as the recordset lives. A default-constructed field is invalid ("none").
class AdoField
{
public:
    AdoField() = default;
    AdoField(std::shared_ptr<AdoRecordsetState> state, int index);

    bool isValid() const;
    explicit operator bool() const { return isValid(); }
    int index() const { return m_index; }

    QString name() const;
    int type() const;
    int definedSize() const;
    int attributes() const;
    int precision() const;
    int numericScale() const;
    bool isAutoIncrement() const;
    bool isKeyColumn() const;
    bool isNullable() const;
    bool isUpdatable() const;
    const AdoFieldInfo* info() const;

    // Value of the current row (the pending value while the row is being edited);
    // Empty when the recordset stands on no row.
    QVariant value() const;
    // The same value as held: a date read as stored text is still that text (no time-zone lookup).
    QVariant heldValue() const;
    // Value as read from the data source, before pending changes.
    QVariant originalValue() const;
    // Bytes of a binary or text value (0 for Null).
    qint64 actualSize() const;
    // Starts an edit of the current row (or changes the row being added); false when the
    // recordset stands on no row, is read-only, or the value does not suit the column.
    bool setValue(const QVariant& value);
    // The whole value of a binary column as bytes.
    QByteArray getChunk() const;

private:
    std::shared_ptr<AdoRecordsetState> m_state;
    int m_index = -1;
};
