/*
 * Covers the drawing structure from a single layer through the stacked layers of a side and the
 * two sides of a design to the collection of designs. The drawing tests put plain boxes into
 * layers, draw them on a small white canvas and read single pixels back; the others check
 * defaults, naming, order, copying and the written text, including older forms. Positions count
 * from 1, and position 1 lies on top. A side also takes account of the server mark in the
 * application's security policy, so the application set by one test has to be removed before the
 * next.
 */
#include "app/clsApp.h"
#include "base/modApp.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "company/clsQuendelServerConfiguration.h"
#include "company/clsQuendelServerData.h"
#include "base/clsUpdateArea.h"
#include "base/modColor.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
// Red sits in the lowest byte and blue in the highest, the reverse of the usual RRGGBB notation.
constexpr quint32 kRed = 0x0000FF;
constexpr quint32 kBlue = 0xFF0000;

// The default box covers the left half of the canvas below: 500 by 1000 thousandths is 50 by 100
// pixels. Pixel (20, 50) is therefore inside it and (80, 20) outside.
ObjectPtr filledBox(quint32 colour, int x = 0, int y = 0, int w = 500, int h = 1000)
{
    auto o = std::make_shared<clsObject>();
    o->setObjectData(otRectangle, nullptr);
    o->reshape(x, y, w, h);
    o->setProperty(prFillColor, colour);
    // The outline takes the fill colour, so a pixel on the edge reads like one inside.
    o->setProperty(prLineColor, colour);
    o->setProperty(prFillPattern, 0);
    return o;
}

LayerPtr layerWith(const ObjectPtr& object, quint8 opacity = 100)
{
    auto layer = std::make_shared<clsLayer>();
    ObjectPtr o = object;
    layer->getObjects()->addObject(o);
    layer->setOpacity(opacity);
    return layer;
}

// A white 100 by 100 picture box at 100 dots per inch: one pixel is ten thousandths.
struct Canvas {
    std::shared_ptr<DrawSurface> surface = std::make_shared<DrawSurface>(100, 100, 100, 100);
    clsDrawContext context;
    Canvas()
    {
        // The colour has to be set before clear, which paints the surface with it.
        surface->backColor = 0xFFFFFF;
        surface->clear();
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
        // Without this the side's own background could cover the white that the tests take to mean
        // "nothing drawn".
        context.getDesignContext().setDrawBackground(false);
    }
    QColor at(int x, int y)
    {
        // Painting has to be ended before the image is read, so that all that was drawn is in it.
        surface->endPainting();
        return surface->image().pixelColor(x, y);
    }
};

QStringList layerNames(const clsCollLayers& layers)
{
    // Lists the names from the top layer downwards.
    QStringList names;
    for (int i = 1; i <= layers.getNumberOfLayers(); ++i)
        names << layers.getLayerItem(i)->getLayerName();
    return names;
}
}

class tst_Layers : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Runs after each test function and each data row, even a failed one, so a server mark
    // switched on by one test cannot make the sides of the next translucent.
    void cleanup() { modApp::setApp(nullptr); }
    void layerDefaultsAndRoundTrip();
    void olderLayerText();
    void layerDrawGate_data();
    void layerDrawGate();
    void newSideAndLayerNames();
    void drawingOrderPutsPositionOneOnTop();
    void translucency();
    void blendingAtOpacity_data();
    void blendingAtOpacity();
    void watermarkBlendsOverTheSide();
    void sidePersistenceAndOlderLists();
    void designSidesAndQueries();
    void designCollection();
};

