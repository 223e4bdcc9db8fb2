/*
 * Runs the alert box for real and compares its exit status with the expected answer. Since exec
 * blocks, the button presses come from a timer that fires inside the box's own event loop. The
 * remaining tests look at the time-out timer before showing and at the picture and title format.
 */
#include "admin/ui/frmVAMessage.h"
#include "base/modDialogs.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// The timed alert box: its answers, a time-out counted from its showing, and its look per type.
class tst_AlertBox : public QObject
{
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void timeOutStartsWhenShown();
    void pictureFollowsTheType_data();
    void pictureFollowsTheType();
};

void tst_AlertBox::answers_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("answer");
    QTest::newRow("acknowledge") << "ack" << 0 << int(modDialogs::aaAcknowledged);
    QTest::newRow("cancel") << "cancel" << 0 << int(modDialogs::aaCancelled);
    QTest::newRow("closed otherwise") << "close" << 0 << int(modDialogs::aaCancelled);
    // The empty press matches no branch in answers, so only the box's own 150 ms time-out can end
    // exec.
    QTest::newRow("time-out") << "" << 150 << int(modDialogs::aaTimedOut);
}

void tst_AlertBox::answers()
{
    QFETCH(QString, press);
    QFETCH(int, timeout);
    QFETCH(int, answer);
    frmVAMessage box(frmVAMessage::stAlert, QStringLiteral("Message"), QStringLiteral("Escort required"), timeout);
    // Has to be started before exec, which returns only once the box is closed.
    QTimer::singleShot(50, &box, [&] {
        if (press == QLatin1String("ack"))
            box.cmdAcknowledge->click();
        else if (press == QLatin1String("cancel"))
            box.cmdCancel->click();
        else if (press == QLatin1String("close"))
            box.close();
    });
    box.exec();
    QCOMPARE(box.GetExitStatus(), answer);
}

void tst_AlertBox::timeOutStartsWhenShown()
{
    frmVAMessage box(frmVAMessage::stAlert, QStringLiteral("Message"), QStringLiteral("m"), 100);
    // Three times the time-out of 100 ms, so a timer started in the constructor would have fired
    // by now.
    QTest::qWait(300);   // not shown yet: nothing has timed out
    QVERIFY(!box.tmrTimeOut->isActive());
    QCOMPARE(box.GetExitStatus(), int(modDialogs::aaCancelled));
    box.exec();
    QCOMPARE(box.GetExitStatus(), int(modDialogs::aaTimedOut));
}

void tst_AlertBox::pictureFollowsTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("picture");
    QTest::newRow("plain") << 0 << false;
    QTest::newRow("success") << 1 << false;
    QTest::newRow("error") << 2 << true;
    QTest::newRow("alert") << 3 << true;
}

void tst_AlertBox::pictureFollowsTheType()
{
    QFETCH(int, type);
    QFETCH(bool, picture);
    frmVAMessage box(type, QStringLiteral("<b>Title</b>"), QStringLiteral("Text"), 0);
    // The box is never shown here, so isVisible would be false for every type; isVisibleTo tells
    // whether the picture would appear with the box.
    QCOMPARE(box.picAlert->isVisibleTo(&box), picture);
    QCOMPARE(box.lblTitle->textFormat(), Qt::PlainText);   // callers' texts are never markup
}

// The class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(tst_AlertBox)
#include "tst_alertbox.moc"
