/*
 * Checks the text object clsText and the text field clsTextField, which fills tags such as
 * <<FirstName>> from a database record. The helpers build small rich texts, and the tests then
 * save and reload objects, change properties, lay texts out or draw them on a DrawCanvas whose
 * pixels are examined. A layout is worked out from the text, its style and its reference point, so
 * recalculateBounds has to run before a straight text's box means anything. In print mode a text
 * field resolves its tags for the drawing and afterwards holds them again.
 */
#include "common/BadgeRecords.h"
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "objects/clsObject.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "render/modRTB.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "platform/TaggedTextSerializer.h"
#include "base/modDrawStatus.h"
#include "render/modRTF.h"
#include "base/modColor.h"
#include "util/modDefaults.h"

#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
using Box = QList<int>;
// Gives left, top, width and height as whole numbers, in the order the expected lists use.
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }

// Writes a single paragraph with one run. The paragraph mark gets the run's format too, so the
// whole text has one font, size and colour. Red is the lowest byte of the colour.
QString richText(const QString& text, double size, quint32 colour = 0, int alignment = 0)
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = size;
    f.colour = colour;
    RtfCodec::Paragraph p;
    p.alignment = alignment;
    p.runs = {{text, f}};
    p.markFormat = f;
    return RtfCodec::write({p});
}

// The style is a plain number, so a test can also pass 7, for which clsText has no layout.
std::unique_ptr<clsText> text(const QString& rtf, int style)
{
    auto t = std::make_unique<clsText>();
    t->setTextStyle(style);
    t->setTextRTF(rtf);
    return t;
}

// Returns the smallest rectangle around the pixels that pass the test. Uniting with the empty
// starting rectangle gives the first pixel alone, and with no match the result stays empty.
QRect ink(const QImage& image, const std::function<bool(QRgb)>& test)
{
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y)))
                r |= QRect(x, y, 1, 1);
    return r;
}

// The limits leave room for smoothed glyph edges, whose pixels are blends of the text colour and
// the white ground.
bool dark(QRgb p) { return qRed(p) < 120 && qGreen(p) < 120 && qBlue(p) < 120; }
bool reddish(QRgb p) { return qRed(p) > 150 && qGreen(p) < 100 && qBlue(p) < 100; }

// Builds a field with two tags and a database field for each, the way the record tests need it.
// The composite text is not set here, so synchronize or a drawing has to bring it in line with the
// text.
std::shared_ptr<clsTextField> nameField()
{
    auto field = std::make_shared<clsTextField>();
    field->getTextProperties()->setTextStyle(clsText::tsStraight);
    field->getTextProperties()->setTextRTF(richText(QStringLiteral("<<FirstName>> <<LastName>>"), 14));
    field->getTextProperties()->setCoordinates(100, 100, 1, 1);
    for (const QString& name : {QStringLiteral("FirstName"), QStringLiteral("LastName")}) {
        clsVFDatabase f;
        f.setFieldName(name);
        field->getCompositeField()->getVFList()->addVariableField(name, &f);
    }
    return field;
}
}

class tst_Text : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void newText();
    void persistence();
    void olderTexts();
    void properties();
    void layoutKeepsItsReferencePoint_data();
    void layoutKeepsItsReferencePoint();
    void geometry();
    void drawing();
    void wholeTextFonts();
    void textFieldParts();
    void textFieldDrawsTheRecord();
};

void tst_Text::newText()
{
    clsText t;
    // A new text is a box text of size 1 by 1 without a background colour, and its rich text is a
    // valid document with no characters in it.
    QCOMPARE(t.getTextStyle(), int(clsText::tsBox));
    QCOMPARE(boxOf(t.getBoundingBox()), (Box{0, 0, 1, 1}));
    QCOMPARE(t.getDrawProperties()->getDrawPattern(), 5);
    QVERIFY(!t.getUseBackColor());
    QVERIFY(t.IsEditable() && t.IsTransformable());
    QVERIFY(!t.getWysiwyg());
    QVERIFY(modRTF::isRtf(t.getTextRTF()));
    QCOMPARE(t.getTextStr(), QString());
    QCOMPARE(t.getFontName(), modDefaults::getDefaultFontName());
    QCOMPARE(t.getFontSize(), modDefaults::getDefaultFontSize());
}

