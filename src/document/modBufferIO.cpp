/*
 * Reads and writes sections that carry their own name and length, and turns older documents into
 * that form. Lookups by name share findNamedBlock, which trusts a stored size only when the
 * closing tag stands exactly where the size says. Conversion goes block by block: names are
 * mapped, the snapshot and printer settings pass through their classes to be written anew, and
 * other content is carried over unchanged. Positions are zero-based in the string calls but count
 * from 1 in the serializer's searches and in clsBlockInfo, so values crossing between them are
 * shifted by one.
 */
#include "document/modBufferIO.h"

#include "base/modCLShare.h"
#include "objects/clsCompositeField.h"
#include "objects/clsPictureData.h"
#include "objects/clsVFDatabase.h"
#include "objects/clsVFList.h"
#include "objects/modCompositeText.h"
#include "document/clsPrinterSettings.h"
#include "text/clsReadReport.h"
#include "document/clsWKVHeader.h"

#include <QHash>
#include "platform/CipherHelper.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

namespace modBufferIO {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
const QString kBlockName = QStringLiteral("BlockName");
const QString kBlockSize = QStringLiteral("BlockSize");
const QString kBlock = QStringLiteral("Block");

enum class Found { No, Yes };

// Walks the named blocks from the start, stepping over each by its size. A block whose size does
// not end at its closing tag is damage: it is reported and read as no block, and the walk goes on
// after its closing tag so that the blocks behind it still read. The content of the wanted block
// goes to *content, where it starts and how long it is to *at and *length.
Found findNamedBlock(const QString& buffer, const QString& name, QString* content, qsizetype* at = nullptr,
                     qsizetype* length = nullptr)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString nameOpen = TaggedTextSerializer::openTag(kBlockName);
    const QString nameClose = TaggedTextSerializer::closeTag(kBlockName);
    const QString sizeOpen = TaggedTextSerializer::openTag(kBlockSize);
    const QString sizeClose = TaggedTextSerializer::closeTag(kBlockSize);
    const QString blockOpen = TaggedTextSerializer::openTag(kBlock);
    const QString blockClose = TaggedTextSerializer::closeTag(kBlock);
    qsizetype from = 0;
    while (from < buffer.size()) {
        const qsizetype nameStart = buffer.indexOf(nameOpen, from);
        if (nameStart < 0)
            return Found::No;
        const qsizetype nameEnd = buffer.indexOf(nameClose, nameStart);
        // Each search starts at the tag found before it, and a miss is handed on as -1, so the one
        // test of sizeEnd covers all three. The guards matter because indexOf takes a negative
        // start as counted from the end.
        const qsizetype sizeStart = nameEnd < 0 ? -1 : buffer.indexOf(sizeOpen, nameEnd);
        const qsizetype sizeEnd = sizeStart < 0 ? -1 : buffer.indexOf(sizeClose, sizeStart);
        if (sizeEnd < 0)
            return Found::No;
        const QString blockName = TaggedTextSerializer::unescape(
            buffer.mid(nameStart + nameOpen.size(), nameEnd - nameStart - nameOpen.size()));
        bool ok = false;
        // A size that is not a number leaves ok false and is handled as damage, like one that is
        // too long or too short.
        const qint64 size = buffer.mid(sizeStart + sizeOpen.size(), sizeEnd - sizeStart - sizeOpen.size())
                                .trimmed()
                                .toLongLong(&ok);
        // The content starts right after "</BlockSize><Block>" and ends at "</Block>".
        const qsizetype openAt = sizeEnd + sizeClose.size();
        const qsizetype contentStart = openAt + blockOpen.size();
        // The opening tag must follow the size directly; with anything between them the walk ends,
        // even if further blocks come later.
        if (QStringView(buffer).mid(openAt, blockOpen.size()) != blockOpen)
            return Found::No;
        // With content "abc" starting at 100, a size of 3 finds the closing tag at 103 and is
        // accepted; a size of 2 finds "c</Block" at 102 and is damage. Because the check goes by
        // position, content may itself contain closing tags.
        if (ok && size >= 0 && contentStart + size + blockClose.size() <= buffer.size()
            && QStringView(buffer).mid(contentStart + size, blockClose.size()) == blockClose) {
            // The name is compared only once the size has proved right, so a damaged block of the
            // wanted name is passed over and a later intact one can still be found.
            if (blockName == name) {
                if (content)
                    *content = buffer.mid(contentStart, size);
                if (at && length) {
                    *at = contentStart;
                    *length = qsizetype(size);
                }
                return Found::Yes;
            }
            // Jumping past the content keeps blocks nested inside it from being taken for blocks
            // of this level.
            from = contentStart + size + blockClose.size();
            continue;
        }
        clsReadReport::noteOrReportDamage(QStringLiteral("BufferIO.readBlock"),
                                          QStringLiteral("The size of section '%1' does not match its content.")
                                              .arg(blockName));
        // findTagged counts from 1, hence the 1 added to openAt here and taken off closePos below.
        // If the closing tag is found at 61, its index is 60, and with its 8 characters the walk
        // resumes at 68.
        int openPos = 0;
        int closePos = 0;
        if (!s.findTagged(buffer, int(openAt) + 1, blockOpen, blockClose, openPos, closePos))
            return Found::No;
        from = closePos - 1 + blockClose.size();
    }
    return Found::No;
}
}

