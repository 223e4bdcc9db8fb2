#pragma once

#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatBoolean.h"
#include "data/format/clsDBColumnFormatDateTime.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/format/clsDBColumnFormatText.h"
#include "base/infPersistentObject.h"

#include <QImage>
#include <QVariant>

#include <memory>

// How a column's values are entered and shown; the numbers are stored in documents.
enum DataEntryType : int {
    detNone = -1,
    detText = 0,
    detNumeric = 1,
    detDateTime = 2,
    detImagePath = 3,
    detBinaryImage = 4,
    detDropDownList = 5,
    detBoolean = 6,
};

// How one column is entered and shown: its data-entry type and one format of each kind, all
// kept whatever the type so that switching back restores earlier settings.
class clsDBColumnFormatting : public infPersistentObject
{
public:
    clsDBColumnFormatting();

    // With no source, resets to a new default holder.
    bool assignObject(const clsDBColumnFormatting* other);
    bool assignObject(const infPersistentObject& other) override;
    // Reads the content of "DBColumnFormatting", or an older text holding the items directly.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    void setDataEntryType(int type) { m_dataEntryType = type; }
    int getDataEntryType() const { return m_dataEntryType; }

    // Setters copy the given settings into the own object (defaults when none are given).
    void setBinaryFormatting(const clsDBColumnFormatBinary* format);
    std::shared_ptr<clsDBColumnFormatBinary> getBinaryFormatting() const { return m_binary; }
    void setBooleanFormatting(const clsDBColumnFormatBoolean* format);
    std::shared_ptr<clsDBColumnFormatBoolean> getBooleanFormatting() const { return m_boolean; }
    void setDateTimeFormatting(const clsDBColumnFormatDateTime* format);
    std::shared_ptr<clsDBColumnFormatDateTime> getDateTimeFormatting() const { return m_dateTime; }
    void setNumericFormatting(const clsDBColumnFormatNumeric* format);
    std::shared_ptr<clsDBColumnFormatNumeric> getNumericFormatting() const { return m_numeric; }
    void setTextFormatting(const clsDBColumnFormatText* format);
    std::shared_ptr<clsDBColumnFormatText> getTextFormatting() const { return m_text; }

    QString getSaveTag() const override { return QStringLiteral("DBColumnFormatting"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatting"); }
    // The format the data-entry type selects (text for text, image paths and drop-down lists),
    // or none.
    std::shared_ptr<infPersistentObject> getFormattingObject() const;
    bool isSameAs(const clsDBColumnFormatting* other) const;
    // The value as shown for text, numeric, date and time, and boolean types; the value's text
    // unchanged otherwise.
    QString getFormattedData(const QVariant& value) const;
    QImage getFormattedImage(const QImage& picture) const;

private:
    int m_dataEntryType = detNone;
    std::shared_ptr<clsDBColumnFormatBinary> m_binary;
    std::shared_ptr<clsDBColumnFormatBoolean> m_boolean;
    std::shared_ptr<clsDBColumnFormatDateTime> m_dateTime;
    std::shared_ptr<clsDBColumnFormatNumeric> m_numeric;
    std::shared_ptr<clsDBColumnFormatText> m_text;
};
