#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class clsTokenValuePairList;

// Batches of identifiers for the batch check-in, check-out and attendance tasks: read from a text
// file (one identifier a line, then comma-separated fields of which the first date or time gives
// the entry's time) and shown for confirmation.
namespace modBatchIdentifiers {

// Longer lines and identifiers are cut: a file is a list of badges, not a document.
constexpr int kMaxLineLength = 1024;
constexpr int kMaxIdentifierLength = 128;

// A field read as a date and time: ISO 8601 (date, date and time with "T" or a blank, or a time)
// or the short date of the locale, optionally followed by a time. A time alone is on today's date
// (of now). Invalid when the field is neither.
QDateTime readBatchDate(const QString& field, const QDateTime& now, const QLocale& locale);

// The identifiers of the file with their times (now where the line gives none), in reading order,
// duplicates kept, blank lines skipped. A file that cannot be opened gives an empty list; a read
// failure keeps the entries read before it.
std::unique_ptr<clsTokenValuePairList> readBatchFile(const QString& path, const QDateTime& now, const QLocale& locale);

// The confirmation listing: each identifier on its own line, followed by two tabs and its time in
// the locale's short date and time when the time is real.
QString batchListingText(const clsTokenValuePairList& ids, const QLocale& locale);

} // namespace modBatchIdentifiers
