/*
 * Fills merge codes in rich text, adds a signature picture and saves the result. writeFile appends
 * the picture itself through withSignature but fills no codes, so mergeFields has to run first.
 * The rich text is edited as a plain string and is not parsed into groups.
 */
#include "platform/RtfSignatureWriter.h"

#include "platform/RtfCodec.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSaveFile>

namespace RtfSignatureWriter {

QString mergeFields(const QString& rtf, const std::function<std::optional<QString>(const QString&)>& valueOf)
{
    // The name may hold no backslash or brace, so a code split by RTF control words or groups does
    // not match and stays in the text.
    static const QRegularExpression code(QStringLiteral("<<([^<>{}\\\\]+)>>"));
    QString out;
    out.reserve(rtf.size());
    qsizetype last = 0;
    auto it = code.globalMatch(rtf);
    while (it.hasNext()) {
        const auto match = it.next();
        out += QStringView(rtf).mid(last, match.capturedStart() - last);
        const std::optional<QString> value = valueOf ? valueOf(match.captured(1)) : std::nullopt;
        out += value ? RtfCodec::toRtfText(*value) : match.captured(0);
        last = match.capturedEnd();
    }
    out += QStringView(rtf).mid(last);
    return out;
}

QString withSignature(const QString& rtf, const QImage& signature)
{
    if (signature.isNull())
        return rtf;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    signature.save(&buffer, "PNG");
    // Picture goal sizes are in twips at 96 pixels per inch.
    const QString picture = QStringLiteral("\\par {\\pict\\pngblip\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4 %5}\\par ")
                                .arg(signature.width())
                                .arg(signature.height())
                                .arg(signature.width() * 15)
                                .arg(signature.height() * 15)
                                .arg(QString::fromLatin1(png.toHex()));
    QString text = RtfCodec::isRtf(rtf) ? rtf : QStringLiteral("{\\rtf1\\ansi ") + RtfCodec::toRtfText(rtf) + QLatin1Char('}');
    // The last closing brace ends the document group; the picture goes in front of it to stay
    // inside the document.
    const qsizetype end = text.lastIndexOf(QLatin1Char('}'));
    if (end < 0)
        return text + picture;
    text.insert(end, picture);
    return text;
}

bool writeFile(const QString& path, const QString& rtf, const QImage& signature)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A signed agreement names a person and holds their signature: the owner alone reads it.
    if (!file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return false;
    // RTF is 7-bit: everything beyond ASCII is already written as escapes.
    file.write(withSignature(rtf, signature).toLatin1());
    // An earlier failed write makes commit return false as well, and until commit succeeds a file
    // already at the path keeps its old content.
    return file.commit();
}

} // namespace RtfSignatureWriter
