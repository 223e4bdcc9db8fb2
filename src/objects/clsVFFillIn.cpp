/*
 * Supplies the answer to a prompt as field text, decides at which labels, records or copies the
 * prompt is due again, and stores the field as tagged text. getFieldValue only reads the answer
 * held in m_response. needsUpdate works from the context's positions and the field's settings and
 * changes no member, so no order of calls between the two is needed here.
 */
#include "objects/clsVFFillIn.h"

#include "base/modClasses.h"
#include "objects/modCompositeText.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "render/modDrawDocument.h"

RALLYON_REGISTER_CLASS(clsVFFillIn);

void clsVFFillIn::setAdditionalOptions(const clsDBColumnFormatBinary* options)
{
    // Null means no change: the present options stay.
    if (!options)
        return;
    // A new object replaces the old one, so a caller still holding the pointer from
    // getAdditionalOptions keeps the options it was given.
    m_options = std::make_shared<clsDBColumnFormatBinary>();
    m_options->assignObject(options);
}

QString clsVFFillIn::getFieldValue(clsDrawContext& context)
{
    // When no input is asked for, the field's name as a tag stands in for the answer.
    if (!context.getRequestUserInput())
        return modCompositeText::makeFieldTag(m_fieldName);
    return m_response.metaType().id() == QMetaType::QByteArray ? QString() : m_response.toString();
}

bool clsVFFillIn::needsUpdate(clsDrawContext& context) const
{
    using Unit = clsDrawContext::SequenceUnit;
    // Records and copies are counted only with a database link; otherwise the label count below
    // decides.
    if ((m_serializeOn == Unit::suRecords || m_serializeOn == Unit::suCopiesOfRecord) && modDrawDocument::isLinkedWithDB(context)) {
        const int copy = context.getSequencePos(Unit::suCopiesOfRecord);
        if (m_serializeOn == Unit::suRecords) {
            const int record = context.getSequencePos(Unit::suRecords);
            // With m_fillEvery 3 the prompt is due at records 1, 4 and 7, as (4 - 1) % 3 is 0. The
            // copy test limits it to the first copy, so further copies of that record do not ask
            // again.
            return record >= 1 && (record - 1) % m_fillEvery == 0 && copy == 1;
        }
        return copy >= 1 && (copy - 1) % m_fillEvery == 0;
    }
    const int label = context.getSequencePos(Unit::suLabels);
    return label >= 1 && (label - 1) % m_fillEvery == 0;
}

bool clsVFFillIn::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsVFFillIn*>(&other);
    if (!o)
        return false;
    m_fieldName = o->m_fieldName;
    m_response = o->m_response;
    m_fillEvery = o->m_fillEvery;
    m_serializeOn = o->m_serializeOn;
    m_dataFormat = o->m_dataFormat;
    // Goes through the setter so that the two fields do not share one options object.
    setAdditionalOptions(o->m_options.get());
    return true;
}

QString clsVFFillIn::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nl = QStringLiteral("\r\n");
    // A picture answer stays with the running program; the saved answer is text.
    const QString answer = m_response.metaType().id() == QMetaType::QByteArray ? QString() : m_response.toString();
    return s.writeBlock(getSaveTag(), s.writeString(QStringLiteral("FieldName"), m_fieldName) + nl
                                          + s.writeString(QStringLiteral("FilledInValue"), answer) + nl
                                          + s.writeValue(QStringLiteral("FillEvery"), m_fillEvery) + nl
                                          + s.writeValue(QStringLiteral("SerializeOn"), m_serializeOn) + nl
                                          + s.writeValue(QStringLiteral("DataFormat"), m_dataFormat) + nl);
}

bool clsVFFillIn::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString own = s.hasTag(text, getSaveTag()) ? s.readBlock(text, getSaveTag()) : text;
    setFieldName(s.readString(own, QStringLiteral("FieldName")));
    if (s.hasTag(own, QStringLiteral("FilledInValue")))
        setFilledInValue(s.readString(own, QStringLiteral("FilledInValue")));
    setFillEvery(s.readInt(own, QStringLiteral("FillEvery"), m_fillEvery));
    // Older texts kept a flag here: True counted labels.
    const QVariant on = s.readValue(own, QStringLiteral("SerializeOn"));
    // Without the tag the present setting stays; a word other than True, in any letter case,
    // counts as 0.
    if (on.isValid()) {
        bool number = false;
        const int code = on.toString().toInt(&number);
        m_serializeOn = number ? code : (on.toString().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ? 1 : 0);
    }
    setDataFormat(s.readInt(own, QStringLiteral("DataFormat"), m_dataFormat));
    return true;
}
