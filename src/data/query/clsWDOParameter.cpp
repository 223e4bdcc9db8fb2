/*
 * Stores, compares and saves one query parameter together with its value. The state is a single
 * engine parameter, so copying the holder means copying that one member, and the saved form lists
 * its name, type, direction, size and value.
 */
#include "data/query/clsWDOParameter.h"

#include "data/query/modWDOQueryUtil.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWDOParameter);

bool clsWDOParameter::setValue(const QVariant& value)
{
    // The value is kept as given, with no check against the parameter's type.
    m_parameter.value = value;
    return true;
}

bool clsWDOParameter::isSameAs(const clsWDOParameter* other) const
{
    // Names match without regard to letter case, and the size does not count.
    return other && other->getName().compare(getName(), Qt::CaseInsensitive) == 0
           && other->m_parameter.type == m_parameter.type && other->m_parameter.direction == m_parameter.direction
           && other->m_parameter.value == m_parameter.value;
}

void clsWDOParameter::assignObject(const clsWDOParameter* other)
{
    if (other && other != this)
        m_parameter = other->m_parameter;
}

bool clsWDOParameter::assignObject(const infPersistentObject& other)
{
    // An object of another class gives false and leaves this one unchanged.
    const auto* o = dynamic_cast<const clsWDOParameter*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWDOParameter::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QString body = s.writeString(QStringLiteral("Name"), m_parameter.name);
    body += s.writeValue(QStringLiteral("Type"), m_parameter.type);
    body += s.writeValue(QStringLiteral("Direction"), m_parameter.direction);
    body += s.writeValue(QStringLiteral("Size"), m_parameter.size);
    // An empty variant and an empty string both turn into "" as text, so this flag is what tells
    // readObject whether to restore a value.
    body += s.writeBoolean(QStringLiteral("HasValue"), !modWDOQueryUtil::isEmptyValue(m_parameter.value));
    body += s.writeString(QStringLiteral("Value"), m_parameter.value.toString());
    return s.writeBlock(getSaveTag(), body);
}

bool clsWDOParameter::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_parameter.name = s.readString(text, QStringLiteral("Name"));
    m_parameter.type = s.readInt(text, QStringLiteral("Type"), int(Ado::adVarWChar));
    m_parameter.direction = s.readInt(text, QStringLiteral("Direction"), int(Ado::adParamInput));
    m_parameter.size = s.readInt(text, QStringLiteral("Size"), 0);
    // The value comes back as text whatever it was before saving: a number 5 returns as "5". The
    // type read above still tells what the parameter expects.
    m_parameter.value = s.readBoolean(text, QStringLiteral("HasValue"), false)
                            ? QVariant(s.readString(text, QStringLiteral("Value")))
                            : QVariant();
    return true;
}
