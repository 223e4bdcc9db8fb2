/*
 * Checks the defaults of clsPageSettings, its round trip through text, and its reading of two
 * older text forms. Sizes are in thousandths of an inch, so 3375 by 2125 is a card of 3.375 by
 * 2.125 inches. The helpers r5 and clipShape build the older marker text, which the tests feed to
 * readObject or readOldDOCSettings before comparing document size, page size, template and clip
 * shapes. The default document group depends on the edition set in modApp, which is shared by the
 * tests and therefore set again before each one.
 */
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/clsPageSettings.h"
#include "platform/EditionFeatures.h"

#include <QtTest>

using Box = QList<int>;

namespace {
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }
Box boxOf(const ObjectPtr& o) { return boxOf(o->getBoundingBox()); }

// Opening and closing markers differ in the number of # signs: PSDPI with 96 becomes
// <#PSDPI#>96<##PSDPI##>. Passing both arguments in one call fills the places in a single pass, so
// a %1 inside the value would not be replaced.
QString r5(const QString& marker, const QString& value)
{
    return QStringLiteral("<#%1#>%2<##%1##>").arg(marker, value);
}

// The fields go in the order height, width, x, y, while boxOf returns x, y, width, height.
// Swapping the first two arguments by mistake gives a turned shape.
QString clipShape(int height, int width, int x, int y, const QString& more = {})
{
    return QStringLiteral("<ClipShape>") + r5(QStringLiteral("COORDI"), QStringLiteral("%1|%2|%3|%4").arg(height).arg(width).arg(x).arg(y))
        + more + QStringLiteral("</ClipShape>");
}
}

class tst_PageSettings : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Qt Test calls init before each test function and each data row. Without it the edition that
    // newCardPageSettings leaves behind would change the default group in later tests.
    void init() { modApp::getEditionFeatures()->initialize(pcRallyon); }
    void newCardPageSettings();
    void dimensionsRoundHalvesToEven();
    void roundTrip();
    void releaseFiveMarkers_data();
    void releaseFiveMarkers();
    void releaseFiveClipShapes();
    void oldestDocumentSettings_data();
    void oldestDocumentSettings();
};

void tst_PageSettings::newCardPageSettings()
{
    clsPageSettings p;
    QCOMPARE(p.getDocumentGroup(), QStringLiteral("Cards"));
    QCOMPARE(p.getDocumentWidth(), 3375.0);
    QCOMPARE(p.getDocumentHeight(), 2125.0);
    QCOMPARE(boxOf(p.getBoundingBox()), Box({0, 0, 3375, 2125}));
    QCOMPARE(p.getLabelsPerPage(), 1);
    QCOMPARE(p.getPageOrientation(), 2);
    p.getTemplateInfo()->setRows(3);
    p.setDocumentGroup(QStringLiteral("Badges"));
    // Null does not leave the settings without a template: a fresh one with 1 row replaces the one
    // with 3, and the document group is untouched.
    p.setTemplateInfo(nullptr);
    QCOMPARE(p.getTemplateInfo()->getRows(), 1);
    QCOMPARE(p.getDocumentGroup(), QStringLiteral("Badges"));
    modApp::getEditionFeatures()->initialize(pcStickora);
    QCOMPARE(clsPageSettings().getDocumentGroup(), QStringLiteral("Labels"));
}

void tst_PageSettings::dimensionsRoundHalvesToEven()
{
    clsPageSettings p;
    // 2000.5 lies halfway and goes to the even 2000, where rounding up would give 2001. The page
    // keeps its own width, since the call sets the document size alone.
    p.setDocumentDimensions(2000.5, 1000.4);
    QCOMPARE(p.getDocumentWidth(), 2000.0);
    QCOMPARE(p.getDocumentHeight(), 1000.0);
    QCOMPARE(p.getPageWidth(), 3375.0);
}

void tst_PageSettings::roundTrip()
{
    clsPageSettings p;
    p.setDocumentGroup(QStringLiteral("Ausweise"));
    p.getTemplateInfo()->setColumns(2);
    p.getTemplateInfo()->setProductName(QStringLiteral("Sheet"));
    clsPageSettings read;
    read.readObject(p.writeObject());
    QVERIFY(read.isSameAs(&p));
    QString withoutGroup = p.writeObject();
    withoutGroup.remove(QStringLiteral("<DocumentGroup>Ausweise</DocumentGroup>"));
    // The object still holds "Ausweise" from the read before. A missing group must clear it, and
    // must not bring back the default "Cards" either.
    read.readObject(withoutGroup);
    QCOMPARE(read.getDocumentGroup(), QString());
}