void tst_Text::persistence()
{
    auto t = text(richText(QStringLiteral("Hello <b>"), 12), clsText::tsStraight);
    // The fractions show how saving rounds: halves go to the even neighbour, so 10.5 gives 10 and
    // 20.5 gives 20, while 100.4 gives 100 and 50.6 gives 51.
    t->setCoordinates(10.5, 20.5, 100.4, 50.6);
    t->setUseBackColor(true);
    t->setBackColor(0x123456);
    t->setWysiwyg(true);
    t->getStraightTextProperties()->setAngle(30);
    t->getTextBoxProperties()->setWordWrap(false);
    clsText back;
    back.readObject(t->writeObject());
    QCOMPARE(boxOf(back.getBoundingBox()), (Box{10, 20, 100, 51}));
    QCOMPARE(back.getTextRTF(), t->getTextRTF());
    QCOMPARE(back.getTextStyle(), int(clsText::tsStraight));
    QCOMPARE(back.getBackColor(), quint32(0x123456));
    QVERIFY(back.getUseBackColor() && back.getWysiwyg());
    QCOMPARE(back.getStraightTextProperties()->getAngle(), 30.0);
    QVERIFY(!back.getTextBoxProperties()->getWordWrap());

    // Missing items: no text empties it, editable reads true, back colour and style stay.
    const auto& s = TaggedTextSerializer::instance();
    clsText partial;
    // These values differ from those of a new text, so the checks below can tell an item that was
    // kept from one that was reset.
    partial.setTextStyle(clsText::tsCircular);
    partial.setBackColor(0xABCDEF);
    partial.setEditable(false);
    partial.readObject(s.writeBlock(QStringLiteral("Text"), s.writeBoolean(QStringLiteral("Wysiwyg"), false)));
    QCOMPARE(partial.getTextRTF(), QString());
    QVERIFY(partial.IsEditable());
    QCOMPARE(partial.getBackColor(), quint32(0xABCDEF));
    QCOMPARE(partial.getTextStyle(), int(clsText::tsCircular));
}

void tst_Text::olderTexts()
{
    clsText old;
    // The older coordinates are stored as height, width, left and top, so 500|800|100|200 becomes
    // a box at 100, 200 that is 800 wide and 500 high. Orientation 0 is read as straight text,
    // with the angle from its own item.
    old.readObject(QStringLiteral("<#COORDI#>500|800|100|200<##COORDI##><#RTFext#>{\\rtf1\\ansi old}<##RTFext##>"
                                  "<#RTFIE#>False<##RTFIE##><textorientation>0</textorientation>"
                                  "<#RTFAngle#>90<##RTFAngle##>"));
    QCOMPARE(boxOf(old.getBoundingBox()), (Box{100, 200, 800, 500}));
    QCOMPARE(old.getTextStr(), QStringLiteral("old"));
    QVERIFY(!old.IsEditable());
    QCOMPARE(old.getTextStyle(), int(clsText::tsStraight));
    QCOMPARE(old.getStraightTextProperties()->getAngle(), 90.0);
}

void tst_Text::properties()
{
    auto t = text(richText(QStringLiteral("x"), 10), clsText::tsBox);
    // setProperty reports whether something changed, so giving the pattern it already has returns
    // false.
    QVERIFY(!t->setProperty(prLinePattern, 5)); // the pattern it has
    QVERIFY(t->setProperty(prLinePattern, 0));
    QVERIFY(t->setProperty(prFillColor, 0x00FF00));
    QCOMPARE(t->getBackColor(), quint32(0x00FF00));
    // A property can be set although it says it is not editable: the fill colour was taken just
    // above.
    QVERIFY(!t->isPropertyEditable(prFillColor));
    QCOMPARE(t->getProperty(prAngleEditor).toInt(), 0);
    QVERIFY(!t->getProperty(prStraightText).toBool());

    // The first properties-applied gives a box text of no size its size, once.
    QVERIFY(t->setProperty(prPropertiesApplied, QVariant()));
    QCOMPARE(boxOf(t->getBoundingBox()).mid(2), (Box{500, 500}));
    // The box is put back to 1 by 1, and the second prPropertiesApplied must leave it so. If it
    // did not, a box made that small on purpose would jump back to 500 by 500.
    t->setCoordinates(0, 0, 1, 1);
    t->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 1, 1));
    QVERIFY(t->setProperty(prPropertiesApplied, QVariant()));
    QCOMPARE(boxOf(t->getBoundingBox()).mid(2), (Box{1, 1}));

    auto straight = text(richText(QStringLiteral("x"), 10), clsText::tsStraight);
    QCOMPARE(straight->getProperty(prAngleEditor).toInt(), 1);
    QVERIFY(straight->getProperty(prStraightText).toBool());
    // A straight text takes its size from its characters, so it must not get the 500 of a box
    // text.
    QVERIFY(straight->setProperty(prPropertiesApplied, QVariant()));
    QVERIFY(straight->getBoundingBox()->getWidth() != 500);

    // Style 7 has no layout: the angle falls back to 0 and recalculateBounds reports failure
    // instead of making up a size.
    auto odd = text(richText(QStringLiteral("x"), 10), 7);
    QCOMPARE(odd->getAngle(), 0.0);
    QVERIFY(!odd->recalculateBounds());
}

