#pragma once

#include <QList>
#include <QMetaObject>

#include <functional>
#include <memory>

class clsApp;
class clsWorkstation;
class clsCardSourceList;
class clsClipboard;
class clsAdminResLocation;
class MailQueue;

// This workstation's options, current location, card sources, clipboard and mail queue.
class clsQuendelClientData
{
public:
    clsQuendelClientData();
    ~clsQuendelClientData();

    std::function<clsApp*()> eveGetActiveApp;
    clsApp* getActiveApp() const { return eveGetActiveApp ? eveGetActiveApp() : nullptr; }

    void assignObject(const clsQuendelClientData* other);
    void setCardSources(const clsCardSourceList* list);
    std::shared_ptr<clsCardSourceList> getCardSources() const { return m_cardSources; }
    void setClipboard(const clsClipboard* clipboard);
    std::shared_ptr<clsClipboard> getClipboard() const { return m_clipboard; }
    void setMailQueue(std::shared_ptr<MailQueue> queue);
    std::shared_ptr<MailQueue> getMailQueue() const { return m_mailQueue; }
    void setLocation(const clsAdminResLocation* location);
    std::shared_ptr<clsAdminResLocation> getLocation() const { return m_location; }
    void setWorkstationOptions(const clsWorkstation* workstation);
    std::shared_ptr<clsWorkstation> getWorkstationOptions() const { return m_workstation; }

    bool loadClientData();
    bool saveClientData();
    bool loadWorkstationOptions();
    bool saveWorkstationOptions();
    // A sent message that asks for its result shows the queue's text for the result code.
    void mail_queue_SendEmailCompleted(bool reportResult, int resultCode);
    // Puts the message on the mail queue, which sends it in the background; false when there is no queue.
    bool queueEmail(const class SmtpMail& message);

private:
    std::shared_ptr<clsWorkstation> m_workstation;
    std::shared_ptr<clsCardSourceList> m_cardSources;
    std::shared_ptr<clsClipboard> m_clipboard;
    std::shared_ptr<MailQueue> m_mailQueue;
    QList<QMetaObject::Connection> m_mailConnections;
    void connectMailQueue();
    std::shared_ptr<clsAdminResLocation> m_location;
};