void tst_PageSettings::releaseFiveMarkers_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QList<double>>("label");
    QTest::addColumn<QList<double>>("page");
    // Pixels divided by the resolution give inches: 324 / 96 = 3.375 and 204 / 96 = 2.125, hence
    // 3375 by 2125 in the rows that use this text.
    const QString size = r5("PSDPI", "96") + r5("PSDW", "324") + r5("PSDH", "204") + r5("PSLN", "Old card");
    QTest::newRow("envelope takes the label as page")
        << size + r5("PSDTYP", "1") << "Envelope" << QList<double>{3375, 2125} << QList<double>{3375, 2125};
    QTest::newRow("business card on a turned letter paper")
        << size + r5("PSDTYP", "0") + r5("PSPO", "2") + r5("PSPSZ", "1") << "Business Card"
        << QList<double>{3375, 2125} << QList<double>{11000, 8500};
    // The lower-case pspsz has to be found like PSPSZ in the other rows. A4 is 210 by 297 mm,
    // which is 8268 by 11693 thousandths of an inch.
    QTest::newRow("label on A4") << size + r5("PSDTYP", "7") + r5("pspsz", "9") + r5("PSPO", "1") << "Label"
                                 << QList<double>{3375, 2125} << QList<double>{8268, 11693};
    // Without a resolution the 324 cannot be converted, so the label keeps its default size. A
    // paper number that is not known gives a page of 0 by 0, not a default page.
    QTest::newRow("unknown paper and no dpi") << r5("PSDW", "324") + r5("PSPSZ", "9999") << "Cards"
                                              << QList<double>{3375, 2125} << QList<double>{0, 0};
}

void tst_PageSettings::releaseFiveMarkers()
{
    QFETCH(QString, items);
    QFETCH(QString, group);
    QFETCH(QList<double>, label);
    QFETCH(QList<double>, page);
    MessageCapture messages; // a text without "NumberOfShapes" reports its clip shapes unreadable
    clsPageSettings p;
    // These template values are the same for all rows: the margin 0.25 is in inches and becomes
    // 250, and a column count of 0 is raised to 1.
    p.readObject(items + r5("PL", "0.25") + r5("PNR", "3") + r5("PNCl", "0") + QStringLiteral("<NumberOfShapes>0</NumberOfShapes>"));
    QCOMPARE(p.getDocumentGroup(), group);
    QCOMPARE(p.getDocumentWidth(), label.at(0));
    QCOMPARE(p.getDocumentHeight(), label.at(1));
    QCOMPARE(p.getPageWidth(), page.at(0));
    QCOMPARE(p.getPageHeight(), page.at(1));
    QCOMPARE(p.getTemplateInfo()->getLeftMargin(), 250.0);
    QCOMPARE(p.getTemplateInfo()->getRows(), 3);
    QCOMPARE(p.getTemplateInfo()->getColumns(), 1);
    QCOMPARE(messages.prompts.size(), 0);
}

void tst_PageSettings::releaseFiveClipShapes()
{
    const QString size = r5("PSDPI", "96") + r5("PSDW", "324") + r5("PSDH", "204");
    clsPageSettings two;
    // The sections come back in reverse order, so the first one written is item 2. Its 96 by 48
    // pixels at 96 per inch become 1000 by 500.
    two.readObject(size + QStringLiteral("<NumberOfShapes>2</NumberOfShapes>")
                   + clipShape(48, 96, 0, 0, QStringLiteral("<Roundness>50</Roundness><CombineMode>4</CombineMode>"))
                   + clipShape(204, 324, 0, 0));
    const auto clip = two.getTemplateInfo()->getClipObjects();
    QCOMPARE(clip->getNumberOfObjects(), 2);
    QCOMPARE(boxOf(clip->getObjectItem(2)), Box({0, 0, 1000, 500}));
    QCOMPARE(clip->getObjectItem(2)->getLabelRDW(), 250);
    QCOMPARE(clip->getObjectItem(2)->getCombineMode(), int(clsObject::cmDiff));
    QCOMPARE(boxOf(clip->getObjectItem(1)), Box({0, 0, 3375, 2125})); // the last section is the outline

    MessageCapture messages;
    clsPageSettings mismatch;
    mismatch.readObject(size + QStringLiteral("<NumberOfShapes>2</NumberOfShapes>") + clipShape(204, 324, 0, 0));
    QCOMPARE(messages.count(QStringLiteral("readClipRegionVerR5")), 1); // reported, the shape kept
    QCOMPARE(mismatch.getTemplateInfo()->getClipObjects()->getNumberOfObjects(), 1);
    QCOMPARE(mismatch.getDocumentWidth(), 3375.0);

    clsPageSettings unreadable;
    unreadable.readObject(size);
    // The capture is still the one from the mismatch above, so 2 means one new message, caused by
    // the missing shape count.
    QCOMPARE(messages.count(QStringLiteral("readClipRegionVerR5")), 2);
}

// DOCSIZE also puts height before width. In the first row 2125 pixels at a resolution of 1000 make
// 2.125 inches; in the second the sizes are inches already. Without a DOCType the group is
// "Business Card".
void tst_PageSettings::oldestDocumentSettings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("group");
    QTest::newRow("pixels at a resolution") << r5("DOCSIZE", "2125|3375|0|1000") << "Business Card";
    QTest::newRow("inches") << r5("DOCSIZE", "2.125|3.375|1|0") + r5("DOCType", "2") << "Label";
}

void tst_PageSettings::oldestDocumentSettings()
{
    QFETCH(QString, text);
    QFETCH(QString, group);
    clsPageSettings p;
    // The expected size equals the default one, so the settings start at 10 by 10; otherwise a
    // read that did nothing would pass.
    p.setDocumentDimensions(10, 10);
    p.readOldDOCSettings(text);
    QCOMPARE(p.getDocumentWidth(), 3375.0);
    QCOMPARE(p.getDocumentHeight(), 2125.0);
    QCOMPARE(p.getDocumentGroup(), group);
    QCOMPARE(p.getPageWidth(), 3375.0);
}

QTEST_MAIN(tst_PageSettings)
#include "tst_pagesettings.moc"
