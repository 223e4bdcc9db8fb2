#pragma once

#include <QString>
#include <QStringList>

#include <array>

// How a card source's depreciation report finds its data: whether it is enabled, the column of
// each role, the method-column values that choose each method and up to eight more columns shown
// in the report. Its items travel inside the key-field block, without a tag of their own. The
// optional mappings answer only while their group is switched on, so a group switched off is
// written empty.
class clsDepreciationRptSettings
{
public:
    static constexpr int kAdditionalFields = 8;

    clsDepreciationRptSettings() = default;

    QString getCalculationInterval() const { return m_interval; }
    void setCalculationInterval(const QString& interval) { m_interval = interval; }
    bool isEnabled() const { return m_reportFields; }
    void setEnabled(bool on) { m_reportFields = on; }
    bool isConfigureOptionalCalcFieldsEnabled() const { return m_optionalCalcFields; }
    void setConfigureOptionalCalcFieldsEnabled(bool on) { m_optionalCalcFields = on; }
    bool isConfigureOptionalFieldsEnabled() const { return m_optionalFields; }
    void setConfigureOptionalFieldsEnabled(bool on) { m_optionalFields = on; }
    // Earlier names of the three switches.
    bool getReportFields() const { return m_reportFields; }
    void setReportFields(bool on) { m_reportFields = on; }
    bool getOptionalCalcFields() const { return m_optionalCalcFields; }
    void setOptionalCalcFields(bool on) { m_optionalCalcFields = on; }
    bool getOptionalFields() const { return m_optionalFields; }
    void setOptionalFields(bool on) { m_optionalFields = on; }

    // None stands for a new object.
    void assignObject(const clsDepreciationRptSettings* other);
    // Stored whatever the switches; an unknown key or an index above 8 changes nothing.
    void setField(const QString& key, const QString& value, int index = 0);
    // As the report sees it: optional keys answer empty while their switch is off.
    QString getField(const QString& key, int index = 0) const;
    QString getCaptionForKeyField(const QString& key) const;
    bool areRequiredFieldsMapped() const;
    // Indexes 0 to 8; 1 to 8 are used.
    std::array<QString, kAdditionalFields + 1> getOptionalReportFields() const { return m_additional; }

    // The mapping keys in writing order (without the additional report fields).
    static const QStringList& mappingKeys();
    static QString additionalFieldKey() { return QStringLiteral("cboAddtionalReportField"); }

    QString writeObject() const;
    // Reads its own items out of a text that holds other items too; missing switches stay.
    void readObject(const QString& text);

private:
    bool m_reportFields = false;
    bool m_optionalCalcFields = false;
    bool m_optionalFields = false;
    QString m_interval = QStringLiteral("yyyy");
    QStringList m_values = QStringList(19);
    std::array<QString, kAdditionalFields + 1> m_additional;
};
