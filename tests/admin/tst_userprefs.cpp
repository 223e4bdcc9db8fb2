#include "platform/TaggedTextSerializer.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsWizard.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "util/clsFavoriteSymbols.h"
#include "admin/clsQuendelServerUserPrefs.h"

#include <QtTest>

// The preferences an account carries: recent files, the designer's switches and the option
// groups' blocks, kept as they were read.
class tst_UserPrefs : public QObject
{
    Q_OBJECT
private slots:
    void recentFiles();
    void roundTrip();
    void favouriteColors();
    void symbolFontBesideFavourites();
    void wizardChoices();
    void printerOptions();
};

void tst_UserPrefs::recentFiles()
{
    clsQuendelServerUserPrefs prefs;
    prefs.addFileToRecentFiles(QStringLiteral("C:\\Docs\\Badge.WKV"));
    prefs.addFileToRecentFiles(QStringLiteral("c:\\docs\\badge.wkv"));
    QCOMPARE(prefs.getRecentFiles(), QStringList {QStringLiteral("c:\\docs\\badge.wkv")});
    for (const char* other : {"C:\\Docs\\Badge.wkm", "C:\\Docs\\Badge", "C:\\Docs\\Badge.wkvx"})
        prefs.addFileToRecentFiles(QString::fromLatin1(other));
    QCOMPARE(prefs.getRecentFiles().size(), 1);
    for (const char* f : {"/a/1.wkv", "/a/2.wkv", "/a/3.wkv", "/a/4.wkv"})
        prefs.addFileToRecentFiles(QString::fromLatin1(f));
    QCOMPARE(prefs.getRecentFiles(), (QStringList {"/a/4.wkv", "/a/3.wkv", "/a/2.wkv"}));
    prefs.addFileToRecentFiles(QStringLiteral("/a/2.wkv"));
    QCOMPARE(prefs.getRecentFiles(), (QStringList {"/a/2.wkv", "/a/4.wkv", "/a/3.wkv"}));
}

void tst_UserPrefs::roundTrip()
{
    const auto& s = TaggedTextSerializer::instance();
    clsQuendelServerUserPrefs prefs;
    prefs.addFileToRecentFiles(QStringLiteral("/docs/badge.wkv"));
    prefs.setDrawMode(1);
    prefs.setShowUVObjects(false);
    prefs.setImageSourceChoice(3);
    prefs.setDataSourceChoice(4);
    prefs.setTextStyle(1);
    prefs.setFitToBox(false);
    // An option group's block from a stored text travels on unchanged.
    const QString group = s.writeBlock(QStringLiteral("OptionsGrid"), s.writeValue(QStringLiteral("Spacing"), 5));
    clsQuendelServerUserPrefs withGroup;
    withGroup.readObject(s.writeBlock(QStringLiteral("AdminUserPreferences"), group));
    QVERIFY(withGroup.writeObject().contains(group));

    clsQuendelServerUserPrefs read;
    read.readObject(prefs.writeObject());
    QCOMPARE(read.getRecentFiles(), prefs.getRecentFiles());
    QCOMPARE(read.getImageSourceChoice(), 3);
    QCOMPARE(read.getDataSourceChoice(), 4);
    QCOMPARE(read.getTextStyle(), 1);
    QVERIFY(!read.getFitToBox());
    QCOMPARE(read.getDrawMode(), 0); // written, never read
    QVERIFY(read.getShowUVObjects());

    // Without the text keys: their defaults, whatever was held.
    read.readObject(s.writeValue(QStringLiteral("ImageSourceChoice"), 7));
    QCOMPARE(read.getTextStyle(), 2);
    QVERIFY(read.getFitToBox());
    QCOMPARE(read.getImageSourceChoice(), 7);
    QCOMPARE(read.getDataSourceChoice(), 4);
}

// The colour dialog's sixteen favourites are saved with the preferences; untouched ones add nothing.
void tst_UserPrefs::favouriteColors()
{
    const auto& s = TaggedTextSerializer::instance();
    clsQuendelServerUserPrefs prefs;
    const QString untouched = prefs.writeObject();
    QVERIFY(!untouched.contains(QStringLiteral("OptionsDrawing")));

    prefs.getOptionsDrawing()->setCustomColor(0, 0x123456);
    prefs.getOptionsDrawing()->setCustomColor(15, 0xABCDEF);
    prefs.getOptionsDrawing()->setCustomColor(16, 0x111111); // no such slot
    clsQuendelServerUserPrefs read;
    read.readObject(prefs.writeObject());
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(0), quint32(0x123456));
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(15), quint32(0xABCDEF));
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(1), quint32(0xE3E3E3));
    // The block does not end up among the kept option groups, so it is written once (its opening and closing tags).
    QCOMPARE(read.writeObject().count(QStringLiteral("OptionsDrawing")), 2);

    // A damaged value falls back to that slot's ramp colour; the others still load.
    const QString damaged = s.writeBlock(
        QStringLiteral("OptionsDrawing"),
        s.writeString(QStringLiteral("CustomColor2"), QStringLiteral("blue")) + s.writeValue(QStringLiteral("CustomColor3"), 0x00FF00));
    read.readObject(damaged);
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(2), quint32(0xD5D5D5));
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(3), quint32(0x00FF00));
    QCOMPARE(read.getOptionsDrawing()->getCustomColor(0), quint32(0xF1F1F1));
}

