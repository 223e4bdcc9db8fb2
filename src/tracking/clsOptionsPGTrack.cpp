/*
 * Turns the tracking options into tagged text and back, and holds their defaults. Both readObject
 * and writeObject walk the table kRows, so one row fixes an entry's key, its form and its place in
 * the text. The lookups captureFor, tasksFor and ruleListFor find the typed member that owns a
 * block; a block without such an owner, such as an e-mail, is held in m_kept as unparsed text and
 * written back. Older key names are accepted on reading, while writing uses the current ones. The
 * constructor runs setDefaults first because setFlag accepts only keys already in the map.
 */
#include "tracking/clsOptionsPGTrack.h"

#include "tracking/clsOptionsNDA.h"

#include "document/modBufferIO.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(clsOptionsPGTrack);

namespace {

// How an entry of the stored form is written: a boolean item, a section of the section format,
// a block named by the key around the nested object's own block, the nested object's own block
// as it is, or an array of eight texts.
enum Form { fItem, fSection, fBlock, fOwnBlock, fArray };

// One entry of the stored form. The key serves both as the stored name and as the key into m_flags
// or m_kept, and the lookups below compare against it, so a renamed key has to change there too.
struct Row {
    const char* key;
    Form form;
    bool readDefault;    // items
    const char* ownTag;  // own blocks: the nested object's save tag
};

// The stored form, in writing order.
const Row kRows[] = {
    {"CheckWatchList", fItem, false, nullptr},
    {"EnableTodaysList", fItem, true, nullptr},
    // Older texts have no photo switch and took a photo.
    {"CapturePhoto", fItem, true, nullptr},
    {"PhotoCaptureOptions", fSection, false, nullptr},
    {"CaptureSignature", fItem, false, nullptr},
    {"SignatureCaptureOptions", fSection, false, nullptr},
    {"ScanFingerprint", fItem, false, nullptr},
    {"FingerprintCaptureOptions", fSection, false, nullptr},
    {"RegistrationAdvancedOptions", fBlock, false, nullptr},
    {"RecordLookupAdvancedOptions", fBlock, false, nullptr},
    {"ScanLicense", fItem, false, nullptr},
    {"RegistrationNDAOptions", fBlock, false, nullptr},
    {"OptionsPGAutoSelect", fOwnBlock, false, "OptionsPGAutoSelect"},
    {"CheckCheckInRules", fItem, false, nullptr},
    {"AllowCheckInWhenRulesPass", fItem, true, nullptr},
    {"CheckInRuleList", fBlock, false, nullptr},
    {"CheckCheckOutRules", fItem, false, nullptr},
    {"AllowCheckOutWhenRulesPass", fItem, true, nullptr},
    {"CheckOutRuleList", fBlock, false, nullptr},
    {"CheckInNDAOptions", fBlock, false, nullptr},
    {"CheckInOutAdvanceOptions", fBlock, false, nullptr},
    {"CaptureSignatureAtCheckIn", fItem, false, nullptr},
    {"CheckInSignatureOptions", fBlock, false, nullptr},
    {"CheckOutNDAOptions", fBlock, false, nullptr},
    {"CaptureSignatureAtCheckOut", fItem, false, nullptr},
    {"CheckOutSignatureOptions", fBlock, false, nullptr},
    {"ShowCheckInAlerts", fItem, false, nullptr},
    {"CheckInAlertList", fBlock, false, nullptr},
    {"ShowCheckOutAlerts", fItem, false, nullptr},
    {"CheckOutAlertList", fBlock, false, nullptr},
    {"EmailOnCheckIn", fItem, false, nullptr},
    {"CheckInEmail", fBlock, false, nullptr},
    {"EmailOnCheckOut", fItem, false, nullptr},
    {"CheckOutEmail", fBlock, false, nullptr},
    {"EmailOnAbsent", fItem, false, nullptr},
    {"AbsentEmail", fBlock, false, nullptr},
    {"EmailOnRegistration", fItem, false, nullptr},
    {"RegistrationEmail", fBlock, false, nullptr},
    {"SendCalendarInviteOnRegistration", fItem, false, nullptr},
    {"RegistrationCalendarInvite", fBlock, false, nullptr},
    {"AttendanceAdvancedOptions", fBlock, false, nullptr},
    {"ManualUpdateOnCheckIn", fItem, false, nullptr},
    {"ManualUpdateFieldsOnCheckIn", fArray, false, nullptr},
    {"PerformManualUpdateBeforeCheckIn", fItem, false, nullptr},
    {"ManualUpdateOnCheckOut", fItem, false, nullptr},
    {"ManualUpdateFieldsOnCheckOut", fArray, false, nullptr},
    {"PerformManualUpdateBeforeCheckOut", fItem, false, nullptr},
    {"TardyOptions", fOwnBlock, false, "TardyOptions"},
    {"OptionsInventoryControl", fOwnBlock, false, "OptionsInventoryControl"},
};

// Boolean items and blocks that older texts stored under another key.
const QMap<QString, QString>& olderKeys()
{
    // Maps the current key to the older one. A key without an entry gives an empty text, which
    // readObject takes to mean that there is no older name.
    static const QMap<QString, QString> keys{
        {QStringLiteral("CheckCheckInRules"), QStringLiteral("CheckAccessRules")},
        {QStringLiteral("CheckInRuleList"), QStringLiteral("AccessRuleList")},
        {QStringLiteral("ShowCheckInAlerts"), QStringLiteral("DisplayAlerts")},
        {QStringLiteral("CheckInAlertList"), QStringLiteral("AlertList")},
    };
    return keys;
}

QStringList toTexts(const QVariantList& values)
{
    QStringList out;
    for (const QVariant& v : values)
        out << v.toString();
    return out;
}

} // namespace

