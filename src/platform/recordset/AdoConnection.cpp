/*
 * Turns an ADO-style connection string into an open Qt database connection and runs statements and
 * nested transactions on it. Opening parses the string into lower-case keys, follows data-link
 * files, picks SQLite, PostgreSQL or ODBC from the provider or driver, and then applies the
 * session settings. One pair walker serves parsing, masking and password removal, so all three
 * agree on where a value begins and ends. Methods that fail return false and leave the reason in
 * m_error. Cached table descriptions are dropped whenever the structure may have changed.
 */
#include "platform/recordset/AdoConnection.h"

#include "platform/recordset/AdoNative.h"
#include "platform/recordset/ConnectionSecrets.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QTimeZone>

using namespace Ado;

namespace {

// Gives each object its own Qt connection name. Adding a database under a name already in use
// would replace the connection of another object, and the atomic step keeps names apart across
// threads.
QAtomicInt g_connectionCounter;

QString unquote(QString value)
{
    // Removes one matching outer pair only: "it's" in double quotes becomes it's, while a value
    // with a quote at just one end is returned trimmed but otherwise unchanged.
    value = value.trimmed();
    if (value.size() >= 2) {
        const QChar f = value.front(), l = value.back();
        if ((f == QLatin1Char('\'') && l == QLatin1Char('\'')) || (f == QLatin1Char('"') && l == QLatin1Char('"')))
            return value.mid(1, value.size() - 2);
    }
    return value;
}

bool isSQLiteFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(16);
    // An empty file passes too, since SQLite treats a file of zero length as a new, empty
    // database.
    return head.startsWith("SQLite format 3") || head.isEmpty();
}

// Keys are stored and looked up in this form, so "User ID" and " user id " meet in the same entry.
// The literals used for lookups must therefore be in lower case.
QString lowerKey(const QString& k) { return k.trimmed().toLower(); }

