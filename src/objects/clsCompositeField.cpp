/*
 * Turns a text with field tags into finished text by asking the fields in m_fields for their
 * values. The text decides which fields count: a list that is not empty is synchronized with the
 * names found in the text, both when the text changes and before values are made. The scan for
 * names is cached. Text, field list and blank-line flag are saved together in one block.
 */
#include "objects/clsCompositeField.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "objects/clsVFFillIn.h"
#include "objects/modCompositeText.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

#include <algorithm>

RALLYON_REGISTER_CLASS(clsCompositeField);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

clsCompositeField::clsCompositeField() : m_fields(std::make_shared<clsVFList>()) {}

void clsCompositeField::setCompositeText(const QString& text)
{
    if (text == m_compositeText)
        return;
    m_compositeText = text;
    // An empty list is left alone, so the text can be set before its fields arrive, as readObject
    // does on a new object.
    if (m_fields->getNumberOfFields() > 0)
        m_fields->synchronize(modCompositeText::getFieldNames(text));
}

QString clsCompositeField::getCompositeTextWithoutPlaceholders() const
{
    return modCompositeText::removeFieldTags(m_compositeText);
}

QStringList clsCompositeField::getFieldNames() const
{
    // The names are stored with the text they came from, so a changed text is noticed by
    // comparison and no setter has to clear the cache. m_scanned tells a scan of an empty text
    // from no scan at all.
    if (!m_scanned || m_scannedText != m_compositeText) {
        m_scannedNames = modCompositeText::getFieldNames(m_compositeText);
        m_scannedText = m_compositeText;
        m_scanned = true;
    }
    return m_scannedNames;
}

void clsCompositeField::setVFList(const clsVFList* list)
{
    m_fields->setVariableFieldDescList(list ? list->getVariableFieldDescList().get() : nullptr);
}

QString clsCompositeField::getFieldValue(clsDrawContext& context)
{
    const QStringList names = getFieldNames();
    if (m_fields->getNumberOfFields() > 0)
        m_fields->synchronize(names);
    modCompositeText::FieldValues values = m_fields->generateFieldValuePairs(context);
    // A tag without a field shows nothing.
    for (const QString& name : names) {
        // The same spelling is the usual case and far quicker to find than a match without regard to case.
        const bool known = std::any_of(values.cbegin(), values.cend(), [&name](const auto& pair) { return pair.first == name; })
                           || std::any_of(values.cbegin(), values.cend(), [&name](const auto& pair) {
                                  return pair.first.compare(name, Qt::CaseInsensitive) == 0;
                              });
        // The test runs on the growing list, so a name that comes again in another case is not
        // added twice: for Name and NAME without a field, one empty value is appended.
        if (!known)
            values.append({name, QString()});
    }
    return modCompositeText::resolveCompositeText(m_compositeText, m_discardBlankLines, values);
}

std::shared_ptr<clsArrayList> clsCompositeField::getObjectsOfType(int objectType) const
{
    return m_fields->getObjectsOfType(objectType);
}

bool clsCompositeField::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsCompositeField*>(&other);
    if (!o)
        return false;
    // The text goes first: set after the list, it would synchronize the newly copied fields once
    // more.
    setCompositeText(o->m_compositeText);
    setVFList(o->m_fields.get());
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
    // A text without this object's tag is taken as the content of the block itself.
    QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    // The field block is taken out before the keys are read, so a key inside a field is not
    // mistaken for one of this object.
    const QString fields = s.takeBlock(own, m_fields->getSaveTag());
    setCompositeText(s.readString(own, QStringLiteral("CompositeText")));
    // Without a field block the list is given null, as setVFList does for none, instead of keeping
    // the fields held before.
    if (fields.isEmpty())
        m_fields->setVariableFieldDescList(nullptr);
    else
        m_fields->readObject(fields);
    m_discardBlankLines = s.readBoolean(own, QStringLiteral("DiscardBlankLines"), false);
    return true;
}
