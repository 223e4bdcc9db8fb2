/*
 * Manages the settings of one workstation: copies them, stores them as a tagged block and looks up
 * printer settings by card source. Two lists hold printer settings keyed by card source ID, and a
 * source without an entry falls back to a printer of the profile. The profile, dialog options,
 * image attributes and lists are nested objects that read and write their own text. readObject
 * removes their blocks from a working copy before it searches for plain keys. Questions about
 * single tasks are passed on to the profile.
 */
#include "workstation/clsWorkstation.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modFilePathsCommon.h"

#include <QDir>
#include <QFileInfo>

RALLYON_REGISTER_CLASS(clsWorkstation);

namespace {
const QString kDialogOptions = QStringLiteral("OptionsShowDialogs");
const QString kImageAttributes = QStringLiteral("DefaultImageAttributes");
const QString kRecipients = QStringLiteral("SavedRecipients");
// The spelling is part of the stored format: with another one, lists saved earlier would no longer
// be found.
const QString kPrinterSettings = QStringLiteral("CardSourcPrinterSettingsList");
const QString kAltPrinterSettings = QStringLiteral("AltDesignPrinterSettingsList");
} // namespace

void clsWorkstation::assignObject(const clsWorkstation* other)
{
    if (other == this)
        return;
    const clsWorkstation* from = other;
    std::unique_ptr<clsWorkstation> fresh;
    if (!from) {
        fresh = std::make_unique<clsWorkstation>();
        from = fresh.get();
    }
    m_locationId = from->m_locationId;
    // Copied as stored, without the folder check in setWorkingDirectory, so an empty value stays
    // empty.
    m_workingDirectory = from->m_workingDirectory;
    m_undoRedoLevel = from->m_undoRedoLevel;
    m_currentCardSourceId = from->m_currentCardSourceId;
    m_saveAsDPI = from->m_saveAsDPI;
    m_dialogOptions.assignObject(&from->m_dialogOptions);
    m_displayUnits = from->m_displayUnits;
    m_recipients = from->m_recipients;
    m_acquisitionDevice = from->m_acquisitionDevice;
    setDefaultImageAttributes(&from->m_imageAttributes);
    m_profile.assignObject(&from->m_profile);
    m_printerSettings.assignObject(&from->m_printerSettings);
    m_altPrinterSettings.assignObject(&from->m_altPrinterSettings);
}

void clsWorkstation::setDialogOptions(const clsOptionsDialogs* options)
{
    // Handing the held object back does nothing, which avoids assigning it from itself. Other
    // pointers, null included, go on to clsOptionsDialogs.
    if (options != &m_dialogOptions)
        m_dialogOptions.assignObject(options);
}

void clsWorkstation::setCardSourcePrinterSettingList(const clsItemDescList* list)
{
    if (list != &m_printerSettings)
        m_printerSettings.assignObject(list);
}

void clsWorkstation::setAltDesignPrinterSettingList(const clsItemDescList* list)
{
    if (list != &m_altPrinterSettings)
        m_altPrinterSettings.assignObject(list);
}

// Returns null in three cases: no entry for the ID, an entry without an item, or an item of
// another class. The pointer carries no ownership and is good only while the list holds that item.
clsPrinterSettings* clsWorkstation::settingsIn(const clsItemDescList& list, int cardSourceId)
{
    const auto desc = list.getItemDescByID(cardSourceId);
    const auto item = desc ? desc->getItem() : nullptr;
    return dynamic_cast<clsPrinterSettings*>(item.get());
}

void clsWorkstation::storeIn(clsItemDescList& list, int cardSourceId, const clsPrinterSettings* settings)
{
    const clsPrinterSettings defaults;
    // given may point at the local defaults, which end with this call, so the list must not keep
    // the pointer itself.
    const clsPrinterSettings* given = settings ? settings : &defaults;
    // A listed ID gets its item replaced, so storing twice for ID 7 adds one entry, not two. That
    // entry is named "7" and has the ID 7.
    if (const auto desc = list.getItemDescByID(cardSourceId))
        desc->setItem(given);
    else
        list.addItem(QString::number(cardSourceId), given, cardSourceId);
}

// Returns a live reference. Without an entry it refers to the profile's first printer, so an edit
// through it changes the fallback for every card source that has no entry. Use
// setPrinterSettingsForCardSourceID to give one source its own settings.
clsPrinterSettings& clsWorkstation::getPrinterSettingsForCardSourceID(int cardSourceId)
{
    clsPrinterSettings* stored = settingsIn(m_printerSettings, cardSourceId);
    return stored ? *stored : m_profile.getDeviceOptions().getPrinter1Settings();
}

void clsWorkstation::setPrinterSettingsForCardSourceID(int cardSourceId, const clsPrinterSettings* settings)
{
    storeIn(m_printerSettings, cardSourceId, settings);
}

clsPrinterSettings& clsWorkstation::getAltDesignPrinterSettingsForCardSourceID(int cardSourceId)
{
    clsPrinterSettings* stored = settingsIn(m_altPrinterSettings, cardSourceId);
    return stored ? *stored : m_profile.getDeviceOptions().getPrinter2Settings();
}

// The number is the same key that getAltDesignPrinterSettingsForCardSourceID looks up. Until a
// value is stored for it, that getter answers with the profile's second printer.
void clsWorkstation::setAltDesignPrinterSettingsForGroupID(int cardSourceId, const clsPrinterSettings* settings)
{
    storeIn(m_altPrinterSettings, cardSourceId, settings);
}