void tst_Layers::layerDefaultsAndRoundTrip()
{
    clsLayer layer;
    QCOMPARE(layer.getLayerName(), QString());
    QCOMPARE(layer.getOpacity(), quint8(100));
    QVERIFY(layer.isVisible());
    QCOMPARE(layer.getPrintability()->getPrintCriteria(), int(clsPrintability::pcAlways));
    QCOMPARE(layer.getObjects()->getNumberOfObjects(), 0);
    // An empty layer still answers for its own panel, which is colour by default, and for no other
    // panel tested here.
    QVERIFY(layer.doesLayerContainObjectsOnPanel(clsPrintability::ppColour));
    QVERIFY(!layer.doesLayerContainObjectsOnPanel(clsPrintability::ppBlack));
    // The layer's own print criterion is enough to link it to the database; it holds no objects
    // and no further argument is given.
    layer.getPrintability()->setPrintCriteria(clsPrintability::pcWhenRecordMatches);
    QVERIFY(layer.isLinkedWithDB(nullptr));

    clsLayer full;
    // The values set here differ from the defaults, so an item lost in writing or reading makes
    // isSameAs fail.
    full.setLayerName(QStringLiteral("Vorderseite – 表"));
    full.setOpacity(40);
    full.setVisible(false);
    full.getPrintability()->setPrintPanel(clsPrintability::ppUltraviolet);
    ObjectPtr o = filledBox(kRed);
    full.getObjects()->addObject(o);
    clsLayer read;
    read.readObject(full.writeObject());
    QVERIFY(read.isSameAs(&full));
    clsLayer copy;
    copy.assignObject(&full);
    copy.getObjects()->getObjectItem(1)->move(5, 5);
    QVERIFY(!copy.isSameAs(&full)); // an independent copy
    // Null does not leave the layer without a list: it gets an empty one. In the same way a null
    // printability below brings back the defaults.
    copy.setObjects(nullptr);
    QCOMPARE(copy.getObjects()->getNumberOfObjects(), 0);
    copy.setPrintability(nullptr);
    QCOMPARE(copy.getPrintability()->getPrintPanel(), int(clsPrintability::ppColour));

    QString withoutOpacity = full.writeObject();
    // Must match the written text exactly. If the opacity or the format changes, remove finds
    // nothing, 40 is read back and the check for 100 fails.
    withoutOpacity.remove(QStringLiteral("<LayerOpacity>40</LayerOpacity>"));
    withoutOpacity.remove(QStringLiteral("<IsLayerVisible>False</IsLayerVisible>"));
    clsLayer fresh;
    fresh.readObject(withoutOpacity);
    QCOMPARE(fresh.getOpacity(), quint8(100));
    QVERIFY(fresh.isVisible());
}

void tst_Layers::olderLayerText()
{
    // The older form marks items as <#NAME#>value<##NAME##>, has no enclosing tag, and may be in
    // capitals or small letters.
    for (const QString& text : {QStringLiteral("<#LAYERNAME#>Front<##LAYERNAME##><#LAYEROPACITY#>30<##LAYEROPACITY##>"),
                                QStringLiteral("<#layername#>Front<##layername##><#layeropacity#>30<##layeropacity##>")}) {
        clsLayer layer;
        layer.readObject(text);
        QCOMPARE(layer.getLayerName(), QStringLiteral("Front"));
        QCOMPARE(layer.getOpacity(), quint8(30));
    }
}

void tst_Layers::layerDrawGate_data()
{
    // In these rows draw mode 1 is printing and 0 is designing. Panels are 1 for colour, 2 for
    // black and 3 for ultraviolet; a current panel of 0 means that no single panel is being drawn.
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("drawHidden");
    QTest::addColumn<int>("drawMode");
    QTest::addColumn<int>("criteria");
    QTest::addColumn<int>("layerPanel");
    QTest::addColumn<int>("objectPanel");
    QTest::addColumn<bool>("showUV");
    QTest::addColumn<int>("currentPanel");
    QTest::addColumn<bool>("draws");
    QTest::newRow("visible") << true << false << 0 << 0 << 1 << 1 << true << 0 << true;
    QTest::newRow("hidden") << false << false << 0 << 0 << 1 << 1 << true << 0 << false;
    QTest::newRow("hidden for thumbnails") << false << true << 0 << 0 << 1 << 1 << true << 0 << true;
    QTest::newRow("never prints, printing") << true << false << 1 << 1 << 1 << 1 << true << 0 << false;
    QTest::newRow("never prints, designing") << true << false << 0 << 1 << 1 << 1 << true << 0 << true;
    QTest::newRow("ultraviolet hidden on screen") << true << false << 0 << 0 << 3 << 1 << false << 0 << false;
    QTest::newRow("ultraviolet shown on screen") << true << false << 0 << 0 << 3 << 1 << true << 0 << true;
    // The object is a colour object, yet it is drawn: a layer set to black takes its whole content
    // into the black pass.
    QTest::newRow("black layer in black pass") << true << false << 0 << 0 << 2 << 1 << true << 2 << true;
    QTest::newRow("ultraviolet layer in black pass") << true << false << 0 << 0 << 3 << 1 << true << 2 << false;
    // On a colour layer the object's own panel decides. With object panel 1 nothing appears in the
    // black pass; with 2, in the next row, the box is drawn.
    QTest::newRow("colour layer, colour object, black pass") << true << false << 0 << 0 << 1 << 1 << true << 2 << false;
    QTest::newRow("colour layer, black object, black pass") << true << false << 0 << 0 << 1 << 2 << true << 2 << true;
}

