/*
 * Checks that the special character dialog lists the control characters in code order and returns
 * the chosen one by its short name.
 */
#include "designer/ui/frmInsertSpecialChar.h"
#include "platform/SpecialCharacterTable.h"

#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

class tst_SpecialChars : public QObject
{
    Q_OBJECT

private slots:
    void listInCodeOrder();
    void choosing();
};

void tst_SpecialChars::listInCodeOrder()
{
    frmInsertSpecialChar dialog;
    QTableWidget* grid = dialog.msgInsertSpecialChar;
    // Codes 0 to 31 fill the rows of the same number and DEL, code 127, follows in row 32, which
    // makes 33 rows.
    QCOMPARE(grid->rowCount(), 33);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("NUL"));
    QCOMPARE(grid->item(29, 0)->text(), QStringLiteral("GS"));
    QCOMPARE(grid->item(29, 1)->text(), QStringLiteral("Group Separator"));
    QCOMPARE(grid->item(32, 0)->text(), QStringLiteral("DEL"));
    // Every name leads back to its code.
    for (int row = 0; row < grid->rowCount(); ++row)
        QVERIFY(SpecialCharacterTable::isSpecialChar(SpecialCharacterTable::getCharacterCode(grid->item(row, 0)->text())));
    QVERIFY(!modSpecialChars::isSpecialChar(65));
    QCOMPARE(dialog.getSelectedChar(), QStringLiteral("NUL"));
}

void tst_SpecialChars::choosing()
{
    frmInsertSpecialChar cancelled;
    cancelled.cmdCancel->click();
    QVERIFY(!cancelled.GetExitStatus());

    frmInsertSpecialChar dialog;
    dialog.show();
    // The cell's rectangle and the mouse events need a laid-out, exposed window. visualItemRect()
    // answers in viewport coordinates, so the events go to the viewport and not to the table. Row
    // 13 is code 13, CR.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget* grid = dialog.msgInsertSpecialChar;
    const QRect cell = grid->visualItemRect(grid->item(13, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(dialog.GetExitStatus());
    QCOMPARE(dialog.getSelectedChar(), QStringLiteral("CR"));
}

QTEST_MAIN(tst_SpecialChars)
#include "tst_specialchars.moc"
