/*
 * Checks how clsTemplateInfo describes a sheet of labels: defaults by edition, limits in the
 * setters, margins worked out from the other sizes, the quarter turn of the page, and storage as
 * text and files. Lengths are in thousandths of an inch, so 8500 by 11000 is a Letter page. The
 * tests build fresh objects, change them through setters or makeSheet, and compare getters, boxes
 * or isSameAs. They share the application's edition, which the constructor takes its defaults
 * from, so init() sets it again before each test.
 */
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsTemplateInfo.h"
#include "document/modCompressedString.h"
#include "document/modSnapshot.h"
#include "platform/DrawSurface.h"
#include "platform/EditionFeatures.h"
#include "platform/MeasuringUnits.h"

#include <QTemporaryDir>
#include <QtTest>

using Box = QList<int>;

namespace {
// A list lets one QCOMPARE check four numbers at once, in the order x, y, width, height. Expected
// values need the form Box({...}), because the macro would split bare braces at their commas.
Box boxOf(const ObjectPtr& o)
{
    const auto b = o->getBoundingBox();
    return {b->getX(), b->getY(), b->getWidth(), b->getHeight()};
}

// The two-column portrait sheet of the turning example: 2 columns, 4 rows of CR80 labels.
void makeSheet(clsTemplateInfo& t)
{
    // The outline stays the default 3375 x 2125 label. Across, 8500 - 500 - 2 x 3375 - 125 leaves
    // a right margin of 1125; down, 11000 - 750 - 4 x 2125 leaves 1750 at the bottom. The swap
    // test depends on these numbers.
    t.setPageOrientation(clsTemplateInfo::poPortrait);
    t.setPageWidth(8500);
    t.setPageHeight(11000);
    t.setLeftMargin(500);
    t.setTopMargin(750);
    t.setColumns(2);
    t.setRows(4);
    t.setColumnSeparation(125);
    t.setRowSeparation(0);
}
}

class tst_TemplateInfo : public QObject
{
    Q_OBJECT
public:
    // QtTest calls initMain before it creates the application object, so the user folders are
    // redirected before start-up code can look them up.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // editionDefaults leaves the edition at pcStickora. Without this step the tests after it would
    // start from a 2000 x 1000 label, and their expected sizes would no longer fit.
    void init() { modApp::getEditionFeatures()->initialize(pcRallyon); }
    void editionDefaults();
    void settersClamp();
    void marginsAndArrangement();
    void swapPageLayoutTurnsAndRestores();
    void cutoutTurnsWithThePage();
    void descriptionText();
    void labelShapeRegion();
    void persistenceAndTemplateFiles();
    void unreadableTemplateFilesChangeNothing();
    void stockSizesBeyondAnySheetAreDamaged_data();
    void stockSizesBeyondAnySheetAreDamaged();
};

void tst_TemplateInfo::editionDefaults()
{
    clsTemplateInfo card;
    QCOMPARE(card.getProductName(), QStringLiteral("CR80 - Credit Card Size"));
    QCOMPARE(card.getPageOrientation(), 2);
    QCOMPARE(boxOf(card.getOutlineObject()), Box({0, 0, 3375, 2125}));
    QCOMPARE(card.getOutlineObject()->getLabelRDW(), 125);
    QCOMPARE(card.getOutlineObject()->getCombineMode(), int(clsObject::cmCopy));

    // The edition counts at the moment of construction, so the switch has to stand before the
    // second object is built.
    modApp::getEditionFeatures()->initialize(pcStickora);
    clsTemplateInfo label;
    QCOMPARE(label.getProductName(), QStringLiteral("10000288"));
    QCOMPARE(label.getPageOrientation(), 1);
    QCOMPARE(label.getPageWidth(), 2000.0);
    QCOMPARE(boxOf(label.getOutlineObject()), Box({0, 0, 2000, 1000}));
    QCOMPARE(label.getOutlineObject()->getLabelRDH(), 188);
}

void tst_TemplateInfo::settersClamp()
{
    clsTemplateInfo t;
    // Counts go up to at least 1 and a negative page width becomes 0, but a negative separation is
    // kept, as is a fraction of a unit in a margin.
    t.setColumns(0);
    t.setRows(-5);
    t.setPageWidth(-10);
    t.setRowSeparation(-10);
    t.setLeftMargin(12.25);
    QCOMPARE(t.getColumns(), 1);
    QCOMPARE(t.getRows(), 1);
    QCOMPARE(t.getPageWidth(), 0.0);
    QCOMPARE(t.getRowSeparation(), -10.0);
    QCOMPARE(t.getLeftMargin(), 12.25);
}

