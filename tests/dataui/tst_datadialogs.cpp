// The data layer's dialogs driven offscreen: the record selection over a session's rows and the
// find criteria of a finder.
#include "common/MessageCapture.h"
#include "common/TestDatabase.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/clsWDOFind.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "data/session/AttendeeTables.h"
#include "dataui/modWDODialogs.h"
#include "dataui/ui/frmWDOSelectRecords.h"
#include "dialogs/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

class tst_DataDialogs : public QObject
{
    Q_OBJECT

    TestDatabase m_db{TestDatabase::kSQLite};

    std::shared_ptr<clsWDOSession> openSession()
    {
        auto session = std::make_shared<clsWDOSession>();
        clsWDOAddress address;
        address.setDBType(dskConnectionString);
        address.setConnectionSettings(m_db.connectionString());
        session->setAddress(&address);
        session->getCommand()->setLinkedTable(QStringLiteral("Attendee"));
        return session;
    }

    static QList<int> selected(clsWDOSession& session)
    {
        QList<int> rows;
        const clsSelectionList& list = session.getRecordset()->getSelectionList();
        for (int i = 1; i <= list.getNumberOfItems(); ++i)
            rows << list.getItem(i);
        return rows;
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QString reason;
        QVERIFY(m_db.create(&reason));
        QVERIFY2(createAttendeeTables(m_db, reason), qPrintable(reason));
    }

    void selectOneRecord()
    {
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        for (const QString& name : {QStringLiteral("ID"), QStringLiteral("Age"), QStringLiteral("Born"), QStringLiteral("Active"),
                                    QStringLiteral("Notes")})
            session->getRecordView()->getColumnAttributes(name)->setIsVisible(false);
        frmWDOSelectRecords window;
        QVERIFY(window.InitializeDialog(0, *session, false, rspLookup));
        QCOMPARE(window.windowTitle(), QStringLiteral("Select Database Record(s)"));
        QCOMPARE(window.lblInstructions->text(), QStringLiteral("Select a record and click OK."));
        QCOMPARE(window.grdRecords->rowCount(), 6);
        QCOMPARE(window.grdRecords->columnCount(), 2);
        QCOMPARE(window.grdRecords->item(1, 1)->text(), QStringLiteral("O'Brien"));
        window.grdRecords->clearSelection();
        QVERIFY(!window.cmdOk->isEnabled());
        window.grdRecords->selectRow(2);
        QVERIFY(window.cmdOk->isEnabled());
        QTest::mouseClick(window.cmdOk, Qt::LeftButton);
        QVERIFY(window.GetExitStatus());
        QCOMPARE(selected(*session), QList<int>{3});
    }

    void selectSeveralOrCancel()
    {
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        {
            frmWDOSelectRecords window;
            QVERIFY(window.InitializeDialog(0, *session, true, rspImport));
            QCOMPARE(window.lblInstructions->text(), QStringLiteral("Select the records to import."));
            window.grdRecords->selectAll();
            QTest::mouseClick(window.cmdOk, Qt::LeftButton);
            QCOMPARE(selected(*session), (QList<int>{1, 2, 3, 4, 5, 6}));
        }
        frmWDOSelectRecords window;
        QVERIFY(window.InitializeDialog(0, *session, true, rspImport));
        window.grdRecords->selectRow(0);
        QTest::mouseClick(window.cmdCancel, Qt::LeftButton);
        QVERIFY(!window.GetExitStatus());
        QCOMPARE(selected(*session).size(), 6);
    }

    // Through the launcher: the lookup's dialog is shown modally and answered by a click.
    void lookupThroughTheLauncher()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        auto session = openSession();
        QVERIFY(session->fetchRecords(true));
        QTimer::singleShot(0, [] {
            auto* window = qobject_cast<frmWDOSelectRecords*>(QApplication::activeModalWidget());
            QVERIFY(window);
            window->grdRecords->selectRow(4);
            QTest::mouseClick(window->cmdOk, Qt::LeftButton);
        });
        bool cancelled = true;
        QVERIFY(modWDODialogs::showWDORecordSelectionDialogForLookup(session, false, cancelled));
        QVERIFY(!cancelled);
        QCOMPARE(selected(*session), QList<int>{5});

        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!modWDODialogs::showWDORecordSelectionDialogForLookup(session, false, cancelled));
        QVERIFY(cancelled);
        modDialogs::setLaunchers(nullptr);
    }
};

QTEST_MAIN(tst_DataDialogs)
#include "tst_datadialogs.moc"
