/*
 * Lists font families and sizes, and turns typed text into a family name from a given list or a
 * size within bounds.
 */
#include "controls/modFontLists.h"

#include "platform/NumberUtilities.h"

#include <QFontDatabase>

#include <algorithm>
#include <cmath>

namespace modFontLists {

QStringList getFontNames(int writingSystem)
{
    QStringList names = writingSystem < 0
                            ? QFontDatabase::families()
                            : QFontDatabase::families(static_cast<QFontDatabase::WritingSystem>(writingSystem));
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // Removes exact repeats only; names that differ in case both stay.
    names.removeDuplicates();
    return names;
}

QString completeFontName(const QString& text, const QStringList& names)
{
    if (text.isEmpty())
        return QString();
    // The order of the list decides between several matches, so with a sorted list "ar" finds
    // "Arial" before "Arial Black".
    for (const QString& name : names)
        if (name.startsWith(text, Qt::CaseInsensitive))
            return name;
    return QString();
}

QStringList getFontSizes()
{
    return {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
}

int normaliseFontSize(const QString& text)
{
    QString t = text.trimmed();
    // Drops every leading sign, so "--12" reads as 12.
    while (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const double size = NumberUtilities::roundHalfEven(NumberUtilities::readLeadingNumber(t));
    // Written as a negation so that a value that is not a number also gives 1. The upper limit is
    // applied before the conversion to int, which a huge number would overflow.
    if (!(size >= 1))
        return 1;
    return size > 720 ? 720 : int(size);
}

} // namespace modFontLists
