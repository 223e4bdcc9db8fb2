/*
 * Drives the colour dialog through its own widgets and compares the colour it reports, the
 * controls it offers and the favourites it stores. Colours are numbers with red in the lowest
 * byte, read from getColorInRGBLong or from the "colour" property of a swatch. Favourites live in
 * the user's drawing options, so init installs a new application and new preferences before each
 * test and each data row.
 */
#include "admin/clsAdminAccUser.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wColorBoxes.h"
#include "controls/ui/wColorControls.h"
#include "designer/ui/frmColors.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

class tst_ColorDialog : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void startColour_data();
    void startColour();
    void transparency();
    void favouritesFillInTurn();
    void okKeepsFavouritesAndCancelDoesNot();
    void typedValuesAndTheOldSwatch();

private:
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<clsQuendelServerUserPrefs> m_preferences;
};

void tst_ColorDialog::init()
{
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    m_preferences = std::make_shared<clsQuendelServerUserPrefs>();
    modApp::getCurrentUser()->setUserID(1);
    // okKeepsFavouritesAndCancelDoesNot reads the saved colours back through m_preferences, so the
    // user has to work with this very object and not with a copy.
    modApp::getCurrentUser()->setPreferences(m_preferences.get());
}

void tst_ColorDialog::cleanup() { modApp::setApp(nullptr); }

void tst_ColorDialog::startColour_data()
{
    QTest::addColumn<qint64>("start");
    QTest::addColumn<quint32>("shown");
    QTest::newRow("a colour") << qint64(0x336699) << 0x336699u;
    // A negative value and the first value above 0xFFFFFF both lie outside the plain colours, and
    // the dialog opens with white for them.
    QTest::newRow("system colour") << qint64(-2147483633) << 0xFFFFFFu;
    QTest::newRow("beyond FFFFFF") << qint64(0x1000000) << 0xFFFFFFu;
}

void tst_ColorDialog::startColour()
{
    QFETCH(qint64, start);
    QFETCH(quint32, shown);
    frmColors dialog;
    dialog.InitializeDialog(start, false, false);
    QCOMPARE(dialog.getColorInRGBLong(), shown);
    QCOMPARE(dialog.wColorBoxes1->wHexBox1->getColor(), shown);
    QCOMPARE(dialog.lblOldColor->property("colour").toUInt(), shown);
}

void tst_ColorDialog::transparency()
{
    frmColors refused;
    // The second argument permits transparency and the third asks to start with it; without
    // permission the request is dropped. The dialog is shown before the check because isVisible is
    // false for the children of a hidden window.
    refused.InitializeDialog(0x0000FF, false, true);
    refused.show();
    QVERIFY(!refused.chkTransparent->isVisible());
    QVERIFY(!refused.getIsTransparent());

    frmColors dialog;
    dialog.InitializeDialog(0x0000FF, true, false);
    dialog.show();
    QVERIFY(dialog.chkTransparent->isVisible());
    // Ticking the box locks the colour controls but keeps the colour: after OK the dialog reports
    // both transparency and 0x0000FF.
    dialog.chkTransparent->click();
    for (QWidget* control : std::initializer_list<QWidget*>{dialog.lblBasicColors[5], dialog.lblCustomColors[3], dialog.cmdCustomColors,
                                                            dialog.wColorPlane1, dialog.wColorBoxes1, dialog.lblOldColor})
        QVERIFY(!control->isEnabled());
    dialog.cmdOK->click();
    QVERIFY(dialog.GetExitStatus());
    QVERIFY(dialog.getIsTransparent());
    QCOMPARE(dialog.getColorInRGBLong(), 0x0000FFu);
}

