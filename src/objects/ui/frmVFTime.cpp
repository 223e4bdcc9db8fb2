/*
 * Adapts a shared editor for points in time, and the dialog around it, to the time of day. The
 * control keeps its own clsVFTime: setVFTime() copies a field in and shows it, getSettings() and
 * setSettings() translate between that field and the base editor's Settings, and getVFTime()
 * writes the controls back before handing the field out. The dialog reaches the control through
 * loadField() and fetchField().
 */
#include "objects/ui/frmVFTime.h"

#include "objects/clsVFTime.h"
#include "platform/Clock.h"

namespace {
wVFMomentEditor::Captions timeCaptions()
{
    wVFMomentEditor::Captions c;
    c.standardOption = QStringLiteral("Use &standard time format: ");
    c.customOption = QStringLiteral("Use c&ustom time format:");
    c.initialTemplate = QStringLiteral("HH:MM:SS AMPM");
    c.templateNotes = QStringLiteral("H = hour  M = minute  S = second");
    c.valueFrame = QStringLiteral("Time &Value");
    c.previewNote = QStringLiteral("Time Preview: ");
    c.templates = {QStringLiteral("HH:MM:SS AMPM"), QStringLiteral("HH:MM AMPM"), QStringLiteral("HH:MM:SS"),
                   QStringLiteral("HH:MM")};
    c.formulas = {QStringLiteral("Current Time"), QStringLiteral("Current Time Plus"), QStringLiteral("Current Time Minus")};
    c.units = {QStringLiteral("Second(s)"), QStringLiteral("Minute(s)"), QStringLiteral("Hour(s)")};
    // Paired by position with the units above, so Minute(s) goes with "n"; reorder both lists
    // together.
    c.unitCodes = {QStringLiteral("s"), QStringLiteral("n"), QStringLiteral("h")};
    return c;
}
} // namespace

wVFTime::wVFTime(QWidget* parent) : wVFMomentEditor(timeCaptions(), parent), m_field(std::make_unique<clsVFTime>())
{
    // Called here because m_field now exists, and a virtual call made from the base constructor
    // would not reach the overrides below.
    fillStandardFormats();
}

// Defined where clsVFTime is complete, since unique_ptr must see the full type to delete it.
wVFTime::~wVFTime() = default;

void wVFTime::setVFTime(const clsVFTime* field)
{
    if (!field)
        return;
    m_field->assignObject(*field);
    writeValuesToUI();
}

clsVFTime* wVFTime::getVFTime()
{
    readValuesFromUI();
    return m_field.get();
}

wVFMomentEditor::Settings wVFTime::getSettings() const
{
    // Filled by position; the third value is fixed at false and setSettings() takes nothing back
    // for it.
    return {m_field->getTimeFormat(), m_field->getFormatString(), false,
            m_field->getTimeFormula(), m_field->getAdjustment(), m_field->getAdjustmentUnit()};
}

void wVFTime::setSettings(const Settings& s)
{
    m_field->setTimeFormat(s.format);
    m_field->setFormatString(s.formatString);
    m_field->setTimeFormula(s.formula);
    m_field->setAdjustment(s.adjustment);
    m_field->setAdjustmentUnit(s.unit);
}

QString wVFTime::generate(const QDateTime& moment) const { return m_field->generateTime(moment); }

QDateTime wVFTime::now() const { return Clock::currentDateTime(); }

frmVFTime::frmVFTime(QWidget* parent) : frmVFMomentDialog(QStringLiteral("Time Field"), parent)
{
    wVFTime1 = new wVFTime(this);
    setEditor(wVFTime1);
}

void frmVFTime::initializeVFTime(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    initialize(4, list, descriptor);
}

// A field of another type casts to null, which setVFTime() ignores, so the control keeps what it
// had.
void frmVFTime::loadField(const infVariableField* field) { wVFTime1->setVFTime(dynamic_cast<const clsVFTime*>(field)); }

const infVariableField* frmVFTime::fetchField() { return wVFTime1->getVFTime(); }
