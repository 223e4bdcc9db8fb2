#include "ModalScript.h"
#include "StockCatalogue.h"
#include "app/clsApp.h"
#include "app/clsAppDatabases.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modColor.h"
#include "base/modDialogs.h"
#include "common/TestEnvironment.h"
#include "dialogs/ui/clsWindowLaunchers.h"
#include "print/clsTemplateDBManager.h"
#include "print/modTemplateTransfer.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/frmStandardTemplateManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {
// The real windows, with the name prompt and the search answered by the test.
class ScriptedLaunchers : public clsWindowLaunchers
{
public:
    QStringList answers;      // one per name prompt; "" cancels
    QStringList defaults;     // the default text each prompt offered
    QPair<QString, QString> found;
    std::optional<QString> askForText(const QString&, const QString&, const QString& defaultText) override
    {
        defaults << defaultText;
        if (answers.isEmpty() || answers.first().isEmpty()) {
            if (!answers.isEmpty())
                answers.removeFirst();
            return std::nullopt;
        }
        return answers.takeFirst();
    }
    std::optional<QPair<QString, QString>> showSearchTemplateDialog(bool) override { return found; }
};

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList items(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QStringList selected(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}

void selectOnly(QListWidget* list, const QStringList& names)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (names.contains(list->item(i)->text())) {
            list->setCurrentRow(i, QItemSelectionModel::Select);
        }
}

void choose(QComboBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}
} // namespace

