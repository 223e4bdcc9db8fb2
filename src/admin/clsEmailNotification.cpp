/*
 * Turns a notification's settings and the current record into a ready message. sendEmail runs
 * prepareEmail and hands the result to queueMail; the two can also be called apart. prepareEmail
 * checks settings and condition, resolves the body's fields, swaps picture tokens for inline
 * images, builds the HTML text and adds the appointment. The fixed addresses, the subject and the
 * reminder flag live in m_template, from which they are copied one by one into a fresh SmtpMail
 * made with the server's settings. The body and the condition are owned objects that stay in
 * place, with only their contents replaced.
 */
#include "admin/clsEmailNotification.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "company/clsQuendelServerConfiguration.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "objects/clsCompositeField.h"
#include "objects/modBarcodePictures.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDataSet.h"
#include "render/clsDrawContext.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

clsEmailNotification::clsEmailNotification()
    : m_message(std::make_unique<clsCompositeField>()), m_condition(std::make_unique<clsWDOFilter>())
{
}

// Delegates to the default constructor first because assignObject writes into m_message and
// m_condition, which must exist by then.
clsEmailNotification::clsEmailNotification(const clsEmailNotification& other) : clsEmailNotification() { assignObject(other); }

clsEmailNotification& clsEmailNotification::operator=(const clsEmailNotification& other)
{
    if (this != &other)
        assignObject(other);
    return *this;
}

clsEmailNotification::~clsEmailNotification() = default;

// Copies the contents into the owned object, so a pointer got from getEmailMessage stays valid;
// null resets the body to an empty one.
void clsEmailNotification::setEmailMessage(const clsCompositeField* message)
{
    const clsCompositeField empty;
    m_message->assignObject(message ? *message : empty);
}

void clsEmailNotification::setEmailCondition(const clsWDOFilter* condition)
{
    const clsWDOFilter empty;
    m_condition->assignObject(condition ? condition : &empty);
}

bool clsEmailNotification::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsEmailNotification*>(&other);
    if (!o)
        return false;
    m_hostEmailField = o->m_hostEmailField;
    setEmailMessage(o->m_message.get());
    m_checkCondition = o->m_checkCondition;
    setEmailCondition(o->m_condition.get());
    // The template carries the To, Cc and Bcc lists, the subject and the reminder flag, so they
    // need no lines of their own here, unlike in writeObject and readObject.
    m_template = o->m_template;
    m_calendarStartField = o->m_calendarStartField;
    m_calendarEndField = o->m_calendarEndField;
    m_calendarLocationField = o->m_calendarLocationField;
    return true;
}

QString clsEmailNotification::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("HostEmailField"), m_hostEmailField)
                                          + s.writeString(QStringLiteral("ToAddresses"), getOtherEmailAddresses())
                                          + s.writeString(QStringLiteral("CcAddresses"), getCcEmailAddresses())
                                          + s.writeString(QStringLiteral("BccAddresses"), getBccEmailAddresses())
                                          + s.writeBoolean(QStringLiteral("SendCalendarReminder"), GetSendCalendarReminder())
                                          + s.writeString(QStringLiteral("EmailSubject"), getEmailSubject())
                                          + s.writeBlock(QStringLiteral("EmailMessage"), m_message->writeObject())
                                          + s.writeBoolean(QStringLiteral("CheckEmailCondition"), m_checkCondition)
                                          + s.writeBlock(QStringLiteral("EmailCondition"), m_condition->writeObject())
                                          + s.writeString(QStringLiteral("CalendarStartDateField"), m_calendarStartField)
                                          + s.writeString(QStringLiteral("CalendarEndDateField"), m_calendarEndField)
                                          + s.writeString(QStringLiteral("CalendarLocationField"), m_calendarLocationField));
}

// Blank text leaves the notification as it is and counts as success. In other texts, an absent
// message or condition block leaves the present object unchanged.
bool clsEmailNotification::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // Nested blocks come out first, so that their items are not read as the notification's own.
    const QString message = s.takeBlock(own, QStringLiteral("EmailMessage"));
    const QString condition = s.takeBlock(own, QStringLiteral("EmailCondition"));
    m_hostEmailField = s.readString(own, QStringLiteral("HostEmailField"));
    // The list may stand under OtherEmailAddresses instead; writeObject writes only ToAddresses,
    // so saving again moves it there.
    QString to = s.readString(own, QStringLiteral("ToAddresses"));
    if (to.isEmpty())
        to = s.readString(own, QStringLiteral("OtherEmailAddresses"));
    setOtherEmailAddresses(to);
    setCcEmailAddresses(s.readString(own, QStringLiteral("CcAddresses")));
    setBccEmailAddresses(s.readString(own, QStringLiteral("BccAddresses")));
    SetSendCalendarReminder(s.readBoolean(own, QStringLiteral("SendCalendarReminder"), false));
    setEmailSubject(s.readString(own, QStringLiteral("EmailSubject")));
    if (!message.isEmpty())
        m_message->readObject(s.readBlock(message, QStringLiteral("EmailMessage")));
    m_checkCondition = s.readBoolean(own, QStringLiteral("CheckEmailCondition"), false);
    if (!condition.isEmpty())
        m_condition->readObject(s.readBlock(condition, QStringLiteral("EmailCondition")));
    m_calendarStartField = s.readString(own, QStringLiteral("CalendarStartDateField"));
    m_calendarEndField = s.readString(own, QStringLiteral("CalendarEndDateField"));
    m_calendarLocationField = s.readString(own, QStringLiteral("CalendarLocationField"));
    return true;
}

