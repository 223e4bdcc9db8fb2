#include "ModalScript.h"
#include "StockCatalogue.h"
#include "admin/clsAdminAccUser.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "base/modApp.h"
#include "base/modColor.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/clsOptionsTemplates.h"
#include "print/ui/frmSelectTemplate.h"
#include "print/ui/frmSheetArrangement.h"
#include "controls/ui/wHyperLabel.h"
#include "controls/ui/wMeasuringUnit.h"
#include "print/ui/wPageSetup.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/frmSearchTemplate.h"
#include <QLineEdit>
#include "controls/ui/wTextbox.h"
#include "objects/clsObject.h"
#include "print/ui/wSelectTemplate.h"
#include "print/ui/wTemplatePreview.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// The preview's colour at a point of the page given in thousandths of an inch; the page fills
// the picture's width.
QRgb at(const QImage& picture, const clsTemplateInfo& stock, double x, double y)
{
    const double scale = picture.width() / stock.getPageWidth();
    return picture.pixel(qBound(0, int(x * scale), picture.width() - 1), qBound(0, int(y * scale), picture.height() - 1));
}

// Label outlines are drawn dark (smoothed); the page, its border and the labels' shade are light.
bool isDark(QRgb pixel) { return qGray(pixel) < 170; }

// True when a pixel within one of the point is dark (a one-pixel line may fall either side).
bool nearLine(const QImage& picture, const clsTemplateInfo& stock, double x, double y)
{
    const double scale = picture.width() / stock.getPageWidth();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const QPoint p(int(x * scale) + dx, int(y * scale) + dy);
            if (picture.rect().contains(p) && isDark(picture.pixel(p)))
                return true;
        }
    return false;
}

// Dark runs along a row of the picture at height y (thousandths).
int darkRuns(const QImage& picture, const clsTemplateInfo& stock, double y)
{
    const double scale = picture.width() / stock.getPageWidth();
    const int row = int(y * scale);
    int runs = 0;
    bool in = false;
    for (int x = 0; x < int(stock.getPageWidth() * scale); ++x) {
        const bool d = isDark(picture.pixel(x, row));
        runs += d && !in ? 1 : 0;
        in = d;
    }
    return runs;
}
} // namespace