void tst_Layers::layerDrawGate()
{
    QFETCH(bool, visible);
    QFETCH(bool, drawHidden);
    QFETCH(int, drawMode);
    QFETCH(int, criteria);
    QFETCH(int, layerPanel);
    QFETCH(int, objectPanel);
    QFETCH(bool, showUV);
    QFETCH(int, currentPanel);
    QFETCH(bool, draws);
    Canvas canvas;
    const ObjectPtr box = filledBox(kRed);
    box->getPrintability()->setPrintPanel(objectPanel);
    const LayerPtr layer = layerWith(box);
    layer->setVisible(visible);
    layer->getPrintability()->setPrintCriteria(criteria);
    layer->getPrintability()->setPrintPanel(layerPanel);
    canvas.context.setDrawMode(drawMode);
    canvas.context.setShowUVObjects(showUV);
    canvas.context.getDrawAttributes().setDrawHiddenLayers(drawHidden);
    canvas.context.getDrawAttributes().setCurrentPrintPanel(currentPanel);
    layer->draw(canvas.context);
    // Any colour but white at a pixel inside the box means that the layer was drawn.
    QCOMPARE(canvas.at(20, 50) != QColor(Qt::white), draws);
    // The flag lives in attributes shared by everything drawn with this context. Left on by one
    // layer, it would carry over to the next.
    QVERIFY(!canvas.context.getDrawAttributes().getDrawAllPanels());
}

void tst_Layers::newSideAndLayerNames()
{
    clsCollLayers side;
    QCOMPARE(layerNames(side), QStringList({"Layer 1"}));
    QCOMPARE(side.getCurrentLayerIndex(), 1);
    QVERIFY(!side.getApplyBackgroundColor() && !side.getApplyBackgroundImage() && !side.getBackgroundImage());
    // The default is white as avoidReservedColor returns it, so the expected value has to pass
    // through the same function.
    QCOMPARE(side.getBackgroundColor(), modColor::avoidReservedColor(0xFFFFFF));
    // A side keeps at least one layer, so removing the only one is refused.
    QVERIFY(!side.removeLayer(1));
    auto third = std::make_shared<clsLayer>();
    third->setLayerName(QStringLiteral("Layer 3"));
    side.addLayer(third);
    auto unnamed = std::make_shared<clsLayer>();
    // The side holds two layers now, so the next number by count would be 3. That name is taken,
    // and the layer becomes "Layer 4"; the unused "Layer 2" is not filled in. New layers go on top
    // and become the current one.
    side.addLayer(unnamed);
    QCOMPARE(layerNames(side), QStringList({"Layer 4", "Layer 3", "Layer 1"}));
    QCOMPARE(side.getCurrentLayer(), unnamed);
    QVERIFY(side.removeLayer(1));
    QCOMPARE(side.getCurrentLayerIndex(), 1); // moved on to the next layer first
}

