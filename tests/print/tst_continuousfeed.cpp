// Continuous labels: which papers of a queue suit a label size (against the private CUPS server and
// a roll printer's PPD), the wizard's three pages on the real window, and the page setup control
// that opens it and lays its rows out per edition.
#include "ModalScript.h"
#include "StockCatalogue.h"
#include "base/modApp.h"
#include "base/modDialogs.h"
#include "common/CupsTestServer.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wTextbox.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsTemplateInfo.h"
#include "objects/clsObject.h"
#include "platform/CupsPrinters.h"
#include "platform/EditionFeatures.h"
#include "print/modWPD.h"
#include "print/ui/frmContinuousFeed.h"
#include "print/ui/wPageSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
const QString kRoll = QStringLiteral("RollFeed");
const QString kStopped = QStringLiteral("RollStopped");
const QString kFourBySix = QStringLiteral("4 x 6 in. Thermal Roll Label");

// The size of a paper of the queue by number, as "width x height" in thousandths of an inch.
QString paperSize(const QString& queue, int number)
{
    double width = 0;
    double height = 0;
    if (!modWPD::getPaperSize(queue, number, width, height))
        return QStringLiteral("none");
    return QStringLiteral("%1 x %2").arg(width).arg(height);
}

// The sizes of the papers a wizard lists, in its order.
QStringList listedSizes(const frmContinuousFeed& wizard, const QString& queue)
{
    QStringList sizes;
    for (int i = 0; i < wizard.cboPaperSize->count(); ++i)
        sizes << paperSize(queue, wizard.cboPaperSize->itemData(i).toInt());
    return sizes;
}

void clickLink(wHyperLabel* link)
{
    auto* text = link->findChild<QLabel*>();
    QTest::mouseClick(text->parentWidget(), Qt::LeftButton, {}, text->geometry().center());
}
} // namespace

