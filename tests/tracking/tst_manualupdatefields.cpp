/*
 * Follows the fields a user fills in at check-in or check-out from their configuration to the
 * entered values. A card source built in memory names the columns per purpose, and its design text
 * describes them; getSlots joins the two into eight slots. The tests then look at the slots and
 * their defaults, at the control that shows and validates them, and at the dialog that edits the
 * configuration. The clock is fixed around each test because one default is the current date.
 */
#include "common/MessageCapture.h"
#include "data/format/clsDBColumnFormatBoolean.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsDropDownLists.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/format/clsWDORecordView.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownListDesc.h"
#include "data/format/clsDropDownListProperties.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/modManualUpdateFields.h"
#include "tracking/ui/frmManualUpdates.h"
#include "tracking/ui/wManualUpdateFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace modManualUpdateFields;

namespace {
clsWDOColumnAttributes column(const QString& name, int entryType, bool required = false)
{
    clsWDOColumnAttributes a;
    a.setColumnInfo(name, Ado::adVarWChar, false);
    a.setDataEntryType(entryType);
    a.setIsRequired(required);
    return a;
}

void addList(clsWDORecordView& view, const QString& name, const QStringList& entries, bool allowOthers)
{
    clsDropDownListProperties properties;
    for (const QString& e : entries)
        properties.addListEntry(e);
    properties.setAllowNonListEntries(allowOthers);
    auto desc = std::make_shared<clsDropDownListDesc>();
    // Columns refer to a list by this name, so it has to equal the name set in the column's text
    // formatting.
    desc->setDropDownListName(name);
    desc->setDropDownListProperties(&properties);
    view.getDropDownLists()->addDropDownListDesc(desc);
}

// A group whose check-in asks for a required company (default "Acme"), a visit count, the arrival
// date (default today), a badge from an open list (default "Gold", not in it), a level from a closed
// list (default "Z", not in it) and a required Yes/No escort flag; check-out asks for slots 2 and 5.
clsAdminResCardSource cardSource()
{
    clsWDOSession session;
    clsWDORecordView& view = *session.getRecordView();
    auto company = column("Company", detText, true);
    company.setCaption(QStringLiteral("Employer"));
    company.setDefaultValue(QStringLiteral("Acme"));
    company.setDefaultValueUpdateFormula(ufSpecificValue);
    auto arrived = column("Arrived", detDateTime);
    arrived.setDefaultValueUpdateFormula(ufCurrentDate);
    auto badge = column("Badge", detDropDownList);
    badge.getColumnFormatting()->getTextFormatting()->setDropDownListName(QStringLiteral("Badges"));
    badge.setDefaultValue(QStringLiteral("Gold"));
    auto level = column("Level", detDropDownList);
    level.getColumnFormatting()->getTextFormatting()->setDropDownListName(QStringLiteral("Levels"));
    level.setDefaultValue(QStringLiteral("Z"));
    auto escort = column("Escort", detBoolean, true);
    escort.getColumnFormatting()->getBooleanFormatting()->setBooleanStyle(1);
    for (const auto* a : {&company, &arrived, &badge, &level, &escort})
        view.getColumnAttributesList()->add(a);
    // Visits is added last on purpose of no order: slots follow the track options below, not the
    // order of the attributes list.
    const auto visits = column("Visits", detNumeric);
    view.getColumnAttributesList()->add(&visits);
    addList(view, QStringLiteral("Badges"), {"Red", "Blue"}, true);
    addList(view, QStringLiteral("Levels"), {"A", "B"}, false);
    clsAdminResCardSource group;
    // The record view reaches the group only as text: the session is written out and wrapped in a
    // Document block, which getSlots later has to read.
    group.setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), session.writeObject()));
    // Nine entries for eight slots: entry 0 stays empty and entry n belongs to slot n, so Company
    // is slot 1 and Escort slot 6.
    group.getTrackOptions().setManualUpdateFieldsOnCheckIn({"", "Company", "Visits", "Arrived", "Badge", "Level", "Escort", "", ""});
    group.getTrackOptions().setManualUpdateFieldsOnCheckOut({"", "", "Company", "", "", "Visits", "", "", ""});
    return group;
}
} // namespace

