/*
 * Collects facts about the writing program and screen, stores them as one tagged block and reads
 * them back. The snapshot is the costly part: updateSnapshot keeps the earlier picture object when
 * a new drawing looks the same, and snapshotText reuses the written text as long as that object
 * and its image stay unchanged. The two work as a pair, since the text is recognised by the
 * picture's identity and not by comparing pixels.
 */
#include "document/clsWKVHeader.h"

#include "RallyonVersion.h"
#include "base/modApp.h"
#include "base/modProductLabel.h"
#include "base/modColor.h"
#include "objects/clsPictureData.h"
#include "document/modSnapshot.h"
#include "platform/EditionFeatures.h"
#include "platform/TaggedTextSerializer.h"

namespace {
const QString kProduct = QStringLiteral("PRODUCT");
const QString kVersion = QStringLiteral("VERSION");
const QString kEdition = QStringLiteral("EDITION");
const QString kBitsPerPixel = QStringLiteral("BPP");
const QString kMaskColor = QStringLiteral("MASKCOLOR");
const QString kPlatform = QStringLiteral("OS");
const QString kSnapshot = QStringLiteral("SNAPSHOT");
}

clsWKVHeader::clsWKVHeader()
{
    m_product = modProductLabel::getProductLabel();
    m_version = QString::number(RALLYON_VERSION_MAJOR);
    const auto features = modApp::getEditionFeatures();
    // Without edition features the label falls back to the one for pcRallyon.
    m_edition = modProductLabel::productLabelForCode(features ? features->getProductCode() : pcRallyon);
    const int depth = modColor::getColorDepth();
    // The depth is kept in one byte, so the range is tested before the cast: 32 stays 32, while 0
    // or 300 becomes 24.
    m_bitsPerPixel = quint8(depth > 0 && depth <= 255 ? depth : 24);
    m_maskColor = modColor::getReservedMaskColor();
    // The stored platform names only the two older Windows families; every other writer is unknown.
    m_platform = QStringLiteral("UNKNOWN");
}

clsWKVHeader::~clsWKVHeader()
{
    m_product.clear();
    m_version.clear();
    m_edition.clear();
    m_platform.clear();
    m_snapshot.reset();
}

bool clsWKVHeader::assignObject(const clsWKVHeader* other)
{
    if (!other)
        return false;
    m_product = other->m_product;
    m_version = other->m_version;
    m_edition = other->m_edition;
    m_bitsPerPixel = other->m_bitsPerPixel;
    m_maskColor = other->m_maskColor;
    m_platform = other->m_platform;
    // The cached snapshot text is not copied and need not be cleared: snapshotText compares the
    // picture before using it.
    m_snapshot = other->m_snapshot;
    return true;
}

bool clsWKVHeader::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsWKVHeader*>(&other));
}

bool clsWKVHeader::isSameAs(const clsWKVHeader* other) const
{
    // The snapshot takes no part, so two headers that differ only in their picture count as the
    // same.
    return other && other->m_product == m_product && other->m_version == m_version && other->m_edition == m_edition
        && other->m_bitsPerPixel == m_bitsPerPixel && other->m_maskColor == m_maskColor
        && other->m_platform == m_platform;
}

QString clsWKVHeader::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    // The depth is widened to int so that it is written as a number and not as a character; the
    // mask colour goes through qint64 so that values above 0x7FFFFFFF stay positive.
    return s.writeBlock(getSaveTag(), s.writeString(kProduct, m_product) + s.writeString(kVersion, m_version)
                                          + s.writeString(kEdition, m_edition) + s.writeValue(kBitsPerPixel, int(m_bitsPerPixel))
                                          + s.writeValue(kMaskColor, qint64(m_maskColor)) + s.writeString(kPlatform, m_platform)
                                          + snapshotText());
}

QString clsWKVHeader::snapshotText() const
{
    // Only a drawn picture's text is kept: one read from a file writes its own bytes again.
    if (!m_snapshot || !m_snapshot->getFileBytes().isEmpty())
        return clsPictureData::writePicture(kSnapshot, m_snapshot);
    // The image's cache key changes when its pixels are modified, so the pointer and the key
    // together notice both a replaced picture and one altered in place.
    const qint64 key = m_snapshot->getImage().cacheKey();
    if (m_snapshot != m_writtenSnapshot || key != m_writtenImageKey) {
        m_writtenSnapshotText = clsPictureData::writePicture(kSnapshot, m_snapshot);
        // Holding the picture here also keeps it alive, so its address cannot pass to a new
        // picture that would then match the old text.
        m_writtenSnapshot = m_snapshot;
        m_writtenImageKey = key;
    }
    return m_writtenSnapshotText;
}

bool clsWKVHeader::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    m_product = s.readString(text, kProduct);
    m_version = s.readString(text, kVersion);
    m_edition = s.readString(text, kEdition);
    m_platform = s.readString(text, kPlatform);
    bool ok = false;
    // A depth that is no number or lies outside 0 to 255 leaves the earlier value in place.
    const int depth = s.readValue(text, kBitsPerPixel).toString().toInt(&ok);
    if (ok && depth >= 0 && depth <= 255)
        m_bitsPerPixel = quint8(depth);
    // Parsed as 64 bits so that the whole unsigned range fits: 4294967295 is accepted, 4294967296
    // is ignored instead of wrapping to 0.
    const qint64 mask = s.readValue(text, kMaskColor).toString().toLongLong(&ok);
    if (ok && mask >= 0 && mask <= 0xFFFFFFFFLL)
        m_maskColor = quint32(mask);
    const bool held = !s.textBetween(text, 1, TaggedTextSerializer::openTag(kSnapshot),
                                     TaggedTextSerializer::closeTag(kSnapshot)).isEmpty();
    const PicturePtr snapshot = held ? clsPictureData::readPicture(text, kSnapshot) : nullptr;
    // A missing, empty or imageless snapshot clears the one held before, unlike the depth and mask
    // colour, which survive bad input.
    m_snapshot = snapshot && snapshot->holdsImage() ? snapshot : nullptr;
    return true;
}

void clsWKVHeader::updateSnapshot(const clsDocument& document)
{
    const PicturePtr drawn = modSnapshot::createDocumentSnapshot(document, 0, 4, false);
    // The same picture as last time keeps the picture drawn then, and with it its written text.
    if (drawn && m_drawnSnapshot && m_snapshot == m_drawnSnapshot && m_drawnSnapshot->getFileBytes().isEmpty()
        && drawn->getImage() == m_drawnSnapshot->getImage())
        return;
    // Both pointers are set together. A later setSnapshot or readObject changes only m_snapshot,
    // and the mismatch makes the next update take the new drawing even if it looks like the last
    // one drawn.
    m_snapshot = drawn;
    m_drawnSnapshot = drawn;
}