// Older texts kept the registration agreement as the switch "DisplayNDA" and the text's first
// "CompositeField" block; the agreement's other values keep their defaults.
QString clsOptionsPGTrack::olderRegistrationAgreement(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    clsOptionsNDA agreement;
    // Puts the two old pieces into the shape the agreement reads now: DisplayNDA on becomes
    // ShowNDA on, followed by the field block. A missing switch counts as off.
    agreement.readObject(s.writeBoolean(QStringLiteral("ShowNDA"), s.readBoolean(text, QStringLiteral("DisplayNDA"), false))
                         + QStringLiteral("\r\n") + s.readTaggedBlock(text, QStringLiteral("CompositeField")));
    return agreement.writeObject();
}

clsOptionsPGTrack::clsOptionsPGTrack() { setDefaults(); }

void clsOptionsPGTrack::setDefaults()
{
    m_flags.clear();
    for (const Row& row : kRows)
        if (row.form == fItem)
            m_flags.insert(QString::fromLatin1(row.key), false);
    // CapturePhoto stays false here although its row reads as true when missing: a new holder
    // takes no photo, while a stored text without the switch does.
    m_flags[QStringLiteral("EnableTodaysList")] = true;
    m_flags[QStringLiteral("AllowCheckInWhenRulesPass")] = true;
    m_flags[QStringLiteral("AllowCheckOutWhenRulesPass")] = true;
    m_autoSelect = clsOptionsPGAutoSelect();
    for (auto& capture : m_captures)
        capture.assignObject(nullptr);
    m_inventory.initializeObject();
    m_registration.assignObject(nullptr);
    m_recordLookup.assignObject(nullptr);
    m_checkInOut.assignObject(nullptr);
    m_attendance.assignObject(nullptr);
    m_tardy.assignObject(nullptr);
    m_manualCheckIn = eightFields({});
    m_manualCheckOut = eightFields({});
    for (int i = 0; i < 2; ++i) {
        m_ruleLists[i].clearList();
        m_ruleListStored[i] = false;
    }
    // Without this, blocks kept from an earlier text would turn up again in the next one written.
    m_kept.clear();
}