// The file data sources (text, Excel, dBase, FoxPro, Paradox), told by their driver or by the
// file format the provider is asked for; names and paths elsewhere in the string do not count.
bool isFileSource(const QMap<QString, QString>& keys, const QMap<QString, QString>& inner)
{
    static const QRegularExpression driverRe(
        QStringLiteral("text driver|excel driver|dbase driver|foxpro driver|paradox driver|\\*\\.(dbf|csv|xls|txt)"),
        QRegularExpression::CaseInsensitiveOption);
    // Anchored at the start, because the format comes first in the extended properties, as in
    // "Excel 8.0;HDR=YES". The driver pattern above may match anywhere in the driver's name.
    static const QRegularExpression formatRe(QStringLiteral("^\\s*(excel|text|dbase|paradox)"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (driverRe.match(keys.value(QStringLiteral("driver"))).hasMatch()
        || driverRe.match(inner.value(QStringLiteral("driver"))).hasMatch())
        return true;
    return formatRe.match(keys.value(QStringLiteral("extended properties"))).hasMatch();
}

} // namespace

AdoConnection::AdoConnection()
    : m_connectionName(QStringLiteral("rallyon_ado_%1").arg(g_connectionCounter.fetchAndAddRelaxed(1) + 1))
{
}

AdoConnection::~AdoConnection() { close(); }

void AdoConnection::setConnectionString(const QString& connectionString) { m_connectionString = connectionString; }

QString AdoConnection::maskedConnectionString() const { return maskPassword(m_connectionString); }

void AdoConnection::setProperty(const QString& name, const QVariant& value) { m_properties.insert(lowerKey(name), value); }

QVariant AdoConnection::property(const QString& name) const { return m_properties.value(lowerKey(name)); }

void AdoConnection::clearProperties() { m_properties.clear(); }

namespace {

// Walks the key/value pairs of a connection string; each value is given by where it stands, as
// written (quotes and braces included). Quotes close a value only before ";" or the end: paths
// may hold quotes.
template <typename Pair>
void forEachPair(const QString& cs, Pair pair)
{
    // A negative valueStart means that the key is still being read. In Server=db;Password='a;b'
    // the first pair is reported with the range 7 to 9, and the second with 19 to 24, its inner
    // ";" being covered by the quotes. The end position is exclusive.
    QString key;
    qsizetype valueStart = -1;
    QChar quote;
    int braces = 0;
    const auto flush = [&](qsizetype end) {
        // A key without "=" is reported with an empty range at its end, and a blank key, as
        // between two semicolons, is skipped. The state is reset either way, so the next pair
        // starts fresh.
        if (!key.trimmed().isEmpty())
            pair(key, valueStart < 0 ? end : valueStart, end);
        key.clear();
        valueStart = -1;
    };
    for (qsizetype i = 0; i < cs.size(); ++i) {
        const QChar c = cs.at(i);
        if (valueStart < 0) {
            if (c == QLatin1Char('=')) valueStart = i + 1;
            else if (c == QLatin1Char(';')) flush(i);
            else key += c;
            continue;
        }
        if (!quote.isNull()) {
            // Looks past blanks before letting the quote close. In 'it's here'; the inner quote is
            // followed by a letter and stays part of the value, while the last one meets the ";"
            // and ends the quoting.
            if (c == quote) {
                qsizetype j = i + 1;
                while (j < cs.size() && cs.at(j).isSpace())
                    ++j;
                if (j >= cs.size() || cs.at(j) == QLatin1Char(';'))
                    quote = QChar();
            }
            continue;
        }
        // Within braces a ";" belongs to the value, as in Driver={a;b}, and quotes have no
        // meaning.
        if (braces > 0) {
            if (c == QLatin1Char('}')) --braces;
            continue;
        }
        // A quote opens only as the first non-blank character of the value, so the apostrophe in
        // O'Brien is plain text and does not swallow the pairs that follow.
        if ((c == QLatin1Char('\'') || c == QLatin1Char('"')) && cs.mid(valueStart, i - valueStart).trimmed().isEmpty())
            quote = c;
        else if (c == QLatin1Char('{'))
            ++braces;
        else if (c == QLatin1Char(';'))
            flush(i);
    }
    // The last pair need not end in ";", so it is reported here.
    flush(cs.size());
}

} // namespace

namespace {
// "scheme://user:password@": the user part with its colon, the password, the "@".
const QRegularExpression& urlPassword()
{
    // The password part may be empty but cannot hold "/", "@", a blank, a quote or ";", which
    // keeps a match within a single address. maskPassword and withoutPassword both rely on the
    // numbering of the three groups.
    static const QRegularExpression re(QStringLiteral("([a-z][a-z0-9+.-]*://[^:/@\\s;'\"]*:)([^@/\\s;'\"]*)(@)"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}
} // namespace

QMap<QString, QString> AdoConnection::parseConnectionString(const QString& cs)
{
    // A repeated key keeps its last value. Outer quotes are removed but braces stay, so code that
    // passes a braced value on can use it unchanged.
    QMap<QString, QString> result;
    forEachPair(cs, [&](const QString& key, qsizetype start, qsizetype end) {
        result.insert(lowerKey(key), unquote(cs.mid(start, end - start)));
    });
    return result;
}

QString AdoConnection::maskPassword(const QString& connectionString)
{
    // The whole value is masked, quoted or braced, whatever it holds.
    QList<std::pair<qsizetype, qsizetype>> secrets;
    forEachPair(connectionString, [&](const QString& key, qsizetype start, qsizetype end) {
        const QString k = lowerKey(key);
        if (k == QLatin1String("password") || k == QLatin1String("pwd") || k == QLatin1String("jet oledb:database password"))
            secrets.append({start, end});
    });
    QString masked = connectionString;
    // Works from the last range to the first. The mask usually differs in length from the value,
    // so replacing an early range first would shift the positions recorded for the later ones.
    for (qsizetype i = secrets.size() - 1; i >= 0; --i)
        masked.replace(secrets.at(i).first, secrets.at(i).second - secrets.at(i).first, QStringLiteral("****"));
    // A connection string quoted in a driver's error text follows a blank or a quote rather than
    // a ";", so the pairs above do not find its password.
    static const QRegularExpression embedded(
        QStringLiteral("((?:^|[;\\s'\"(\\[])\\s*(?:password|pwd|jet oledb:database password)\\s*=)"
                       "(\\{[^}]*\\}?|\"[^\"]*\"?|'[^']*'?|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    // Runs over text whose pairs are already masked, which does no harm: pwd=**** is matched again
    // and becomes the same text.
    masked.replace(embedded, QStringLiteral("\\1****"));
    masked.replace(urlPassword(), QStringLiteral("\\1****\\3"));
    return masked;
}

QString ConnectionSecrets::withoutPassword(const QString& connectionString, QString* password)
{
    // Every password pair is removed, but the first one that is not empty supplies the password
    // handed back. A password inside a URL is used only if the pairs gave none.
    QString found;
    QList<std::pair<qsizetype, qsizetype>> pairs; // whole "key=value" pairs with their ";"
    forEachPair(connectionString, [&](const QString& key, qsizetype start, qsizetype end) {
        const QString k = lowerKey(key);
        if (k != QLatin1String("password") && k != QLatin1String("pwd"))
            return;
        if (found.isEmpty()) {
            found = unquote(connectionString.mid(start, end - start));
            // Braces are undone after the quotes: {a}}b} loses its outer pair and the doubled
            // brace becomes single, giving a}b.
            if (found.size() >= 2 && found.startsWith(QLatin1Char('{')) && found.endsWith(QLatin1Char('}')))
                found = found.mid(1, found.size() - 2).replace(QStringLiteral("}}"), QStringLiteral("}"));
        }
        // A key cannot contain ";", so the nearest one before the value marks where the pair
        // begins. In Host=db;Pwd=x;Port=1 the value starts at 12 and the ";" found is at 7, so
        // positions 8 to 14 are cut, leaving Host=db;Port=1.
        qsizetype from = connectionString.lastIndexOf(QLatin1Char(';'), start - 1);
        from = from < 0 ? 0 : from + 1;
        const qsizetype to = end < connectionString.size() && connectionString.at(end) == QLatin1Char(';') ? end + 1 : end;
        pairs.append({from, to});
    });
    QString clean = connectionString;
    // Last pair first, so that the recorded positions of the earlier pairs stay right.
    for (qsizetype i = pairs.size() - 1; i >= 0; --i)
        clean.remove(pairs.at(i).first, pairs.at(i).second - pairs.at(i).first);
    const QRegularExpressionMatch url = urlPassword().match(clean);
    if (url.hasMatch()) {
        // In a URL the password is percent-encoded, so a%20b is handed back as "a b".
        if (found.isEmpty())
            found = QUrl::fromPercentEncoding(url.captured(2).toUtf8());
        clean.replace(url.capturedStart(), url.capturedLength(), url.captured(1).chopped(1) + url.captured(3));
    }
    if (password)
        *password = found;
    return clean;
}

QMap<QString, QString> ConnectionSecrets::parsePostgresUrl(const QString& url)
{
    QMap<QString, QString> keys;
    const QUrl parsed(url.trimmed());
    if (!parsed.isValid())
        return keys;
    const QUrlQuery query(parsed);
    // The query items go in first, so the host, port, login and database written in the address
    // itself replace items of the same key.
    for (const auto& item : query.queryItems(QUrl::FullyDecoded))
        keys.insert(lowerKey(item.first), item.second);
    if (!parsed.host().isEmpty())
        keys.insert(QStringLiteral("host"), parsed.host());
    if (parsed.port() > 0)
        keys.insert(QStringLiteral("port"), QString::number(parsed.port()));
    if (!parsed.userName().isEmpty())
        keys.insert(QStringLiteral("user id"), parsed.userName(QUrl::FullyDecoded));
    if (!parsed.password().isEmpty())
        keys.insert(QStringLiteral("password"), parsed.password(QUrl::FullyDecoded));
    // The path begins with "/", which is not part of the database name: /sales gives sales.
    const QString database = parsed.path(QUrl::FullyDecoded).mid(1);
    if (!database.isEmpty())
        keys.insert(QStringLiteral("database"), database);
    return keys;
}

QString ConnectionSecrets::postgresConnectOptions(const QMap<QString, QString>& keys, int timeoutSeconds, QString* error)
{
    // libpq's own names; a value is quoted as libpq reads it, so blanks and quotes in paths hold.
    static const QStringList tlsKeys {QStringLiteral("sslmode"), QStringLiteral("sslrootcert"), QStringLiteral("sslcert"),
                                      QStringLiteral("sslkey"), QStringLiteral("sslcrl"), QStringLiteral("sslcrldir"),
                                      QStringLiteral("sslsni"), QStringLiteral("ssl_min_protocol_version"),
                                      QStringLiteral("ssl_max_protocol_version")};
    static const QStringList modes {QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                    QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    // Cleared at the start because the caller tells failure by the error text.
    if (error)
        error->clear();
    const auto quoted = [](QString value) {
        // Backslashes are doubled before quotes are escaped; the other way round, the backslash
        // added for a quote would be doubled as well. The value C:\it's comes out as 'C:\\it\'s'.
        value.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        return QLatin1Char('\'') + value + QLatin1Char('\'');
    };
    // At least one second, because libpq takes zero as waiting without limit.
    QStringList options {QStringLiteral("connect_timeout=%1").arg(qMax(1, timeoutSeconds))};
    // Only the listed TLS keys are passed on; other keys of the connection string are left out
    // here.
    for (const QString& key : tlsKeys) {
        if (!keys.contains(key))
            continue;
        const QString value = keys.value(key).trimmed();
        // An unknown mode stops the connection instead of being dropped, since without it libpq
        // would fall back to its own default, which may be weaker than what was asked for. Known
        // modes are passed in lower case, as libpq compares them exactly.
        if (key == QLatin1String("sslmode") && !modes.contains(value.toLower())) {
            if (error)
                *error = QStringLiteral("The connection string names an unknown sslmode \"%1\".").arg(value);
            return {};
        }
        options << key + QLatin1Char('=') + quoted(key == QLatin1String("sslmode") ? value.toLower() : value);
    }
    return options.join(QLatin1Char(';'));
}

QString AdoConnection::readDataLinkFile(const QString& path, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("The data-link file \"%1\" cannot be read.").arg(path);
        return QString();
    }
    const QByteArray bytes = f.readAll();
    QString text;
    // Data-link files are usually UTF-16. Without a byte order mark, a zero second byte gives it
    // away, because a Latin letter in little-endian UTF-16 is the letter followed by zero.
    // Anything else is read as UTF-8.
    if (bytes.startsWith("\xFF\xFE") || (bytes.size() > 1 && bytes.at(1) == 0)) {
        QStringDecoder dec(QStringDecoder::Utf16LE);
        text = dec(bytes.startsWith("\xFF\xFE") ? bytes.mid(2) : bytes);
    } else {
        text = QString::fromUtf8(bytes);
    }
    for (const QString& raw : text.split(QRegularExpression(QStringLiteral("[\r\n]+")))) {
        const QString line = raw.trimmed();
        // Skips the section header in brackets and the comment lines that start with ";". The
        // first line left is taken whole as the connection string.
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('[')))
            continue;
        return line;
    }
    if (error)
        *error = QStringLiteral("The data-link file \"%1\" holds no connection string.").arg(path);
    return QString();
}

QSqlDatabase AdoConnection::database() const
{
    // An invalid database object stands for a closed connection, and its isOpen() is false. The
    // lookup below passes false so that asking for the connection does not open it as a side
    // effect.
    if (!m_open)
        return QSqlDatabase();
    return QSqlDatabase::database(m_connectionName, false);
}

bool AdoConnection::isOpen() const { return m_open && database().isOpen(); }

int AdoConnection::state() const { return isOpen() ? adStateOpen : adStateClosed; }

bool AdoConnection::isReadOnly() const { return m_mode == adModeRead; }

bool AdoConnection::open()
{
    m_error.clear();
    forgetTableDescriptions();
    if (m_open)
        close();
    // An opener may have registered the connection name before it failed. Its local database
    // object is gone by now, so the name can be removed and a later open() starts clean.
    if (!resolveAndOpen(m_connectionString, 0)) {
        if (QSqlDatabase::contains(m_connectionName))
            QSqlDatabase::removeDatabase(m_connectionName);
        m_open = false;
        m_engine = Engine::None;
        if (m_error.isEmpty())
            m_error = QStringLiteral("The data source could not be opened.");
        return false;
    }
    // Must be set before the session settings are applied, because database() gives an invalid
    // object while m_open is false.
    m_open = true;
    m_transactionDepth = 0;
    applySessionSettings();
    return true;
}

bool AdoConnection::resolveAndOpen(const QString& cs, int depth)
{
    // open() starts at depth 0 and each data-link file adds one, so three links in a row are
    // followed and a fourth is refused. This ends a file that names itself.
    if (depth > 3) {
        m_error = QStringLiteral("The data-link file refers to itself.");
        return false;
    }
    if (cs.trimmed().isEmpty() || cs.trimmed() == QLatin1String(";")) {
        m_error = QStringLiteral("No connection string is given for this data source.");
        return false;
    }
    const QMap<QString, QString> keys = parseConnectionString(cs);
    if (keys.contains(QStringLiteral("file name"))) {
        QString err;
        const QString inner = readDataLinkFile(keys.value(QStringLiteral("file name")), &err);
        if (inner.isEmpty()) {
            m_error = err;
            return false;
        }
        return resolveAndOpen(inner, depth + 1);
    }
    const QString provider = keys.value(QStringLiteral("provider")).toLower();
    const QString driver = keys.value(QStringLiteral("driver")).toLower();
    // The extended properties can hold a connection string of their own, whose driver counts when
    // file sources are told apart.
    const QMap<QString, QString> inner = parseConnectionString(keys.value(QStringLiteral("extended properties")));
    if (isFileSource(keys, inner)) {
        m_error = QStringLiteral("Text, Excel, dBase, FoxPro and Paradox data sources are not available yet on this platform.");
        return false;
    }
    // The SQL Server provider names lead to PostgreSQL as well. An address that begins with
    // postgres needs the URL parser, because the pair walker would take everything up to the first
    // "=" as one key.
    if (provider.contains(QLatin1String("postgres")) || provider.startsWith(QLatin1String("pgnp"))
        || provider.startsWith(QLatin1String("sqlncli")) || provider.startsWith(QLatin1String("sqloledb"))
        || provider.startsWith(QLatin1String("msoledbsql")) || driver.contains(QLatin1String("postgres"))
        || cs.trimmed().startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
        || cs.trimmed().startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive))
        return openPostgreSQL(cs.trimmed().startsWith(QLatin1String("postgres"), Qt::CaseInsensitive)
                                  ? ConnectionSecrets::parsePostgresUrl(cs)
                                  : keys);
    // The Jet and ACE providers are accepted for files that are really SQLite; the file's header
    // decides, not the provider's name.
    if (provider.startsWith(QLatin1String("sqlite")) || provider.startsWith(QLatin1String("microsoft.jet"))
        || provider.startsWith(QLatin1String("microsoft.ace"))) {
        const QString path = keys.value(QStringLiteral("data source"));
        if (path.isEmpty() || !QFileInfo(path).isFile()) {
            m_error = QStringLiteral("Could not find file '%1'.").arg(path);
            return false;
        }
        if (!isSQLiteFile(path)) {
            m_error = QStringLiteral("The file '%1' is an Access database, which cannot be opened on this platform yet.").arg(path);
            return false;
        }
        return openSQLite(path);
    }
    // Without a provider, or with the ODBC provider, the string is rebuilt under ODBC's keywords.
    // Data Source=Sales;User ID=joe becomes DSN=Sales;UID=joe, and keys meaningful only to ADO are
    // left out.
    if (provider.isEmpty() || provider.startsWith(QLatin1String("msdasql"))) {
        QStringList parts;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            const QString& k = it.key();
            if (k == QLatin1String("provider") || k == QLatin1String("persist security info")
                || k == QLatin1String("extended properties") || k == QLatin1String("mode"))
                continue;
            QString outKey = k.toUpper();
            if (k == QLatin1String("data source"))
                outKey = QStringLiteral("DSN");
            else if (k == QLatin1String("user id"))
                outKey = QStringLiteral("UID");
            else if (k == QLatin1String("password"))
                outKey = QStringLiteral("PWD");
            QString v = it.value();
            // Parsing removed the quotes that protected a ";" in the value, so braces take their
            // place; otherwise the driver would split the value there.
            if (v.contains(QLatin1Char(';')) && !v.startsWith(QLatin1Char('{')))
                v = QLatin1Char('{') + v + QLatin1Char('}');
            parts << outKey + QLatin1Char('=') + v;
        }
        if (parts.isEmpty()) {
            m_error = QStringLiteral("The connection string names no data source.");
            return false;
        }
        return openODBC(parts.join(QLatin1Char(';')));
    }
    m_error = QStringLiteral("The provider '%1' is not available on this platform.").arg(keys.value(QStringLiteral("provider")));
    return false;
}

bool AdoConnection::openSQLite(const QString& path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    db.setDatabaseName(path);
    QStringList options;
    // The timeout is held in seconds and SQLite wants milliseconds: 15 becomes 15000, and zero or
    // less becomes 1000. Connect options take effect only when set before open().
    options << QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(qMax(1, m_connectionTimeout) * 1000);
    if (m_mode == adModeRead)
        options << QStringLiteral("QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    m_engine = Engine::SQLite;
    m_dialect = AdoDialect(Engine::SQLite);
    AdoNative::registerCaseFolding(db);
    if (m_mode == adModeShareExclusive) {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA locking_mode=EXCLUSIVE")) || !q.next()
            || q.value(0).toString().compare(QLatin1String("exclusive"), Qt::CaseInsensitive) != 0) {
            m_error = QStringLiteral("The database file '%1' could not be locked for exclusive use: %2")
                          .arg(path, q.lastError().text());
            q.finish();
            db.close();
            return false;
        }
    }
    return true;
}

bool AdoConnection::openPostgreSQL(const QMap<QString, QString>& keysIn)
{
    QMap<QString, QString> keys = keysIn;
    // The first key present wins, from left to right: host, then server, then data source.
    // Database, user and password are looked up in the same way below.
    QString host = keys.value(QStringLiteral("host"), keys.value(QStringLiteral("server"), keys.value(QStringLiteral("data source"))));
    int port = keys.value(QStringLiteral("port")).toInt();
    // "location\instance": the instance name has no meaning here; "host,port" and "host:port" name the
    // port, on a socket folder too ("/run/postgresql:5433").
    const int bs = host.lastIndexOf(QLatin1Char('\\'));
    if (bs >= 0 && !host.mid(bs).contains(QLatin1Char('/')))
        host = host.left(bs);
    // A separator counts only if no "/" follows it and digits do, so folder names are left whole.
    // For db,5433 the host becomes db and the port 5433, which replaces a separate port key.
    for (const QChar sep : {QLatin1Char(','), QLatin1Char(':')}) {
        const int at = host.lastIndexOf(sep);
        if (at > 0 && !host.mid(at).contains(QLatin1Char('/'))) {
            bool ok = false;
            const int p = host.mid(at + 1).toInt(&ok);
            if (ok) {
                port = p;
                host = host.left(at);
            }
        }
    }
    QString database = keys.value(QStringLiteral("database"), keys.value(QStringLiteral("initial catalog"),
                                  keys.value(QStringLiteral("dbname"), keys.value(QStringLiteral("location")))));
    QString user = keys.value(QStringLiteral("user id"), keys.value(QStringLiteral("uid"), keys.value(QStringLiteral("user"))));
    QString password = keys.value(QStringLiteral("password"), keys.value(QStringLiteral("pwd")));
    // Properties set on the connection override the string, and they do so even when empty, since
    // their presence is what is tested.
    if (m_properties.contains(QStringLiteral("initial catalog")))
        database = m_properties.value(QStringLiteral("initial catalog")).toString();
    if (m_properties.contains(QStringLiteral("user id")))
        user = m_properties.value(QStringLiteral("user id")).toString();
    if (m_properties.contains(QStringLiteral("password")))
        password = m_properties.value(QStringLiteral("password")).toString();

    // Built before the database is added, so an unknown sslmode fails without registering a
    // connection.
    const QString options = ConnectionSecrets::postgresConnectOptions(keys, m_connectionTimeout, &m_error);
    if (!m_error.isEmpty())
        return false;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    if (!host.isEmpty())
        db.setHostName(host);
    if (port > 0)
        db.setPort(port);
    db.setDatabaseName(database);
    db.setUserName(user);
    db.setPassword(password);
    db.setConnectOptions(options);
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    m_engine = Engine::PostgreSQL;
    m_dialect = AdoDialect(Engine::PostgreSQL);
    // Decimals arrive as their text, not as doubles that drop digits.
    db.setNumericalPrecisionPolicy(QSql::HighPrecision);
    // Sets the default for later transactions of this session, so the server itself refuses writes
    // in them.
    if (m_mode == adModeRead) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"));
    }
    return true;
}

