/*
 * Turns a path formula and a record's values into an absolute file path and writes the signed
 * agreement there. The save function first checks the options, then has the path built, and hands
 * the text and signature to the writer only if a path came back. An empty path is the refusal
 * signal between the two, and nothing is created on disk before that check.
 */
#include "tracking/modAgreementFiles.h"

#include "objects/clsCompositeField.h"
#include "platform/RtfSignatureWriter.h"
#include "tracking/clsOptionsNDA.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

namespace modAgreementFiles {

namespace {
// A record value as one safe piece of a file name.
QString asFileNamePart(QString value)
{
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    value.replace(unsafe, QStringLiteral("_"));
    // Runs after the separators are gone, so "../x" first becomes ".._x" and then "___x".
    value.replace(QStringLiteral(".."), QStringLiteral("__"));
    return value.trimmed();
}
} // namespace

QString buildPathInFolder(const QString& formula, const std::function<std::optional<QString>(const QString&)>& valueOf)
{
    static const QRegularExpression code(QStringLiteral("<<([^<>]+)>>"));
    const qsizetype firstCode = formula.indexOf(code);
    // Only the text before the first code fixes the folder: "/srv/nda/Signed_<<Name>>" gives
    // "/srv/nda", so later values cannot choose it.
    const QString fixed = firstCode < 0 ? formula : formula.left(firstCode);
    const QString folderText = QFileInfo(fixed).path();
    if (folderText.isEmpty() || folderText == QLatin1String(".") || !QDir::isAbsolutePath(folderText))
        return {};
    QString path;
    qsizetype last = 0;
    auto it = code.globalMatch(formula);
    while (it.hasNext()) {
        const auto m = it.next();
        path += formula.mid(last, m.capturedStart() - last);
        const auto value = valueOf ? valueOf(m.captured(1)) : std::nullopt;
        // A code without a value adds nothing, and the surrounding text is kept.
        path += asFileNamePart(value.value_or(QString()));
        last = m.capturedEnd();
    }
    path += formula.mid(last);
    const QString folder = QDir::cleanPath(folderText);
    const QString clean = QDir::cleanPath(path);
    // The trailing slash in the comparison keeps "/srv/nda2/x" from passing as inside "/srv/nda".
    if (!clean.startsWith(folder + QLatin1Char('/')) || QFileInfo(clean).fileName().isEmpty())
        return {};
    return clean;
}

bool saveSignedNDA(const clsOptionsNDA& options, const QString& agreementRtf,
                   const std::function<std::optional<QString>(const QString&)>& valueOf, const QImage& signature,
                   QString* writtenPath)
{
    if (!options.getShowNDA() || !options.getSaveToFile())
        return true;
    QString path = buildPathInFolder(options.getFilePathFormula(), valueOf);
    if (path.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".rtf")))
        path += QStringLiteral(".rtf");
    QDir().mkpath(QFileInfo(path).path());
    if (!RtfSignatureWriter::writeFile(path, agreementRtf, signature))
        return false;
    if (writtenPath)
        *writtenPath = path;
    return true;
}

} // namespace modAgreementFiles
