/*
 * Gives windows their help lookup, rectangle, page and scroll arithmetic, pattern places, key
 * notation and a search for database servers. The arithmetic depends on the arguments alone, while
 * the help functions start from the help file path. getBuiltInServerComputers collects the raw
 * browse text and leaves the parsing to getBuiltInServerComputersFromBrowse, which needs no ODBC.
 * Failures are not reported here; they show as 0, an empty list or no action.
 */
#include "util/modMiscUtilities.h"

#include "base/modDialogs.h"
#include "util/modFilePathsCommon.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QLibrary>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>

#include <sql.h>
#include <sqlext.h>

namespace modMiscUtilities {

void showHelpTopic(int topic, int command)
{
    Q_UNUSED(topic);
    Q_UNUSED(command);
    const QString path = modFilePathsCommon::getHelpFilePath();
    if (QFileInfo(path).isFile())
        modDialogs::getLaunchers().openHelpFile(path);
}

// Reads the map afresh on each call and takes the first line whose trimmed name equals the window
// name, case included. A value that is not a number gives 0, the same as no entry.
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
    // The sum is done in 64 bits because it can overflow 32. Left 10 and right 19 give 10; as the
    // edges are inclusive, an all-zero rectangle is 1 wide.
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

// A page past the end counts as the last one, so page 7 of 5 sets isLast only. Without pages or a
// current page both flags are set, which leaves nowhere to go.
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

// Reverses getPatternListPlace for places 0 to 5. Pattern 6 does not come back, as it shares place
// 1 with pattern 0.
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
    // The lower edge is tested first. With top 500, height 20, contentTop 0, view height 300 and
    // margin 10, the edge at 520 lies below the view and the value becomes 520 + 10 - 300 = 230.
    if (double(controlTop) + controlHeight + contentTop > viewHeight)
        value = double(controlTop) + controlHeight + margin - viewHeight;
    else if (double(controlTop) + contentTop > 0)
        return currentValue;
    else
        value = double(controlTop) - margin;
    // Both limits are applied before the cast, so the double is within 32 bits by then. The
    // minimum comes last and wins if the limits cross.
    value = std::min(value, double(maximum));
    value = std::round(value);
    value = std::max(value, double(minimum));
    return qint32(value);
}

// The built-in server instance is found on the network through the ODBC driver manager.
QStringList getBuiltInServerComputersFromBrowse(const QString& browseOutput)
{
    QStringList computers;
    const QString marker = QStringLiteral("Server={");
    const qsizetype start = browseOutput.indexOf(marker);
    if (start < 0)
        return computers;
    const qsizetype end = browseOutput.indexOf(u'}');
    if (end < start + marker.size())
        return computers;
    const QString list = browseOutput.mid(start + marker.size(), end - start - marker.size());
    // For an instance named INST, "Server={PC1\INST,PC2\OTHER}" gives only PC1.
    const QString ending = QLatin1Char('\\') + modFilePathsCommon::getServerInstanceName();
    for (const QString& entry : list.split(u',')) {
        if (!entry.endsWith(ending, Qt::CaseInsensitive))
            continue;
        const QString computer = entry.left(entry.size() - ending.size());
        if (!computer.isEmpty())
            computers.append(computer);
    }
    return computers;
}

