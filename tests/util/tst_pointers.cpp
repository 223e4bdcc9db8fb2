/*
 * Checks how the application-wide mouse pointer and the cursor of a single widget are changed,
 * remembered and put back, and how mouse capture and confinement end. The screen pointer, the
 * override cursor, the mouse grabber and the confinement area outlive the objects that set them,
 * so the tests look at this shared state after restoring or destroying those objects. A cursor
 * control finds its widget through the eveGetCursorOwner callback, which has to be set before it
 * can show a cursor or capture the mouse.
 */
#include "util/clsMousePointer.h"
#include "util/ui/clsCursorControl.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest>

#include <memory>

namespace {
// Qt returns null when no override cursor is set; that case is reported as the arrow.
Qt::CursorShape shownShape()
{
    return QGuiApplication::overrideCursor() ? QGuiApplication::overrideCursor()->shape() : Qt::ArrowCursor;
}
} // namespace

class tst_Pointers : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row. The reset matters because one row
    // deliberately ends with the hourglass still showing.
    void init() { clsMousePointer::setScreenPointer(clsMousePointer::mpDefault); }

    void hourglassAndBack_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("pointerAfter");
        // "w" waiting state, "n" normal state, "r" restore, "x" release; one object per letter
        // group separated by "|" (outer first, released inner first at the end).
        QTest::newRow("released without restoring") << "w" << 0;
        QTest::newRow("restored, then released") << "wr" << 0;
        QTest::newRow("nested, inner restored first") << "w|w" << 0;
        // The second "w" finds the hourglass already showing, so 11 becomes the pointer to go back
        // to and the original 0 is lost. Neither "r" nor the release brings it back.
        QTest::newRow("waiting twice on one object leaves the hourglass") << "wwr" << 11;
        QTest::newRow("normal while normal restores nothing") << "n" << 0;
    }

    void hourglassAndBack()
    {
        QFETCH(QString, script);
        QFETCH(int, pointerAfter);
        {
            std::vector<std::unique_ptr<clsMousePointer>> objects;
            for (const QString& steps : script.split(u'|')) {
                objects.push_back(std::make_unique<clsMousePointer>());
                for (const QChar step : steps) {
                    if (step == u'w') objects.back()->showWaitingState();
                    if (step == u'n') objects.back()->showNormalState();
                    if (step == u'r') objects.back()->restorePreviousState();
                }
            }
            // Scripts ending in "r" have already undone a waiting state here, so the hourglass is
            // checked just for those that leave it to the release.
            if (script.contains(u'w') && !script.endsWith(u'r')) {
                QCOMPARE(clsMousePointer::getScreenPointer(), int(clsMousePointer::mpHourglass));
                QCOMPARE(shownShape(), Qt::WaitCursor);
            }
            // Removing from the back destroys the inner object before the outer one, an order that
            // clearing the vector would not guarantee.
            while (!objects.empty())
                objects.pop_back();
        }
        QCOMPARE(clsMousePointer::getScreenPointer(), pointerAfter);
        QCOMPARE(shownShape(), pointerAfter == 11 ? Qt::WaitCursor : Qt::ArrowCursor);
        // The arrow shape alone could also come from an override cursor, so this checks that none
        // is left when the pointer is 0.
        QCOMPARE(QGuiApplication::overrideCursor() != nullptr, pointerAfter != 0);
    }

    void hourglassAlreadyShowingRestoresNothing()
    {
        clsMousePointer outer;
        outer.showWaitingState();
        {
            clsMousePointer inner;
            inner.showWaitingState();
            // The inner object remembers the hourglass itself, which is why its destruction below
            // leaves 11 on screen.
            QCOMPARE(inner.getPreviousPointer(), 11);
        }
        QCOMPARE(clsMousePointer::getScreenPointer(), 11);
        clsMousePointer copy;
        // The copy takes over the remembered pointer 0 and the current pointer 11 from the outer
        // object, without having shown a waiting state itself.
        copy.assignObject(&outer);
        QCOMPARE(copy.getPreviousPointer(), 0);
        QCOMPARE(copy.getCurrentPointer(), 11);
        outer.restorePreviousState();
        QCOMPARE(clsMousePointer::getScreenPointer(), 0);
        copy.restorePreviousState();
    }

    void cursorOnTheControl()
    {
        // Declared before the cursor object and so destroyed after it, which keeps the reference
        // captured by the owner callback valid.
        QWidget control;
        clsCursorControl::setControlPointer(&control, clsMousePointer::mpCross);
        clsCursorControl cursor;
        cursor.restoreOriginalCursor(); // nothing shown yet: nothing happens
        QCOMPARE(clsCursorControl::getControlPointer(&control), 2);
        cursor.showNewCursor(15, QStringLiteral("HAND"));
        QVERIFY(!cursor.getCursorOwner());
        // -1 means that no original pointer has been recorded yet; 0 could not serve, being a real
        // pointer value.
        QCOMPARE(cursor.getOriginalPointer(), -1); // without an owner nothing happens

        cursor.eveGetCursorOwner = [&control] { return &control; };
        cursor.showNewCursor(15, QStringLiteral("HAND"));
        QCOMPARE(cursor.getOriginalPointer(), 2);
        QCOMPARE(clsCursorControl::getControlPointer(&control), 15);
        QCOMPARE(control.cursor().shape(), Qt::SizeAllCursor);
        // The icon name takes effect just with pointer 99; with 15 it is ignored and no icon is
        // stored on the widget.
        QVERIFY(!control.property("MouseIcon").isValid());

        cursor.showNewCursor(99, QString());
        QCOMPARE(clsCursorControl::getControlPointer(&control), 99);
        QVERIFY(!control.property("MouseIcon").isValid());
        cursor.showNewCursor(99, QStringLiteral("HAND"));
        QCOMPARE(control.cursor().shape(), Qt::PointingHandCursor);
        cursor.showNewCursor(0, QString());
        // After several changes the original is still 2, the pointer from before the first one, so
        // a single restore undoes them all.
        QCOMPARE(cursor.getOriginalPointer(), 2);
        cursor.restoreOriginalCursor();
        QCOMPARE(clsCursorControl::getControlPointer(&control), 2);
        QCOMPARE(control.cursor().shape(), Qt::CrossCursor);
    }

    void captureAndConfinement()
    {
        QWidget control;
        control.resize(200, 100);
        control.show();
        // A widget has to be visible to grab the mouse, and its global position is needed for the
        // area below.
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        auto cursor = std::make_unique<clsCursorControl>();
        cursor->captureCursorEvents();
        QVERIFY(!cursor->getIsCaptured()); // no owner answered

        cursor->eveGetCursorOwner = [&control] { return &control; };
        cursor->captureCursorEvents();
        QVERIFY(cursor->getIsCaptured());
        QCOMPARE(QWidget::mouseGrabber(), &control);
        cursor->restrictCursorToOwner();
        const QRect area(control.mapToGlobal(QPoint(0, 0)), control.size());
        QCOMPARE(clsCursorControl::getConfinement(), area);

        // A move that leaves the area puts the cursor back on its edge.
        const QPoint outside = area.bottomRight() + QPoint(50, 50);
        // The event carries the same point in widget and in global coordinates. For the 200 by 100
        // widget, bottomRight is offset (199, 99), so the point lies at (249, 149) from its
        // corner.
        QMouseEvent move(QEvent::MouseMove, control.mapFromGlobal(outside).toPointF(), QPointF(outside),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers synchronously, so the cursor position can be checked right after it.
        QApplication::sendEvent(&control, &move);
        QCOMPARE(QCursor::pos(), area.bottomRight());

        // One call ends both the capture and the confinement, and the object can capture again
        // afterwards.
        cursor->restoreToNormal();
        QVERIFY(!cursor->getIsCaptured());
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(clsCursorControl::getConfinement().isEmpty());
        cursor->captureCursorEvents();
        QVERIFY(cursor->getIsCaptured());
        cursor->restrictCursorToArea(10, 20, 30, 40);
        // The four numbers are left, top, right and bottom, not a width and height. Both corners
        // belong to the QRect, making it 21 by 21.
        QCOMPARE(clsCursorControl::getConfinement(), QRect(QPoint(10, 20), QPoint(30, 40)));
        // Releasing the object leaves neither a capture nor a confinement behind.
        cursor.reset();
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(clsCursorControl::getConfinement().isEmpty());
    }
};

// Widgets need a full QApplication, unlike the numeric tests.
QTEST_MAIN(tst_Pointers)
#include "tst_pointers.moc"
