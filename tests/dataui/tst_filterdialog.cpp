// "Record Match Condition": a filter edited on a copy in each of its three uses, and its launcher.
#include "common/MessageCapture.h"
#include "common/ModalAnswer.h"
#include "common/RecordTable.h"
#include "common/TestDatabase.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOFilterCriteriaList.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/AttendeeTables.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/frmWDOColumnValue.h"
#include "dataui/ui/frmWDOFilter.h"
#include "dataui/ui/wDOFilter.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "platform/EditionFeatures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Exercises the filter dialog and its embedded editor from the filled-in row to the records that
// the resulting filter selects. A test typically loads a filter into the dialog, edits rows by
// setCriteriaRow or through the lists over the cells, clicks OK, and hands the dialog's filter to
// matches(), which runs it on the session and returns the record count. Tests that go through a
// launcher or open the value dialog install the window launchers and register the answer before
// the call that blocks. All tests read the same tables in m_db and leave them unchanged, so the
// expected counts, such as 6 for all records, hold in whatever order the tests run.
class tst_FilterDialog : public QObject
{
    Q_OBJECT

    TestDatabase m_db{TestDatabase::kSQLite};

    std::shared_ptr<clsWDOSession> openSession(const QString& table = QStringLiteral("Attendee"))
    {
        return sessionOnTable(m_db, table);
    }

    // The records the filter selects, run through the session as a record list would.
    static int matches(clsWDOSession& session, const clsWDOFilter& filter)
    {
        // The parameter is const while setFilterObject takes a pointer it may write through, so a
        // local copy is handed over and the caller's filter stays as it was.
        clsWDOSelectFilterChoice choice;
        clsWDOFilter copy;
        copy.assignObject(filter);
        choice.setFilterObject(&copy);
        // A filter with option foNone has no condition to apply, so it is run as a plain choice of
        // all records.
        choice.setFilterChoice(filter.getFilterOption() == clsWDOFilter::foNone ? fcAllRecords : fcFilter);
        session.getCommand()->getSelectStatement()->setSelectFilterChoice(&choice);
        if (!session.fetchRecords(true))
            return -1;
        return int(session.getRecordset()->getRecordCount());
    }


    // Opens the list over a cell and picks the item with that text, as a user's click would.
    static void choose(wDOFilter* editor, int row, int column, const QString& text)
    {
        // Rows are counted from 1 in this call, while the grid's item() and setCriteriaRow count
        // from 0: row 1 here is grid row 0.
        editor->displayFilterCriteriaEditControl(row, column, false);
        QComboBox* shown = nullptr;
        // The five lists share the grid, and at most the one for the opened cell is expected to
        // show. isVisibleTo asks about visibility relative to the grid, so it also works in the
        // tests that never show the dialog.
        for (QComboBox* box : {editor->cboBegParenthesis, editor->cboCompareMethod, editor->cboEndParenthesis,
                               editor->cboLogicalOperation, editor->cboBinary})
            if (box->isVisibleTo(editor->msgFilterCriteria))
                shown = box;
        QVERIFY2(shown, qPrintable(QStringLiteral("no list over %1,%2").arg(row).arg(column)));
        const int index = shown->findText(text);
        QVERIFY2(index >= 0, qPrintable(text));
        shown->setCurrentIndex(index);
    }

    // Builds a filter with a single row closed by loEnd. The right value is left unset, which is
    // enough for the callers: they look at the condition list or clear the filter and do not run
    // it as a query.
    static std::shared_ptr<clsWDOFilter> oneCriterion(int lhsType, const QString& lhs, int method)
    {
        auto filter = std::make_shared<clsWDOFilter>();
        clsWDOFilterCriteriaList list;
        clsWDOFilterCriteria criteria;
        criteria.getLHSValue()->setValueType(lhsType);
        criteria.getLHSValue()->setValue(lhs);
        criteria.setCompareMethod(method);
        criteria.setLogicalOperation(loEnd);
        list.addFilterCriteria(&criteria);
        filter->setFilterCriteriaList(&list);
        filter->setFilterOption(clsWDOFilter::foCriteriaList);
        return filter;
    }

private slots:
    void initTestCase()
    {
        QString reason;
        QVERIFY(m_db.create(&reason));
        QVERIFY2(createAttendeeTables(m_db, reason), qPrintable(reason));
    }
    // The launchers are set through a static call and would outlive the test that installed them.
    // This runs after each test function, even after a failed one.
    void cleanup() { modDialogs::setLaunchers(nullptr); }

