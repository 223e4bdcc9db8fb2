/*
 * Joins a formatted text with a composite field, so that a design can show database tags and print
 * the values of a record in their place. The rich text held by the text object is the master copy
 * of the tags, and synchronize passes it to the composite, which resolves it. Drawing outside
 * design mode puts the resolved values into the text object for a moment and then restores the
 * tags. Saving writes both parts, and reading also accepts an older layout without a composite
 * block.
 */
#include "objects/clsTextField.h"

#include "base/modClasses.h"
#include "base/modDrawStatus.h"
#include "objects/clsVFDatabase.h"
#include "objects/modCompositeText.h"
#include "objects/modDBRTF.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/modRTF.h"
#include "util/clsArrayList.h"
#include "util/modStoredText.h"

RALLYON_REGISTER_CLASS(clsTextField);
RALLYON_REGISTER_DESIGN_OBJECT(clsTextField);

namespace {
const QString kCrLf = QStringLiteral("\r\n");
qint32 whole(double v) { return NumberUtilities::toInt32(v).value_or(0); }
}

clsTextField::clsTextField() : m_composite(std::make_shared<clsCompositeField>()), m_text(std::make_shared<clsText>())
{
    m_text->setTextRTF(QString());
}

bool clsTextField::assignObject(const clsTextField* other)
{
    if (!other)
        return false;
    setCompositeField(other->m_composite.get());
    setTextProperties(other->m_text.get());
    return true;
}

bool clsTextField::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsTextField*>(&other));
}

// The contents are copied into the composite this field already owns, so two fields never share
// one through this call. A null argument changes nothing.
void clsTextField::setCompositeField(const clsCompositeField* field)
{
    if (field)
        m_composite->assignObject(*field);
}

void clsTextField::setTextProperties(const clsText* text)
{
    if (text)
        m_text->assignObject(text);
}

qint32 clsTextField::getLeft() const { return whole(m_text->getLeft()); }
qint32 clsTextField::getTop() const { return whole(m_text->getTop()); }
qint32 clsTextField::getWidth() const { return whole(m_text->getWidth()); }
qint32 clsTextField::getHeight() const { return whole(m_text->getHeight()); }

QStringList clsTextField::getFieldNames() const { return modDBRTF::getDBFieldNames(m_text->getTextRTF()); }

bool clsTextField::synchronize()
{
    m_composite->setCompositeText(m_text->getTextRTF());
    return true;
}

// Both parts are asked before the results are combined. Writing the calls directly into the ||
// would skip the composite whenever the text accepts the property.
bool clsTextField::setProperty(int property, const QVariant& value)
{
    const bool text = m_text->setProperty(property, value);
    const bool composite = m_composite->setProperty(property, value);
    return text || composite;
}

std::shared_ptr<clsArrayList> clsTextField::getObjectsOfType(int objectType) const
{
    return m_composite ? m_composite->getObjectsOfType(objectType) : nullptr;
}

void clsTextField::draw(clsDrawContext& context)
{
    // The text may have been edited since the last draw, so the composite gets the current tags
    // before it resolves any values.
    synchronize();
    if (context.getDrawMode() == clsDrawContext::dmDesign) {
        m_text->draw(context);
        return;
    }
    // This copy has to be taken before the substitution below, which overwrites the text's rich
    // text.
    const QString tags = m_text->getTextRTF();
    QString resolved = m_composite->getFieldValue(context);
    // Values resolved into plain text stay plain: given to the text as rich text they could
    // otherwise be read as rich text.
    if (!modRTF::isRtf(m_composite->getCompositeText()))
        resolved = modRTF::replaceRtfText(tags, resolved);
    // Substituting, unlike setTextRTF, lets a box layout shrink long values to fit before they are
    // drawn.
    m_text->substituteTextRTF(resolved);
    m_text->draw(context);
    // Without this the next synchronize would hand the composite this record's values instead of
    // the tags, and every later record would repeat them. setTextRTF puts the tags back without
    // fitting them.
    m_text->setTextRTF(tags);
}

// Comparing the saved form covers whatever both parts write out. An object of another type fails
// the cast and is never the same.
bool clsTextField::isSameAs(const infDesignObject& other) const
{
    const auto* o = dynamic_cast<const clsTextField*>(&other);
    return o && o->writeObject() == writeObject();
}

QString clsTextField::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_composite->writeObject() + kCrLf
                                                                         + m_text->writeObject() + kCrLf);
}

bool clsTextField::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

// Accepts the field's block with or without its own outer tag. An empty composite or text block
// leaves that part as it was.
bool clsTextField::readObjectView(const TaggedTextView& text)
{
    const TaggedTextView own = text.hasTag(getSaveTag()) ? text.readBlock(getSaveTag()) : text;
    const TaggedTextView composite = own.readStoredBlock(m_composite->getSaveTag());
    if (!composite.isEmpty())
        m_composite->readObjectView(composite);
    const TaggedTextView textBlock = own.readStoredBlock(m_text->getSaveTag());
    if (!textBlock.isEmpty())
        m_text->readObjectView(textBlock);
    // The test is for the tag itself, not for empty contents, so a composite block that is present
    // but empty is not taken for the older layout.
    if (!own.hasTag(m_composite->getSaveTag())) {
        // The older layout: the composite text is the text's "TextRTF", one database field per tag.
        const TaggedTextView& older = textBlock.isEmpty() ? own : textBlock;
        m_composite->setCompositeText(older.readString(u"TextRTF"));
        // The composite needs an entry for each name found in its text, since the older layout
        // stored only the tags.
        for (const QString& name : modCompositeText::getFieldNames(m_composite->getCompositeText())) {
            clsVFDatabase field;
            field.setFieldName(name);
            m_composite->getVFList()->addVariableField(name, &field);
        }
        // Here the text's own tags lie directly in the field's block, so the text reads them from
        // there.
        if (textBlock.isEmpty())
            m_text->readObjectView(own);
    }
    return true;
}
