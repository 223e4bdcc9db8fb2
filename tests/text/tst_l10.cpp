/*
 * Follows a text from its English key through the language file to the finished string, and then
 * through whole windows whose controls are translated in place. The current localiser, the
 * language and the share folder holding the language files are program-wide. A test therefore
 * picks its language through useLanguage before it translates, and cleanup returns to English.
 * Tests that need other language files write them to a temporary folder first.
 */
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "app/clsAppInfo.h"
#include "app/clsAppStartup.h"
#include "app/clsQuendelClientDB.h"
#include "base/modApp.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/ui/modL10Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QToolBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

// A composite control of the program: its class name begins with "w".
class wCaptionPair : public QWidget
{
    Q_OBJECT
public:
    // The label is a child of the composite, so a walk over the window's controls can reach it
    // separately from its parent.
    explicit wCaptionPair(QWidget* parent = nullptr) : QWidget(parent)
    {
        inner = new QLabel(QStringLiteral("Yes"), this);
    }
    // Public so that the form test can compare its text with the tool tip of the composite around
    // it.
    QLabel* inner = nullptr;
};

class tst_l10 : public QObject
{
    Q_OBJECT

    static void useLanguage(int languageId)
    {
        // Released before the language is set, so the next translation can't use a table loaded
        // for the language before.
        modL10::releaseLocalizer();
        modL10::setLanguage(languageId);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The fixtures hold a German language file but no Spanish one; the tests depend on both
        // facts.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
    }
    void cleanup() { useLanguage(langEnglish); }

    void translate_data()
    {
        QTest::addColumn<LanguageId>("language");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariantList>("args");
        QTest::addColumn<QString>("expected");
        // The line breaks are part of the key, so the language file has to spell them as escapes
        // to match.
        const QString key3 = QStringLiteral("Error in : <ST>\r\nNumber : <ST>\r\nDescription : <ST>");
        QTest::newRow("English, no argument") << langEnglish << "Settings" << QVariantList{} << "Settings";
        QTest::newRow("English, one argument") << langEnglish << "Layers of <ST>" << QVariantList{"Front"} << "Layers of Front";
        // The places are filled from left to right, and the number is turned into text on the way.
        QTest::newRow("English, three arguments in order")
            << langEnglish << key3 << QVariantList{"p", 12, "d"} << "Error in : p\r\nNumber : 12\r\nDescription : d";
        // The explicit QVariant keeps the inner list as one argument. translate then unpacks it,
        // so one argument fills two places with a and 2.
        QTest::newRow("English, list as the only argument")
            << langEnglish << "<ST> and <ST>" << QVariantList{QVariant(QVariantList{"a", 2})} << "a and 2";
        QTest::newRow("English, text list as the only argument")
            << langEnglish << "<ST>/<ST>" << QVariantList{QVariant(QStringList{"a", "b"})} << "a/b";
        // Places without an argument stay visible in the result instead of being blanked.
        QTest::newRow("fewer arguments than places") << langEnglish << "<ST>-<ST>" << QVariantList{"x"} << "x-<ST>";
        QTest::newRow("translated, no argument") << langGerman << "Settings" << QVariantList{} << "Einstellungen";
        QTest::newRow("translated, one argument") << langGerman << "Layers of <ST>" << QVariantList{"Front"} << "Ebenen von Front";
        QTest::newRow("translated, three arguments across lines")
            << langGerman << key3 << QVariantList{"p", 12, "d"} << "Fehler in : p\r\nNummer : 12\r\nBeschreibung : d";
        // The lookup fails, but the argument is still put into the English text.
        QTest::newRow("missing translation gives the English text")
            << langGerman << "Not in the table <ST>" << QVariantList{"x"} << "Not in the table x";
        QTest::newRow("unknown language file gives English") << langSpanish << "Settings" << QVariantList{} << "Settings";
    }
    void translate()
    {
        QFETCH(LanguageId, language);
        QFETCH(QString, key);
        QFETCH(QVariantList, args);
        QFETCH(QString, expected);
        useLanguage(language);
        QCOMPARE(modL10::translate(key, args), expected);
    }