    void okReadsTheEditor_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");   // rows, sql, all
        QTest::addColumn<QString>("message");
        // The filter option expected after OK: 0 for all records, 1 for criteria rows, 2 for an
        // SQL condition. The value -1 means that OK must be refused, and the matching count of
        // such a row is not looked at.
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("matching");
        QTest::newRow("stored, two rows joined by Or")
            << false << true << " Young or old " << "rows" << "" << 1 << 3;
        QTest::newRow("stored, name of blanks") << false << true << "   " << "rows" << "Please enter a unique filter name."
                                                << -1 << 0;
        // The mode "none" fits no branch of the test, so the editor is left untouched and OK is
        // clicked on its empty row.
        QTest::newRow("no criteria is all records") << false << false << "" << "none" << "" << 0 << 6;
        QTest::newRow("a row without its condition") << false << false << "" << "no condition"
                                                     << "One or more required filter criteria fields are blank" << -1 << 0;
        QTest::newRow("SQL condition") << false << false << "" << "sql" << "" << 2 << 2;
        // The expected text ends at "Error: " and so contains none of the database's own wording.
        QTest::newRow("SQL the database refuses") << false << false << "" << "bad sql" << "The filter is not valid. Please review the specified parameters and comparisons.\r\n\r\nError: "
                                                  << -1 << 0;
        // The same two rows are filled in as for "rows", but the all-records option is chosen. A
        // count of 6 instead of 3 shows that the rows were ignored.
        QTest::newRow("range: all records, criteria unchecked") << true << false << "" << "all" << "" << 0 << 6;
        QTest::newRow("range: the matching records") << true << false << "" << "rows" << "" << 1 << 3;
    }
    void okReadsTheEditor()
    {
        QFETCH(bool, range);
        QFETCH(bool, stored);
        QFETCH(QString, name);
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(int, option);
        QFETCH(int, matching);
        auto session = openSession();
        clsWDOFilter original;
        // Gives the source filter a name, so the test can tell whether the result kept it,
        // replaced it or started empty.
        original.setName(QStringLiteral("Kept"));
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &original, range, stored);
        // The dialog is never shown here, so isVisible() would be false for both frames.
        // isHidden() tells whether a frame itself was hidden.
        QCOMPARE(dialog.fraDesc->isHidden(), !stored);
        QCOMPARE(dialog.fraOptions->isHidden(), !range);
        if (stored)
            dialog.txtFilterName->setText(name);
        if (mode == QLatin1String("rows") || mode == QLatin1String("all")) {
            // loOr joins this row to the next one. Ages below 20 and ages from 50 up together give
            // the 3 matches expected in the data.
            dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("Age"), cmLessThan, QStringLiteral("20"), loOr);
            dialog.wDOFilter1->setCriteriaRow(1, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("50"));
        } else if (mode == QLatin1String("no condition")) {
            // Column and value are given but the comparison is cmNone, so the row is only half
            // filled and OK must refuse it.
            dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("LastName"), cmNone, QStringLiteral("Smith"));
        } else if (mode.endsWith(QLatin1String("sql"))) {
            // Both "sql" and "bad sql" come here. They differ only in the text: the first is a
            // valid condition, the second cannot be parsed.
            dialog.wDOFilter1->setCustomMode(true);
            dialog.wDOFilter1->txtCustomFilter->setPlainText(mode == QLatin1String("sql") ? QStringLiteral("\"Age\" BETWEEN 30 AND 45")
                                                                                          : QStringLiteral("\"Age\" >>> ("));
        }
        // The choice between all and matching records exists only in the range use; in the others
        // its frame is hidden.
        if (range)
            (mode == QLatin1String("all") ? dialog.optAllRecords : dialog.optFilteredRecords)->setChecked(true);
        // Has to exist before the click, so that a message raised by OK is recorded for the checks
        // below.
        MessageCapture messages;
        dialog.cmdOk->click();
        QCOMPARE(dialog.GetExitStatus(), option >= 0);
        if (!message.isEmpty()) {
            QCOMPARE(messages.count(message), 1);
            // A refused OK leaves no accepted filter, so the checks on option, name and count are
            // skipped.
            return;
        }
        QVERIFY2(messages.prompts.isEmpty(), qPrintable(messages.prompts.join(u'|')));
        const clsWDOFilter* filter = dialog.getWdoFilter();
        QCOMPARE(filter->getFilterOption(), option);
        // A stored filter takes the trimmed name; the range's all-records answer is a new, empty filter.
        QCOMPARE(filter->getName(), stored ? name.trimmed() : mode == QLatin1String("all") ? QString() : QStringLiteral("Kept"));
        QCOMPARE(matches(*session, *filter), matching);
    }

    // A loaded criterion keeps what the grid does not show until its row is changed.
    void loadedCriteriaComeBackWhole()
    {
        auto session = openSession();
        clsWDOFilter original;
        clsWDOFilterCriteriaList list;
        clsWDOFilterCriteria criteria;
        criteria.getLHSValue()->setValueType(vtColumn);
        criteria.getLHSValue()->setValue(QStringLiteral("Age"));
        criteria.setCompareMethod(cmGreaterThan);
        criteria.getRHSValue()->setValueType(vtNumeric);
        criteria.getRHSValue()->setValue(QStringLiteral("40"));
        criteria.setBegParenthesis(QStringLiteral("(("));
        criteria.setEndParenthesis(QStringLiteral("))"));
        criteria.setLogicalOperation(loEnd);
        list.addFilterCriteria(&criteria);
        original.setFilterCriteriaList(&list);
        original.setFilterOption(clsWDOFilter::foCriteriaList);
        // Counts with the filter before any dialog has touched it. The same count is demanded
        // after the round trip.
        const int before = matches(*session, original);
        QCOMPARE(before, 3);
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &original, false, false);
        QCOMPARE(dialog.wDOFilter1->criteriaRowCount(), 1);
        const QTableWidget* grid = dialog.wDOFilter1->msgFilterCriteria;
        // The grid shows a value with its type in front, as in "Numeric: 40", and loEnd as "END".
        // These texts are the display only; the criteria keep type and value apart.
        QCOMPARE(grid->item(0, wDOFilter::gcBegin)->text(), QStringLiteral("(("));
        QCOMPARE(grid->item(0, wDOFilter::gcLeftValue)->text(), QStringLiteral("Database Field: Age"));
        QCOMPARE(grid->item(0, wDOFilter::gcCondition)->text(), QStringLiteral(">"));
        QCOMPARE(grid->item(0, wDOFilter::gcRightValue)->text(), QStringLiteral("Numeric: 40"));
        QCOMPARE(grid->item(0, wDOFilter::gcCombine)->text(), QStringLiteral("END"));
        dialog.cmdOk->click();
        QVERIFY(dialog.GetExitStatus());
        // The editor writes the rows' condition as the filter's SQL text; the criteria are untouched.
        QCOMPARE(dialog.getWdoFilter()->getFilterOption(), original.getFilterOption());
        // Compares the criteria themselves, so a lost parenthesis or a changed value type would be
        // noticed even if the same records still matched.
        QVERIFY(dialog.getWdoFilter()->getFilterCriteriaList()->isSameAs(original.getFilterCriteriaList().get()));
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), before);
    }

    // The launcher makes the command a select statement, refuses a command without a table and
    // copies the edits only after Ok.
    void launcherCopiesOnOk()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto none = std::make_shared<clsWDOSession>();
        // A command of SQL text with no linked table gives the dialog no columns to filter on. The
        // next line makes sure that this is really the starting point.
        none->getCommand()->setCommandType(cmdSQLText);
        QVERIFY(none->getCommand()->getLinkedTable().isEmpty());
        clsWDOFilter filter;
        {
            MessageCapture messages;
            QVERIFY(!modDialogs::showFilterDialog(*none, filter));
            QCOMPARE(messages.count(QStringLiteral("No table is selected to filter.")), 1);
            // The command's type is changed even though the dialog was refused, so the conversion
            // comes before the check for a table.
            QCOMPARE(none->getCommand()->getCommandType(), int(cmdSelectStatement));
        }
        auto session = openSession();
        MessageCapture messages;
        // Queued before the blocking call below and run by the modal dialog's own event loop.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmWDOFilter*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->txtFilterName->setText(QStringLiteral("Adults"));
            dialog->wDOFilter1->setCriteriaRow(0, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("18"));
            dialog->cmdOk->click();
        });
        QVERIFY2(modDialogs::showFilterDialog(*session, filter, false, true), qPrintable(messages.prompts.join(u'|')));
        // The same filter object is used for both dialogs. It takes "Adults" from the accepted one
        // and must still carry that name after "Changed" was cancelled.
        QCOMPARE(filter.getName(), QStringLiteral("Adults"));
        QCOMPARE(matches(*session, filter), 5);

        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmWDOFilter*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->txtFilterName->setText(QStringLiteral("Changed"));
            dialog->cmdCancel->click();
        });
        QVERIFY(!modDialogs::showFilterDialog(*session, filter, false, true));
        QCOMPARE(filter.getName(), QStringLiteral("Adults"));
    }

    // Rows through the lists over their cells: Combine adds and removes rows with their criteria,
    // the parentheses group rows and must balance.
    void rowsAndParentheses()
    {
        auto session = openSession();
        clsWDOFilter none;
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &none, false, false);
        wDOFilter* f = dialog.wDOFilter1;
        // An empty filter still shows one row, ready to be filled in.
        QCOMPARE(f->msgFilterCriteria->rowCount(), 1);
        f->setCriteriaRow(0, QStringLiteral("Age"), cmLessThan, QStringLiteral("20"));
        // Joining the last row with OR needs a row to follow, so a second one is added.
        choose(f, 1, wDOFilter::gcCombine, QStringLiteral("OR"));
        QCOMPARE(f->msgFilterCriteria->rowCount(), 2);
        // Row 1 already has a row after it, so changing OR to AND only changes the operator and
        // the count stays at 2.
        choose(f, 1, wDOFilter::gcCombine, QStringLiteral("AND"));
        QCOMPARE(f->msgFilterCriteria->rowCount(), 2);
        choose(f, 1, wDOFilter::gcCombine, QStringLiteral("OR"));
        // Row index 1 is the second row. Its loAnd calls for a third, which the next line fills,
        // so the grid ends up with 3 rows.
        f->setCriteriaRow(1, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("50"), loAnd);
        f->setCriteriaRow(2, QStringLiteral("LastName"), cmContains, QStringLiteral("SMITH"));
        QCOMPARE(f->msgFilterCriteria->rowCount(), 3);
        // Opens two parentheses on the first row and closes none, so the next OK must be refused
        // with the message about parentheses.
        choose(f, 1, wDOFilter::gcBegin, QStringLiteral("(("));
        {
            MessageCapture messages;
            dialog.cmdOk->click();
            QVERIFY(!dialog.GetExitStatus());
            QCOMPARE(messages.count(QStringLiteral("One or more of the parenthesis do not match.")), 1);
        }
        // Closes both on the second row, so the first two rows form the group. The refused OK left
        // the rows in place, and this is the only change before the second attempt.
        choose(f, 2, wDOFilter::gcEnd, QStringLiteral("))"));
        MessageCapture messages;
        dialog.cmdOk->click();
        QVERIFY2(dialog.GetExitStatus(), qPrintable(messages.prompts.join(u'|')));
        // ((Age < 20) OR (Age >= 50)) AND (LastName contains "smith"): only Cara.
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), 1);

        // END on the first row drops the two rows after it together with their criteria, so grid
        // and criteria count both come down to 1.
        choose(f, 1, wDOFilter::gcCombine, QStringLiteral("END"));
        QCOMPARE(f->msgFilterCriteria->rowCount(), 1);
        QCOMPARE(f->criteriaRowCount(), 1);
    }

    // The condition list offers what the left value's type can be compared with.
    void conditionsByLeftValue_data()
    {
        QTest::addColumn<int>("lhsType");
        QTest::addColumn<QString>("lhs");
        QTest::addColumn<QStringList>("offered");
        // The empty first entry stands for no condition. A text column is offered the text
        // comparisons and "Is", but neither "<" nor "Before".
        QTest::newRow("text column") << int(vtColumn) << "LastName"
            << QStringList{"", "Starts With", "Not Starts With", "Contains", "Not Contains", "Matches", "Not Matches",
                           "Ends With", "Not Ends With", "Is", "Is Not"};
        QTest::newRow("number column") << int(vtColumn) << "Age"
                                       << QStringList{"", "<", "=", ">", "<=", ">=", "<>", "Is", "Is Not"};
        // The left value is a date formula and not a column, and its list has no "Is" or "Is Not".
        QTest::newRow("date formula") << int(vtDateTime) << "21"
                                      << QStringList{"", "Before", "On", "After", "Not Before", "Not On", "Not After"};
        // "Gone" is no column of the table, so its type cannot be looked up and nothing is ruled
        // out: the empty entry, 6 number, 8 text and 6 date conditions and the two "Is" forms make
        // 23 entries.
        QTest::newRow("unknown column") << int(vtColumn) << "Gone"
            << QStringList{"", "<", "=", ">", "<=", ">=", "<>", "Starts With", "Not Starts With", "Contains",
                           "Not Contains", "Matches", "Not Matches", "Ends With", "Not Ends With", "Before", "On",
                           "After", "Not Before", "Not On", "Not After", "Is", "Is Not"};
    }
    void conditionsByLeftValue()
    {
        QFETCH(int, lhsType);
        QFETCH(QString, lhs);
        QFETCH(QStringList, offered);
        auto session = openSession();
        wDOFilter editor;
        // The filter made here lives only to the end of this statement, so the editor must have
        // taken what it needs from it before the list is opened.
        editor.initializeFilterData(session->getCommand().get(), oneCriterion(lhsType, lhs, cmNone).get(), 0);
        // The list's entries depend on the row's left value, so it is opened over the cell before
        // they are read.
        editor.displayFilterCriteriaEditControl(1, wDOFilter::gcCondition, false);
        QStringList items;
        for (int i = 0; i < editor.cboCompareMethod->count(); ++i)
            items << editor.cboCompareMethod->itemText(i);
        // Compares the order as well as the entries.
        QCOMPARE(items, offered);
    }

    // Values come from the column value dialog; "Is" takes Blank from its own list, stored as NULL.
    void valuesThroughTheValueDialog()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto session = openSession();
        clsWDOFilter none;
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &none, false, false);
        wDOFilter* f = dialog.wDOFilter1;
        MessageCapture messages;
        QStringList types;
        // Registered before the call that opens the value dialog, because that call returns only
        // when the dialog has been answered. The lambda may capture by reference since the locals
        // outlive the call.
        answerDialog<frmWDOColumnValue>([&](frmWDOColumnValue& value) {
            for (int i = 0; i < value.cboValueType->count(); ++i)
                types << value.cboValueType->itemText(i);
            QCOMPARE(value.cboValueType->currentText(), QStringLiteral("Database Field"));
            // OK without a column must raise the message and keep the dialog open. The second
            // click, with "Age" chosen, closes it, which is why the message is counted exactly
            // once further down.
            value.cmdOK->click();   // no column chosen yet
            QVERIFY(value.isVisible());
            value.cboFieldNames->setCurrentText(QStringLiteral("Age"));
            value.cmdOK->click();
        });
        f->displayFilterCriteriaEditControl(1, wDOFilter::gcLeftValue, false);
        QCOMPARE(messages.count(QStringLiteral("One or more required filter criteria fields are blank")), 1);
        // A system value only where the data center runs.
        const auto features = modApp::getEditionFeatures();
        // The expected list is built in the order of display, and "System Value" has its place
        // between the database field and the date. The edition features may be null, in which case
        // the entry is not expected.
        QStringList offered{"", "Database Field"};
        if (features && features->isDataCenterInUse())
            offered << "System Value";
        offered << "Date / Time" << "Numeric" << "Text" << "Boolean";
        QCOMPARE(types, offered);
        QCOMPARE(f->msgFilterCriteria->item(0, wDOFilter::gcLeftValue)->text(), QStringLiteral("Database Field: Age"));
        choose(f, 1, wDOFilter::gcCondition, QStringLiteral(">"));
        answerDialog<frmWDOColumnValue>([](frmWDOColumnValue& value) {
            value.cboValueType->setCurrentText(QStringLiteral("Numeric"));
            value.txtValue->setText(QStringLiteral("40"));
            value.cmdOK->click();
        });
        // With ">" as the condition the right cell opens the value dialog, unlike "Is Not" below,
        // which offers a list.
        f->displayFilterCriteriaEditControl(1, wDOFilter::gcRightValue, false);
        QCOMPARE(f->msgFilterCriteria->item(0, wDOFilter::gcRightValue)->text(), QStringLiteral("Numeric: 40"));
        dialog.cmdOk->click();
        QVERIFY2(dialog.GetExitStatus(), qPrintable(messages.prompts.join(u'|')));
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), 3);

        // After this change the right cell is edited through a list over the cell, so choose() can
        // pick "Blank" and no value dialog has to be answered.
        choose(f, 1, wDOFilter::gcCondition, QStringLiteral("Is Not"));
        choose(f, 1, wDOFilter::gcRightValue, QStringLiteral("Blank"));
        QCOMPARE(f->msgFilterCriteria->item(0, wDOFilter::gcRightValue)->text(), QStringLiteral("Blank"));
        // Criteria are numbered from 1, so this is the only row. The grid says "Blank" while the
        // criterion holds NULL.
        QCOMPARE(f->getFilter()->getFilterCriteriaList()->getFilterCriteria(1)->getRHSValue()->getValue(),
                 QStringLiteral("NULL"));
        dialog.cmdOk->click();
        // "Age Is Not Blank" selects all 6 records, since each of them has an age.
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), 6);
    }

    // Whatever a value holds, it is compared as a value: quotes neither break nor widen the query.
    void valuesStayValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("matching");
        QTest::newRow("a quote in a name") << "O'Brien" << 1;
        // If the quote ended the text value, the part after OR would be true for every record and
        // 6 would match. Zero means the whole string was compared with the last names.
        QTest::newRow("a condition in quotes") << "x' OR '1'='1" << 0;
        QTest::newRow("a statement after a quote") << "x'; DROP TABLE Attendee; --" << 0;
    }
    void valuesStayValues()
    {
        QFETCH(QString, value);
        QFETCH(int, matching);
        auto session = openSession();
        clsWDOFilter none;
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &none, false, false);
        dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("LastName"), cmMatches, value);
        MessageCapture messages;
        dialog.cmdOk->click();
        QVERIFY2(dialog.GetExitStatus(), qPrintable(messages.prompts.join(u'|')));
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), matching);
        // An empty filter counts the entire table. It still has its 6 records, so no part of the
        // value ran as a statement of its own.
        QCOMPARE(matches(*session, clsWDOFilter()), 6);
        // The shown condition quotes the value whole.
        QVERIFY(dialog.wDOFilter1->txtCustomFilter->toPlainText().contains(QString(value).replace(u'\'', QStringLiteral("''"))));
    }

    // Clear Filter asks first; the apply switch off means all records.
    void clearFilterAndApplySwitch()
    {
        auto session = openSession();
        wDOFilter editor;
        const auto filter = oneCriterion(vtColumn, QStringLiteral("Age"), cmGreaterThan);
        editor.initializeFilterData(session->getCommand().get(), filter.get(), 0);
        QVERIFY(editor.chkApplyMatchCondition->isChecked());
        // Answers the question with No first, and the criterion must survive it.
        modCLShare::setMessageAnswerer([](const QString&, int, const QString&) { return int(modCLShare::vbNo); });
        // Emitting the label's signal does what a click on the link would do, without needing the
        // editor on screen.
        emit editor.whlClearFilter->linkActivated(QStringLiteral("go"));
        QCOMPARE(editor.criteriaRowCount(), 1);
        // Created after the first question, so it records only the second one. From here on the
        // question is answered so that the clearing goes ahead.
        MessageCapture yes;
        emit editor.whlClearFilter->linkActivated(QStringLiteral("go"));
        QCOMPARE(yes.count(QStringLiteral("Are you sure that you want to clear the filter?")), 1);
        // No criteria are left, yet the grid keeps one empty row. Clearing also unchecks the apply
        // switch, and the grid is disabled with it.
        QCOMPARE(editor.criteriaRowCount(), 0);
        QCOMPARE(editor.msgFilterCriteria->rowCount(), 1);
        QVERIFY(!editor.chkApplyMatchCondition->isChecked());
        QVERIFY(!editor.msgFilterCriteria->isEnabled());
        QCOMPARE(editor.getFilter()->getFilterOption(), int(clsWDOFilter::foNone));

        // Loads the same filter again, to reach all records by the switch alone and without
        // clearing the row.
        editor.initializeFilterData(session->getCommand().get(), filter.get(), 0);
        editor.chkApplyMatchCondition->click();
        bool blank = false;
        // The criterion has no right value, but with the switch off the input still counts as
        // valid. The flag reports that there is no condition to apply.
        QVERIFY(editor.isInputValid(&blank));
        QVERIFY(blank);
        QCOMPARE(editor.getFilter()->getFilterOption(), int(clsWDOFilter::foNone));
    }

    // Tab, Shift+Tab and Enter move the list from cell to cell and wrap around the rows; Escape
    // puts it away; a click on a value cell opens the value dialog.
    void keyboardAndMouse()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto session = openSession();
        clsWDOFilter none;
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &none, false, false);
        dialog.show();
        // Real focus and key handling need a window on screen, and isVisible() is false for
        // children of a window that is not shown. This test therefore shows the dialog and waits
        // for it.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        wDOFilter* f = dialog.wDOFilter1;
        // Gives the current cell as a point with the row, counted from 1, as x and the column as
        // y.
        const auto current = [f] {
            return QPoint(f->msgFilterCriteria->currentRow() + 1, f->msgFilterCriteria->currentColumn());
        };
        f->displayFilterCriteriaEditControl(1, wDOFilter::gcEnd, false);
        QVERIFY(f->cboEndParenthesis->isVisible());
        QTest::keyClick(f->cboEndParenthesis, Qt::Key_Tab);
        QCOMPARE(current(), QPoint(1, wDOFilter::gcCombine));
        QVERIFY(f->cboLogicalOperation->isVisible());
        QVERIFY(!f->cboEndParenthesis->isVisible());
        // Shift does not reverse Enter: from the last column it goes forward and wraps to gcBegin.
        // The grid has a single row, so it stays on row 1.
        QTest::keyClick(f->cboLogicalOperation, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(current(), QPoint(1, wDOFilter::gcBegin));
        // Qt reports Shift+Tab as Key_Backtab. Going back from the first column wraps to the last
        // one.
        QTest::keyClick(f->cboBegParenthesis, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(current(), QPoint(1, wDOFilter::gcCombine));
        // Escape must be used up by the list. If it reached the dialog, QDialog would close on it,
        // so the dialog's visibility is checked as well.
        QTest::keyClick(f->cboLogicalOperation, Qt::Key_Escape);
        QVERIFY(!f->cboLogicalOperation->isVisible());
        QVERIFY(dialog.isVisible());

        // Stays false if the value dialog never opens or opens for another cell, as its title
        // names the side being edited.
        bool opened = false;
        answerDialog<frmWDOColumnValue>([&opened](frmWDOColumnValue& value) {
            opened = value.windowTitle() == QStringLiteral("Right Value");
            value.cmdCancel->click();
        });
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // table widget itself.
        const QRect cell = f->msgFilterCriteria->visualRect(f->msgFilterCriteria->model()->index(0, wDOFilter::gcRightValue));
        QTest::mouseClick(f->msgFilterCriteria->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(opened);
        // Cancel leaves the cell empty.
        QCOMPARE(f->msgFilterCriteria->item(0, wDOFilter::gcRightValue)->text(), QString());
    }

    // A session that is not open is opened for the dialog: its columns are offered and Ok checks
    // the condition against the database.
    void closedSessionIsOpenedFirst()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto open = openSession();
        clsWDOSession closed;
        // Takes over the open session's settings but not its open connection. The next line
        // confirms this, since the test would mean nothing with a connection already open.
        closed.assignObject(open.get());
        QVERIFY(!closed.getConnection()->isConnectionOpen());
        QStringList offered;
        MessageCapture messages;
        answerDialog<frmWDOFilter>([&offered](frmWDOFilter& dialog) {
            // The column names are read while the dialog is up and kept in a local, since the
            // dialog is only reachable inside this callback.
            offered = dialog.wDOFilter1->getLeftColumnList()->getColumnNames();
            dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("18"));
            dialog.cmdOk->click();
        });
        clsWDOFilter filter;
        QVERIFY2(modDialogs::showFilterDialog(closed, filter), qPrintable(messages.prompts.join(u'|')));
        QVERIFY(offered.contains(QStringLiteral("Age")));
        // The filter was edited over the other session and is run here on the one that was open
        // from the start. It finds the same 5 records aged 18 or more as in the launcher test.
        QCOMPARE(matches(*open, filter), 5);
    }
};

QTEST_MAIN(tst_FilterDialog)
#include "tst_filterdialog.moc"
