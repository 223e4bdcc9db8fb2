/*
 * Holds the workstation's working state and moves its options to and from the client database.
 * Most setters copy into the existing object, so pointers handed out earlier see the new content;
 * the mail queue, and the location found at load, are replaced instead. Loading starts with the
 * options, because they name the location to look up, and ends with the card sources. The mail
 * queue's signals lead to the log and to a message box, and are wired again when the queue is
 * exchanged.
 */
#include "app/clsQuendelClientData.h"

#include "base/clsQuendelClientDBIApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "tracking/clsAdminDBIRes.h"
#include "objects/clsClipboard.h"
#include "platform/MailQueue.h"
#include "platform/SmtpMail.h"
#include "tracking/clsAdminResLocation.h"
#include "tracking/clsCardSourceList.h"
#include "util/clsArrayList.h"
#include "workstation/clsWorkstation.h"

clsQuendelClientData::clsQuendelClientData()
{
    m_workstation = std::make_shared<clsWorkstation>();
    m_cardSources = std::make_shared<clsCardSourceList>();
    m_clipboard = std::make_shared<clsClipboard>();
    m_mailQueue = std::make_shared<MailQueue>();
    m_location = std::make_shared<clsAdminResLocation>();
    connectMailQueue();
}

// The queue is shared and may outlive this object, while one of the connected handlers captures
// this. Without the disconnect a late signal would call into a destroyed object.
clsQuendelClientData::~clsQuendelClientData()
{
    for (const auto& c : m_mailConnections)
        QObject::disconnect(c);
}

// The queue reports on the user-interface thread: failures go to the log, results to the user when asked.
void clsQuendelClientData::connectMailQueue()
{
    // The stored handles still belong to the previous queue, even though m_mailQueue may already
    // point to the new one. Dropping them first keeps repeated calls from reporting a result
    // twice.
    for (const auto& c : m_mailConnections)
        QObject::disconnect(c);
    m_mailConnections.clear();
    if (!m_mailQueue)
        return;
    m_mailConnections << QObject::connect(m_mailQueue.get(), &MailQueue::logLine,
                                          [](const QString& text, int level) { modCLShare::writeLogLine(text, level); });
    m_mailConnections << QObject::connect(m_mailQueue.get(), &MailQueue::sendEmailCompleted,
                                          [this](int, bool showResult, int code, const QString&, const QString&) {
                                              mail_queue_SendEmailCompleted(showResult, code);
                                          });
}

bool clsQuendelClientData::queueEmail(const SmtpMail& message)
{
    return m_mailQueue && m_mailQueue->queueEmail(message) > 0;
}

// Copies the other object's content, except for the mail queue, which both then share. A null part
// is treated differently by each setter: a missing location becomes a blank one, a missing
// clipboard leaves the present one as it is.
void clsQuendelClientData::assignObject(const clsQuendelClientData* other)
{
    if (!other || other == this)
        return;
    setWorkstationOptions(other->m_workstation.get());
    setCardSources(other->m_cardSources.get());
    setClipboard(other->m_clipboard.get());
    setMailQueue(other->m_mailQueue);
    setLocation(other->m_location.get());
}

void clsQuendelClientData::setCardSources(const clsCardSourceList* list)
{
    m_cardSources->assignObject(list ? *list : clsCardSourceList());
}

void clsQuendelClientData::setClipboard(const clsClipboard* clipboard)
{
    if (clipboard)
        m_clipboard->assignObject(*clipboard);
}

void clsQuendelClientData::setMailQueue(std::shared_ptr<MailQueue> queue)
{
    if (queue && queue != m_mailQueue) {
        m_mailQueue = std::move(queue);
        connectMailQueue();
    }
}

// loadClientData can leave m_location null, so the object is created here when needed. A null
// argument blanks the location and does not remove it.
void clsQuendelClientData::setLocation(const clsAdminResLocation* location)
{
    if (!m_location)
        m_location = std::make_shared<clsAdminResLocation>();
    m_location->assignObject(location ? *location : clsAdminResLocation());
}

void clsQuendelClientData::setWorkstationOptions(const clsWorkstation* workstation)
{
    // Both casts give the conditional one common reference type, so no options object is copied
    // just to choose. The blank temporary lives until the call has ended.
    m_workstation->assignObject(workstation ? static_cast<const infPersistentObject&>(*workstation)
                                            : static_cast<const infPersistentObject&>(clsWorkstation()));
}

// Returns true even when there is no client database; the options then keep their present values.
bool clsQuendelClientData::loadWorkstationOptions()
{
    if (auto settings = modApp::getClientDBIApp()) {
        if (auto stored = settings->readWorkstationProperties())
            m_workstation->assignObject(*stored);
    }
    return true;
}

bool clsQuendelClientData::saveWorkstationOptions()
{
    if (auto settings = modApp::getClientDBIApp())
        settings->writeWorkstationProperties(m_workstation.get());
    return true;
}

bool clsQuendelClientData::saveClientData() { return saveWorkstationOptions(); }

bool clsQuendelClientData::loadClientData()
{
    try {
        loadWorkstationOptions();
        auto res = modApp::getDBIRes();
        std::shared_ptr<clsAdminResLocation> found = res ? res->getLocationFromID(m_workstation->getLocationID()) : nullptr;
        if (!found && res) {
            const auto all = res->getAllLocations();
            if (all && all->getNumberOfItems() > 0) {
                // Items count from 1. If the options name location 7 but the list holds 3 and 5 in
                // that order, location 3 is taken and its ID saved at once, so the next start
                // finds it directly.
                found = all->getItemAs<clsAdminResLocation>(1);
                m_workstation->setLocationID(found->getLocationID());
                saveWorkstationOptions();
            }
        }
        m_location = found; // none when the company has no locations
        return m_cardSources->loadCardSources();
    } catch (const std::exception& e) {
        // What was loaded before the exception stays in place; only the return value tells the
        // caller that loading was cut short.
        modCLShare::reportError(QStringLiteral("clsQuendelClientData.loadClientData"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

void clsQuendelClientData::mail_queue_SendEmailCompleted(bool reportResult, int resultCode)
{
    if (!reportResult || !m_mailQueue)
        return;
    modCLShare::showMessage(m_mailQueue->getResultMessage(resultCode), modCLShare::vbOKOnly, QString(), true);
}
