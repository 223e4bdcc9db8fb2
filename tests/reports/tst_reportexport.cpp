#include "tracking/CheckInFixture.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOExport.h"
#include "platform/SmtpMail.h"
#include "reports/ReportRows.h"
#include "reports/modReportEmail.h"
#include "reports/modReportPrinting.h"
#include "util/clsSelectionList.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

// Report rows saved as comma- and tab-separated files, read back by python's csv module: every
// row keeps its cells, and no cell reaches a spreadsheet as a formula.
class tst_ReportExport : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void filesReadBackCellForCell_data();
    void filesReadBackCellForCell();
    void reportTravelsAsCsvAttachment();
};

void tst_ReportExport::filesReadBackCellForCell_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QString>("dialect");
    QTest::newRow("csv") << "csv" << "," << "\"" << "excel";
    QTest::newRow("tab-separated") << "txt" << "\t" << "" << "excel-tab";
}

void tst_ReportExport::filesReadBackCellForCell()
{
    QFETCH(QString, suffix);
    QFETCH(QString, separator);
    QFETCH(QString, qualifier);
    QFETCH(QString, dialect);
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|=HYPERLINK(\"http://x\")|O\"Hara, Jr|5|2"), QStringLiteral("S2|+1|a\tb\r\nc|1|3"),
                       QStringLiteral("S3|@SUM(A1)|-2|0|0")}, &reason), qPrintable(reason));
    auto session = f.session();
    QVERIFY(session);
    clsWDORecordset* rs = session->getRecordset().get();
    rs->getSelectionList().addRange(1, rs->getRecordCount());
    const auto columns = modReportPrinting::columnAttributesOf(rs->getAdoRecordset());
    for (const char* hidden : {"ID", "Notes", "Company", "Signature", "Quantity", "Restock"})
        columns->getColumnAttributes(QLatin1String(hidden))->setIsVisible(false);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rows.") + suffix);
    QVERIFY(modWDOExport::writeSelectedRecordsToFile(columns.get(), rs, path, separator, qualifier, true));

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    print(json.dumps(list(csv.reader(f, dialect=sys.argv[2]))))"),
                  path, dialect});
    QVERIFY(python.waitForFinished(60000));
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(rows.size(), 4);
    QStringList cells;
    for (const auto& row : rows) {
        QCOMPARE(row.toArray().size(), 3);
        for (const auto& cell : row.toArray())
            cells << cell.toString();
    }
    const bool csv = suffix == QLatin1String("csv");
    QCOMPARE(cells, (QStringList{"Badge", "First", "Last",
                                 "S1", "'=HYPERLINK(\"http://x\")", csv ? "O\"Hara, Jr" : "O\"Hara, Jr",
                                 "S2", "'+1", csv ? "a\tb\r\nc" : "a b  c",
                                 "S3", "'@SUM(A1)", "'-2"}));
}

// A report sent by e-mail: the rows arrive as a CSV attachment beside the message, readable by
// python's email and csv modules, with the same protection against formulas.
void tst_ReportExport::reportTravelsAsCsvAttachment()
{
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|Ann|Acme|1|1")}, &reason), qPrintable(reason));
    const auto rows = reportRows({"Name", "Note"}, {"Ann|=cmd()", "Bob, Jr|a\"b\r\nc", "<null>|@x"});
    modReportEmail::Request request;
    request.to = QStringLiteral("boss@example.com");
    request.message = QStringLiteral("The rows you asked for.");
    SmtpMail mail;
    QVERIFY(modReportEmail::buildReportMail(rows, QStringLiteral("Depreciation Report - (1/3/14 9:00 AM)"), request, mail));
    QTemporaryDir dir;
    QFile eml(dir.filePath(QStringLiteral("m.eml")));
    QVERIFY(eml.open(QIODevice::WriteOnly));
    eml.write(mail.toMime(QDateTime(QDate(2014, 3, 1), QTime(9, 0))));
    eml.close();

    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, io, json, sys\n"
                                                       "from email import policy\n"
                                                       "from email.parser import BytesParser\n"
                                                       "m = BytesParser(policy=policy.default).parse(open(sys.argv[1], 'rb'))\n"
                                                       "out = {'subject': str(m['subject']), 'files': [], 'body': m.get_body(('plain',)).get_content()}\n"
                                                       "for a in m.iter_attachments():\n"
                                                       "    out['files'].append([a.get_filename(), list(csv.reader(io.StringIO(a.get_payload(decode=True).decode('utf-8'))))])\n"
                                                       "print(json.dumps(out))\n"),
                  eml.fileName()});
    QVERIFY(python.waitForFinished(20000));
    const QJsonObject got = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    QCOMPARE(got.value(QStringLiteral("subject")).toString(), QStringLiteral("Depreciation Report - (1/3/14 9:00 AM)"));
    QCOMPARE(got.value(QStringLiteral("body")).toString().trimmed(), QStringLiteral("The rows you asked for."));
    const QJsonArray files = got.value(QStringLiteral("files")).toArray();
    QCOMPARE(files.size(), 1);
    QCOMPARE(files[0].toArray()[0].toString(), QStringLiteral("Depreciation Report - (1_3_14 9_00 AM).csv"));
    QStringList cells;
    for (const auto& row : files[0].toArray()[1].toArray())
        for (const auto& cell : row.toArray())
            cells << cell.toString();
    QCOMPARE(cells, (QStringList{"Name", "Note", "Ann", "'=cmd()", "Bob, Jr", "a\"b\r\nc", "", "'@x"}));
}

QTEST_MAIN(tst_ReportExport)
#include "tst_reportexport.moc"
