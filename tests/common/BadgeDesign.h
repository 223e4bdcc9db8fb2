/*
 * Composes a sample badge in its constructor and draws it into whatever context a test supplies.
 * Each part is set up as a concrete design object, and add() wraps it in a clsObject and appends
 * it to the list. The text parts get their content as RTF from richText(), with character formats
 * from format(). draw() goes through the list in order, so the order of the add() calls is also
 * the painting order.
 */
#pragma once

#include "objects/clsEllipse.h"
#include "objects/clsImage.h"
#include "objects/clsObject.h"
#include "objects/clsRectangle.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/RtfCodec.h"
#include "render/clsDrawContext.h"

#include <QList>

// A visitor badge of the CR80 card size (3375 by 2125 thousandths of an inch) composed of design
// objects: a gradient band, a round logo, a turned single-format caption, a mixed-format welcome
// line, the cardholder's name from "<<FirstName>> <<LastName>>" and the photo from the "Photo"
// column.
struct BadgeDesign {
    static constexpr int kWidth = 3375;
    static constexpr int kHeight = 2125;

    // Painted from first to last: the logo lies on the band because it is added after it.
    QList<std::shared_ptr<clsObject>> objects;

    static RtfCodec::CharFormat format(const QString& font, double size, bool bold = false, quint32 colour = 0)
    {
        RtfCodec::CharFormat f;
        f.fontName = font;
        f.pointSize = size;
        f.bold = bold;
        f.colour = colour;
        return f;
    }

    // Builds a single paragraph. The list must hold at least one run, because the paragraph mark
    // takes its format from the last one.
    static QString richText(const QList<RtfCodec::Run>& runs, int alignment = RtfCodec::alLeft)
    {
        RtfCodec::Paragraph p;
        p.alignment = alignment;
        p.runs = runs;
        p.markFormat = runs.last().format;
        return RtfCodec::write({p});
    }

    // The type number and the class of the object must belong together; the compiler does not
    // check that they do.
    template <class T>
    void add(int type, const T& concrete)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &concrete);
        objects.append(object);
    }

    BadgeDesign()
    {
        using namespace modDesignObjectTypes;
        clsRectangle band;
        band.reshape(0, 0, kWidth, 550);
        band.getDrawProperties()->setDrawPattern(5);
        band.getFillProperties()->setFillStyle(clsFillProperties::fsGradient);
        band.getFillProperties()->getGradientProperties()->setGradientType(0);
        band.getFillProperties()->getGradientProperties()->setStartColor(0x803000);
        band.getFillProperties()->getGradientProperties()->setEndColor(0xFFE0C0);
        add(otRectangle, band);

        clsEllipse logo;
        // The logo ends at 2800 + 420 = 3220 across and 80 + 390 = 470 down, inside the card's
        // 3375 and the band's 550.
        logo.reshape(2800, 80, 420, 390);
        logo.getFillProperties()->setFillColor(0x0000FF);
        logo.getFillProperties()->setfillPattern(0);
        logo.getDrawProperties()->setDrawPattern(0);
        logo.getDrawProperties()->setDrawWidth(15);
        add(otEllipse, logo);

        clsTextField caption;
        caption.getTextProperties()->setTextStyle(clsText::tsStraight);
        caption.getTextProperties()->setTextRTF(richText({{QStringLiteral("VISITOR"), format(QStringLiteral("Arial"), 22, true, 0x800000)}}));
        caption.getTextProperties()->getStraightTextProperties()->setAngle(90);
        // Read from the bottom up along the left edge: the turned text grows upwards from its corner.
        caption.getTextProperties()->setCoordinates(60, 2000, 1, 1);
        add(otTextField, caption);

        clsTextField welcome;
        welcome.getTextProperties()->setTextStyle(clsText::tsStraight);
        // Three runs in one paragraph change font, size and colour in mid-line. The spaces around
        // the middle word belong to the outer runs and so take their format.
        welcome.getTextProperties()->setTextRTF(
            richText({{QStringLiteral("Welcome to "), format(QStringLiteral("Arial"), 10)},
                      {QStringLiteral("Rallyon"), format(QStringLiteral("Times New Roman"), 14, true, 0x0000C0)},
                      {QStringLiteral(" Expo"), format(QStringLiteral("Arial"), 10)}}));
        welcome.getTextProperties()->setCoordinates(1500, 700, 1, 1);
        add(otTextField, welcome);

        clsTextField name;
        name.getTextProperties()->setTextStyle(clsText::tsBox);
        name.getTextProperties()->setTextRTF(
            richText({{QStringLiteral("<<FirstName>> <<LastName>>"), format(QStringLiteral("Arial"), 16, true)}},
                     RtfCodec::alCenter));
        // The box ends at 1500 + 1800 = 3300, still inside the card width of 3375.
        name.getTextProperties()->setCoordinates(1500, 1150, 1800, 600);
        // The same size again, but counted from the box's own corner. The 1800 by 600 here has to
        // follow the size set in the line above.
        name.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 1800, 600));
        // Each name between the double angle brackets needs a variable field registered under the
        // same name. A further placeholder in the text needs an entry here too.
        for (const QString& field : {QStringLiteral("FirstName"), QStringLiteral("LastName")}) {
            clsVFDatabase f;
            f.setFieldName(field);
            name.getCompositeField()->getVFList()->addVariableField(field, &f);
        }
        add(otTextField, name);

        clsImage photo;
        photo.setImageType(clsImage::itDatabase);
        photo.setDBText(QStringLiteral("<<Photo>>"));
        // The photo covers 450 to 1350 across and 650 to 1850 down, which leaves 100 below the
        // band and 150 before the texts that start at 1500.
        photo.reshape(450, 650, 900, 1200);
        photo.getDrawProperties()->setDrawPattern(0);
        photo.getDrawProperties()->setDrawWidth(10);
        add(otDatabaseImage, photo);
    }

    void draw(clsDrawContext& context) const
    {
        for (const auto& object : objects)
            object->draw(context);
    }
};
