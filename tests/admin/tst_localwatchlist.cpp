/*
 * Checks the local watch list at three levels: its storage in the company database, the answer the
 * service gives for a person's record, and the dialog and launcher that edit its configuration.
 * Each test gets a new company from init, which also installs the service, and cleanup takes out
 * the static hooks again. The table-driven check runs each row twice, first against the service
 * itself for its result codes and then through modWatchList for the refusal the program draws from
 * them. Both runs use the same configuration text, which is built by one helper.
 */
#include "tracking/CheckInFixture.h"

#include "admin/clsLocalWatchList.h"
#include "admin/clsWatchListResults.h"
#include "admin/clsWatchListSettings.h"
#include "admin/modWatchList.h"
#include "admin/ui/frmWatchListSettings.h"
#include "base/modCLShare.h"
#include "dialogs/modWatchListDialogs.h"
#include "platform/Clock.h"
#include "platform/TaggedTextSerializer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

// The company's own watch list: the list kept in the company database, the check against a
// person's record, and its configuration dialog.
class tst_LocalWatchList : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void init();
    void cleanup();
    void listLivesInTheCompanyDatabase();
    void check_data();
    void check();
    void dialogKeepsTheServiceItems();
    void launcherHandsOverTheColumns();

private:
    // Joins tagged items into one configuration text. The same arguments give the same text, and
    // launcherHandsOverTheColumns relies on this when it compares a whole stored configuration
    // with a newly built one. The birth date is read from the Notes column unless a caller names
    // another.
    static QString configuration(bool online, bool show, const QString& dobField = QStringLiteral("Notes"))
    {
        const auto& s = TaggedTextSerializer::instance();
        return s.writeBoolean(QStringLiteral("CheckDatabaseWatchList"), true)
               + s.writeBoolean(QStringLiteral("CheckOnlineWatchList"), online)
               + s.writeBoolean(QStringLiteral("ShowMatches"), show)
               + s.writeString(clsLocalWatchListService::kLastNameField, QStringLiteral("Last"))
               + s.writeString(clsLocalWatchListService::kFirstNameField, QStringLiteral("First"))
               + s.writeString(clsLocalWatchListService::kDateOfBirthField, dobField);
    }
    // Sets the record's date-of-birth column and reads the record again.
    clsWDORecordset* recordWithBirthDate(const QString& date)
    {
        // The update goes through a connection of its own, which is closed before the session
        // opens, so the session reads the new value. The statement has no WHERE clause and changes
        // each row of the table; that is enough here because init creates a single person.
        auto c = std::make_shared<AdoConnection>();
        c->setConnectionString(QStringLiteral("Provider=SQLite;Data Source=") + m_f->recordPath);
        if (!c->open() || !c->execute(QStringLiteral("UPDATE \"People\" SET \"Notes\" = ?"), {date}))
            return nullptr;
        c->close();
        m_session = m_f->session();
        // The recordset is handed out as a plain pointer and m_session keeps its owner alive, so
        // the pointer is good until the next call or cleanup. Null means the session did not open
        // or the record set is empty.
        auto* rs = m_session ? m_session->getRecordset().get() : nullptr;
        return rs && rs->moveToFirstRecord() ? rs : nullptr;
    }
    std::unique_ptr<CheckInFixture> m_f;
    std::shared_ptr<clsWDOSession> m_session;
};

void tst_LocalWatchList::init()
{
    m_f = std::make_unique<CheckInFixture>();
    QString reason;
    QVERIFY2(m_f->create({QStringLiteral("S1|Ann|Abbott|5|2")}, &reason), qPrintable(reason));
    clsLocalWatchListService::install();
}

// Qt Test runs this after a failed test too. The hooks are static and their lambdas refer to local
// variables of the test that set them, so a hook left in place would reach into a finished
// function.
void tst_LocalWatchList::cleanup()
{
    WatchListService::setFactory({});
    clsLocalWatchListService::setMatchPresenter({});
    clsLocalWatchListService::setConfigurationEditor({});
    modCLShare::setMessageAnswerer({});
    // The session goes before the fixture, because it was opened from the fixture and works on its
    // record data.
    m_session.reset();
    m_f.reset();
}

