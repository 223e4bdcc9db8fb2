/*
 * Walks SQL text once from left to right under a set of lexical rules, stepping over literals,
 * quoted names and comments and noting the semicolons and question marks left outside them. The
 * skip helpers share one contract: they take the position of an opener and return the position
 * just past the run, or -1 when it never closes. The statement test repeats the walk for each rule
 * set it is given, while the placeholder numbering uses a single set.
 */
#include "platform/recordset/AdoSqlText.h"

namespace AdoSqlText {

namespace {

struct Scan
{
    // Once this turns false the scan has stopped, so the two members below cover only the text
    // before the unclosed run.
    bool closed = true;      // every literal and comment ends before the text does
    int separators = 0;      // ";" outside literals and comments
    QList<int> placeholders; // positions of "?" outside literals and comments
};

bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c.unicode() >= 0x80; }

// Position just past a quoted run that opens at i, or -1 when it never closes.
qsizetype skipQuoted(const QString& s, qsizetype i, QChar close, bool backslash)
{
    for (qsizetype j = i + 1; j < s.size(); ++j) {
        const QChar c = s.at(j);
        // Tested before the closing quote, so that an escaped quote cannot end the literal. The
        // extra step passes over the escaped character, whatever it is.
        if (backslash && c == u'\\') {
            ++j;
            continue;
        }
        if (c == close) {
            if (j + 1 < s.size() && s.at(j + 1) == close) {   // a doubled quote stands for itself
                ++j;
                continue;
            }
            return j + 1;
        }
    }
    return -1;
}

qsizetype endOfLine(const QString& s, qsizetype i)
{
    // A comment on the last line needs no line break: it ends with the text, so a line comment
    // never counts as unclosed.
    const qsizetype end = s.indexOf(u'\n', i);
    return end < 0 ? s.size() : end + 1;
}

// Position just past a block comment that opens at i, or -1 when it never closes.
qsizetype skipBlockComment(const QString& s, qsizetype i, bool nested)
{
    int depth = 1;
    qsizetype j = i + 2;
    while (j < s.size()) {
        if (s.at(j) == u'*' && j + 1 < s.size() && s.at(j + 1) == u'/') {
            j += 2;
            if (--depth == 0)
                return j;
        } else if (nested && s.at(j) == u'/' && j + 1 < s.size() && s.at(j + 1) == u'*') {
            ++depth;
            j += 2;
        } else {
            ++j;
        }
    }
    return -1;
}

// Position just past a dollar-quoted literal ($$...$$, $tag$...$tag$) that opens at i; i + 1
// when the "$" opens none; -1 when it never closes.
qsizetype skipDollarQuoted(const QString& s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && (s.at(j).isLetterOrNumber() || s.at(j) == u'_' || s.at(j).unicode() >= 0x80))
        ++j;
    // A tag may be empty, as in "$$", but may not start with a digit, so "$1$" opens nothing and
    // only the "$" is passed.
    if (j >= s.size() || s.at(j) != u'$' || (j > i + 1 && s.at(i + 1).isDigit()))
        return i + 1;
    // The tag keeps both dollar signs and must recur exactly. In "$a$x$a$" the tag is "$a$", it is
    // found again at 4, and the result is 7.
    const QString tag = s.mid(i, j - i + 1);
    const qsizetype close = s.indexOf(tag, j + 1);
    return close < 0 ? -1 : close + tag.size();
}

