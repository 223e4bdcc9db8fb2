#pragma once

#include "objects/infVariableField.h"

// A serial number: each label's term of an arithmetic sequence in a number system, between a
// prefix and a suffix and padded when asked. The term follows from the label's position in the
// job (records, labels or copies of a record), so labels can be drawn in any order.
class clsVFSerialNumber : public infVariableField
{
public:
    enum Padding : int { padZeros = 0, padBlanks = 1, padNone = 2 };

    clsVFSerialNumber();

    // Start becomes the term of position 2.
    void incrementStart();
    // The printed text of a position. ok false when the term could not be worked out; the text
    // is then the padded start, which must not be printed as if it were the term.
    QString generateSerialNumber(int position, bool* ok = nullptr) const;
    QString computeSequenceTerm(int position, bool* ok = nullptr) const;

    void setFixedLength(int v) { m_fixedLength = v; }
    int getFixedLength() const { return m_fixedLength; }
    void setStep(int v) { m_step = v; }
    int getStep() const { return m_step; }
    void setMin(const QString& v) { m_min = v; }
    QString getMin() const { return m_min; }
    void setMax(const QString& v) { m_max = v; }
    QString getMax() const { return m_max; }
    void setStart(const QString& v) { m_start = v; }
    QString getStart() const { return m_start; }
    void setSerializeEvery(int v) { m_serializeEvery = v > 0 ? v : 1; }
    int getSerializeEvery() const { return m_serializeEvery; }
    void setCountingDirection(int v) { m_countingDirection = v; }
    int getCountingDirection() const { return m_countingDirection; }
    void setNSSymbols(const QString& v) { m_nsSymbols = v; }
    QString getNSSymbols() const { return m_nsSymbols; }
    void setPrefix(const QString& v) { m_prefix = v; }
    QString getPrefix() const { return m_prefix; }
    void setSuffix(const QString& v) { m_suffix = v; }
    QString getSuffix() const { return m_suffix; }
    void setPaddingOption(int v) { m_paddingOption = v; }
    int getPaddingOption() const { return m_paddingOption; }
    void setNumberSystem(int v) { m_numberSystem = v; }
    int getNumberSystem() const { return m_numberSystem; }
    void setSerializeOn(int v) { m_serializeOn = v; }
    int getSerializeOn() const { return m_serializeOn; }

    int getFieldType() const override { return ftSerialNumber; }
    // A term that cannot be worked out stops the drawing (the label is not whole) rather than
    // printing the start again.
    QString getFieldValue(clsDrawContext& context) override;
    bool isSerialized() const override { return true; }
    bool needsUpdate(clsDrawContext& context) const override;

    bool assignObject(const infPersistentObject& other) override;
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("VFSerialNumber"); }
    QString getClassName() const override { return QStringLiteral("clsVFSerialNumber"); }

private:
    QString pad(const QString& term) const;

    QString m_min = QStringLiteral("1");
    QString m_max = QStringLiteral("1000000000000000");
    QString m_start = QStringLiteral("1");
    int m_step = 1;
    int m_serializeEvery = 1;
    int m_serializeOn = 0;
    int m_fixedLength = 15;
    int m_countingDirection = 0;
    int m_paddingOption = padNone;
    QString m_prefix;
    QString m_suffix;
    int m_numberSystem = 0;
    QString m_nsSymbols = QStringLiteral("0123456789");
};
