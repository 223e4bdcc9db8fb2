#pragma once

#include "objects/clsObject.h"
#include "objects/clsTextField.h"
#include "objects/clsVFDatabase.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/RtfCodec.h"

#include <memory>

// A 14-point Arial text box (3000 by 800 at 100,100) whose text shows the record's "First" column:
// a design holding it is linked with the records.
inline std::shared_ptr<clsObject> firstNameText(const QString& text = QStringLiteral("<<First>>"))
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = 14;
    RtfCodec::Paragraph p;
    p.runs = {{text, f}};
    p.markFormat = f;
    clsTextField field;
    field.getTextProperties()->setTextStyle(clsText::tsBox);
    field.getTextProperties()->setTextRTF(RtfCodec::write({p}));
    field.getTextProperties()->setCoordinates(100, 100, 3000, 800);
    field.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 3000, 800));
    clsVFDatabase column;
    column.setFieldName(QStringLiteral("First"));
    field.getCompositeField()->getVFList()->addVariableField(QStringLiteral("First"), &column);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otTextField, &field);
    return object;
}
