/*
 * Writes report rows out as files and as an e-mail body, has Python parse the result and compares
 * it cell by cell. The sample cells begin like formulas or contain separators, quotes and line
 * breaks. In the output a formula start gets an apostrophe in front, and tab-separated text has
 * spaces where a cell held a tab or line break. Python hands the cells back as JSON, so such
 * characters survive the way to the comparison. The test functions share no state: each builds its
 * own rows and temporary folder.
 */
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
    void reportTravelsInTheMessage();
    void reportRowsSaveTheChosenOnes();
};

namespace {
// The file as python's csv module reads it.
QList<QStringList> readDelimited(const QString& path, const QString& dialect)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, json, sys\n"
                                                       "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                                       "    print(json.dumps(list(csv.reader(f, dialect=sys.argv[2]))))"),
                  path, dialect});
    // The result is not checked here: a run that fails prints no JSON, the loop finds nothing, and
    // the caller's comparison fails on an empty list.
    python.waitForFinished(60000);
    QList<QStringList> out;
    for (const auto& row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const auto& cell : row.toArray())
            cells << cell.toString();
        out << cells;
    }
    return out;
}
} // namespace

void tst_ReportExport::filesReadBackCellForCell_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("qualifier");
    QTest::addColumn<QString>("dialect");
    // The dialect names one of Python's predefined csv settings and must fit the separator: excel
    // expects commas, excel-tab expects tabs.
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
    // Between them the cells start with =, +, @ and -, and hold a quote with a comma and a tab
    // with a line break.
    QVERIFY2(f.create({QStringLiteral("S1|=HYPERLINK(\"http://x\")|O\"Hara, Jr|5|2"), QStringLiteral("S2|+1|a\tb\r\nc|1|3"),
                       QStringLiteral("S3|@SUM(A1)|-2|0|0")}, &reason), qPrintable(reason));
    auto session = f.session();
    QVERIFY(session);
    clsWDORecordset* rs = session->getRecordset().get();
    // The writer takes the selected records, so the whole recordset is selected first; positions
    // count from 1.
    rs->getSelectionList().addRange(1, rs->getRecordCount());
    const auto columns = modReportPrinting::columnAttributesOf(rs->getAdoRecordset());
    // With these hidden, Badge, First and Last remain, the three cells per row that are checked
    // below.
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
    // One heading row and three records. The line break in S2's last name would add a row if it
    // reached the reader as a row end.
    QCOMPARE(rows.size(), 4);
    QStringList cells;
    for (const auto& row : rows) {
        QCOMPARE(row.toArray().size(), 3);
        for (const auto& cell : row.toArray())
            cells << cell.toString();
    }
    const bool csv = suffix == QLatin1String("csv");
    // For S2, +1 becomes '+1 in both files. Its last name keeps the tab and the line break in the
    // csv file; in the tab-separated one the tab, the carriage return and the line feed each turn
    // into one space, which leaves two spaces before the c.
    QCOMPARE(cells, (QStringList{"Badge", "First", "Last",
                                 "S1", "'=HYPERLINK(\"http://x\")", csv ? "O\"Hara, Jr" : "O\"Hara, Jr",
                                 "S2", "'+1", csv ? "a\tb\r\nc" : "a b  c",
                                 "S3", "'@SUM(A1)", "'-2"}));
}

