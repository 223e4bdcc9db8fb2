/*
 * Writes the look of the data center as tagged text, reads it back and copies it from another
 * object of the class. Each key is read with a fixed fallback equal to the field's initial value,
 * so a partly filled text resets whatever it leaves out. The keys in writeObject and readObject
 * must stay the same.
 */
#include "workstation/clsWSAppearance.h"

#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

RALLYON_REGISTER_CLASS(clsWSAppearance);

bool clsWSAppearance::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsWSAppearance*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsWSAppearance::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("BackgroundImagePosition"), m_position)
                                          + s.writeValue(QStringLiteral("BackgroundColor"), m_color)
                                          + s.writeBoolean(QStringLiteral("ApplyBackgroundToAllScreens"), m_allScreens)
                                          + s.writeBoolean(QStringLiteral("AllowOnScreenKeyboard"), m_keyboard)
                                          + s.writeBoolean(QStringLiteral("AllowHideOnScreenKeyboard"), m_hideKeyboard));
}

bool clsWSAppearance::readObject(const QString& text)
{
    // Blank text counts as success and keeps the current look.
    if (text.trimmed().isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    // Stored as the enum's number, with bipStretch 0 and bipCenter 6, so reordering the enum would
    // change what saved texts mean.
    m_position = s.readInt(text, QStringLiteral("BackgroundImagePosition"), bipStretch);
    m_color = s.readInt(text, QStringLiteral("BackgroundColor"), kWhite);
    m_allScreens = s.readBoolean(text, QStringLiteral("ApplyBackgroundToAllScreens"), true);
    m_keyboard = s.readBoolean(text, QStringLiteral("AllowOnScreenKeyboard"), false);
    m_hideKeyboard = s.readBoolean(text, QStringLiteral("AllowHideOnScreenKeyboard"), true);
    return true;
}