void tst_TemplateInfo::marginsAndArrangement()
{
    clsTemplateInfo t;
    // A new sheet is as large as its single label, so both margins are 0 and the pitch is the
    // label width, 3375 + 0.
    QVERIFY(!t.isLabelArrangedOnPage());
    QCOMPARE(t.getRightMargin(), 0.0);
    QCOMPARE(t.getBottomMargin(), 0.0);
    QCOMPARE(t.getHorizontalPitch(), 3375.0);
    t.setColumns(2);
    QVERIFY(t.isLabelArrangedOnPage());
    t.setColumnSeparation(125);
    t.setPageWidth(8500);
    t.setLeftMargin(500);
    QCOMPARE(t.getRightMargin(), 1125.0);

    t.setClipObjects(nullptr); // an empty collection gets the default outline back
    QCOMPARE(t.getClipObjects()->getNumberOfObjects(), 1);
    t.readObject(QStringLiteral("<TemplateInfo>\r\n<ProductName>x</ProductName>\r\n</TemplateInfo>"));
    QVERIFY(!t.getOutlineObject()); // without a clip block the stock has no outline
    QVERIFY(!t.isLabelArrangedOnPage());
    QCOMPARE(t.getHorizontalPitch(), 0.0);
    // Swapping needs an outline. Without one it returns false and reports one message; the capture
    // has to exist before the call to count it.
    MessageCapture messages;
    QVERIFY(!t.swapPageLayout());
    QCOMPARE(messages.count(QStringLiteral("clsTemplateInfo.swapPageLayout")), 1);
}

void tst_TemplateInfo::swapPageLayoutTurnsAndRestores()
{
    clsTemplateInfo t;
    makeSheet(t);
    // The page turns counter-clockwise: the old top margin 750 becomes the left one, the old right
    // margin 1125 the top one, and the old left margin 500 ends up at the bottom. Columns and rows
    // trade places along with their separations.
    QVERIFY(t.swapPageLayout());
    QCOMPARE(t.getPageOrientation(), 2);
    QCOMPARE(t.getPageWidth(), 11000.0);
    QCOMPARE(t.getPageHeight(), 8500.0);
    QCOMPARE(t.getLeftMargin(), 750.0);
    QCOMPARE(t.getTopMargin(), 1125.0);
    QCOMPARE(t.getColumns(), 4);
    QCOMPARE(t.getRows(), 2);
    QCOMPARE(t.getRowSeparation(), 125.0);
    QCOMPARE(t.getColumnSeparation(), 0.0);
    QCOMPARE(boxOf(t.getOutlineObject()), Box({0, 0, 2125, 3375}));
    QCOMPARE(t.getBottomMargin(), 500.0);

    // The way back has to be the opposite turn. A second counter-clockwise turn would give left
    // 1125 and top 1750 instead of 500 and 750.
    QVERIFY(t.swapPageLayout());
    clsTemplateInfo original;
    makeSheet(original);
    QVERIFY(t.isSameAs(&original));
}

void tst_TemplateInfo::cutoutTurnsWithThePage()
{
    clsTemplateInfo t;
    // The starting orientation decides the direction of the turn, and the default here is 2, so
    // portrait is set first.
    t.setPageOrientation(clsTemplateInfo::poPortrait);
    ObjectPtr cutout = std::make_shared<clsObject>();
    cutout->initializeForCutout(clsObject::lsRectangle);
    cutout->reshape(100, 200, 300, 400);
    t.getClipObjects()->addObjectToBottom(cutout);
    QVERIFY(t.swapPageLayout());
    // Item 2 is the cutout, since the outline is item 1. Its new x is the old y, 200, and its new
    // y is what lay to its right: 3375 - 100 - 300 = 2975. Width and height trade places.
    QCOMPARE(boxOf(t.getClipObjects()->getObjectItem(2)), Box({200, 2975, 400, 300}));
}

void tst_TemplateInfo::descriptionText()
{
    clsTemplateInfo t;
    t.setRows(2);
    t.setColumns(3);
    t.setTopMargin(500);
    const QStringList lines = t.getDescription(MeasuringUnits::muInches).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 8); // seven lines, each ended
    QCOMPARE(lines.at(0), QStringLiteral("rows x cols     : 2 x 3"));
    QCOMPARE(lines.at(3), QStringLiteral("top margin      : 0.500 in "));
    QCOMPARE(lines.at(5), QStringLiteral("page width      : 3.375 in "));
    QVERIFY(lines.at(6).startsWith(QStringLiteral("page height     : 2.125")));
}

void tst_TemplateInfo::labelShapeRegion()
{
    clsTemplateInfo t;
    DrawSurface surface(338, 213, 100, 100);
    surface.setThousandthsScale();
    const QRegion shape = t.getClipWin32RegionInPixels(&surface);
    // The point is the middle of the 338 x 213 pixel surface, which is the 3.375 x 2.125 inch
    // label at 100 pixels an inch, rounded up.
    QVERIFY(shape.contains(QPoint(169, 106)));
    QVERIFY(!shape.contains(QPoint(0, 0))); // the rounded corner is outside
    const PicturePtr preview = t.generatePagePreview(true, 1, 1, false, false, 200, 0);
    QVERIFY(preview && preview->getImage().width() <= 200);
}

