#include "document/modBufferIO.h"

#include "app/modCLShare.h"
#include "document/clsPictureData.h"
#include "objects/clsBoundingBox.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"

namespace modBufferIO {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kBlockName = QStringLiteral("BlockName");
const QString kBlockSize = QStringLiteral("BlockSize");
const QString kBlock = QStringLiteral("Block");

enum class Found { No, Yes, Damaged };

// Walks the named blocks from the start, stepping over each by its size. The content of the
// wanted block goes to *content.
Found findNamedBlock(const QString& buffer, const QString& name, QString* content)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString sizeClose = TaggedTextSerializer::closeTag(kBlockSize);
    const QString blockOpen = TaggedTextSerializer::openTag(kBlock);
    const QString blockClose = TaggedTextSerializer::closeTag(kBlock);
    qsizetype from = 0;
    while (from < buffer.size()) {
        const QString rest = buffer.mid(from);
        const QString blockName = s.readString(rest, kBlockName);
        int openPos = 0;
        int closePos = 0;
        if (!s.findTagged(rest, 1, TaggedTextSerializer::openTag(kBlockSize), sizeClose, openPos, closePos))
            return Found::No;
        bool ok = false;
        const qint64 size = s.readValue(rest, kBlockSize, 0).toString().toLongLong(&ok);
        if (!ok || size < 0)
            return Found::No;
        // The content starts right after "</BlockSize><Block>" and ends at "</Block>".
        const qsizetype contentStart = from + closePos - 1 + sizeClose.size() + blockOpen.size();
        const qsizetype contentEnd = contentStart + size;
        if (buffer.mid(contentStart - blockOpen.size(), blockOpen.size()) != blockOpen
            || contentEnd + blockClose.size() > buffer.size()
            || QStringView(buffer).mid(contentEnd, blockClose.size()) != blockClose) {
            modCLShare::reportError(QStringLiteral("BufferIO.readBlock"), kErrDamagedData,
                                    QStringLiteral("The size of block '%1' runs past its data.").arg(blockName));
            return Found::Damaged;
        }
        if (blockName == name) {
            if (content)
                *content = buffer.mid(contentStart, size);
            return Found::Yes;
        }
        from = contentEnd + blockClose.size();
    }
    return Found::No;
}
}

QString writeBlock(const QString& name, const QString& content)
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeString(kBlockName, name) + TaggedTextSerializer::openTag(kBlockSize) + QString::number(content.size())
        + TaggedTextSerializer::closeTag(kBlockSize) + TaggedTextSerializer::openTag(kBlock) + content
        + TaggedTextSerializer::closeTag(kBlock);
}

QString readBlock(const QString& buffer, const QString& name)
{
    QString content;
    return findNamedBlock(buffer, name, &content) == Found::Yes ? content : QString();
}

bool isBlockPresent(const QString& buffer, const QString& name)
{
    return findNamedBlock(buffer, name, nullptr) == Found::Yes;
}

QString readTaggedBlock(const QString& buffer, const QString& tagName)
{
    const QString open = TaggedTextSerializer::openTag(tagName);
    const QString close = TaggedTextSerializer::closeTag(tagName);
    const QString raw = TaggedTextSerializer::instance().textBetween(buffer, 1, open, close);
    if (raw.isEmpty())
        return {};
    // The block as writeBlock makes it; a content that already carries its line breaks keeps them,
    // so a block read and written again stays the same.
    return open + (raw.startsWith(kCrLf) ? QString() : kCrLf) + raw + (raw.endsWith(kCrLf) ? QString() : kCrLf)
        + close;
}

QStringList ReadSectionsBetween(const QString& buffer, const QString& tagName)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString open = TaggedTextSerializer::openTag(tagName);
    const QString close = TaggedTextSerializer::closeTag(tagName);
    QStringList sections;
    int start = 1;
    int openPos = 0;
    int closePos = 0;
    while (s.findTagged(buffer, start, open, close, openPos, closePos) && openPos > 0 && closePos > 0) {
        sections.append(s.textBetween(buffer, start, open, close));
        start = closePos + int(close.size());
    }
    return sections;
}