    void languageNames_data()
    {
        QTest::addColumn<LanguageId>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("English") << langEnglish << "English";
        QTest::newRow("Hebrew") << langHebrew << "Hebrew";
        QTest::newRow("Turkish, the last") << langTurkish << "Turkish";
        // Ids outside the range on either side give English, so a damaged setting still yields a
        // usable name.
        QTest::newRow("past the last") << LanguageId(langTurkish + 1) << "English";
        QTest::newRow("negative") << LanguageId(-1) << "English";
    }
    void languageNames()
    {
        QFETCH(LanguageId, id);
        QFETCH(QString, name);
        QCOMPARE(modL10::getLanguageName(id), name);
    }

    void settingsDefaultWithoutClientDatabase()
    {
        // No application has been set at this point, so both getters answer with their defaults.
        QCOMPARE(modL10::getLanguage(), int(langEnglish));
        QCOMPARE(modL10::getShowLanguageChoice(), true);
    }

    void languageChoiceFromStartupAndSettings()
    {
        // Declared before the application, so it is destroyed after it and the folder outlives the
        // database that uses it.
        QTemporaryDir dir;
        auto app = std::make_shared<clsApp>();
        // Checked link by link, because the lines below call through these pointers.
        QVERIFY(app->getAppInfo() && app->getAppInfo()->getAppStartup() && app->getAppDatabases());
        auto clientDB = app->getAppDatabases()->getClientDB();
        // The file doesn't exist yet; loading must succeed all the same and start with the default
        // language.
        QVERIFY(clientDB && clientDB->loadDB(dir.filePath(QStringLiteral("client.dat"))));
        modApp::setApp(app);
        auto startup = app->getAppInfo()->getAppStartup();

        QCOMPARE(modL10::getLanguage(), int(langEnglish));
        modL10::setLanguage(langFinnish);
        modL10::setShowLanguageChoice(false);
        QCOMPARE(modL10::getLanguage(), int(langFinnish));
        QCOMPARE(modL10::getShowLanguageChoice(), false);
        // With automatic selection on, the start-up language overrides the stored one: Finnish was
        // set above, yet German is returned.
        startup->setAutoSelectLanguage(true);
        startup->setAppLanguage(langGerman);
        QCOMPARE(modL10::getLanguage(), int(langGerman));
        // A new localiser starts in the chosen language.
        modL10::releaseLocalizer();
        QCOMPARE(modL10::translate(QStringLiteral("Settings")), QStringLiteral("Einstellungen"));

        // Without this the start-up language would go on overriding the one chosen by useLanguage
        // in later tests.
        modApp::setApp(nullptr);
    }

    void languageBoxOffersLanguagesWithAFile()
    {
        QComboBox box;
        // Old entries that must be gone afterwards, or the count below would be four.
        box.addItems({QStringLiteral("stale"), QStringLiteral("items")});
        modL10::fillBoxWithLanguages(&box);
        // The count follows the fixtures, so adding a language file there changes it.
        QCOMPARE(box.count(), 2);
        QCOMPARE(box.itemText(0), QStringLiteral("English"));
        // The id travels as item data, because the row depends on which languages have a file.
        QCOMPARE(box.itemData(0).toInt(), int(langEnglish));
        QCOMPARE(box.itemText(1), QStringLiteral("German"));
        QCOMPARE(box.itemData(1).toInt(), int(langGerman));
    }

    void fileEscapesAndSettings()
    {
        QTemporaryDir dir;
        // The path comes from Localiser itself, so the test doesn't repeat its naming of the
        // files.
        QFile file(Localiser::languageFilePath(dir.path(), langArabic));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A real tab divides key and translation, while a doubled backslash here writes an escape
        // into the file. The key therefore reads as A, tab, B, backslash, C, line break, D, and
        // its translation as X, line feed, Y. Lines starting with @ are settings.
        file.write("# comment\n@rtl=1\n@font=Noto Sans Arabic\nA\\tB\\\\C\\r\\nD\tX\\nY\nno tab here\n");
        // Closing writes the buffered text out before the localiser reads the file.
        file.close();
        Localiser localiser(dir.path());
        localiser.setLanguage(langArabic, 0);
        localiser.prepare();
        QVERIFY(localiser.isRightToLeft());
        QCOMPARE(localiser.getFontName(), QStringLiteral("Noto Sans Arabic"));
        // The file doesn't mention a charset, so this value comes from the language.
        QCOMPARE(localiser.getCharset(), 178);
        QCOMPARE(localiser.translate(QStringLiteral("A\tB\\C\r\nD")), QStringLiteral("X\nY"));
        // The line without a tab adds no entry and doesn't spoil the ones before it, so this text
        // comes back as its own key.
        QCOMPARE(localiser.translate(QStringLiteral("no tab here")), QStringLiteral("no tab here"));
    }

