#pragma once

#include "document/clsLabelSettingsBlock.h"

// The ZPL II options of one printer settings record: media, speeds, darkness, direction, feed,
// pause, cutter and backfeed of a label printer of that language, and its two calibration
// offsets (thousandths of an inch). No range is enforced here; the writer clamps what the
// printer needs. Stored as its own block inside the "Printer" block.
class ZPL2Settings : public clsLabelSettingsBlock
{
public:
    ZPL2Settings();
    qint32 getPrintMode() const { return m_values[0]; }
    void setPrintMode(qint32 value) { m_values[0] = value; }
    qint32 getPageMode() const { return m_values[1]; }
    void setPageMode(qint32 value) { m_values[1] = value; }
    qint32 getPrintSpeed() const { return m_values[2]; }
    void setPrintSpeed(qint32 value) { m_values[2] = value; }
    qint32 getSlewSpeed() const { return m_values[3]; }
    void setSlewSpeed(qint32 value) { m_values[3] = value; }
    qint32 getBackfeedSpeed() const { return m_values[4]; }
    void setBackfeedSpeed(qint32 value) { m_values[4] = value; }
    qint32 getPrintDarkness() const { return m_values[5]; }
    void setPrintDarkness(qint32 value) { m_values[5] = value; }
    qint32 getPrintOrientation() const { return m_values[6]; }
    void setPrintOrientation(qint32 value) { m_values[6] = value; }
    qint32 getFeedMode() const { return m_values[7]; }
    void setFeedMode(qint32 value) { m_values[7] = value; }
    qint32 getPauseMode() const { return m_values[8]; }
    void setPauseMode(qint32 value) { m_values[8] = value; }
    qint32 getPauseInterval() const { return m_values[9]; }
    void setPauseInterval(qint32 value) { m_values[9] = value; }
    bool getPauseAfterCut() const { return m_values[10] != 0; }
    void setPauseAfterCut(bool value) { m_values[10] = value ? 1 : 0; }
    qint32 getCutterMode() const { return m_values[11]; }
    void setCutterMode(qint32 value) { m_values[11] = value; }
    qint32 getCutterInterval() const { return m_values[12]; }
    void setCutterInterval(qint32 value) { m_values[12] = value; }
    qint32 getBackfeedMode() const { return m_values[13]; }
    void setBackfeedMode(qint32 value) { m_values[13] = value; }
    qint32 getBackfeedPercentage() const { return m_values[14]; }
    void setBackfeedPercentage(qint32 value) { m_values[14] = value; }
    qint32 getTopAdjustment() const { return m_values[15]; }
    void setTopAdjustment(qint32 value) { m_values[15] = value; }
    qint32 getTearOffAdjustment() const { return m_values[16]; }
    void setTearOffAdjustment(qint32 value) { m_values[16] = value; }

    QString getSaveTag() const override { return QStringLiteral("ZPL2Settings"); }
    QString getClassName() const override { return QStringLiteral("ZPL2Settings"); }
    bool assignObject(const infPersistentObject& other) override;

protected:
    const QList<Item>& items() const override;
};