QString writeBlock(const QString& name, const QString& content)
{
    const auto& s = TaggedTextSerializer::instance();
    // The size counts QString characters of the content as it stands, the same unit in which
    // findNamedBlock steps; changing the content afterwards would make the block read as damaged.
    return s.writeString(kBlockName, name) + TaggedTextSerializer::openTag(kBlockSize) + QString::number(content.size())
        + TaggedTextSerializer::closeTag(kBlockSize) + TaggedTextSerializer::openTag(kBlock) + content
        + TaggedTextSerializer::closeTag(kBlock);
}

void appendBlock(QString& out, const QString& name, const infPersistentObject& section)
{
    TaggedTextWriter::appendString(out, kBlockName, name);
    TaggedTextWriter::appendOpenTag(out, kBlockSize);
    // Remembers where the digits belong, between the size tags that are written before the length
    // is known.
    const qsizetype sizeAt = out.size();
    TaggedTextWriter::appendCloseTag(out, kBlockSize);
    TaggedTextWriter::appendOpenTag(out, kBlock);
    // With content from 80 to 200 the size is 120. It is computed before the insertion, which
    // shifts the content by three places without altering its length.
    const qsizetype contentAt = out.size();
    section.writeObjectTo(out);
    // The size goes before the content it counts: written once the content is there.
    out.insert(sizeAt, QString::number(out.size() - contentAt));
    TaggedTextWriter::appendCloseTag(out, kBlock);
}

QString readBlock(const QString& buffer, const QString& name)
{
    // An empty block and an absent one both give an empty string; isBlockPresent tells them apart.
    QString content;
    return findNamedBlock(buffer, name, &content) == Found::Yes ? content : QString();
}

TaggedTextView readBlock(const TaggedTextView& buffer, const QString& name)
{
    qsizetype at = 0;
    qsizetype length = 0;
    // Only the position is asked for, so the content is not copied out; it is then cut from the
    // view itself.
    if (findNamedBlock(buffer.toString(), name, nullptr, &at, &length) != Found::Yes)
        return TaggedTextView(QString());
    return buffer.mid(at, length);
}

bool isBlockPresent(const QString& buffer, const QString& name)
{
    // A block of this name whose size is wrong counts as absent, just as it does for readBlock.
    return findNamedBlock(buffer, name, nullptr) == Found::Yes;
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
        // textBetween repeats the search from the same start and so returns the item just located.
        // The start may move only afterwards, to the first character behind the closing tag: 30
        // plus a tag of 6 gives 36.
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
    // The ampersand comes last so that text is undone by one level only: "&amp;lt;" becomes
    // "&lt;", whereas replacing it first would turn it into "<".
    out.replace(QStringLiteral("&amp;"), QStringLiteral("&"), Qt::CaseInsensitive);
    return out;
}

