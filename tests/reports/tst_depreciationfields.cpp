/*
 * Exercises the widgets that map a group's table columns onto the depreciation report. Each test
 * makes a clsPGKeyFields, takes the mapping settings from it and fills a control or dialog with
 * those settings and a list of columns. Choices go back into the same settings object through
 * ReadValuesFromUi or an OK click, so most results are checked there and not only in the widgets.
 * Order matters: areRequiredFieldsMapped judges what is stored, so a new choice counts only after
 * it has been read back.
 */
#include "common/MessageCapture.h"
#include "data/schema/clsWDOXColumnList.h"
#include "platform/recordset/AdoTypes.h"
#include "reports/ui/wDepreciationReportFields.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// The screens that map a group's columns onto the depreciation report: suggestions for what is
// not stored, the shared settings every OK writes at once, the required-column check and the
// uniqueness of the method values.
class tst_DepreciationFields : public QObject
{
    Q_OBJECT
private slots:
    void requiredColumnsAreSuggestedStoredAndChecked();
    void dialogsWriteTheSharedSettings();
    void methodValuesMustBeUnique_data();
    void methodValuesMustBeUnique();
};

namespace {
// The columns differ only in name and position. They all get the same text type, so a suggestion
// in these tests cannot come from a difference in type.
clsWDOXColumnList columnList(const QStringList& names)
{
    clsWDOXColumnList list;
    for (const QString& name : names) {
        auto c = std::make_shared<clsWDOXColumn>();
        c->setColumnName(name);
        c->setColumnType(Ado::adVarWChar);
        list.addColumn(c);
    }
    return list;
}

// A suggestion is recognised by its background, which takes the application's tooltip colour. The
// colour is read from the palette and not fixed, so the check follows the style in use, but it
// relies on that style giving tooltips another base colour than input boxes.
bool suggested(const QComboBox* box)
{
    return box->palette().color(QPalette::Base) == QApplication::palette().color(QPalette::ToolTipBase);
}

// This is for labels, which draw with WindowText. Line edits draw with Text, so
// methodValuesMustBeUnique reads that role instead.
bool warned(const QWidget* w) { return w->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }
} // namespace

void tst_DepreciationFields::requiredColumnsAreSuggestedStoredAndChecked()
{
    clsPGKeyFields keys;
    const auto settings = keys.getDepreciationMappingFields();
    settings->setField(QStringLiteral("cboOriginalCost"), QStringLiteral("cost"));   // another letter case
    settings->setField(QStringLiteral("cboLifeCycle"), QStringLiteral("Gone"));      // no longer in the table
    const clsWDOXColumnList columns = columnList({"Tag", "Purchase_Date", "Cost", "SalvageValue", "Notes"});
    // The control is given pointers to keys and columns. Both are declared before it and are
    // therefore destroyed after it.
    wDepreciationReportFields control;
    control.initializeControl(&keys, &columns);

    // Nothing is stored for the purchase date, so the column is found by its name. "Purchase_Date"
    // matches with an underscore and "SalvageValue" further down matches without one.
    QCOMPARE(control.cboPurchaseDate->currentText(), QStringLiteral("Purchase_Date"));
    QVERIFY(suggested(control.cboPurchaseDate));
    QCOMPARE(control.cboOriginalCost->currentText(), QStringLiteral("Cost"));
    QVERIFY(!suggested(control.cboOriginalCost));
    QCOMPARE(control.cboSalvageValue->currentText(), QStringLiteral("SalvageValue"));
    QCOMPARE(control.cboLifeCycle->currentText(), QString());   // the gone column is unmapped, nothing matches
    // The box is coloured although it is empty: the colour also appears when the stored column is
    // gone and no replacement was found.
    QVERIFY(suggested(control.cboLifeCycle));
    // Five columns plus one empty entry, which lets the user leave the field unmapped.
    QCOMPARE(control.cboLifeCycle->count(), 6);

    // Switched off, nothing is required; on, the check reads what was last stored.
    QVERIFY(control.areRequiredFieldsMapped());
    // The control works on this same settings object, so the switch takes effect without filling
    // the control again.
    settings->setEnabled(true);
    QVERIFY(!control.areRequiredFieldsMapped());   // "Gone" is still stored
    // Reading back replaces the stored text with what the boxes show: "cost" becomes "Cost", and
    // "Gone" becomes empty because its box is empty.
    control.ReadValuesFromUi(&keys);
    QCOMPARE(settings->getField(QStringLiteral("cboOriginalCost")), QStringLiteral("Cost"));
    QCOMPARE(settings->getField(QStringLiteral("cboLifeCycle")), QString());
    // Life cycle is now the only required field without a column. The check also colours the
    // labels, so they are examined after it has run.
    QVERIFY(!control.areRequiredFieldsMapped());
    QVERIFY(warned(control.lblLifeCycle));
    QVERIFY(!warned(control.lblPurchaseDate));
    // One choice completes the mapping, but only once it is stored. The next check must also take
    // the red off the label again.
    control.cboLifeCycle->setCurrentText(QStringLiteral("Notes"));
    control.ReadValuesFromUi(&keys);
    QVERIFY(control.areRequiredFieldsMapped());
    QVERIFY(!warned(control.lblLifeCycle));

    // A "Configure" button needs its box checked, also when the whole control is enabled.
    control.chkDepreciationReportOptionalCalcFields->setChecked(true);
    // Disabling a parent widget disables its children. Enabling it again must bring back only the
    // button whose box is checked, so one box is checked here and the other is not.
    control.setEnabled(false);
    QVERIFY(!control.cmdDepreciationReportOptionalCalcFields->isEnabled());
    control.setEnabled(true);
    QVERIFY(control.cmdDepreciationReportOptionalCalcFields->isEnabled());
    QVERIFY(!control.cmdDepreciationReportOptionalFields->isEnabled());
    control.ReadValuesFromUi(&keys);
    QVERIFY(settings->isConfigureOptionalCalcFieldsEnabled());
    QVERIFY(!settings->isConfigureOptionalFieldsEnabled());
}

