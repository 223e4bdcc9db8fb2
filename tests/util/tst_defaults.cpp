/*
 * Checks where the program's default values come from: the preferences of the logged-in user, the
 * workstation options, or fixed fallbacks when these are missing. Before each test or data row a
 * new clsApp is installed, and its user has no preferences until logInWith hands some over. The
 * main test is driven by a table that names a state and a getter; it builds the state, looks the
 * getter up by name and compares the answer. Smaller tests cover fonts, the symbol font, the
 * default database address and the limits of serial numbers.
 */
#include "admin/clsAdminAccUser.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "base/modColor.h"
#include "platform/BarcodeOptions.h"
#include "platform/PrinterOptions.h"
#include "platform/clsFontSymbol.h"
#include "admin/clsOptionsDatabase.h"
#include "admin/clsOptionsDesign.h"
#include "admin/clsOptionsGrid.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "tracking/modUserDefaults.h"
#include "util/modDefaults.h"
#include "workstation/clsWorkstation.h"

#include <QtTest>

#include <functional>

namespace {
// The preference-backed defaults by name, as values that compare in a table.
const QMap<QString, std::function<QVariant()>>& defaults()
{
    using namespace modDefaults;
    // The table is built once, but a getter runs only when its entry is called. The answers
    // therefore reflect the app and preferences of the current row, not those of the first use.
    static const QMap<QString, std::function<QVariant()>> table = {
        {"fontSize", [] { return QVariant(getDefaultFontSize()); }},
        {"fontColor", [] { return QVariant(getDefaultFontColor()); }},
        {"penColor", [] { return QVariant(getDefaultPenColor()); }},
        {"fillColor", [] { return QVariant(getDefaultFillColor()); }},
        {"fillPattern", [] { return QVariant(getDefaultFillPattern()); }},
        {"drawPattern", [] { return QVariant(getDefaultDrawPattern()); }},
        {"drawWidth", [] { return QVariant(getDefaultDrawWidth()); }},
        {"drawMode", [] { return QVariant(getDefaultDrawMode()); }},
        {"symbology", [] { return QVariant(getDefaultSymbology()); }},
        {"ean13", [] { return QVariant(getDefaultEan13Extension()); }},
        {"barcodeFontSize", [] { return QVariant(getDefaultBarcodeFontSize()); }},
        {"barRatio", [] { return QVariant(getDefaultBarRatio()); }},
        {"barWidth", [] { return QVariant(getDefaultBarWidth()); }},
        {"barWidthOption", [] { return QVariant(getDefaultBarWidthOption()); }},
        {"gridStyle", [] { return QVariant(getDefaultGridStyle()); }},
        {"gridColor", [] { return QVariant(getDefaultGridColor()); }},
        {"gridSize", [] { return QVariant(getDefaultGridSize()); }},
        {"gridVisibility", [] { return QVariant(getDefaultGridVisibility()); }},
        {"recordsPerPage", [] { return QVariant(getDefaultRecordsPerPage()); }},
        {"matchCriteria", [] { return QVariant(getDefaultMatchCriteria()); }},
        {"spoolEachPage", [] { return QVariant(getDefaultSpoolEachPage()); }},
        {"undoLevels", [] { return QVariant(getDefaultUndoLevels()); }},
        {"displayUnits", [] { return QVariant(getDefaultDisplayUnits()); }},
        {"saveAsDPI", [] { return QVariant(getDefaultSaveAsDPI()); }},
    };
    return table;
}

// Preferences whose every group holds values other than the fallbacks.
std::shared_ptr<clsQuendelServerUserPrefs> changedPreferences()
{
    auto p = std::make_shared<clsQuendelServerUserPrefs>();
    p->getOptionsDrawing()->setFontSize(14);
    // No font colour is set here. The table expects 0x0000FF for fontColor as well as penColor, so
    // the default font colour follows the pen colour.
    p->getOptionsDrawing()->setPenColor(0x0000FF);
    // The mask colour is used for both fill and grid because the two getters treat it differently:
    // the fill colour comes back unchanged, the grid colour is replaced.
    p->getOptionsDrawing()->setFillColor(modColor::getReservedMaskColor());
    p->getOptionsDrawing()->setfillPattern(3);
    p->getOptionsDrawing()->setDrawPattern(2);
    // Zero is a valid stored width. It has to come back as 0.0 and must not be taken for a missing
    // value, which would give the fallback 1.0.
    p->getOptionsDrawing()->setDrawWidth(0.0);
    p->setDrawMode(4);
    p->getOptionsBarcode()->setSymbology(13);
    p->getOptionsBarcode()->setEan13Extension(2);
    p->getOptionsBarcode()->setFontSize(8);
    p->getOptionsBarcode()->setBarRatio(2.5);
    p->getOptionsBarcode()->setBarWidth(12.0);
    p->getOptionsBarcode()->setBarWidthOption(1);
    p->getOptionsGrid()->setGridStyle(2);
    p->getOptionsGrid()->setGridColor(modColor::getReservedMaskColor());
    // A half on purpose: the getter answers in whole numbers, and 12.5 goes to the even neighbour
    // 12.
    p->getOptionsGrid()->setGridSize(12.5);
    p->getOptionsGrid()->setGridVisibility(false);
    p->getOptionsDatabase()->setRecordsPerPage(250);
    p->getOptionsDatabase()->setMatchCriteria(2);
    p->getOptionsPrinter()->setSpoolEachPage(true);
    return p;
}
} // namespace

