#include "objects/clsCompositeField.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "objects/clsVFFillIn.h"
#include "objects/modCompositeText.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

RALLYON_REGISTER_CLASS(clsCompositeField);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kFillInFields = 24;
}

clsCompositeField::clsCompositeField() : m_fields(std::make_shared<clsVFList>()) {}

void clsCompositeField::setCompositeText(const QString& text)
{
    if (text == m_compositeText)
        return;
    m_compositeText = text;
    if (m_fields->getNumberOfFields() > 0)
        m_fields->synchronize(modCompositeText::getFieldNames(text));
}

QString clsCompositeField::getCompositeTextWithoutPlaceholders() const
{
    return modCompositeText::removeFieldTags(m_compositeText);
}

QString clsCompositeField::getFieldValue(clsDrawContext& context)
{
    const QStringList names = modCompositeText::getFieldNames(m_compositeText);
    m_fields->synchronize(names);
    modCompositeText::FieldValues values;
    const auto list = m_fields->getVariableFieldDescList();
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i) {
        const auto desc = list->getItemDescAtPosition(i);
        const auto field = desc ? std::dynamic_pointer_cast<infVariableField>(desc->getItem()) : nullptr;
        if (field)
            values.append({desc->getName(), field->getFieldValue(context)});
    }
    return modCompositeText::resolveCompositeText(m_compositeText, m_discardBlankLines, values);
}

std::shared_ptr<clsArrayList> clsCompositeField::getObjectsOfType(int objectType) const
{
    auto result = std::make_shared<clsArrayList>();
    if (objectType != kFillInFields)
        return result;
    const auto list = m_fields->getVariableFieldDescList();
    for (int i = 1; i <= list->getNumberOfItemDescs(); ++i) {
        const auto desc = list->getItemDescAtPosition(i);
        const auto field = desc ? std::dynamic_pointer_cast<clsVFFillIn>(desc->getItem()) : nullptr;
        if (field && field->requiresPrompting())
            result->add(field);
    }
    return result;
}

bool clsCompositeField::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsCompositeField*>(&other);
    if (!o)
        return false;
    m_compositeText = o->m_compositeText;
    m_fields->assignObject(*o->m_fields);
    m_discardBlankLines = o->m_discardBlankLines;
    return true;
}

QString clsCompositeField::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("CompositeText"), m_compositeText) + kCrLf
                                          + m_fields->writeObject() + kCrLf
                                          + s.writeBoolean(QStringLiteral("DiscardBlankLines"), m_discardBlankLines) + kCrLf);
}

bool clsCompositeField::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    const QString fields = s.takeBlock(own, m_fields->getSaveTag());
    m_compositeText = s.readString(own, QStringLiteral("CompositeText"));
    m_fields->readObject(fields);
    m_discardBlankLines = s.readBoolean(own, QStringLiteral("DiscardBlankLines"), false);
    return true;
}