// The position in the key list is the index into m_captures, so the order of the keys matters;
// CheckInSignatureOptions, for instance, is index 3. Null means that no capture owns the key, and
// readObject and writeObject then try the next kind of owner.
clsOptionsPGImageCapture* clsOptionsPGTrack::captureFor(const QString& key)
{
    static const QStringList keys{QStringLiteral("PhotoCaptureOptions"), QStringLiteral("SignatureCaptureOptions"),
                                  QStringLiteral("FingerprintCaptureOptions"), QStringLiteral("CheckInSignatureOptions"),
                                  QStringLiteral("CheckOutSignatureOptions")};
    const int i = int(keys.indexOf(key));
    return i < 0 ? nullptr : &m_captures[i];
}

const clsOptionsPGImageCapture* clsOptionsPGTrack::captureFor(const QString& key) const
{
    return const_cast<clsOptionsPGTrack*>(this)->captureFor(key);
}

clsOptionsPGTaskSwitches* clsOptionsPGTrack::tasksFor(const QString& key)
{
    if (key == QLatin1String("RegistrationAdvancedOptions"))
        return &m_registration;
    if (key == QLatin1String("RecordLookupAdvancedOptions"))
        return &m_recordLookup;
    // Stored texts carry this spelling.
    if (key == QLatin1String("CheckInOutAdvanceOptions"))
        return &m_checkInOut;
    if (key == QLatin1String("AttendanceAdvancedOptions"))
        return &m_attendance;
    return nullptr;
}

// Replaces the whole list; null leaves it empty. Index 0 is check-in and 1 is check-out. The mark
// in m_ruleListStored is not touched.
void clsOptionsPGTrack::setRuleList(int index, const clsItemDescList* rules)
{
    // Clearing first would empty the source as well when a caller passes the very list held here.
    if (rules == &m_ruleLists[index])
        return;
    m_ruleLists[index].clearList();
    if (rules)
        m_ruleLists[index].assignObject(rules);
}

clsItemDescList* clsOptionsPGTrack::ruleListFor(const QString& key)
{
    if (key == QLatin1String("CheckInRuleList"))
        return &m_ruleLists[0];
    if (key == QLatin1String("CheckOutRuleList"))
        return &m_ruleLists[1];
    return nullptr;
}

void clsOptionsPGTrack::setFlag(const QString& key, bool on)
{
    // Unknown keys are ignored, so the map keeps to the item rows and a mistyped name has no
    // effect.
    if (m_flags.contains(key))
        m_flags[key] = on;
}

void clsOptionsPGTrack::setAutoSelectOptions(const clsOptionsPGAutoSelect* rule)
{
    m_autoSelect = clsOptionsPGAutoSelect();
    m_autoSelect.assignObject(rule);
}

// Brings a list to nine slots, with the fields at 1 to 8 and slot 0 left empty. Given the three
// texts x, A and B, x is dropped, slot 1 holds A, slot 2 holds B and 3 to 8 are empty; whatever
// stands at position 9 or later is cut off.
QStringList clsOptionsPGTrack::eightFields(const QStringList& given)
{
    QStringList out(9);
    for (int i = 1; i <= 8 && i < given.size(); ++i)
        out[i] = given.at(i);
    return out;
}

// An unknown purpose gives a list with no slots at all, not nine empty ones, so check the size
// before indexing.
QStringList clsOptionsPGTrack::getManualUpdateFieldsFor(int purpose) const
{
    switch (purpose) {
    case mupCheckIn: return getManualUpdateFieldsOnCheckIn();
    case mupCheckOut: return getManualUpdateFieldsOnCheckOut();
    case mupMarkTardy: return m_tardy.getManualUpdateFieldsOnMarkTardy();
    default: return {};
    }
}

// The tardy fields live in m_tardy and not in a list of this class; an unknown purpose changes
// nothing.
void clsOptionsPGTrack::setManualUpdateFieldsFor(int purpose, const QStringList& fields)
{
    if (purpose == mupCheckIn)
        setManualUpdateFieldsOnCheckIn(fields);
    else if (purpose == mupCheckOut)
        setManualUpdateFieldsOnCheckOut(fields);
    else if (purpose == mupMarkTardy)
        m_tardy.setManualUpdateFieldsOnMarkTardy(fields);
}