void tst_LocalWatchList::listLivesInTheCompanyDatabase()
{
    bool ok = false;
    // The ok flag tells an empty list from one that could not be read; both would give no entries.
    QVERIFY(clsLocalWatchListService::readEntries(&ok).isEmpty());
    QVERIFY(ok);
    // The angle brackets and the ampersand would break a tagged text if they were stored
    // unescaped. The two entries also take an empty first name, a null date and an empty remark
    // through the round trip.
    const QList<WatchListEntry> entries = {{QStringLiteral("Abbott"), QString(), QDate(), QStringLiteral("<Trespass> & more")},
                                           {QStringLiteral("Baker"), QStringLiteral("Bo"), QDate(1970, 1, 2), QString()}};
    QVERIFY(clsLocalWatchListService::writeEntries(entries));
    QCOMPARE(clsLocalWatchListService::readEntries(), entries);
    // Writing replaces the stored list. If it appended, Abbott would still be there and Baker
    // would appear twice.
    QVERIFY(clsLocalWatchListService::writeEntries({entries[1]}));
    QCOMPARE(clsLocalWatchListService::readEntries(), QList<WatchListEntry>{entries[1]});
}

void tst_LocalWatchList::check_data()
{
    QTest::addColumn<QString>("entry");       // last|first|date of birth
    QTest::addColumn<QString>("birthDate");   // in the record
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("interactive");
    QTest::addColumn<bool>("show");
    QTest::addColumn<int>("presenterAnswer");   // -1: not asked
    // The rows expect 0 for no match, 1 for a match the operator lets pass, 2 for a match that
    // stands, 4 for an empty searched field and -1 for a check that failed.
    QTest::addColumn<int>("databaseCode");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("allowedAlthoughListed");
    QTest::newRow("not listed") << "Baker|Ann|" << "1980-05-04" << false << true << true << -1 << 0 << false << false;
    QTest::newRow("listed, not interactive") << "Abbott|Ann|1980-05-04" << "1980-05-04" << false << false << true << -1 << 2
                                             << true << false;
    // The entry splits into " ABBOTT ", a blank first name and an empty date. The last two match
    // anybody, so the last name decides alone once its blanks and case are ignored. The record's
    // date is in another notation here and must still be readable, otherwise the code would be -1
    // as in the row with "soon".
    QTest::newRow("case and blanks ignored, any first name")
        << " ABBOTT |  |" << "5/4/1980" << false << false << true << -1 << 2 << true << false;
    QTest::newRow("another date of birth") << "Abbott|Ann|1979-01-01" << "1980-05-04" << false << true << true << -1 << 0
                                           << false << false;
    QTest::newRow("operator allows") << "Abbott|Ann|" << "1980-05-04" << false << true << true << 1 << 1 << false << true;
    QTest::newRow("operator denies") << "Abbott|Ann|" << "1980-05-04" << false << true << true << 0 << 2 << true << false;
    // The run is interactive, yet with ShowMatches off the presenter is not asked (-1), so nobody
    // can let the person pass and the match stands with code 2.
    QTest::newRow("matches not shown refuse") << "Abbott||" << "1980-05-04" << false << true << false << -1 << 2 << true
                                              << false;
    QTest::newRow("empty searched field") << "Abbott||" << "" << false << true << true << -1 << 4 << true << false;
    QTest::newRow("birth date not a date") << "Abbott||" << "soon" << false << true << true << -1 << -1 << true << false;
    // The online list cannot be reached here: its failure refuses even without a local match.
    QTest::newRow("online list asked") << "Baker||" << "1980-05-04" << true << true << true << -1 << 0 << true << false;
}