void tst_Layers::drawingOrderPutsPositionOneOnTop()
{
    Canvas canvas;
    clsCollLayers side;
    ObjectPtr bottom = filledBox(kRed);
    // Both boxes cover the same area, so the colour at the pixel shows which layer was drawn last:
    // the blue one, added later and so at position 1.
    side.getLayerItem(1)->getObjects()->addObjectToBottom(bottom);
    side.addLayer(layerWith(filledBox(kBlue)));
    side.draw(canvas.context);
    QCOMPARE(canvas.at(20, 50), QColor(Qt::blue));
    std::shared_ptr<clsUpdateArea> none;
    // The result is true although the area stays null, so a caller has to test the area itself
    // before using it.
    QVERIFY(side.translucentDraw(canvas.context, none));
    QVERIFY(!none); // not translucent: plain drawing, no area handed back
}

void tst_Layers::translucency()
{
    clsCollLayers side;
    QVERIFY(!side.isTranslucent());
    // At 50 this layer would make the side translucent, but a hidden layer does not count.
    auto hidden = layerWith(filledBox(kRed), 50);
    hidden->setVisible(false);
    side.addLayer(hidden);
    QVERIFY(!side.isTranslucent());
    // Position 2 is the layer the side began with. It is visible but empty, and 99 is already
    // enough to make the side translucent.
    side.getLayerItem(2)->setOpacity(99);
    QVERIFY(side.isTranslucent());

    Canvas canvas;
    std::shared_ptr<clsUpdateArea> area;
    QVERIFY(side.translucentDraw(canvas.context, area));
    QVERIFY(area);
    // One tile covers the whole canvas: 100 pixels at ten thousandths each give a width of 1000.
    QCOMPARE(area->getNumberOfTiles(), 1);
    QCOMPARE(area->getTile(1)->getWidth(), 1000);

    // Moves are relative and add up: x goes from 0 to 100 and back to 0, y from 0 to 50 and back.
    side.move(100, 50);
    QCOMPARE(side.getOriginX(), 100);
    side.move(-100, -50);
    QCOMPARE(side.getOriginY(), 0);
}

void tst_Layers::blendingAtOpacity_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("green"); // of the red box over white: 255 × (1 − opacity)
    QTest::newRow("0 changes nothing") << 0 << 255;
    // 255 × 0.5 is 127.5, so the test below allows a difference of 2 for rounding.
    QTest::newRow("50 mixes") << 50 << 127;
    QTest::newRow("100 replaces") << 100 << 0;
}

void tst_Layers::blendingAtOpacity()
{
    QFETCH(int, opacity);
    QFETCH(int, green);
    Canvas canvas;
    clsCollLayers side;
    side.addLayer(layerWith(filledBox(kRed), quint8(opacity)));
    // A second, half-opaque layer keeps the side on the translucent path at every opacity.
    side.addLayer(layerWith(filledBox(kBlue, 600, 600, 100, 100), 50));
    std::shared_ptr<clsUpdateArea> area;
    QVERIFY(side.translucentDraw(canvas.context, area));
    const QColor inside = canvas.at(20, 50);
    // Red and white both have full red, so this channel stays at 255 at any opacity. Green and
    // blue fall together as the box grows more opaque.
    QCOMPARE(inside.red(), 255);
    QVERIFY2(qAbs(inside.green() - green) <= 2, qPrintable(QString::number(inside.green())));
    QVERIFY(qAbs(inside.blue() - green) <= 2);
    // Column 80 lies right of the red box, which ends at pixel 50, and of the blue one, which
    // covers 60 to 70. A blended layer must leave such pixels untouched.
    QCOMPARE(canvas.at(80, 20), QColor(Qt::white)); // where the layer painted nothing
}

