/*
 * Turns a path formula with field tags such as <<Name>> into a file path, and writes pictures in
 * the format a numeric code selects. evaluateFormula normalizes the slashes, takes the folder
 * named before the first tag as the limit, fills the tags with checked values and refuses a path
 * outside that folder. replaceFieldTags uses the same filling without the checks. saveImage is
 * independent of the formulas and takes a finished path.
 */
#include "devices/modImagePath.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>

namespace modImagePath {
namespace {

// Both marks must stay two characters long, because evaluateFormula steps over the closing one
// with a literal 2.
const QString kOpen = QStringLiteral("<<");
const QString kClose = QStringLiteral(">>");

QString refusal(const QString& column, const QString& value)
{
    return QStringLiteral("The value \"%1\" of the field \"%2\" cannot be part of a file name.").arg(value, column);
}

bool isSafeValue(const QString& value)
{
    // Any double dot is refused, even inside a word such as "a..b", while single dots pass. An
    // empty value passes too.
    if (value.contains(u'/') || value.contains(u'\\') || value.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : value)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// Fills the tags; with checking on, the first unsafe value ends the work with its reason.
QString fill(const QString& formula, const ColumnValue& columnValue, bool check, QString* error)
{
    // Example: "a<<X>>b" with X = "7". The marks are at 1 and 4, "a" is copied, the column is "X",
    // "7" is added, and the search goes on at 6, giving "a7b".
    QString out;
    int from = 0;
    while (true) {
        const int open = formula.indexOf(kOpen, from);
        const int close = open < 0 ? -1 : formula.indexOf(kClose, open + kOpen.size());
        // An opening mark with no closing one is ordinary text, copied with the rest.
        if (open < 0 || close < 0) {
            out += formula.mid(from);
            return out;
        }
        out += formula.mid(from, open - from);
        const QString column = formula.mid(open + kOpen.size(), close - open - kOpen.size());
        const std::optional<QString> value = columnValue ? columnValue(column) : std::nullopt;
        // A column without a value keeps its tag as written; a column whose value is an empty
        // string makes the tag vanish.
        if (value) {
            if (check && !isSafeValue(*value)) {
                if (error)
                    *error = refusal(column, *value);
                // Empty text can also be a valid result, so callers must tell a refusal by the
                // error.
                return {};
            }
            out += *value;
        } else {
            out += formula.mid(open, close + kClose.size() - open);
        }
        // The search moves on in the formula, not in the output, so marks inside an inserted value
        // are not expanded.
        from = close + kClose.size();
    }
}

} // namespace

bool containsFieldTags(const QString& formula)
{
    const int open = formula.indexOf(kOpen);
    return open >= 0 && formula.indexOf(kClose, open + kOpen.size()) >= 0;
}

QString replaceFieldTags(const QString& formula, const ColumnValue& columnValue)
{
    return fill(formula, columnValue, false, nullptr);
}

Evaluation evaluateFormula(const QString& formula, const ColumnValue& columnValue, const QString& baseFolder)
{
    Evaluation result;
    // The formula's own text may name folders the old way.
    QString text = formula.trimmed();
    {
        // Only text outside the tags is converted: "photos\<<A\B>>" becomes "photos/<<A\B>>", so
        // the column is still looked up under its exact name.
        QString converted;
        int from = 0;
        while (true) {
            const int open = text.indexOf(kOpen, from);
            const int close = open < 0 ? -1 : text.indexOf(kClose, open + kOpen.size());
            if (open < 0 || close < 0) {
                converted += text.mid(from).replace(u'\\', u'/');
                break;
            }
            converted += text.mid(from, open - from).replace(u'\\', u'/') + text.mid(open, close + 2 - open);
            from = close + 2;
        }
        text = converted;
    }
    if (text.isEmpty()) {
        result.error = QStringLiteral("The image path formula is empty.");
        return result;
    }
    // Only the text before the first tag fixes the folder, so no value can influence it. With the
    // base "/data", "photos/img_<<ID>>.jpg" gives "/data/photos".
    const int firstTag = text.indexOf(kOpen);
    const QString prefix = firstTag < 0 ? text : text.left(firstTag);
    const int lastSlash = prefix.lastIndexOf(u'/');
    QString folder = lastSlash >= 0 ? prefix.left(lastSlash + 1) : QString();
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir(baseFolder.isEmpty() ? QDir::currentPath() : baseFolder).filePath(folder);
    folder = QDir::cleanPath(folder);

    QString error;
    const QString filled = fill(text, columnValue, true, &error);
    if (!error.isEmpty()) {
        result.error = error;
        return result;
    }
    // Cleaning resolves ".." steps in the formula's own text, so the comparison below sees where
    // the path really leads.
    const QString path = QDir::cleanPath(QDir::isAbsolutePath(filled) ? filled
                                                                      : QDir(baseFolder.isEmpty() ? QDir::currentPath()
                                                                                                  : baseFolder)
                                                                            .filePath(filled));
    // The closing slash keeps "/data/photos2/x.jpg" from counting as inside "/data/photos". The
    // root folder already ends with one.
    const QString inside = folder.endsWith(u'/') ? folder : folder + u'/';
    if (!path.startsWith(inside) || path.size() <= inside.size()) {
        result.error = QStringLiteral("The image path %1 lies outside the folder %2.").arg(path, folder);
        return result;
    }
    result.ok = true;
    result.path = path;
    return result;
}

// A known code wins over the path's extension: 13 gives "png" even for "a.jpg". Any other code
// goes by the extension, so "a.JPEG" gives "jpg", and an unknown extension gives "bmp".
QByteArray formatForCode(int formatCode, const QString& path)
{
    switch (formatCode) {
    case 0:
        return "bmp";
    case 2:
        return "jpg";
    case 13:
        return "png";
    case 18:
        return "tif";
    default: {
        const QString suffix = QFileInfo(path).suffix().toLower();
        if (suffix == u"jpeg" || suffix == u"jpg")
            return "jpg";
        if (suffix == u"tiff" || suffix == u"tif")
            return "tif";
        if (suffix == u"png")
            return "png";
        return "bmp";
    }
    }
}

int qualityForFlags(int flags)
{
    switch (flags) {
    case 128:
        return 100; // best
    case 256:
        return 75; // good
    case 512:
        return 50; // normal
    case 1024:
        return 25; // average
    case 2048:
        return 10; // worst
    default:
        return 75;
    }
}

int formatCodeForFileType(int fileType)
{
    // Must keep the same order as kExtensions: type 2 gives code 13, which formatForCode turns
    // into "png", and the extension ".png". Types out of range mean bitmap in both.
    static constexpr int kCodes[] = {0, 2, 13, 18};
    return fileType >= 0 && fileType < 4 ? kCodes[fileType] : 0;
}

QString extensionForFileType(int fileType)
{
    static const char* const kExtensions[] = {".bmp", ".jpg", ".png", ".tif"};
    return QString::fromLatin1(fileType >= 0 && fileType < 4 ? kExtensions[fileType] : ".bmp");
}

bool saveImage(const QImage& picture, const QString& path, int formatCode, int jpegFlags, QString* error)
{
    if (picture.isNull()) {
        if (error)
            *error = QStringLiteral("There is no picture to save.");
        return false;
    }
    const QByteArray format = formatForCode(formatCode, path);
    QImageWriter writer(path, format == "jpg" ? QByteArray("jpeg") : format == "tif" ? QByteArray("tiff") : format);
    // The quality flags matter for JPEG only; other formats keep the writer's default. The
    // conversion below drops transparency for BMP and JPEG, while PNG and TIFF receive the picture
    // unchanged.
    if (format == "jpg")
        writer.setQuality(qualityForFlags(jpegFlags));
    // Bitmaps are written at 24 bits per pixel.
    const QImage image = format == "bmp" || format == "jpg" ? picture.convertToFormat(QImage::Format_RGB888) : picture;
    if (!writer.write(image)) {
        if (error)
            *error = writer.errorString();
        return false;
    }
    return true;
}

namespace {
std::optional<std::pair<int, int>> tagAround(const QString& text, int position, const QString& open,
                                             const QString& close)
{
    int from = 0;
    while (true) {
        const int start = text.indexOf(open, from);
        if (start < 0)
            return std::nullopt;
        const int closing = text.indexOf(close, start + open.size());
        if (closing < 0)
            return std::nullopt;
        const int end = closing + close.size();
        // The position must lie strictly inside: in "a<<X>>b" the tag spans 1 to 6, so 2 to 5
        // match, but 1 and 6 do not.
        if (start < position && position < end)
            return std::make_pair(start, end);
        // Later tags start even further right, so none of them can enclose the position.
        if (start >= position)
            return std::nullopt;
        from = end;
    }
}
} // namespace

std::optional<std::pair<int, int>> findTagAround(const QString& formula, int position)
{
    // Field tags are tried first, so inside "[[<<X>>]]" a position within the inner tag yields
    // that tag, not the outer one.
    if (const auto field = tagAround(formula, position, QStringLiteral("<<"), QStringLiteral(">>")))
        return field;
    return tagAround(formula, position, QStringLiteral("[["), QStringLiteral("]]"));
}

} // namespace modImagePath
