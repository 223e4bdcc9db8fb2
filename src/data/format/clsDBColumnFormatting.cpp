/*
 * Holds a column's type number with five format parts and sends values to the part that the number
 * selects. The constructor creates the parts and no method replaces them: assigning, the setters
 * and reading all write into the existing objects, so pointers handed out by the getters keep
 * seeing the current settings. Copying, comparing, reading and writing cover the five parts
 * whatever the type is; getFormattingObject, getFormattedData and getFormattedImage depend on it.
 */
#include "data/format/clsDBColumnFormatting.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(clsDBColumnFormatting);

// The other methods dereference the parts without a test, so all five have to exist from
// construction on.
clsDBColumnFormatting::clsDBColumnFormatting()
    : m_binary(std::make_shared<clsDBColumnFormatBinary>()),
      m_boolean(std::make_shared<clsDBColumnFormatBoolean>()),
      m_dateTime(std::make_shared<clsDBColumnFormatDateTime>()),
      m_numeric(std::make_shared<clsDBColumnFormatNumeric>()),
      m_text(std::make_shared<clsDBColumnFormatText>())
{
}

bool clsDBColumnFormatting::assignObject(const clsDBColumnFormatting* other)
{
    const clsDBColumnFormatting defaults;
    // A null source is swapped for the defaults first, so the code below resets the type to
    // detNone and the parts to their initial settings.
    if (!other)
        other = &defaults;
    if (other == this)
        return true;
    m_dataEntryType = other->m_dataEntryType;
    m_binary->assignObject(other->m_binary.get());
    m_boolean->assignObject(other->m_boolean.get());
    m_dateTime->assignObject(other->m_dateTime.get());
    m_numeric->assignObject(other->m_numeric.get());
    m_text->assignObject(other->m_text.get());
    return true;
}

bool clsDBColumnFormatting::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsDBColumnFormatting*>(&other);
    // The null test has to stay here: passed on to the pointer overload, a failed cast would reset
    // this object instead of returning false.
    return typed && assignObject(typed);
}

namespace {
template <class T>
void copyOrReset(T& own, const T* given)
{
    const T defaults;
    own.assignObject(given ? given : &defaults);
}
} // namespace

void clsDBColumnFormatting::setBinaryFormatting(const clsDBColumnFormatBinary* f) { copyOrReset(*m_binary, f); }
void clsDBColumnFormatting::setBooleanFormatting(const clsDBColumnFormatBoolean* f) { copyOrReset(*m_boolean, f); }
void clsDBColumnFormatting::setDateTimeFormatting(const clsDBColumnFormatDateTime* f) { copyOrReset(*m_dateTime, f); }
void clsDBColumnFormatting::setNumericFormatting(const clsDBColumnFormatNumeric* f) { copyOrReset(*m_numeric, f); }
void clsDBColumnFormatting::setTextFormatting(const clsDBColumnFormatText* f) { copyOrReset(*m_text, f); }

bool clsDBColumnFormatting::readObject(const QString& text)
{
    // Empty text counts as success and leaves the current settings untouched.
    if (text.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    m_dataEntryType = s.readInt(text, QStringLiteral("DataEntryType"), detNone);
    // Each part is given the block found under its own save tag; the parts' results are not
    // checked, so this method returns true regardless.
    m_binary->readObject(s.readBlock(text, m_binary->getSaveTag()));
    m_boolean->readObject(s.readBlock(text, m_boolean->getSaveTag()));
    m_dateTime->readObject(s.readBlock(text, m_dateTime->getSaveTag()));
    m_numeric->readObject(s.readBlock(text, m_numeric->getSaveTag()));
    m_text->readObject(s.readBlock(text, m_text->getSaveTag()));
    return true;
}

QString clsDBColumnFormatting::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("DataEntryType"), m_dataEntryType)
                                          + m_binary->writeObject() + m_boolean->writeObject()
                                          + m_dateTime->writeObject() + m_numeric->writeObject()
                                          + m_text->writeObject());
}

std::shared_ptr<infPersistentObject> clsDBColumnFormatting::getFormattingObject() const
{
    // Returns the live part, not a copy, so changes made through the pointer change this column
    // format.
    switch (m_dataEntryType) {
    case detText:
    case detImagePath:
    case detDropDownList:
        return m_text;
    case detNumeric:
        return m_numeric;
    case detDateTime:
        return m_dateTime;
    case detBinaryImage:
        return m_binary;
    case detBoolean:
        return m_boolean;
    default:
        return nullptr;
    }
}

bool clsDBColumnFormatting::isSameAs(const clsDBColumnFormatting* other) const
{
    // Parts that the type does not select count too: two text columns with different numeric
    // formats are not the same.
    return other && other->m_dataEntryType == m_dataEntryType && m_binary->isSameAs(other->m_binary.get())
        && m_boolean->isSameAs(other->m_boolean.get()) && m_dateTime->isSameAs(other->m_dateTime.get())
        && m_numeric->isSameAs(other->m_numeric.get()) && m_text->isSameAs(other->m_text.get());
}

QString clsDBColumnFormatting::getFormattedData(const QVariant& value) const
{
    switch (m_dataEntryType) {
    case detText:
        return m_text->getFormattedData(value);
    case detNumeric:
        return m_numeric->getFormattedData(value);
    case detDateTime:
        return m_dateTime->getFormattedData(value);
    case detBoolean:
        return m_boolean->getFormattedData(value);
    // Image paths and drop-down lists end here although getFormattingObject gives them the text
    // part, so its text transformation does not touch their shown value.
    default:
        return value.toString();
    }
}

QImage clsDBColumnFormatting::getFormattedImage(const QImage& picture) const
{
    return m_dataEntryType == detBinaryImage ? m_binary->getFormattedData(picture) : picture;
}
