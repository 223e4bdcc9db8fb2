// "Record Match Condition": a filter edited on a copy in each of its three uses, and its launcher.
#include "common/MessageCapture.h"
#include "common/RecordTable.h"
#include "common/TestDatabase.h"
#include "base/modDialogs.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "data/query/clsWDOFilterCriteria.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectStatement.h"
#include "data/session/AttendeeTables.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "dataui/ui/frmWDOFilter.h"
#include "dataui/ui/wDOFilter.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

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
        clsWDOSelectFilterChoice choice;
        clsWDOFilter copy;
        copy.assignObject(filter);
        choice.setFilterObject(&copy);
        choice.setFilterChoice(filter.getFilterOption() == clsWDOFilter::foNone ? fcAllRecords : fcFilter);
        session.getCommand()->getSelectStatement()->setSelectFilterChoice(&choice);
        if (!session.fetchRecords(true))
            return -1;
        return int(session.getRecordset()->getRecordCount());
    }

private slots:
    void initTestCase()
    {
        QString reason;
        QVERIFY(m_db.create(&reason));
        QVERIFY2(createAttendeeTables(m_db, reason), qPrintable(reason));
    }
    void cleanup() { modDialogs::setLaunchers(nullptr); }

    void okReadsTheEditor_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mode");   // rows, sql, all
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("option");
        QTest::addColumn<int>("matching");
        QTest::newRow("stored, two rows joined by Or")
            << false << true << " Young or old " << "rows" << "" << 1 << 3;
        QTest::newRow("stored, name of blanks") << false << true << "   " << "rows" << "Please enter a unique filter name."
                                                << -1 << 0;
        QTest::newRow("no criteria is all records") << false << false << "" << "none" << "" << 0 << 6;
        QTest::newRow("a row without its value") << false << false << "" << "blank value"
                                                 << "One or more required filter criteria fields are blank" << -1 << 0;
        QTest::newRow("SQL condition") << false << false << "" << "sql" << "" << 2 << 2;
        QTest::newRow("SQL the database refuses") << false << false << "" << "bad sql" << "The filter is not valid. Please review the specified parameters and comparisons.\r\n\r\nError: "
                                                  << -1 << 0;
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
        original.setName(QStringLiteral("Kept"));
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &original, range, stored);
        QCOMPARE(dialog.fraDesc->isHidden(), !stored);
        QCOMPARE(dialog.fraOptions->isHidden(), !range);
        if (stored)
            dialog.txtFilterName->setText(name);
        if (mode == QLatin1String("rows") || mode == QLatin1String("all")) {
            dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("Age"), cmLessThan, QStringLiteral("20"), loOr);
            dialog.wDOFilter1->setCriteriaRow(1, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("50"));
        } else if (mode == QLatin1String("blank value")) {
            dialog.wDOFilter1->setCriteriaRow(0, QStringLiteral("LastName"), cmContains, QString());
        } else if (mode.endsWith(QLatin1String("sql"))) {
            dialog.wDOFilter1->setCustomMode(true);
            dialog.wDOFilter1->txtCustomFilter->setPlainText(mode == QLatin1String("sql") ? QStringLiteral("\"Age\" BETWEEN 30 AND 45")
                                                                                          : QStringLiteral("\"Age\" >>> ("));
        }
        if (range)
            (mode == QLatin1String("all") ? dialog.optAllRecords : dialog.optFilteredRecords)->setChecked(true);
        MessageCapture messages;
        dialog.cmdOk->click();
        QCOMPARE(dialog.GetExitStatus(), option >= 0);
        if (!message.isEmpty()) {
            QCOMPARE(messages.count(message), 1);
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
        const int before = matches(*session, original);
        QCOMPARE(before, 3);
        frmWDOFilter dialog;
        dialog.initializeFilterData(session->getCommand().get(), &original, false, false);
        QCOMPARE(dialog.wDOFilter1->criteriaRowCount(), 1);
        dialog.cmdOk->click();
        QVERIFY(dialog.GetExitStatus());
        QVERIFY(dialog.getWdoFilter()->isSameAs(&original));
        QCOMPARE(matches(*session, *dialog.getWdoFilter()), before);
    }

    // The launcher makes the command a select statement, refuses a command without a table and
    // copies the edits only after Ok.
    void launcherCopiesOnOk()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto none = std::make_shared<clsWDOSession>();
        none->getCommand()->setCommandType(cmdSQLText);
        QVERIFY(none->getCommand()->getLinkedTable().isEmpty());
        clsWDOFilter filter;
        {
            MessageCapture messages;
            QVERIFY(!modDialogs::showFilterDialog(*none, filter));
            QCOMPARE(messages.count(QStringLiteral("No table is selected to filter.")), 1);
            QCOMPARE(none->getCommand()->getCommandType(), int(cmdSelectStatement));
        }
        auto session = openSession();
        MessageCapture messages;
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmWDOFilter*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->txtFilterName->setText(QStringLiteral("Adults"));
            dialog->wDOFilter1->setCriteriaRow(0, QStringLiteral("Age"), cmGreaterOrEqual, QStringLiteral("18"));
            dialog->cmdOk->click();
        });
        QVERIFY2(modDialogs::showFilterDialog(*session, filter, false, true), qPrintable(messages.prompts.join(u'|')));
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
};

QTEST_MAIN(tst_FilterDialog)
#include "tst_filterdialog.moc"