bool clsEmailNotification::doesNotificationApplyToCurrentCardHolder(clsWDORecordset* recordset) const
{
    // With the condition switched off the answer is yes even without a recordset.
    if (!m_checkCondition)
        return true;
    if (!recordset)
        return false;
    QString failure;
    const bool applies = recordset->doesFilterApplyToCurrentRow(m_condition.get(), &failure);
    // A condition that cannot be evaluated is reported and counts as not met, so no mail goes out
    // on a broken filter.
    if (!failure.isEmpty()) {
        modCLShare::reportError(getClassName() + QStringLiteral(".doesNotificationApplyToCurrentCardHolder"), 5, failure);
        return false;
    }
    return applies;
}

// Needs a recipient source, the record column or the fixed list, and a body; Cc or Bcc alone is
// not enough, and the subject may be empty.
bool clsEmailNotification::areSettingsValid() const
{
    return (!m_hostEmailField.isEmpty() || !getOtherEmailAddresses().isEmpty()) && !m_message->getCompositeText().isEmpty();
}

// Walks the tokens of the original body while replacing them in a copy, so the replacements do not
// disturb the search. Example: for pictures a and b, a body with the tokens a, a, b yields the
// images a, a, b and the tags barcode0, barcode0, barcode2.
QString clsEmailNotification::replaceImageTokens(const QString& body, const QString& ownFolder, QStringList& images)
{
    static const QRegularExpression token(QStringLiteral("%%(\\S+)%%"), QRegularExpression::CaseInsensitiveOption);
    QString out = body;
    images.clear();
    QStringList done;
    auto it = token.globalMatch(body);
    while (it.hasNext()) {
        const QString matched = it.next().captured(0);
        // The first occurrence already replaced every copy in out; the repeat only adds an entry,
        // which later indexes count because they come from the list's size.
        if (done.contains(matched)) {
            images << QString(matched).remove(QStringLiteral("%%"));
            continue;
        }
        const QString path = QString(matched).remove(QStringLiteral("%%"));
        // Only pictures we rendered ourselves become images; a path typed into a record stays text.
        const QFileInfo info(path);
        // Canonical paths resolve links and "..", so the file must lie directly in ownFolder; one
        // in a subfolder does not count.
        if (ownFolder.isEmpty() || !info.exists() || info.canonicalPath() != QFileInfo(ownFolder).canonicalFilePath())
            continue;
        done << matched;
        const int index = int(images.size());
        out.replace(matched, QStringLiteral("<img src=cid:barcode%1>").arg(index));
        images << path;
    }
    // A single empty entry stands for "no pictures"; prepareEmail tests for exactly this form.
    if (images.isEmpty())
        images << QString();
    return out;
}

QString clsEmailNotification::buildHtmlBody(const QString& body)
{
    QString html = QStringLiteral("<p style=\"font: 12px arial;\">");
    // Only "\r\n" separates lines: "a\r\nb" gives one break before "a" and another before "b".
    for (const QString& line : body.split(QStringLiteral("\r\n"))) {
        // Record values are text: escape everything, then let our own image tags through.
        QString escaped = line.toHtmlEscaped();
        // Escaping must come first: it brings the tags from replaceImageTokens into this form, and
        // only the exact pattern with a decimal index is turned back.
        escaped.replace(QRegularExpression(QStringLiteral("&lt;img src=cid:barcode(\\d+)&gt;")), QStringLiteral("<img src=cid:barcode\\1>"));
        html += QStringLiteral("<br>") + escaped;
    }
    return html + QStringLiteral("</p>");
}

namespace {
// Real date values are used directly, a plain date meaning the start of that day. Text is tried in
// the system's locale, then the C locale, short before long format and date-time before date, and
// at last as ISO; the first success wins. ok becomes false only when all of these fail.
QDateTime dateFromValue(const QVariant& value, bool& ok)
{
    ok = true;
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    for (const QLocale& locale : {QLocale::system(), QLocale::c()}) {
        for (auto format : {QLocale::ShortFormat, QLocale::LongFormat}) {
            const QDateTime dt = locale.toDateTime(text, format);
            if (dt.isValid())
                return dt;
            const QDate d = locale.toDate(text, format);
            if (d.isValid())
                return d.startOfDay();
        }
    }
    const QDateTime iso = QDateTime::fromString(text, Qt::ISODate);
    ok = iso.isValid();
    return iso;
}

// An unset or unknown column gives an empty text instead of an error, so callers treat it like an
// empty value.
QString fieldText(clsWDORecordset* recordset, const QString& field)
{
    if (field.isEmpty() || !recordset->doesFieldExist(field))
        return {};
    return recordset->getFieldValue(field).toString();
}

// Moves each of our rendered pictures into the message's own folder as PNG, so that the folder
// (and the pictures) go when the message is dropped after sending.
QStringList movePictures(const QStringList& images, const std::shared_ptr<QTemporaryDir>& folder)
{
    QStringList moved;
    for (int i = 0; i < images.size(); ++i) {
        // Empty entries keep their place, so that entry i still belongs to image number i in the
        // body.
        if (images[i].isEmpty()) {
            moved << QString();
            continue;
        }
        const QString target = folder->filePath(QStringLiteral("barcode%1.png").arg(i));
        if (!QFileInfo::exists(target)) {
            const QImage picture(images[i]);
            picture.save(target, "PNG");
        }
        moved << target;
    }
    // Removal waits until the copies are made, since a repeated token lists the same path twice.
    for (const QString& path : images)
        if (!path.isEmpty())
            modBarcodePictures::removePicture(path);
    return moved;
}
} // namespace