void tst_LocalWatchList::check()
{
    QFETCH(QString, entry);
    QFETCH(QString, birthDate);
    QFETCH(bool, online);
    QFETCH(bool, interactive);
    QFETCH(bool, show);
    QFETCH(int, presenterAnswer);
    QFETCH(int, databaseCode);
    QFETCH(bool, refused);
    QFETCH(bool, allowedAlthoughListed);
    // Each entry holds two bars, so there are three parts. An empty third part, as in
    // "Baker|Ann|", becomes an invalid date, which stands for an entry without a date of birth.
    const QStringList e = entry.split(QLatin1Char('|'));
    QVERIFY(clsLocalWatchListService::writeEntries({{e[0], e[1], QDate::fromString(e[2], Qt::ISODate), QString()}}));
    clsWDORecordset* rs = recordWithBirthDate(birthDate);
    QVERIFY(rs);
    // Stays at -1 unless the presenter runs. Comparing it with presenterAnswer later therefore
    // shows both that the operator was asked when expected and that nobody was asked otherwise.
    int asked = -1;
    clsLocalWatchListService::setMatchPresenter([&](const QList<WatchListEntry>& matches, const QString& person) {
        asked = presenterAnswer;
        // Agrees only if it was handed exactly one match and a description naming the person, so a
        // wrong hand-over turns the "operator allows" row into a refusal.
        return matches.size() == 1 && person.contains(QStringLiteral("Ann Abbott")) && presenterAnswer == 1;
    });
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbNo);
    });
    // The service's own answer for the codes.
    QString resultText;
    clsLocalWatchListService service;
    service.checkPerson(configuration(online, show), modWatchList::getRecordValuesText(rs), false, interactive,
                        QString(), resultText);
    // The service hands its answer back as text, so the codes are compared after a trip through
    // the reader of clsWatchListResults.
    clsWatchListResults results;
    results.readObject(resultText);
    QCOMPARE(results.getDatabaseResultCode(), databaseCode);
    QCOMPARE(results.getOnlineResultCode(), online ? int(wlFailed) : int(wlNoMatch));
    if (online)
        QCOMPARE(results.getOnlineErrorMessage(), QStringLiteral("The online watch list is not available on this system."));
    // The searched columns are reported in the order last name, first name, date of birth,
    // whatever the outcome of the check.
    QCOMPARE(results.getSearchedFields(), (QStringList{QStringLiteral("Last"), QStringLiteral("First"), QStringLiteral("Notes")}));
    QCOMPARE(asked, presenterAnswer);

    // The decision the program takes on it.
    clsWatchListSettings settings;
    settings.setWatchListConfiguration(configuration(online, show));
    bool allowed = false, dob = false, missing = false;
    // Messages from the direct call are dropped, so that prompts.value(0) below is the first
    // message of this second run.
    prompts.clear();
    const bool result = modWatchList::checkWatchList(interactive, allowed, &settings, rs, false, true, true, dob,
                                                     nullptr, missing);
    // The return value is true for a refusal, while allowed reports that a listed person was let
    // in. For "operator allows" the pair is false and true; for a person who is not listed both
    // are false.
    QCOMPARE(result, refused);
    QCOMPARE(allowed, allowedAlthoughListed);
    QCOMPARE(missing, databaseCode == wlFieldsMissing);
    // The message names the searched columns, not just the empty one: only Notes is empty in this
    // row, yet all three are listed. value(0) yields an empty string if no message came, which
    // fails the check without a crash.
    if (databaseCode == wlFieldsMissing)
        QVERIFY(prompts.value(0).endsWith(QStringLiteral("Last, First, Notes")));
    else if (databaseCode == wlFailed || online)
        QVERIFY(prompts.value(0).contains(online ? QStringLiteral("online watch list is not available")
                                                 : QStringLiteral("Invalid DOB")));
}

