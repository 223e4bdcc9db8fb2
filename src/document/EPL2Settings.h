/*
 * Gives the EPL2 settings typed names over the value list inherited from the settings block. A
 * getter and its setter share one fixed index, and that index is the setting's place in the table
 * returned by items(). The setters store what they are given without a range check, so callers
 * must pass a valid code or length.
 */
#pragma once

#include "document/clsLabelSettingsBlock.h"

// The EPL2 options of one printer settings record: media, cutter, speed, darkness and direction
// of a label printer of that language. Lengths are thousandths of an inch; list settings are the
// codes of their lists. Stored as its own block inside the "Printer" block.
class EPL2Settings : public clsLabelSettingsBlock
{
public:
    // Fills the values by resetValues(), so the accessors can be used straight after construction.
    EPL2Settings();
    // The index must match the entry's place in items(); inserting an entry in the middle of that
    // table shifts the later accessors onto the wrong values.
    qint32 getGapOffset() const { return m_values[0]; }
    void setGapOffset(qint32 value) { m_values[0] = value; }
    qint32 getMarkHeight() const { return m_values[1]; }
    void setMarkHeight(qint32 value) { m_values[1] = value; }
    qint32 getMarkOffset() const { return m_values[2]; }
    void setMarkOffset(qint32 value) { m_values[2] = value; }
    qint32 getCutterInterval() const { return m_values[3]; }
    void setCutterInterval(qint32 value) { m_values[3] = value; }
    qint32 getCutPosition() const { return m_values[4]; }
    void setCutPosition(qint32 value) { m_values[4] = value; }
    qint32 getExtraFeed() const { return m_values[5]; }
    void setExtraFeed(qint32 value) { m_values[5] = value; }
    qint32 getPrintMode() const { return m_values[6]; }
    void setPrintMode(qint32 value) { m_values[6] = value; }
    qint32 getPageMode() const { return m_values[7]; }
    void setPageMode(qint32 value) { m_values[7] = value; }
    qint32 getPrintSpeed() const { return m_values[8]; }
    void setPrintSpeed(qint32 value) { m_values[8] = value; }
    qint32 getPrintDarkness() const { return m_values[9]; }
    void setPrintDarkness(qint32 value) { m_values[9] = value; }
    qint32 getPrintOrientation() const { return m_values[10]; }
    void setPrintOrientation(qint32 value) { m_values[10] = value; }
    qint32 getCutterOption() const { return m_values[11]; }
    void setCutterOption(qint32 value) { m_values[11] = value; }
    // Switches are kept as numbers like the rest: any value but 0 reads as true, while the setter
    // stores just 1 or 0.
    bool getTapToPrint() const { return m_values[12] != 0; }
    void setTapToPrint(bool value) { m_values[12] = value ? 1 : 0; }
    bool getTopOfFormBackup() const { return m_values[13] != 0; }
    void setTopOfFormBackup(bool value) { m_values[13] = value ? 1 : 0; }
    // Last in the table although it belongs with the gap offset at index 0, so look for it at
    // index 14.
    qint32 getGapHeight() const { return m_values[14]; }
    void setGapHeight(qint32 value) { m_values[14] = value; }

    QString getSaveTag() const override { return QStringLiteral("EPL2Settings"); }
    QString getClassName() const override { return QStringLiteral("EPL2Settings"); }
    // Returns false for an object of another class.
    bool assignObject(const infPersistentObject& other) override;

protected:
    const QList<Item>& items() const override;
};
