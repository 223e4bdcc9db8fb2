/*
 * Checks the label-template database from two sides: the program's side, through the session and
 * clsTemplateDBManager, and the engine's side, through SQL that StockCatalogue runs on the same
 * catalogue. The test functions build their own catalogue, so none depends on rows another has
 * changed. A typical test changes something through the manager and then reads the tables with
 * c.query, whose answer is printed text, hence the expected strings such as "PVC Cards/1".
 * Table-driven tests take their rows from the function of the same name ending in _data, and
 * failures are provoked with triggers or absent files.
 */
#include "StockCatalogue.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollObj.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/infStockCatalogue.h"
#include "objects/clsObject.h"
#include "print/clsCategoryInfo.h"
#include "print/clsGroupInfo.h"
#include "print/clsTemplateDB.h"
#include "print/clsTemplateDBManager.h"
#include "print/infCatalogueBox.h"

#include <QtTest>

using Params = QList<QPair<QString, QString>>;
// Test data columns travel as QVariant, so the type has to be known to Qt's meta-type system. The
// alias is needed here: written out, the comma inside QPair would split the macro's argument in
// two. The macro belongs at global scope, outside the namespace below.
Q_DECLARE_METATYPE(Params)

namespace {
// Numbers compare by value: the engine prints 0.0 where the program reads 0.
QString normalised(const QString& field)
{
    // Text that is no number, the empty field included, leaves the flag false and comes back
    // unchanged. "4.250" and "4.25" both become "4.25"; twelve significant digits hide rounding
    // noise in the last places, yet keep an all-digit name such as 10000288 whole.
    bool number = false;
    const double v = field.toDouble(&number);
    return number ? QString::number(v, 'g', 12) : field;
}

// Turns the engine's printed rows into the form the test builds from the recordset: one string per
// row, fields joined by a bar. Empty lines are dropped, so the line break after the last row adds
// no row.
QStringList normalisedRows(const QString& text)
{
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList fields;
        // Empty fields are kept here, unlike empty lines: "a||b" stays three fields, so a NULL in
        // the middle does not shift the columns after it.
        for (const QString& f : line.split(QLatin1Char('|')))
            fields << normalised(f.trimmed());
        out << fields.join(QLatin1Char('|'));
    }
    return out;
}

// Builds an SQL text literal by doubling inner quotes: O'Neil becomes 'O''Neil'. The value is
// copied first because replace() changes the string it is called on.
QString sqlText(const QString& value) { return QLatin1Char('\'') + QString(value).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }

// Lengths are in thousandths of an inch, as the stock holds them. The one corner value rd serves
// for both width and height, so these regions have evenly rounded corners.
std::shared_ptr<clsObject> region(int shape, double x, double y, double w, double h, int rd, int mode)
{
    auto o = std::make_shared<clsObject>();
    o->setLabelShapeType(shape);
    o->setLabelXPos(x);
    o->setLabelYpos(y);
    o->setLabelWidth(w);
    o->setLabelHeight(h);
    o->setLabelRDW(rd);
    o->setLabelRDH(rd);
    o->setCombineMode(mode);
    return o;
}

// The order of adding matters: the outline is stored as RegionIndex 1 and the slot as RegionIndex
// 2. The trigger in failedEditLeavesTheFileAsItWas fires on index 2, so a stock with a single
// region would not fail there.
clsTemplateInfo twoRegionStock(const QString& name)
{
    clsTemplateInfo stock;
    stock.setProductName(name);
    stock.setPageWidth(4250);
    stock.setPageHeight(2000);
    clsCollObj regions;
    auto outline = region(0, 0, 0, 4000, 2000, 250, 5);
    auto slot = region(2, 1000, 100, 500, 125, 0, 4);
    regions.addObjectToBottom(outline);
    regions.addObjectToBottom(slot);
    stock.setClipObjects(&regions);
    return stock;
}
} // namespace