// A report sent by e-mail: the rows follow the user's words as tab-separated text, readable by
// python's email and csv modules, with the same protection against formulas and split rows.
void tst_ReportExport::reportTravelsInTheMessage()
{
    CheckInFixture f;
    QString reason;
    QVERIFY2(f.create({QStringLiteral("S1|Ann|Acme|1|1")}, &reason), qPrintable(reason));
    // The cells of a row are separated by |, and <null> makes a value that arrives as an empty
    // cell.
    const auto rows = reportRows({"Name", "Note"}, {"Ann|=cmd()", "Bob, Jr|a\tb\r\nc", "<null>|@x"});
    modReportEmail::Request request;
    request.to = QStringLiteral("boss@example.com");
    request.message = QStringLiteral("The rows you asked for.");
    SmtpMail mail;
    // A report without rows gives no mail: the builder returns false.
    QVERIFY(!modReportEmail::buildReportMail(reportRows({"Name"}, {}), QStringLiteral("Empty"), request, mail));
    QVERIFY(modReportEmail::buildReportMail(rows, QStringLiteral("Depreciation Report"), request, mail));
    QTemporaryDir dir;
    QFile eml(dir.filePath(QStringLiteral("m.eml")));
    QVERIFY(eml.open(QIODevice::WriteOnly));
    // The date is passed in, so the message does not depend on the day the test runs.
    eml.write(mail.toMime(QDateTime(QDate(2014, 3, 1), QTime(9, 0))));
    eml.close();

    QProcess python;
    // The script splits the plain-text body at the first blank line, with the words before it and
    // the table after it. The message used here must therefore have no blank line of its own, or
    // part of the words would be read as table rows.
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import csv, io, json, sys\n"
                                                       "from email import policy\n"
                                                       "from email.parser import BytesParser\n"
                                                       "m = BytesParser(policy=policy.default).parse(open(sys.argv[1], 'rb'))\n"
                                                       "body = m.get_body(('plain',)).get_content().replace('\\r\\n', '\\n')\n"
                                                       "words, table = body.split('\\n\\n', 1)\n"
                                                       "rows = list(csv.reader(io.StringIO(table), dialect='excel-tab'))\n"
                                                       "print(json.dumps({'subject': str(m['subject']), 'words': words.strip(), 'rows': rows}))\n"),
                  eml.fileName()});
    QVERIFY(python.waitForFinished(20000));
    const QJsonObject got = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // An empty object means that the script gave no result, so its error output becomes the
    // failure message.
    QVERIFY2(!got.isEmpty(), python.readAllStandardError().constData());
    QCOMPARE(got.value(QStringLiteral("subject")).toString(), QStringLiteral("Depreciation Report"));
    QCOMPARE(got.value(QStringLiteral("words")).toString(), QStringLiteral("The rows you asked for."));
    QStringList cells;
    for (const auto& row : got.value(QStringLiteral("rows")).toArray()) {
        QStringList line;
        for (const auto& cell : row.toArray())
            line << cell.toString();
        cells << line.join(QLatin1Char('|'));
    }
    QCOMPARE(cells, (QStringList{"Name|Note", "Ann|'=cmd()", "Bob, Jr|a b  c", "|'@x"}));
    // The selected rows only (the depreciation page sends them), in the report's order.
    QCOMPARE(modReportEmail::reportText(rows, {3, 1}).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts),
             (QStringList{"Name\tNote", "Ann\t'=cmd()", "\t'@x"}));
}


// A report held in memory (the depreciation report) saves the rows the user selected, or every row
// when none is, with the same protection; the report stays open on the row it was on.
void tst_ReportExport::reportRowsSaveTheChosenOnes()
{
    const auto rows = reportRows({QStringLiteral("Tag"), QStringLiteral("Note")},
                                 {QStringLiteral("A1|=cmd()"), QStringLiteral("A2|plain"), QStringLiteral("A3|x\ty")});
    // Puts the report on A2, so the last check can tell whether the exports left the current row
    // where it was.
    QVERIFY(rows->setAbsolutePosition(2));
    const auto columns = modReportPrinting::columnAttributesOf(rows);
    QTemporaryDir dir;
    const QString chosen = dir.filePath(QStringLiteral("chosen.csv"));
    QVERIFY(modReportPrinting::exportReportRowsToFile(rows, columns.get(), {1, 3}, chosen));
    // The csv file keeps the tab between x and y; the tab-separated file below has a space there.
    QCOMPARE(readDelimited(chosen, QStringLiteral("excel")),
             (QList<QStringList>{{"Tag", "Note"}, {"A1", "'=cmd()"}, {"A3", "x\ty"}}));
    const QString all = dir.filePath(QStringLiteral("all.txt"));
    QVERIFY(modReportPrinting::exportReportRowsToFile(rows, columns.get(), {}, all));
    QCOMPARE(readDelimited(all, QStringLiteral("excel-tab")),
             (QList<QStringList>{{"Tag", "Note"}, {"A1", "'=cmd()"}, {"A2", "plain"}, {"A3", "x y"}}));
    QVERIFY(rows->isOpen());
    QCOMPARE(rows->value(QStringLiteral("Tag")).toString(), QStringLiteral("A2"));
}

QTEST_MAIN(tst_ReportExport)
#include "tst_reportexport.moc"