// Needs both the switch and at least one named field: a switch that is on with only empty fields
// still counts as not configured.
bool clsOptionsPGTrack::getIsManualUpdateConfiguredFor(int purpose) const
{
    const auto named = [](const QStringList& fields) {
        return std::any_of(fields.cbegin(), fields.cend(), [](const QString& f) { return !f.isEmpty(); });
    };
    switch (purpose) {
    case mupCheckIn: return getManualUpdateOnCheckIn() && named(m_manualCheckIn);
    case mupCheckOut: return getManualUpdateOnCheckOut() && named(m_manualCheckOut);
    case mupMarkTardy: return m_tardy.getManualUpdateOnMarkTardy() && named(m_tardy.getManualUpdateFieldsOnMarkTardy());
    default: return false;
    }
}

void clsOptionsPGTrack::assignObject(const clsOptionsPGTrack* other)
{
    if (!other) {
        setDefaults();
        return;
    }
    m_flags = other->m_flags;
    setAutoSelectOptions(&other->m_autoSelect);
    for (int i = 0; i < 5; ++i)
        m_captures[i].assignObject(&other->m_captures[i]);
    // Copied too, so that an edited copy written back keeps the group's inventory settings.
    m_inventory.assignObject(&other->m_inventory);
    m_registration.assignObject(&other->m_registration);
    m_recordLookup.assignObject(&other->m_recordLookup);
    m_checkInOut.assignObject(&other->m_checkInOut);
    m_attendance.assignObject(&other->m_attendance);
    m_tardy.assignObject(&other->m_tardy);
    m_manualCheckIn = other->m_manualCheckIn;
    m_manualCheckOut = other->m_manualCheckOut;
    for (int i = 0; i < 2; ++i) {
        setRuleList(i, &other->m_ruleLists[i]);
        // setRuleList does not carry the mark, and without it a list that was stored empty would
        // vanish from the copy's text.
        m_ruleListStored[i] = other->m_ruleListStored[i];
    }
    m_kept = other->m_kept;
}

bool clsOptionsPGTrack::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsPGTrack*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

// Reads over the current values, and empty text changes nothing. What a missing entry does depends
// on its form: an item falls back to its row's default, a rule list becomes empty, and a section,
// capture block, task block, kept block or array stays as it was. Start from a fresh or reset
// object if no old value should remain.
bool clsOptionsPGTrack::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    for (const Row& row : kRows) {
        const QString key = QString::fromLatin1(row.key);
        const QString older = olderKeys().value(key);
        // The older name wins when the text holds both. With DisplayAlerts present, for example,
        // its value goes into the flag ShowCheckInAlerts.
        const QString readKey = !older.isEmpty() && s.hasTag(text, older) ? older : key;
        switch (row.form) {
        case fItem:
            setFlag(key, s.readBoolean(text, readKey, row.readDefault));
            break;
        case fSection:
            // Two layers come off: the section named by the key, then the capture's own block
            // inside it. The lookup's result is used without a null check, so a new section row
            // needs its key in captureFor.
            if (modBufferIO::isBlockPresent(text, key))
                captureFor(key)->readObject(s.readBlock(modBufferIO::readBlock(text, key), QStringLiteral("OptionPGImageCapture")));
            break;
        case fBlock: {
            if (auto* capture = captureFor(key)) {
                if (s.hasTag(text, key))
                    capture->readObject(s.readBlock(s.readBlock(text, key), capture->getSaveTag()));
                break;
            }
            if (auto* tasks = tasksFor(key)) {
                if (s.hasTag(text, key))
                    tasks->readObject(s.readBlock(text, key));
                break;
            }
            if (auto* rules = ruleListFor(key)) {
                // Remembers that the block was there even if it held no rules, which the list
                // itself cannot tell.
                const bool stored = s.hasTag(text, readKey);
                rules->clearList();
                if (stored)
                    rules->readObject(s.readBlock(text, readKey));
                m_ruleListStored[rules == &m_ruleLists[0] ? 0 : 1] = stored;
                break;
            }
            QString content;
            if (key == QLatin1String("CheckInEmail") && s.hasTag(text, QStringLiteral("EmailNotification")))
                // Older texts hold the check-in e-mail bare; current ones hold it first as well.
                content = s.readTaggedBlock(text, QStringLiteral("EmailNotification"));
            else if (s.hasTag(text, readKey))
                content = s.readBlock(text, readKey);
            else if (key == QLatin1String("RegistrationNDAOptions") && s.hasTag(text, QStringLiteral("DisplayNDA")))
                content = olderRegistrationAgreement(text);
            // Filed under the current key even when read from an older one, so the next writing
            // moves it over. Empty content does not remove what was kept before.
            if (!content.isEmpty())
                m_kept[key] = content;
            break;
        }
        case fOwnBlock: {
            // Found by the nested object's own tag, as no outer block surrounds it; the readBlock
            // calls below then take that tag off. A block that no typed member claims is kept
            // whole as text.
            const QString own = s.readTaggedBlock(text, QString::fromLatin1(row.ownTag));
            if (key == m_autoSelect.getSaveTag())
                m_autoSelect.readObject(s.readBlock(own, key));
            else if (key == m_inventory.getSaveTag())
                m_inventory.readObject(s.readBlock(own, key));
            else if (key == m_tardy.getSaveTag())
                m_tardy.readObject(s.readBlock(own, key));
            else if (!own.isEmpty())
                m_kept[key] = own;
            break;
        }
        case fArray:
            if (s.hasTag(text, key)) {
                const QStringList fields = toTexts(s.readCollection(text, key));
                if (key == QLatin1String("ManualUpdateFieldsOnCheckIn"))
                    setManualUpdateFieldsOnCheckIn(fields);
                else
                    setManualUpdateFieldsOnCheckOut(fields);
            }
            break;
        }
    }
    return true;
}