    void formIsTranslatedExceptDoNotTranslate()
    {
        QDialog window;
        window.setObjectName(QStringLiteral("frmTest"));
        window.setWindowTitle(QStringLiteral("Settings"));
        auto* layout = new QVBoxLayout(&window);
        auto* lblName = new QLabel(QStringLiteral("Name"));
        lblName->setToolTip(QStringLiteral("Save"));
        auto* lblKept = new QLabel(QStringLiteral("Name"));
        lblKept->setToolTip(QStringLiteral("Save"));
        // The tag counts only in capitals; lblLowerTag below carries the small-letter form and is
        // translated.
        lblKept->setProperty("tag", "DNT");
        auto* lblLowerTag = new QLabel(QStringLiteral("Name"));
        lblLowerTag->setProperty("tag", "dnt");
        auto* chkHints = new QCheckBox(QStringLiteral("Show hints"));
        // This tag asks for a minimum width that fits the translated text; chkPlain is the same
        // box without it.
        chkHints->setProperty("tag", "NR");
        auto* chkPlain = new QCheckBox(QStringLiteral("Show hints"));
        auto* cmdSave = new QPushButton(QStringLiteral("Save"));
        auto* cboAnswer = new QComboBox;
        cboAnswer->addItems({QStringLiteral("No"), QStringLiteral("Yes")});
        // The second entry is selected so that the test notices if translating the items loses the
        // selection.
        cboAnswer->setCurrentIndex(1);
        auto* lstKept = new QListWidget;
        lstKept->addItem(QStringLiteral("Yes"));
        lstKept->setProperty("tag", "DNT");
        auto* tabs = new QTabWidget;
        auto* page = new QWidget;
        // Sits on a tab page and not directly in the window, so the walk has to go down through
        // the levels.
        auto* lblOnPage = new QLabel(QStringLiteral("Save"), page);
        tabs->addTab(page, QStringLiteral("General"));
        tabs->addTab(new QWidget, QStringLiteral("Advanced"));
        auto* grp = new QGroupBox(QStringLiteral("General"));
        auto* lblInGroup = new QLabel(QStringLiteral("No"), grp);
        auto* composite = new wCaptionPair;
        composite->setToolTip(QStringLiteral("Save"));
        composite->setProperty("tag", "DNT");
        auto* menuBar = new QMenuBar(&window);
        QMenu* menu = menuBar->addMenu(QStringLiteral("General"));
        QAction* actSave = menu->addAction(QStringLiteral("Save"));
        auto* toolBar = new QToolBar(&window);
        // One action in both menu and tool bar can be reached twice and must still end with a
        // single translation.
        toolBar->addAction(actSave);
        // Adding a widget to the layout makes it a child of the window, which lets localizeForm
        // find it and lets the window delete it. The list type is spelled out because the pointers
        // are of different classes.
        for (QWidget* w : std::initializer_list<QWidget*>{lblName, lblKept, lblLowerTag, chkHints, chkPlain, cmdSave,
                                                          cboAnswer, lstKept, tabs, grp, composite})
            layout->addWidget(w);

        useLanguage(langGerman);
        modL10::localizeForm(&window);

        QCOMPARE(window.windowTitle(), QStringLiteral("Einstellungen"));
        QCOMPARE(lblName->text(), QStringLiteral("Name (de)"));
        QCOMPARE(lblName->toolTip(), QStringLiteral("Speichern"));
        QCOMPARE(lblKept->text(), QStringLiteral("Name"));
        QCOMPARE(lblKept->toolTip(), QStringLiteral("Save"));
        // The tag protects only the texts; the font of the language is applied to this label too.
        QCOMPARE(lblKept->font().family(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(lblLowerTag->text(), QStringLiteral("Name (de)"));
        QCOMPARE(cmdSave->text(), QStringLiteral("Speichern"));
        QCOMPARE(cboAnswer->itemText(0), QStringLiteral("Nein"));
        // Checks the selection along with the text: index 1 is still current after the change.
        QCOMPARE(cboAnswer->currentText(), QStringLiteral("Ja"));
        QCOMPARE(lstKept->item(0)->text(), QStringLiteral("Yes"));
        QCOMPARE(tabs->tabText(0), QStringLiteral("Allgemein"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Erweitert"));
        QCOMPARE(lblOnPage->text(), QStringLiteral("Speichern"));
        QCOMPARE(grp->title(), QStringLiteral("Allgemein"));
        QCOMPARE(lblInGroup->text(), QStringLiteral("Nein"));
        QCOMPARE(menu->title(), QStringLiteral("Allgemein"));
        QCOMPARE(actSave->text(), QStringLiteral("Speichern"));
        // The tag on the composite keeps its own tool tip but isn't passed down, so the label
        // inside is translated.
        QCOMPARE(composite->toolTip(), QStringLiteral("Save"));
        QCOMPARE(composite->inner->text(), QStringLiteral("Ja"));

        QCOMPARE(chkHints->text(), QStringLiteral("Hinweise zeigen"));
        QCOMPARE(chkPlain->text(), QStringLiteral("Hinweise zeigen"));
        // The gap is 315 units at 1440 to the inch: at 96 dots per inch that is 315 * 96 / 1440 =
        // 21 pixels. It is added to the width of the translated text, not the English one.
        const int gap = qRound(315.0 * chkHints->logicalDpiX() / 1440.0);
        QCOMPARE(chkHints->minimumWidth(),
                 QFontMetrics(chkHints->font()).horizontalAdvance(QStringLiteral("Hinweise zeigen")) + gap);
        QCOMPARE(chkPlain->minimumWidth(), 0);
    }

    void formUnchangedInEnglish()
    {
        QDialog window;
        window.setWindowTitle(QStringLiteral("Settings"));
        auto* label = new QLabel(QStringLiteral("Save"), &window);
        useLanguage(langEnglish);
        modL10::localizeForm(&window);
        QCOMPARE(window.windowTitle(), QStringLiteral("Settings"));
        QCOMPARE(label->text(), QStringLiteral("Save"));
    }

    void rightToLeftLanguageKeepsComboDirection()
    {
        QTemporaryDir dir;
        // The share folder keeps its language files in lang, so that folder is created before the
        // file is opened.
        QFile file(Localiser::languageFilePath(dir.path() + QStringLiteral("/lang"), langHebrew));
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/lang")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // UTF-8 bytes of the translation after the dividing tab. There is no rtl setting in this
        // file, so the direction has to come from the language itself.
        file.write("Save\t\xd7\xa9\xd7\x9e\xd7\x95\xd7\xa8\n");
        file.close();
        // Must come before the window is translated, as the language file is looked up from there.
        ProgramSettings::setShareFolder(dir.path());
        QDialog window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new QLabel(QStringLiteral("Save"));
        auto* combo = new QComboBox;
        layout->addWidget(label);
        layout->addWidget(combo);
        useLanguage(langHebrew);
        modL10::localizeForm(&window);
        // Restored ahead of the checks, because a failing check returns at once and would leave
        // later tests with a deleted folder.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
        QCOMPARE(label->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(label->text(), QString::fromUtf8("\xd7\xa9\xd7\x9e\xd7\x95\xd7\xa8"));
        // Combo boxes are left out of the mirroring that the label beside them gets.
        QCOMPARE(combo->layoutDirection(), Qt::LeftToRight);
    }
};

// Creates the application object that the widgets and font measurements above need before any of
// them is built.
QTEST_MAIN(tst_l10)
#include "tst_l10.moc"