void tst_Text::layoutKeepsItsReferencePoint_data()
{
    QTest::addColumn<int>("alignment");
    QTest::newRow("left keeps the top-left corner") << int(RtfCodec::alLeft);
    QTest::newRow("centred keeps the top centre") << int(RtfCodec::alCenter);
    QTest::newRow("right keeps the top-right corner") << int(RtfCodec::alRight);
}

void tst_Text::layoutKeepsItsReferencePoint()
{
    QFETCH(int, alignment);
    auto t = text(richText(QStringLiteral("Grow"), 10, 0, alignment), clsText::tsStraight);
    t->setCoordinates(1000, 1000, 1, 1);
    // The first layout turns the 1 by 1 box into the real size of the text. The reference point is
    // measured after it, because before that the box says nothing about the text.
    QVERIFY(t->recalculateBounds());
    // Reads the box afresh at each call and returns the x that the alignment should hold still:
    // the left edge, the right edge or the middle.
    const auto anchor = [&] {
        const BoundingBoxPtr b = t->getBoundingBox();
        return alignment == RtfCodec::alLeft ? b->getXMin()
                                              : alignment == RtfCodec::alRight ? b->getXMax() : (b->getXMin() + b->getXMax()) / 2;
    };
    const int before = anchor();
    const int top = t->getBoundingBox()->getY();
    t->setFontSize(20);
    QVERIFY(t->recalculateBounds());
    // One unit of difference is allowed, because edges are whole numbers and the middle is a
    // halved sum. The top is compared exactly, since a larger font grows downwards.
    QVERIFY(qAbs(anchor() - before) <= 1);
    QCOMPARE(t->getBoundingBox()->getY(), top);
}

void tst_Text::geometry()
{
    auto t = text(richText(QStringLiteral("x"), 10), clsText::tsBox);
    t->setCoordinates(100.5, 200, 300, 100);
    // Moving keeps the fraction: 100.5 + 10 = 110.5.
    t->move(10, -5);
    QCOMPARE(t->getLeft(), 110.5);
    QCOMPARE(t->getTop(), 195.0);
    t->setCoordinates(10.5, 20, 300, 100);
    t->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 300, 100));
    // Resizing, unlike moving, leaves the position on whole units, so the left edge of 10.5 comes
    // back as 10.
    t->resize(400, 100);
    QCOMPARE(t->getLeft(), 10.0);

    auto arc = text(richText(QStringLiteral("x"), 10), clsText::tsCircular);
    arc->setCoordinates(0, 0, 2001, 2001);
    auto box = text(richText(QStringLiteral("x"), 10), clsText::tsBox);
    box->setCoordinates(0, 0, 2001, 2001);
    // The point lies in the corner of the square, about 1408 units from its centre, while a circle
    // filling the square has a radius of about 1000. A box text counts its whole rectangle.
    QVERIFY(!arc->isPointOnObject(5, 5));
    QVERIFY(box->isPointOnObject(5, 5));

    // Straight text rescaled by 2 doubles its position and its font sizes.
    auto straight = text(richText(QStringLiteral("Scale"), 10), clsText::tsStraight);
    // Left-aligned text keeps its left edge at 100 through the layout, so the factor of 2 puts it
    // at exactly 200.
    straight->setCoordinates(100, 100, 1, 1);
    straight->recalculateBounds();
    straight->rescale(2, 2);
    QCOMPARE(straight->getFontSize(), 20);
    QCOMPARE(straight->getBoundingBox()->getX(), 200);
}