// The last inserted symbol is kept apart from the favourites, whose items use the same block name.
void tst_UserPrefs::symbolFontBesideFavourites()
{
    clsQuendelServerUserPrefs prefs;
    QVERIFY(!prefs.writeObject().contains(QStringLiteral("FontSymbol")));
    clsFontSymbol favourite;
    favourite.setFontName(QStringLiteral("DejaVu Sans"));
    favourite.setSymbol(QStringLiteral("\u2605"));
    prefs.getFavoriteSymbols()->addToFavorites(favourite);
    prefs.getFontSymbol()->setFontName(QStringLiteral("Liberation Serif"));
    prefs.getFontSymbol()->setSymbol(QStringLiteral("\u00A9"));

    clsQuendelServerUserPrefs read;
    read.readObject(prefs.writeObject());
    QCOMPARE(read.getFontSymbol()->getFontName(), QStringLiteral("Liberation Serif"));
    QCOMPARE(read.getFontSymbol()->getSymbol(), QStringLiteral("\u00A9"));
    QCOMPARE(read.getFavoriteSymbols()->getNumberOfSymbols(), 1);
    QCOMPARE(read.getFavoriteSymbols()->getSymbol(1)->getFontName(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(read.writeObject(), prefs.writeObject());
}

// The welcome dialog's and wizard's choices travel with the preferences; a block without some keys
// gives their defaults, and the database choice stays within its four codes.
void tst_UserPrefs::wizardChoices()
{
    const auto& s = TaggedTextSerializer::instance();
    clsQuendelServerUserPrefs prefs;
    const auto wizard = prefs.getOptionsWizard();
    QCOMPARE(wizard->getStartOption(), 1);
    QVERIFY(wizard->getUseGuidedSetup());
    QVERIFY(!wizard->getMakeDoubleSided());
    QCOMPARE(wizard->getDatabaseOption(), 15);
    for (const auto& [given, stored] : {std::pair{12, 15}, {17, 15}, {13, 13}, {16, 16}}) {
        wizard->setDatabaseOption(given);
        QCOMPARE(wizard->getDatabaseOption(), stored);
    }
    wizard->setStartOption(3);
    wizard->setUseGuidedSetup(false);
    wizard->setMakeDoubleSided(true);
    wizard->setDatabaseOption(14);
    wizard->setSampleTableName(QStringLiteral("Attendee"));

    clsQuendelServerUserPrefs read;
    read.readObject(prefs.writeObject());
    const auto back = read.getOptionsWizard();
    QCOMPARE(back->getStartOption(), 3);
    QVERIFY(!back->getUseGuidedSetup());
    QVERIFY(back->getMakeDoubleSided());
    QCOMPARE(back->getDatabaseOption(), 14);
    QCOMPARE(back->getSampleTableName(), QStringLiteral("Attendee"));
    QCOMPARE(read.writeObject().count(QStringLiteral("OptionsWizard")), 2);

    // Only the start option and the table stored: the others take their defaults.
    back->readObject(s.writeBlock(QStringLiteral("OptionsWizard"), s.writeValue(QStringLiteral("StartOption"), 2)
                                                                      + s.writeString(QStringLiteral("SampleTableName"),
                                                                                      QStringLiteral("Visitor"))));
    QCOMPARE(back->getStartOption(), 2);
    QVERIFY(back->getUseGuidedSetup());
    QVERIFY(!back->getMakeDoubleSided());
    QCOMPARE(back->getDatabaseOption(), 15);
    // No start option in the text keeps the one held; copying from nothing changes nothing.
    back->readObject(QString());
    QCOMPARE(back->getStartOption(), 2);
    back->assignObject(nullptr);
    QCOMPARE(back->getStartOption(), 2);
    back->assignObject(wizard.get());
    QCOMPARE(back->getSampleTableName(), QStringLiteral("Attendee"));
}

// The report-print choices and the printing defaults are the preferences' own block.
void tst_UserPrefs::printerOptions()
{
    const auto& s = TaggedTextSerializer::instance();
    clsQuendelServerUserPrefs prefs;
    const auto printer = prefs.getOptionsPrinter();
    printer->setSpoolEachPage(true);
    printer->setPrintAsGraphics(true);
    printer->setLineOption(PrinterOptions::loVertical);
    printer->setPrintColumnCaptions(false);
    printer->setCopies(3);
    printer->setFontSize(12);
    clsQuendelServerUserPrefs read;
    read.readObject(prefs.writeObject());
    const auto back = read.getOptionsPrinter();
    QVERIFY(back->getSpoolEachPage());
    QVERIFY(back->getPrintAsGraphics());
    QCOMPARE(back->getLineOption(), int(PrinterOptions::loVertical));
    QVERIFY(!back->getPrintColumnCaptions());
    QVERIFY(back->getPrintFirstColumnOnEachPage());
    QCOMPARE(back->getCopies(), 3);
    QCOMPARE(back->getFontSize(), 12);
    QCOMPARE(read.writeObject().count(QStringLiteral("OptionsPrinter")), 2);
    // Stored values outside their ranges come back inside them; missing keys as the defaults.
    back->readObject(s.writeBlock(QStringLiteral("OptionsPrinter"), s.writeValue(QStringLiteral("Copies"), 500)
                                                                         + s.writeValue(QStringLiteral("FontSize"), 1)));
    QCOMPARE(back->getCopies(), 100);
    QCOMPARE(back->getFontSize(), 4);
    QVERIFY(!back->getSpoolEachPage());
    QCOMPARE(back->getLineOption(), int(PrinterOptions::loBoth));
}

QTEST_GUILESS_MAIN(tst_UserPrefs)
#include "tst_userprefs.moc"
