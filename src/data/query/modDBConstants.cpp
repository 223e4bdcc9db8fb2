/*
 * Replaces the $ constants in a text with the current date and time, written in the default
 * locale. getReplacedDBConstantsText scans from left to right: findNextDBConstant finds a marker
 * and the name behind it, getDBConstantValue turns them into a value, and the scan resumes after
 * that value. Positions passed between these functions are 1-based, so the QString calls subtract
 * 1.
 */
#include "data/query/modDBConstants.h"

#include "data/query/modWDOQueryUtil.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QLocale>

namespace modDBConstants {

namespace {
const QString kMarker = QStringLiteral("$");

// At exactly midnight the time part is dropped and the date stands alone.
QString generalDateText(const QDateTime& now)
{
    const QLocale loc;
    QString text = loc.toString(now.date(), QLocale::ShortFormat);
    if (now.time() != QTime(0, 0))
        text += u' ' + loc.toString(now.time(), QLocale::LongFormat);
    return text;
}

QString getDBConstantValue(const QString& constant)
{
    const QString name = constant.mid(kMarker.size()).toUpper();
    const QDateTime now = Clock::currentDateTime();
    if (name == u"NOW")
        return generalDateText(now);
    if (name == u"DATE")
        return QLocale().toString(now.date(), QLocale::ShortFormat);
    if (name == u"TIME")
        return QLocale().toString(now.time(), QLocale::LongFormat);
    // A marker without a known name comes back unchanged, so a plain "$" stays in the text.
    return constant;
}

// first and last are 1-based positions of the constant (marker alone when no name follows).
bool findNextDBConstant(const QString& text, int start, int& first, int& last)
{
    first = int(text.indexOf(kMarker, qMax(0, start - 1))) + 1;
    last = 0;
    if (first > 0) {
        const QString name = getDCFieldPresentAtPosition(text, first + int(kMarker.size()));
        // For "x=$DATE" first is 3 and last is 3 + 4 = 7, the position of the E.
        last = name.isEmpty() ? first : first + int(name.size());
    }
    return first > 0 && last > 0;
}
} // namespace

QString getDCFieldPresentAtPosition(const QString& text, int position)
{
    for (const char* name : {"NOW", "DATE", "TIME"}) {
        const QString n = QString::fromLatin1(name);
        if (modWDOQueryUtil::isKeywordAt(text, position, n))
            return n;
    }
    return {};
}

QString getReplacedDBConstantsText(const QString& text)
{
    QString result = text;
    int position = 1;
    while (position < result.size()) {
        int first = 0;
        int last = 0;
        if (!findNextDBConstant(result, position, first, last))
            break;
        const QString constant = result.mid(first - 1, last - first + 1);
        const QString value = getDBConstantValue(constant);
        result = result.left(first - 1) + value + result.mid(last);
        // Continuing behind the inserted value keeps it from being searched for constants itself,
        // and moves past a lone marker so that the loop ends.
        position = first + int(value.size());
    }
    return result;
}

} // namespace modDBConstants