QString mapOldSectionName(const QString& oldName)
{
    // Both DOC_PROP and DOC_SETTINGS lead to DocumentSettings, so a document with both yields two
    // blocks of that name, of which readBlock finds the first intact one.
    static const QHash<QString, QString> names{
        {QStringLiteral("SNAPSHOT"), QStringLiteral("Snapshot")},
        {QStringLiteral("DOC_PROP"), QStringLiteral("DocumentSettings")},
        {QStringLiteral("DATABASE"), QStringLiteral("WDOSession")},
        {QStringLiteral("PRINT_CONTEXT"), QStringLiteral("PrintOptions")},
        {QStringLiteral("PAGESET"), QStringLiteral("PageSettings")},
        {QStringLiteral("LAYERS"), QStringLiteral("Layers")},
        {QStringLiteral("DESIGNS"), QStringLiteral("Designs")},
        {QStringLiteral("ID_MODULES"), QStringLiteral("IDModules")},
        {QStringLiteral("PRINTER_SETTINGS"), QStringLiteral("PrinterSettings")},
        {QStringLiteral("DOC_SETTINGS"), QStringLiteral("DocumentSettings")},
        {QStringLiteral("SERVER_SESSION"), QStringLiteral("ServerSession")},
        {QStringLiteral("DROP_DOWN_LISTS"), QStringLiteral("DropDownLists")},
    };
    return names.value(oldName);
}

bool convertOldDocumentFormat(const QString& oldText, QString& converted)
{
    converted.clear();
    BlockInfoParser parser;
    if (!parser.load(oldText))
        return false;
    converted = convertOldDocumentFormat(oldText, parser.getBlocks());
    return true;
}

QString convertOldDocumentFormat(const QString& oldText, const QList<clsBlockInfo>& blocks)
{
    const auto& s = TaggedTextSerializer::instance();
    clsWKVHeader header;
    // Read before the loop, because the header is written out when the snapshot block is reached
    // and must hold the old values by then.
    header.readObject(s.readBlock(oldText, QStringLiteral("HEAD")));
    clsPictureData snapshot;
    clsPrinterSettings printer;
    QString result;
    for (const clsBlockInfo& block : blocks) {
        QString name = mapOldSectionName(block.name);
        // Block starts count from 1 and mid counts from 0, so a block starting at 1 is taken from
        // index 0.
        QString content = oldText.mid(block.start - 1, block.length);
        // The old snapshot has no block of its own in the result: the header, now holding the
        // picture, takes its place in the order.
        if (name == u"Snapshot") {
            snapshot.readObject(content);
            header.setSnapshot(snapshot.getOriginalPicture());
            name = header.getSaveTag();
            content = header.writeObject();
        } else if (name == u"PrinterSettings") {
            printer.readObject(content);
            name = printer.getSaveTag();
            content = printer.writeObject();
        }
        result += writeBlock(name, content);
    }
    return result;
}

QString readDecipheredString(const QString& buffer, const QString& key)
{
    const QString stored = TaggedTextSerializer::instance().readString(buffer, key);
    // The stored form decides, so plain values pass through without touching the cipher.
    return CipherHelper::isEnciphered(stored) ? CipherHelper().decipher(stored) : stored;
}

void readVariableData(const QString& buffer, clsCompositeField& field)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString block = s.readBlock(buffer, QStringLiteral("VariableData"));
    bool ok = false;
    // DataSource stands beside the VariableData block, so it is read from the whole buffer.
    // Compared as a number, "1" and "1.0" both select the database text; a missing or unreadable
    // value selects the fixed text.
    const double source = s.readValue(buffer, QStringLiteral("DataSource")).toString().trimmed().toDouble(&ok);
    if (!ok || source != 1) {
        field.setCompositeText(s.readString(block, QStringLiteral("FixedInputData")));
        // Drops the list of an earlier reading, so that plain text does not keep database fields
        // from before.
        field.setVFList(nullptr);
        return;
    }
    const QString text = s.readString(block, QStringLiteral("DBText"));
    clsVFList list;
    // The text merely names its fields, so the list pairs each name with a database field of the
    // same name. Text without names still sets a list, an empty one, in place of the earlier one.
    for (const QString& name : modCompositeText::getFieldNames(text)) {
        clsVFDatabase database;
        database.setFieldName(name);
        list.addVariableField(name, &database);
    }
    field.setCompositeText(text);
    field.setVFList(&list);
}

} // namespace modBufferIO
