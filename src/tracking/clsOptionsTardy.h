#pragma once

#include "base/infPersistentObject.h"

#include <QStringList>

// What happens when a person of a card source is marked tardy: the e-mail, the manual-update form,
// the alerts and the tardy slip with its design. The e-mail and the alert list are kept as the
// blocks they were stored as until their own classes hold them; the slip design is kept as the
// stored text of its document.
class clsOptionsTardy : public infPersistentObject
{
public:
    clsOptionsTardy();

    // Handed none, returns to the defaults. The serialize switch stays this holder's own.
    void assignObject(const clsOptionsTardy* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("TardyOptions"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsTardy"); }

    void setEmailOnTardy(bool on) { m_emailOnTardy = on; }
    bool getEmailOnTardy() const { return m_emailOnTardy; }
    void setManualUpdateOnMarkTardy(bool on) { m_manualUpdate = on; }
    bool getManualUpdateOnMarkTardy() const { return m_manualUpdate; }
    // Eight column names, positions 1 to 8 (index 0 unused).
    void setManualUpdateFieldsOnMarkTardy(const QStringList& fields);
    QStringList getManualUpdateFieldsOnMarkTardy() const { return m_manualFields; }
    void setShowAlerts(bool on) { m_showAlerts = on; }
    bool getShowAlerts() const { return m_showAlerts; }
    // The alert list and the e-mail as their stored texts (the content of their blocks).
    void setAlertListText(const QString& text) { m_alertList = text; }
    QString getAlertListText() const { return m_alertList; }
    void setTardyEmailText(const QString& text) { m_tardyEmail = text; }
    QString getTardyEmailText() const { return m_tardyEmail; }
    void setIncludeTardySlip(bool on) { m_includeSlip = on; }
    bool getIncludeTardySlip() const { return m_includeSlip; }
    // The slip design's document as tagged text (its "Document" block).
    void setTardySlipDesignText(const QString& text) { m_slipDesign = text; }
    QString getTardySlipDesignText() const { return m_slipDesign; }

    // A card source stores the slip design in its own row: it switches writing and reading of the
    // design here off.
    void setSerializeDocument(bool on) { m_serializeDocument = on; }
    bool getSerializeDocument() const { return m_serializeDocument; }

private:
    bool m_emailOnTardy = false;
    QString m_tardyEmail;
    bool m_manualUpdate = false;
    QStringList m_manualFields;
    bool m_showAlerts = false;
    QString m_alertList;
    bool m_includeSlip = false;
    QString m_slipDesign;
    bool m_serializeDocument = true;
};
