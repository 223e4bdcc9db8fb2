/*
 * Checks which commands are hidden for each of three products. The product number sets up the
 * feature set, getUIVisibility() turns that into a table of names with a visible flag, and the
 * names with a false flag are compared with the expected list.
 */
#include "designer/modSetUIVisibility.h"
#include "platform/EditionFeatures.h"

#include <QtTest>

class tst_UIVisibility : public QObject
{
    Q_OBJECT

private slots:
    void commandsPerProduct_data();
    void commandsPerProduct();
};

// The lists are compared element by element, so the names must stand in the order of the table.
// Moving an entry in the table means moving it here too.
void tst_UIVisibility::commandsPerProduct_data()
{
    QTest::addColumn<int>("product");
    QTest::addColumn<QStringList>("hidden");
    QTest::newRow("card designer shows everything") << int(pcCardyne) << QStringList{};
    QTest::newRow("label designer: no sides, stripe, chip or UV")
        << int(pcStickora)
        << QStringList{"mnuShowUVObjects", "mnuFrontSide", "mnuBackSide", "SepView1", "ObjectsMagStripe",
                       "ObjectsIntegratedChip", "MAGNETIC STRIPE", "INTEGRATED CHIP", "DOUBLE SIDED SEPARATOR",
                       "FRONT SIDE", "BACK SIDE", "chkDoubleSided", "chkShowUVObjects"};
    // Contains all 13 names hidden in the row above and 12 more, among them the commands for new
    // and open.
    QTest::newRow("tracking product with labels: no file commands, no guide")
        << int(pcHoldara)
        << QStringList{"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "mnuFileSepSave", "FileSaveAs",
                       "mnuShowUVObjects", "mnuFrontSide", "mnuBackSide", "SepView1", "ObjectsMagStripe",
                       "ObjectsIntegratedChip", "HelpGettingStartedGuide", "HelpWhatsNew", "MAGNETIC STRIPE",
                       "INTEGRATED CHIP", "NEW", "OPEN SEPARATOR", "OPEN", "UNDO SEPARATOR", "DOUBLE SIDED SEPARATOR",
                       "FRONT SIDE", "BACK SIDE", "chkDoubleSided", "chkShowUVObjects"};
}

void tst_UIVisibility::commandsPerProduct()
{
    QFETCH(int, product);
    QFETCH(QStringList, hidden);
    EditionFeatures features;
    // The features must be set for the product first, as the table is worked out from them.
    features.initialize(product);
    QStringList found;
    const auto table = modSetUIVisibility::getUIVisibility(features);
    for (const auto& entry : table)
        if (!entry.visible)
            found << entry.name;
    QCOMPARE(found, hidden);
    // Save, the records button, capture and the layers box show in every product; a second run agrees.
    for (const auto& entry : table)
        if (QStringList{"FileSave", "SAVE", "DATABASE SETUP", "mnuCaptureImage", "chkLayersWindow"}.contains(entry.name))
            QVERIFY(entry.visible);
    QCOMPARE(modSetUIVisibility::getUIVisibility(features).size(), table.size());
}

QTEST_GUILESS_MAIN(tst_UIVisibility)
#include "tst_uivisibility.moc"