bool AdoConnection::openODBC(const QString& odbcStringIn)
{
    QString odbcString = odbcStringIn;
    const QString user = m_properties.value(QStringLiteral("user id")).toString();
    const QString password = m_properties.value(QStringLiteral("password")).toString();
    const auto quoted = [](const QString& v) {
        // A value with ";" or "}" is wrapped in braces and its closing braces are doubled: a}b
        // becomes {a}}b}. Other values go in as they are.
        return v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('}')) ? QLatin1Char('{') + QString(v).replace(QStringLiteral("}"), QStringLiteral("}}")) + QLatin1Char('}') : v;
    };
    // The address's login goes first: a driver takes the first of repeated keywords.
    QString login;
    if (!user.isEmpty())
        login += QStringLiteral("UID=") + quoted(user) + QLatin1Char(';');
    if (!password.isEmpty())
        login += QStringLiteral("PWD=") + quoted(password) + QLatin1Char(';');
    odbcString.prepend(login);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), m_connectionName);
    db.setDatabaseName(odbcString);
    QStringList options;
    options << QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(qMax(1, m_connectionTimeout));
    // Asks the driver for read-only access; this has to be among the options before the connection
    // opens.
    if (m_mode == adModeRead)
        options << QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY");
    db.setConnectOptions(options.join(QLatin1Char(';')));
    if (!db.open()) {
        m_error = db.lastError().text();
        return false;
    }
    m_engine = Engine::ODBC;
    // Learns the source's quote marks by having the driver quote the name a. The answer [a] gives
    // "[" and "]", and a backtick is used on both sides. An answer of any other length, or one
    // with a blank in front, leaves the standard double quote.
    const QString probe = db.driver()->escapeIdentifier(QStringLiteral("a"), QSqlDriver::TableName);
    QString prefix = QStringLiteral("\"");
    if (probe.size() == 3 && probe.at(1) == QLatin1Char('a') && !probe.at(0).isSpace())
        prefix = probe.at(0);
    m_dialect = AdoDialect(Engine::ODBC, prefix, prefix == QLatin1String("[") ? QStringLiteral("]") : prefix);
    return true;
}

