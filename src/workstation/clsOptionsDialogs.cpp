/*
 * Keeps a workstation's dialog choices as tagged text and copies them between objects. readObject
 * stores through the setters while writeObject takes the fields directly, and the two must name
 * the same eight keys. A text is read over the object's current state, so what a missing key means
 * depends on the fallback given on each line.
 */
#include "workstation/clsOptionsDialogs.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsDialogs);

namespace {
// The stored keys keep their historic spelling.
const QString kLoadProfile = QStringLiteral("ShowLoadWorksationProfileDialog");
// Reading and writing share these two constants. Correcting the spelling would make texts already
// stored miss the key, and the flag would fall back to true.
const QString kCheckForUpdates = QStringLiteral("CheckForUpdatesAtStarup");
} // namespace

void clsOptionsDialogs::assignObject(const clsOptionsDialogs* other)
{
    // Declared outside the if because other may point at it until the copy below is done.
    const clsOptionsDialogs defaults;
    if (!other)
        other = &defaults;
    *this = *other;
}

bool clsOptionsDialogs::assignObject(const infPersistentObject& other)
{
    // The null test matters: passing null on would reset this object to the defaults instead of
    // refusing the foreign class.
    const auto* typed = dynamic_cast<const clsOptionsDialogs*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

bool clsOptionsDialogs::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    setShowLayersDialog(s.readBoolean(text, QStringLiteral("ShowLayersDialog"), false));
    setShowWelcomeDialog(s.readBoolean(text, QStringLiteral("ShowWelcomeDialog"), true));
    setShowAuthorizationSetupDialog(s.readBoolean(text, QStringLiteral("ShowAuthorizationSetupDialog"), true));
    setShowLoadWorkstationProfileDialog(s.readBoolean(text, kLoadProfile, true));
    // A stored text without the key comes from a workstation that has passed the step.
    setDataCenterDialogShown(s.readBoolean(text, QStringLiteral("DataCenterDialogShown"), true));
    setCheckForUpdatesAtStartup(s.readBoolean(text, kCheckForUpdates, true));
    // A missing date or wizard choice keeps the current value, where the flags above take fixed
    // fallbacks.
    setLastUpdateCheck(s.readDate(text, QStringLiteral("LastUpdateCheck"), m_lastUpdateCheck));
    setLastFilterWizardChoice(s.readInt(text, QStringLiteral("LastFilterWizardChoice"), m_lastFilterWizardChoice));
    return true;
}

QString clsOptionsDialogs::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("ShowLayersDialog"), m_showLayers)
                                          + s.writeBoolean(QStringLiteral("ShowWelcomeDialog"), m_showWelcome)
                                          + s.writeBoolean(QStringLiteral("ShowAuthorizationSetupDialog"), m_showAuthorizationSetup)
                                          + s.writeBoolean(kLoadProfile, m_showLoadProfile)
                                          + s.writeBoolean(QStringLiteral("DataCenterDialogShown"), m_dataCenterDialogShown)
                                          + s.writeBoolean(kCheckForUpdates, m_checkForUpdates)
                                          + s.writeDate(QStringLiteral("LastUpdateCheck"), m_lastUpdateCheck)
                                          + s.writeValue(QStringLiteral("LastFilterWizardChoice"), m_lastFilterWizardChoice));
}
