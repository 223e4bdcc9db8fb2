/*
 * Holds how a captured image is kept, in the database or as a file, and checks that choice against
 * the columns of a card source. The details of the file live in a nested image path object, which
 * is copied, compared and stored along with the rest. Reading also understands texts with older
 * keys. Apart from these settings, buildImageFilePath turns record values into a file path inside
 * a given folder.
 */
#include "tracking/clsOptionsPGImageCapture.h"

#include "data/schema/clsWDOXColumnList.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"

#include <QDir>
#include <QFileInfo>

RALLYON_REGISTER_CLASS(clsOptionsPGImageCapture);

void clsOptionsPGImageCapture::assignObject(const clsOptionsPGImageCapture* other)
{
    // Declared outside the branch because other may point at it until the end of the call.
    const clsOptionsPGImageCapture defaults;
    if (!other)
        other = &defaults;
    setImageSaveOption(other->getImageSaveOption());
    setSaveImagePathInDB(other->getSaveImagePathInDB());
    setAutoGenerateImagePath(other->getAutoGenerateImagePath());
    setImagePathOptions(&other->getImagePathOptions());
}

bool clsOptionsPGImageCapture::assignObject(const infPersistentObject& other)
{
    const auto* typed = dynamic_cast<const clsOptionsPGImageCapture*>(&other);
    if (!typed)
        return false;
    assignObject(typed);
    return true;
}

bool clsOptionsPGImageCapture::readObject(const QString& text)
{
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    QString own = text;
    const QString path = s.takeBlock(own, m_imagePath.getSaveTag());
    // Older texts said only whether the image went to a file.
    if (s.hasTag(own, QStringLiteral("SaveImageToFile")))
        setImageSaveOption(s.readBoolean(own, QStringLiteral("SaveImageToFile"), false) ? isoSaveAsFile : isoStoreInDatabase);
    else
        setImageSaveOption(s.readInt(own, QStringLiteral("ImageSaveOption"), m_saveOption));
    setSaveImagePathInDB(s.readBoolean(own, QStringLiteral("SaveImagePathInDB"), false));
    setAutoGenerateImagePath(s.readBoolean(own, QStringLiteral("AutoGenerateImagePath"), false));
    if (!path.isEmpty()) {
        // The nested object expects the content of its block, so the surrounding tag is stripped
        // first.
        m_imagePath.readObject(s.readBlock(path, m_imagePath.getSaveTag()));
    } else {
        // Without a nested block, the path formula and file type come from flat keys. A missing
        // type keeps the current one, and the compression setting is left untouched.
        m_imagePath.setStoredPath(s.readString(own, QStringLiteral("FormulaForGeneratedPath")));
        m_imagePath.setFileType(s.readInt(own, QStringLiteral("ImageType"), m_imagePath.getFileType()));
    }
    return true;
}

QString clsOptionsPGImageCapture::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeValue(QStringLiteral("ImageSaveOption"), m_saveOption)
                                          + s.writeBoolean(QStringLiteral("SaveImagePathInDB"), m_savePathInDB)
                                          + s.writeBoolean(QStringLiteral("AutoGenerateImagePath"), m_autoGeneratePath)
                                          + m_imagePath.writeObject());
}

bool clsOptionsPGImageCapture::isSameAs(const clsOptionsPGImageCapture& other) const
{
    return m_saveOption == other.m_saveOption && m_savePathInDB == other.m_savePathInDB
        && m_autoGeneratePath == other.m_autoGeneratePath && m_imagePath.isSameAs(&other.m_imagePath);
}

bool clsOptionsPGImageCapture::areSettingsValid(const QString& columnName, const clsWDOXColumnList* columns) const
{
    if (!columns)
        return false;
    switch (m_saveOption) {
    case isoStoreInDatabase: {
        const auto binary = columns->getBinaryColumnList();
        return binary && binary->doesColumnExist(columnName);
    }
    case isoSaveAsFile: {
        // A file whose path is neither stored nor generated could not be found again from the
        // record, so this combination is refused.
        if (!m_savePathInDB && !m_autoGeneratePath)
            return false;
        // Each switch brings its own condition, and with both on both must hold. With only the
        // stored path on, a text column is enough and a blank formula passes; with only generation
        // on, the column is not looked at.
        if (m_savePathInDB) {
            const auto ascii = columns->getAsciiColumnList();
            if (!ascii || !ascii->doesColumnExist(columnName))
                return false;
        }
        return !m_autoGeneratePath || !m_imagePath.getStoredPath().trimmed().isEmpty();
    }
    default: return true;
    }
}

// Joins the parts without a separator and returns an empty string when no usable path results.
// Folder "/photos" with parts "A/1" and ".." and extension ".jpg" gives "/photos/A_1__.jpg". The
// extension must bring its own dot, and nothing is created on disk.
QString clsOptionsPGImageCapture::buildImageFilePath(const QString& folder, const QStringList& nameParts,
                                                     const QString& extension)
{
    if (folder.trimmed().isEmpty())
        return QString();
    QString name;
    for (QString part : nameParts) {
        // A record value is a name, never a path: no separators, no parent steps, no control codes.
        for (QChar& c : part)
            if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control)
                c = u'_';
        part.replace(QStringLiteral(".."), QStringLiteral("__"));
        name += part;
    }
    name = name.trimmed();
    // A lone dot would name the folder itself if the extension were empty.
    if (name.isEmpty() || name == QLatin1String("."))
        return QString();
    // Made absolute and cleaned so that the prefix test below compares two paths in the same form.
    const QString base = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    const QString file = QDir::cleanPath(base + QLatin1Char('/') + name + extension);
    // Catches what the replacement per part cannot see. Parts "." and "." join to "..", which with
    // an empty extension leads to the parent folder and fails the prefix test. An extension
    // holding a separator fails the file name test.
    if (!file.startsWith(base + QLatin1Char('/')) || QFileInfo(file).fileName() != name + extension)
        return QString();
    return file;
}