Scan scan(const QString& s, const Rules& r)
{
    Scan out;
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s.at(i);
        const QChar next = i + 1 < n ? s.at(i + 1) : QChar();
        // An "e" or "$" that continues a name opens no literal: in "a$b$c" the dollar signs belong
        // to the name.
        const bool afterName = i > 0 && isNameChar(s.at(i - 1));
        qsizetype end = i + 1;
        if (c == u'-' && next == u'-' && (!r.dashCommentNeedsSpace || i + 2 >= n || s.at(i + 2).isSpace()))
            end = endOfLine(s, i);
        else if (c == u'#' && r.hashComments)
            end = endOfLine(s, i);
        else if (c == u'/' && next == u'*' && !(r.executableComments && i + 2 < n && s.at(i + 2) == u'!'))
            end = skipBlockComment(s, i, r.nestedComments);
        else if (c == u'\'')
            end = skipQuoted(s, i, u'\'', r.backslashEscapes);
        else if ((c == u'E' || c == u'e') && next == u'\'' && r.escapeStrings && !afterName)
            end = skipQuoted(s, i + 1, u'\'', true);
        else if (c == u'"')
            end = skipQuoted(s, i, u'"', r.backslashEscapes);
        else if (c == u'[' && r.bracketNames)
            end = skipQuoted(s, i, u']', false);
        else if (c == u'`' && r.backtickNames)
            end = skipQuoted(s, i, u'`', false);
        else if (c == u'$' && r.dollarQuotes && !afterName)
            end = skipDollarQuoted(s, i);
        else if (c == u';')
            ++out.separators;
        else if (c == u'?')
            out.placeholders << int(i);
        // Nothing after an unclosed run can be told apart as code or literal, so the scan ends
        // here.
        if (end < 0) {
            out.closed = false;
            return out;
        }
        i = end;
    }
    return out;
}

Rules sqliteRules()
{
    Rules r;
    r.bracketNames = true;
    r.backtickNames = true;
    return r;
}

Rules sqlServerRules()
{
    Rules r;
    r.nestedComments = true;
    r.bracketNames = true;
    return r;
}

Rules mySqlRules(bool backslash)
{
    Rules r;
    r.backslashEscapes = backslash;
    r.backtickNames = true;
    r.hashComments = true;
    r.dashCommentNeedsSpace = true;
    r.executableComments = true;
    return r;
}

} // namespace

Rules postgresRules()
{
    Rules r;
    r.nestedComments = true;
    r.escapeStrings = true;
    r.dollarQuotes = true;
    return r;
}

QList<Rules> rulesFor(QSqlDriver::DbmsType dbms)
{
    // How a backslash in an ordinary literal reads depends on a server setting, so both readings
    // are returned. In "SELECT '\'; '" the semicolon is inside the literal under one and outside
    // it under the other.
    Rules postgresOldStrings = postgresRules();
    postgresOldStrings.backslashEscapes = true;
    switch (dbms) {
    case QSqlDriver::PostgreSQL: return {postgresRules(), postgresOldStrings};
    case QSqlDriver::MSSqlServer: case QSqlDriver::Sybase: return {sqlServerRules()};
    case QSqlDriver::MySqlServer: return {mySqlRules(true), mySqlRules(false)};
    case QSqlDriver::SQLite: return {sqliteRules()};
    default: return allRules();
    }
}

QList<Rules> allRules()
{
    Rules postgresOldStrings = postgresRules();
    postgresOldStrings.backslashEscapes = true;
    return {Rules(), postgresRules(), postgresOldStrings, sqliteRules(), sqlServerRules(), mySqlRules(true), mySqlRules(false)};
}

bool isSingleStatement(const QString& sql, const QList<Rules>& ruleSets)
{
    for (const Rules& rules : ruleSets) {
        const Scan s = scan(sql, rules);
        // One failing rule set is enough to refuse the text. A trailing semicolon counts as well,
        // so "SELECT 1;" is not a single statement.
        if (!s.closed || s.separators > 0)
            return false;
    }
    return true;
}

QString numberedPlaceholders(const QString& sql, const Rules& rules, int* count)
{
    const Scan s = scan(sql, rules);
    if (count)
        *count = int(s.placeholders.size());
    QString out = sql;
    // Replaced from the last to the first, because "$1" is longer than "?" and would shift the
    // positions after it. In "a=? and b=?" the one at 10 becomes $2 before the one at 2 becomes
    // $1.
    for (qsizetype k = s.placeholders.size() - 1; k >= 0; --k)
        out.replace(s.placeholders.at(k), 1, QLatin1Char('$') + QString::number(k + 1));
    return out;
}

} // namespace AdoSqlText
