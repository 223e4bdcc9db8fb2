/*
 * Drives frmCustomTemplateManager against a catalogue database built anew for each test function,
 * and checks the list widget together with the stored rows or files. A modal dialog blocks the
 * click that opens it, so the helpers at the top return steps that a ModalScript runs meanwhile. A
 * step gives false for a window of another class and true once it has acted, and the tests compare
 * script.done with the number of steps expected. Plain message boxes go to the answerer set in
 * init, which keeps their text in m_prompts. init and cleanup put the process-wide app, launchers
 * and answerer in place and take them out again.
 */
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
#include "document/clsTemplateInfo.h"
#include "print/modTemplateTransfer.h"
#include "print/ui/frmCustomTemplateManager.h"
#include "print/ui/frmExportTemplates.h"
#include "print/ui/frmLabelProduct.h"
#include "print/ui/frmReplaceFiles.h"
#include "print/ui/wTemplatePreview.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <functional>

namespace {
std::function<bool(QWidget*)> exportTo(const QString& folder)
{
    // The folder is captured by copy, because the step runs after exportTo has returned and its
    // argument, a temporary at the calls below, is gone.
    return [folder](QWidget* w) {
        auto* dialog = qobject_cast<frmExportTemplates*>(w);
        if (!dialog)
            return false;
        dialog->txtDirectoryPath->setText(folder);
        dialog->cmdExport->click();
        return true;
    };
}

// Takes the button by its index in cmdMsgButtons. The tests use 0 for Yes, 1 for Yes to all, 3 for
// No to all and 4 for Cancel.
std::function<bool(QWidget*)> replaceAnswer(int button)
{
    return [button](QWidget* w) {
        auto* box = qobject_cast<frmReplaceFiles*>(w);
        if (!box)
            return false;
        box->cmdMsgButtons.at(button)->click();
        return true;
    };
}

// Enters the name exactly as given, blanks included, so trimming is left to the code under test.
// When the name is refused, the script needs one more step to deal with the label dialog again.
std::function<bool(QWidget*)> productNamed(const QString& name)
{
    return [name](QWidget* w) {
        auto* dialog = qobject_cast<frmLabelProduct*>(w);
        if (!dialog)
            return false;
        dialog->txtName->setText(name);
        dialog->cmdOk->click();
        return true;
    };
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Walks the rows from the top, so the names come in list order, whatever the order in which they
// were selected.
QStringList selected(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->isSelected())
            out << list->item(i)->text();
    return out;
}
} // namespace

// The custom template manager on a catalogue built from the script: the custom products listed and
// previewed, deleted, exported and imported through the export dialog and the replace box.
class tst_CustomTemplates : public QObject
{
    Q_OBJECT
public:
    // QTEST_MAIN calls initMain before it creates the application object, so the temporary folders
    // are in place before anything can look up the user's own.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init()
    {
        m_catalogue = std::make_unique<StockCatalogue>();
        QVERIFY(m_catalogue->build());
        // All five products get a one-letter name, and length(ProductName) = 1 picks them out
        // again for their region and for their link to 'Custom Badges', the category whose
        // products the manager lists.
        QVERIFY(m_catalogue->sqlite("INSERT INTO Products (ProductName, PageWidth, PageHeight) VALUES ('A', 3, 2), ('B', 3, 2), ('C', 3, 2), ('D', 3, 2), ('E', 3, 2);"
                                    "INSERT INTO Regions SELECT ProductID, 1, 0, 0, 0, 3, 2, 0.1, 0.1, 5 FROM Products WHERE length(ProductName) = 1;"
                                    "INSERT INTO CategoryProducts SELECT c.CategoryID, p.ProductID FROM Categories c, Products p "
                                    "WHERE c.CategoryName = 'Custom Badges' AND length(p.ProductName) = 1;").ok);
        m_app = m_catalogue->installApp();
        modDialogs::setLaunchers(std::make_shared<clsWindowLaunchers>());
        // Just the low three bits of buttons are compared, so flags above them do not matter:
        // vbYesNo + 32 is still answered with Yes. Anything but a Yes/No question gets OK.
        modCLShare::setMessageAnswerer([this](const QString& prompt, int buttons, const QString&) {
            m_prompts << prompt;
            return (buttons & 7) == modCLShare::vbYesNo ? int(modCLShare::vbYes) : int(modCLShare::vbOK);
        });
        m_prompts.clear();
    }

    // Runs after every test function, a failed one included. The answerer captures this and the
    // launchers and app are global, so they are taken out before m_app lets go of its app.
    void cleanup()
    {
        modCLShare::setMessageAnswerer({});
        modDialogs::setLaunchers(nullptr);
        modApp::setApp(nullptr);
        m_app.reset();
    }

