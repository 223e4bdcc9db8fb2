/*
 * Checks the defaults, the text form, the copying and the colour correction of clsDrawProperties
 * and clsFillProperties, and of the gradient that a fill owns. Values go in through setters, pass
 * through writeObject and readObject, assignObject or correctColors, and come back through getters
 * or isSameAs. The slots build their own objects, but the reserved colours belong to modColor,
 * outside any object, so the slot that changes them also has to reset them.
 */
#include "common/TestEnvironment.h"
#include "base/modColor.h"
#include "util/modStoredText.h"
#include "objects/clsDrawProperties.h"
#include "objects/clsFillProperties.h"
#include "platform/TaggedTextSerializer.h"

#include <QtTest>

class tst_DrawProperties : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the user folders are
    // switched before the application starts.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void defaults();
    void roundTripsAndEmptyText();
    void olderMarkers();
    void gradientIsOwnedNotShared();
    void reservedColourIsAvoided();
};

void tst_DrawProperties::defaults()
{
    const clsDrawProperties line;
    QCOMPARE(line.getDrawPattern(), 0);
    QCOMPARE(line.getDrawWidth(), 1.0);
    QCOMPARE(line.getDrawColor(), quint32(0x000000));
    const clsFillProperties fill;
    QCOMPARE(fill.getFillStyle(), int(clsFillProperties::fsPattern));
    QCOMPARE(fill.getfillPattern(), 0);
    QCOMPARE(fill.getFillColor(), quint32(0xFFFFFF));
    // Pen and fill colours differ by default: the gradient runs from the pen to the fill colour.
    QCOMPARE(fill.getGradientProperties()->getGradientType(), 0);
    QCOMPARE(fill.getGradientProperties()->getStartColor(), quint32(0x000000));
    QCOMPARE(fill.getGradientProperties()->getEndColor(), quint32(0xFFFFFF));
}

void tst_DrawProperties::roundTripsAndEmptyText()
{
    clsDrawProperties line;
    line.setDrawWidth(0.5);
    line.setDrawPattern(3);
    line.setDrawColor(0x123456);
    const QString text = line.writeObject();
    // The tags come out as pattern, colour, width although the width was set first. The colour is
    // written in decimal: 0x123456 is 1193046.
    QCOMPARE(TaggedTextSerializer::instance().readBlock(text, "DrawProperties"),
             QStringLiteral("<DrawPattern>3</DrawPattern><DrawColor>1193046</DrawColor><DrawWidth>0.5</DrawWidth>"));
    clsDrawProperties back;
    back.readObject(text);
    QVERIFY(back.isSameAs(&line));
    // Empty text must leave the object as it was, not reset it to defaults, so the values read
    // before are still there.
    back.readObject(QString());
    QVERIFY(back.isSameAs(&line));

    clsFillProperties fill;
    fill.setFillStyle(clsFillProperties::fsGradient);
    fill.setfillPattern(4);
    fill.setFillColor(0xABCDEF);
    fill.getGradientProperties()->setGradientType(10);
    fill.getGradientProperties()->setStartColor(0x0000FF);
    clsFillProperties fillBack;
    fillBack.readObject(fill.writeObject());
    QVERIFY(fillBack.isSameAs(&fill));
    fillBack.readObject(QString());
    QVERIFY(fillBack.isSameAs(&fill));
}

void tst_DrawProperties::olderMarkers()
{
    clsFillProperties fill;
    fill.setFillStyle(clsFillProperties::fsGradient);
    // The opening marker FILLSTYLE and the closing marker FillStyle differ in case and must still
    // pair up. The style is set to gradient beforehand, so a reader that stored the 2 as the style
    // would be caught. 16711680 is 0xFF0000.
    fill.readObject("<#FillColor#>255<##FillColor##><#FILLSTYLE#>2<##FillStyle##>"
                    "<#StartColor#>16711680<##StartColor##><#GradientStyle#>4<##GradientStyle##>");
    QCOMPARE(fill.getFillColor(), quint32(255));
    QCOMPARE(fill.getfillPattern(), 2);
    QCOMPARE(fill.getFillStyle(), int(clsFillProperties::fsGradient)); // the older "FillStyle" is the pattern
    QCOMPARE(fill.getGradientProperties()->getStartColor(), quint32(0xFF0000));
    QCOMPARE(fill.getGradientProperties()->getGradientType(), 4);
}

void tst_DrawProperties::gradientIsOwnedNotShared()
{
    clsFillProperties source;
    source.getGradientProperties()->setGradientType(7);
    clsFillProperties copy;
    copy.assignObject(&source);
    copy.getGradientProperties()->setGradientType(2);
    QCOMPARE(source.getGradientProperties()->getGradientType(), 7);

    std::shared_ptr<clsGradientProperties> none;
    // The pointer is passed by reference, so a null one comes back filled, while the fill keeps a
    // gradient of its own and is never left without one.
    source.setGradientProperties(none);
    QVERIFY(none); // the new default gradient is handed back
    QCOMPARE(source.getGradientProperties()->getGradientType(), 0);
    none->setGradientType(9);
    QCOMPARE(source.getGradientProperties()->getGradientType(), 0); // copied, not shared
}

void tst_DrawProperties::reservedColourIsAvoided()
{
    modColor::setReservedColorsForDepth(16); // mask pure blue, substitute 0xF40000
    clsDrawProperties line;
    line.setDrawColor(0xFF0000);
    line.correctColors(1, 2);
    QCOMPARE(line.getDrawColor(), quint32(0xF40000));
    // With five bits for blue, 0xFA and 0xFF both become 31 (250 / 8 and 255 / 8 rounded down),
    // while the substitute 0xF4 becomes 30 and stays distinct.
    line.setDrawColor(0xFA0000); // shown as the same blue at 16 bits
    line.correctColors(0xFA0000, 0);
    QCOMPARE(line.getDrawColor(), quint32(0xF40000));

    clsFillProperties fill;
    fill.setFillColor(0xFF0000);
    fill.getGradientProperties()->setStartColor(0xFF0000);
    fill.correctColors(0, 0);
    QCOMPARE(fill.getFillColor(), quint32(0xF40000));
    QCOMPARE(fill.getGradientProperties()->getStartColor(), quint32(0xFF0000)); // not the gradient's
    fill.getGradientProperties()->correctColors(0, 0);
    QCOMPARE(fill.getGradientProperties()->getStartColor(), quint32(0xF40000));

    // At 32 bits pure blue passes unchanged. Ending on this depth also keeps the 16-bit
    // substitution from reaching code that runs later.
    modColor::setReservedColorsForDepth(32);
    line.setDrawColor(0xFF0000);
    line.correctColors(0, 0);
    QCOMPARE(line.getDrawColor(), quint32(0xFF0000));
}

QTEST_MAIN(tst_DrawProperties)
#include "tst_drawproperties.moc"
