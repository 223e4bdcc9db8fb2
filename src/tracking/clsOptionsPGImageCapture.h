#pragma once

#include "data/format/clsOptionsImagePath.h"
#include "base/infPersistentObject.h"

class clsWDOXColumnList;

// What becomes of an image captured during tracking; the numbers are stored.
enum ImageSaveOption : int { isoStoreInDatabase = 0, isoSaveAsFile = 1, isoDoNotSave = 2 };

// Where a captured photo, signature or fingerprint goes: into a binary column, into a file (with
// its path optionally written into a text column), or nowhere.
class clsOptionsPGImageCapture : public infPersistentObject
{
public:
    // Handed none, returns to the defaults.
    void assignObject(const clsOptionsPGImageCapture* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("OptionPGImageCapture"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsPGImageCapture"); }
    bool isSameAs(const clsOptionsPGImageCapture& other) const;

    int getImageSaveOption() const { return m_saveOption; }
    void setImageSaveOption(int option) { m_saveOption = option; }
    bool getSaveImagePathInDB() const { return m_savePathInDB; }
    void setSaveImagePathInDB(bool on) { m_savePathInDB = on; }
    bool getAutoGenerateImagePath() const { return m_autoGeneratePath; }
    void setAutoGenerateImagePath(bool on) { m_autoGeneratePath = on; }
    clsOptionsImagePath& getImagePathOptions() { return m_imagePath; }
    const clsOptionsImagePath& getImagePathOptions() const { return m_imagePath; }
    void setImagePathOptions(const clsOptionsImagePath* options) { m_imagePath.assignObject(options); }

    // Whether the capture can be saved into that column of the record database.
    bool areSettingsValid(const QString& columnName, const clsWDOXColumnList* columns) const;

    // The file of an image whose name is made from record values: each value has its separators,
    // "..", and control characters replaced, and the result must lie inside the folder. Empty
    // text when it would not.
    static QString buildImageFilePath(const QString& folder, const QStringList& nameParts, const QString& extension);

private:
    int m_saveOption = isoStoreInDatabase;
    bool m_savePathInDB = false;
    bool m_autoGeneratePath = false;
    clsOptionsImagePath m_imagePath;
};
