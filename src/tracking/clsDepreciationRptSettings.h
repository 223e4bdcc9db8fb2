#pragma once

#include <QString>

// Which columns a card source's depreciation report shows. Its items travel inside the key-field
// block, without a tag of their own.
class clsDepreciationRptSettings
{
public:
    bool getReportFields() const { return m_reportFields; }
    void setReportFields(bool on) { m_reportFields = on; }
    bool getOptionalCalcFields() const { return m_optionalCalcFields; }
    void setOptionalCalcFields(bool on) { m_optionalCalcFields = on; }
    bool getOptionalFields() const { return m_optionalFields; }
    void setOptionalFields(bool on) { m_optionalFields = on; }

    QString writeObject() const;
    // Reads its own items out of a text that holds other items too; missing ones stay.
    void readObject(const QString& text);

private:
    bool m_reportFields = false;
    bool m_optionalCalcFields = false;
    bool m_optionalFields = false;
};