void tst_DepreciationFields::dialogsWriteTheSharedSettings()
{
    clsPGKeyFields keys;
    const auto settings = keys.getDepreciationMappingFields();
    // Both flags are set before the control is filled. The "Configure" buttons depend on their
    // boxes, and click() does nothing on a disabled button, so the answers below would never run.
    settings->setConfigureOptionalFieldsEnabled(true);
    settings->setConfigureOptionalCalcFieldsEnabled(true);
    // The extra fields share one key and are told apart by the index, here 3. The dialog numbers
    // its boxes the same way.
    settings->setField(clsDepreciationRptSettings::additionalFieldKey(), QStringLiteral("Notes"), 3);
    const clsWDOXColumnList columns = columnList({"Tag", "Quantity", "Method", "Used", "Notes", "Book"});
    wDepreciationReportFields control;
    control.initializeControl(&keys, &columns);

    // The opened dialog is answered here instead of on screen: OK, Cancel or the nested dialog.
    std::function<void(QDialog*)> answer;
    // Setting handled tells the control that the dialog has been dealt with. The lambda runs
    // directly inside click(), so the settings can be checked as soon as click() returns. It holds
    // answer by reference, which lets each step assign a new one.
    connect(&control, &wDepreciationReportFields::eveOpenDialog, this, [&](QDialog* d, bool& handled) {
        handled = true;
        answer(d);
    });

    // A failing check in here leaves only the lambda, not the test function around it.
    answer = [](QDialog* d) {
        auto* dialog = qobject_cast<frmDepreciationReportOptionalFields*>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->cboOptionalReportField(3)->currentText(), QStringLiteral("Notes"));
        QVERIFY(!suggested(dialog->cboOptionalReportField(1)));   // no suggestion for the extra fields
        QCOMPARE(dialog->cboOptionalReportField(1)->currentText(), QString());
        dialog->cboOptionalReportField(8)->setCurrentText(QStringLiteral("Book"));
        dialog->cmdOK->click();
    };
    control.cmdDepreciationReportOptionalFields->click();
    QCOMPARE(settings->getField(clsDepreciationRptSettings::additionalFieldKey(), 8), QStringLiteral("Book"));

    // The calculation dialog: Cycles Used and the method mapping wait for a method column; the
    // method mapping's OK stays even though the calculation dialog is then cancelled.
    answer = [&](QDialog* d) {
        // This answer serves two dialogs. The method mapping opens from the click further down
        // while the calculation dialog is still being answered, and the cast tells which of the
        // two has arrived.
        if (auto* mapping = qobject_cast<frmDepreciationMethodMapping*>(d)) {
            mapping->txtStraightLine->setText(QStringLiteral("SL"));
            mapping->cmdOK->click();
            return;
        }
        auto* dialog = qobject_cast<frmDepreciationReportOptionalCalcFields*>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->cboQuantity->currentText(), QStringLiteral("Quantity"));   // suggested by name
        dialog->cboDepreciationMethod->setCurrentIndex(0);
        // Called directly after each change, so the check does not depend on which combo box
        // signal triggers it.
        dialog->enableMethodDependentFields();
        QVERIFY(!dialog->cboCyclesUsed->isEnabled());
        QVERIFY(!dialog->cmdDepreciationMethodMapping->isEnabled());
        dialog->cboDepreciationMethod->setCurrentText(QStringLiteral("Method"));
        dialog->enableMethodDependentFields();
        QVERIFY(dialog->cboCyclesUsed->isEnabled());
        dialog->cmdDepreciationMethodMapping->click();
        dialog->cboDisposedDate->setCurrentText(QStringLiteral("Used"));
        dialog->cmdCancel->click();
    };
    control.cmdDepreciationReportOptionalCalcFields->click();
    QCOMPARE(settings->getField(QStringLiteral("txtStraightLine")), QStringLiteral("SL"));
    QCOMPARE(settings->getField(QStringLiteral("cboDepreciationMethod")), QString());
    // The box is named cboDisposedDate but its value is stored under cboDisposalDate.
    QCOMPARE(settings->getField(QStringLiteral("cboDisposalDate")), QString());

    // The same two choices as before, now confirmed with OK, so the button alone makes the
    // difference.
    answer = [](QDialog* d) {
        auto* dialog = qobject_cast<frmDepreciationReportOptionalCalcFields*>(d);
        QVERIFY(dialog);
        dialog->cboDepreciationMethod->setCurrentText(QStringLiteral("Method"));
        dialog->cboDisposedDate->setCurrentText(QStringLiteral("Used"));
        dialog->cmdOK->click();
    };
    control.cmdDepreciationReportOptionalCalcFields->click();
    QCOMPARE(settings->getField(QStringLiteral("cboDepreciationMethod")), QStringLiteral("Method"));
    QCOMPARE(settings->getField(QStringLiteral("cboDisposalDate")), QStringLiteral("Used"));
}

