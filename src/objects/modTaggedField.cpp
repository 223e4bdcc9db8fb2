#include "objects/modTaggedField.h"

#include "platform/TaggedTextSerializer.h"

namespace modTaggedField {

QString stripFieldTag(const QString& tag)
{
    return TaggedTextSerializer::instance().getTextBetween(tag, 1, QStringLiteral("<<"), QStringLiteral(">>"));
}

QString wrapFieldTag(const QString& fieldName) { return QStringLiteral("<<") + fieldName + QStringLiteral(">>"); }

} // namespace modTaggedField
