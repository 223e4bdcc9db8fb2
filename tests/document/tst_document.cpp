/*
 * Checks the document as a whole: its defaults, its sections, its data session, its text form and
 * its preview pictures. Most tests build a clsDocument, change sections through the shared
 * pointers its getters return, and look at the result in the document or in a second one. For
 * storage, writeObject turns the document into tagged text and readObject rebuilds it, correcting
 * colours when the header names another mask colour. Snapshots are drawn from the live document
 * and must leave it as it was.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "data/format/clsDropDownLists.h"
#include "base/modColor.h"
#include "document/clsScannerScanShell.h"
#include "document/clsDocument.h"
#include "document/modBufferIO.h"
#include "document/modSnapshot.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"
#include "platform/TaggedTextSerializer.h"
#include "document/clsPrinterSettings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
// Adds a filled rectangle to the first layer on the front of the current design. The document
// shares the returned object, so a test can watch its colour change later. Layers count from 1.
ObjectPtr addBox(clsDocument& document, quint32 colour)
{
    ObjectPtr o = std::make_shared<clsObject>();
    o->setObjectData(otRectangle, nullptr);
    o->reshape(100, 100, 1000, 500);
    o->setProperty(prFillColor, colour);
    document.getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(o);
    return o;
}

}

class tst_Document : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void newDocument();
    void zoomAndPaths();
    void sectionsAreCopiedIn();
    void runTimeSession();
    void tagTreeOrderAndSections();
    void readerFindsSectionsByName();
    void maskColourOfTheWriterIsCorrected();
    void header();
    void snapshots();
};

void tst_Document::newDocument()
{
    const clsDocument document;
    QCOMPARE(document.getZoomValue(), 100.0);
    QVERIFY(document.getFilePath().isEmpty() && document.getCaption().isEmpty());
    QVERIFY(!document.getObtainWDORuntime());
    // These sections exist from the start. The session can still turn null later, once the
    // run-time flag is set, as runTimeSession shows.
    QVERIFY(document.getWKVHeader() && document.getPageSettings() && document.getPrintOptions()
            && document.getDocumentHistory() && document.getWDOSession() && document.getPrinterSettings()
            && document.getDocumentSettings() && document.getDesigns() && document.getIDModules()
            && document.getDropDownLists() && document.getExportOptions());
    // The cast gives null for any other scanner type, so this checks the concrete class behind the
    // pointer.
    QVERIFY(std::dynamic_pointer_cast<clsScannerScanShell>(document.getScanner()));
    // With no matching object the result is an empty list, not a null pointer.
    QCOMPARE(document.getObjectsOfType(otTextField)->getNumberOfItems(), 0);
    QCOMPARE(document.getBoundingBox()->getWidth(), 3375);
}

void tst_Document::zoomAndPaths()
{
    clsDocument document;
    document.setZoomValue(0);
    QCOMPARE(document.getZoomValue(), 100.0);
    // Zero and negative values leave the zoom at 100; a zoom of 0 would give zoomedToAbsolute
    // nothing to divide by.
    document.setZoomValue(-5);
    QCOMPARE(document.getZoomValue(), 100.0);
    document.setZoomValue(25);
    QCOMPARE(document.getZoomValue(), 25.0);
    document.setZoomValue(150);
    // 3375 * 150 / 100 = 5062.5: the conversion keeps the fraction, so the way back is exact.
    QCOMPARE(document.absoluteToZoomed(3375), 5062.5);
    QCOMPARE(document.zoomedToAbsolute(5062.5), 3375.0);

    document.setCaption(QStringLiteral("Untitled"));
    // An empty path leaves the caption alone, while a real path replaces it with the file name,
    // without the folder.
    document.setFilePath(QString());
    QCOMPARE(document.getCaption(), QStringLiteral("Untitled"));
    document.setFilePath(QStringLiteral("/tmp/Besucher Ausweis.wkv"));
    QCOMPARE(document.getCaption(), QStringLiteral("Besucher Ausweis.wkv"));
    // Set after the path, so that caption and file name differ. The copy must take over the
    // caption itself and not derive it from the path again.
    document.setCaption(QStringLiteral("Window caption"));
    clsDocument copy;
    copy.assignObject(&document);
    QCOMPARE(copy.getFilePath(), document.getFilePath());
    QCOMPARE(copy.getCaption(), QStringLiteral("Window caption"));
    QCOMPARE(copy.getZoomValue(), 150.0);
}

void tst_Document::sectionsAreCopiedIn()
{
    clsDocument document;
    const auto own = document.getPageSettings();
    own->setDocumentGroup(QStringLiteral("Changed"));
    std::shared_ptr<clsPageSettings> none;
    document.assignPageSettings(none);
    // The pointer is passed by reference and comes back filled, so a caller's null variable is no
    // longer null after the call.
    QVERIFY(none);
    QCOMPARE(document.getPageSettings(), own); // the same instance, back to defaults
    QCOMPARE(own->getDocumentGroup(), QStringLiteral("Cards"));

    const auto scanner = document.getScanner();
    // Unlike the page settings, which a null pointer resets to defaults, the scanner and the
    // session stay as they are when given null.
    document.assignScanner(nullptr);
    QCOMPARE(document.getScanner(), scanner);
    const auto session = document.getWDOSession();
    document.setWDOSession(nullptr);
    QCOMPARE(document.getWDOSession(), session);

    // Objects keep their colours off the reserved mask colour when colours are corrected.
    const quint32 mask = modColor::getReservedMaskColor();
    const ObjectPtr box = addBox(document, mask);
    document.correctColors(0x123456, 0x123456);
    // Two equal arguments mean that there is nothing to correct, so the box keeps the mask colour.
    // With different ones, below, it gets the substitute.
    QCOMPARE(box->getProperty(prFillColor).toUInt(), mask);
    document.correctColors(0x123456, 0x654321);
    QCOMPARE(box->getProperty(prFillColor).toUInt(), modColor::getReservedSubstituteColor());
}

void tst_Document::runTimeSession()
{
    clsDocument document;
    const auto own = document.getWDOSession();
    // Without the flag there is no run-time session to take over, so the call reports false.
    QVERIFY(!document.pointToRuntimeWDOSession());
    document.setObtainWDORuntime(true);
    QVERIFY(!document.getWDOSession()); // nobody answers
    // With the flag set and no session supplied, these fall back to 0 and false instead of using
    // the null session.
    QCOMPARE(document.getDatabaseType(), 0);
    QVERIFY(!document.isLinkedWithDB());

    const auto hosts = std::make_shared<clsWDOSession>();
    hosts->getAddress()->setDBType(4);
    int asked = 0;
    // The host answers by writing its session into the reference parameter; the event has no
    // return value to look at.
    auto subscription = document.eveGetWDOSession.connectScoped([&](std::shared_ptr<clsWDOSession>& session) {
        ++asked;
        session = hosts;
    });
    QCOMPARE(document.getWDOSession(), hosts);
    QCOMPARE(document.getDatabaseType(), 4);
    QVERIFY(asked >= 2); // asked anew every time
    // While the flag is set the session block is left out of the text, so the host's session is
    // not stored with the document.
    QVERIFY(!document.writeObject().contains(QStringLiteral("<BlockName>WDOSession</BlockName>")));

    clsDocument source;
    source.getWDOSession()->getAddress()->setDBType(2);
    document.assignObject(&source);
    QCOMPARE(own->getAddress()->getDBType(), 0); // the own session is left alone while the flag is set
    // Makes the host's session the document's own. That is why it is still returned after the flag
    // is cleared, when the host is no longer needed.
    QVERIFY(document.pointToRuntimeWDOSession());
    document.setObtainWDORuntime(false);
    QCOMPARE(document.getWDOSession(), hosts);
}

void tst_Document::tagTreeOrderAndSections()
{
    clsDocument document;
    // A session on the sample database takes this installation's file when read; another kind reads back as written.
    document.getWDOSession()->getAddress()->setDBType(dskConnectionString);
    document.getWDOSession()->getAddress()->setConnectionSettings(QStringLiteral("Provider=SQLite;Data Source=cards.db"));
    addBox(document, 0xFF);
    const QString text = document.writeObject();
    QVERIFY(text.startsWith(QStringLiteral("<Document>\r\n<BlockName>WKVHeader</BlockName><BlockSize>")));
    QVERIFY(text.endsWith(QStringLiteral("</Scanner>\r\n</Document>")));
    // Holds the position of the last block found. Each search starts there, so a block that is
    // missing or out of order gives -1 and fails.
    qsizetype at = 0;
    for (const char* name : {"WKVHeader", "PageSettings", "DocumentSettings", "WDOSession", "PrintOptions", "Designs",
                             "Printer", "IDModules", "DropDownLists"}) {
        const qsizetype next = text.indexOf(QStringLiteral("<BlockName>%1</BlockName>").arg(QString::fromLatin1(name)), at);
        // The first block is found at 12, after the 10 characters of the Document tag and a line
        // break. The second condition only matters while no block has been found.
        QVERIFY2(next > at || (at == 0 && next >= 0), name);
        at = next;
    }
    // The last two sections are written as plain tags without a BlockName, so the loop above
    // cannot look for them.
    QVERIFY(text.indexOf(QStringLiteral("<ExportOptions>")) > at);
    QVERIFY(text.indexOf(QStringLiteral("<Scanner>")) > text.indexOf(QStringLiteral("<ExportOptions>")));
    QVERIFY(!text.contains(QStringLiteral("ServerSignature")));

    clsDocument read;
    QVERIFY(read.readObject(text));
    QVERIFY(read.isSameAs(&document));
    const QString again = read.writeObject();
    // Equal text is a stricter test than isSameAs: it also catches a change of order or layout.
    QCOMPARE(again, text);
}

void tst_Document::readerFindsSectionsByName()
{
    clsDocument document;
    document.getPageSettings()->setDocumentGroup(QStringLiteral("Reordered"));
    // Gives the outer printer block a content of its own, so that it can be told from the one
    // nested in the designs block below.
    document.getPrinterSettings()->readObject(QStringLiteral("<Printer>\r\n<Name>Outer</Name>\r\n</Printer>"));
    const QString text = document.writeObject();
    const auto& s = TaggedTextSerializer::instance();
    // Takes off the enclosing Document tag and leaves the row of blocks.
    const QString body = s.readBlock(text, QStringLiteral("Document"));
    // The blocks reversed, and a designs block that itself holds a block named "Printer" first.
    QString reordered = modBufferIO::writeBlock(QStringLiteral("Designs"),
                                                modBufferIO::writeBlock(QStringLiteral("Printer"), QStringLiteral("inner")));
    // The export options and the scanner are not copied, so this also shows that the read succeeds
    // without them.
    for (const char* name : {"DropDownLists", "IDModules", "Printer", "PrintOptions", "WDOSession", "DocumentSettings",
                             "PageSettings", "WKVHeader"})
        reordered += modBufferIO::writeBlock(QString::fromLatin1(name), modBufferIO::readBlock(body, QString::fromLatin1(name)));
    clsDocument read;
    QVERIFY(read.readObject(s.writeBlock(QStringLiteral("Document"), reordered)));
    QCOMPARE(read.getPageSettings()->getDocumentGroup(), QStringLiteral("Reordered"));
    QVERIFY(read.getPrinterSettings()->isSameAs(document.getPrinterSettings().get()));
}

void tst_Document::maskColourOfTheWriterIsCorrected()
{
    constexpr quint32 otherMask = 0xFF00FF; // as many digits as this screen's mask colour
    const quint32 mask = modColor::getReservedMaskColor();
    // The header block states its size, so the replaced number must have the same number of
    // digits, or that size would no longer fit the text. 0xFF00FF is 16711935, eight digits.
    QCOMPARE(QString::number(otherMask).size(), QString::number(mask).size());
    clsDocument document;
    addBox(document, mask);
    const QString same = document.writeObject();
    QString other = same;
    other.replace(QStringLiteral("<MASKCOLOR>%1</MASKCOLOR>").arg(mask), QStringLiteral("<MASKCOLOR>%1</MASKCOLOR>").arg(otherMask));
    // Follows the same path as addBox: first layer, first object, both counted from 1.
    const auto fillOf = [](const clsDocument& d) {
        return d.getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->getObjectItem(1)
            ->getProperty(prFillColor).toUInt();
    };
    clsDocument fromSameScreen;
    fromSameScreen.readObject(same);
    QCOMPARE(fillOf(fromSameScreen), mask); // read unchanged
    clsDocument fromOtherScreen;
    fromOtherScreen.readObject(other);
    // The box was stored with this screen's mask colour, but the header now names another one, so
    // the fill is replaced by the substitute.
    QCOMPARE(fillOf(fromOtherScreen), modColor::getReservedSubstituteColor()); // colours corrected
}

void tst_Document::header()
{
    clsWKVHeader header;
    QCOMPARE(header.getVersion(), QStringLiteral("6"));
    QCOMPARE(header.getMaskColor(), modColor::getReservedMaskColor());
    QImage snapshot(30, 20, QImage::Format_RGB32);
    snapshot.fill(Qt::gray);
    header.setSnapshot(std::make_shared<Picture>(snapshot));
    clsWKVHeader read;
    read.readObject(header.writeObject());
    QVERIFY(read.isSameAs(&header));
    QCOMPARE(read.getSnapshot()->getImage().size(), QSize(30, 20));

    header.setSnapshot(nullptr);
    // A missing picture is written as an empty tag, not left out. Reading it into the header that
    // still holds the first picture shows that the tag clears it.
    QVERIFY(header.writeObject().contains(QStringLiteral("<SNAPSHOT></SNAPSHOT>")));
    read.readObject(header.writeObject());
    QVERIFY(!read.getSnapshot());

    QString text = header.writeObject();
    // Makes two odd values: a colour depth of 300, which is not taken over so that the header
    // keeps the depth it started with, and a missing product, which reads as empty.
    text.replace(QStringLiteral("<BPP>%1</BPP>").arg(header.getBitsPerPixel()), QStringLiteral("<BPP>300</BPP>"));
    text.remove(QStringLiteral("<PRODUCT>%1</PRODUCT>").arg(header.getProduct()));
    clsWKVHeader odd;
    odd.readObject(text);
    QCOMPARE(odd.getProduct(), QString());
    QCOMPARE(odd.getBitsPerPixel(), header.getBitsPerPixel());

    clsWKVHeader a, b;
    a.setSnapshot(std::make_shared<Picture>(snapshot));
    b.assignObject(&a);
    // Assigning shares the picture instead of copying it. Setting the pointer to null afterwards
    // drops one reference, and the other header keeps its picture.
    QCOMPARE(b.getSnapshot(), a.getSnapshot());
    b.setSnapshot(nullptr);
    QVERIFY(a.getSnapshot());
}

void tst_Document::snapshots()
{
    clsDocument document;
    const auto front = document.getDesigns()->getCurrentDesign()->getFrontLayers();
    // Remembered so that the end of this part can show that drawing did not change the layer's
    // background settings.
    const quint32 colour = front->getBackgroundColor();
    const PicturePtr small = modSnapshot::createDocumentSnapshot(document, 0, 0, false); // divisor 4
    QVERIFY(small);
    // Twips to pixels by way of thousandths of an inch. At 96 dots per inch, 844 twips are about
    // 0.586 inch, or 56 pixels.
    const auto pixels = [](int twips) {
        return qRound(MeasuringUnits::toThousandths(MeasuringUnits::muTwips, twips) * DrawSurface::screenDotsPerInchX() / 1000);
    };
    // The default width of 3375 divided by 4 is 843.75, rounded to 844.
    QCOMPARE(small->getImage().size(), QSize(pixels(844), pixels(531)));
    const QImage image = modSnapshot::createDocumentSnapshot(document, 0, 1, false)->getImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(192, 192, 192)); // outside the rounded corner
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::white));
    QVERIFY(!front->getApplyBackgroundColor());
    QCOMPARE(front->getBackgroundColor(), colour);

    front->setApplyBackgroundColor(true);
    // Colours keep red in the lowest byte and blue in the third, so 0xFF0000 is blue here, not red
    // as in web notation.
    front->setBackgroundColor(0xFF0000);
    const QImage blue = modSnapshot::createDocumentSnapshot(document, 0, 4, false)->getImage();
    QCOMPARE(blue.pixelColor(blue.width() / 2, blue.height() / 2), QColor(Qt::blue));

    // Capturing starts before the file cases: a missing file, an empty one and one that is not a
    // document each give no picture, and none of them may raise a prompt.
    MessageCapture messages;
    QTemporaryDir dir;
    QVERIFY(!modSnapshot::getDocumentFileSnapshot(dir.filePath(QStringLiteral("missing.wkv"))));
    QFile empty(dir.filePath(QStringLiteral("empty.wkv")));
    empty.open(QIODevice::WriteOnly);
    empty.close();
    QVERIFY(!modSnapshot::getDocumentFileSnapshot(empty.fileName()));
    QFile other(dir.filePath(QStringLiteral("other.wkv")));
    other.open(QIODevice::WriteOnly);
    other.write("just text");
    other.close();
    QVERIFY(!modSnapshot::getDocumentFileSnapshot(other.fileName()));
    QVERIFY(messages.prompts.isEmpty());
}

QTEST_MAIN(tst_Document)
#include "tst_document.moc"