void tst_Layers::watermarkBlendsOverTheSide()
{
    auto app = std::make_shared<clsApp>();
    app->getServerData()->loadServerData();
    modApp::setApp(app);
    // This is the live policy of the installed application, not a copy: the changes below take
    // effect in the side without handing it over.
    const auto policy = app->getServerData()->getServerConfiguration()->getSecurityPolicy();
    QImage mark(10, 10, QImage::Format_RGB32);
    mark.fill(Qt::black);
    policy->setServerMark(std::make_shared<Picture>(mark));
    policy->setOverlayServerMark(true);
    policy->setServerMarkOpacity(100);

    clsCollLayers side;
    // The side's own layer is fully opaque, so only the mark's opacity can change the answer, as
    // it does at 50.
    QVERIFY(!side.isTranslucent()); // an opaque watermark draws plainly
    policy->setServerMarkOpacity(50);
    QVERIFY(side.isTranslucent());

    clsDocument document; // the watermark covers the document's area
    Canvas canvas;
    canvas.context.setDocument(&document);
    std::shared_ptr<clsUpdateArea> area;
    QVERIFY(side.translucentDraw(canvas.context, area));
    // Black at half opacity over white gives about 127 in each channel.
    QVERIFY2(qAbs(canvas.at(50, 50).green() - 127) <= 2, qPrintable(canvas.at(50, 50).name()));
    canvas.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    Canvas blackPass;
    blackPass.context.setDocument(&document);
    blackPass.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    // The mark is black, yet it must not appear in the black pass: the canvas stays white.
    side.drawOverlay(blackPass.context, nullptr);
    QCOMPARE(blackPass.at(50, 50), QColor(Qt::white));
}

void tst_Layers::sidePersistenceAndOlderLists()
{
    clsCollLayers side;
    side.addLayer(layerWith(filledBox(kRed), 70));
    side.setApplyBackgroundColor(true);
    side.setBackgroundColor(0x00FF00);
    side.setApplyBackgroundImage(true);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::green);
    side.setBackgroundImage(std::make_shared<Picture>(image));
    // With two layers, 2 differs from the default index 1, so the round trip shows that the index
    // is written.
    side.setCurrentLayerIndex(2);
    clsCollLayers read;
    read.readObject(side.writeObject());
    QVERIFY(read.isSameAs(&side));
    QCOMPARE(read.getOriginX(), 0);

    QString withoutColour = side.writeObject();
    // The colour is written in decimal: 0x00FF00 is 65280.
    withoutColour.remove(QStringLiteral("<BackgroundColor>65280</BackgroundColor>"));
    // Read into an object that still holds the green from before. The missing item must bring back
    // the default, not leave the old value.
    read.readObject(withoutColour);
    QCOMPARE(read.getBackgroundColor(), modColor::avoidReservedColor(0xFFFFFF));

    clsCollLayers older;
    // In older lists a LAY marker in either case closes each layer, and text after the last marker
    // is dropped: "rest" makes no third layer.
    older.readObject(QStringLiteral("<#LAYERNAME#>A<##LAYERNAME##><##LAY##><#LAYERNAME#>B<##LAYERNAME##><##lay##>rest"));
    QCOMPARE(layerNames(older), QStringList({"A", "B"}));
    QCOMPARE(older.getCurrentLayerIndex(), 1);
    // Text without a marker is not taken for a list, so the layers A and B stay as they are.
    older.readObject(QStringLiteral("no marker at all"));
    QCOMPARE(layerNames(older), QStringList({"A", "B"}));
    ObjectPtr o = filledBox(kRed);
    older.getLayerItem(1)->getObjects()->addObject(o);
    // Empty text does reset the layers, unlike text without a marker: the object added just before
    // is gone.
    older.readObject(QString());
    QCOMPARE(older.getLayerItem(1)->getObjects()->getNumberOfObjects(), 0);
}