class tst_ContinuousFeed : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toUtf8());
        m_server = CupsTestServer::use();
        if (!m_server && CupsTestServer::required())
            QFAIL("The CUPS test server was meant to run and is not there.");
        if (m_server) {
            const QString ppd = QStringLiteral(RALLYON_TEST_FIXTURES "/rollprinter.ppd.in");
            QVERIFY(CupsTestServer::addQueue(kRoll, QStringLiteral("Generic Roll Label Printer"), ppd));
            QVERIFY(CupsTestServer::addQueue(kStopped, QStringLiteral("Generic Roll Label Printer"), ppd));
            CupsTestServer::run(QStringLiteral("cupsdisable"), {kStopped});
        }
        m_catalogue = std::make_unique<StockCatalogue>();
        QVERIFY(m_catalogue->build());
        m_app = m_catalogue->installApp();
    }

    void init() { modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>()); }
    void cleanup()
    {
        modDialogs::setLaunchers(nullptr);
        modApp::getEditionFeatures()->initialize(pcRallyon);
    }
    // The queues stay: other tests ask the same server for its queue list at any time.
    void cleanupTestCase() { modApp::setApp(nullptr); }

    void suits_data()
    {
        QTest::addColumn<double>("paperWidth");
        QTest::addColumn<double>("paperHeight");
        QTest::addColumn<double>("labelWidth");
        QTest::addColumn<double>("labelHeight");
        QTest::addColumn<bool>("suits");
        QTest::newRow("two labels exactly") << 4000.0 << 12000.0 << 4000.0 << 6000.0 << true;
        QTest::newRow("three labels within 1 %") << 8500.0 << 11000.0 << 4000.0 << 3700.0 << true;
        QTest::newRow("one and a quarter labels") << 4000.0 << 6000.0 << 4000.0 << 4800.0 << false;
        QTest::newRow("narrower than the label") << 3999.0 << 12000.0 << 4000.0 << 6000.0 << false;
        QTest::newRow("shorter than half a label") << 4000.0 << 2900.0 << 4000.0 << 6000.0 << false;
        QTest::newRow("off by 2.5 %") << 4000.0 << 10000.0 << 4000.0 << 10250.0 << true;
        QTest::newRow("off by 2.6 %") << 4000.0 << 10000.0 << 4000.0 << 10260.0 << false;
        QTest::newRow("label height 0") << 4000.0 << 10000.0 << 4000.0 << 0.0 << false;
    }
    void suits()
    {
        QFETCH(double, paperWidth);
        QFETCH(double, paperHeight);
        QFETCH(double, labelWidth);
        QFETCH(double, labelHeight);
        QFETCH(bool, suits);
        QCOMPARE(modWPD::suitsContinuousLabels(paperWidth, paperHeight, labelWidth, labelHeight), suits);
    }

    // The queue's suiting papers in its own order, their sizes by number, and the refusals.
    void paperQueries()
    {
        if (!m_server)
            QSKIP("No CUPS test server.");
        // The queue lists the 4 x 12 in paper before the 4 x 6 in one; the server sorts by size.
        QList<int> numbers;
        QStringList names;
        QVERIFY(modWPD::getContinuousPaperSizes(kRoll, 4000, 6000, numbers, names));
        QCOMPARE(names.size(), 2);
        QCOMPARE(paperSize(kRoll, numbers.value(0)), QStringLiteral("4000 x 12000"));
        QCOMPARE(paperSize(kRoll, numbers.value(1)), QStringLiteral("4000 x 6000"));
        QVERIFY(!names[0].isEmpty() && names[0] != names[1]);
        QVERIFY(!names.join(QString()).contains(QLatin1String("borderless")));

        QVERIFY(modWPD::getContinuousPaperSizes(kRoll, 2000, 3700, numbers, names));
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(paperSize(kRoll, numbers.value(0)), QStringLiteral("8500 x 11000"));
        const int letter = numbers.value(0); // the stopped queue has the same papers

        QVERIFY(!modWPD::getContinuousPaperSizes(kRoll, 9000, 6000, numbers, names));
        QVERIFY(numbers.isEmpty() && names.isEmpty());
        QVERIFY(!modWPD::getContinuousPaperSizes(QStringLiteral("NoSuchQueue"), 4000, 6000, numbers, names));

        // An unknown number, a stopped queue and a missing one leave the values as they were.
        double width = -1;
        double height = -1;
        QVERIFY(!modWPD::getPaperSize(kRoll, 99999, width, height));
        QVERIFY(!modWPD::getPaperSize(kStopped, letter, width, height));
        QVERIFY(!modWPD::getPaperSize(QStringLiteral("NoSuchQueue"), 1, width, height));
        QCOMPARE(width, -1.0);
        QCOMPARE(height, -1.0);

        QString printer = QStringLiteral("before");
        QVERIFY(!modWPD::wpdSelectPrinter(printer, kStopped));
        QVERIFY(!modWPD::wpdSelectPrinter(printer, kRoll.toLower()));
        QCOMPARE(printer, QStringLiteral("before"));
        QVERIFY(modWPD::wpdSelectPrinter(printer, kRoll));
        QCOMPARE(printer, kRoll);
    }

    // Next and Back through the pages, the papers of the chosen printer, labels down, and Finish
    // making one column of the rows that fit.
    void wizardPagesAndFinish()
    {
        if (!m_server)
            QSKIP("No CUPS test server.");
        auto stock = m_catalogue->db->getLabelData(kFourBySix);
        QVERIFY(stock);
        const QString before = stock->writeObject();
        frmContinuousFeed wizard;
        wizard.initializeValuesForContinuousFeed(stock, 1, kRoll.toLower());
        QCOMPARE(wizard.getPrinterName(), kRoll);
        QCOMPARE(wizard.wtxtLabelWidth->getValue(), 4000.0);
        QCOMPARE(wizard.wtxtLabelHeight->getValue(), 6000.0);
        wizard.show();
        QVERIFY(!wizard.cmdBack->isVisible() && !wizard.cmdFinish->isVisible() && wizard.cmdNext->isDefault());
        QVERIFY(wizard.fraWizard[0]->isVisible() && !wizard.fraWizard[1]->isVisible());

        // Another unit changes only how the sizes show.
        wizard.wmuUnits->setMeasuringUnit(3);
        emit wizard.wmuUnits->MeasuringUnitChanged(3);
        QCOMPARE(wizard.wtxtLabelWidth->getDisplayUnit(), 3);
        QCOMPARE(wizard.wtxtLabelHeight->getValue(), 6000.0);

        wizard.cmdNext->click();
        QCOMPARE(wizard.getPageIndex(), 1);
        QVERIFY(wizard.cmdBack->isVisible() && wizard.fraWizard[1]->isVisible() && !wizard.fraWizard[0]->isVisible());
        wizard.cmdBack->click();
        QCOMPARE(wizard.getPageIndex(), 0);
        QVERIFY(!wizard.cmdBack->isVisible());
        wizard.cmdNext->click();
        wizard.cmdNext->click();
        QCOMPARE(wizard.getPageIndex(), 2);
        QVERIFY(!wizard.cmdNext->isVisible() && wizard.cmdFinish->isVisible() && wizard.cmdFinish->isEnabled());
        QVERIFY(wizard.cmdFinish->isDefault());
        QCOMPARE(listedSizes(wizard, kRoll), QStringList({QStringLiteral("4000 x 12000"), QStringLiteral("4000 x 6000")}));
        QCOMPARE(wizard.cboPaperSize->currentIndex(), 0);
        QCOMPARE(wizard.lblLabelsDownValue->text(), QStringLiteral("2"));
        wizard.cboPaperSize->setCurrentIndex(1);
        emit wizard.cboPaperSize->activated(1);
        QCOMPARE(wizard.lblLabelsDownValue->text(), QStringLiteral("1"));
        wizard.cboPaperSize->setCurrentIndex(0);
        emit wizard.cboPaperSize->activated(0);
        const QString fanfold = wizard.cboPaperSize->currentText();

        // Back with a shorter label: the paper chosen stays chosen, with more labels down.
        wizard.cmdBack->click();
        wizard.cmdBack->click();
        wizard.wtxtLabelHeight->setValue(3000);
        wizard.cmdNext->click();
        wizard.cmdNext->click();
        QCOMPARE(wizard.cboPaperSize->currentText(), fanfold);
        QCOMPARE(wizard.lblLabelsDownValue->text(), QStringLiteral("4"));
        // The second entry too is chosen again, not the first.
        wizard.cboPaperSize->setCurrentIndex(1);
        wizard.cmdBack->click();
        wizard.cmdNext->click();
        QCOMPARE(wizard.cboPaperSize->currentIndex(), 1);
        wizard.cboPaperSize->setCurrentIndex(0);

        wizard.cmdFinish->click();
        QVERIFY(wizard.GetExitStatus());
        QVERIFY(!wizard.isVisible());
        const auto made = wizard.getProductInfo();
        QCOMPARE(made->getPageWidth(), 4000.0);
        QCOMPARE(made->getPageHeight(), 12000.0);
        QCOMPARE(made->getRows(), 4);
        QCOMPARE(made->getColumns(), 1);
        QCOMPARE(made->getLeftMargin() + made->getTopMargin(), 0.0);
        QCOMPARE(made->getRowSeparation() + made->getColumnSeparation(), 0.0);
        QCOMPARE(made->getPageOrientation(), 1);
        QCOMPARE(made->getOutlineObject()->getLabelWidth(), 4000.0);
        QCOMPARE(made->getOutlineObject()->getLabelHeight(), 3000.0);
        QCOMPARE(wizard.getMeasuringUnit(), 3);
        QCOMPARE(stock->writeObject(), before); // the caller's stock is not the wizard's
    }

    // 3.7 in labels on letter paper: the paper suits (3 labels within 1 %) and 2 whole labels fit.
    // A label wider than every paper, or a printer that cannot print, finds no paper; Back still works.
    void wizardWithoutSuitingPaper()
    {
        if (!m_server)
            QSKIP("No CUPS test server.");
        std::shared_ptr<clsTemplateInfo> stock;
        frmContinuousFeed wizard;
        wizard.initializeValuesForContinuousFeed(stock, 1, kRoll);
        QVERIFY(stock); // none given: the caller gets a default one
        wizard.show();
        wizard.wtxtLabelWidth->setValue(2000);
        wizard.wtxtLabelHeight->setValue(3700);
        wizard.cmdNext->click();
        wizard.cmdNext->click();
        QCOMPARE(listedSizes(wizard, kRoll), QStringList({QStringLiteral("8500 x 11000")}));
        QCOMPARE(wizard.lblLabelsDownValue->text(), QStringLiteral("2"));

        wizard.cmdBack->click();
        wizard.cboPrinterName->setCurrentText(kStopped);
        wizard.cmdNext->click();
        QVERIFY(!wizard.fraPaper->isVisible() && wizard.lblNoPaperMatch->isVisible());
        QVERIFY(!wizard.cmdFinish->isEnabled() && wizard.cmdBack->isDefault());

        wizard.cmdBack->click();
        wizard.cboPrinterName->setCurrentText(kRoll);
        wizard.cmdBack->click();
        wizard.wtxtLabelWidth->setValue(9000);
        wizard.cmdNext->click();
        wizard.cmdNext->click();
        QVERIFY(wizard.lblNoPaperMatch->isVisible() && !wizard.cmdFinish->isEnabled());
        QCOMPARE(wizard.lblNoPaperMatch->text(),
                 QStringLiteral("The default printer does not support a  paper size appropriate for continuous labels "
                                "of the specified size."));
        wizard.cmdBack->click();
        QCOMPARE(wizard.getPageIndex(), 1);

        wizard.cmdCancel->click();
        QVERIFY(!wizard.GetExitStatus());
        QVERIFY(!wizard.getProductInfo());
    }

    // With no printer in the list the wizard says so on leaving the first page and closes.
    void wizardWithoutPrinters()
    {
        MessageCapture messages;
        frmContinuousFeed wizard;
        wizard.cboPrinterName->clear();
        wizard.show();
        wizard.cmdNext->click();
        QCOMPARE(messages.count(QStringLiteral("There are no printers installed.")), 1);
        QVERIFY(!wizard.isVisible());
        QVERIFY(!wizard.GetExitStatus());
    }

    // The page setup's link runs the wizard through its launcher: Cancel changes nothing, Finish
    // gives the control the continuous stock, the unit and the printer.
    void pageSetupOpensTheWizard()
    {
        if (!m_server)
            QSKIP("No CUPS test server.");
        wPageSetup control;
        auto stock = m_catalogue->db->getLabelData(kFourBySix);
        control.setTemplateInfo(stock);
        control.setPrinterName(QStringLiteral("Gone"));
        control.ResetUI();
        control.show();
        QVERIFY(control.wHyperLabel_ContinuousFeed->isVisible());
        QCOMPARE(control.wHyperLabel_ContinuousFeed->wkvText(), QStringLiteral("Setup continuous feed labels..."));
        const QString before = control.getTemplateInfo()->writeObject();
        const auto run = [&](bool finish) {
            ModalScript script;
            script.steps = {[&](QWidget* modal) {
                auto* wizard = qobject_cast<frmContinuousFeed*>(modal);
                if (!wizard)
                    return false;
                wizard->wmuUnits->setMeasuringUnit(2);
                wizard->cboPrinterName->setCurrentText(kRoll);
                wizard->cmdNext->click();
                wizard->cmdNext->click();
                (finish ? wizard->cmdFinish : wizard->cmdCancel)->click();
                return true;
            }};
            clickLink(control.wHyperLabel_ContinuousFeed);
            return script.done;
        };
        QCOMPARE(run(false), 1);
        QCOMPARE(control.getTemplateInfo()->writeObject(), before);
        QCOMPARE(control.getDisplayUnit(), 1);
        QCOMPARE(control.getPrinterName(), QStringLiteral("Gone"));

        QCOMPARE(run(true), 1);
        const auto made = control.getTemplateInfo();
        QCOMPARE(made->getPageHeight(), 12000.0);
        QCOMPARE(made->getRows(), 2);
        QCOMPARE(made->getColumns(), 1);
        QCOMPARE(control.getDisplayUnit(), 2);
        QCOMPARE(control.wMeasuringUnit1->getMeasuringUnit(), 2);
        QCOMPARE(control.getPrinterName(), kRoll);
        QVERIFY(control.chkLabelsOnSheet->isChecked());
    }

    // Rows 465 twips apart from the top: the card designer has no shape row; an ellipse has no
    // corner rows, so the sheet frame follows the height row.
    void pageSetupRowsPerEdition()
    {
        const auto top = [](QWidget* w) { return w->y(); };
        const auto frame = [](wPageSetup& c) { return c.findChild<QGroupBox*>(QStringLiteral("fraArrangeOnSheet"))->y(); };
        const int pitch = 31;
        wPageSetup control;
        auto stock = m_catalogue->db->getLabelData(kFourBySix);
        control.setTemplateInfo(stock);
        control.ResetUI();
        QCOMPARE(control.size(), QSize(456, 275));
        const int first = top(control.cboLabelShape);
        QVERIFY(control.cboLabelShape->isVisibleTo(&control));
        QCOMPARE(top(control.txt_labelwidth), first + pitch);
        QCOMPARE(top(control.txt_labelheight), first + 2 * pitch);
        QCOMPARE(top(control.txt_LabelRDH), first + 4 * pitch);
        QCOMPARE(frame(control), first + 5 * pitch);
        control.cboLabelShape->setCurrentIndex(1);
        QVERIFY(!control.txt_LabelRDW->isVisibleTo(&control));
        QCOMPARE(frame(control), first + 3 * pitch);

        modApp::getEditionFeatures()->initialize(pcCardyne);
        wPageSetup card;
        card.setTemplateInfo(stock);
        card.ResetUI();
        QVERIFY(!card.cboLabelShape->isVisibleTo(&card));
        QCOMPARE(top(card.txt_labelwidth), first);
        QCOMPARE(top(card.txt_LabelRDW), first + 2 * pitch);
        QCOMPARE(frame(card), first + 4 * pitch);
        card.resize(800, 600);
        QCOMPARE(card.size(), QSize(456, 275));
    }

private:
    QTemporaryDir m_home;
    bool m_server = false;
    std::unique_ptr<StockCatalogue> m_catalogue;
    std::shared_ptr<clsApp> m_app;
};

QTEST_MAIN(tst_ContinuousFeed)
#include "tst_continuousfeed.moc"