// The Select-a-Template dialog on a catalogue built from the script: choosing, the size lines,
// the sheet preview and the user's default stored on OK.
class tst_SelectTemplate : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<StockCatalogue>();
        QVERIFY(m_catalogue->build());
        QVERIFY(m_catalogue->sqlite("INSERT INTO Products (ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns, LeftMargin, TopMargin) "
                                   "VALUES ('Rounded Test', 256, 2, 5, 3, 1, 1, 0.5, 0.5);"
                                   "INSERT INTO Regions SELECT ProductID, 1, 0, 0, 0, 4, 2, 1, 1, 5 FROM Products WHERE ProductName = 'Rounded Test';"
                                   "INSERT INTO CategoryProducts SELECT c.CategoryID, p.ProductID FROM Categories c, Products p "
                                   "WHERE c.CategoryName = 'Custom Badges' AND p.ProductName = 'Rounded Test';").ok);
        m_app = m_catalogue->installApp();
        modApp::getWorkstationOptions()->setDisplayUnits(1);
        modApp::getCurrentUser()->setUserID(1);
        modApp::getCurrentUser()->setPreferences(std::make_shared<clsQuendelServerUserPrefs>().get());
    }

    void cleanup()
    {
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
        m_app.reset();
    }

    void choosesStockWithSizesAndPreview()
    {
        frmSelectTemplate dialog;
        dialog.initialzieDialog(std::make_shared<clsTemplateInfo>());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* chooser = dialog.wSelectTemplate1;
        QCOMPARE(chooser->cboCategory->currentText(), QStringLiteral("PVC Cards"));
        QCOMPARE(chooser->cboProduct->currentText(), QStringLiteral("CR80 - Credit Card Size"));
        QCOMPARE(chooser->cboCategory->itemText(0), QStringLiteral("All Products"));

        // A rounded label smaller than its page: outside the corner is page, the edges are drawn.
        chooser->cboCategory->setCurrentText(QStringLiteral("Custom Badges"));
        chooser->cboProduct->setCurrentText(QStringLiteral("Rounded Test"));
        QCOMPARE(chooser->getProductName(), QStringLiteral("Rounded Test"));
        QCOMPARE(chooser->lblLabelSizeAll->text(), QStringLiteral("Label: 4 in x 2 in"));
        QCOMPARE(chooser->lblPageSizeAll->text(), QStringLiteral("Page: 5 in x 3 in"));
        auto stock = chooser->getTemplateInfo();
        QImage picture = chooser->wTemplatePreview1->getPicture();
        QVERIFY(!picture.isNull());
        const QRgb white = qRgb(255, 255, 255);
        const QRgb label = at(picture, *stock, 2500, 1500);  // inside the label: its own shade
        QVERIFY(label != white);
        QCOMPARE(at(picture, *stock, 4000, 2000), label);
        QCOMPARE(at(picture, *stock, 250, 1500), white);     // page around the label
        QCOMPARE(at(picture, *stock, 580, 580), white);      // cut off by the rounded corner
        QCOMPARE(at(picture, *stock, 4420, 2420), white);
        QVERIFY(nearLine(picture, *stock, 500, 1500));     // left edge of the label
        QVERIFY(nearLine(picture, *stock, 2500, 500));     // top edge
        QVERIFY(!nearLine(picture, *stock, 560, 560));     // where a square corner would be
        // Centred in the control.
        const QRect shown = chooser->wTemplatePreview1->getPictureRect();
        QVERIFY(qAbs(shown.left() - (chooser->wTemplatePreview1->width() - shown.right() - 1)) <= 2);

        // A sheet: two badges across, four down; the gaps and margins left white.
        chooser->cboCategory->setCurrentText(QStringLiteral("All Products"));
        chooser->cboProduct->setCurrentText(QStringLiteral("2-1/3 x 3-3/8 in. Name Badges - 8 per sheet"));
        QCOMPARE(chooser->lblLabelSizeAll->text(), QStringLiteral("Label: 3.38 in x 2.33 in"));
        QCOMPARE(chooser->lblPageSizeAll->text(), QStringLiteral("Page: 8.5 in x 11 in"));
        stock = chooser->getTemplateInfo();
        picture = chooser->wTemplatePreview1->getPicture();
        QCOMPARE(at(picture, *stock, 2375, 2000), label);   // first badge's middle
        QCOMPARE(at(picture, *stock, 4250, 2000), white);   // between the two columns
        QCOMPARE(at(picture, *stock, 2375, 400), white);    // top margin
        QVERIFY(nearLine(picture, *stock, 2375, 833));      // first badge's top edge
        QCOMPARE(darkRuns(picture, *stock, 2000), 4);       // two badges' edges
        QCOMPARE(darkRuns(picture, *stock, 10600), 0);      // bottom margin
    }

    // OK through the launcher: the page settings take the stock, the user keeps it as default.
    void okStoresTheDefault()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmSelectTemplate*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->wSelectTemplate1->cboCategory->setCurrentText(QStringLiteral("Paper Badges"));
            dialog->wSelectTemplate1->cboProduct->setCurrentText(QStringLiteral("3 x 4 in. Name Badges - 6 per sheet"));
            dialog->cmdOK->click();
        });
        clsPageSettings page;
        QVERIFY(modDialogs::showSelectTemplateDialog(&page));
        QCOMPARE(page.getTemplateInfo()->getProductName(), QStringLiteral("3 x 4 in. Name Badges - 6 per sheet"));
        QCOMPARE(page.getTemplateInfo()->getPageHeight(), 11000.0);
        const auto options = modApp::getUserPreferences()->getOptionsTemplates();
        QCOMPARE(options->getCategoryName(), QStringLiteral("Paper Badges"));
        QCOMPARE(options->getProductName(), QStringLiteral("3 x 4 in. Name Badges - 6 per sheet"));

        // Cancel leaves the page settings as they were.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmSelectTemplate*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->wSelectTemplate1->getProductName(), QStringLiteral("3 x 4 in. Name Badges - 6 per sheet"));
            dialog->cmdCancel->click();
        });
        QVERIFY(!modDialogs::showSelectTemplateDialog(&page));
        QCOMPARE(page.getTemplateInfo()->getPageHeight(), 11000.0);
        QVERIFY(!modDialogs::showSelectTemplateDialog(nullptr));
    }

    // Find picks a product found by the search; Page Setup stores a customised stock as a custom product.
    void findAndCustomise()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        wSelectTemplate chooser;
        chooser.initializeUI();
        {
            ModalScript script;
            script.steps = {[](QWidget* w) {
                auto* d = qobject_cast<frmSearchTemplate*>(w);
                if (!d)
                    return false;
                d->txtProductName->setText(QStringLiteral("portrait"));
                d->cmdSearch->click();
                d->cmdOK->click();
                return true;
            }};
            chooser.cmdFind->click();
            QCOMPARE(script.done, 1);
        }
        QCOMPARE(chooser.cboProduct->currentText(), QStringLiteral("CR80 - Credit Card Size Portrait"));
        QCOMPARE(chooser.getTemplateInfo()->getPageHeight(), 3375.0);
        {
            ModalScript script;
            script.steps = {[](QWidget* w) {
                auto* d = qobject_cast<frmLabelProduct*>(w);
                if (!d)
                    return false;
                d->txtName->setText(QStringLiteral("Tall Card"));
                d->chkAddToCustom->setChecked(true);
                d->cmdOk->click();
                return true;
            }};
            chooser.cmdPageSetup->click();
            QCOMPARE(script.done, 1);
        }
        QCOMPARE(chooser.cboCategory->currentText(), QStringLiteral("Custom Badges"));
        QCOMPARE(chooser.cboProduct->currentText(), QStringLiteral("Tall Card"));
        QCOMPARE(chooser.getTemplateInfo()->getPageHeight(), 3375.0);
    }

    // The page setup control: the shape choice hides the corners, unarranging makes one label a page.
    void pageSetupEdits()
    {
        wPageSetup control;
        auto stock = m_catalogue->db->getLabelData(QStringLiteral("2-1/3 x 3-3/8 in. Name Badges - 8 per sheet"));
        control.setTemplateInfo(stock);
        control.ResetUI();
        QVERIFY(control.chkLabelsOnSheet->isChecked());
        QVERIFY(control.txt_LabelRDW->isVisibleTo(&control));
        control.cboLabelShape->setCurrentIndex(1);
        QCOMPARE(control.getTemplateInfo()->getOutlineObject()->getLabelShapeType(), 2);
        QVERIFY(!control.txt_LabelRDW->isVisibleTo(&control));
        QCOMPARE(stock->getOutlineObject()->getLabelShapeType(), 0); // the host's stock is a copy
        control.chkLabelsOnSheet->setChecked(false);
        const auto one = control.getTemplateInfo();
        QCOMPARE(one->getPageWidth(), 3375.0);
        QCOMPARE(one->getPageHeight(), 2333.0);
        QCOMPARE(one->getRows() * one->getColumns(), 1);
        QVERIFY(!one->isLabelArrangedOnPage());
        // "Select template..." shows when the host asks for it and, clicked, asks the host.
        QVERIFY(!control.wHyperLabel_SelectTemplate->isVisibleTo(&control));
        control.setSelectTemplateVisible(true);
        control.ResetUI();
        control.show();
        auto* link = control.wHyperLabel_SelectTemplate;
        QVERIFY(link->isVisible());
        QCOMPARE(link->wkvText(), QStringLiteral("Select template..."));
        QSignalSpy asked(&control, &wPageSetup::selectTemplateClicked);
        auto* text = link->findChild<QLabel*>();
        QTest::mouseClick(text->parentWidget(), Qt::LeftButton, {}, text->geometry().center());
        QCOMPARE(asked.count(), 1);
    }

    // "Configure" follows "Arrange on a sheet" and opens the sheet arrangement; only OK changes the stock.
    void pageSetupConfiguresTheSheet()
    {
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        wPageSetup control;
        auto stock = m_catalogue->db->getLabelData(QStringLiteral("2-1/3 x 3-3/8 in. Name Badges - 8 per sheet"));
        control.setTemplateInfo(stock);
        control.ResetUI();
        QVERIFY(control.cmdConfigureLabelsOnSheet->isEnabled());
        const QString before = control.getTemplateInfo()->writeObject();
        const auto landscape = [](QWidget* modal, bool ok) {
            auto* window = qobject_cast<frmSheetArrangement*>(modal);
            if (!window)
                return false;
            window->wMeasuringUnit1->setMeasuringUnit(2);
            window->cboPageOrientation->setCurrentIndex(1);
            emit window->cboPageOrientation->activated(1);
            (ok ? window->cmdOk : window->cmdCancel)->click();
            return true;
        };
        {
            ModalScript script;
            script.steps = {[&](QWidget* m) { return landscape(m, false); }};
            control.cmdConfigureLabelsOnSheet->click();
            QCOMPARE(script.done, 1);
            QCOMPARE(control.getTemplateInfo()->writeObject(), before);
            QCOMPARE(control.getDisplayUnit(), 1);
        }
        ModalScript script;
        script.steps = {[&](QWidget* m) { return landscape(m, true); }};
        const double width = control.getTemplateInfo()->getPageWidth();
        control.cmdConfigureLabelsOnSheet->click();
        QCOMPARE(script.done, 1);
        QCOMPARE(control.getTemplateInfo()->getPageHeight(), width);
        QCOMPARE(control.getDisplayUnit(), 2);
        QCOMPARE(control.wMeasuringUnit1->getMeasuringUnit(), 2);
        QCOMPARE(control.txt_labelwidth->getDisplayUnit(), 2);
        control.chkLabelsOnSheet->setChecked(false);
        QVERIFY(!control.cmdConfigureLabelsOnSheet->isEnabled());
        control.chkLabelsOnSheet->setChecked(true);
        QVERIFY(control.cmdConfigureLabelsOnSheet->isEnabled());
    }

private:
    std::unique_ptr<StockCatalogue> m_catalogue;
    std::shared_ptr<clsApp> m_app;
};

QTEST_MAIN(tst_SelectTemplate)
#include "tst_selecttemplate.moc"
