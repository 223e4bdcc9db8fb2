/*
 * Checks three groups of shared helpers: turning a key code and shift mask into send-keys text,
 * joining the update areas of two objects, and asking a progress window whether printing should
 * stop. The area tests pass Placed objects to the union and compare the result through tiles(), so
 * one string covers position, size and order. The print test installs a maker for a scripted
 * window and takes it out again at its end, because that maker is kept outside the test object.
 */
#include "base/modCLShare.h"
#include "base/clsUpdateArea.h"
#include "base/clsBoundingBox.h"
#include "base/modPrintProgress.h"
#include "util/modMiscUtilities.h"

#include <QtTest>

namespace {
// A design object as the editing procedures see it: an area to redraw.
struct Placed {
    clsBoundingBox box;
    // Returns a fresh copy on each call, so nothing done to the returned box can change the
    // object's own one.
    BoundingBoxPtr getUpdateArea() const { return std::make_shared<clsBoundingBox>(box); }
};

// Writes the tiles as "x,y wxh" joined by semicolons in tile order, so a comparison fails on a
// changed order as well as on a changed size.
QString tiles(const clsUpdateArea& area)
{
    QStringList out;
    // Tile numbers start at 1 and include the count itself.
    for (int i = 1; i <= area.getNumberOfTiles(); ++i) {
        const auto t = area.getTile(i);
        out << QStringLiteral("%1,%2 %3x%4").arg(t->getX()).arg(t->getY()).arg(t->getWidth()).arg(t->getHeight());
    }
    return out.join(u';');
}

// Scripted answers of the progress window, and what it was asked.
class ScriptedProgress : public infPrintProgress
{
public:
    bool stop = false;
    int asked = 0;
    // No call in this test passes -1, so the value would show that no side had arrived.
    int lastSide = -1;
    bool shouldPrintingBeStopped(const clsDrawContext*, int side, const clsArrayList*, const clsArrayList*,
                                 bool& cancelCurrentJob, bool& freezePrompting) override
    {
        ++asked;
        lastSide = side;
        cancelCurrentJob = stop;
        // Flipped rather than set, to show that the caller's own variable comes through: false
        // becomes true on the first call and false again on the second.
        freezePrompting = !freezePrompting;
        return stop;
    }
};
} // namespace

class tst_SharedProcedures : public QObject
{
    Q_OBJECT

private slots:
    void sendKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("text");
        // The shift column is a bit mask: 3 gives +^, 4 gives % and 7 gives all three, written in
        // that order before the braces.
        QTest::newRow("letter with Shift and Ctrl") << 65 << 3 << "+^{A}";
        QTest::newRow("Enter") << 13 << 0 << "{ENTER}";
        QTest::newRow("all modifiers") << 9 << 7 << "+^%{TAB}";
        QTest::newRow("Alt only") << 46 << 4 << "%{DELETE}";
        QTest::newRow("F1") << 112 << 0 << "{F1}";
        // Function keys count up from 112 for F1, so 127 is 112 + 15, which is F16.
        QTest::newRow("F16") << 127 << 0 << "{F16}";
        QTest::newRow("plus") << int('+') << 0 << "{+}";
        QTest::newRow("caret") << int('^') << 0 << "{^}";
        QTest::newRow("brackets") << int('[') << 0 << "{[}";
        // The argument is a key code, not a character: '%' is 37, the left arrow. In the same way
        // '{' is 123, which is 112 + 11 and so F12.
        QTest::newRow("percent is the left arrow") << int('%') << 0 << "{LEFT}";
        QTest::newRow("opening brace is F12") << int('{') << 0 << "{F12}";
        QTest::newRow("closing brace is F14") << int('}') << 0 << "{F14}";
        QTest::newRow("tilde is F15") << int('~') << 0 << "{F15}";
        QTest::newRow("a digit") << int('7') << 0 << "{7}";
    }

    void sendKeys()
    {
        QFETCH(int, key);
        QFETCH(int, shift);
        QFETCH(QString, text);
        QCOMPARE(modMiscUtilities::getSendKeysText(key, shift), text);
    }

    void updateAreas_data()
    {
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<QString>("expected");
        // The joined box spans 0 to 1800 by 0 to 900. Expanding adds 125 on each side, giving 1800
        // + 250 = 2050 and 900 + 250 = 1150.
        QTest::newRow("overlapping, expanded") << QRect(0, 0, 1000, 500) << QRect(800, 400, 1000, 500) << true
                                               << "-125,-125 2050x1150";
        QTest::newRow("overlapping, as they are") << QRect(0, 0, 1000, 500) << QRect(800, 400, 1000, 500) << false
                                                  << "0,0 1800x900";
        QTest::newRow("apart, in argument order") << QRect(5000, 0, 100, 100) << QRect(0, 0, 100, 100) << false
                                                  << "5000,0 100x100;0,0 100x100";
        // Boxes that stay apart grow separately: 100 + 250 = 350 wide, starting at 5000 - 125 =
        // 4875.
        QTest::newRow("apart, each expanded") << QRect(5000, 0, 100, 100) << QRect(0, 0, 100, 100) << true
                                              << "4875,-125 350x350;-125,-125 350x350";
    }

    void updateAreas()
    {
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        QFETCH(bool, expand);
        QFETCH(QString, expected);
        const Placed a{clsBoundingBox(first.x(), first.y(), first.width(), first.height())};
        const Placed b{clsBoundingBox(second.x(), second.y(), second.width(), second.height())};
        QCOMPARE(tiles(*clsUpdateArea::unionUpdateAreas(&a, &b, expand)), expected);
    }

    void updateAreaOfAMissingObject()
    {
        const Placed a{clsBoundingBox(0, 0, 10, 10)};
        // The type is spelled out because nullptr gives the compiler nothing to deduce it from.
        // One missing object empties the whole result, even though the other has a box.
        QVERIFY(clsUpdateArea::unionUpdateAreas<Placed>(&a, nullptr, true)->isEmpty());
        QVERIFY(clsUpdateArea::unionUpdateAreas<Placed>(nullptr, &a, false)->isEmpty());
    }

    void printStop()
    {
        bool cancel = false;
        bool freeze = false;
        // Without a progress window nothing stops printing.
        QVERIFY(!modPrintProgress::isPrintStopRequested(nullptr, 1, nullptr, nullptr, cancel, freeze));

        auto progress = std::make_shared<ScriptedProgress>();
        int made = 0;
        modPrintProgress::setPrintProgressMaker([&] { ++made; return progress; });
        QVERIFY(!modPrintProgress::isPrintStopRequested(nullptr, 2, nullptr, nullptr, cancel, freeze));
        QVERIFY(freeze);
        // The test still shares the window already made, so this changes its next answer without a
        // new one being built.
        progress->stop = true;
        QVERIFY(modPrintProgress::isPrintStopRequested(nullptr, 1, nullptr, nullptr, cancel, freeze));
        QVERIFY(cancel);
        QVERIFY(!freeze);
        QCOMPARE(progress->asked, 2);
        QCOMPARE(progress->lastSide, 1);
        QCOMPARE(made, 1); // made once, when first asked
        // The maker holds references to made and progress, which end with this function, so it
        // must not stay installed.
        modPrintProgress::setPrintProgressMaker({});
    }
};

QTEST_GUILESS_MAIN(tst_SharedProcedures)
#include "tst_sharedprocedures.moc"
