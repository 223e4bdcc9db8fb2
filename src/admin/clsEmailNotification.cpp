#include "admin/clsEmailNotification.h"

#include "data/core/clsWDORecordset.h"
#include "platform/TaggedTextSerializer.h"

#include <QRegularExpression>

namespace {
QList<clsEmailNotification::QueuedMail>& queue()
{
    static QList<clsEmailNotification::QueuedMail> mail;
    return mail;
}

QString fillFields(const QString& text, clsWDORecordset* recordset)
{
    static const QRegularExpression code(QStringLiteral("<<([^<>]+)>>"));
    QString out = text;
    auto it = code.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        const QString field = m.captured(1);
        if (recordset->doesFieldExist(field))
            out.replace(m.captured(0), recordset->getFieldValue(field).toString());
    }
    return out;
}
} // namespace

std::optional<clsEmailNotification::QueuedMail> clsEmailNotification::prepareEmail(clsWDORecordset* recordset) const
{
    if (m_recipients.trimmed().isEmpty() || !recordset || !recordset->isPointingToValidRecord())
        return std::nullopt;
    return QueuedMail{fillFields(m_recipients, recordset), fillFields(m_subject, recordset),
                      fillFields(m_message, recordset), m_calendarReminder};
}

void clsEmailNotification::queueMail(const QueuedMail& mail) { queue().append(mail); }

bool clsEmailNotification::sendEmail(clsWDORecordset* recordset) const
{
    const auto mail = prepareEmail(recordset);
    if (mail)
        queueMail(*mail);
    return mail.has_value();
}

QList<clsEmailNotification::QueuedMail> clsEmailNotification::takeQueuedMail()
{
    QList<QueuedMail> taken;
    taken.swap(queue());
    return taken;
}

QString clsEmailNotification::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("Recipients"), m_recipients)
                                          + s.writeString(QStringLiteral("Subject"), m_subject)
                                          + s.writeString(QStringLiteral("Message"), m_message));
}

bool clsEmailNotification::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    m_recipients = s.readString(own, QStringLiteral("Recipients"));
    m_subject = s.readString(own, QStringLiteral("Subject"));
    m_message = s.readString(own, QStringLiteral("Message"));
    return true;
}

bool clsEmailNotification::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsEmailNotification*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}
