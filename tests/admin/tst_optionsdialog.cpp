#include "admin/clsAdminAccUser.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "admin/ui/frmOptions.h"
#include "app/clsApp.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDORecordsetOptions.h"
#include "platform/PrinterOptions.h"
#include "text/infLanguageSettings.h"
#include "text/modL10.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

// The designer's "Options" dialog: what OK applies, what Cancel keeps, and Reset.
class tst_OptionsDialog : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void okAppliesAndKeepsTheOtherOptions();
    void resetActsAtOnce_data();
    void resetActsAtOnce();
    void languageAndPrintingDefaults();
    void printingDefaultsKeptWithTheUser();

private:
    std::shared_ptr<clsApp> m_app;
    int m_answer = modCLShare::vbOK;
    QStringList m_prompts;
};

void tst_OptionsDialog::init()
{
    m_app = std::make_shared<clsApp>();
    modApp::setApp(m_app);
    m_prompts.clear();
    modCLShare::setMessageAnswerer([this](const QString& prompt, int, const QString&) {
        m_prompts << prompt;
        return m_answer;
    });
}

void tst_OptionsDialog::cleanup()
{
    modCLShare::setMessageAnswerer({});
    modApp::setApp(nullptr);
}

void tst_OptionsDialog::okAppliesAndKeepsTheOtherOptions()
{
    clsWDORecordsetOptions active;
    active.setCacheSize(77);
    active.setLockType(3);
    active.setCursorLocation(2);
    active.setCursorType(1);
    active.setImageFormat(13);
    active.setCompressionMethod(2);
    active.setEnableRecordFilterWizard(true);
    modApp::getWorkstationOptions()->setUndoRedoLevel(7);
    {
        // OK without a change gives the options back as they were, in every member.
        frmOptions dialog;
        dialog.intializeDialog(&active);
        QCOMPARE(dialog.wstUndoRedoLevel->value(), 7);
        QVERIFY(dialog.chkEnableRecordCenterFilterWizard->isChecked());
        dialog.cmdOk->click();
        QVERIFY(dialog.GetExitStatus());
        QVERIFY(dialog.getActiveRecordsetOptions().isSameAs(&active));
    }
    {
        frmOptions dialog;
        dialog.intializeDialog(&active);
        // The spin box offers 1 to 25 only, turning over at the ends.
        QCOMPARE(dialog.wstUndoRedoLevel->minimum(), 1);
        QCOMPARE(dialog.wstUndoRedoLevel->maximum(), 25);
        dialog.wstUndoRedoLevel->setValue(25);
        dialog.chkEnableRecordCenterFilterWizard->click();
        dialog.cmdCancel->click();
        QVERIFY(!dialog.GetExitStatus());
        QCOMPARE(modApp::getWorkstationOptions()->getUndoRedoLevel(), 7);
    }
    frmOptions dialog;
    dialog.intializeDialog(&active);
    dialog.wstUndoRedoLevel->setValue(12);
    dialog.chkEnableRecordCenterFilterWizard->click();
    dialog.cmdOk->click();
    QCOMPARE(modApp::getWorkstationOptions()->getUndoRedoLevel(), 12);
    QVERIFY(!dialog.getActiveRecordsetOptions().getEnableRecordFilterWizard());
    QCOMPARE(dialog.getActiveRecordsetOptions().getCacheSize(), 77);
}

void tst_OptionsDialog::resetActsAtOnce_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reset");
    QTest::newRow("confirmed") << int(modCLShare::vbOK) << true;
    QTest::newRow("cancelled") << int(modCLShare::vbCancel) << false;
}

void tst_OptionsDialog::resetActsAtOnce()
{
    QFETCH(int, answer);
    QFETCH(bool, reset);
    m_answer = answer;
    auto user = modApp::getCurrentUser();
    user->setUserID(1);
    const bool changed = !clsQuendelServerUserPrefs().getShowUVObjects();
    user->getPreferences().setShowUVObjects(changed);
    frmOptions dialog;
    dialog.intializeDialog(nullptr);
    dialog.cmdReset->click();
    QCOMPARE(m_prompts, QStringList{QStringLiteral("Are you sure you want to reset all program and message options?")});
    // A later Cancel does not bring the old preferences back.
    dialog.cmdCancel->click();
    QCOMPARE(user->getPreferences().getShowUVObjects(), reset ? !changed : changed);
}