void tst_TemplateInfo::persistenceAndTemplateFiles()
{
    clsTemplateInfo t;
    makeSheet(t);
    // The dash and the Japanese characters do not fit an 8-bit Latin encoding, so a text
    // conversion that loses characters on the way would show up in the comparisons.
    t.setProductName(QStringLiteral("Ausweis – 名札"));
    t.setPageType(7);
    ObjectPtr cutout = std::make_shared<clsObject>();
    cutout->initializeForCutout(clsObject::lsRectangle);
    cutout->reshape(10, 20, 30, 40);
    t.getClipObjects()->addObjectToBottom(cutout);

    clsTemplateInfo read;
    read.readObject(t.writeObject());
    QVERIFY(read.isSameAs(&t));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.wkm"));
    QVERIFY(t.writeToFile(path));
    clsTemplateInfo fromFile;
    QVERIFY(fromFile.readFromFile(path));
    QVERIFY(fromFile.isSameAs(&t));
    // Comparing the written texts also covers values that are written but that isSameAs might not
    // look at.
    QCOMPARE(fromFile.writeObject(), t.writeObject());

    // Two tags are cut out to show that missing values are treated differently: the page type
    // keeps what the object had, 3, while the product name becomes empty.
    QString withoutPageType = t.writeObject();
    withoutPageType.remove(QStringLiteral("<PageType>7</PageType>"));
    withoutPageType.remove(QStringLiteral("<ProductName>Ausweis – 名札</ProductName>"));
    clsTemplateInfo partial;
    partial.setPageType(3);
    partial.readObject(withoutPageType);
    QCOMPARE(partial.getPageType(), 3);
    QCOMPARE(partial.getProductName(), QString());
}

void tst_TemplateInfo::unreadableTemplateFilesChangeNothing()
{
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("empty.wkm"));
    const QString blank = dir.filePath(QStringLiteral("blank.wkm"));
    // The temporary QFile closes at the end of the statement and leaves a file of zero bytes
    // behind.
    QFile(empty).open(QIODevice::WriteOnly);
    QFile b(blank);
    b.open(QIODevice::WriteOnly);
    b.write("   \r\n  ");
    b.close();
    for (const QString& path : {empty, blank, dir.filePath(QStringLiteral("missing.wkm"))}) {
        clsTemplateInfo t;
        // Three rows differ from the default of 1, so a reader that reset the object before
        // failing would be caught.
        t.setRows(3);
        QVERIFY(!t.readFromFile(path));
        QCOMPARE(t.getRows(), 3);
    }
}

// Stock files whose sheet no printer holds (the file dialog would draw them at once) are damaged:
// nothing is read and no preview is drawn.
void tst_TemplateInfo::stockSizesBeyondAnySheetAreDamaged_data()
{
    // Each row replaces one value in the text that makeSheet's sheet writes, so the "from" column
    // must match makeSheet's numbers and the way they are written.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("20000 rows") << "<Rows>4</Rows>" << "<Rows>20000</Rows>";
    QTest::newRow("20000 columns") << "<Columns>2</Columns>" << "<Columns>20000</Columns>";
    QTest::newRow("250-inch page") << "<PageWidth>8500</PageWidth>" << "<PageWidth>250000</PageWidth>";
    // 1e300 is a valid finite double, so it is the size that has to be refused here, not the
    // number format.
    QTest::newRow("endless margin") << "<TopMargin>750</TopMargin>" << "<TopMargin>1e300</TopMargin>";
}

void tst_TemplateInfo::stockSizesBeyondAnySheetAreDamaged()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    clsTemplateInfo t;
    makeSheet(t);
    QString text = t.writeObject();
    // replace() does nothing when the tag is not found. Checking first stops the test here with
    // the whole text printed, rather than at the later read, where the cause would be hidden.
    QVERIFY2(text.contains(from), qPrintable(text));
    text.replace(from, to);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile.wkm"));
    QVERIFY(modCompressedString::writeCompressedStringToFile(path, text));
    clsTemplateInfo read;
    // Rows are set to 5 and columns stay at the default; the file holds other values for both, so
    // even a partly applied read is noticed.
    read.setRows(5);
    QVERIFY(!read.readFromFile(path));
    QCOMPARE(read.getRows(), 5);
    QCOMPARE(read.getColumns(), clsTemplateInfo().getColumns());
    QVERIFY(!modSnapshot::getTemplateFileSnapshot(path));
}

QTEST_MAIN(tst_TemplateInfo)
#include "tst_templateinfo.moc"
