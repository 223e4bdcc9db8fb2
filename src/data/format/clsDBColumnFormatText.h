#pragma once

#include "data/format/clsOptionsImagePath.h"
#include "base/infPersistentObject.h"

#include <QVariant>

#include <memory>

// How a text column transforms its text; the numbers are stored in documents.
enum TextFormat : int { tfNone = 0, tfCapitalize = 1, tfUpperCase = 2, tfLowerCase = 3, tfMasked = 4 };

// The format of text columns: the text transformation, the capture settings of image-path
// columns and the drop-down list of drop-down columns.
class clsDBColumnFormatText : public infPersistentObject
{
public:
    clsDBColumnFormatText();

    bool assignObject(const clsDBColumnFormatText* other);
    bool assignObject(const infPersistentObject& other) override;
    // Takes the content of the "TextColumnFormat" block.
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    bool isSameAs(const clsDBColumnFormatText* other) const;
    QString getFormattedData(const QVariant& value) const;
    void setTextFormat(int format) { m_textFormat = format; }
    int getTextFormat() const { return m_textFormat; }
    void setDeviceName(const QString& name) { m_deviceName = name; }
    QString getDeviceName() const { return m_deviceName; }
    void setShowDeviceSelection(bool value) { m_showDeviceSelection = value; }
    bool getShowDeviceSelection() const { return m_showDeviceSelection; }
    void setShowImageEditor(bool value) { m_showImageEditor = value; }
    bool getShowImageEditor() const { return m_showImageEditor; }
    // Copies the options (defaults when none are given) into the own object.
    void setImagePathOptions(const clsOptionsImagePath* options);
    std::shared_ptr<clsOptionsImagePath> getImagePathOptions() const { return m_imagePathOptions; }
    void setGenerateDropDownListFromDb(bool value) { m_generateDropDownListFromDb = value; }
    bool getGenerateDropDownListFromDb() const { return m_generateDropDownListFromDb; }
    void setDropDownListName(const QString& name) { m_dropDownListName = name; }
    QString getDropDownListName() const { return m_dropDownListName; }
    QString getSaveTag() const override { return QStringLiteral("TextColumnFormat"); }
    QString getClassName() const override { return QStringLiteral("clsDBColumnFormatText"); }

    // The string service's capitalising and masking.
    static QString capitalizeText(const QString& text);
    static QString maskText(const QString& text, QChar maskCharacter = QLatin1Char('*'));

private:
    int m_textFormat = tfNone;
    QString m_deviceName;
    bool m_showDeviceSelection = true;
    bool m_showImageEditor = true;
    bool m_generateDropDownListFromDb = false;
    QString m_dropDownListName;
    std::shared_ptr<clsOptionsImagePath> m_imagePathOptions;
};
