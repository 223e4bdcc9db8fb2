/*
 * Works out the image path of the current record by filling a path pattern with field values.
 * getImagePathForRecord takes the pattern from the column's format or else from the capture
 * options, and containsFieldTags then decides between replaceFieldTags and the field's own value.
 * The only state kept between calls is the compiled tag expression.
 */
#include "data/session/modMiscUtilitiesRecords.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsWDOColumnAttributes.h"
#include "data/format/clsWDORecordView.h"
#include "data/session/clsWDOSession.h"

#include <QRegularExpression>

namespace modMiscUtilities {
namespace {

const QRegularExpression& fieldTag()
{
    // The lazy +? stops at the nearest ">>": "<<A>>_<<B>>" yields the names A and B, not one name
    // "A>>_<<B". The expression is compiled once, on first use.
    static const QRegularExpression tag(QStringLiteral("<<(.+?)>>"));
    return tag;
}

} // namespace

bool isImagePathColumn(const QString& columnName, clsWDOSession* session)
{
    if (columnName.isEmpty() || !session || !session->getRecordView())
        return false;
    const auto attributes = session->getRecordView()->getColumnAttributes(columnName);
    return attributes && attributes->getDataEntryType() == detImagePath;
}

bool containsFieldTags(const QString& text) { return fieldTag().match(text).hasMatch(); }

QString replaceFieldTags(const QString& text, clsWDOSession* session)
{
    const auto rows = session ? session->getRecordset() : nullptr;
    QString out;
    qsizetype from = 0;
    auto it = fieldTag().globalMatch(text);
    // With ID holding 7, "img/<<ID>>.jpg" first copies "img/", then adds "7" and moves from to 10,
    // just past the tag; the tail ".jpg" follows after the loop.
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        const QString field = m.captured(1);
        if (rows && rows->doesFieldExist(field))
            out += rows->getFieldValue(field).toString();
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

QString getImagePathForRecord(const QString& fieldName, clsWDOSession* session,
                              const clsOptionsImagePath* captureImagePath, int& compressionMethod)
{
    if (!session || !session->getRecordset())
        return {};
    const QString value = session->getRecordset()->getFieldValue(fieldName).toString();
    QString storedPath;
    const auto view = session->getRecordView();
    const auto attributes = view ? view->getColumnAttributes(fieldName) : nullptr;
    // The cast gives null for a format that is not a text format, and the capture options then get
    // their turn.
    const auto format = attributes ? std::dynamic_pointer_cast<clsDBColumnFormatText>(attributes->getColumnFormatObject())
                                   : nullptr;
    if (format && format->getImagePathOptions()) {
        storedPath = format->getImagePathOptions()->getStoredPath();
        compressionMethod = format->getImagePathOptions()->getCompressionMethod();
    }
    // This also overwrites a compression method taken from column options whose path was empty.
    // With neither source, compressionMethod keeps the caller's value.
    if (storedPath.isEmpty() && captureImagePath) {
        storedPath = captureImagePath->getStoredPath();
        compressionMethod = captureImagePath->getCompressionMethod();
    }
    return containsFieldTags(storedPath) ? replaceFieldTags(storedPath, session) : value;
}

} // namespace modMiscUtilities
