/*
 * Turns the start-up options into tagged text and back, so that one program instance can hand them
 * to another. writeObject and readObject must use the same tags, since a value is found by its tag
 * alone. Construction fills in the product code, and applyPropertiesToAppFeatures passes the two
 * interface values on to the edition features.
 */
#include "app/clsAppStartup.h"

#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modProductBuild.h"
#include "base/modClasses.h"
#include "platform/CipherHelper.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsAppStartup);

clsAppStartup::clsAppStartup() { initializeObject(); }

// Before the edition features are initialised, the product code comes from the build. Either way
// the default in the member declaration is replaced.
void clsAppStartup::initializeObject()
{
    auto features = modApp::getEditionFeatures();
    m_parentProduct = features && features->isInitialized() ? features->getProductCode()
                                                             : modProductBuild::getBuildProductCode();
}

bool clsAppStartup::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsAppStartup*>(&other);
    if (!o)
        return false;
    // The plain assignment copies the callback as well, which would tie this record to the other
    // one's owner. It is saved before and put back after.
    auto owner = eveGetActiveAppInfo;
    *this = *o;
    eveGetActiveAppInfo = owner;
    return true;
}

QString clsAppStartup::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The password travels enciphered: the record is passed on a command line.
    const QString password = m_password.isEmpty() ? QString() : CipherHelper::forInstallation().encipher(m_password);
    QString text;
    text += s.writeBoolean(QStringLiteral("AutoLogin"), m_autoLogin);
    text += s.writeString(QStringLiteral("UserName"), m_username);
    text += s.writeString(QStringLiteral("Password"), password);
    text += s.writeBoolean(QStringLiteral("AutoSelectInterface"), m_autoSelectInterface);
    text += s.writeValue(QStringLiteral("AppInterface"), m_appInterface);
    text += s.writeValue(QStringLiteral("AppDesignMode"), m_appDesignMode);
    text += s.writeValue(QStringLiteral("ParentProduct"), m_parentProduct);
    text += s.writeBoolean(QStringLiteral("IsChild"), m_isChild);
    text += s.writeBoolean(QStringLiteral("AutoSelectLanguage"), m_autoSelectLanguage);
    text += s.writeValue(QStringLiteral("AppLanguage"), m_appLanguage);
    text += s.writeBoolean(QStringLiteral("StartNewDocWizard"), m_startNewDocWizard);
    text += s.writeString(QStringLiteral("NewDocFileName"), m_newDocFileName);
    text += s.writeBoolean(QStringLiteral("AllowDatabaseSource"), m_allowDatabaseSource);
    return s.writeBlock(getSaveTag(), text);
}

// Missing entries are treated differently by type. An integer keeps its present value, so a record
// without ParentProduct leaves the product code set at construction; a missing boolean is reset to
// false, or to true for AllowDatabaseSource. The result is true whatever the text holds.
bool clsAppStartup::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    auto readInt = [&](const char* key, int& field) { field = s.readInt(text, QString::fromLatin1(key), field); };
    m_autoLogin = s.readBoolean(text, QStringLiteral("AutoLogin"), false);
    m_username = s.readString(text, QStringLiteral("UserName"));
    const QString stored = s.readString(text, QStringLiteral("Password"));
    m_password = stored.isEmpty() ? QString() : CipherHelper::forInstallation().decipher(stored);
    m_autoSelectInterface = s.readBoolean(text, QStringLiteral("AutoSelectInterface"), false);
    readInt("AppInterface", m_appInterface);
    readInt("AppDesignMode", m_appDesignMode);
    readInt("ParentProduct", m_parentProduct);
    m_isChild = s.readBoolean(text, QStringLiteral("IsChild"), false);
    m_autoSelectLanguage = s.readBoolean(text, QStringLiteral("AutoSelectLanguage"), false);
    readInt("AppLanguage", m_appLanguage);
    m_startNewDocWizard = s.readBoolean(text, QStringLiteral("StartNewDocWizard"), false);
    m_newDocFileName = s.readString(text, QStringLiteral("NewDocFileName"));
    m_allowDatabaseSource = s.readBoolean(text, QStringLiteral("AllowDatabaseSource"), true);
    return true;
}

// Only these two values go to the features; nothing happens while there are none. Reading a record
// does not do this by itself, so the caller has to ask for it.
void clsAppStartup::applyPropertiesToAppFeatures() const
{
    auto features = modApp::getEditionFeatures();
    if (!features)
        return;
    features->setInterfaceMode(m_appInterface);
    features->setEditOnlyMode(m_appDesignMode);
}