    // B and C selected, the cursor on C: D is selected afterwards; then D and E with the cursor on
    // E leave A selected; every product deleted leaves an empty list with the buttons off.
    void deleteKeepsTheNearestProduct()
    {
        frmCustomTemplateManager window;
        window.initializeValues();
        window.show();
        QCOMPARE(items(window.lstProducts), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(selected(window.lstProducts), QStringList{"A"});
        QVERIFY(!window.wTemplatePreview1->getPicture().isNull());

        window.lstProducts->clearSelection();
        window.lstProducts->item(1)->setSelected(true);
        // The Select flag adds row 2 to the selection and makes it current. Without it the call
        // could replace the selection, and row 1 would be lost.
        window.lstProducts->setCurrentRow(2, QItemSelectionModel::Select);
        window.cmdDeleteProduct->click();
        QCOMPARE(items(window.lstProducts), (QStringList{"A", "D", "E"}));
        QCOMPARE(selected(window.lstProducts), QStringList{"D"});
        // The rows must be gone from the database as well, not just from the list.
        QCOMPARE(m_catalogue->query("SELECT count(*) FROM Products WHERE ProductName IN ('B', 'C')"), QStringLiteral("0"));

        window.lstProducts->clearSelection();
        window.lstProducts->item(1)->setSelected(true);
        // The list is now A, D, E, so rows 1 and 2 are D and E. Nothing follows them, and the
        // selection has to fall back to A.
        window.lstProducts->setCurrentRow(2, QItemSelectionModel::Select);
        window.cmdDeleteProduct->click();
        QCOMPARE(selected(window.lstProducts), QStringList{"A"});

        window.lstProducts->selectAll();
        window.cmdDeleteProduct->click();
        QCOMPARE(window.lstProducts->count(), 0);
        QVERIFY(!window.cmdDeleteProduct->isEnabled());
        QVERIFY(!window.cmdExport->isEnabled());
        // Import needs no selected product, so it stays available on an empty list.
        QVERIFY(window.cmdImport->isEnabled());
    }

    // Export through the dialog, again over the same files with Yes to all, then No to all;
    // import the files back over products of the same names, then after Cancel.
    void exportAndImportThroughTheDialogs()
    {
        QTemporaryDir folder;
        frmCustomTemplateManager window;
        window.initializeValues();
        window.show();
        window.lstProducts->selectAll();
        {
            // Each script has a block of its own and is gone before the next one is set up.
            ModalScript script;
            script.steps = {exportTo(folder.path())};
            window.cmdExport->click();
            // The folder was empty, so the export dialog is the one window to answer and no
            // replace box comes up.
            QCOMPARE(script.done, 1);
        }
        const QStringList files{folder.filePath("A.wkm"), folder.filePath("B.wkm"), folder.filePath("C.wkm"),
                                folder.filePath("D.wkm"), folder.filePath("E.wkm")};
        for (const QString& f : files)
            QVERIFY2(QFileInfo::exists(f), qPrintable(f));

        // Yes to all at the first conflict: one question for five files.
        for (const QString& f : files)
            QFile::resize(f, 0);
        {
            ModalScript script;
            script.steps = {exportTo(folder.path()), replaceAnswer(1)};
            window.lstProducts->selectAll();
            window.cmdExport->click();
            QCOMPARE(script.done, 2);
        }
        // The files were cut to 0 bytes before the export, so a size above 0 shows that each was
        // written again. Their mere existence would prove nothing.
        for (const QString& f : files)
            QVERIFY(QFileInfo(f).size() > 0);
        // No to all: nothing replaced.
        QFile::resize(files.at(0), 0);
        {
            ModalScript script;
            script.steps = {exportTo(folder.path()), replaceAnswer(3)};
            window.lstProducts->selectAll();
            window.cmdExport->click();
            QCOMPARE(script.done, 2);
        }
        // The file stays empty from here on and serves the last import below as the one that is
        // not a template.
        QCOMPARE(QFileInfo(files.at(0)).size(), 0);

        // Import over the stored products: Yes for the first, then Cancel.
        QVERIFY(m_catalogue->sqlite("UPDATE Products SET PageWidth = 9 WHERE ProductName IN ('B', 'C');").ok);
        {
            ModalScript script;
            script.steps = {replaceAnswer(0), replaceAnswer(4)};
            // The stored width of B and C is now 9 while their files hold 3, which tells a
            // replaced product from a kept one. Yes brings B back to 3, Cancel at C leaves 9, and
            // D is not asked about: two steps for three files.
            window.importTemplateFiles({files.at(1), files.at(2), files.at(3)});
            QCOMPARE(script.done, 2);
        }
        QCOMPARE(m_catalogue->query("SELECT ProductName || '=' || PageWidth FROM Products WHERE ProductName IN ('B', 'C') ORDER BY 1"),
                 QStringLiteral("B=3.0\nC=9.0"));
        // The products that came in are selected afterwards, here B alone. Cancel does not
        // suppress the closing message, and it appears once.
        QCOMPARE(selected(window.lstProducts), QStringList{"B"});
        QCOMPARE(m_prompts.filter(QStringLiteral("imported")).size(), 1);

        // An empty file among them is named as not a template file; the others come in.
        QVERIFY(m_catalogue->sqlite("DELETE FROM Products WHERE ProductName IN ('D', 'E');").ok);
        // D and E were deleted from the table, so their files meet no product of the same name and
        // no script is needed for a replace box. The stored A is not touched by its empty file.
        window.importTemplateFiles({files.at(0), files.at(3), files.at(4)});
        QCOMPARE(items(window.lstProducts), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(selected(window.lstProducts), (QStringList{"D", "E"}));
        QCOMPARE(m_prompts.filter(QStringLiteral("template file format")).size(), 1);
    }

    // Add, Edit and Duplicate through the label product dialog; taken and reserved names refused.
    void addEditDuplicate()
    {
        frmCustomTemplateManager window;
        window.initializeValues();
        window.show();
        // Clicks the button with a script waiting and returns how many steps were done. The click
        // comes back after the dialogs have closed, so the count is final.
        const auto run = [](QPushButton* button, const QList<std::function<bool(QWidget*)>>& steps) {
            ModalScript script;
            script.steps = steps;
            button->click();
            return script.done;
        };
        QCOMPARE(run(window.cmdAddProduct, {productNamed(QStringLiteral(" all products ")), [](QWidget* w) {
                         // The refused name leaves a label dialog to be closed, and this step
                         // cancels it. The comma expression turns the click, which has no value,
                         // into true.
                         auto* d = qobject_cast<frmLabelProduct*>(w);
                         return d && (d->cmdCancel->click(), true);
                     }}),
                 2);
        QCOMPARE(m_prompts.filter(QStringLiteral("Cannot add.\r\n'all products' is a reserved word.")).size(), 1);

        QCOMPARE(run(window.cmdAddProduct, {productNamed(QStringLiteral("  My Card "))}), 1);
        // The blanks around the name are trimmed before it is stored, so 'My Card' is what the
        // list and the query find.
        QCOMPARE(selected(window.lstProducts), QStringList{"My Card"});
        QCOMPARE(m_catalogue->query("SELECT c.CategoryName || '|' || p.PageWidth FROM Products p JOIN CategoryProducts cp ON cp.ProductID = p.ProductID "
                                    "JOIN Categories c ON c.CategoryID = cp.CategoryID WHERE p.ProductName = 'My Card'"),
                 QStringLiteral("Custom Badges|3.375"));

        // Edit renames the selected product in place: the new name is selected and the old one is
        // gone.
        QCOMPARE(run(window.cmdEditProduct, {productNamed(QStringLiteral("My Badge"))}), 1);
        QCOMPARE(selected(window.lstProducts), QStringList{"My Badge"});
        QVERIFY(!items(window.lstProducts).contains(QStringLiteral("My Card")));

        // Duplicate keeps the name at first: refused as taken, then accepted under a new one.
        QCOMPARE(run(window.cmdDuplicateProduct, {productNamed(QStringLiteral("My Badge")), productNamed(QStringLiteral("My Badge 2"))}), 2);
        QCOMPARE(m_prompts.filter(QStringLiteral("A product by the same name already exists.")).size(), 1);
        QCOMPARE(items(window.lstProducts), (QStringList{"A", "B", "C", "D", "E", "My Badge", "My Badge 2"}));
        QCOMPARE(selected(window.lstProducts), QStringList{"My Badge 2"});
    }

private:
    // Replaced by init for each test. It is declared before m_app, so it is destroyed after it.
    std::unique_ptr<StockCatalogue> m_catalogue;
    std::shared_ptr<clsApp> m_app;
    // The message texts since the last init. Tests filter them by a part of the text and compare
    // the count, so a message shown twice fails as well.
    QStringList m_prompts;
};

QTEST_MAIN(tst_CustomTemplates)
#include "tst_customtemplates.moc"
