/*
 * Checks the rule that decides whether a resource is shown, from a list of product codes and a
 * list of brands. Both lists must match: isVisibleFor takes product, parent, brand and developer
 * flag as arguments, while isVisible takes them from the running build through modApp. The
 * remaining tests cover the rule's text forms, which are the short expression, the tagged block it
 * is saved as, and older texts with one flag per product or brand. The expression doubles as a
 * compact way to compare the lists after reading.
 */
#include "company/clsAdminResVisibility.h"
#include "app/clsApp.h"
#include "app/clsAppStartup.h"
#include "base/modApp.h"
#include "common/TestEnvironment.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

namespace {
// Turns a table cell into a list that keeps numbers and texts apart: 2,7 gives two integers, the
// same codes in double quotes give two strings, and an empty cell gives an empty list. The rule
// has to treat both kinds alike.
QVariantList listOf(const QString& text)
{
    QVariantList list;
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts))
        list << (part.startsWith(u'"') ? QVariant(part.mid(1, part.size() - 2)) : QVariant(part.toInt()));
    return list;
}
} // namespace

class tst_ResVisibility : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void byProductAndBrand_data()
    {
        QTest::addColumn<QString>("products");
        QTest::addColumn<QString>("brands");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("parent");
        QTest::addColumn<int>("brand");
        QTest::addColumn<bool>("developer");
        QTest::addColumn<bool>("visible");
        // Lists: numbers, or texts in double quotes.
        QTest::newRow("defaults in any product") << "\"-1\"" << "\"-1\"" << 9 << 9 << 1 << false << true;
        // A lone -1 matches everything, whether it is stored as a number or as text.
        QTest::newRow("number -1 is every product") << "-1" << "-1" << 7 << 7 << 0 << false << true;
        QTest::newRow("listed product") << "2,7" << "\"-1\"" << 7 << 7 << 0 << false << true;
        QTest::newRow("listed as text") << "\"2\",\"7\"" << "\"-1\"" << 7 << 7 << 0 << false << true;
        QTest::newRow("product not listed") << "2,7" << "\"-1\"" << 4 << 4 << 0 << false << false;
        // Product 0 is judged by the product that launched it: parent 2 is listed, so the resource
        // shows. In the next two rows parents 0 and 4 are not, so it stays hidden.
        QTest::newRow("designer launched by a listed product") << "2,7" << "\"-1\"" << 0 << 2 << 0 << false << true;
        QTest::newRow("designer launched by itself") << "2,7" << "\"-1\"" << 0 << 0 << 0 << false << false;
        QTest::newRow("designer launched by another product") << "2,7" << "\"-1\"" << 0 << 4 << 0 << false << false;
        // The wildcard works only when it is the sole entry. In a longer list it is just a code
        // that matches no product here, while the other entries still count, as the next row
        // shows.
        QTest::newRow("-1 among codes is no wildcard") << "-1,2" << "\"-1\"" << 7 << 7 << 0 << false << false;
        QTest::newRow("-1 among codes still lists its codes") << "-1,2" << "\"-1\"" << 2 << 2 << 0 << false << true;
        // An empty list matches nothing, unlike the default list, which matches everything. Either
        // list being empty is enough to hide the resource.
        QTest::newRow("empty product list") << "" << "\"-1\"" << 7 << 7 << 0 << false << false;
        QTest::newRow("empty brand list") << "\"-1\"" << "" << 7 << 7 << 0 << false << false;
        QTest::newRow("brand listed") << "\"-1\"" << "1" << 7 << 7 << 1 << false << true;
        QTest::newRow("brand not listed") << "\"-1\"" << "0" << 7 << 7 << 1 << false << false;
        // The developer flag overrides both lists, even when they are empty.
        QTest::newRow("developer build sees everything") << "" << "" << 7 << 7 << 0 << true << true;
    }

    void byProductAndBrand()
    {
        QFETCH(QString, products);
        QFETCH(QString, brands);
        QFETCH(int, product);
        QFETCH(int, parent);
        QFETCH(int, brand);
        QFETCH(bool, developer);
        QFETCH(bool, visible);
        clsAdminResVisibility rule;
        const QVariantList p = listOf(products);
        const QVariantList b = listOf(brands);
        rule.setShowForProducts(&p);
        rule.setShowForBrands(&b);
        QCOMPARE(rule.isVisibleFor(product, parent, brand, developer), visible);
        // Written and read back, the rule answers the same.
        clsAdminResVisibility back;
        // Here the content is taken out of its tag before reading. textRoundTrip passes the whole
        // text with its tag, so readObject has to accept both.
        back.readObject(TaggedTextSerializer::instance().readBlock(rule.writeObject(), rule.getSaveTag()));
        QCOMPARE(back.isVisibleFor(product, parent, brand, developer), visible);
    }

    // The running build: its product code, the product that launched it and its brand.
    void runningBuild_data()
    {
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("parent");
        QTest::addColumn<bool>("visible");
        QTest::newRow("this product") << 7 << 7 << true;
        QTest::newRow("another product") << 4 << 4 << false;
        QTest::newRow("designer launched by this product") << 0 << 7 << true;
    }

    void runningBuild()
    {
        QFETCH(int, product);
        QFETCH(int, parent);
        QFETCH(bool, visible);
        // The order matters: the initializer must be in place before the old features are released
        // and new ones built, or they would not carry this row's product code.
        modApp::setEditionInitializer([product](EditionFeatures& f) { f.initialize(product); });
        modApp::releaseEditionFeatures();
        modApp::initializeEditionFeatures();
        auto app = std::make_shared<clsApp>();
        modApp::setApp(app);
        // The parent product is kept in the app's start-up object, so the app has to be set first.
        modApp::getAppStartup()->setParentProduct(parent);
        clsAdminResVisibility rule;
        const QVariantList products{2, 7};
        // The rows that expect true also need the running brand to be 0, since the brand list
        // holds nothing else.
        const QVariantList brands{0};
        rule.setShowForProducts(&products);
        rule.setShowForBrands(&brands);
        QCOMPARE(rule.isVisible(), visible);
        // A rule nobody has changed shows for each product in the table, including 4, which the
        // rule above hides.
        QVERIFY(clsAdminResVisibility().isVisible());
        // The app, the initializer and the features are global, so they are dropped again before
        // the next row.
        modApp::setApp(nullptr);
        modApp::setEditionInitializer({});
        modApp::releaseEditionFeatures();
    }

    void expressionAndLists()
    {
        clsAdminResVisibility rule;
        QCOMPARE(rule.getVisibilityExpressionString(), QStringLiteral("(P:-1)(B:-1)"));
        const QVariantList products{2, 7};
        rule.setShowForProducts(&products);
        // The getter returns a reference to the rule's own list, so assigning to it changes the
        // rule.
        rule.getShowForBrands() = QVariantList{0};
        QCOMPARE(rule.getVisibilityExpressionString(), QStringLiteral("(P:2)(P:7)(B:0)"));
        // A null pointer empties the list; it does not bring back the default of -1.
        rule.setShowForBrands(nullptr);
        QVERIFY(rule.getShowForBrands().isEmpty());

        clsAdminResVisibility copy;
        copy.assignObject(&rule);
        // An empty list leaves no group in the expression, so the B part is missing altogether.
        QCOMPARE(copy.getVisibilityExpressionString(), QStringLiteral("(P:2)(P:7)"));
        // Assigning from null is ignored and the earlier content stays.
        copy.assignObject(nullptr);
        QCOMPARE(copy.getVisibilityExpressionString(), QStringLiteral("(P:2)(P:7)"));
    }

    void textRoundTrip()
    {
        const clsAdminResVisibility fresh;
        const QString text = fresh.writeObject();
        QVERIFY(text.startsWith(QStringLiteral("<AdminResVisibility>")));
        clsAdminResVisibility back;
        // Starts from a different list, so the check proves that reading replaces it rather than
        // adding to it.
        back.getShowForProducts() = QVariantList{3};
        back.readObject(text);
        QCOMPARE(back.getVisibilityExpressionString(), QStringLiteral("(P:-1)(B:-1)"));
    }

    // Older texts hold one True or False per product and brand, which reading turns into the two
    // lists. A missing product flag counts as set, a missing brand flag as not set.
    void olderTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expression");
        // With every flag set the lists collapse to the wildcard instead of naming each code.
        QTest::newRow("every flag set") << "<ShowForCardyne>True</ShowForCardyne><ShowForStickora>True</ShowForStickora>"
                                           "<ShowForVestiva>True</ShowForVestiva><ShowForHoldara>True</ShowForHoldara>"
                                           "<ShowForQuendelBrand>True</ShowForQuendelBrand>"
                                           "<ShowForOtherBrand>True</ShowForOtherBrand>"
                                        << "(P:-1)(B:-1)";
        // One product is switched off and the others are not mentioned, so codes 0, 2 and 4
        // remain. No brand flag is present, so the brand list is empty and hides the resource.
        QTest::newRow("no brand keys hide it") << "<ShowForStickora>False</ShowForStickora>" << "(P:0)(P:2)(P:4)";
        // Three product flags are off and the fourth is absent, which leaves only code 2; the
        // single brand flag gives brand 0.
        QTest::newRow("one product, own brand") << "<ShowForCardyne>False</ShowForCardyne><ShowForStickora>False</ShowForStickora>"
                                                   "<ShowForHoldara>False</ShowForHoldara>"
                                                   "<ShowForQuendelBrand>True</ShowForQuendelBrand>"
                                                << "(P:2)(B:0)";
    }

    void olderTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, expression);
        clsAdminResVisibility rule;
        rule.readObject(text);
        QCOMPARE(rule.getVisibilityExpressionString(), expression);
    }
};

QTEST_GUILESS_MAIN(tst_ResVisibility)
#include "tst_resvisibility.moc"
