#pragma once

#include "company/CompanyFixture.h"

#include "common/TestEnvironment.h"
#include "app/modCompanySwitch.h"
#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"
#include "data/session/clsWDOSession.h"
#include "platform/SoundPlayer.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoConnection.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsAdminResLocation.h"

#include <QFile>

// Sounds asked for, by file name ("beep" for the warning tone).
struct RecordingSoundPlayer : infSoundPlayer
{
    QStringList played;
    void playFile(const QString& path) override { played << QFileInfo(path).fileName(); }
    void beep() override { played << QStringLiteral("beep"); }
};

// A SQLite company file with the administrator logged in, and a group "People" over a record
// database of its own in the same temporary folder: Badge is the ID field, First and Last the
// first info fields, Notes takes the arrival details.
class CheckInFixture
{
public:
    // The company database on the engine; the record database is a SQLite file either way.
    explicit CheckInFixture(const QString& engine = TestDatabase::kSQLite) : company(engine) {}

    CompanyFixture company;
    std::shared_ptr<clsAdminResCardSource> group = std::make_shared<clsAdminResCardSource>();
    clsAdminResLocation location;
    std::shared_ptr<RecordingSoundPlayer> sounds = std::make_shared<RecordingSoundPlayer>();
    QString recordPath;

    // Rows "Badge|First|Last|Quantity|Restock".
    bool create(const QStringList& rows, QString* reason)
    {
        if (!company.create(reason) || !company.load() || !modCompanySwitch::loginToCompany())
            return false;
        recordPath = company.database().folder() + QStringLiteral("/people.db");
        QFile(recordPath).open(QIODevice::WriteOnly);
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + recordPath);
        if (!c->open()
            || !c->execute(QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Badge\" VARCHAR(20), "
                                          "\"First\" VARCHAR(50), \"Last\" VARCHAR(50), \"Notes\" VARCHAR(100), "
                                          "\"Company\" VARCHAR(50), \"Quantity\" INTEGER, \"Restock\" INTEGER, "
                                          "\"Signature\" BLOB)")))
            return false;
        for (const QString& row : rows) {
            const QStringList v = row.split(QLatin1Char('|'));
            if (!c->execute(QStringLiteral("INSERT INTO \"People\" (\"Badge\", \"First\", \"Last\", \"Quantity\", \"Restock\") "
                                           "VALUES (?, ?, ?, ?, ?)"),
                            {v.value(0), v.value(1), v.value(2), v.value(3).toInt(), v.value(4).toInt()}))
                return false;
        }
        c->close();
        clsWDOAddress address;
        address.setDBType(dskAccess);
        address.setConnectionSettings(recordPath);
        clsWDOSession session;
        session.setAddress(&address);
        session.getCommand()->setCommandType(cmdSelectStatement);
        session.getCommand()->setLinkedTable(QStringLiteral("People"));
        group->setName(QStringLiteral("People"));
        auto& k = group->getKeyFields();
        k.setIDField(QStringLiteral("Badge"));
        k.setInfoField1(QStringLiteral("First"));
        k.setInfoField2(QStringLiteral("Last"));
        k.setArrivalDetailsField(QStringLiteral("Notes"));
        k.setReportField(1, QStringLiteral("Last"));
        group->setDesignText(TaggedTextSerializer::instance().writeBlock(QStringLiteral("Document"), session.writeObject()));
        if (!group->AddToServer())
            return false;
        // The log's views join the location: it must exist.
        if (!company.exec(QStringLiteral("INSERT INTO \"resLocation\" (\"ID\", \"Name\") VALUES (7, 'Front Desk')")))
            return false;
        location.setID(7);
        location.setName(QStringLiteral("Front Desk"));
        SoundPlayer::set(sounds);
        return true;
    }

    // A data session over the records, fetched.
    std::shared_ptr<clsWDOSession> session() const
    {
        auto s = group->getWDOSession();
        return s && s->fetchRecords(false) ? s : nullptr;
    }

    // One value of the record database, by its badge.
    QVariant recordValue(const QString& badge, const QString& column) const
    {
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + recordPath);
        if (!c->open())
            return {};
        QSqlQuery q(c->database());
        q.prepare(QStringLiteral("SELECT \"%1\" FROM \"People\" WHERE \"Badge\" = ?").arg(column));
        q.addBindValue(badge);
        return q.exec() && q.next() ? q.value(0) : QVariant();
    }

    // The event log as "action/result/cardholder/flag" lines, oldest first.
    QStringList logRows() const
    {
        return company.column(QStringLiteral("SELECT CAST(\"ActionID\" AS TEXT) || '/' || CAST(\"ResultID\" AS TEXT) || '/' "
                                             "|| COALESCE(\"CardHolderID\", '') || '/' || CAST(COALESCE(\"FlagID\", 0) AS TEXT) "
                                             "FROM \"logPerson\" ORDER BY \"ID\""));
    }
    QStringList logComments() const
    {
        return company.column(QStringLiteral("SELECT COALESCE(\"Comments\", '') FROM \"logPerson\" ORDER BY \"ID\""));
    }
};