void tst_Text::drawing()
{
    // A red straight text on the black panel prints black, then on the colour panel red.
    auto t = text(richText(QStringLiteral("Panel"), 20, 0x0000FF), clsText::tsStraight);
    t->setCoordinates(200, 200, 1, 1);
    // A canvas of its own for each panel keeps the ink of one drawing out of the checks of the
    // other.
    DrawCanvas black;
    black.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppBlack);
    t->draw(black.context);
    QVERIFY(!ink(black.image(), dark).isEmpty());
    QVERIFY(ink(black.image(), reddish).isEmpty());
    DrawCanvas colour;
    colour.context.getDrawAttributes().setCurrentPrintPanel(DrawAttributes::ppColour);
    t->draw(colour.context);
    QVERIFY(!ink(colour.image(), reddish).isEmpty());

    // A background without a line: a filled box behind the text.
    t->setUseBackColor(true);
    t->setBackColor(0x00FF00);
    DrawCanvas back;
    t->draw(back.context);
    // Ten object units make one pixel. The extra 1 steps inside the edge, so at 200 the pixel
    // looked at is 21, where the background shows and no smoothed edge does.
    const BoundingBoxPtr b = t->getBoundingBox();
    QCOMPARE(back.pixel(b->getXMin() / 10 + 1, b->getYMin() / 10 + 1), qRgb(0, 255, 0));

    // No layout for the style: the border is drawn, no text.
    auto odd = text(richText(QStringLiteral("none"), 20), 7);
    odd->setCoordinates(200, 200, 500, 300);
    // Pattern 0 gives the border a visible line, which the pattern of a new text does not.
    odd->getDrawProperties()->setDrawPattern(0);
    DrawCanvas bare;
    odd->draw(bare.context);
    QVERIFY(bare.countNotWhite() > 0);
    // The box covers pixels 20 to 70 across and 20 to 50 down. The rectangle checked lies inside
    // the border, where the text would have left ink.
    QVERIFY(bare.countNotWhite(QRect(25, 25, 40, 20)) == 0);
}

void tst_Text::wholeTextFonts()
{
    RtfCodec::CharFormat ten, fourteen;
    ten.fontName = fourteen.fontName = QStringLiteral("Arial");
    ten.pointSize = 10;
    fourteen.pointSize = 14;
    RtfCodec::Paragraph p;
    p.runs = {{QStringLiteral("ab"), ten}, {QStringLiteral("cd"), fourteen}};
    p.markFormat = fourteen;
    auto t = text(RtfCodec::write({p}), clsText::tsStraight);
    // Two sizes in one text have no common value, and 0 says so. Setting a size afterwards applies
    // to the whole text.
    QCOMPARE(t->getFontSize(), 0);
    t->setFontSize(12);
    QCOMPARE(t->getFontSize(), 12);
    const QString same = t->getTextRTF();
    t->setFontSize(12);
    QCOMPARE(t->getTextRTF(), same); // byte for byte
    t->setFontColor(0xFF0000);
    QCOMPARE(t->getFontColor(), quint32(0xFF0000));
    t->setFontName(QStringLiteral("Courier New"));
    QCOMPARE(t->getFontName(), QStringLiteral("Courier New"));

    // correctColors replaces one colour by another. The back colour equals the first argument here
    // and changes, while the second call looks for 0x999999, does not find it and changes nothing.
    t->setBackColor(modColor::getReservedMaskColor());
    t->correctColors(modColor::getReservedMaskColor(), 0x010203);
    QCOMPARE(t->getBackColor(), quint32(0x010203));
    t->correctColors(0x999999, 0x010203);
    QCOMPARE(t->getBackColor(), quint32(0x010203));

    auto unfitted = text(richText(QStringLiteral("x"), 10), clsText::tsBox);
    // With fitting off, the substituted text must be taken as it is, even at 30 points in a 1 by 1
    // box.
    unfitted->getTextBoxProperties()->setFitToBox(false);
    const QString given = richText(QStringLiteral("a long value that would not fit"), 30);
    unfitted->substituteTextRTF(given);
    QCOMPARE(unfitted->getTextRTF(), given);
}