void tst_ColorDialog::favouritesFillInTurn()
{
    frmColors dialog;
    dialog.InitializeDialog(0, false, false);
    // Seventeen adds from a fresh opening: slots 0 to 15, then slot 0 again.
    for (int i = 0; i < 17; ++i) {
        dialog.lblBasicColors[i]->click();
        dialog.cmdCustomColors->click();
    }
    QCOMPARE(dialog.lblCustomColors[0]->property("colour").toUInt(), frmColors::basicColour(16));
    for (int n = 1; n < 16; ++n)
        QCOMPARE(dialog.lblCustomColors[n]->property("colour").toUInt(), frmColors::basicColour(n));
    // A slot chosen, then Add: that slot is overwritten and the next one selected.
    dialog.lblCustomColors[5]->click();
    QCOMPARE(dialog.getColorInRGBLong(), frmColors::basicColour(5));
    // Choosing a basic colour keeps slot 5 as the target. Moving on to slot 6 after the first Add
    // does not load that slot's colour, so the second Add writes colour 40 again and slot 7 stays
    // as it was.
    dialog.lblBasicColors[40]->click();
    dialog.cmdCustomColors->click();
    dialog.cmdCustomColors->click();
    QCOMPARE(dialog.lblCustomColors[5]->property("colour").toUInt(), frmColors::basicColour(40));
    QCOMPARE(dialog.lblCustomColors[6]->property("colour").toUInt(), frmColors::basicColour(40));
    QCOMPARE(dialog.lblCustomColors[7]->property("colour").toUInt(), frmColors::basicColour(7));
}

void tst_ColorDialog::okKeepsFavouritesAndCancelDoesNot()
{
    // Fetched once and read again after each dialog: Cancel must leave the stored 0xF1F1F1 alone,
    // although Add came before it.
    const auto options = m_preferences->getOptionsDrawing();
    QCOMPARE(options->getCustomColor(0), 0xF1F1F1u);
    {
        frmColors dialog;
        dialog.InitializeDialog(0x123456, false, false);
        dialog.cmdCustomColors->click();
        dialog.cmdCancel->click();
        QVERIFY(!dialog.GetExitStatus());
    }
    QCOMPARE(options->getCustomColor(0), 0xF1F1F1u);
    frmColors dialog;
    // Read before InitializeDialog, so the constructor alone must load the favourites.
    QCOMPARE(dialog.lblCustomColors[15]->property("colour").toUInt(), 0x1F1F1Fu);
    dialog.InitializeDialog(0x123456, false, false);
    dialog.cmdCustomColors->click();
    dialog.cmdOK->click();
    QCOMPARE(options->getCustomColor(0), 0x123456u);
    QCOMPARE(frmColors().lblCustomColors[0]->property("colour").toUInt(), 0x123456u);
}

void tst_ColorDialog::typedValuesAndTheOldSwatch()
{
    frmColors dialog;
    dialog.InitializeDialog(0x00FF00, false, false);
    auto* red = dialog.wColorBoxes1->txtRGB[0];
    // Typing replaces the selected 0, and the colour follows without Enter: red 255 added to
    // 0x00FF00 gives 0x00FFFF, a yellow with hue 60.
    red->selectAll();
    QTest::keyClicks(red, QStringLiteral("255"));
    QCOMPARE(dialog.getColorInRGBLong(), 0x00FFFFu);
    double h = 0, s = 0, v = 0;
    dialog.wColorBoxes1->getColor(h, s, v);
    QCOMPARE(h, 60.0);
    const QString folder = qEnvironmentVariable("RALLYON_SCREENSHOTS");
    if (!folder.isEmpty() && QDir().mkpath(folder)) {
        dialog.show();
        QCoreApplication::processEvents();
        dialog.grab().save(QDir(folder).filePath(QStringLiteral("frmColors.png")));
    }
    // Clicking the old swatch returns to the starting colour and must refresh the text boxes too,
    // so red reads 0 again.
    dialog.lblOldColor->click();
    QCOMPARE(dialog.getColorInRGBLong(), 0x00FF00u);
    QCOMPARE(red->text(), QStringLiteral("0"));
}

QTEST_MAIN(tst_ColorDialog)
#include "tst_colordialog.moc"
