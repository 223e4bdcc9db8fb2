// The RFID dialog driven offscreen: its tab rules, validation order and working copy.
#include "common/CardModules.h"
#include "common/TestEnvironment.h"
#include "base/modCLShare.h"
#include "document/clsDocument.h"
#include "document/clsIDModules.h"
#include "document/clsRFIDChip.h"
#include "document/clsRFIDData.h"
#include "document/ui/frmRFID.h"
#include "document/ui/wRFIDData.h"
#include "objects/ui/wCompositeText.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class tst_CardDialogs : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void rfidDialog_data();
    void rfidDialog();
};

void tst_CardDialogs::rfidDialog_data()
{
    QTest::addColumn<bool>("check");
    QTest::addColumn<QString>("typed"); // "-" keeps the saved text
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("enabledAfter");
    QTest::addColumn<QString>("textAfter");
    QTest::newRow("turned on keeps the saved text") << true << "-" << true << "" << true << true << "EPC-<<ID>>";
    QTest::newRow("on and empty asks for data") << true << "" << true << "Missing RFID Data: Please enter data for RFID."
                                                << false << false << "EPC-<<ID>>";
    QTest::newRow("off keeps an empty text") << false << "" << true << "" << true << false << "";
    QTest::newRow("longer than the caption says") << true << "abcdefghijklmnop%" << true << "" << true << true
                                                  << "abcdefghijklmnop%";
    QTest::newRow("cancel changes nothing") << true << "X" << false << "" << false << false << "EPC-<<ID>>";
}

void tst_CardDialogs::rfidDialog()
{
    QFETCH(bool, check);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QString, message);
    QFETCH(bool, accepted);
    QFETCH(bool, enabledAfter);
    QFETCH(QString, textAfter);
    QStringList shown;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString& title) {
        shown << title + QStringLiteral(": ") + prompt;
        return int(modCLShare::vbOK);
    });
    clsDocument document;
    const auto chip = document.getIDModules()->getRFIDChip();
    CardModules::setText(*chip->getRFIDData()->getCompositeField(), QStringLiteral("EPC-<<ID>>"));

    frmRFID dialog;
    dialog.setDocument(&document);
    dialog.setOriginalObject(chip);
    // Off: the panel shows the saved text but cannot be edited until the box is checked.
    QVERIFY(!dialog.chkEnableRFID->isChecked());
    QVERIFY(!dialog.wRFIDData1->lblEnterData->isEnabled());
    QCOMPARE(dialog.wRFIDData1->wCompositeText1->readCompositeText(), QStringLiteral("EPC-<<ID>>"));
    dialog.chkEnableRFID->setChecked(check);
    QCOMPARE(dialog.wRFIDData1->lblEnterData->isEnabled(), check);
    if (typed != QLatin1String("-")) {
        dialog.wRFIDData1->wCompositeText1->clearText();
        dialog.wRFIDData1->wCompositeText1->insertText(typed);
    }
    (ok ? dialog.cmdOk : dialog.cmdCancel)->click();
    modCLShare::setMessageAnswerer({});
    QCOMPARE(dialog.GetExitStatus(), accepted);
    QCOMPARE(shown, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(chip->getRFIDData()->isRFIDEnabled(), enabledAfter);
    QCOMPARE(chip->getRFIDData()->getCompositeField()->getCompositeText(), textAfter);
    // The document's own object is the one edited; the working copy is another.
    QCOMPARE(dialog.getOriginalObject().get(), chip.get());
    QVERIFY(dialog.fetchCurrentObject().get() != chip.get());
}

QTEST_MAIN(tst_CardDialogs)
#include "tst_carddialogs.moc"