QString clsOptionsPGTrack::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text;
    for (const Row& row : kRows) {
        const QString key = QString::fromLatin1(row.key);
        switch (row.form) {
        case fItem: text += s.writeBoolean(key, getFlag(key)); break;
        case fSection: text += modBufferIO::writeBlock(key, captureFor(key)->writeObject()); break;
        case fBlock:
            if (const auto* capture = captureFor(key))
                text += s.writeBlock(key, capture->writeObject());
            else if (const auto* tasks = const_cast<clsOptionsPGTrack*>(this)->tasksFor(key))
                text += s.writeBlock(key, tasks->writeObject());
            else if (const auto* rules = const_cast<clsOptionsPGTrack*>(this)->ruleListFor(key)) {
                const int i = rules == &m_ruleLists[0] ? 0 : 1;
                // A list that was stored empty is written empty again, while one that was not
                // stored and has no rules leaves no block.
                if (m_ruleListStored[i] || rules->getNumberOfItemDescs() > 0)
                    text += s.writeBlock(key, rules->writeObject());
            }
            else if (m_kept.contains(key))
                text += s.writeBlock(key, m_kept.value(key));
            break;
        case fOwnBlock:
            if (key == m_autoSelect.getSaveTag())
                text += m_autoSelect.writeObject();
            else if (key == m_inventory.getSaveTag())
                text += m_inventory.writeObject();
            else if (key == m_tardy.getSaveTag())
                text += m_tardy.writeObject();
            else
                text += m_kept.value(key);
            break;
        case fArray: {
            // The whole list goes out, empty slots included, because the fields are told apart by
            // position alone. An array key other than the check-in one counts as check-out, as in
            // readObject.
            const QStringList& fields = key == QLatin1String("ManualUpdateFieldsOnCheckIn") ? m_manualCheckIn : m_manualCheckOut;
            QVariantList values;
            for (const QString& f : fields)
                values << f;
            text += s.writeCollection(key, values);
            break;
        }
        }
    }
    return s.writeBlock(getSaveTag(), text);
}

void clsOptionsPGTrack::setKeptText(const QString& key, const QString& text)
{
    // Empty text means no block at all, so the entry is removed and writeObject skips it. A key
    // that has no kept row in kRows is held here but never written.
    if (text.isEmpty())
        m_kept.remove(key);
    else
        m_kept[key] = text;
}
