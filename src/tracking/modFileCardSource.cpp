/*
 * Stores a cardholder group in a file and reads it back. The file is one compressed text holding
 * two tagged blocks, the settings and the design, so writer and reader must agree on the block
 * names. Export asks for a path and hands the group to the writer; import asks for a file and
 * fills a new group from it. A cancelled dialog arrives as an empty path and ends either one
 * quietly.
 */
#include "tracking/modFileCardSource.h"
#include "text/modMSGFile.h"

#include "base/modDialogs.h"
#include "company/modMSGCompanyPending.h"
#include "document/modCompressedString.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsAdminResCardSource.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace modFileCardSource {

namespace {
// These names are part of the file format: after a change, the blocks of existing files would no
// longer be found under them.
const QString kClassContent = QStringLiteral("ClassContent");
const QString kDesignContent = QStringLiteral("DesignContent");
} // namespace

QString browseForCardSource()
{
    return modDialogs::browseForFile(modMSGCompanyPending::captionOpenGroup(), QString(),
                                     modMSGCompanyPending::captionGroupFiles() + QStringLiteral(" (*.grp)|*.grp"));
}

QString browseForCardSourceSaveAs(const QString& proposedName)
{
    return modDialogs::browseForSaveFile(modMSGCompanyPending::captionSaveGroupAs(), QString(),
                                         modMSGCompanyPending::captionGroupFiles() + QStringLiteral(" (*.grp)|*.grp"),
                                         proposedName.isEmpty() ? modMSGCompanyPending::captionNewGroup() : proposedName,
                                         QStringLiteral("*.grp"));
}

bool writeCardSourceFile(const clsAdminResCardSource& cardSource, const QString& path)
{
    const auto& s = TaggedTextSerializer::instance();
    const QByteArray bytes = modCompressedString::compressString(s.writeBlock(kClassContent, cardSource.writeObject())
                                                                 + s.writeBlock(kDesignContent, cardSource.getDesignText()));
    // An empty result counts as a failed compression and stops before the target file is opened.
    if (bytes.isEmpty())
        return false;
    // Written whole or not at all: an existing file stays as it was when writing fails.
    QSaveFile file(path);
    // commit() is reached only when all bytes were accepted; otherwise QSaveFile discards its
    // temporary file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// Overwrites the group passed in. A file that cannot be opened or is empty leaves it unchanged.
bool readCardSourceFile(clsAdminResCardSource& cardSource, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    const QString text = modCompressedString::decompressBuffer(bytes);
    const auto& s = TaggedTextSerializer::instance();
    cardSource.readObject(s.readBlock(text, kClassContent));
    cardSource.setDesignText(s.readBlock(text, kDesignContent));
    return true;
}

std::shared_ptr<clsAdminResCardSource> importCardSource()
{
    const QString path = browseForCardSource();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return nullptr;
    // Reading goes into a new object, so a failed import yields null and not a half-filled group.
    auto cardSource = std::make_shared<clsAdminResCardSource>();
    return readCardSourceFile(*cardSource, path) ? cardSource : nullptr;
}

bool exportCardSource(const clsAdminResCardSource* cardSource)
{
    if (!cardSource)
        return false;
    const QString path = browseForCardSourceSaveAs(cardSource->getName());
    if (path.isEmpty())
        return false;
    // Only the folder has to exist, since the file itself may be new. The folder is not created
    // here.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir()) {
        modMSGFile::showMsgInvalidFilePath(path);
        return false;
    }
    return writeCardSourceFile(*cardSource, path);
}

} // namespace modFileCardSource
