/*
 * Cuts items out of tagged text and reads the markers and geometry of older releases. The tag
 * spellings and the search come from TaggedTextSerializer, so the functions here only rebuild
 * blocks, swap markers or split the text found at "|". Damaged geometry is reported through
 * modCLShare with kErrDamagedData and also shows in the return value, so a caller has to test that
 * before using the result.
 */
#include "util/modStoredText.h"

#include "base/clsBoundingBox.h"
#include "base/modCLShare.h"
#include "platform/NumberUtilities.h"
#include "platform/TaggedTextSerializer.h"

#include <QStringList>

#include <optional>

namespace modStoredText {

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

QString readTaggedBlock(const QString& buffer, const QString& tagName)
{
    const QString open = TaggedTextSerializer::openTag(tagName);
    const QString close = TaggedTextSerializer::closeTag(tagName);
    const QString raw = TaggedTextSerializer::instance().textBetween(buffer, 1, open, close);
    // An absent tag and an empty item look alike here, and both give no block at all instead of an
    // empty pair of tags.
    if (raw.isEmpty())
        return {};
    // The block as writeBlock makes it; a content that already carries its line breaks keeps them,
    // so a block read and written again stays the same.
    return open + (raw.startsWith(kCrLf) ? QString() : kCrLf) + raw + (raw.endsWith(kCrLf) ? QString() : kCrLf)
        + close;
}

QString renameR5Tag(const QString& buffer, const QString& oldName, const QString& newName)
{
    QString out = buffer;
    // The opening pattern does not match inside a closing marker, because the name must follow
    // "<#" directly where the closing marker has a second "#". The two replacements therefore do
    // not disturb each other.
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
    // A slot stays empty when its part is missing, is not a number as a whole or has no 32-bit
    // value, so a stored 0 remains distinct from a failure.
    std::optional<qint32> values[4];
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        bool ok = false;
        const double v = parts.at(i).trimmed().toDouble(&ok);
        if (ok)
            values[i] = NumberUtilities::toInt32(v);
    }
    // Parts after the fourth are ignored. An absent tag also ends here if the search gives empty
    // text, since splitting that yields a single empty part.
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
    // The second and third stored parts are crossed over: "1|2|3|4" gives a = 1, c = 2, b = 3 and
    // d = 4. Changing this order would swap coordinates in stored lines.
    qint32* outputs[4] = {&a, &c, &b, &d};
    for (int i = 0; i < 4; ++i) {
        // The index is tested before the part is read, so a short text becomes a missing value and
        // not an access past the list. Unlike the bounds, each part goes through readLeadingNumber
        // and not a conversion of the whole part.
        const std::optional<qint32> value =
            i < parts.size() ? NumberUtilities::toInt32(NumberUtilities::readLeadingNumber(parts.at(i))) : std::nullopt;
        if (!value) {
            modCLShare::reportError(QStringLiteral("ReadR5LineBetween"), kErrDamagedData,
                                    QStringLiteral("The line '%1' does not hold four numbers.").arg(text));
            // Outputs are written as the loop runs, so a bad third part leaves a and c already
            // changed; the caller must not use any of the four after false.
            return false;
        }
        *outputs[i] = *value;
    }
    return true;
}

} // namespace modStoredText
