#pragma once

#include "data/format/clsDBColumnFormatting.h"
#include "objects/infVariableField.h"

#include <memory>

// A database field: the value of one column of the record being drawn, as text.
class clsVFDatabase : public infVariableField
{
public:
    void setFieldName(const QString& name) { m_fieldName = name; }
    QString getFieldName() const { return m_fieldName; }
    // The field's own formatting replaces the column's when this is set.
    void setIsCustomFormatting(bool value) { m_isCustomFormatting = value; }
    bool getIsCustomFormatting() const { return m_isCustomFormatting; }
    // Copies the given formatting into the field's own.
    void setFormatting(const clsDBColumnFormatting* formatting) { m_formatting->assignObject(formatting); }
    // The field's own formatting itself.
    std::shared_ptr<clsDBColumnFormatting> getFormatting() const { return m_formatting; }

    int getFieldType() const override { return ftDatabase; }
    // Empty in the design view and without a record; a column the record lacks gives the empty
    // text and notes the drawing as not whole.
    QString getFieldValue(clsDrawContext& context) override;
    bool isLinkedWithDB(const clsWDOSession* session) const override;
    bool containsDBField(const QString& fieldName) const override;
    bool containsAnyDBField() const override { return !m_fieldName.isEmpty(); }

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("VFDatabase"); }
    QString getClassName() const override { return QStringLiteral("clsVFDatabase"); }

    // The text of a column value: dates without a time as the date alone, binary data as nothing.
    static QString valueText(const QVariant& value);

private:
    QString m_fieldName;
    bool m_isCustomFormatting = false;
    std::shared_ptr<clsDBColumnFormatting> m_formatting = std::make_shared<clsDBColumnFormatting>();
};
