/*
 * Gathers log, security, mail and directory settings with a save date into one object, which is
 * stored as compressed text in a single database column. writeObject and readObject convert the
 * whole, and loadFromRS and getColumnValuePairs connect it to the table row. The server methods
 * delegate to the database interface and return false without one. The security policy is held
 * both as text and as an object, and setSecurityPolicyText brings the two into step.
 */
#include "company/clsQuendelServerConfiguration.h"

#include "base/modApp.h"
#include "company/clsAdminDBIPrd.h"
#include "base/modClasses.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsQuendelServerConfiguration);

namespace {
const QString kSecurityPolicy = QStringLiteral("SecurityPolicy");
const QString kSaveDate = QStringLiteral("SaveDate");
const QString kLdap = QStringLiteral("UserAccountLdapSettings");
} // namespace

void clsQuendelServerConfiguration::setLogManagementSettings(const clsLogManagementSettings* settings)
{
    // None resets the part to its defaults; the mail and directory setters follow the same rule.
    m_logManagement.assignObject(settings ? *settings : clsLogManagementSettings());
}

void clsQuendelServerConfiguration::setSmtpSettings(const SmtpSettings* settings)
{
    m_smtp = settings ? settings->clone() : SmtpSettings();
}

void clsQuendelServerConfiguration::setUserAccountLdapSettings(const DirectorySettings* settings)
{
    m_directory.assignObject(settings ? *settings : DirectorySettings());
}

void clsQuendelServerConfiguration::assignObject(const clsQuendelServerConfiguration* other)
{
    // Here none changes nothing, unlike in the setters for the single parts.
    if (!other || other == this)
        return;
    setLogManagementSettings(&other->m_logManagement);
    // The policy is passed as text, so this object builds its own policy and does not share the
    // other's. The row ID is not copied.
    setSecurityPolicyText(other->getSecurityPolicyText());
    setSmtpSettings(&other->m_smtp);
    setUserAccountLdapSettings(&other->m_directory);
    m_saveDate = other->m_saveDate;
}

bool clsQuendelServerConfiguration::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsQuendelServerConfiguration*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsQuendelServerConfiguration::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString crlf = QStringLiteral("\r\n");
    QString content = m_logManagement.writeObject() + crlf;
    content += s.writeBlock(kSecurityPolicy, getSecurityPolicyText()) + crlf;
    content += m_smtp.toXml() + crlf;
    // A date that was never set is left out of the text.
    if (m_saveDate.isValid())
        content += s.writeDate(kSaveDate, m_saveDate);
    content += s.writeBlock(kLdap, m_directory.toText());
    return s.writeBlock(getSaveTag(), content);
}

bool clsQuendelServerConfiguration::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // Every key is looked up anywhere in the text: the old global product block holds the same keys.
    m_logManagement.readObject(s.readBlock(text, m_logManagement.getSaveTag()));
    setSecurityPolicyText(s.readBlock(text, kSecurityPolicy));
    const QString name = SmtpSettings::elementName();
    // readBlock gives only the content of the element, but fromXml expects the whole element, so
    // the tags are put back around it. Without the element it gets an empty text.
    m_smtp.fromXml(s.hasTag(text, name) ? QStringLiteral("<") + name + QStringLiteral(">") + s.readBlock(text, name)
                                              + QStringLiteral("</") + name + QStringLiteral(">")
                                        : QString());
    m_saveDate = s.readDate(text, kSaveDate);
    m_directory.fromText(s.readBlock(text, kLdap));
    return true;
}

WDOColumnValuePairs clsQuendelServerConfiguration::getColumnValuePairs()
{
    // All settings travel in this one value, so a new setting needs no new column.
    return {{QStringLiteral("Configuration"), modCompressedString::writeObjectToCompressedBuffer(*this)}};
}

bool clsQuendelServerConfiguration::loadFromRS(clsWDORecordset* recordset, bool)
{
    if (!modTableRow::isOnRow(recordset))
        return false;
    const QByteArray stored = modTableRow::readBytes(*recordset, QStringLiteral("Configuration"));
    // An empty column leaves the present settings as they are; the ID is still taken and the load
    // counts as done.
    if (!stored.isEmpty())
        modCompressedString::readObjectFromCompressedBuffer(*this, stored);
    m_id = modTableRow::readInt(*recordset, QStringLiteral("ID"));
    return true;
}

bool clsQuendelServerConfiguration::AddToServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->AddQuendelServerConfiguration(this);
}

bool clsQuendelServerConfiguration::UpdateOnServer()
{
    auto dbi = modApp::getDBIPrd();
    return dbi && dbi->modifyQuendelServerConfiguration(this);
}

bool clsQuendelServerConfiguration::GetLatestCopyFromServer()
{
    auto dbi = modApp::getDBIPrd();
    const auto stored = dbi ? dbi->getQuendelServerConfiguration() : nullptr;
    // Without an interface or a stored configuration the local settings stay untouched.
    if (!stored)
        return false;
    assignObject(stored.get());
    return true;
}

QString clsQuendelServerConfiguration::getSecurityPolicyText() const
{
    const QString now = m_policy->writeObject();
    // While the policy still writes what it wrote just after reading, the original text is
    // returned character for character, so items the policy class does not know survive. Once it
    // has been changed, the text is made from the object.
    if (now == m_policyAsRead)
        return m_securityPolicy;
    return TaggedTextSerializer::instance().readBlock(now, kSecurityPolicy);
}

void clsQuendelServerConfiguration::setSecurityPolicyText(const QString& text)
{
    m_securityPolicy = text;
    // A new object is made each time, so nothing of the former policy remains and a pointer taken
    // earlier no longer refers to the current one.
    m_policy = std::make_shared<clsSecurityPolicy>();
    if (!text.isEmpty())
        m_policy->readObject(text);
    // The baseline is the policy's own output, not the text given, since the two can differ
    // without any edit.
    m_policyAsRead = m_policy->writeObject();
}

void clsQuendelServerConfiguration::setSecurityPolicy(const clsSecurityPolicy* policy)
{
    const clsSecurityPolicy defaults;
    // Changes the policy in place and leaves the baseline alone, so getSecurityPolicyText notices
    // the difference.
    m_policy->assignObject(policy ? policy : &defaults);
}
