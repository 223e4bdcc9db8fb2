#include "util/modMiscUtilities.h"

#include "util/modFilePathsCommon.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace modMiscUtilities {

int getHelpContextIDForFormName(const QString& windowName)
{
    if (windowName.isEmpty())
        return 0;
    const QString mapPath = QFileInfo(modFilePathsCommon::getHelpFilePath()).absolutePath()
        + QStringLiteral("/helpTopics.map");
    QFile file(mapPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype eq = line.indexOf(u'=');
        if (eq > 0 && line.left(eq).trimmed() == windowName)
            return line.mid(eq + 1).trimmed().toInt();
    }
    return 0;
}

bool isValidHandle(qint32 handle) { return handle != 0; }

qint32 getRectWidth(const Rect& rect)
{
    const qint64 width = qint64(rect.right) - rect.left + 1;
    if (width > std::numeric_limits<qint32>::max() || width < std::numeric_limits<qint32>::min())
        return 0;
    return qint32(width);
}

qint32 getRectHeight(const Rect& rect)
{
    const qint64 height = qint64(rect.bottom) - rect.top + 1;
    if (height > std::numeric_limits<qint32>::max() || height < std::numeric_limits<qint32>::min())
        return 0;
    return qint32(height);
}

void getPageNavigationFlags(int currentPage, int pageCount, bool& isFirst, bool& isLast)
{
    if (currentPage > pageCount)
        currentPage = pageCount;
    if (currentPage <= 0 || pageCount <= 0) {
        isFirst = true;
        isLast = true;
        return;
    }
    isFirst = currentPage == 1;
    isLast = currentPage == pageCount;
}

int getPatternListPlace(int patternValue)
{
    switch (patternValue) {
    case 5: return 0;
    case 0: case 6: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 4: return 5;
    default: return 0;
    }
}

int getPatternForListPlace(int place)
{
    if (place == 0)
        return 5;
    if (place == 6)
        return 0;
    return place - 1;
}

qint32 getScrollValueToShowControl(float controlTop, float controlHeight, float contentTop, float viewHeight,
                                   qint32 margin, qint32 currentValue, qint32 minimum, qint32 maximum)
{
    double value;
    if (double(controlTop) + controlHeight + contentTop > viewHeight)
        value = double(controlTop) + controlHeight + margin - viewHeight;
    else if (double(controlTop) + contentTop > 0)
        return currentValue;
    else
        value = double(controlTop) - margin;
    value = std::min(value, double(maximum));
    value = std::round(value);
    value = std::max(value, double(minimum));
    return qint32(value);
}

} // namespace modMiscUtilities