void tst_Layers::designSidesAndQueries()
{
    clsDesign design;
    QCOMPARE(design.getObjectName(), QString());
    QCOMPARE(design.getDesignSide(), 0);
    QVERIFY(!design.getDoubleSided());
    QVERIFY(design.getFrontLayers() != design.getBackLayers());
    QCOMPARE(design.getLayers(2), design.getBackLayers());
    // The back cannot become current while the design is single sided; the front stays in use
    // although 2 was set.
    design.setDesignSide(2);
    QCOMPARE(design.getCurrentLayers(), design.getFrontLayers());
    design.setDesignSide(0);

    ObjectPtr back = filledBox(kRed);
    design.getBackLayers()->getLayerItem(1)->getObjects()->addObject(back);
    ObjectPtr front = filledBox(kBlue);
    design.getFrontLayers()->getLayerItem(1)->getObjects()->addObject(front);
    // The back holds a rectangle too, but a single-sided design leaves it out of queries and
    // property changes. Once double sided, the same query finds both, the front's first.
    QCOMPARE(design.getObjectsOfType(otRectangle)->getNumberOfItems(), 1);
    // False means that nothing changed, not that the property is unknown.
    QVERIFY(!design.setProperty(prLineColor, kBlue)); // the front holds it already; the back is left
    QCOMPARE(back->getProperty(prLineColor).toUInt(), kRed);
    design.setDoubleSided(true);
    QCOMPARE(design.getObjectsOfType(otRectangle)->getNumberOfItems(), 2);
    QCOMPARE(design.getObjectsOfType(otRectangle)->getItem(1), PersistentPtr(front));
    design.move(10, 0);
    QCOMPARE(back->getBoundingBox()->getX(), 10);

    const LayersPtr frontSide = design.getFrontLayers();
    // Null empties the side but keeps the same collection object, so pointers held elsewhere, such
    // as frontSide, still refer to the design's front.
    design.setFrontLayers(nullptr);
    QCOMPARE(design.getFrontLayers(), frontSide);
    QCOMPARE(frontSide->getLayerItem(1)->getObjects()->getNumberOfObjects(), 0);

    design.setObjectName(QStringLiteral("Badge"));
    design.setDesignSide(1);
    clsDesign read;
    read.readObject(design.writeObject());
    QVERIFY(read.isSameAs(&design));
    clsDesign bare;
    bare.readObject(QStringLiteral("<Design>\r\n<ObjectName>x</ObjectName>\r\n</Design>"));
    QCOMPARE(bare.getDesignSide(), 0);
    QVERIFY(!bare.getDoubleSided());

    clsDesign layered;
    for (const char* name : {"L2", "L3"}) {
        auto l = std::make_shared<clsLayer>();
        l->setLayerName(QString::fromLatin1(name));
        layered.getFrontLayers()->addLayer(l);
    }
    // Each layer was added on top, so the order is L3, L2, Layer 1. Moving position 1 to 9 stops
    // at the last place and puts L3 at the bottom.
    layered.repositionLayer(1, 9);
    QCOMPARE(layerNames(*layered.getFrontLayers()), QStringList({"L2", "Layer 1", "L3"}));
}

void tst_Layers::designCollection()
{
    clsCollDesigns designs;
    QCOMPARE(designs.getNumberOfDesigns(), 1);
    QCOMPARE(designs.getCurrentDesign()->getObjectName(), QStringLiteral("Design 1"));
    // As with layers, the last design cannot be removed.
    QVERIFY(!designs.removeDesign(1));
    auto second = std::make_shared<clsDesign>();
    QVERIFY(designs.addDesign(second));
    // An unnamed design is named when it is added; it goes to the end and becomes the current one.
    QCOMPARE(second->getObjectName(), QStringLiteral("Design 2"));
    QCOMPARE(designs.getCurrentDesignIndex(), 2);
    designs.addDesign(std::make_shared<clsDesign>());
    // Three designs with the middle one current: an index that was lost and fell back to the first
    // or the last would be noticed.
    designs.setCurrentDesignIndex(2);

    clsCollDesigns read;
    read.readObject(designs.writeObject());
    QCOMPARE(read.getNumberOfDesigns(), 3);
    QCOMPARE(read.getCurrentDesignIndex(), 2);
    QVERIFY(read.isSameAs(&designs));
    clsCollDesigns copy;
    copy.assignObject(&designs);
    QVERIFY(copy.isSameAs(&designs));
    // The copy holds equal designs of its own, not the same objects.
    QVERIFY(copy.getDesign(1) != designs.getDesign(1));

    QVERIFY(designs.removeDesign(3));
    // Removes the current design, after which the remaining one has to become current.
    QVERIFY(designs.removeDesign(2));
    QCOMPARE(designs.getCurrentDesign()->getObjectName(), QStringLiteral("Design 1"));
    // With no current design, property calls answer false or an invalid value instead of failing.
    designs.setCurrentDesign(nullptr);
    QVERIFY(!designs.setProperty(prLineColor, 1) && !designs.isPropertyTrue(prLineColor));
    QVERIFY(!designs.getProperty(prLineColor).isValid());
}

QTEST_MAIN(tst_Layers)
#include "tst_layers.moc"