class tst_Defaults : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the temporary folders
    // are in place before anything can look up the user's real ones.
    static void initMain() { useTemporaryUserFolders(); }

    // Preferences are a logged-in user's; until a login they fall back.
    static void logInWith(const std::shared_ptr<clsQuendelServerUserPrefs>& preferences)
    {
        // Both steps are needed: the preferences count only for a logged-in user, and the user ID
        // is what marks the login.
        modApp::getCurrentUser()->setUserID(1);
        modApp::getCurrentUser()->setPreferences(preferences.get());
    }

private slots:
    void init()
    {
        // The reserved colours depend on the colour depth. The expected 0xFFFEFF for the mask and
        // 0xFFFFFF for its substitute hold for 24 bits, so the depth is set before any preferences
        // are built.
        modColor::setReservedColorsForDepth(24);
        m_app = std::make_shared<clsApp>();
        // The app must be installed first, because the workstation options set below are reached
        // through it.
        modApp::setApp(m_app);
        // The three values differ from the fallbacks 10, 1 and 72, so a row can tell which source
        // answered.
        modApp::getWorkstationOptions()->setUndoRedoLevel(25);
        modApp::getWorkstationOptions()->setDisplayUnits(2);
        modApp::getWorkstationOptions()->setSaveAsDPI(300);
    }

    void cleanup()
    {
        // The global reference is cleared before the test gives up its own, so no app carries over
        // to the next row. The noWorkstation rows have already cleared it, and clearing it again
        // does no harm.
        modApp::setApp(nullptr);
        m_app.reset();
    }

    void fromPreferencesOrFallback_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("expected");

        const quint32 black = 0x000000;
        const quint32 white = 0xFFFFFF;
        // The fallback and the changed value differ in each row; if they were equal, the row could
        // not show which source the getter used.
        const struct {
            const char* name;
            QVariant fallback;
            QVariant changed;
        } rows[] = {
            {"fontSize", 10, 14},
            {"fontColor", black, quint32(0x0000FF)},
            {"penColor", black, quint32(0x0000FF)},
            // A stored fill colour is returned as stored, even the mask colour.
            {"fillColor", white, quint32(0xFFFEFF)},
            {"fillPattern", 0, 3},
            {"drawPattern", 0, 2},
            {"drawWidth", 1.0, 0.0},
            {"drawMode", 0, 4},
            {"symbology", 5, 13},
            {"ean13", 0, 2},
            {"barcodeFontSize", 10, 8},
            {"barRatio", 3.0, 2.5},
            {"barWidth", 10.0, 12.0},
            {"barWidthOption", 0, 1},
            {"gridStyle", 1, 2},
            // A stored grid colour equal to the mask colour comes back as the substitute.
            {"gridColor", quint32(0xC0C0C0), quint32(0xFFFFFF)},
            {"gridSize", 100, 12},
            {"gridVisibility", true, false},
            {"recordsPerPage", 100, 250},
            {"matchCriteria", 0, 2},
            {"spoolEachPage", false, true},
        };
        // Each entry yields two tests, one without preferences and one with the changed set, and
        // the row name tells them apart.
        for (const auto& r : rows) {
            QTest::addRow("no user preferences: %s", r.name) << "none" << r.name << r.fallback;
            QTest::addRow("changed preferences: %s", r.name) << "changed" << r.name << r.changed;
        }
        // Preferences without drawing options: the drawing defaults fall back, the others still come
        // from their own groups.
        QTest::newRow("no drawing options: font size") << "noDrawing" << "fontSize" << QVariant(10);
        QTest::newRow("no drawing options: pen colour") << "noDrawing" << "penColor" << QVariant(black);
        QTest::newRow("no drawing options: draw width") << "noDrawing" << "drawWidth" << QVariant(1.0);
        // From this row on, the values are those of changedPreferences, not fallbacks: a missing
        // drawing group must not affect the other groups.
        QTest::newRow("no drawing options: symbology") << "noDrawing" << "symbology" << QVariant(13);
        QTest::newRow("no drawing options: grid style") << "noDrawing" << "gridStyle" << QVariant(2);
        QTest::newRow("no drawing options: records per page") << "noDrawing" << "recordsPerPage" << QVariant(250);
        QTest::newRow("no drawing options: spool each page") << "noDrawing" << "spoolEachPage" << QVariant(true);
        // Together with 12.5 giving 12 this fixes the rounding rule: cutting off the fraction
        // would give 13 here, and rounding halves up would give 13 there.
        QTest::newRow("grid size 13.5 to even") << "gridSize13.5" << "gridSize" << QVariant(14);
        // The workstation's options answer whether or not a user is logged in.
        for (const QString& state : {QStringLiteral("none"), QStringLiteral("changed")}) {
            QTest::addRow("%s: undo levels", qPrintable(state)) << state << "undoLevels" << QVariant(25);
            QTest::addRow("%s: display units", qPrintable(state)) << state << "displayUnits" << QVariant(2);
            QTest::addRow("%s: save-as resolution", qPrintable(state)) << state << "saveAsDPI" << QVariant(300);
        }
        // Without an app there are no workstation options, so the getters have to answer with
        // their own fallbacks.
        QTest::newRow("no workstation: undo levels") << "noWorkstation" << "undoLevels" << QVariant(10);
        QTest::newRow("no workstation: display units") << "noWorkstation" << "displayUnits" << QVariant(1);
        QTest::newRow("no workstation: save-as resolution") << "noWorkstation" << "saveAsDPI" << QVariant(72);
    }

    void fromPreferencesOrFallback()
    {
        QFETCH(QString, state);
        QFETCH(QString, name);
        QFETCH(QVariant, expected);
        // The user is fetched while the app from init is still installed; the noWorkstation branch
        // removes that app.
        auto user = modApp::getCurrentUser();
        QVERIFY(user);
        if (state == u"noWorkstation") {
            modApp::setApp(nullptr);
        } else if (state != u"none") {
            // The state "none" skips this branch and keeps the user as init left it, not logged in
            // and without preferences.
            auto preferences = changedPreferences();
            if (state == u"noDrawing")
                preferences->setOptionsDrawing(nullptr);
            // The variations are applied to the full set before login, so such a row differs from
            // "changed" in one setting only.
            if (state == u"gridSize13.5")
                preferences->getOptionsGrid()->setGridSize(13.5);
            logInWith(preferences);
        }
        // A name missing from the table would give an empty function, and calling that throws.
        // This check turns a typing error in a row into a plain test failure.
        QVERIFY(defaults().contains(name));
        const QVariant actual = defaults().value(name)();
        // Comparing as text lets the rows ignore the getter's exact number type: an expected 1.0
        // and an integer 1 both read "1".
        QCOMPARE(actual.toString(), expected.toString());
    }

    void fontNames()
    {
        // The fallback font depends on the fonts of the machine, so the test asks only that there
        // is a name and that the bar code default uses the same one.
        const QString firstFont = modDefaults::getDefaultFontName();
        QVERIFY(!firstFont.isEmpty());
        QCOMPARE(modDefaults::getDefaultBarcodeFontName(), firstFont);
        auto preferences = changedPreferences();
        preferences->getOptionsDrawing()->setFontName(QString());
        preferences->getOptionsBarcode()->setFontName(QStringLiteral("Liberation Mono"));
        logInWith(preferences);
        // A stored empty name is returned as stored.
        QCOMPARE(modDefaults::getDefaultFontName(), QString());
        QCOMPARE(modDefaults::getDefaultBarcodeFontName(), QStringLiteral("Liberation Mono"));
    }

    void symbolFont()
    {
        const auto fallback = modDefaults::getDefaultSymbolFont();
        QCOMPARE(fallback->getFontName(), modDefaults::getDefaultFontName());
        // The fallback symbol is one null character, not an empty string, so its length is 1.
        QCOMPARE(fallback->getSymbol(), QString(QChar(0)));

        auto preferences = changedPreferences();
        preferences->getFontSymbol()->setFontName(QStringLiteral("Symbol"));
        preferences->getFontSymbol()->setSymbol(QStringLiteral("\u2605"));
        logInWith(preferences);
        const auto first = modDefaults::getDefaultSymbolFont();
        const auto second = modDefaults::getDefaultSymbolFont();
        // Two calls give two objects, and neither is the one held in the preferences. A caller
        // that alters its symbol font therefore leaves the stored one and later defaults alone.
        QVERIFY(first.get() != second.get());
        QVERIFY(first.get() != preferences->getFontSymbol().get());
        QCOMPARE(first->getFontName(), QStringLiteral("Symbol"));
        QCOMPARE(second->getSymbol(), QStringLiteral("\u2605"));
    }

    void fixedDefaults()
    {
        // No preferences are set in this test, so these getters have to answer without a login.
        QCOMPARE(modDefaults::getDefaultTextStyle(), 2);
        QVERIFY(modDefaults::getDefaultFitToBox());
        QCOMPARE(modDefaults::getDefaultAngle(), 0.0);
        QCOMPARE(modDefaults::getDefaultCodeSet(), 0);
        QCOMPARE(modDefaults::getDefaultBarReduction(), 0.0);
        QVERIFY(modDefaults::getSamplePicture().isNull());
    }

    void databaseAddress()
    {
        const auto sample = modUserDefaults::getDefaultDatabaseAddress();
        QCOMPARE(sample->getDBType(), int(dskSampleDatabase));
        // The first address is still held while the second is created, so different pointers prove
        // that a new object is made for the call.
        QVERIFY(modUserDefaults::getDefaultDatabaseAddress().get() != sample.get());

        clsWDOAddress chosen;
        chosen.setDBType(dskText);
        chosen.setConnectionSettings(QStringLiteral("/data/people"));
        modUserDefaults::setDefaultDatabaseAddress(&chosen); // no preferences: nothing stored, no failure
        auto preferences = std::make_shared<clsQuendelServerUserPrefs>();
        logInWith(preferences);
        modUserDefaults::setDefaultDatabaseAddress(&chosen);
        // The result is read through the test's own pointer, so the address must have been stored
        // in the very preferences object that was handed to the user.
        QCOMPARE(preferences->getOptionsDatabase()->getWDOAddress()->getDBType(), int(dskText));
        QCOMPARE(preferences->getOptionsDatabase()->getWDOAddress()->getConnectionSettings(), QStringLiteral("/data/people"));
        preferences->setOptionsDatabase(nullptr);
        // With the database group gone there is nowhere to store the address; the call has to
        // return without failing.
        modUserDefaults::setDefaultDatabaseAddress(&chosen);
    }

    void serialNumbers_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("maximum");
        QTest::addColumn<QString>("start");
        // The decimal limit is a one followed by zeros, whereas the other systems repeat their
        // highest digit or letter.
        QTest::newRow("decimal") << 0 << "1000000000000000" << "1";
        // The alphabetic systems have no digits and start at a letter. Base 36 shares their
        // maximum but starts at 1, so the start value cannot be derived from the maximum.
        QTest::newRow("alphabetic") << 1 << "ZZZZZZZZZZZZZZZ" << "A";
        QTest::newRow("alphabetic lower case") << 2 << "zzzzzzzzzzzzzzz" << "a";
        QTest::newRow("binary") << 3 << "111111111111111" << "1";
        QTest::newRow("octal") << 4 << "777777777777777" << "1";
        QTest::newRow("hexadecimal") << 5 << "FFFFFFFFFFFFFFF" << "1";
        QTest::newRow("hexadecimal lower case") << 6 << "fffffffffffffff" << "1";
        QTest::newRow("base 36") << 7 << "ZZZZZZZZZZZZZZZ" << "1";
        QTest::newRow("base 36 lower case") << 8 << "zzzzzzzzzzzzzzz" << "1";
        // The known systems are 0 to 8. A number on either side of that range gives an empty text
        // for both values instead of falling back to decimal.
        QTest::newRow("unknown system") << 9 << "" << "";
        QTest::newRow("negative system") << -1 << "" << "";
    }

    void serialNumbers()
    {
        QFETCH(int, system);
        QFETCH(QString, maximum);
        QFETCH(QString, start);
        QCOMPARE(modDefaults::getSerialNumberMaxValue(system), maximum);
        QCOMPARE(modDefaults::getSerialNumberStartValue(system), start);
    }

private:
    // Keeps the current app alive for one test or data row; init fills it and cleanup releases it.
    std::shared_ptr<clsApp> m_app;
};

QTEST_MAIN(tst_Defaults)
#include "tst_defaults.moc"
