#pragma once

#include "base/infPersistentObject.h"

#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

class clsDepreciationRptSettings;
class clsTokenValuePairList;
class clsWDOFilter;
class clsWDORecordset;

// The roles a card source's record columns play in tracking; the numbers are stored.
enum KeyField : int {
    kfID = 0,
    kfInfoField1 = 1, kfInfoField2 = 2, kfInfoField3 = 3, kfInfoField4 = 4,
    kfReportField1 = 5, kfReportField8 = 12,
    kfLocation = 13, kfArrivalDetails = 14, kfStartDate = 15, kfSignature = 16, kfPhoto = 17,
    kfFingerprint = 18, kfCheckInSignature = 19, kfCheckOutSignature = 20,
};
constexpr int kKeyFieldCount = 21;

// Which column of a card source's record database plays each key-field role; the empty text
// means not mapped. Reads and writes a key field's value in the current record.
class clsPGKeyFields : public infPersistentObject
{
public:
    clsPGKeyFields();
    ~clsPGKeyFields() override;

    // The value of the mapped column in the current record; empty text when anything is missing.
    QString getKeyFieldValue(int keyField, clsWDORecordset* recordset) const;
    // Writes the value into the mapped column of the current record and saves the row.
    bool updateKeyFieldValue(int keyField, const QVariant& value, clsWDORecordset* recordset) const;
    // Numbers outside 0 to 20 are ignored, and read as empty text.
    void setKeyField(int keyField, const QString& column);
    QString getKeyField(int keyField) const;
    // Caption/column pairs; the check-in and check-out signatures share the signature's caption and
    // are left out.
    std::unique_ptr<clsTokenValuePairList> getFieldMappings() const;
    void setFieldMappings(const clsTokenValuePairList* pairs);
    // The key field of a caption (letter case ignored); an invalid value for none.
    QVariant getKeyFieldEnumFromCaption(const QString& caption) const;
    // Clears key fields whose column is not offered any more.
    void synchronizeFields(const QStringList& mappableFields);

    void setIDField(const QString& c) { setKeyField(kfID, c); }
    QString getIDField() const { return getKeyField(kfID); }
    bool isAnyInfoFieldMapped() const;
    bool isAnyReportFieldMapped() const;
    void setInfoField1(const QString& c) { setKeyField(kfInfoField1, c); }
    QString getInfoField1() const { return getKeyField(kfInfoField1); }
    void setInfoField2(const QString& c) { setKeyField(kfInfoField2, c); }
    QString getInfoField2() const { return getKeyField(kfInfoField2); }
    void setInfoField3(const QString& c) { setKeyField(kfInfoField3, c); }
    QString getInfoField3() const { return getKeyField(kfInfoField3); }
    void setInfoField4(const QString& c) { setKeyField(kfInfoField4, c); }
    QString getInfoField4() const { return getKeyField(kfInfoField4); }
    // Positions 1 to 4 hold information fields 1 to 4 (position 0 is empty).
    QStringList getInfoFieldArray() const;
    // Report field n (1 to 8).
    void setReportField(int n, const QString& c) { if (n >= 1 && n <= 8) setKeyField(kfReportField1 + n - 1, c); }
    QString getReportField(int n) const { return n >= 1 && n <= 8 ? getKeyField(kfReportField1 + n - 1) : QString(); }
    void setLocationField(const QString& c) { setKeyField(kfLocation, c); }
    QString getLocationField() const { return getKeyField(kfLocation); }
    void setArrivalDetailsField(const QString& c) { setKeyField(kfArrivalDetails, c); }
    QString getArrivalDetailsField() const { return getKeyField(kfArrivalDetails); }
    void setStartDateField(const QString& c) { setKeyField(kfStartDate, c); }
    QString getStartDateField() const { return getKeyField(kfStartDate); }
    void setSignatureField(const QString& c) { setKeyField(kfSignature, c); }
    QString getSignatureField() const { return getKeyField(kfSignature); }
    void setPhotoField(const QString& c) { setKeyField(kfPhoto, c); }
    QString getPhotoField() const { return getKeyField(kfPhoto); }
    void setFingerprintField(const QString& c) { setKeyField(kfFingerprint, c); }
    QString getFingerprintField() const { return getKeyField(kfFingerprint); }
    void setCheckInSignatureField(const QString& c) { setKeyField(kfCheckInSignature, c); }
    QString getCheckInSignatureField() const { return getKeyField(kfCheckInSignature); }
    void setCheckOutSignatureField(const QString& c) { setKeyField(kfCheckOutSignature, c); }
    QString getCheckOutSignatureField() const { return getKeyField(kfCheckOutSignature); }

    // Shared with every copy made by assignObject; created on first request.
    void setDepreciationMappingFields(std::shared_ptr<clsDepreciationRptSettings> settings);
    std::shared_ptr<clsDepreciationRptSettings> getDepreciationMappingFields();

    QString getIDFieldValue(clsWDORecordset* recordset) const { return getKeyFieldValue(kfID, recordset); }
    // The records expected today: start date within today and, with a location field, at this
    // location or at none. The location's name reaches the database as a bound value.
    std::shared_ptr<clsWDOFilter> getFilterForTodaysExpectedVisitors(int locationId) const;

    // Handed none, leaves everything as it is.
    void assignObject(const clsPGKeyFields* other);
    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("PGKeyFields"); }
    QString getClassName() const override { return QStringLiteral("clsPGKeyFields"); }
    bool isSameAs(const clsPGKeyFields& other) const { return m_fields == other.m_fields; }

private:
    std::array<QString, kKeyFieldCount> m_fields;
    std::shared_ptr<clsDepreciationRptSettings> m_depreciation;
};