void AdoConnection::applySessionSettings()
{
    if (m_engine == Engine::PostgreSQL) {
        QSqlQuery q(database());
        // PostgreSQL counts in milliseconds, so 30 seconds becomes 30000. Zero, which negative
        // values also become, means no limit.
        q.exec(QStringLiteral("SET statement_timeout = %1").arg(qMax(0, m_commandTimeout) * 1000));
        // Server notices ("does not exist, skipping") are no errors and stay off the console.
        q.exec(QStringLiteral("SET client_min_messages = warning"));
        // Date-times with zone are read and written in the client's zone, as the program's
        // date-times are; those without zone do not depend on it.
        const QByteArray zone = QTimeZone::systemTimeZoneId();
        if (!zone.isEmpty())
            q.exec(QStringLiteral("SET TIME ZONE ") + m_dialect.quoteText(QString::fromUtf8(zone)));
    }
}

bool AdoConnection::close()
{
    forgetTableDescriptions();
    // Closing a connection that was never opened, or closing twice, succeeds without doing
    // anything more.
    if (!m_open && !QSqlDatabase::contains(m_connectionName))
        return true;
    {
        // This object lives in its own block because Qt requires that no copy is left when
        // removeDatabase runs; otherwise it warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            // A transaction still open is undone, whatever its depth: rolling back the outermost
            // level takes every savepoint with it.
            if (m_transactionDepth > 0)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_open = false;
    m_transactionDepth = 0;
    return true;
}

namespace {
// Whether a statement may change the structure the catalogue describes: anything but a row
// statement or a savepoint is taken to.
bool changesStructure(const QString& sql)
{
    // Leading blanks and parentheses are passed over, so (SELECT 1) is read as SELECT. Text that
    // starts with a comment gives an empty word and counts as a change, as does WITH; the cost is
    // only that descriptions are read again.
    int i = 0;
    while (i < sql.size() && (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('('))) ++i;
    int end = i;
    while (end < sql.size() && sql.at(end).isLetter()) ++end;
    const QString word = sql.mid(i, end - i).toUpper();
    static const QStringList rowStatements = {QStringLiteral("SELECT"), QStringLiteral("INSERT"), QStringLiteral("UPDATE"),
                                              QStringLiteral("DELETE"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
                                              QStringLiteral("VALUES")};
    return !rowStatements.contains(word);
}
} // namespace

bool AdoConnection::execute(const QString& sql, const QVariantList& values, int* rowsAffected)
{
    m_error.clear();
    if (rowsAffected)
        *rowsAffected = 0;
    if (!isOpen()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    QVariantList driverValues;
    for (const QVariant& v : values) {
        // All values are converted and checked before anything is sent, so one that cannot be
        // bound stops the statement without touching the database.
        driverValues << m_dialect.toDriverValue(v, -1);
        m_error = m_dialect.bindError(driverValues.last());
        if (!m_error.isEmpty())
            return false;
    }
    // Done before the run, so the descriptions are dropped even if the statement then fails.
    if (changesStructure(sql))
        forgetTableDescriptions();
    QSqlQuery q(database());
    bool ok;
    // Text without values is run directly; with values it is prepared, and they are bound by
    // position, the first to the first placeholder.
    if (values.isEmpty()) {
        ok = q.exec(sql);
    } else {
        ok = q.prepare(sql);
        for (int i = 0; ok && i < driverValues.size(); ++i)
            q.bindValue(i, driverValues.at(i));
        if (ok)
            ok = q.exec();
    }
    if (!ok) {
        m_error = q.lastError().text();
        return false;
    }
    // Qt gives -1 when the number cannot be determined. After a failure the caller keeps the 0 set
    // at the start.
    if (rowsAffected)
        *rowsAffected = q.numRowsAffected();
    return true;
}

bool AdoConnection::beginTrans()
{
    m_error.clear();
    if (!isOpen()) {
        m_error = QStringLiteral("The connection is not open.");
        return false;
    }
    QSqlDatabase db = database();
    // Only the first level is a real transaction; deeper ones are savepoints named after the depth
    // at which they begin. Three calls in a row start the transaction, rallyon_sp_1 and
    // rallyon_sp_2, and leave the depth at 3.
    if (m_transactionDepth == 0) {
        if (!db.transaction()) {
            m_error = db.lastError().text();
            return false;
        }
    } else if (!execute(QStringLiteral("SAVEPOINT rallyon_sp_%1").arg(m_transactionDepth))) {
        return false;
    }
    // Raised only after the database has accepted the new level, so the depth matches what is
    // really open.
    ++m_transactionDepth;
    return true;
}

bool AdoConnection::commitTrans() { return endTrans(true); }

bool AdoConnection::rollbackTrans() { return endTrans(false); }

// The outermost level ends the database transaction; an inner level ends its savepoint.
bool AdoConnection::endTrans(bool commit)
{
    m_error.clear();
    if (!isOpen() || m_transactionDepth == 0) {
        m_error = QStringLiteral("No transaction is active.");
        return false;
    }
    // Structure edits inside the transaction may be undone with it.
    if (!commit)
        forgetTableDescriptions();
    if (m_transactionDepth == 1) {
        QSqlDatabase db = database();
        if (!(commit ? db.commit() : db.rollback())) {
            m_error = db.lastError().text();
            return false;
        }
    } else {
        // The savepoint was named before the depth went up, hence the minus one: at depth 3 the
        // level to end is rallyon_sp_2.
        const int level = m_transactionDepth - 1;
        // Rolling back to a savepoint undoes its work but leaves the savepoint standing, so the
        // release below is needed for rollback as well as for commit.
        if (!commit && !execute(QStringLiteral("ROLLBACK TO SAVEPOINT rallyon_sp_%1").arg(level)))
            return false;
        if (!execute(QStringLiteral("RELEASE SAVEPOINT rallyon_sp_%1").arg(level)))
            return false;
    }
    // Reached only on success; after a failure the level still counts as open and can be ended
    // again.
    --m_transactionDepth;
    return true;
}