// The standard template manager on a catalogue built from the script, driven through its real
// controls: the tabs following each other, the button rules, the edits of groups, categories and
// products, move and copy, and the search.
class tst_StandardTemplates : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<StockCatalogue>();
        QVERIFY(m_catalogue->build());
        modColor::setReservedColorsForDepth(24);
        m_app = std::make_shared<clsApp>();
        modApp::setApp(m_app);
        m_app->getAppDatabases()->setLabelsDB(m_catalogue->db.get());
        m_launchers = std::make_shared<ScriptedLaunchers>();
        modDialogs::setLaunchers(m_launchers);
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString&) {
            m_prompts << prompt;
            return (buttons & 7) == modCLShare::vbYesNo ? int(modCLShare::vbYes) : int(modCLShare::vbOK);
        });
        m_prompts.clear();
    }

    void cleanup()
    {
        modCLShare::setMessageAnswerer({});
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
        m_app.reset();
    }

    // Opening fills every box (the group lists show the edition's own group only); a group chosen on the Groups tab takes effect when the Categories
    // tab is shown; the move-to box lists only real other destinations; the move and copy rules.
    void tabsFollowEachOther()
    {
        frmStandardTemplateManager window;
        window.initializeValues();
        window.show();
        const QStringList groups{"ID Cards"};
        QCOMPARE(items(window.lstGroups), groups);
        QCOMPARE(items(window.cboGroups), QStringList({"All Categories", "Unassigned Categories"}) + groups);
        QCOMPARE(window.cboGroups->currentText(), QStringLiteral("All Categories"));
        QCOMPARE(window.cboCategories->currentText(), QStringLiteral("All Products"));
        QCOMPARE(window.lstCategories->count(), m_catalogue->query("SELECT count(*) FROM Categories").toInt());
        QCOMPARE(window.lstProducts->count(), m_catalogue->query("SELECT count(*) FROM Products").toInt());
        QCOMPARE(selected(window.lstGroups), QStringList{groups.first()});
        QCOMPARE(items(window.cboMoveToGroup), QStringList{"Select..."} + groups);

        // The group picked on the Groups tab: the Categories tab shows its categories once opened.
        choose(window.cboGroups, "Unassigned Categories");
        window.lstGroups->clearSelection();
        selectOnly(window.lstGroups, {"ID Cards"});
        QCOMPARE(window.cboGroups->currentText(), QStringLiteral("ID Cards"));
        window.sstMasterTable->setCurrentIndex(1);
        QCOMPARE(items(window.lstCategories),
                 m_catalogue->query("SELECT c.CategoryName FROM Categories c JOIN GroupCategories gc ON gc.CategoryID = c.CategoryID "
                                    "JOIN Groups g ON g.GroupID = gc.GroupID WHERE g.GroupName = 'ID Cards' ORDER BY c.CategoryName")
                     .split('\n'));
        QCOMPARE(items(window.cboMoveToGroup), QStringList{"Select..."});
        QVERIFY(window.cmdMoveToGroup->isEnabled());
        // Opening the tab again without a change keeps the selection the user made.
        selectOnly(window.lstCategories, {"Paper Badges"});
        window.sstMasterTable->setCurrentIndex(0);
        window.sstMasterTable->setCurrentIndex(1);
        QCOMPARE(selected(window.lstCategories), QStringList{"Paper Badges"});
        choose(window.cboGroups, "Unassigned Categories");
        QCOMPARE(items(window.cboMoveToGroup), (QStringList{"Select...", "ID Cards"}));

        // All Products: no move or copy; Unassigned Products lists the products in no category.
        window.sstMasterTable->setCurrentIndex(2);
        QCOMPARE(window.cboCategories->currentText(), QStringLiteral("Paper Badges"));
        choose(window.cboCategories, "All Products");
        QCOMPARE(selected(window.lstProducts).size(), 1);
        QVERIFY(!window.cmdMoveToCategory->isEnabled());
        QVERIFY(m_catalogue->sqlite("INSERT INTO Products (ProductName) VALUES ('Loose');").ok);
        choose(window.cboCategories, "Unassigned Products");
        QCOMPARE(items(window.lstProducts), QStringList{"Loose"});
        QVERIFY(window.cmdMoveToCategory->isEnabled());
        QVERIFY(window.cmdEditProduct->isEnabled());

        // Two selected: a double-click edits nothing; the edit rule follows the selection.
        choose(window.cboCategories, "Thermal Labels");
        window.lstProducts->selectAll();
        QVERIFY(window.lstProducts->count() > 1);
        QVERIFY(!window.cmdEditProduct->isEnabled());
        QVERIFY(window.cmdDeleteProduct->isEnabled());
        {
            ModalScript script;
            script.steps = {[](QWidget* w) { return qobject_cast<QDialog*>(w) && (qobject_cast<QDialog*>(w)->reject(), true); }};
            emit window.lstProducts->itemDoubleClicked(window.lstProducts->item(0));
            QCOMPARE(script.done, 0);
        }
    }

    // An empty catalogue: empty lists, only the pseudo entries, and the edit buttons off.
    void emptyCatalogue()
    {
        QVERIFY(m_catalogue->sqlite("DELETE FROM Groups; DELETE FROM Categories; DELETE FROM Products;").ok);
        frmStandardTemplateManager window;
        window.initializeValues();
        QCOMPARE(window.lstCategories->count(), 0);
        QCOMPARE(window.lstProducts->count(), 0);
        QCOMPARE(items(window.cboCategories), (QStringList{"All Products", "Unassigned Products"}));
        for (QPushButton* b : {window.cmdDeleteCategory,
                               window.cmdRenameCategory, window.cmdDuplicateCategory, window.cmdDeleteProduct,
                               window.cmdEditProduct, window.cmdDuplicateProduct, window.cmdExport})
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
        QVERIFY(window.cmdAddGroup->isEnabled() && window.cmdImport->isEnabled());
    }

    // Groups: names refused with and without a message, a 70-character name cut to 60, the
    // duplicate holding the same categories, a delete leaving the categories unassigned.
    void groupEdits()
    {
        frmStandardTemplateManager window;
        window.initializeValues();
        window.show();
        const QString longName = QString(70, QLatin1Char('g'));
        m_launchers->answers = {longName, "labels", "all products"};
        for (int i = 0; i < 3; ++i)
            window.cmdAddGroup->click();
        QCOMPARE(m_launchers->defaults.first(), QStringLiteral("Group1"));
        QCOMPARE(m_catalogue->query("SELECT length(GroupName) FROM Groups WHERE GroupName LIKE 'ggg%'"), QStringLiteral("60"));
        QCOMPARE(m_prompts, (QStringList{"Cannot update: Group already exists.", "Cannot update: 'all products' is a reserved word."}));

        const QString links = "SELECT group_concat(CategoryName) FROM (SELECT c.CategoryName FROM Categories c JOIN GroupCategories gc ON gc.CategoryID = c.CategoryID "
                              "JOIN Groups g ON g.GroupID = gc.GroupID WHERE g.GroupName = '%1' ORDER BY 1)";
        selectOnly(window.lstGroups, {"ID Cards"});
        m_launchers->answers = {"ID Cards 2"};
        window.cmdDuplicateGroup->click();
        QVERIFY(!m_catalogue->query(links.arg("ID Cards")).isEmpty());
        QCOMPARE(m_catalogue->query(links.arg("ID Cards 2")), m_catalogue->query(links.arg("ID Cards")));

        // Renames: other case, a reserved name and a taken name change nothing, silently.
        m_prompts.clear();
        m_launchers->answers = {"ID CARDS", "All Products", "Labels", "Cards"};
        for (int i = 0; i < 4; ++i)
            window.cmdRenameGroup->click();
        QCOMPARE(m_prompts, QStringList());
        QCOMPARE(m_catalogue->query("SELECT group_concat(GroupName) FROM Groups WHERE GroupName IN ('ID Cards', 'Cards', 'Labels')"),
                 QStringLiteral("Cards,Labels"));
        // The listed group is no longer stored: its duplicate is refused with a message.
        m_launchers->answers = {"Copy"};
        window.cmdDuplicateGroup->click();
        QCOMPARE(m_prompts, QStringList{"Cannot update: Group name does not exist."});
        QVERIFY(m_catalogue->sqlite("UPDATE Groups SET GroupName = 'ID Cards' WHERE GroupName = 'Cards';").ok);

        // Delete the group shown on the Categories tab: its list falls back to every category;
        // the categories held by that group only are unassigned and stay stored.
        window.sstMasterTable->setCurrentIndex(1);
        QCOMPARE(window.cboGroups->currentText(), QStringLiteral("ID Cards"));
        window.sstMasterTable->setCurrentIndex(0);
        QVERIFY(m_catalogue->sqlite("DELETE FROM Groups WHERE GroupName = 'ID Cards 2';").ok);
        selectOnly(window.lstGroups, {"ID Cards"});
        window.cmdDeleteGroup->click();
        QVERIFY(m_prompts.last().startsWith(QStringLiteral("The selected group(s) will be deleted permanently.")));
        QCOMPARE(window.lstCategories->count(), m_catalogue->query("SELECT count(*) FROM Categories").toInt());
        QCOMPARE(m_catalogue->query("SELECT count(*) FROM Groups WHERE GroupName = 'ID Cards'"), QStringLiteral("0"));
        choose(window.cboGroups, "Unassigned Categories");
        QVERIFY(items(window.lstCategories).contains(QStringLiteral("PVC Cards")));
    }

    // Categories: the default name skips stored ones, an add under "Unassigned Categories" joins
    // no group, refused renames show their messages, copy asks the move question, and deleting
    // the category shown on the Products tab switches it to "All Products".
    void categoryEdits()
    {
        QVERIFY(m_catalogue->sqlite("INSERT INTO Categories (CategoryName) VALUES ('Category1');"
                                    "INSERT INTO GroupCategories SELECT g.GroupID, c.CategoryID FROM Groups g, Categories c "
                                    "WHERE g.GroupName = 'ID Cards' AND c.CategoryName = 'Zebra';").ok);
        frmStandardTemplateManager window;
        window.initializeValues();
        window.show();
        window.sstMasterTable->setCurrentIndex(1);
        choose(window.cboGroups, "ID Cards");
        m_launchers->answers = {""};
        window.cmdAddCategory->click();
        QCOMPARE(m_launchers->defaults.last(), QStringLiteral("Category2"));

        choose(window.cboGroups, "Unassigned Categories");
        m_launchers->answers = {"Loose Labels"};
        window.cmdAddCategory->click();
        QVERIFY(items(window.lstCategories).contains(QStringLiteral("Loose Labels")));
        QCOMPARE(selected(window.lstCategories), QStringList{"Loose Labels"});
        const QString groupsOf = "SELECT group_concat(GroupName) FROM (SELECT g.GroupName FROM Groups g JOIN GroupCategories gc ON gc.GroupID = g.GroupID "
                                 "JOIN Categories c ON c.CategoryID = gc.CategoryID WHERE c.CategoryName = '%1' ORDER BY 1)";
        QCOMPARE(m_catalogue->query(groupsOf.arg("Loose Labels")), QString());

        m_launchers->answers = {"loose labels", "Unassigned Products", "Zebra"};
        for (int i = 0; i < 3; ++i)
            window.cmdRenameCategory->click();
        QCOMPARE(m_prompts, (QStringList{"Cannot update: 'Unassigned Products' is a reserved word.",
                                         "Cannot update: The changed category name already exists."}));

        // Copy to a group: without a destination a message; then the move question.
        m_prompts.clear();
        window.cmdCopyToGroup->click();
        QCOMPARE(m_prompts, QStringList{"Please select a destination group."});
        choose(window.cboMoveToGroup, "ID Cards");
        window.cmdCopyToGroup->click();
        QVERIFY(m_prompts.last().contains(QStringLiteral("Are you sure you want to move selected")));
        QCOMPARE(m_catalogue->query(groupsOf.arg("Loose Labels")), QStringLiteral("ID Cards"));
        // Move out of the group leaves the other group's link alone.
        choose(window.cboGroups, "ID Cards");
        QVERIFY(m_catalogue->query(groupsOf.arg("Zebra")).contains(QStringLiteral("Labels")));

        // The Products tab shows Zebra; once Zebra is deleted it shows the category that took
        // its place in the list, refilled when the tab opens.
        window.sstMasterTable->setCurrentIndex(2);
        choose(window.cboCategories, "Zebra");
        window.sstMasterTable->setCurrentIndex(1);
        selectOnly(window.lstCategories, {"Zebra"});
        window.cmdDeleteCategory->click();
        QVERIFY(!items(window.cboCategories).contains(QStringLiteral("Zebra")));
        QCOMPARE(window.cboCategories->currentText(), window.lstCategories->currentItem()->text());
        window.sstMasterTable->setCurrentIndex(2);
        QCOMPARE(window.lstProducts->count(),
                 m_catalogue->query("SELECT count(*) FROM CategoryProducts cp JOIN Categories c ON c.CategoryID = cp.CategoryID "
                                    "WHERE c.CategoryName = '" + window.cboCategories->currentText() + "'").toInt());
    }

    // Products: add through the label product dialog into the category shown, move to another
    // category, delete, and the search switching categories or only the selection.
    void productEditsAndSearch()
    {
        frmStandardTemplateManager window;
        window.initializeValues();
        window.show();
        window.sstMasterTable->setCurrentIndex(2);
        choose(window.cboCategories, "Round Labels");
        {
            ModalScript script;
            script.steps = {[](QWidget* w) {
                auto* d = qobject_cast<frmLabelProduct*>(w);
                return d && (d->txtName->setText(QStringLiteral("Dot")), d->cmdOk->click(), true);
            }};
            window.cmdAddProduct->click();
            QCOMPARE(script.done, 1);
        }
        QCOMPARE(selected(window.lstProducts), QStringList{"Dot"});
        choose(window.cboMoveToCategory, "Custom Labels");
        window.cmdMoveToCategory->click();
        QVERIFY(!items(window.lstProducts).contains(QStringLiteral("Dot")));
        QCOMPARE(m_catalogue->query("SELECT c.CategoryName FROM Categories c JOIN CategoryProducts cp ON cp.CategoryID = c.CategoryID "
                                    "JOIN Products p ON p.ProductID = cp.ProductID WHERE p.ProductName = 'Dot'"),
                 QStringLiteral("Custom Labels"));

        // Search: a product in no category switches to "Unassigned Products".
        QVERIFY(m_catalogue->sqlite("INSERT INTO Products (ProductName) VALUES ('Loose');").ok);
        m_launchers->found = {"Loose", "Unassigned Products"};
        window.cmdSearch->click();
        QCOMPARE(window.cboCategories->currentText(), QStringLiteral("Unassigned Products"));
        QCOMPARE(items(window.lstProducts), QStringList{"Loose"});
        QCOMPARE(selected(window.lstProducts), QStringList{"Loose"});
        // A product of the category shown: only the selection changes (the list is not refilled,
        // so an entry the database no longer has stays listed).
        choose(window.cboCategories, "Custom Labels");
        QVERIFY(m_catalogue->sqlite("INSERT INTO Products (ProductName) VALUES ('Later');"
                                    "INSERT INTO CategoryProducts SELECT c.CategoryID, p.ProductID FROM Categories c, Products p "
                                    "WHERE c.CategoryName = 'Custom Labels' AND p.ProductName = 'Later';").ok);
        m_launchers->found = {"Dot", "custom labels"};
        window.cmdSearch->click();
        QVERIFY(!items(window.lstProducts).contains(QStringLiteral("Later")));
        QCOMPARE(selected(window.lstProducts), QStringList{"Dot"});

        selectOnly(window.lstProducts, {"Dot"});
        window.cmdDeleteProduct->click();
        QCOMPARE(m_catalogue->query("SELECT count(*) FROM Products WHERE ProductName = 'Dot'"), QStringLiteral("0"));
    }

    // Import while a category is shown links the products to it; with "All Products" to none.
    void importLinksToTheCategoryShown()
    {
        const QString a = QStringLiteral("CR79 - 3.303 x 2.051 in.");
        const QString b = QStringLiteral("CR90 - 3.63 x 2.37 in.");
        QTemporaryDir folder;
        const QStringList files{folder.filePath("a.wkm"), folder.filePath("b.wkm")};
        clsTemplateDBManager templates;
        QVERIFY(modTemplateTransfer::exportProducts(templates, {a, b}, files).failed.isEmpty());
        QVERIFY(m_catalogue->sqlite("DELETE FROM Products WHERE ProductName LIKE 'CR79%' OR ProductName LIKE 'CR90%';").ok);
        frmStandardTemplateManager window;
        window.initializeValues();
        window.show();
        window.sstMasterTable->setCurrentIndex(2);
        choose(window.cboCategories, "Round Labels");
        QCOMPARE(window.importTemplateFiles({files.at(0)}), QStringList{a});
        choose(window.cboCategories, "All Products");
        QCOMPARE(window.importTemplateFiles({files.at(1)}), QStringList{b});
        QCOMPARE(selected(window.lstProducts), QStringList{b});
        QCOMPARE(m_catalogue->query("SELECT p.ProductName || '|' || ifnull(c.CategoryName, '') FROM Products p LEFT JOIN CategoryProducts cp ON cp.ProductID = p.ProductID "
                                    "LEFT JOIN Categories c ON c.CategoryID = cp.CategoryID WHERE p.ProductName LIKE 'CR79%' OR p.ProductName LIKE 'CR90%' ORDER BY 1"),
                 a + "|Round Labels\n" + b + "|");
        QCOMPARE(m_prompts.filter(b).size(), 1);
    }

private:
    std::unique_ptr<StockCatalogue> m_catalogue;
    std::shared_ptr<clsApp> m_app;
    std::shared_ptr<ScriptedLaunchers> m_launchers;
    QStringList m_prompts;
};

QTEST_MAIN(tst_StandardTemplates)
#include "tst_standardtemplates.moc"
