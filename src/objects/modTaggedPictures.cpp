/*
 * Turns the field text of an image object into a picture for the current record. The first field
 * named decides the way: a binary column supplies the picture bytes itself, otherwise the field
 * values are filled into the text and the result is taken as a web address or a file path.
 * Addresses are fetched under configured limits, files must lie in the configured folders. Null
 * means no picture; empty bytes or an empty path give null without a problem text.
 */
#include "objects/modTaggedPictures.h"

#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/core/modAccessBitmapObject.h"
#include "objects/clsVFDatabase.h"
#include "objects/modCompositeText.h"
#include "objects/modDBRTF.h"
#include "platform/HttpFetch.h"
#include "platform/ProgramSettings.h"
#include "platform/recordset/AdoTypes.h"
#include "render/modPictureBox.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace modTaggedPictures {

namespace {
const QString kFolders = QStringLiteral("Images/Folders");
const QString kTimeout = QStringLiteral("Images/FetchTimeoutSeconds");
const QString kMaxSize = QStringLiteral("Images/FetchMaxKilobytes");

void describe(QString* problem, const QString& text)
{
    if (problem)
        *problem = text;
}

// An address names its scheme before "://"; "C:\..." and "C:/..." are paths.
bool isAddress(const QString& text)
{
    const qsizetype colon = text.indexOf(QStringLiteral("://"));
    // A position of 1 would be a drive letter and -1 means not found, so both count as paths.
    return colon > 1;
}

// A value put into a file path names no other folder.
QString escapedForPath(QString value)
{
    // This goes before the test for dots, because removing null characters can itself leave "..".
    value.replace(u'/', u'_').replace(u'\\', u'_').remove(QChar(0));
    if (value == u"." || value == u"..")
        return QStringLiteral("_");
    return value;
}

QString canonical(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so a missing file is judged by
    // its resolved folder plus its name. If the folder is missing too, the path is only tidied as
    // text.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : folder + u'/' + info.fileName();
}

PicturePtr pictureOfBytes(const QByteArray& bytes, const QString& source, QString* problem)
{
    if (bytes.isEmpty())
        return nullptr;
    const PicturePtr picture = Picture::fromFileBytes(bytes);
    if (!picture->isDecoded()) {
        describe(problem, QStringLiteral("The picture of %1 cannot be read.").arg(source));
        return nullptr;
    }
    return picture;
}
}

QStringList getImageFolders()
{
    const QString configured = ProgramSettings::value(kFolders).toString();
    // A configured list, split at ";", replaces the default folders altogether. The first folder
    // matters most: relative picture paths start there.
    if (!configured.isEmpty())
        return configured.split(u';', Qt::SkipEmptyParts);
    return {QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(QStringLiteral("Images")),
            QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)};
}

bool isInsideFolders(const QString& filePath, const QStringList& folders)
{
    const QString file = canonical(filePath);
    for (const QString& folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        // A missing folder has an empty root and must be skipped, or the bare "/" would match
        // absolute paths such as "/x". The added slash keeps "/a/Images2/p.png" from counting as
        // inside "/a/Images".
        if (!root.isEmpty() && file.startsWith(root + u'/'))
            return true;
    }
    return false;
}

QString resolveImagePath(clsWDORecordset* records, const QString& formula)
{
    const QString plain = modCompositeText::toPlainText(formula);
    const bool whole = modDBRTF::isSingleDBFieldTag(plain);
    // Only the text before the first tag can make an address here, so a field value cannot turn a
    // path formula into one. Without a tag, left(-1) gives the whole text.
    const bool address = !whole && isAddress(plain.left(plain.indexOf(modCompositeText::getFieldOpenTag())));
    modCompositeText::FieldValues values;
    for (const QString& name : modDBRTF::getDBFieldNames(plain)) {
        QString value = records && records->doesFieldExist(name) ? clsVFDatabase::valueText(records->getFieldValue(name))
                                                                 : QString();
        // A text that is one single tag takes the value as it is, since the value may be a full
        // path or address. Otherwise "A/B" becomes "A%2FB" in an address and "A_B" in a path.
        if (!whole)
            value = address ? QString::fromLatin1(QUrl::toPercentEncoding(value)) : escapedForPath(value);
        values.append({name, value});
    }
    return modCompositeText::resolvePlainCompositeText(plain, values).trimmed();
}

PicturePtr getPictureForTaggedField(clsWDORecordset* records, const QString& fieldText,
                                    const clsDBColumnFormatBinary* imageOptions, bool requestUserInput,
                                    bool saveImageToPath, QString* problem)
{
    // The tag test must come first: first() below needs a list that is not empty.
    if (!records || !modDBRTF::containsDBFieldTags(fieldText))
        return nullptr;
    const QString first = modDBRTF::getDBFieldNames(fieldText).first();
    if (records->doesFieldExist(first)) {
        const AdoField field = records->getADOField(first);
        // With a binary column the rest of the field text plays no part.
        if (field.isValid() && AdoTypeUtilities::isBinaryType(field.type()))
            return pictureOfBytes(modAccessBitmapObject::getFieldPictureBytes(field),
                                  QStringLiteral("the field \"%1\"").arg(first), problem);
    } else {
        describe(problem, QStringLiteral("The record has no field \"%1\".").arg(first));
        return nullptr;
    }
    const QString path = resolveImagePath(records, fieldText);
    if (path.isEmpty())
        return nullptr;
    // Tested on the resolved text, so an address that comes whole from a field is recognised too.
    if (isAddress(path)) {
        const QUrl url(path);
        const QString scheme = url.scheme().toLower();
        if (scheme != u"http" && scheme != u"https") {
            describe(problem, QStringLiteral("Pictures are fetched over http and https only: %1").arg(path));
            return nullptr;
        }
        const int seconds = ProgramSettings::value(kTimeout, 10).toInt();
        const qint64 kilobytes = ProgramSettings::value(kMaxSize, 10240).toLongLong();
        // The defaults of 10 seconds and 10240 kilobytes become 10000 milliseconds and 10485760
        // bytes.
        const HttpFetch::Result fetched = HttpFetch::get(url, seconds * 1000, kilobytes * 1024);
        if (!fetched.ok) {
            describe(problem, fetched.error);
            return nullptr;
        }
        return pictureOfBytes(fetched.body, url.toDisplayString(), problem);
    }
    // Only the configured folders: a formula naming a folder of its own widens nothing.
    const QStringList folders = getImageFolders();
    // value(0) yields an empty string when the setting holds only separators; the folder check
    // then refuses the file because there is no folder to match.
    const QString file = QDir::isAbsolutePath(path) ? path : QDir(folders.value(0)).filePath(path);
    if (!isInsideFolders(file, folders)) {
        describe(problem, QStringLiteral("The picture path %1 lies outside the image folders.").arg(file));
        return nullptr;
    }
    // Asked only after the folder check, so the dialog is given a path inside the folders. The
    // file test below then decides, whatever the dialog did.
    if (!QFileInfo::exists(file) && requestUserInput && saveImageToPath)
        modDialogs::showDBImagePathCaptureDialog(file, imageOptions);
    if (!QFileInfo::exists(file)) {
        describe(problem, QStringLiteral("There is no picture at %1.").arg(file));
        return nullptr;
    }
    const PicturePtr picture = modPictureBox::loadPictureFromFile(file);
    if (!picture)
        describe(problem, QStringLiteral("The picture at %1 cannot be read.").arg(file));
    return picture;
}

} // namespace modTaggedPictures
