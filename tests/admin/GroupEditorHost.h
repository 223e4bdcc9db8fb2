/*
 * Opens the group's editors from buttons, all working on one shared group object. The alert and
 * e-mail buttons unpack a text kept in the group's track options, let a dialog edit the resulting
 * object, and pack it back only when the dialog is accepted. The depreciation mapping is edited in
 * place and reaches the group only in save, which then sends the group to the server.
 */
#pragma once

#include "admin/clsEmailNotification.h"
#include "base/modDialogs.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/modWatchListDialogs.h"
#include "reports/ui/wDepreciationReportFields.h"
#include "tracking/clsAdminResCardSource.h"
#include "util/clsItemDescList.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

// Stands in for the card-source editor, which is not built: from one group it opens the alert
// lists, the notification e-mails and the watch-list settings through their launchers, shows the
// depreciation field mapping, and keeps what they return in the group ("Save" stores it).
class GroupEditorHost : public QWidget
{
public:
    // The group must not be null: the constructor already asks it for its session and key fields.
    explicit GroupEditorHost(std::shared_ptr<clsAdminResCardSource> group) : m_group(std::move(group))
    {
        auto* layout = new QVBoxLayout(this);
        const auto button = [&](const char* caption, std::function<void()> action) {
            auto* b = new QPushButton(QString::fromUtf8(caption), this);
            layout->addWidget(b);
            connect(b, &QPushButton::clicked, this, std::move(action));
            return b;
        };
        // The key names the kept text to edit; 4 and 5 make the alerts dialog show its check-in
        // and check-out captions.
        cmdCheckInAlerts = button("Check-In Alerts...", [this] { editAlerts(QStringLiteral("CheckInAlertList"), 4); });
        cmdCheckOutAlerts = button("Check-Out Alerts...", [this] { editAlerts(QStringLiteral("CheckOutAlertList"), 5); });
        cmdCheckInEmail = button("Check-In E-mail...", [this] { editEmail(QStringLiteral("CheckInEmail"), 0); });
        cmdRegistrationEmail = button("Registration E-mail...", [this] { editEmail(QStringLiteral("RegistrationEmail"), 4); });
        cmdWatchList = button("Watch List Settings...", [this] { modDialogs::showWatchListSettingsDialog(*m_group); });
        wDepreciationReportFields1 = new wDepreciationReportFields(this);
        layout->addWidget(wDepreciationReportFields1);
        const auto session = m_group->getWDOSession();
        // Without a connected session m_columns stays null, and the mapping control is given a
        // null column list.
        if (session && session->isConnected())
            m_columns = session->getWDOXColumnList();
        // The control gets raw pointers; m_group and m_columns share ownership of what they point
        // to for as long as the host lives.
        wDepreciationReportFields1->initializeControl(&m_group->getKeyFields(), m_columns.get());
        cmdSave = button("Save", [this] { save(); });
    }

    void editAlerts(const QString& key, int alertType)
    {
        // A reference, so setKeptText below changes the group's own options.
        auto& options = m_group->getTrackOptions();
        clsItemDescList alerts;
        alerts.readObject(options.getKeptText(key));
        // After a cancel the kept text is not even rewritten, so it stays exactly as it was.
        if (modDialogs::showAlertsDialog(alerts, m_group->getWDOSession(), alertType))
            options.setKeptText(key, alerts.writeObject());
    }

    void editEmail(const QString& key, int emailType)
    {
        auto& options = m_group->getTrackOptions();
        clsEmailNotification mail;
        mail.readObject(options.getKeptText(key));
        if (modDialogs::showEmailNotificationDialog(m_group.get(), mail, emailType, false))
            options.setKeptText(key, mail.writeObject());
    }

    bool save()
    {
        // Must come before the update, or the server would get the mapping as it was before the
        // user's changes.
        wDepreciationReportFields1->ReadValuesFromUi(&m_group->getKeyFields());
        return m_group->UpdateOnServer();
    }

    QPushButton* cmdCheckInAlerts = nullptr;
    QPushButton* cmdCheckOutAlerts = nullptr;
    QPushButton* cmdCheckInEmail = nullptr;
    QPushButton* cmdRegistrationEmail = nullptr;
    QPushButton* cmdWatchList = nullptr;
    QPushButton* cmdSave = nullptr;
    wDepreciationReportFields* wDepreciationReportFields1 = nullptr;

private:
    std::shared_ptr<clsAdminResCardSource> m_group;
    std::shared_ptr<clsWDOXColumnList> m_columns;
};
