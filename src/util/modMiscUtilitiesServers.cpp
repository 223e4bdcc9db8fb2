// Finding the built-in server instance on the network through the ODBC driver manager.
#include "util/modMiscUtilities.h"

#include "util/modFilePathsCommon.h"

#include <QLibrary>

#include <algorithm>

#include <sql.h>
#include <sqlext.h>

namespace modMiscUtilities {

QStringList getBuiltInServerComputersFromBrowse(const QString& browseOutput)
{
    QStringList computers;
    const QString marker = QStringLiteral("Server={");
    const qsizetype start = browseOutput.indexOf(marker);
    if (start < 0)
        return computers;
    const qsizetype end = browseOutput.indexOf(u'}');
    // A missing brace gives -1 and fails this test as well, so the length taken below cannot be
    // negative.
    if (end < start + marker.size())
        return computers;
    const QString list = browseOutput.mid(start + marker.size(), end - start - marker.size());
    // The backslash belongs to the ending, so a longer instance name that merely ends alike does
    // not match: for INST, "PC1\INST" gives PC1, while "PC2\MYINST" is passed over.
    const QString ending = QLatin1Char('\\') + modFilePathsCommon::getServerInstanceName();
    for (const QString& entry : list.split(u',')) {
        if (!entry.endsWith(ending, Qt::CaseInsensitive))
            continue;
        const QString computer = entry.left(entry.size() - ending.size());
        // An entry made of the ending alone names no computer.
        if (!computer.isEmpty())
            computers.append(computer);
    }
    return computers;
}

// Makes a single browse step and hands its text to the parser. A failure before the browse returns
// an empty list; a failed browse leaves the output empty, which parses to the same result.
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
    // An environment from SQLAllocEnv acts as ODBC 2, so no version has to be set before the
    // connection handle is allocated.
    if (!SQL_SUCCEEDED(allocEnv(&env)))
        return {};
    QString output;
    if (SQL_SUCCEEDED(allocHandle(SQL_HANDLE_DBC, env, &dbc))) {
        QByteArray input("DRIVER={SQL Server};");
        QByteArray buffer(1000, '\0');
        SQLSMALLINT length = 0;
        const SQLRETURN rc = browse(dbc, reinterpret_cast<SQLCHAR*>(input.data()), SQLSMALLINT(input.size()),
                                    reinterpret_cast<SQLCHAR*>(buffer.data()), SQLSMALLINT(buffer.size()), &length);
        // SQL_NEED_DATA counts as success here: the browse stops halfway to a connection, and its
        // text already holds what the parser needs.
        if (rc == SQL_NEED_DATA || SQL_SUCCEEDED(rc))
            output = QString::fromLocal8Bit(buffer.constData(), std::clamp<qsizetype>(length, 0, buffer.size() - 1));
        // SQLDisconnect ends the unfinished browse. The connection must be freed before the
        // environment it belongs to.
        disconnect(dbc);
        freeConnect(dbc);
    }
    freeEnv(env);
    return getBuiltInServerComputersFromBrowse(output);
}

} // namespace modMiscUtilities
