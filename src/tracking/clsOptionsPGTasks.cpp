/*
 * Gives the holders of task-screen options one shared way to reset, read, write and copy their
 * switches. The base class walks the list of keys and defaults that each derived constructor hands
 * it, and a derived class adds code only for values that are not switches, through the extra
 * hooks. Text goes through TaggedTextSerializer, and a written object is wrapped in the block
 * named by its save tag.
 */
#include "tracking/clsOptionsPGTasks.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsOptionsPGRecordLookup);
RALLYON_REGISTER_CLASS(clsOptionsPGCheckInOut);
RALLYON_REGISTER_CLASS(clsOptionsPGRegistration);
RALLYON_REGISTER_CLASS(clsOptionsPGAttendance);

// The reset fills m_values with a value for each key. While this constructor runs, resetExtra
// reaches the empty base version and not an override, so a derived class's own fields need initial
// values in their declarations.
clsOptionsPGTaskSwitches::clsOptionsPGTaskSwitches(QList<Switch> switches) : m_switches(std::move(switches)) { reset(); }

void clsOptionsPGTaskSwitches::reset()
{
    for (const Switch& sw : m_switches)
        set(sw.key, sw.defaultValue);
    resetExtra();
}

// Empty text counts as success and leaves the current values alone. Other text overwrites every
// switch: if it lacks DisplayMultipleMatches, a record-lookup holder that had it off gets it on
// again.
bool clsOptionsPGTaskSwitches::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    for (const Switch& sw : m_switches)
        set(sw.key, s.readBoolean(text, QString::fromLatin1(sw.key), sw.defaultValue));
    readExtra(text);
    return true;
}

QString clsOptionsPGTaskSwitches::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString text;
    // The check-in holder names AutomaticallyPrintBadge here, so PreviewWaitTime lands just before
    // that item. The key named must be in m_switches, or writeExtra is not reached at all.
    const char* before = extraBeforeKey();
    for (const Switch& sw : m_switches) {
        if (before && qstrcmp(before, sw.key) == 0)
            text += writeExtra();
        text += s.writeBoolean(QString::fromLatin1(sw.key), get(sw.key));
    }
    if (!before)
        text += writeExtra();
    return s.writeBlock(getSaveTag(), text);
}

bool clsOptionsPGTaskSwitches::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsPGTaskSwitches*>(&other);
    // The class names are compared because the holders share this base: a registration holder must
    // not take attendance switches, and copyExtra relies on the match for its downcast. m_switches
    // needs no copy, as equal classes build equal lists.
    if (!typed || typed->getClassName() != getClassName())
        return false;
    m_values = typed->m_values;
    copyExtra(*typed);
    return true;
}

clsOptionsPGRecordLookup::clsOptionsPGRecordLookup()
    : clsOptionsPGTaskSwitches({{"MaskIDInput", false}, {"UseStrictMatching", false}, {"DisplayMultipleMatches", true},
                                {"AllowLookupFromList", true}, {"AllowCardActivation", true}, {"AllowCardDeactivation", true}})
{
}

void clsOptionsPGRecordLookup::assignObject(const clsOptionsPGRecordLookup* other)
{
    if (other)
        clsOptionsPGTaskSwitches::assignObject(*other);
    else
        reset();
}

clsOptionsPGCheckInOut::clsOptionsPGCheckInOut()
    : clsOptionsPGTaskSwitches({{"MaskIDInput", false}, {"AllowDetailedLookup", true}, {"UseStrictMatching", false},
                                {"DisplayMultipleMatches", true}, {"AllowLookupFromList", true}, {"PreviewRecord", true},
                                {"AutoCheckInOutFromPreview", true}, {"AutomaticallyPrintBadge", false}})
{
}

void clsOptionsPGCheckInOut::assignObject(const clsOptionsPGCheckInOut* other)
{
    if (other)
        clsOptionsPGTaskSwitches::assignObject(*other);
    else
        reset();
}

QString clsOptionsPGCheckInOut::writeExtra() const
{
    return TaggedTextSerializer::instance().writeValue(QStringLiteral("PreviewWaitTime"), m_previewWaitTime);
}

void clsOptionsPGCheckInOut::readExtra(const QString& text)
{
    m_previewWaitTime = TaggedTextSerializer::instance().readInt(text, QStringLiteral("PreviewWaitTime"), 2);
}

void clsOptionsPGCheckInOut::copyExtra(const clsOptionsPGTaskSwitches& other)
{
    m_previewWaitTime = static_cast<const clsOptionsPGCheckInOut&>(other).m_previewWaitTime;
}

clsOptionsPGRegistration::clsOptionsPGRegistration()
    : clsOptionsPGTaskSwitches({{"AutomaticallyPrintBadge", false}, {"ShowPrintButton", true}, {"AutomatciallyCheckIn", true},
                                {"ShowCheckInButton", false}, {"AutomaticallyActivateCard", false},
                                {"ShowActivateCardButton", false}})
{
}

void clsOptionsPGRegistration::assignObject(const clsOptionsPGRegistration* other)
{
    if (other)
        clsOptionsPGTaskSwitches::assignObject(*other);
    else
        reset();
}

clsOptionsPGAttendance::clsOptionsPGAttendance()
    : clsOptionsPGTaskSwitches({{"MaskIDInput", false}, {"AllowDetailedLookup", true}, {"UseStrictMatching", false},
                                {"DisplayMultipleMathces", true}, {"AllowLookupFromList", true},
                                {"PrintSlipAutomatically", false}, {"ShowPrintButton", true},
                                {"CheckInAutomatically", false}, {"ShowCheckInButton", true}})
{
}

void clsOptionsPGAttendance::assignObject(const clsOptionsPGAttendance* other)
{
    if (other)
        clsOptionsPGTaskSwitches::assignObject(*other);
    else
        reset();
}
