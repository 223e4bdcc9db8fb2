/*
 * Creates variable fields from a type number, supplies the captions of the types and checks names
 * for new fields. A new descriptor combines these: the caption is the base of its unique name, and
 * the created field becomes its item.
 */
#include "objects/modVariableField.h"

#include "objects/clsVFDatabase.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFFillIn.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/clsVFTime.h"
#include "text/modMSGFields.h"
#include "util/clsItemDescList.h"

namespace modVariableField {

bool isNewVFNameValid(const QString& name, const clsItemDescList* list)
{
    // Without a list the answer is false and no message appears, unlike the two refusals below.
    if (!list)
        return false;
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        modMessages::showMsgEnterFieldName();
        return false;
    }
    // The lookup uses the trimmed name, so " A " clashes with "A". The caller's own string keeps
    // its blanks.
    if (list->getItemDescByName(trimmed)) {
        modMessages::showMsgFieldNameExists(trimmed);
        return false;
    }
    return true;
}

std::shared_ptr<clsItemDesc> newVariableFieldDesc(const clsItemDescList* list, int fieldType)
{
    auto desc = std::make_shared<clsItemDesc>();
    if (list)
        desc->setName(list->getUniqueName(getVariableFieldTypeCaption(fieldType), true));
    // A type that createVariableField does not know, such as a barcode, still gets a named
    // descriptor, but no item is set.
    if (const auto field = createVariableField(fieldType))
        desc->setItem(field.get());
    return desc;
}

std::shared_ptr<infVariableField> createVariableField(int fieldType)
{
    switch (fieldType) {
    case infVariableField::ftDatabase: return std::make_shared<clsVFDatabase>();
    case infVariableField::ftSerialNumber: return std::make_shared<clsVFSerialNumber>();
    case infVariableField::ftDate: return std::make_shared<clsVFDate>();
    case infVariableField::ftTime: return std::make_shared<clsVFTime>();
    case infVariableField::ftFillIn: return std::make_shared<clsVFFillIn>();
    default: return nullptr;
    }
}

QString getVariableFieldTypeCaption(int fieldType)
{
    // Covers more types than createVariableField: the two barcode types have a caption only. An
    // unknown type gives an empty string.
    switch (fieldType) {
    case infVariableField::ftDatabase: return QStringLiteral("DB Field");
    case infVariableField::ftSerialNumber: return QStringLiteral("Serial Number");
    case infVariableField::ftDate: return QStringLiteral("Date");
    case infVariableField::ftTime: return QStringLiteral("Time");
    case infVariableField::ftFillIn: return QStringLiteral("Enter@Print");
    case infVariableField::ftBarcode: return QStringLiteral("Barcode");
    case infVariableField::ftBarcode2d: return QStringLiteral("2D Barcode");
    default: return {};
    }
}

} // namespace modVariableField
