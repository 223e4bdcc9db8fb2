/*
 * Runs the page settings window on a document and checks the page, the design on it, the printer
 * name and the undo history afterwards. Each test first registers an answer with
 * answerPageSettings() and then calls showPageSetupDialog(), which does not return until the
 * window is closed. Within the answer, selectTemplateClicked leads to StockChooser, which stands
 * in for the stock dialog and supplies a new stock or none. OK has to commit page, design and
 * printer together, and Cancel has to leave them as they were.
 */
#include "DialogTestSetup.h"
#include "common/TestEnvironment.h"
#include "common/ModalAnswer.h"
#include "designer/ui/frmPageSettings.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsEditHistory.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/wPageSetup.h"
#include "text/modProductCaption.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {
// The stock chooser answers with a stock twice as wide as the one it was given, named "Wide Card",
// and the unit the user picked there; nothing when told to cancel.
class StockChooser : public clsWindowLaunchers
{
public:
    bool choose = true;
    int chosenUnit = MeasuringUnits::muMillimeters;
    // Counted before the cancel check, so a cancelled request counts too.
    int asked = 0;
    std::shared_ptr<clsTemplateInfo> showSelectTemplateDialog(const std::shared_ptr<clsTemplateInfo>& stock,
                                                              int& unit) override
    {
        ++asked;
        if (!choose)
            return nullptr;
        auto wide = std::make_shared<clsTemplateInfo>();
        // Starts from the given stock, so the result differs from it in name and label width
        // alone.
        wide->assignObject(stock.get());
        wide->setProductName(QStringLiteral("Wide Card"));
        wide->getOutlineObject()->setLabelWidth(stock->getOutlineObject()->getLabelWidth() * 2);
        // The caller's unit is overwritten only when a stock is returned; a cancelled chooser
        // leaves it as it was.
        unit = chosenUnit;
        return wide;
    }
};

// Plays the user in the next page settings window once it shows.
void answerPageSettings(std::function<void(frmPageSettings&)> answer) { answerDialog<frmPageSettings>(std::move(answer)); }
} // namespace

class tst_PageSettingsDialog : public QObject
{
    Q_OBJECT
public:
    // Runs before the application object exists, ahead of anything that could read the user's
    // folders.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init() { DialogTestSetup::open(m_app, m_launchers, m_window); }
    void cleanup() { DialogTestSetup::close(); }
    void cardSizeRescalesTheDesignsAsOneStep();
    void cancelAfterAnotherStockLeavesTheDocument();

private:
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<StockChooser> m_launchers;
    DocumentWindowPtr m_window;
};