QStringList getBuiltInServerComputers()
{
    // The driver manager is loaded when needed; a workstation without one finds no servers.
    QLibrary odbc(QStringLiteral("odbc"), 2);
    if (!odbc.load())
        return {};
    using AllocEnv = SQLRETURN (*)(SQLHENV*);
    using AllocHandle = SQLRETURN (*)(SQLSMALLINT, SQLHANDLE, SQLHANDLE*);
    using BrowseConnect = SQLRETURN (*)(SQLHDBC, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT, SQLSMALLINT*);
    using Disconnect = SQLRETURN (*)(SQLHDBC);
    using FreeConnect = SQLRETURN (*)(SQLHDBC);
    using FreeEnv = SQLRETURN (*)(SQLHENV);
    // All six functions are looked up before the first call, so no handle is allocated that could
    // not be released again.
    auto allocEnv = reinterpret_cast<AllocEnv>(odbc.resolve("SQLAllocEnv"));
    auto allocHandle = reinterpret_cast<AllocHandle>(odbc.resolve("SQLAllocHandle"));
    auto browse = reinterpret_cast<BrowseConnect>(odbc.resolve("SQLBrowseConnect"));
    auto disconnect = reinterpret_cast<Disconnect>(odbc.resolve("SQLDisconnect"));
    auto freeConnect = reinterpret_cast<FreeConnect>(odbc.resolve("SQLFreeConnect"));
    auto freeEnv = reinterpret_cast<FreeEnv>(odbc.resolve("SQLFreeEnv"));
    if (!allocEnv || !allocHandle || !browse || !disconnect || !freeConnect || !freeEnv)
        return {};

    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    if (!SQL_SUCCEEDED(allocEnv(&env)))
        return {};
    QString output;
    if (SQL_SUCCEEDED(allocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        // A driver name alone does not complete a connection, so SQLBrowseConnect normally answers
        // SQL_NEED_DATA and lists the attributes still wanted, the servers among them.
        QByteArray input("DRIVER={SQL Server};");
        QByteArray buffer(1000, '\0');
        SQLSMALLINT length = 0;
        const SQLRETURN rc = browse(dbc, reinterpret_cast<SQLCHAR*>(input.data()), SQLSMALLINT(input.size()),
                                    reinterpret_cast<SQLCHAR*>(buffer.data()), SQLSMALLINT(buffer.size()), &length);
        // The reported length can exceed the buffer when the text was cut off, hence the limit of
        // 999 bytes.
        if (rc == SQL_NEED_DATA || SQL_SUCCEEDED(rc))
            output = QString::fromLocal8Bit(buffer.constData(), std::clamp<qsizetype>(length, 0, buffer.size() - 1));
        disconnect(dbc);
        freeConnect(dbc);
    }
    freeEnv(env);
    return getBuiltInServerComputersFromBrowse(output);
}

QString getSendKeysText(int keyCode, int shiftState)
{
    QString text;
    if (shiftState & 1)
        text += u'+';
    if (shiftState & 2)
        text += u'^';
    if (shiftState & 4)
        text += u'%';
    // Named keys come first, so some character codes read as keys ("%" is 37, the left arrow).
    static const QHash<int, QString> named{
        {8, QStringLiteral("{BACKSPACE}")}, {19, QStringLiteral("{BREAK}")}, {20, QStringLiteral("{CAPSLOCK}")},
        {46, QStringLiteral("{DELETE}")},   {40, QStringLiteral("{DOWN}")},  {35, QStringLiteral("{END}")},
        {13, QStringLiteral("{ENTER}")},    {27, QStringLiteral("{ESC}")},   {47, QStringLiteral("{HELP}")},
        {36, QStringLiteral("{HOME}")},     {45, QStringLiteral("{INSERT}")}, {37, QStringLiteral("{LEFT}")},
        {144, QStringLiteral("{NUMLOCK}")}, {34, QStringLiteral("{PGDN}")},  {33, QStringLiteral("{PGUP}")},
        {44, QStringLiteral("{PRTSC}")},    {39, QStringLiteral("{RIGHT}")}, {145, QStringLiteral("{SCROLLLOCK}")},
        {9, QStringLiteral("{TAB}")},       {38, QStringLiteral("{UP}")},
    };
    if (const auto it = named.constFind(keyCode); it != named.constEnd())
        return text + it.value();
    // Codes 112 to 127 are F1 to F16: 112 - 111 = 1.
    if (keyCode >= 112 && keyCode <= 127)
        return text + QStringLiteral("{F%1}").arg(keyCode - 111);
    // Characters that mean something in the notation stand in braces as well.
    return text + u'{' + QChar(char16_t(keyCode)) + u'}';
}

} // namespace modMiscUtilities