void tst_LocalWatchList::dialogKeepsTheServiceItems()
{
    const auto& s = TaggedTextSerializer::instance();
    // ServiceOwnItem is an item the dialog has no control for. It has to come out of
    // getConfiguration unchanged, or saving the dialog would drop settings that belong to the
    // service.
    const QString stored = configuration(false, false) + s.writeString(QStringLiteral("ServiceOwnItem"), QStringLiteral("kept"));
    frmWatchListSettings window;
    const QStringList columns{QStringLiteral("First"), QStringLiteral("Last"), QStringLiteral("Notes")};
    window.InitializeDialog(stored, columns, {{QStringLiteral("Abbott"), QString(), QDate(1980, 5, 4), QString()}});
    QVERIFY(window.chkCheckDatabaseWatchList->isChecked());
    QVERIFY(!window.chkShowMatches->isChecked());
    QCOMPARE(window.cboLastNameField->currentText(), QStringLiteral("Last"));
    QCOMPARE(window.grdWatchList->rowCount(), 1);

    window.cboDateOfBirthField->setCurrentIndex(0);   // the empty entry: no date-of-birth column
    window.chkSendEmailNotifications->setChecked(true);
    window.cmdAdd->click();
    // Row 0 already holds Abbott from InitializeDialog, so the added row is row 1. Its name is
    // typed with blanks around it to show that they are trimmed.
    window.grdWatchList->item(1, 0)->setText(QStringLiteral(" Baker "));
    window.cmdAdd->click();   // a blank row is left out
    QStringList prompts;
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        prompts << prompt;
        return int(modCLShare::vbOK);
    });
    // The mistakes are made and repaired one at a time, so each refusal has one cause. Two
    // refusals and one acceptance leave exactly two messages, which shows that valid input, blank
    // last row included, raises none.
    QVERIFY(!window.isInputValid());   // e-mails without recipients
    window.txtToAddresses->setText(QStringLiteral(" security@example.org "));
    window.grdWatchList->item(1, 2)->setText(QStringLiteral("31.02.1970"));
    QVERIFY(!window.isInputValid());   // no such day
    // Dates are read with the day first: 2.1.1970 is expected back as 2 January 1970 below.
    window.grdWatchList->item(1, 2)->setText(QStringLiteral("2.1.1970"));
    QVERIFY(window.isInputValid());
    QCOMPARE(prompts.size(), 2);

    clsWatchListSettings settings;
    settings.setWatchListConfiguration(window.getConfiguration());
    QVERIFY(settings.getSendEmailNotifications());
    QCOMPARE(settings.getToAddresses(), QStringLiteral("security@example.org"));
    QVERIFY(!settings.getDisplayMatches());
    QCOMPARE(s.readString(settings.getWatchListConfiguration(), QStringLiteral("ServiceOwnItem")), QStringLiteral("kept"));
    QCOMPARE(s.readString(settings.getWatchListConfiguration(), clsLocalWatchListService::kDateOfBirthField), QString());
    // The stored text is edited rather than rebuilt, so an item must be replaced where it exists;
    // a second ToAddresses would make the text ambiguous.
    QCOMPARE(settings.getWatchListConfiguration().count(QStringLiteral("<ToAddresses>")), 1);
    const QList<WatchListEntry> expected = {{QStringLiteral("Abbott"), QString(), QDate(1980, 5, 4), QString()},
                                            {QStringLiteral("Baker"), QString(), QDate(1970, 1, 2), QString()}};
    QCOMPARE(window.getEntries(), expected);

    window.chkCheckDatabaseWatchList->setChecked(true);
    // Index 0 is the empty entry, so no last-name column is chosen while the database check is on.
    window.cboLastNameField->setCurrentIndex(0);
    QVERIFY(!window.isInputValid());   // the check needs the last-name column
}

void tst_LocalWatchList::launcherHandsOverTheColumns()
{
    QStringList seen;
    // The editor hook receives the configuration by reference and changes it in place; its return
    // value says whether the change is to be kept.
    clsLocalWatchListService::setConfigurationEditor([&](QString& text, const QStringList& columns) {
        seen = columns;
        text = configuration(false, true);
        return true;
    });
    QVERIFY(modDialogs::showWatchListSettingsDialog(*m_f->group));
    QVERIFY(seen.contains(QStringLiteral("Last")));
    QVERIFY(!seen.contains(QStringLiteral("ID")));   // the auto-number key is no choice
    const clsWatchListSettings settings = m_f->group->getWatchlistSettings();
    QVERIFY(settings.getCheckWatchListDatabase());
    QVERIFY(settings.isConfigured());

    // Changes the text and still reports a cancel. The group must keep the configuration from the
    // first call, so the launcher may not write the text back before it has looked at the return
    // value.
    clsLocalWatchListService::setConfigurationEditor([](QString& text, const QStringList&) {
        text = QStringLiteral("changed");
        return false;   // cancelled
    });
    QVERIFY(!modDialogs::showWatchListSettingsDialog(*m_f->group));
    QCOMPARE(m_f->group->getWatchlistSettings().getWatchListConfiguration(), configuration(false, true));
}

QTEST_MAIN(tst_LocalWatchList)
#include "tst_localwatchlist.moc"