void tst_DepreciationFields::methodValuesMustBeUnique_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("refused");   // the boxes marked, by their place 0 to 5
    QTest::newRow("distinct") << QStringList{"SL", "DB", "SYD", "CC", "UP", "UT"} << "";
    // Every text contains the empty text, so empty boxes have to be left out of the comparison or
    // this row would be refused.
    QTest::newRow("empty values allowed") << QStringList{"SL", "", "", "", "", ""} << "";
    // Equal values contain each other, so both boxes are marked: "01".
    QTest::newRow("letter case ignored") << QStringList{"sl", "SL", "", "", "", "DB"} << "01";
    // Only the value found inside another is marked: "A" is in "AB", but "AB" is not in "A", which
    // gives "0".
    QTest::newRow("a value inside another") << QStringList{"A", "AB", "", "", "", ""} << "0";
}

void tst_DepreciationFields::methodValuesMustBeUnique()
{
    QFETCH(QStringList, values);
    QFETCH(QString, refused);
    MessageCapture messages;
    clsPGKeyFields keys;
    keys.getDepreciationMappingFields()->setConfigureOptionalCalcFieldsEnabled(true);
    // The method values are typed text, so the dialog can be filled with an empty column list.
    const clsWDOXColumnList columns;
    frmDepreciationMethodMapping dialog;
    dialog.InitializeDialog(&keys, &columns);
    // The order of this list gives the digits in the "refused" column their meaning.
    const QList<QLineEdit*> boxes{dialog.txtStraightLine, dialog.txtAcceleratedDecliningBalance,
                                  dialog.txtAcceleratedSumOfTheYears, dialog.txtActivityCycleCount,
                                  dialog.txtActivityUnitsOfProduction, dialog.txtActivityUnitsOfTime};
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(values[i]);
    dialog.cmdOK->click();
    QCOMPARE(dialog.GetExitStatus(), refused.isEmpty());
    // The boxes are visited in ascending order, so the digits can be compared with the expected
    // text directly.
    QString marked;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes[i]->palette().color(QPalette::Text) == QColor(255, 0, 0))
            marked += QString::number(i);
    QCOMPARE(marked, refused);
    // One message covers the whole dialog: "sl" and "SL" mark two boxes but still give a count of
    // 1.
    QCOMPARE(messages.count(QStringLiteral("One or more of the mapped fields is the same.  Make sure all values are "
                                           "unique.")),
             refused.isEmpty() ? 0 : 1);
    // The values are written before the check, refused or not.
    QCOMPARE(keys.getDepreciationMappingFields()->getField(QStringLiteral("txtStraightLine")), values[0]);
}

// The macro supplies a main with the QApplication that widgets need. The moc output is included
// below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_DepreciationFields)
#include "tst_depreciationfields.moc"
