// The basic control helpers: check boxes, page switching, and the typing filter and clamp of
// boxes bound to a database column.
#include "platform/recordset/AdoTypes.h"
#include "util/ui/modBasicVBControlsWindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QtTest>

using namespace modBasicVBControls;

class tst_BasicControls : public QObject
{
    Q_OBJECT

private slots:
    // The C locale fixes the decimal point and the short date format, so the results do not depend
    // on the machine's settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void checkBoxes()
    {
        QCOMPARE(toCheckBoxValue(true), qint16(1));
        QCOMPARE(toCheckBoxValue(false), qint16(0));
        QCheckBox box;
        // A third state is possible only with this set. Partially checked has to count as not
        // checked.
        box.setTristate(true);
        box.setCheckState(Qt::PartiallyChecked);
        QVERIFY(!isChecked(&box));
        box.setCheckState(Qt::Checked);
        QVERIFY(isChecked(&box));
        QVERIFY(!isChecked(nullptr));
    }

    void pagesAndBoxes()
    {
        QWidget window;
        QList<QWidget*> pages = {new QWidget(&window), new QWidget(&window), new QWidget(&window)};
        // A child widget reports itself visible only while its window is shown; without this call
        // the visibility checks could not succeed.
        window.show();
        showOnlyControlAtIndex(pages, 1);
        QVERIFY(!pages[0]->isVisible() && pages[1]->isVisible() && !pages[2]->isVisible());
        // Indexes start at 0, so 3 lies past the last of the three pages. No page matches, and the
        // one shown before is hidden as well.
        showOnlyControlAtIndex(pages, 3);
        QVERIFY(!pages[1]->isVisible());

        QLineEdit edit("12345");
        setControlEnabled(&edit, false, true);
        QVERIFY(!edit.isEnabled());
        // The disabled box is expected to take the button colour as its background, so that it
        // looks like part of the form.
        QCOMPARE(edit.palette().color(QPalette::Disabled, QPalette::Base), QApplication::palette().color(QPalette::Button));
        selectAllText(&edit);
        QCOMPARE(edit.selectedText(), "12345");
        setNumbersOnly(&edit);
    }

    void typingFilter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("result"); // the text after the key, or "refused"
        const int integer = Ado::adInteger;
        const int real = Ado::adDouble;
        const int text = Ado::adVarWChar;
        const int unsignedByte = Ado::adUnsignedTinyInt;
        // The key is typed at position 0, in front of the minus. The filter has to move the cursor
        // behind the sign, or the text would become "5-12".
        QTest::newRow("digit goes behind the minus") << integer << "-12" << 0 << 0 << "5" << "-512";
        QTest::newRow("minus goes in front") << integer << "12" << 2 << 0 << "-" << "-12";
        QTest::newRow("second minus refused") << integer << "-12" << 3 << 0 << "-" << "refused";
        // Selected text counts as already gone because the key replaces it, so the minus in the
        // box does not block the new one.
        QTest::newRow("minus over a selected minus") << integer << "-12" << 0 << 1 << "-" << "-12";
        QTest::newRow("minus in an unsigned box") << unsignedByte << "" << 0 << 0 << "-" << "refused";
        QTest::newRow("point in an integer box") << integer << "1" << 1 << 0 << "." << "refused";
        QTest::newRow("second point refused") << real << "1.5" << 3 << 0 << "." << "refused";
        // The comma is accepted as a decimal separator and stays as typed. It would be refused as
        // a second separator if the old point were not selected.
        QTest::newRow("point over the selected point") << real << "1.5" << 1 << 1 << "," << "1,5";
        QTest::newRow("letter in a number") << real << "1" << 1 << 0 << "a" << "refused";
        QTest::newRow("blank in a number") << integer << "1" << 1 << 0 << " " << "refused";
        QTest::newRow("bracket in text") << text << "a" << 1 << 0 << "[" << "refused";
        QTest::newRow("other punctuation in text") << text << "a" << 1 << 0 << "!" << "a!";
    }
    void typingFilter()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        QFETCH(QString, key);
        QFETCH(QString, result);
        QLineEdit box(text);
        // A new line edit has its cursor at the end of the text, so a row that types elsewhere
        // must place it explicitly.
        if (selLength > 0)
            box.setSelection(selStart, selLength);
        else
            box.setCursorPosition(selStart);
        int code = key.at(0).unicode();
        // The filter receives the code by reference and refuses a key by setting it to 0. It may
        // also move the cursor, as the minus rows need.
        filterKeyForDataType(type, code, &box);
        if (result == u"refused") {
            QCOMPARE(code, 0);
            return;
        }
        QVERIFY(code != 0);
        // No real key event is sent. The insert does what the key would do, at the cursor or over
        // the selection that the filter left.
        box.insert(QString(QChar(code)));
        QCOMPARE(box.text(), result);
    }

    void backspacePasses()
    {
        QLineEdit box("12");
        int code = kKeyBackspace;
        filterKeyForDataType(Ado::adInteger, code, &box);
        // Backspace is neither a digit nor a sign, but it has to come through unchanged or the
        // user could not delete.
        QCOMPARE(code, int(kKeyBackspace));
    }

    void clamp_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // A value outside the range of the column type becomes the nearest limit: for an unsigned
        // byte 300 gives 255 and -4 gives 0.
        QTest::newRow("byte above") << int(Ado::adUnsignedTinyInt) << "300" << "255";
        QTest::newRow("byte below") << int(Ado::adUnsignedTinyInt) << "-4" << "0";
        // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Plain rounding up would
        // give 3 for the first.
        QTest::newRow("half to even, down") << int(Ado::adUnsignedTinyInt) << "2.5" << "2";
        QTest::newRow("half to even, up") << int(Ado::adUnsignedTinyInt) << "3.5" << "4";
        QTest::newRow("signed byte") << int(Ado::adTinyInt) << "200" << "127";
        QTest::newRow("small integer") << int(Ado::adSmallInt) << "99999" << "32767";
        QTest::newRow("integer below") << int(Ado::adInteger) << "-3000000000" << "-2147483648";
        QTest::newRow("unsigned integer") << int(Ado::adUnsignedInt) << "5000000000" << "4294967295";
        // Text that is no number stays as it is while the number at its start fits the type. In
        // the next row the leading 40000 exceeds 32767, so the whole text is replaced by the
        // limit.
        QTest::newRow("unreadable stays") << int(Ado::adInteger) << "12abc" << "12abc";
        QTest::newRow("unreadable, too large at its start") << int(Ado::adSmallInt) << "40000 m" << "32767";
        // Currency keeps four decimals, so 12.345678 is rounded to 12.3457.
        QTest::newRow("currency") << int(Ado::adCurrency) << "12.345678" << "12.3457";
        // The expected text is formatted by the same locale that initTestCase sets, so the row
        // does not spell out the short date format.
        QTest::newRow("date") << int(Ado::adDate) << "2024-03-05" << QLocale::c().toString(QDate(2024, 3, 5), QLocale::ShortFormat);
        QTest::newRow("text unchanged") << int(Ado::adVarWChar) << "999999" << "999999";
    }
    void clamp()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        // The text is changed in place, so the fetched copy is itself the result to compare.
        validateNumberText(type, text);
        QTEST(text, "expected");
    }
};

QTEST_MAIN(tst_BasicControls)
#include "tst_basiccontrols.moc"