void tst_PageSettingsDialog::cardSizeRescalesTheDesignsAsOneStep()
{
    const auto document = m_window->getDocument();
    const auto page = document->getPageSettings();
    // Gives the stock a known name, which the window's title and the undo check rely on.
    page->getTemplateInfo()->setProductName(QStringLiteral("CR80"));
    const double width = page->getDocumentWidth();
    const double height = page->getDocumentHeight();
    // With a width of zero the doubling check further down would pass without proving anything.
    QVERIFY(width > 0 && height > 0);
    document->getPrinterSettings()->setPrinterName(QStringLiteral("Card Printer"));

    QStringList captions;
    // Registered before the window opens, because showPageSetupDialog() blocks until the answer
    // has closed it.
    answerPageSettings([&captions](frmPageSettings& dialog) {
        captions << dialog.windowTitle();
        // Emitting the signal replaces the click on the link. The chooser answers within this
        // call, so the next line already reads the new title.
        emit dialog.wPageSetup1->selectTemplateClicked();
        captions << dialog.windowTitle();
        dialog.cmdOK->click();
    });
    QVERIFY(modDialogs::showPageSetupDialog(document));
    // The edition's card noun, capitalised.
    QString noun = modProductCaption::getCardName();
    noun[0] = noun[0].toUpper();
    QCOMPARE(captions, (QStringList{noun + QStringLiteral(" Size: CR80"), noun + QStringLiteral(" Size: Wide Card")}));
    QCOMPARE(page->getTemplateInfo()->getProductName(), QStringLiteral("Wide Card"));
    QCOMPARE(page->getDocumentWidth(), width * 2);
    // Only the width was doubled by the chooser.
    QCOMPARE(page->getDocumentHeight(), height);
    QCOMPARE(document->getPrinterSettings()->getPrinterName(), QStringLiteral("Card Printer"));
    // OK keeps the unit chosen as the workstation's.
    QCOMPARE(modApp::getWorkstationOptions()->getDisplayUnits(), int(MeasuringUnits::muMillimeters));
    // The design follows the page: twice as far and as wide across, the same down.
    const ObjectPtr scaled = DesignerFixture::objectNamed(m_window, QStringLiteral("R1"));
    // R1 starts at X 100 with width 200. The page became twice as wide, so these turn into 200 and
    // 400, while Y stays at 100.
    QCOMPARE(scaled->getBoundingBox()->getX(), 200);
    QCOMPARE(scaled->getBoundingBox()->getWidth(), 400);
    QCOMPARE(scaled->getBoundingBox()->getY(), 100);
    const auto history = document->getDocumentHistory();
    // The new page and the rescaled design have to be undone together, so they share one step.
    QCOMPARE(history->getBackwardHistoryCount(), 1);
    QVERIFY(!history->isSaved());

    // Undo gives back the page and the design.
    QVERIFY(history->undoLastOperation());
    // The page pointer was fetched before the change, so undo has to restore the values in that
    // same object.
    QCOMPARE(page->getDocumentWidth(), width);
    QCOMPARE(page->getTemplateInfo()->getProductName(), QStringLiteral("CR80"));
    // Fetched from the window again, since the earlier pointer need not be the object the layer
    // holds after the undo.
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX(), 100);
    QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getWidth(), 200);
}

void tst_PageSettingsDialog::cancelAfterAnotherStockLeavesTheDocument()
{
    const auto document = m_window->getDocument();
    const auto before = DesignerFixture::snapshot(*document);
    // The order of the two passes matters: the second one commits "Other Printer", so the
    // cancelled pass must come first to find this name unchanged.
    document->getPrinterSettings()->setPrinterName(QStringLiteral("Card Printer"));
    // A stock chosen through the link, then Cancel; and the chooser itself cancelled, then OK.
    for (const bool chooserCancels : {false, true}) {
        m_launchers->choose = !chooserCancels;
        answerPageSettings([chooserCancels](frmPageSettings& dialog) {
            // Changed in both passes, which shows that OK keeps the printer and Cancel drops it.
            dialog.wPageSetup1->setPrinterName(QStringLiteral("Other Printer"));
            emit dialog.wPageSetup1->selectTemplateClicked();
            (chooserCancels ? dialog.cmdOK : dialog.cmdCancel)->click();
        });
        const bool changed = modDialogs::showPageSetupDialog(document);
        // OK is pressed in the pass where the chooser cancels, so that pass is the one reporting
        // true.
        QCOMPARE(changed, chooserCancels);
        QCOMPARE(document->getPageSettings()->getTemplateInfo()->getProductName(),
                 before->getPageSettings()->getTemplateInfo()->getProductName());
        // The width stays in both passes: once the wide stock is discarded by Cancel, once there
        // was no new stock to use.
        QCOMPARE(document->getPageSettings()->getDocumentWidth(), before->getPageSettings()->getDocumentWidth());
        QCOMPARE(DesignerFixture::objectNamed(m_window, QStringLiteral("R1"))->getBoundingBox()->getX(), 100);
        QCOMPARE(document->getPrinterSettings()->getPrinterName(),
                 chooserCancels ? QStringLiteral("Other Printer") : QStringLiteral("Card Printer"));
    }
    // One request per pass, the cancelled one included.
    QCOMPARE(m_launchers->asked, 2);
}

QTEST_MAIN(tst_PageSettingsDialog)
#include "tst_pagesettingsdialog.moc"