// The label-template database built from its script: the stored queries bound by name, stock
// read and written, edits kept whole or not at all, lists, reserved names and the search.
class tst_TemplateDB : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryUserFolders(); }

    // Names the stored queries to compare and the values for their parameters. Parameter names
    // stand without the colon that SQL puts before them; the test adds it for the engine's side
    // only.
    void rowQueriesAgreeWithTheEngine_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<Params>("params");
        const Params none;
        // The stream operator of a test row is a template and cannot deduce a type from a bare
        // brace list, so this helper turns the list into Params first.
        const auto p = [](std::initializer_list<QPair<QString, QString>> l) { return Params(l); };
        QTest::newRow("group") << "getGroupDataForGroupName" << p({{"group_name_", "ID Cards"}});
        QTest::newRow("category") << "getCategoryDataForCategoryName" << p({{"category_name_", "PVC Cards"}});
        QTest::newRow("product") << "getProductDataForProductName" << p({{"product_name_", "CR80 - Credit Card Size"}});
        QTest::newRow("regions") << "getRegionDataForProductName" << p({{"product_name_", "4 x 3 in. Badge Insert"}});
        QTest::newRow("group of link") << "qryGetGroupNameForCategoryAndProduct"
                                       << p({{"category_name_", "Paper Badges"}, {"product_name_", "3 x 4 in. Name Badges - 6 per sheet"}});
        QTest::newRow("grouped") << "qryGetGroupedCategoryProductForGroupAndCategory"
                                 << p({{"group_name_", "Labels"}, {"category_name_", "Zebra"}});
        QTest::newRow("categorised") << "qryGetCategorizedProductForCategoryAndProduct"
                                     << p({{"category_name_", "Zebra"}, {"product_name_", "10000288"}});
        QTest::newRow("products of group") << "getAllProductsForGroupName" << p({{"group_name_", "ID Cards"}});
        QTest::newRow("all categories") << "getAllCategories" << none;
        QTest::newRow("all products") << "getAllProducts" << none;
        QTest::newRow("categories of group") << "getAllCategoriesForGroupName" << p({{"group_name_", "Labels"}});
        QTest::newRow("categories not in group") << "getAllCategoriesNotInGroupName" << p({{"group_name_", "Labels"}});
        QTest::newRow("products of category") << "getProductsForCategoryName" << p({{"category_name_", "Address Labels"}});
        QTest::newRow("products not in category") << "getProductsNotInCategoryName" << p({{"category_name_", "PVC Cards"}});
        // Mixes real limits with "%", which leaves a criterion open: names containing Labels,
        // width 4 and two columns, in the group Labels. Numbers are passed as text like the rest.
        QTest::newRow("search") << "qryGetListMapForSelectedCriteria"
                                << p({{"product_name_", "%Labels%"}, {"category_name_", "%"}, {"width_", "4"}, {"height_", "%"},
                                      {"rows_", "%"}, {"columns_", "2"}, {"wild_character_", "%"}, {"group_name_", "Labels"}});
        QTest::newRow("unassigned categories") << "qryUnassignedCategories" << none;
        QTest::newRow("unassigned products") << "qryUnassignedProducts" << none;
        QTest::newRow("unassigned search") << "qryGetUnassignedProductListForSelectedCriteria"
                                           << p({{"product_name_", "%"}, {"category_name_", "%"}, {"width_", "%"}, {"height_", "%"},
                                                 {"rows_", "%"}, {"columns_", "%"}, {"wild_character_", "%"}});
    }

    // Each row query answers through the session with its pairs in either order what the
    // engine answers for the same SQL with the same named values.
    void rowQueriesAgreeWithTheEngine()
    {
        QFETCH(QString, query);
        QFETCH(Params, params);
        StockCatalogue c;
        QVERIFY(c.build());
        // An unassigned category and product, so the unassigned queries answer rows.
        QVERIFY(c.sqlite("INSERT INTO Categories (CategoryName) VALUES ('Loose');"
                         "INSERT INTO Products (ProductName, Rows, Columns) VALUES ('Loose Stock', 1, 1);").ok);

        // Both the SQL and its column list come from the catalogue itself, so the two sides run
        // the same statement and only the binding and reading of the session are under test. An
        // unknown query name would give an empty text, which the check below catches.
        const QString sql = c.query("SELECT QuerySQL FROM StoredQueries WHERE QueryName = " + sqlText(query));
        const QStringList columns = c.query("SELECT Columns FROM StoredQueries WHERE QueryName = " + sqlText(query))
                                        .split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY(!sql.isEmpty());
        // These are dot commands of the sqlite3 shell. The first creates the table in which the
        // shell keeps named values for the statement that follows.
        QString script = QStringLiteral(".parameter init\n");
        // The shell evaluates the value as an SQL expression, so the inner quotes keep "4" a text,
        // as it is in the QVariantList of the session's side. The outer double quotes hold a value
        // with blanks together as one argument.
        for (const auto& [name, value] : params)
            script += QStringLiteral(".parameter set :%1 \"%2\"\n").arg(name, sqlText(value));
        const QStringList expected = normalisedRows(c.query(script + sql + QLatin1Char(';')));

        // Names and values are inserted at the same end and stay paired. The second pass turns
        // category_name_, product_name_ into product_name_, category_name_, so binding by position
        // instead of by name would give other rows. With one parameter or none both passes are
        // alike.
        for (const bool reversed : {false, true}) {
            QStringList names;
            QVariantList values;
            for (const auto& [name, value] : params) {
                names.insert(reversed ? 0 : names.size(), name);
                values.insert(reversed ? 0 : values.size(), value);
            }
            const auto session = c.db->getWDOSession();
            std::shared_ptr<clsWDORecordset> rs;
            // A query without parameters, such as getAllCategories, gets null pointers instead of
            // empty lists.
            QVERIFY2(session->executeCommand(cmdStoredQuery, query, names.isEmpty() ? nullptr : &names,
                                             values.isEmpty() ? nullptr : &values, true, &rs),
                     qPrintable(session->peekErrorMessage()));
            QStringList got;
            // An empty recordset ends the loop before its first field is read. Fields are fetched
            // by column name in the order of the stored list, which is the order the engine prints
            // them in.
            while (rs->containsRecords() && !rs->isEOF()) {
                QStringList fields;
                for (const QString& column : columns)
                    fields << normalised(rs->getFieldValue(column).toString());
                got << fields.join(QLatin1Char('|'));
                rs->moveToNextRecord();
            }
            // Compares the order of rows too, so a lost ORDER BY is noticed as well as a lost row.
            QCOMPARE(got, expected);
        }
        // Two empty answers would also be equal. This makes a query whose test values match
        // nothing fail instead of passing without having compared a row.
        QVERIFY(!expected.isEmpty());
    }

    // A declared parameter left out fails the query and is reported; no row query runs.
    void missingParameterFails()
    {
        // The query declares category_name_ and product_name_, and only the first is given.
        // Besides the false result, the message has to name the missing parameter, and only one
        // message may do so.
        StockCatalogue c;
        QVERIFY(c.build());
        MessageCapture messages;
        const QStringList names{QStringLiteral("category_name_")};
        const QVariantList values{QStringLiteral("Zebra")};
        QVERIFY(!c.db->getWDOSession()->executeCommand(cmdStoredQuery, QStringLiteral("qryGetCategorizedProductForCategoryAndProduct"),
                                                       &names, &values, true, nullptr));
        QCOMPARE(messages.count(QStringLiteral("product_name_")), 1);
    }

    void everyQueryOfTheCatalogueIsStored()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        // Only the number is checked, not the names. Adding a stored query to the script or
        // removing one means changing this figure too.
        QCOMPARE(c.query("SELECT count(*) FROM StoredQueries"), QStringLiteral("35"));
    }

    // Renames carry links and regions; deletes take them along; the action queries bind by name.
    void renamesAndDeletesCarryLinksAndRegions()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        clsTemplateDBManager m(c.db);
        auto stock = m.getLabelData(QStringLiteral("CR80 - Credit Card Size"));
        QVERIFY(stock);
        // Blanks around names do not count, on either side of a rename: the new name is stored
        // trimmed and written back into the stock, and the old name is found despite its trailing
        // blank.
        stock->setProductName(QStringLiteral("  Card 86 x 54  "));
        QVERIFY(m.updateProduct(stock.get(), QStringLiteral("CR80 - Credit Card Size ")));
        QCOMPARE(stock->getProductName(), QStringLiteral("Card 86 x 54"));
        // The join gives one row per pair of category link and region, so "/1" means one link and
        // one region: a lost one would give no name, a doubled one would count 2.
        QCOMPARE(c.query("SELECT c.CategoryName || '/' || count(r.RegionIndex) FROM Products p JOIN CategoryProducts cp ON cp.ProductID = p.ProductID "
                         "JOIN Categories c ON c.CategoryID = cp.CategoryID JOIN Regions r ON r.ProductID = p.ProductID "
                         "WHERE p.ProductName = 'Card 86 x 54'"),
                 QStringLiteral("PVC Cards/1"));

        // Uses the product as renamed above, so this step has to follow it. The query joins from
        // group to product through the category, which proves that links on both sides survived
        // the rename.
        clsCategoryInfo category;
        category.setName(QStringLiteral("Plastic Cards"));
        QVERIFY(m.updateCategory(&category, QStringLiteral("PVC Cards")));
        QCOMPARE(c.query("SELECT g.GroupName || '/' || p.ProductName FROM Categories c JOIN GroupCategories gc ON gc.CategoryID = c.CategoryID "
                         "JOIN Groups g ON g.GroupID = gc.GroupID JOIN CategoryProducts cp ON cp.CategoryID = c.CategoryID "
                         "JOIN Products p ON p.ProductID = cp.ProductID WHERE c.CategoryName = 'Plastic Cards' AND p.ProductName = 'Card 86 x 54'"),
                 QStringLiteral("ID Cards/Card 86 x 54"));
        // A change of letter case alone is a rename too; another entry's name is refused.
        category.setName(QStringLiteral("PLASTIC CARDS"));
        QVERIFY(m.updateCategory(&category, QStringLiteral("Plastic Cards")));
        category.setName(QStringLiteral("Zebra"));
        QVERIFY(!m.updateCategory(&category, QStringLiteral("PLASTIC CARDS")));

        // This stock has regions, as the "regions" row of the query test needs them, so the delete
        // has rows to take along. The two counts look for regions and links whose product is gone.
        QVERIFY(m.deleteProduct(QStringLiteral("4 x 3 in. Badge Insert")));
        QCOMPARE(c.query("SELECT count(*) FROM Regions WHERE ProductID NOT IN (SELECT ProductID FROM Products)"), QStringLiteral("0"));
        QCOMPARE(c.query("SELECT count(*) FROM CategoryProducts WHERE ProductID NOT IN (SELECT ProductID FROM Products)"), QStringLiteral("0"));
        // Deleting a category removes its links to groups but not its products: 10000288, which
        // was listed under Zebra, has to stay stored.
        QVERIFY(m.deleteCategory(QStringLiteral("Zebra")));
        QCOMPARE(c.query("SELECT count(*) FROM GroupCategories WHERE CategoryID NOT IN (SELECT CategoryID FROM Categories)"), QStringLiteral("0"));
        QCOMPARE(c.query("SELECT count(*) FROM Products WHERE ProductName = '10000288'"), QStringLiteral("1"));
        // Deleting a name that is not stored answers false instead of passing as done.
        QVERIFY(!m.deleteProduct(QStringLiteral("No Such Stock")));

        clsGroupInfo group;
        group.setName(QStringLiteral(" Badges "));
        QVERIFY(m.addGroup(&group));
        // quote() prints the word NULL for a NULL. Without it the whole concatenation would be
        // NULL, and a description never set could not be told from a missing group. The name also
        // shows that the blanks were trimmed.
        QCOMPARE(c.query("SELECT GroupName || '|' || quote(GroupDescription) FROM Groups WHERE GroupName = 'Badges'"),
                 QStringLiteral("Badges|NULL"));
        // The same name a second time is refused, and so is the same category link below.
        QVERIFY(!m.addGroup(&group));
        QVERIFY(m.addCategoryInGroup(QStringLiteral("Badges"), QStringLiteral("Paper Badges")));
        QVERIFY(!m.addCategoryInGroup(QStringLiteral("Badges"), QStringLiteral("Paper Badges")));
        // The link made just before gives the delete something to clear; without it the count
        // below would be zero in any case.
        QVERIFY(m.deleteGroup(QStringLiteral("Badges")));
        QCOMPARE(c.query("SELECT count(*) FROM GroupCategories WHERE GroupID NOT IN (SELECT GroupID FROM Groups)"), QStringLiteral("0"));
    }

    // A failure in the middle of an edit of several queries leaves the file as it was.
    void failedEditLeavesTheFileAsItWas()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        // Each trigger aborts on one chosen row and lets the others through: the second region of
        // a stock, and any link to 10000288. An edit can therefore get part of its rows in before
        // it fails, which is the case a rollback has to undo.
        QVERIFY(c.sqlite("CREATE TRIGGER Fail BEFORE INSERT ON Regions WHEN NEW.RegionIndex = 2 BEGIN SELECT RAISE(ABORT, 'injected'); END;"
                         "CREATE TRIGGER FailLink BEFORE INSERT ON CategoryProducts WHEN NEW.ProductID = "
                         "(SELECT ProductID FROM Products WHERE ProductName = '10000288') BEGIN SELECT RAISE(ABORT, 'injected'); END;").ok);
        // Taken after the triggers are created, so that they are in both dumps and only the edits
        // can make a difference.
        const QString before = c.dump();
        clsTemplateDBManager m(c.db);
        MessageCapture messages;

        clsTemplateInfo fresh = twoRegionStock(QStringLiteral("Slotted Badge"));
        QVERIFY(!m.addProduct(&fresh));
        clsTemplateInfo changed = twoRegionStock(QStringLiteral("CR80 Slotted"));
        QVERIFY(!m.updateProduct(&changed, QStringLiteral("CR80 - Credit Card Size")));
        // The first name can be linked, the second meets the trigger. Were 10000288 the only
        // entry, nothing would have been written that could be left behind. The selection below is
        // built the same way.
        clsCatalogueBox list;
        list.addItem(QStringLiteral("2 x 1 in. Thermal Roll Label"));
        list.addItem(QStringLiteral("10000288"));
        QVERIFY(!m.updateCategorizedProductsForCategory(QStringLiteral("Thermal Labels"), &list));
        clsCatalogueBox selection(true);
        selection.addItem(QStringLiteral("4 x 6 in. Thermal Roll Label"));
        selection.addItem(QStringLiteral("10000288"));
        selection.setSelected(0, true);
        selection.setSelected(1, true);
        // No result is checked here; the failure shows only in the unchanged dump and in the
        // fourth "injected" message, one for each of the four edits.
        m.copySelectedProductsToCategory(QStringLiteral("Custom Labels"), QStringLiteral("Thermal Labels"), &selection, true);

        QCOMPARE(c.dump(), before);
        QCOMPARE(messages.count(QStringLiteral("injected")), 4);
    }

    // Products read into stock descriptions: inches to thousandths, halves to even, shape and
    // combine codes, regions named in order, and the default outline when there are none.
    void productsReadIntoStock()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        // The rows are chosen for their edge cases: a row count of 0, lengths that fall on half a
        // thousandth, regions inserted as 1, 3, 2, a NULL combine mode, and a product with no
        // regions.
        QVERIFY(c.sqlite("INSERT INTO Products (ProductName, PageType, PageOrientation, PageWidth, PageHeight, Rows, Columns, "
                         "LeftMargin, TopMargin, RowSeparation, ColumnSeparation) VALUES ('Test Sheet', 9, 2, 4.25, 11, 0, 3, 0.25, 0.5, 0.125, 0.0625);"
                         "INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth, EllipseHeight, CombineMode) "
                         "SELECT ProductID, 1, 1, 1.0625, 0.0035, 2.5, 1.5, 0.125, 0.0625, 0 FROM Products WHERE ProductName = 'Test Sheet';"
                         "INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth, EllipseHeight, CombineMode) "
                         "SELECT ProductID, 3, -1, 0, 0, 1, 1, 0, 0, NULL FROM Products WHERE ProductName = 'Test Sheet';"
                         "INSERT INTO Regions (ProductID, RegionIndex, ShapeType, XOffSet, YOffSet, Width, Height, EllipseWidth, EllipseHeight, CombineMode) "
                         "SELECT ProductID, 2, 2, 0.5, 0.25, 1, 0.5, 0.2, 0.2, 4 FROM Products WHERE ProductName = 'Test Sheet';"
                         "INSERT INTO Products (ProductName) VALUES ('Bare');").ok);
        clsTemplateDBManager m(c.db);
        // The lookup ignores letter case, and the stock carries the name as stored, not as asked
        // for.
        const auto s = m.getLabelData(QStringLiteral("test sheet"));
        QVERIFY(s);
        QCOMPARE(s->getProductName(), QStringLiteral("Test Sheet"));
        QCOMPARE(s->getPageType(), 9);
        QCOMPARE(s->getPageOrientation(), 2);
        QCOMPARE(s->getPageWidth(), 4250.0);
        QCOMPARE(s->getPageHeight(), 11000.0);
        // The stored 0 is read as 1, so a sheet has at least one row of labels.
        QCOMPARE(s->getRows(), 1);
        QCOMPARE(s->getColumns(), 3);
        QCOMPARE(s->getLeftMargin(), 250.0);
        // Page measures keep their fraction: 0.0625 in. is 62.5, while the same value as a
        // region's corner height is rounded to 62 below.
        QCOMPARE(s->getColumnSeparation(), 62.5);

        struct Expected {
            const char* name;
            int shape;
            double x, y, w, h;
            int rdw, rdh, mode;
        };
        // Halves go to the even neighbour: 1.0625 in. is 1062.5 and becomes 1062, 0.0035 in. is
        // 3.5 and becomes 4. Stored shape 1 reads as 0, and combine modes 0 and NULL both read as
        // 5. Only the first region takes its corners from the table; the other two get 100,
        // whether 0.2 or 0 was stored.
        const Expected expected[] = {
            {"shape0", 0, 1062, 4, 2500, 1500, 125, 62, 5},
            {"shape1", 2, 500, 250, 1000, 500, 100, 100, 4},
            {"shape2", -1, 0, 0, 1000, 1000, 100, 100, 5},
        };
        const auto regions = s->getClipObjects();
        QCOMPARE(regions->getNumberOfObjects(), 3);
        for (int i = 0; i < 3; ++i) {
            // Items count from 1 while the array and the names shape0 to shape2 count from 0.
            const auto o = regions->getObjectItem(i + 1);
            const Expected& e = expected[i];
            QCOMPARE(o->getObjectName(), QString::fromLatin1(e.name));
            QCOMPARE(o->getLabelShapeType(), e.shape);
            QCOMPARE(o->getLabelXPos(), e.x);
            QCOMPARE(o->getLabelYpos(), e.y);
            QCOMPARE(o->getLabelWidth(), e.w);
            QCOMPARE(o->getLabelHeight(), e.h);
            QCOMPARE(o->getLabelRDW(), e.rdw);
            QCOMPARE(o->getLabelRDH(), e.rdh);
            QCOMPARE(o->getCombineMode(), e.mode);
        }

        // With no regions stored, the stock still gets one outline, 3.375 x 2.125 in. with corners
        // of 0.125 in., so getOutlineObject has something to answer. An unknown product gives a
        // null pointer instead.
        const auto bare = m.getLabelData(QStringLiteral("Bare"));
        QCOMPARE(bare->getClipObjects()->getNumberOfObjects(), 1);
        const auto outline = bare->getOutlineObject();
        QCOMPARE(outline->getLabelWidth(), 3375.0);
        QCOMPARE(outline->getLabelHeight(), 2125.0);
        QCOMPARE(outline->getLabelRDW(), 125);
        QVERIFY(!m.getLabelData(QStringLiteral("No Such Stock")));
    }

    // Regions written and read back keep kinds, boxes, corners of rectangles and combine modes;
    // lengths are stored in inches.
    void regionsRoundTrip()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        clsTemplateDBManager m(c.db);
        clsTemplateInfo stock = twoRegionStock(QStringLiteral("Slotted Badge"));
        QVERIFY(m.addProduct(&stock));
        // 4250 thousandths are stored as 4.25 inches; a missing conversion in both directions
        // would cancel out in the read-back below, so the column itself is checked.
        QCOMPARE(c.query("SELECT PageWidth FROM Products WHERE ProductName = 'Slotted Badge'"), QStringLiteral("4.25"));
        // The outline's corner of 250 is stored as 0.25. The slot was built with corner 0 but is
        // stored with 0.1, since shape 2 does not keep its own corner value.
        QCOMPARE(c.query("SELECT RegionIndex || '|' || ShapeType || '|' || EllipseWidth || '|' || CombineMode FROM Regions r "
                         "JOIN Products p ON p.ProductID = r.ProductID WHERE p.ProductName = 'Slotted Badge' ORDER BY RegionIndex"),
                 QStringLiteral("1|0|0.25|5\n2|2|0.1|4"));
        const auto back = m.getLabelData(QStringLiteral("Slotted Badge"));
        QCOMPARE(back->getClipObjects()->getObjectItem(2)->getLabelShapeType(), 2);
        QCOMPARE(back->getClipObjects()->getObjectItem(2)->getLabelXPos(), 1000.0);
        QCOMPARE(back->getOutlineObject()->getLabelRDW(), 250);
    }

    // The reserved rows vary letter case and outer blanks, which do not matter. The last two rows
    // show that the whole name has to match and that inner blanks count.
    void reservedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("all categories") << "All Categories" << true;
        QTest::newRow("all products, case") << "all PRODUCTS" << true;
        QTest::newRow("unassigned categories, blanks") << "  Unassigned Categories " << true;
        QTest::newRow("unassigned products") << "UNASSIGNED products" << true;
        QTest::newRow("select") << " select... " << true;
        QTest::newRow("longer") << "All Products 2" << false;
        QTest::newRow("doubled inner blank") << "All  Products" << false;
    }

    // The check itself, adding a category and renaming a product have to agree on each name. In
    // the free cases the category is stored first and the product then takes the same name, so a
    // name has to be unique only within its kind.
    void reservedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(clsTemplateDBManager::isReservedWord(name), reserved);
        StockCatalogue c;
        QVERIFY(c.build());
        clsTemplateDBManager m(c.db);
        clsCategoryInfo category;
        category.setName(name);
        QCOMPARE(m.addCategory(&category), !reserved);
        clsTemplateInfo stock;
        stock.setProductName(name);
        QCOMPARE(m.updateProduct(&stock, QStringLiteral("10000288")), !reserved);
    }

    // Boxes get the edition's group, pseudo entries and names, with the requested one selected.
    void listsWithPseudoEntries()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        clsTemplateDBManager m(c.db);
        clsCatalogueBox groups;
        // The requested entry is matched without regard to case, and pseudo entries can be
        // requested like stored names: "unassigned categories" selects index 1.
        m.fillBoxWithGroups(&groups, QStringLiteral("unassigned categories"), true, true);
        QCOMPARE(groups.items(), (QStringList{"All Categories", "Unassigned Categories", "ID Cards"}));
        QCOMPARE(groups.currentIndex(), 1);

        clsCatalogueBox categories;
        // The order ignores letter case: "Paper Badges" comes before "PVC Cards", whereas a
        // comparison by character code would put the capital V before the small a. With no name
        // requested the first entry is selected.
        m.fillBoxWithCategoriesInGroup(QStringLiteral(" ID Cards "), &categories, QString(), true);
        QCOMPARE(categories.items(), (QStringList{"All Products", "Custom Badges", "Paper Badges", "PVC Cards", "Report Sheets"}));
        QCOMPARE(categories.currentIndex(), 0);
        m.fillBoxWithCategoriesInGroup(QStringLiteral("ID Cards"), &categories, QStringLiteral("pvc cards"), true);
        QCOMPARE(modCatalogueBox::getCurrentText(&categories), QStringLiteral("PVC Cards"));

        clsCatalogueBox products;
        // A requested name that is not in the list falls back to the first entry, so a filled box
        // is not left without a selection.
        m.fillBoxWithProductsInCategory(QStringLiteral("PVC Cards"), &products, QStringLiteral("No Such Stock"));
        QCOMPARE(products.currentIndex(), 0);
        QVERIFY(products.items().contains(QStringLiteral("CR80 - Credit Card Size")));

        clsCatalogueBox unassigned(true);
        // The catalogue as built has no product outside a category. An empty box must report no
        // selection rather than fall back to an entry that does not exist.
        m.fillBoxWithUnassignedProducts(&unassigned, QString());
        QCOMPARE(unassigned.count(), 0);
        QVERIFY(!modCatalogueBox::hasSelectedItem(&unassigned));
    }

    void search_data()
    {
        QTest::addColumn<QString>("typedName");
        QTest::addColumn<QStringList>("criteria"); // category, width, height, rows, columns
        QTest::addColumn<QStringList>("expected");
        // A bare "%" matches any value and so leaves its criterion open.
        const QString w = QStringLiteral("%");
        // Outer blanks are ignored and those between words let other text stand there, so "4 x"
        // and "Thermal" match around "3 in." and "6 in.".
        QTest::newRow("name with blanks") << " 4 x  Thermal " << QStringList{w, w, w, w, w}
                                          << QStringList{"Thermal Labels|4 x 3 in. Thermal Roll Label", "Thermal Labels|4 x 6 in. Thermal Roll Label"};
        // A typed percent sign is meant literally: "50 Off Labels", which the test also stores,
        // must not appear. A product in no category is listed under "Unassigned Products".
        QTest::newRow("literal percent") << "50%" << QStringList{w, w, w, w, w}
                                         << QStringList{"Unassigned Products|50% Off Labels"};
        // In a LIKE pattern an underscore stands for any one character, so without escaping TagX1
        // would be found as well.
        QTest::newRow("literal underscore") << "Tag_1" << QStringList{w, w, w, w, w}
                                            << QStringList{"Custom Labels|Tag_1"};
        // Width comes before height here, while the product name puts the height first: 1 x 2-5/8
        // in. is width 2.625 and height 1.
        QTest::newRow("label width and height") << "" << QStringList{w, "2.625", "1", w, w}
                                                << QStringList{"Address Labels|1 x 2-5/8 in. Address Labels - 30 per sheet"};
        // 20 rows of 4 columns make the 80 labels per sheet in the product's name.
        QTest::newRow("rows and columns") << "" << QStringList{w, w, w, "20", "4"}
                                          << QStringList{"Address Labels|1/2 x 1-3/4 in. Return Address Labels - 80 per sheet"};
        // The category criterion is passed on as it stands, so the row brings its own percent
        // signs.
        QTest::newRow("category") << "" << QStringList{"%Zebra%", w, w, w, w} << QStringList{"Zebra|10000288"};
    }

    void search()
    {
        QFETCH(QString, typedName);
        QFETCH(QStringList, criteria);
        QFETCH(QStringList, expected);
        StockCatalogue c;
        QVERIFY(c.build());
        // The names come in pairs, one that should match and one that would match only if the
        // typed character acted as a wildcard. The Tag pair is linked to a category; the 50 pair
        // stays unassigned.
        QVERIFY(c.sqlite("INSERT INTO Products (ProductName) VALUES ('50% Off Labels'), ('50 Off Labels'), ('Tag_1'), ('TagX1');"
                         "INSERT INTO CategoryProducts SELECT c.CategoryID, p.ProductID FROM Categories c, Products p "
                         "WHERE c.CategoryName = 'Custom Labels' AND p.ProductName IN ('Tag_1', 'TagX1');").ok);
        clsTemplateDBManager m(c.db);
        clsCatalogueListView view;
        // Only the typed name goes through getSearchPattern, which does the escaping. An empty
        // name becomes "%" directly and so limits nothing.
        const QString pattern = typedName.isEmpty() ? QStringLiteral("%") : clsTemplateDBManager::getSearchPattern(typedName);
        m.fillListViewForSelectedCriteria(&view, pattern, criteria.at(0), criteria.at(1), criteria.at(2), criteria.at(3),
                                          criteria.at(4), QStringLiteral("Labels"), true);
        QStringList got;
        for (const QStringList& row : view.rows())
            got << row.join(QLatin1Char('|'));
        QCOMPARE(got, expected);
    }

    // A missing catalogue: loading answers false and names the file in the log; later calls
    // answer their neutral values without a box each.
    void missingCatalogue()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("quendelLabelTemplates.dat"));
        MessageCapture messages;
        auto db = std::make_shared<clsTemplateDB>();
        QVERIFY(!db->loadDB(path));
        // SQLite by default creates a file that is missing when it is opened. An empty catalogue
        // left behind would look like the user's own copy and keep the shipped one from being
        // installed.
        QVERIFY(!QFileInfo::exists(path));
        clsTemplateDBManager m(db);
        QVERIFY(!m.isCatalogueAvailable());
        clsCatalogueBox box;
        m.fillBoxWithAllProducts(&box, QString());
        QCOMPARE(box.count(), 0);
        QVERIFY(!m.getLabelData(QStringLiteral("CR80 - Credit Card Size")));
        QVERIFY(messages.prompts.isEmpty());

        // The shipped copy is installed once and the user's copy is never overwritten.
        StockCatalogue shipped;
        QVERIFY(shipped.build());
        QVERIFY(clsTemplateDB::installCatalogueFile(shipped.path, path));
        // The same database object is loaded again after its failure, and the manager made before
        // that works with it without being rebuilt.
        QVERIFY(db->loadDB(path));
        QVERIFY(m.isProductPresent(QStringLiteral("CR80 - Credit Card Size")));
        // The delete marks the user's copy as changed. The second install has to answer false, and
        // the product still being absent proves that the file was not replaced.
        QVERIFY(m.deleteProduct(QStringLiteral("CR80 - Credit Card Size")));
        QVERIFY(!clsTemplateDB::installCatalogueFile(shipped.path, path));
        QVERIFY(!m.isProductPresent(QStringLiteral("CR80 - Credit Card Size")));
    }

    // A new badge design's page settings take their stock from the catalogue.
    // Opened with its first use: a catalogue installed after the start is found then.
    void catalogueOpensWithItsFirstUse()
    {
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath(QStringLiteral("quendelLabelTemplates.dat"));
        auto db = std::make_shared<clsTemplateDB>();
        // The path is handed over while no file is there yet. The database must not be asked
        // anything before the install below, or the test would no longer show that opening waits
        // for the first use.
        db->loadDBOnFirstUse(path);
        StockCatalogue shipped;
        QVERIFY(shipped.build());
        QVERIFY(clsTemplateDB::installCatalogueFile(shipped.path, path));
        clsTemplateDBManager m(db);
        QVERIFY(m.isCatalogueAvailable());
        QCOMPARE(db->getFilePath(), path);
        QVERIFY(m.isProductPresent(QStringLiteral("CR80 - Credit Card Size")));
    }

    void newBadgeDesignTakesItsStockFromTheCatalogue()
    {
        StockCatalogue c;
        QVERIFY(c.build());
        // 3375 x 2125 with corners of 125 is also what a product without regions gets as its
        // default outline, so these figures alone do not prove that the regions were read. The
        // changed corner below does.
        const auto stock = clsTemplateDBManager(c.db).getLabelData(QStringLiteral("CR80 - Credit Card Size"));
        QCOMPARE(stock->getPageWidth(), 3375.0);
        QCOMPARE(stock->getPageHeight(), 2125.0);
        QCOMPARE(stock->getOutlineObject()->getLabelWidth(), 3375.0);
        QCOMPARE(stock->getOutlineObject()->getLabelHeight(), 2125.0);
        QCOMPARE(stock->getOutlineObject()->getLabelRDW(), 125);

        // Seen through the door the page settings use, with the catalogue's corners changed.
        QVERIFY(c.sqlite("UPDATE Regions SET EllipseWidth = 0.25, EllipseHeight = 0.25 WHERE ProductID = "
                         "(SELECT ProductID FROM Products WHERE ProductName = 'CR80 - Credit Card Size');").ok);
        // The page settings are given no database, so they reach this one through a program-wide
        // installation. It has to be in place before resetDefaults, which picks the stock.
        modTemplateCatalogue::installStockCatalogue(c.db);
        clsPageSettings page;
        page.resetDefaults();
        QCOMPARE(page.getTemplateInfo()->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
        // 0.25 in. is 250. The default outline would give 125, so this value can only come from
        // the changed rows.
        QCOMPARE(page.getTemplateInfo()->getOutlineObject()->getLabelRDW(), 250);
        // Withdraws the installation, which would otherwise outlast this test and the local
        // catalogue it refers to.
        modStockCatalogue::install(nullptr);
    }
};

// Supplies main() and runs the private slots. The class with Q_OBJECT is defined in a .cpp file,
// so the moc output has to be included below it to be compiled in.
QTEST_MAIN(tst_TemplateDB)
#include "tst_templatedb.moc"
