/*
 * Applies a display format to the text of a column and carries the column's other settings.
 * getFormattedData depends on m_textFormat alone; the device, image editor, image path and
 * drop-down settings are just held, copied, compared and stored here. The image path options are
 * an object of their own, made in the constructor, and the methods hand new values to it instead
 * of changing the pointer.
 */
#include "data/format/clsDBColumnFormatText.h"

#include "data/format/modFormatIO.h"
#include "data/kinds/HelperUtilities.h"
#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(clsDBColumnFormatText);

// Made at once, because reading, writing and comparing all use the options without a null test.
clsDBColumnFormatText::clsDBColumnFormatText() : m_imagePathOptions(std::make_shared<clsOptionsImagePath>()) {}

bool clsDBColumnFormatText::assignObject(const clsDBColumnFormatText* other)
{
    // Null gives false and changes nothing, which is also the outcome when the overload below is
    // given an object of another class.
    if (!other)
        return false;
    m_textFormat = other->m_textFormat;
    m_deviceName = other->m_deviceName;
    m_showDeviceSelection = other->m_showDeviceSelection;
    m_showImageEditor = other->m_showImageEditor;
    // The options are assigned by content, so the two formats do not end up sharing one object.
    m_imagePathOptions->assignObject(other->m_imagePathOptions.get());
    m_generateDropDownListFromDb = other->m_generateDropDownListFromDb;
    m_dropDownListName = other->m_dropDownListName;
    return true;
}

bool clsDBColumnFormatText::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsDBColumnFormatText*>(&other));
}

void clsDBColumnFormatText::setImagePathOptions(const clsOptionsImagePath* options)
{
    // The caller's pointer is not kept; null too is passed on to the options object to deal with.
    m_imagePathOptions->assignObject(options);
}

bool clsDBColumnFormatText::readObject(const QString& text)
{
    // Without this return an empty text would clear the names and set the flags to their fixed
    // defaults, instead of leaving the format as it is.
    if (text.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    // A missing TextFormat keeps the present format, whereas the device name and the two flags
    // below go back to blank and true.
    m_textFormat = s.readInt(text, QStringLiteral("TextFormat"), m_textFormat);
    m_deviceName = s.readString(text, QStringLiteral("DeviceName"), QString());
    m_showDeviceSelection = s.readBoolean(text, QStringLiteral("ShowDeviceSelection"), true);
    m_showImageEditor = s.readBoolean(text, QStringLiteral("ShowImageEditor"), true);
    const QString optionsTag = m_imagePathOptions->getSaveTag();
    if (s.hasTag(text, optionsTag)) {
        m_imagePathOptions->readObject(s.readBlock(text, optionsTag));
    } else {
        // Older texts kept the saved file's path formula and type directly in the block.
        m_imagePathOptions->setStoredPath(s.readString(text, QStringLiteral("AutonameFormat"), QString()));
        // The present file type is the fallback, so an old text without ImageFileType leaves it
        // alone, while a missing AutonameFormat sets an empty path.
        m_imagePathOptions->setFileType(
            s.readInt(text, QStringLiteral("ImageFileType"), m_imagePathOptions->getFileType()));
    }
    m_generateDropDownListFromDb = s.readBoolean(text, QStringLiteral("GenerateDropDownListFromDB"), false);
    m_dropDownListName = s.readString(text, QStringLiteral("DropDownListName"), QString());
    return true;
}

QString clsDBColumnFormatText::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    // The path options go in as a nested block, not as AutonameFormat and ImageFileType, so an old
    // text that is read and written again takes the newer form.
    const QString content = s.writeValue(QStringLiteral("TextFormat"), m_textFormat)
        + s.writeString(QStringLiteral("DeviceName"), m_deviceName)
        + s.writeBoolean(QStringLiteral("ShowDeviceSelection"), m_showDeviceSelection)
        + s.writeBoolean(QStringLiteral("ShowImageEditor"), m_showImageEditor)
        + s.writeBoolean(QStringLiteral("GenerateDropDownListFromDB"), m_generateDropDownListFromDb)
        + s.writeString(QStringLiteral("DropDownListName"), m_dropDownListName)
        + m_imagePathOptions->writeObject();
    return s.writeBlock(getSaveTag(), content) + modFormatIO::kCrLf;
}

bool clsDBColumnFormatText::isSameAs(const clsDBColumnFormatText* other) const
{
    // The options are compared through their own isSameAs; comparing pointers would make two equal
    // formats look different.
    return other && other->m_textFormat == m_textFormat && other->m_deviceName == m_deviceName
        && other->m_showDeviceSelection == m_showDeviceSelection && other->m_showImageEditor == m_showImageEditor
        && m_imagePathOptions->isSameAs(other->m_imagePathOptions.get())
        && other->m_generateDropDownListFromDb == m_generateDropDownListFromDb
        && other->m_dropDownListName == m_dropDownListName;
}

QString clsDBColumnFormatText::capitalizeText(const QString& text) { return StringUtilities::capitalizeText(text); }

QString clsDBColumnFormatText::maskText(const QString& text, QChar maskCharacter)
{
    // The helper takes the mask as a string, so the single character is wrapped in one.
    return StringUtilities::maskText(text, QString(maskCharacter));
}

QString clsDBColumnFormatText::getFormattedData(const QVariant& value) const
{
    const QString text = value.toString();
    // Only the returned text is changed, never the value itself. A format number outside the four
    // cases gives the text as it is.
    switch (m_textFormat) {
    case tfCapitalize:
        return capitalizeText(text);
    case tfUpperCase:
        // QString changes case without regard to the user's region, so the result is the same on
        // every machine; toLower below works alike.
        return text.toUpper();
    case tfLowerCase:
        return text.toLower();
    case tfMasked:
        return maskText(text);
    default:
        return text;
    }
}