namespace {
// The language kept for the workstation, and one the start-up may fix.
class KeptLanguage : public infLanguageSettings
{
public:
    int stored = 0;
    std::optional<int> fixed;
    std::optional<int> getStartupLanguage() const override { return fixed; }
    int readLanguage() const override { return stored; }
    void writeLanguage(int languageId) override { stored = languageId; }
};
} // namespace

// The printing defaults are the user's; the language box shows the language in use (its first
// entry when that one is not offered), and a change is stored with the restart notice.
void tst_OptionsDialog::languageAndPrintingDefaults()
{
    auto language = std::make_shared<KeptLanguage>();
    modL10::setLanguageSettings(language);
    auto restore = qScopeGuard([] { modL10::setLanguageSettings(nullptr); });
    auto user = modApp::getCurrentUser();
    user->setUserID(1);
    const auto printer = user->getPreferences().getOptionsPrinter();
    printer->setSpoolEachPage(true);
    printer->setPrintAsGraphics(false);
    {
        frmOptions dialog;
        dialog.intializeDialog(nullptr);
        QVERIFY(dialog.chkSpoolEachPage->isChecked());
        QVERIFY(!dialog.chkPrintAsGraphics->isChecked());
        QVERIFY(dialog.cboLanguage->count() > 0);
        QCOMPARE(dialog.cboLanguage->currentData().toInt(), 0);
        QVERIFY(dialog.cboLanguage->isEnabled());
        QVERIFY(!dialog.cmdTranslate->isEnabled()); // not for English
        dialog.chkPrintAsGraphics->click();
        dialog.chkSpoolEachPage->click();
        dialog.cmdCancel->click();
        QVERIFY(printer->getSpoolEachPage());
        QVERIFY(!printer->getPrintAsGraphics());
    }
    {
        frmOptions dialog;
        dialog.intializeDialog(nullptr);
        dialog.chkPrintAsGraphics->click();
        dialog.chkSpoolEachPage->click();
        dialog.cmdOk->click();
        QVERIFY(!printer->getSpoolEachPage());
        QVERIFY(printer->getPrintAsGraphics());
        QVERIFY(m_prompts.isEmpty());
    }
    // A language not offered here: the box shows its first entry, and OK stores that with the notice.
    language->stored = 14;
    {
        frmOptions dialog;
        dialog.intializeDialog(nullptr);
        QCOMPARE(dialog.cboLanguage->currentIndex(), 0);
        dialog.cmdOk->click();
    }
    QCOMPARE(m_prompts, QStringList{QStringLiteral("The language change will take effect only after you restart the application.")});
    QCOMPARE(language->stored, 0);
    // Fixed by the start-up, the language cannot be chosen here.
    language->fixed = 0;
    frmOptions dialog;
    dialog.intializeDialog(nullptr);
    QVERIFY(!dialog.cboLanguage->isEnabled());
    QVERIFY(!dialog.cmdTranslate->isEnabled());
}

// The two printing defaults travel in the preferences text the account stores, and come back.
void tst_OptionsDialog::printingDefaultsKeptWithTheUser()
{
    auto user = modApp::getCurrentUser();
    user->setUserID(1);
    {
        frmOptions dialog;
        dialog.intializeDialog(nullptr);
        dialog.chkPrintAsGraphics->setChecked(true);
        dialog.chkSpoolEachPage->setChecked(true);
        dialog.cmdOk->click();
    }
    const QString stored = user->getPreferences().writeObject();
    user->resetPreferences();
    QVERIFY(!user->getPreferences().getOptionsPrinter()->getSpoolEachPage());
    clsQuendelServerUserPrefs read;
    read.readObject(stored);
    user->setPreferences(&read);
    frmOptions dialog;
    dialog.intializeDialog(nullptr);
    QVERIFY(dialog.chkPrintAsGraphics->isChecked());
    QVERIFY(dialog.chkSpoolEachPage->isChecked());
}

QTEST_MAIN(tst_OptionsDialog)
#include "tst_optionsdialog.moc"