class tst_ManualUpdateFields : public QObject
{
    Q_OBJECT

private slots:
    void init() { Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(9, 0))); }
    // Qt Test runs cleanup even after a failed test, so the fixed time can't leak into the next
    // one.
    void cleanup() { Clock::clearFixed(); }

    void slotsFromTheRecordView()
    {
        const clsAdminResCardSource group = cardSource();
        // Purpose 0 is check-in. The result is indexed from 0, so slot n of the configuration is
        // at n - 1.
        const QList<Slot> fieldSlots = getSlots(&group, 0);
        QCOMPARE(fieldSlots.size(), 8);
        QCOMPARE(fieldSlots.at(0).caption, QStringLiteral("Employer"));
        QVERIFY(fieldSlots.at(0).required);
        QCOMPARE(fieldSlots.at(1).inputKind, int(ikNumber));
        QCOMPARE(fieldSlots.at(3).inputKind, int(ikOpenList));
        QCOMPARE(fieldSlots.at(4).inputKind, int(ikClosedList));
        QCOMPARE(fieldSlots.at(5).inputKind, int(ikBoolean));
        // Slot 7 has no column but still takes its place, which keeps the positions of values and
        // slots in step.
        QVERIFY(fieldSlots.at(6).column.isEmpty());
        // The defaults a user who only presses Ok hands in; a closed list falls back to its first item.
        const QStringList defaults = getDefaultValues(fieldSlots);
        QCOMPARE(defaults.at(0), QStringLiteral("Acme"));
        QCOMPARE(defaults.at(3), QStringLiteral("Gold"));
        QCOMPARE(defaults.at(4), QStringLiteral("A"));
        // Escort has no default value of its own; a Yes/No field then starts as "True".
        QCOMPARE(defaults.at(5), QStringLiteral("True"));
        QCOMPARE(defaults.at(7), QString());
        // The lone "x" must be replaced by the full set of eight values.
        QStringList values{"x"};
        QVERIFY(modDialogs::showManualUpdateFieldsDialog(group, values, 0));
        QCOMPARE(values, defaults);
        // The answer holds slot numbers counted from 1. A blank counts as missing, so Company is
        // reported; "No" is a valid answer for the required Escort; empty values in optional slots
        // don't matter.
        QCOMPARE(getMissingRequiredSlots(fieldSlots, {" ", "", "", "", "", "No", "", ""}), QList<int>{1});
        QCOMPARE(booleanValue(QStringLiteral("No")), QStringLiteral("False"));
        QCOMPARE(booleanValue(QString()), QStringLiteral("True"));
        // No fields are configured for purpose 3, yet the result still has eight entries, all
        // empty.
        QCOMPARE(getDefaultValues(getSlots(&group, 3)), QStringList(8));
    }

    void controlShowsDefaultsAndChecksRequiredFields()
    {
        clsAdminResCardSource group = cardSource();
        wManualUpdateFields control;
        // The control gets its group through this callback. The lambda holds a reference, so the
        // group must outlive the control, as the order of declaration ensures.
        control.eveGetCardSource([&group] { return &group; });
        control.initializeControl(0);
        control.refreshDefaultValues();
        control.rearrangeUI(200, true);
        QVERIFY(control.width() >= wManualUpdateFields::rowWidth());
        auto* company = control.findChild<QWidget*>(QStringLiteral("wftManualUpdateField1"))->findChild<QLineEdit*>();
        QCOMPARE(company->text(), QStringLiteral("Acme"));
        // The control is never shown, so isVisible() would be false for every child; isVisibleTo()
        // tells whether the unused frame 7 was itself hidden.
        QVERIFY(!control.findChild<QWidget*>(QStringLiteral("picFrame7"))->isVisibleTo(&control));
        auto* badge = control.findChild<QComboBox*>(QStringLiteral("cboManualUpdateFieldCombo4"));
        // An open list shows a default that is not among its entries, whereas the closed Level
        // list falls back to "A" further down.
        QCOMPARE(badge->currentText(), QStringLiteral("Gold"));
        auto* escort = control.findChild<QComboBox*>(QStringLiteral("cboManualUpdateFieldList6"));
        escort->setCurrentIndex(escort->findText(QStringLiteral("No")));
        QStringList values = control.getManualUpdateFieldValues();
        QCOMPARE(values.size(), 8);
        QCOMPARE(values.at(4), QStringLiteral("A"));
        QCOMPARE(values.at(5), QStringLiteral("False"));
        // The clock stands at nine in the morning; the time of zero shows that the default takes
        // the date alone.
        QCOMPARE(values.at(2), QStringLiteral("2026-12-17 00:00:00"));

        // A number field keeps only the characters of numbers.
        auto* visits = control.findChild<QWidget*>(QStringLiteral("wftManualUpdateField2"))->findChild<QLineEdit*>();
        // Typed as key events so the field's input filter takes part: "a" is dropped and "12"
        // remains.
        QTest::keyClicks(visits, QStringLiteral("1a2"));
        QCOMPARE(visits->text(), QStringLiteral("12"));

        company->setText(QStringLiteral("   "));
        // Has to exist before the check, since it collects the prompts that the check raises.
        MessageCapture messages;
        QVERIFY(!control.isInputValid());
        QCOMPARE(messages.prompts.size(), 1);
        // A failed check marks the label of the missing field in bold, and that label only; the
        // next successful check must take the mark away without another prompt.
        QVERIFY(control.findChild<QLabel*>(QStringLiteral("lblManualUpdateFieldName1"))->font().bold());
        QVERIFY(!control.findChild<QLabel*>(QStringLiteral("lblManualUpdateFieldName2"))->font().bold());
        company->setText(QStringLiteral("Initech"));
        QVERIFY(control.isInputValid());
        QVERIFY(!control.findChild<QLabel*>(QStringLiteral("lblManualUpdateFieldName1"))->font().bold());
        QCOMPARE(messages.prompts.size(), 1);

        // Another purpose: the used fieldSlots 2 and 5 only, their values at items 2 and 5.
        control.initializeControl(1);
        control.refreshDefaultValues();
        values = control.getManualUpdateFieldValues();
        // Company now sits in slot 2, so its value is at index 1. It is the default "Acme" again,
        // not the "Initech" typed before, and Visits in slot 5 has no default.
        QCOMPARE(values, QStringList({"", "Acme", "", "", "", "", "", ""}));
        QCOMPARE(control.getControls().size(), 2);
    }

    void configurationDialog()
    {
        clsAdminResCardSource group = cardSource();
        // Slot 1 names a column in other letter case and slot 2 one that the column list below
        // doesn't have.
        group.getTrackOptions().setManualUpdateFieldsOnCheckOut({"", "company", "Gone", "", "", "", "", "", ""});
        clsWDOXColumnList columns;
        for (const char* name : {"Company", "Visits", "Badge"}) {
            clsWDOXColumn c;
            c.setColumnName(QString::fromLatin1(name));
            columns.addColumn(&c);
        }
        frmManualUpdates window;
        window.InitializeDialog(&group, 1, &columns);
        QCOMPARE(window.windowTitle(), QStringLiteral("Show Form During Check Out"));
        // The box shows the spelling of the column list. Box index 0 is slot 1, and the unknown
        // "Gone" leaves the second box empty.
        QCOMPARE(window.cboManualUpdateField[0]->currentText(), QStringLiteral("Company"));
        QCOMPARE(window.cboManualUpdateField[1]->currentText(), QString());
        window.cboManualUpdateField[7]->setCurrentIndex(window.cboManualUpdateField[7]->findText(QStringLiteral("Badge")));
        window.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(window.GetExitStatus());
        // The group's options take the choices from the boxes here. Box 7 lands in entry 8 because
        // entry 0 stays unused, and "Gone" is dropped from the stored list.
        window.ReadValuesFromUi(&group);
        QCOMPARE(group.getTrackOptions().getManualUpdateFieldsOnCheckOut(),
                 QStringList({"", "Company", "", "", "", "", "", "", "Badge"}));
    }
};

// Widgets need a QApplication, which the guiless variant of this macro would not create.
QTEST_MAIN(tst_ManualUpdateFields)
#include "tst_manualupdatefields.moc"