void clsWorkstation::setDefaultImageAttributes(const clsImageAttributes* attributes)
{
    const clsImageAttributes defaults;
    m_imageAttributes.assignObject(attributes ? attributes : &defaults);
}

bool clsWorkstation::saveNewRecipient(const QString& recipient)
{
    // The comparison is exact, including case, and a known name keeps its place. With A, B stored,
    // saving C gives C, A, B and true; saving B then changes nothing and gives false.
    if (m_recipients.contains(recipient))
        return false;
    m_recipients.prepend(recipient);
    return true;
}

bool clsWorkstation::areSettingsSuitableForSingleTask(int task) const
{
    // For -1 the answer is false and the profile is not asked.
    return task != -1 && m_profile.areSettingsSuitableForSingleTask(task);
}

void clsWorkstation::adjustSettingsForSingleTask(int task)
{
    if (task != -1)
        m_profile.adjustSettingsForSingleTask(task);
}

QString clsWorkstation::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QVariantList recipients;
    for (const QString& r : m_recipients)
        recipients << r;
    QString c;
    c += s.writeValue(QStringLiteral("LocationID"), m_locationId);
    c += s.writeValue(QStringLiteral("CurrentCardsourceID"), m_currentCardSourceId);
    // Writes the member and not the result of getWorkingDirectory, so the fallback folder is not
    // stored as if it had been chosen.
    c += s.writeString(QStringLiteral("WorkingDirectory"), m_workingDirectory);
    c += s.writeValue(QStringLiteral("UndoRedoLevel"), m_undoRedoLevel);
    c += s.writeValue(QStringLiteral("SaveAsDPI"), m_saveAsDPI);
    c += s.writeString(QStringLiteral("DefaultAcquistionDevice"), m_acquisitionDevice);
    c += s.writeValue(QStringLiteral("DisplayUnits"), m_displayUnits);
    c += m_dialogOptions.writeObject();
    c += s.writeBlock(kImageAttributes, m_imageAttributes.writeObject());
    c += m_profile.writeObject();
    c += s.writeCollection(kRecipients, recipients);
    c += s.writeBlock(kPrinterSettings, m_printerSettings.writeObject());
    c += s.writeBlock(kAltPrinterSettings, m_altPrinterSettings.writeObject());
    return s.writeBlock(getSaveTag(), c);
}

bool clsWorkstation::readObject(const QString& text)
{
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    // Tested before the block is cut out, because the choice of text for m_profile further down
    // still depends on it.
    const bool hasProfile = s.hasTag(own, m_profile.getSaveTag());
    const QString profile = hasProfile ? s.takeBlock(own, m_profile.getSaveTag()) : QString();
    const QString image = s.readBlock(own, kImageAttributes);
    s.takeBlock(own, kImageAttributes);
    m_dialogOptions.readObject(s.readBlock(own, kDialogOptions));
    s.takeBlock(own, kDialogOptions);
    m_printerSettings.readObject(s.readBlock(own, kPrinterSettings));
    s.takeBlock(own, kPrinterSettings);
    m_altPrinterSettings.readObject(s.readBlock(own, kAltPrinterSettings));
    s.takeBlock(own, kAltPrinterSettings);

    // Both IDs keep their present value when the key is missing, whereas the numbers after them
    // fall back to fixed values: 10, 72 and 1.
    m_locationId = s.readInt(own, QStringLiteral("LocationID"), m_locationId);
    m_currentCardSourceId = s.readInt(own, QStringLiteral("CurrentCardsourceID"), m_currentCardSourceId);
    // The setter checks the folder on this machine, so a stored path that is not a directory here
    // becomes empty.
    setWorkingDirectory(s.readString(own, QStringLiteral("WorkingDirectory")));
    setUndoRedoLevel(s.readInt(own, QStringLiteral("UndoRedoLevel"), 10));
    m_saveAsDPI = s.readInt(own, QStringLiteral("SaveAsDPI"), 72);
    m_acquisitionDevice = s.readString(own, QStringLiteral("DefaultAcquistionDevice"));
    m_displayUnits = s.readInt(own, QStringLiteral("DisplayUnits"), 1);
    m_imageAttributes.readObject(image);
    // An older layout kept the profile's keys in this block itself.
    m_profile.readObject(hasProfile ? profile : own);
    QStringList recipients;
    for (const QVariant& v : s.readCollection(own, kRecipients))
        recipients << v.toString();
    // Replaces the earlier list as a whole, so recipients held before the call are not mixed with
    // those read.
    m_recipients = recipients;
    return true;
}

void clsWorkstation::setWorkingDirectory(const QString& path)
{
    // The path is trimmed and normalized before the test: " C:/Data/../Cards/ " becomes "C:/Cards"
    // and is kept if that directory exists. Blank text, a missing folder or the path of a file
    // stores an empty string, which getWorkingDirectory answers with the program folder.
    const QString folder = QDir::cleanPath(path.trimmed());
    m_workingDirectory = !path.trimmed().isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

QString clsWorkstation::getWorkingDirectory() const
{
    // Stored empty, so that a moved program still starts in its own folder.
    return m_workingDirectory.isEmpty() ? modFilePathsCommon::getProgramFolder() : m_workingDirectory;
}

bool clsWorkstation::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWorkstation*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}
