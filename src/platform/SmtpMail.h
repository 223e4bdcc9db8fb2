#pragma once

#include "platform/SmtpSettings.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// One e-mail message together with the server settings it is sent with. Every message starts as
// a copy of the server configuration's settings (SmtpMail(settings)); the queue sends it later.
class SmtpMail
{
public:
    // More recipients than this refuse the message: a record column cannot turn one mail into a mass mailing.
    static constexpr int kMaxRecipients = 50;

    SmtpMail() = default;
    explicit SmtpMail(const SmtpSettings& settings) : m_settings(settings) {}

    const SmtpSettings& getSettings() const { return m_settings; }
    bool getEmailEnabled() const { return m_settings.getEmailEnabled(); }
    SmtpMail clone() const { return SmtpMail(m_settings); }

    // Address lists separated by "," (";" is read as well).
    QString getTo() const { return m_to; }
    void setTo(const QString& list) { m_to = list; }
    QString getCc() const { return m_cc; }
    void setCc(const QString& list) { m_cc = list; }
    QString getBcc() const { return m_bcc; }
    void setBcc(const QString& list) { m_bcc = list; }
    QString getSubject() const { return m_subject; }
    void setSubject(const QString& subject) { m_subject = subject; }
    QString getHtmlBody() const { return m_htmlBody; }
    void setHtmlBody(const QString& body) { m_htmlBody = body; }
    QString getPlainBody() const { return m_plainBody; }
    void setPlainBody(const QString& body) { m_plainBody = body; }
    bool getBodyIsHtml() const { return m_bodyIsHtml; }
    void setBodyIsHtml(bool on) { m_bodyIsHtml = on; }
    bool getShowResult() const { return m_showResult; }
    void setShowResult(bool on) { m_showResult = on; }
    // Entry i becomes the inline image "barcode<i>"; an empty entry adds nothing.
    QStringList getInlineImages() const { return m_images; }
    void setInlineImages(const QStringList& paths) { m_images = paths; }
    // The private folder the inline images were rendered into; the message keeps it until it is dropped.
    void setImageFolder(std::shared_ptr<QTemporaryDir> folder) { m_imageFolder = std::move(folder); }
    std::shared_ptr<QTemporaryDir> getImageFolder() const { return m_imageFolder; }
    bool getCalendarReminder() const { return m_calendar; }
    void setCalendarReminder(bool on) { m_calendar = on; }
    QDateTime getCalendarStart() const { return m_calendarStart; }
    void setCalendarStart(const QDateTime& when) { m_calendarStart = when; }
    QDateTime getCalendarEnd() const { return m_calendarEnd; }
    void setCalendarEnd(const QDateTime& when) { m_calendarEnd = when; }
    QString getCalendarLocation() const { return m_calendarLocation; }
    void setCalendarLocation(const QString& text) { m_calendarLocation = text; }

    // The addresses of a list, each checked: a CR or LF anywhere, or an address that is not
    // "local@domain" (optionally "Name <local@domain>"), goes to refused instead.
    static QStringList parseAddresses(const QString& list, QStringList* refused);
    // Every recipient of To, Cc and Bcc, checked; empty (with a reason) when there is none or too many.
    QStringList recipients(QStringList* refused, QString* reason) const;

    // The message as it goes over the wire (RFC 5322 with MIME parts), line ends CR LF. Inline
    // images are read from their files now; one that cannot be read is left out.
    QByteArray toMime(const QDateTime& now) const;
    // The calendar appointment (RFC 5545) of the message; text values escaped as iCalendar requires.
    QByteArray toICalendar(const QDateTime& now) const;

private:
    SmtpSettings m_settings;
    QString m_to, m_cc, m_bcc, m_subject, m_htmlBody, m_plainBody;
    bool m_bodyIsHtml = false;
    bool m_showResult = true;
    QStringList m_images;
    std::shared_ptr<QTemporaryDir> m_imageFolder;
    bool m_calendar = false;
    QDateTime m_calendarStart, m_calendarEnd;
    QString m_calendarLocation;
};