std::optional<clsEmailNotification::QueuedMail> clsEmailNotification::prepareEmail(clsWDORecordset* recordset) const
{
    const auto configuration = modApp::getServerConfiguration();
    // These checks end without a message and mostly without a report: no recipients, disabled
    // e-mail or a record the notification does not apply to are normal cases.
    if (m_hostEmailField.isEmpty() && getOtherEmailAddresses().isEmpty())
        return std::nullopt;
    if (!configuration || !configuration->getSmtpSettings().getEmailEnabled())
        return std::nullopt;
    if (!recordset || !recordset->isPointingToValidRecord() || !doesNotificationApplyToCurrentCardHolder(recordset))
        return std::nullopt;
    try {
        QString recipients = fieldText(recordset, m_hostEmailField);
        // Joins the record's addresses and the fixed list, then unifies the separators: "A;B" and
        // "C" become "A,B,C".
        if (!getOtherEmailAddresses().isEmpty())
            recipients += (recipients.isEmpty() ? QString() : QStringLiteral(",")) + getOtherEmailAddresses();
        recipients.replace(QLatin1Char(';'), QLatin1Char(','));

        SmtpMail mail(configuration->getSmtpSettings());
        mail.setSubject(getEmailSubject());

        clsDrawContext context;
        context.setDrawMode(clsDrawContext::dmPrint);
        auto dataSet = std::make_shared<clsDataSet>();
        // The empty deleter makes this a borrowed pointer: the caller keeps ownership, and the
        // recordset must outlive the data set.
        dataSet->setRecords(std::shared_ptr<clsWDORecordset>(recordset, [](clsWDORecordset*) {}));
        context.setDataSet(dataSet);
        const QString resolved = m_message->getFieldValue(context);

        QStringList images;
        const QString body = replaceImageTokens(resolved, modBarcodePictures::getFolder(), images);
        if (!(images.size() == 1 && images.first().isEmpty())) {
            auto folder = std::make_shared<QTemporaryDir>();
            if (!folder->isValid())
                throw std::runtime_error("no folder for the message's pictures");
            mail.setImageFolder(folder);
            images = movePictures(images, folder);
        }
        mail.setInlineImages(images);
        mail.setHtmlBody(buildHtmlBody(body));
        mail.setPlainBody(body);
        mail.setBodyIsHtml(true);
        mail.setShowResult(false);
        mail.setTo(recipients);
        mail.setCc(getCcEmailAddresses());
        mail.setBcc(getBccEmailAddresses());

        if (GetSendCalendarReminder()) {
            mail.setCalendarReminder(true);
            const QString startText = fieldText(recordset, m_calendarStartField).trimmed();
            bool ok = true;
            // An empty start column means now, and an empty end column means the start, which
            // gives an appointment without length.
            QDateTime start = startText.isEmpty() ? Clock::currentDateTime()
                                                  : dateFromValue(recordset->getFieldValue(m_calendarStartField), ok);
            // A filled column that holds no date stops the whole message, so no wrong appointment
            // is sent.
            if (!ok)
                throw std::runtime_error("the appointment's start is not a date");
            const QString endText = fieldText(recordset, m_calendarEndField).trimmed();
            QDateTime end = endText.isEmpty() ? start : dateFromValue(recordset->getFieldValue(m_calendarEndField), ok);
            if (!ok)
                throw std::runtime_error("the appointment's end is not a date");
            mail.setCalendarStart(start);
            mail.setCalendarEnd(end);
            mail.setCalendarLocation(fieldText(recordset, m_calendarLocationField));
        }
        return mail;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsEmailNotification.sendEmail"), modCLShare::kErrRuntime, QString::fromUtf8(e.what()));
        return std::nullopt;
    }
}

bool clsEmailNotification::queueMail(const QueuedMail& mail)
{
    if (modApp::queueEmail(mail))
        return true;
    modCLShare::reportError(QStringLiteral("clsEmailNotification.sendEmail"), 5, QStringLiteral("There is no mail queue."));
    return false;
}

bool clsEmailNotification::sendEmail(clsWDORecordset* recordset) const
{
    const auto mail = prepareEmail(recordset);
    return mail && queueMail(*mail);
}
