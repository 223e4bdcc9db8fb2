// The language dialog at start-up and the translation table behind its "Customize".
#include "base/clsQuendelClientDBIApp.h"
#include "app/modMainCommon.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/TestEnvironment.h"
#include "base/modDialogs.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "dialogs/ui/frmSelectLanguage.h"
#include "platform/EditionFeatures.h"
#include "platform/Localiser.h"
#include "platform/ProgramSettings.h"
#include "text/modL10.h"
#include "text/ui/frmTranslationEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Runs the real dialogs on a started application. Prompts are collected in m_prompts and answered
// with m_answer instead of being shown, and "Customize" ends in Windows, which notes the language
// id. Language, edition and the user's translation file outlive a single test, so init() and
// cleanup() put them back.
class tst_LanguageDialog : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain() before it creates the application object, so the user folders are
    // already temporary when start-up code looks for them.
    static void initMain() { useTemporaryUserFolders(); }

private:
    // The real windows, with the translation table only counted.
    struct Windows : clsWindowLaunchers {
        // A list and not a single id, so that a second launch would also be noticed.
        QList<int> customised;
        bool showCustomizeLanguageDialog(int languageId) override
        {
            customised << languageId;
            return false;
        }
    };
    // Kept here as well as in modDialogs, so that tests can read customised after handing the
    // launchers over.
    std::shared_ptr<Windows> m_windows;
    QStringList m_prompts;
    int m_answer = modCLShare::vbOK;

    // Asks the Localiser for the path, so the tests look at the same file the program reads and
    // writes.
    static QString userFile(int languageId)
    {
        return Localiser::languageFilePath(Localiser::defaultUserLanguageFolder(), languageId);
    }
    // A missing file reads as an empty string. Checks that a text is gone therefore hold whether
    // only its row or the whole file was dropped.
    static QString read(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // Sets the language first and then loads its texts. Calling it again for the same language
    // picks up a user file saved in the meantime.
    static void useLanguage(int languageId)
    {
        modL10::setLanguage(languageId);
        modL10::initializeLocalization();
    }
    // Finds the row by its exact English text, or gives -1. Rows hidden by the search still count,
    // which the filter check depends on.
    static int rowOf(const QTableWidget* grid, const QString& english)
    {
        for (int r = 0; r < grid->rowCount(); ++r)
            if (grid->item(r, 0)->text() == english)
                return r;
        return -1;
    }

private slots:
    void initTestCase()
    {
        // The folder and the answerer are set before startApplication(), so that start-up finds
        // the fixtures and a prompt raised there cannot block the run.
        ProgramSettings::setShareFolder(QStringLiteral(RALLYON_TEST_FIXTURES));
        modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
            m_prompts << prompt;
            return m_answer;
        });
        QVERIFY(modMainCommon::startApplication());
        m_windows = std::make_shared<Windows>();
        modDialogs::setLaunchers(m_windows);
    }
    void init()
    {
        m_prompts.clear();
        m_answer = modCLShare::vbOK;
        m_windows->customised.clear();
        // The tests of the start-up tick box begin from true: one expects it to become false, the
        // other to stay.
        modL10::setShowLanguageChoice(true);
        // A German file left by an earlier test would override the shipped texts these tests
        // compare with.
        QFile::remove(userFile(langGerman));
    }
    // Runs after a failed test too, so edit-only mode, another edition or German cannot leak into
    // the next one.
    void cleanup()
    {
        modApp::getEditionFeatures()->setEditOnlyMode(0);
        modApp::getEditionFeatures()->initialize(pcRallyon);
        useLanguage(langEnglish);
    }
    void cleanupTestCase()
    {
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
    }

    void opensOnTheCurrentLanguage()
    {
        useLanguage(langSpanish);
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        QCOMPARE(dialog.cboLanguage->currentText(), "Spanish");
        QCOMPARE(dialog.readLanguage(), int(langSpanish));
        QVERIFY(dialog.cmdTranslation->isEnabled());
        dialog.cboLanguage->setCurrentIndex(dialog.cboLanguage->findText("English"));
        // setCurrentIndex() does not emit activated(), which Qt sends only for a choice by the
        // user, so the test emits it. English is the source language and leaves nothing to
        // translate.
        emit dialog.cboLanguage->activated(dialog.cboLanguage->currentIndex());
        QVERIFY(!dialog.cmdTranslation->isEnabled());
    }

    void editOnlyKeepsTheLanguage()
    {
        // Set before InitializeDialog(), which decides there which controls are enabled.
        modApp::getEditionFeatures()->setEditOnlyMode(1);
        useLanguage(langGerman);
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        QVERIFY(!dialog.cboLanguage->isEnabled());
        QVERIFY(!dialog.cmdTranslation->isEnabled());
    }

    void namesStayEnglishWhenTranslated()
    {
        useLanguage(langGerman);
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Sprache w\xc3\xa4hlen"));
        // The title above is translated while the entry stays "German". The entry is found by its
        // language id, which does not depend on the text.
        QCOMPARE(dialog.cboLanguage->itemText(dialog.cboLanguage->findData(int(langGerman))), "German");
    }

    void nextStoresTheChoiceToAskAgain()
    {
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        dialog.show();
        dialog.chkShowAtStartup->setChecked(false);
        // Focus is on the tick box and not on the button, so the key press shows that Enter works
        // from another control.
        dialog.chkShowAtStartup->setFocus();
        QTest::keyClick(dialog.chkShowAtStartup, Qt::Key_Return); // Enter is "Next"
        QVERIFY(dialog.GetExitStatus());
        QVERIFY(!dialog.isVisible());
        QVERIFY(!modApp::getClientDBIApp()->readShowL10Choice());
    }

    void escapeStoresNothing()
    {
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.chkShowAtStartup->setChecked(false);
        // Only plain Escape closes the dialog; with Shift held it must stay open.
        QTest::keyClick(dialog.cboLanguage, Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(dialog.isVisible());
        dialog.chkShowAtStartup->setFocus();
        QTest::keyClick(dialog.chkShowAtStartup, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.GetExitStatus());
        // The box was unticked before leaving, so the value is still true only if Escape discarded
        // that.
        QVERIFY(modApp::getClientDBIApp()->readShowL10Choice());
    }

    void customizeAndHelp()
    {
        useLanguage(langGerman);
        frmSelectLanguage dialog;
        dialog.InitializeDialog();
        QTest::mouseClick(dialog.cmdTranslation, Qt::LeftButton);
        QCOMPARE(m_windows->customised, QList<int>{langGerman});
        // No help file ships here: the user is told so.
        QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY(m_prompts.first().startsWith("No help file is installed"));
        modApp::getEditionFeatures()->initialize(19);
        QTest::mouseClick(dialog.cmdHelp, Qt::LeftButton);
        // Still 1: under this edition the help button adds no prompt.
        QCOMPARE(m_prompts.size(), 1);
    }

    void launcherSwitchesToTheChosenLanguage()
    {
        // showLanguageOptionDialog() blocks until the dialog closes. The zero timer fires inside
        // the dialog's own event loop, where it is the active modal window.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmSelectLanguage*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->cboLanguage->setCurrentIndex(dialog->cboLanguage->findData(int(langGerman)));
            dialog->cmdOk->click();
        });
        QVERIFY(modDialogs::showLanguageOptionDialog());
        QCOMPARE(modL10::getLanguage(), int(langGerman));
        QCOMPARE(modL10::translate("Settings"), "Einstellungen");

        // Closing without a choice must answer false and leave the German from the first round in
        // force.
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!modDialogs::showLanguageOptionDialog());
        QCOMPARE(modL10::getLanguage(), int(langGerman));
    }

    void translationTableSavesTheUsersCopy()
    {
        frmTranslationEditor editor;
        // English is refused, because the table translates from it.
        QVERIFY(!editor.InitializeDialog(langEnglish));
        QVERIFY(editor.InitializeDialog(langGerman));
        QTableWidget* grid = editor.grdTexts;
        const int settings = rowOf(grid, "Settings");
        QVERIFY(settings >= 0);
        QCOMPARE(grid->item(settings, 1)->text(), "Einstellungen");
        QVERIFY(!(grid->item(settings, 0)->flags() & Qt::ItemIsEditable)); // shipped English stays
        grid->item(settings, 1)->setText("Konfiguration");
        // Typing the shipped text again must not count as a customisation, hence no "Name" in the
        // saved file.
        grid->item(rowOf(grid, "Name"), 1)->setText("Name (de)"); // the shipped text again: no change

        QTest::mouseClick(editor.cmdAdd, Qt::LeftButton);
        const int added = grid->rowCount() - 1;
        // The file separates its two columns with a tab and ends a row with a line break. Both
        // characters inside a text must therefore be escaped on saving and restored on reading.
        grid->item(added, 0)->setText("Two\nlines");
        grid->item(added, 1)->setText("Zwei\tZeilen");

        // The search ignores case and also looks at the translation: "konfig" finds the "Settings"
        // row through "Konfiguration".
        editor.txtFind->setText("konfig");
        QVERIFY(!grid->isRowHidden(settings));
        QVERIFY(grid->isRowHidden(rowOf(grid, "Name")));

        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        QVERIFY(editor.GetExitStatus());
        const QString saved = read(userFile(langGerman));
        QVERIFY(saved.contains("Settings\tKonfiguration\n"));
        // The search was still set while saving, and this row does not contain "konfig". Filtering
        // must not keep a row out of the file.
        QVERIFY(saved.contains("Two\\nlines\tZwei\\tZeilen\n"));
        QVERIFY(!saved.contains("Name"));

        // The localiser reads the user's copy over the shipped file.
        useLanguage(langGerman);
        QCOMPARE(modL10::translate("Settings"), "Konfiguration");
        QCOMPARE(modL10::translate("Name"), "Name (de)");
        QCOMPARE(modL10::translate("Two\nlines"), "Zwei\tZeilen");

        // Opened again, the customised text is there, and setting it back drops it.
        frmTranslationEditor again;
        QVERIFY(again.InitializeDialog(langGerman));
        const int row = rowOf(again.grdTexts, "Settings");
        QCOMPARE(again.grdTexts->item(row, 1)->text(), "Konfiguration");
        // Back to the shipped text, so there is nothing left to store for this row.
        again.grdTexts->item(row, 1)->setText("Einstellungen");
        QTest::mouseClick(again.cmdSave, Qt::LeftButton);
        QVERIFY(!read(userFile(langGerman)).contains("Settings"));
    }

    void translationTableAsksBeforeDroppingChanges()
    {
        frmTranslationEditor editor;
        QVERIFY(editor.InitializeDialog(langGerman));
        editor.show();
        editor.grdTexts->item(rowOf(editor.grdTexts, "Settings"), 1)->setText("Optionen");
        // Cancel withdraws the closing itself, so the editor stays open with its change. No, tried
        // next, closes it without writing a file.
        m_answer = modCLShare::vbCancel;
        QTest::mouseClick(editor.cmdCancel, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        QCOMPARE(m_prompts, QStringList{"Do you want to save the changes to quendelLanguageStrings.German.dat?"});
        m_answer = modCLShare::vbNo;
        QTest::mouseClick(editor.cmdCancel, Qt::LeftButton);
        QVERIFY(!editor.isVisible());
        QVERIFY(!editor.GetExitStatus());
        QVERIFY(!QFile::exists(userFile(langGerman)));
    }

    void failedSaveKeepsTheEditorOpen()
    {
        // A file where the user's language folder belongs: nothing can be written there.
        const QString folder = Localiser::defaultUserLanguageFolder();
        // The folder has to go before a file can take its name, and its parent must exist for that
        // file to be created.
        QDir(folder).removeRecursively();
        QDir().mkpath(QFileInfo(folder).absolutePath());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        frmTranslationEditor editor;
        QVERIFY(editor.InitializeDialog(langGerman));
        editor.show();
        editor.grdTexts->item(rowOf(editor.grdTexts, "Settings"), 1)->setText("Optionen");
        QTest::mouseClick(editor.cmdSave, Qt::LeftButton);
        QVERIFY(editor.isVisible());
        QVERIFY(!editor.GetExitStatus());
        QCOMPARE(m_prompts.size(), 1);
        QVERIFY(m_prompts.first().startsWith("Cannot save "));
        // Removes the blocking file, so that later saves can create the folder again.
        QFile::remove(folder);
        // The change is still unsaved; answering No to a question about it lets the editor close
        // without another attempt to save.
        m_answer = modCLShare::vbNo;
        editor.close();
    }
};

QTEST_MAIN(tst_LanguageDialog)
#include "tst_languagedialog.moc"
