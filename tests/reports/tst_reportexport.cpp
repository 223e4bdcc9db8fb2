#include "tracking/CheckInFixture.h"

#include "data/core/clsWDORecordset.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "data/query/modWDOExport.h"
#include "reports/modReportPrinting.h"
#include "util/clsSelectionList.h"

#include <QJsonArray>
#include <QJsonDocument>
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

QTEST_MAIN(tst_ReportExport)
#include "tst_reportexport.moc"
