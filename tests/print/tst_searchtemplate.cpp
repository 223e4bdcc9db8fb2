/*
 * Drives the template search dialog against a small stock database and compares the rows it lists
 * with the expected category and product pairs. The database is built once and installed as the
 * application's before the first test, then detached after the last. Each test opens a fresh
 * dialog, sets criteria through its widgets and presses Search, so the tests share the database
 * but no dialog state.
 */
#include "StockCatalogue.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "base/modApp.h"
#include "base/modColor.h"
#include "common/TestEnvironment.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "print/ui/frmSearchTemplate.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

namespace {
// Flattens the result list to one "category|product" string per row, so that a single comparison
// covers the content, order and number of rows.
QStringList rows(const QTreeWidget* view)
{
    QStringList out;
    for (int i = 0; i < view->topLevelItemCount(); ++i)
        out << view->topLevelItem(i)->text(0) + QLatin1Char('|') + view->topLevelItem(i)->text(1);
    return out;
}
} // namespace

// The Find Template dialog on a catalogue built from the script.
class tst_SearchTemplate : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_catalogue.build());
        // The product gets no row in CategoryProducts, which is what makes it unassigned for
        // listsUnassignedProducts().
        QVERIFY(m_catalogue.sqlite("INSERT INTO Products (ProductName) VALUES ('Loose CR8 Stock');").ok);
        m_app = m_catalogue.installApp();
    }

    void cleanupTestCase() { modApp::setApp(nullptr); }

    void searchesByEachCriterion()
    {
        frmSearchTemplate dialog;
        QVERIFY(dialog.chkProductName->isChecked());
        QVERIFY(!dialog.cmdSearch->isEnabled());
        QVERIFY(!dialog.cmdOK->isEnabled());
        // The words are matched separately and without regard to case: "cr80 card" appears nowhere
        // as one piece in "CR80 - Credit Card Size".
        dialog.txtProductName->setText(QStringLiteral("cr80 card"));
        QVERIFY(dialog.cmdSearch->isEnabled());
        dialog.cmdSearch->click();
        QCOMPARE(rows(dialog.lsvProductMap), (QStringList{"PVC Cards|CR80 - Credit Card Size",
                                                         "PVC Cards|CR80 - Credit Card Size Portrait"}));
        QCOMPARE(dialog.lblFinalResult->text(), QStringLiteral("2  Matches found"));
        QVERIFY(dialog.cmdOK->isEnabled());
        // No row was clicked, so the search itself has chosen the first match.
        QCOMPARE(dialog.getProductName(), QStringLiteral("CR80 - Credit Card Size"));
        QCOMPARE(dialog.getCategoryName(), QStringLiteral("PVC Cards"));

        // A search without a match keeps the earlier choice and disables OK.
        dialog.txtProductName->setText(QStringLiteral("no such stock"));
        dialog.cmdSearch->click();
        QCOMPARE(dialog.lsvProductMap->topLevelItemCount(), 0);
        QVERIFY(!dialog.cmdOK->isEnabled());
        QCOMPARE(dialog.getProductName(), QStringLiteral("CR80 - Credit Card Size"));

        // Label width and height alone.
        dialog.chkProductName->setChecked(false);
        // With no criterion ticked there is nothing to search by, even though the name box still
        // holds text.
        QVERIFY(!dialog.cmdSearch->isEnabled());
        dialog.chkLabelWidth->setChecked(true);
        dialog.chkLabelHeight->setChecked(true);
        // Width and height are not interchangeable: 2125 by 3375 finds the portrait card and
        // leaves out the landscape one.
        dialog.wLabelWidth->setValue(2125);
        dialog.wLabelHeight->setValue(3375);
        dialog.cmdSearch->click();
        QCOMPARE(rows(dialog.lsvProductMap), QStringList{"PVC Cards|CR80 - Credit Card Size Portrait"});

        // Labels across and down, with the category.
        dialog.chkLabelWidth->setChecked(false);
        dialog.chkLabelHeight->setChecked(false);
        dialog.chkLabelsAcross->setChecked(true);
        dialog.chkLabelsDown->setChecked(true);
        dialog.chkCategory->setChecked(true);
        dialog.txtCategoryName->setText(QStringLiteral("badges"));
        // Two across and four down are the 8 labels per sheet of the one match.
        dialog.wLabelsAcross->setCurrentValue(2);
        dialog.wLabelsDown->setCurrentValue(4);
        dialog.cmdSearch->click();
        QCOMPARE(rows(dialog.lsvProductMap), QStringList{"Paper Badges|2-1/3 x 3-3/8 in. Name Badges - 8 per sheet"});
    }

    void listsUnassignedProducts()
    {
        frmSearchTemplate dialog;
        dialog.listUnassigned(true);
        dialog.txtProductName->setText(QStringLiteral("CR8"));
        dialog.cmdSearch->click();
        QCOMPARE(rows(dialog.lsvProductMap).last(), QStringLiteral("Unassigned Products|Loose CR8 Stock"));
        dialog.lsvProductMap->setCurrentItem(dialog.lsvProductMap->topLevelItem(dialog.lsvProductMap->topLevelItemCount() - 1));
        // setCurrentItem() does not emit itemClicked(), so the click is signalled by hand.
        emit dialog.lsvProductMap->itemClicked(dialog.lsvProductMap->currentItem(), 0);
        QCOMPARE(dialog.getCategoryName(), QStringLiteral("Unassigned Products"));
        dialog.cmdOK->click();
        QVERIFY(dialog.GetExitStatus());
    }

private:
    StockCatalogue m_catalogue;
    // Declared after the catalogue and therefore destroyed before it.
    std::shared_ptr<clsApp> m_app;
};

QTEST_MAIN(tst_SearchTemplate)
#include "tst_searchtemplate.moc"