QString renameTag(const QString& buffer, const QString& oldName, const QString& newName)
{
    return TaggedTextSerializer::renameTag(buffer, oldName, newName);
}

QString unescapeXml(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("&lt;"), QStringLiteral("<"), Qt::CaseInsensitive);
    out.replace(QStringLiteral("&gt;"), QStringLiteral(">"), Qt::CaseInsensitive);
    out.replace(QStringLiteral("&quot;"), QStringLiteral("\""), Qt::CaseInsensitive);
    out.replace(QStringLiteral("&apos;"), QStringLiteral("'"), Qt::CaseInsensitive);
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return out;
}

QString renameR5Tag(const QString& buffer, const QString& oldName, const QString& newName)
{
    QString out = buffer;
    out.replace(QStringLiteral("<#") + oldName + QStringLiteral("#>"), TaggedTextSerializer::openTag(newName),
                Qt::CaseInsensitive);
    out.replace(QStringLiteral("<##") + oldName + QStringLiteral("##>"), TaggedTextSerializer::closeTag(newName),
                Qt::CaseInsensitive);
    return out;
}

std::shared_ptr<clsBoundingBox> ReadR5BoundsBetween(const QString& buffer, const QString& tagName)
{
    const QString text = TaggedTextSerializer::instance().textBetween(
        buffer, 1, TaggedTextSerializer::openTag(tagName), TaggedTextSerializer::closeTag(tagName));
    const QStringList parts = text.split(u'|');
    std::optional<qint32> values[4];
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const double v = parts.at(i).trimmed().toDouble(&ok);
        if (ok)
            values[i] = NumberUtilities::toInt32(v);
    }
    if (parts.size() < 4 || !values[0] || !values[1] || !values[2] || !values[3]) {
        modCLShare::reportError(QStringLiteral("ReadR5BoundsBetween"), kErrDamagedData,
                                QStringLiteral("The bounds '%1' do not hold four numbers.").arg(text));
        return nullptr;
    }
    // Stored as height, width, x and y.
    return std::make_shared<clsBoundingBox>(*values[2], *values[3], *values[1], *values[0]);
}

bool ReadR5LineBetween(const QString& buffer, const QString& tagName, qint32& a, qint32& b, qint32& c, qint32& d)
{
    const QString text = TaggedTextSerializer::instance().textBetween(
        buffer, 1, TaggedTextSerializer::openTag(tagName), TaggedTextSerializer::closeTag(tagName));
    const QStringList parts = text.split(u'|');
    // Stored in the order a, c, b, d.
    qint32* targets[4] = {&a, &c, &b, &d};
    int stored = 0;
    for (int i = 0; i < 4 && i < parts.size() && !text.isEmpty(); ++i) {
        bool ok = false;
        const double v = parts.at(i).trimmed().toDouble(&ok);
        const std::optional<qint32> whole = ok ? NumberUtilities::toInt32(v) : std::nullopt;
        if (!whole)
            break;
        *targets[i] = *whole;
        ++stored;
    }
    if (stored < 4) {
        modCLShare::reportError(QStringLiteral("ReadR5LineBetween"), kErrDamagedData,
                                QStringLiteral("The line '%1' does not hold four numbers.").arg(text));
        return false;
    }
    return true;
}

QString writePicture(const QString& tagName, const PicturePtr& picture)
{
    clsPictureData payload;
    payload.setOriginalPicture(picture);
    return TaggedTextSerializer::openTag(tagName) + payload.writeObject() + TaggedTextSerializer::closeTag(tagName)
        + kCrLf;
}

PicturePtr readPicture(const QString& buffer, const QString& tagName)
{
    QString text = TaggedTextSerializer::instance().textBetween(buffer, 1, TaggedTextSerializer::openTag(tagName),
                                                                 TaggedTextSerializer::closeTag(tagName));
    if (text.isEmpty())
        text = buffer;
    clsPictureData payload;
    payload.readObject(text);
    return payload.getOriginalPicture();
}

} // namespace modBufferIO
