/*
 * Builds a company database from an SQL script. createCompanyFile drives the work: it opens a
 * fresh SQLite file, has runScript split and execute the script in one transaction, then calls the
 * sample-rows writer if one was installed. That writer is the state shared here, so
 * setSampleRowsWriter has to run before createCompanyFile for its rows to be included. The new
 * file is made under a temporary name and renamed at the end.
 */
#include "company/modCompanyDatabaseScript.h"

#include "platform/ProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modCompanyDatabaseScript {

// An engine other than PostgreSQL gets the SQLite script.
QString getScriptPath(Ado::Engine engine)
{
    const QString name = engine == Ado::Engine::PostgreSQL ? QStringLiteral("company.postgresql.sql")
                                                           : QStringLiteral("company.sqlite.sql");
    return ProgramSettings::shareFolder() + QStringLiteral("/sql/") + name;
}

// Walks the text once, with quote holding the open quote character, or null outside quotes.
// Semicolons and "--" inside '...' or "..." are plain text. For example, "A; -- x;y", a line break
// and "B" give "A" and "B". A last statement needs no semicolon, and blank ones are dropped.
QStringList splitStatements(const QString& script)
{
    QStringList statements;
    QString current;
    QChar quote;
    for (int i = 0; i < script.size(); ++i) {
        const QChar c = script.at(i);
        if (!quote.isNull()) {
            current += c;
            // A doubled quote ('it''s') closes and at once reopens the quoted text, so it needs no
            // case of its own.
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'-' && i + 1 < script.size() && script.at(i + 1) == u'-') {
            const int end = script.indexOf(u'\n', i);
            i = end < 0 ? int(script.size()) : end;
            // The line break that ended the comment is kept, because without it the words before
            // and after the comment could run together.
            current += u'\n';
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        if (c == u';') {
            if (!current.trimmed().isEmpty())
                statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty())
        statements << current.trimmed();
    return statements;
}

// The connection is tested before the file is opened, so a closed connection is reported even when
// the file is missing too. A script without statements commits an empty transaction and succeeds.
bool runScript(const AdoConnectionPtr& connection, const QString& scriptPath, QString* error)
{
    QFile file(scriptPath);
    if (!connection || !connection->isOpen() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = connection && connection->isOpen() ? QStringLiteral("The script '%1' cannot be read.").arg(scriptPath)
                                                        : QStringLiteral("The connection is not open.");
        return false;
    }
    const QStringList statements = splitStatements(QString::fromUtf8(file.readAll()));
    if (!connection->beginTrans()) {
        if (error)
            *error = connection->errorDescription();
        return false;
    }
    for (const QString& statement : statements) {
        if (!connection->execute(statement)) {
            // The description is read before the rollback, so that it belongs to the failed
            // statement.
            if (error)
                *error = connection->errorDescription() + QStringLiteral("\r\n") + statement;
            connection->rollbackTrans();
            return false;
        }
    }
    if (connection->commitTrans())
        return true;
    if (error)
        *error = connection->errorDescription();
    connection->rollbackTrans();
    return false;
}

namespace {
// A function-local static is built on first use, so a library can install its writer during static
// initialisation, whatever the load order.
std::function<bool(const AdoConnectionPtr&, QString*)>& sampleRowsWriter()
{
    static std::function<bool(const AdoConnectionPtr&, QString*)> writer;
    return writer;
}
} // namespace

void setSampleRowsWriter(std::function<bool(const AdoConnectionPtr&, QString*)> writer)
{
    sampleRowsWriter() = std::move(writer);
}

// The pairs are numbered from 1. Pairs ID=5 and Name=Ann for table T give INSERT INTO "T" ("Name")
// VALUES (?), with Ann bound to the mark. Columns, marks and values must grow together, since they
// are matched by position.
bool insertSampleRow(const AdoConnectionPtr& connection, const QString& table, const WDOColumnValuePairs& pairs,
                     QString* error)
{
    QStringList columns;
    QStringList marks;
    QVariantList values;
    for (int i = 1; i <= pairs.getNumberOfTokenValuePairs(); ++i) {
        if (pairs.getTokenAtIndex(i).compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0)
            continue;
        columns << QLatin1Char('"') + pairs.getTokenAtIndex(i) + QLatin1Char('"');
        marks << QStringLiteral("?");
        values << pairs.getValueAtIndex(i);
    }
    const bool ok = connection->execute(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                            .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                                        values);
    if (!ok && error)
        *error = connection->errorDescription();
    return ok;
}

bool createCompanyFile(const QString& path, QString* error)
{
    const QString building = path + QStringLiteral(".part");
    // A leftover from an interrupted run would otherwise be filled a second time.
    QFile::remove(building);
    QDir().mkpath(QFileInfo(path).absolutePath());
    bool ok = false;
    {
        // The block ends the connection's life before the rename below, which an open file handle
        // can block on Windows.
        auto connection = std::make_shared<AdoConnection>();
        connection->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + building);
        QFile(building).open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
        ok = connection->open() && runScript(connection, getScriptPath(Ado::Engine::SQLite), error)
          && (!sampleRowsWriter() || sampleRowsWriter()(connection, error));
        // Covers a failure that wrote no reason itself, such as open() returning false.
        if (!ok && error && error->isEmpty())
            *error = connection->errorDescription();
        connection->close();
    }
    // The file holds the accounts' password hashes: only its owner reads it.
    if (ok)
        QFile::setPermissions(building, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // QFile::rename does not overwrite, so a company file already at the path stays as it is and
    // the call fails.
    if (ok && !QFile::rename(building, path)) {
        ok = false;
        if (error)
            *error = QStringLiteral("The company file '%1' cannot be created.").arg(path);
    }
    if (!ok)
        QFile::remove(building);
    return ok;
}

} // namespace modCompanyDatabaseScript
