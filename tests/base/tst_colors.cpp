/*
 * Checks the colour helpers: the reserved mask colour and its substitute at each colour depth, the
 * interface shades, the translation of system colours and the custom palette. Colours are written
 * 0xBBGGRR, with red in the lowest byte. The reserved pair is module state:
 * setReservedColorsForDepth() changes it and avoidReservedColor() works from it, so a test sets
 * the depth first.
 */
#include "base/modColor.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"

#include <QGuiApplication>
#include <QImage>
#include <QtTest>

#include <array>
#include <vector>

class tst_Colors : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    // Restores the reserved colours after each test, so that a depth chosen here does not carry
    // over into the next.
    void cleanup() { modColor::initializeReservedColors(); }
    void reservedColorsByDepth_data();
    void reservedColorsByDepth();
    void avoidingTheMaskColour_data();
    void avoidingTheMaskColour();
    void interfaceColours();
    void translatedColours_data();
    void translatedColours();
    void customColours();
};

void tst_Colors::reservedColorsByDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<uint>("mask");
    QTest::addColumn<uint>("substitute");
    QTest::newRow("8 bits") << 8 << 0xFF0000u << 0x800000u;
    QTest::newRow("15 bits") << 15 << 0xFF0000u << 0xF40000u;
    QTest::newRow("16 bits") << 16 << 0xFF0000u << 0xF40000u;
    QTest::newRow("24 bits") << 24 << 0xFFFEFFu << 0xFFFFFFu;
    QTest::newRow("32 bits") << 32 << 0xFFFEFFu << 0xFFFFFFu;
}

void tst_Colors::reservedColorsByDepth()
{
    QFETCH(int, depth);
    QFETCH(uint, mask);
    QFETCH(uint, substitute);
    QCOMPARE(modColor::getReservedMaskColorForDepth(depth), mask);
    QCOMPARE(modColor::getSubstituteColorForDepth(depth), substitute);
    // The lookups above take the depth as an argument; this call stores the pair that the getters
    // without an argument return.
    modColor::setReservedColorsForDepth(depth);
    QCOMPARE(modColor::getReservedMaskColor(), mask);
    QCOMPARE(modColor::getReservedSubstituteColor(), substitute);
}

void tst_Colors::avoidingTheMaskColour_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("shown");
    QTest::newRow("32: the mask itself") << 32 << 0xFFFEFFu << 0xFFFFFFu;
    QTest::newRow("32: one red step off") << 32 << 0xFFFFFEu << 0xFFFFFEu;
    QTest::newRow("32: one blue step off") << 32 << 0xFEFEFFu << 0xFEFEFFu;
    // Five bits per channel remain: 0xFC and 0xFF both become 31 and 0x03 becomes 0, so the colour
    // would show as the mask. 0xF0 becomes 30 and is left alone.
    QTest::newRow("16: shown as the mask") << 16 << 0xFC0003u << 0xF40000u;
    QTest::newRow("16: another blue") << 16 << 0xF00000u << 0xF00000u;
    // 0xC0 shares its top two bits with 0xFF, and 0x1F has its top three clear, so the colour
    // falls on the mask. 0x80 lacks the second bit and stays.
    QTest::newRow("8: shown as the mask") << 8 << 0xC01F1Fu << 0x800000u;
    QTest::newRow("8: a darker blue") << 8 << 0x800000u << 0x800000u;
}

void tst_Colors::avoidingTheMaskColour()
{
    QFETCH(int, depth);
    QFETCH(uint, colour);
    QFETCH(uint, shown);
    modColor::setReservedColorsForDepth(depth);
    QCOMPARE(modColor::avoidReservedColor(colour), shown);
}

void tst_Colors::interfaceColours()
{
    modColor::setReservedColorsForDepth(32);
    // The shades lie 0x1E apart in each channel: 0xB4 + 0x1E = 0xD2 for the light one, 0xB4 - 0x1E
    // = 0x96 for the dark one.
    QCOMPARE(modColor::getInterfaceColor(), 0xB4BCC0u);
    QCOMPARE(modColor::getLightInterfaceColor(), 0xD2DADEu);
    QCOMPARE(modColor::getLighterInterfaceColor(), 0xF0F8FCu);
    QCOMPARE(modColor::getDarkInterfaceColor(), 0x969EA2u);
    QCOMPARE(modColor::getDarkestInterfaceColor(), 0x788084u);
    QCOMPARE(modColor::getShadowInterfaceColor(), 0x5A6266u);
    // The button face is the system's own, unless it would show as the mask.
    const quint32 face = modColor::getButtonFaceColor();
    QVERIFY(face != 0);
    QCOMPARE(modColor::getInterfaceButtonFaceColor(), modColor::avoidReservedColor(face));
    QCOMPARE(modColor::getInterfaceBackColor(), modColor::getInterfaceButtonFaceColor());
}

void tst_Colors::translatedColours_data()
{
    QTest::addColumn<uint>("ole");
    QTest::addColumn<uint>("expected"); // 1 stands for the button face of this system
    QTest::newRow("plain colour") << 0x123456u << 0x123456u;
    // The top byte 0x02 only marks the kind of colour and is dropped.
    QTest::newRow("palette-relative colour") << 0x02123456u << 0x123456u;
    // The high bit marks a system colour and the low byte is its index, here 15 for the button
    // face.
    QTest::newRow("button face") << 0x8000000Fu << 1u;
    QTest::newRow("system index past the last") << 0x8000001Fu << 0xABCDEFu;
    QTest::newRow("no kind of colour") << 0x05123456u << 0xABCDEFu;
}

void tst_Colors::translatedColours()
{
    QFETCH(uint, ole);
    QFETCH(uint, expected);
    // The second argument is the fallback, returned for an index or a kind that does not exist.
    QCOMPARE(modColor::translateColor(ole, 0xABCDEF), expected == 1 ? modColor::getButtonFaceColor() : expected);
}

void tst_Colors::customColours()
{
    std::array<quint32, 16> colours{};
    QVERIFY(modColor::initializeCustomColors(colours));
    // Sixteen greys fall by 14 a step, from 241 to 241 - 15 × 14 = 31, which is 0x1F.
    QCOMPARE(colours.front(), 0xF1F1F1u);
    QCOMPARE(colours.at(1), 0xE3E3E3u);
    QCOMPARE(colours.back(), 0x1F1F1Fu);

    MessageCapture messages;
    // Ten places are too few for sixteen colours. The call must refuse, report once and leave the
    // filler value 7 in all of them.
    std::vector<quint32> tooFew(10, 7);
    QVERIFY(!modColor::initializeCustomColors(tooFew));
    QCOMPARE(messages.count(QStringLiteral("initializeCustomColors")), 1);
    QCOMPARE(tooFew, std::vector<quint32>(10, 7));
}

QTEST_MAIN(tst_Colors)
#include "tst_colors.moc"