void tst_Text::textFieldParts()
{
    clsTextField empty;
    QCOMPARE(empty.getTextProperties()->getTextRTF(), QString());
    QCOMPARE(empty.getCompositeField()->getCompositeText(), QString());
    QCOMPARE(empty.getCompositeField()->getVFList()->getNumberOfFields(), 0);
    QCOMPARE(empty.getObjectsOfType(3)->getNumberOfItems(), 0);

    const auto field = nameField();
    clsTextField back;
    back.readObject(field->writeObject());
    QCOMPARE(back.writeObject(), field->writeObject());

    clsTextField copy;
    copy.assignObject(field.get());
    // Changing the source after the assignment shows that the copy has a text of its own.
    field->getTextProperties()->setTextRTF(QStringLiteral("changed"));
    QVERIFY(copy.getTextProperties()->getTextRTF() != QStringLiteral("changed"));

    // The older layout: the composite text from "TextRTF", one database field per tag.
    const auto& s = TaggedTextSerializer::instance();
    clsTextField old;
    old.readObject(s.writeBlock(QStringLiteral("TextField"),
                                s.writeBlock(QStringLiteral("Text"), s.writeString(QStringLiteral("TextRTF"), "<<A>> <<B>>"))));
    QCOMPARE(old.getCompositeField()->getCompositeText(), QStringLiteral("<<A>> <<B>>"));
    QCOMPARE(old.getCompositeField()->getVFList()->getNumberOfFields(), 2);
    // The names come in the order of their tags in the text.
    QCOMPARE(old.getFieldNames(), (QStringList{"A", "B"}));

    QVERIFY(field->setProperty(prFontSize, 20));   // the text alone knows it
    // Field names are matched without regard to case.
    QVERIFY(field->containsDBField(QStringLiteral("firstname")));
    // The field gives its position in whole units, with halves going to the even neighbour: 100.5
    // becomes 100 and 101.5 becomes 102.
    field->getTextProperties()->setCoordinates(100.5, 101.5, 10, 10);
    QCOMPARE(field->getLeft(), 100);
    QCOMPARE(field->getTop(), 102);
}

void tst_Text::textFieldDrawsTheRecord()
{
    BadgeRecords records;
    QString reason;
    // The first two values of a row are the first and last name. The second row holds rich-text
    // commands, braces and Cyrillic letters for the check further down. Where the records cannot
    // be opened the test is skipped with the reason, not failed.
    if (!records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), QVariant(), QVariant()},
                       {QStringLiteral("{\\rtf1\\ansi \\b\\fs200 Big}"), QString::fromUtf8("Ли {x}"), QVariant(), QVariant()}},
                      &reason))
        QSKIP(qPrintable(reason));
    const auto field = nameField();
    const QString tags = field->getTextProperties()->getTextRTF();
    DrawCanvas canvas(400, 200);
    canvas.context.setDataSet(records.dataSet);
    canvas.context.setDrawMode(clsDrawContext::dmPrint);
    // nameField fills the text and the list of fields but not the composite text, so this has to
    // come before getFieldValue is asked for the record's values.
    field->synchronize();
    QCOMPARE(modRTF::getPlainText(field->getCompositeField()->getFieldValue(canvas.context)), QStringLiteral("Ann Lee"));
    {
        // The scope gathers failures of the drawing made while it exists. The braces end it here,
        // so the incomplete drawing further down is judged by a scope of its own.
        modDrawStatus::Scope drawing;
        field->draw(canvas.context);
        QVERIFY(!drawing.failed());
    }
    QVERIFY(canvas.countNotWhite() > 50);
    // Drawing puts the record's values in place of the tags. If they were not put back, the next
    // record would print the names of this one.
    QCOMPARE(field->getTextProperties()->getTextRTF(), tags); // the tags are back
    QCOMPARE(field->getCompositeField()->getCompositeText(), tags);

    // Values with rich-text specials and other scripts go in as plain text.
    records.session.getRecordset()->moveToNextRecord();
    QCOMPARE(modRTF::getPlainText(field->getCompositeField()->getFieldValue(canvas.context)),
             QString::fromUtf8("{\\rtf1\\ansi \\b\\fs200 Big} Ли {x}"));

    // A field the record lacks resolves to nothing and the drawing is not whole.
    clsVFDatabase missing;
    missing.setFieldName(QStringLiteral("Title"));
    // The records have no Title, but the field is in the list, so the failure comes from the
    // record and not from an unknown tag.
    field->getTextProperties()->setTextRTF(richText(QStringLiteral("<<Title>> <<LastName>>"), 14));
    field->getCompositeField()->getVFList()->addVariableField(QStringLiteral("Title"), &missing);
    modDrawStatus::Scope drawing;
    field->draw(canvas.context);
    QVERIFY(drawing.failed());

    // The design view shows the tags and needs no record.
    DrawCanvas design(400, 200);
    // This canvas has neither a data set nor the print mode, so the same field that just failed
    // can still be drawn with its tags.
    field->draw(design.context);
    QVERIFY(design.countNotWhite() > 50);
}

QTEST_MAIN(tst_Text)
#include "tst_text.moc"
