#pragma once

#include <QList>
#include <QSqlDriver>
#include <QString>

// Reads SQL text the way an engine's lexer does: literals, quoted names and comments of every
// form, so that a ";" or "?" inside one of them counts for nothing. Used where no protocol
// keeps a text to one statement (ODBC), and to number placeholders for PostgreSQL.
namespace AdoSqlText {

// The quoting and comment forms of one engine (or one setting of it).
struct Rules
{
    bool nestedComments = false;       // /* /* */ */ (PostgreSQL, SQL Server)
    bool backslashEscapes = false;     // '\'' inside '...' and "..." (MySQL; PostgreSQL with standard strings off)
    bool escapeStrings = false;        // E'...' with backslash escapes (PostgreSQL)
    bool dollarQuotes = false;         // $tag$ ... $tag$ (PostgreSQL)
    bool bracketNames = false;         // [name] (SQL Server, SQLite, Access)
    bool backtickNames = false;        // `name` (MySQL, SQLite)
    bool hashComments = false;         // # to the end of the line (MySQL)
    bool dashCommentNeedsSpace = false;// "-- " only with a blank after it (MySQL)
    bool executableComments = false;   // /*! ... */ is code, not a comment (MySQL)
};

// The rule sets a text must pass for an engine; an engine that cannot be told gets every set.
QList<Rules> rulesFor(QSqlDriver::DbmsType dbms);
QList<Rules> allRules();
Rules postgresRules();

// True when the text is one statement under every rule set: no ";" outside literals and
// comments, and every literal and comment closed.
bool isSingleStatement(const QString& sql, const QList<Rules>& ruleSets);

// The text with each "?" placeholder outside literals and comments written as $1, $2, ...;
// count receives how many there are.
QString numberedPlaceholders(const QString& sql, const Rules& rules, int* count);

} // namespace AdoSqlText
