/*
 * Checks how field tags in a text are replaced by values of a database record, both in plain texts
 * and in file paths that must stay inside a given folder. initTestCase() opens one small set of
 * records, and the other slots share its cursor, so each moves to the record it needs before
 * merging. hostilePathValues_data() supplies record numbers, formulas and expected results for the
 * path checks.
 */
#include "common/BadgeRecords.h"
#include "common/TestEnvironment.h"
#include "objects/modDBRTF.h"

#include <QtTest>

// Texts that name columns with field tags, merged with a record: plain texts and file paths
// that must stay inside their folder whatever the record holds.
class tst_DBMerge : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void merge();
    void hostilePathValues_data();
    void hostilePathValues();

private:
    // Declared before the recordset, so it is destroyed after it: the session outlives this
    // class's hold on the rows.
    BadgeRecords m_records;
    std::shared_ptr<clsWDORecordset> m_rows;
};

// Qt Test runs this first and skips the other slots if it fails. Records are addressed from 1 in
// the order given here, so inserting a row shifts the numbers used below. The split literal keeps
// the c out of the hexadecimal escape, which would otherwise read on as 01c.
void tst_DBMerge::initTestCase()
{
    QString reason;
    QVERIFY2(m_records.open({{QStringLiteral("Ann"), QStringLiteral("42"), QVariant(), QVariant()},
                             {QStringLiteral("<<FirstName>>"), QStringLiteral("../../etc/passwd"), QVariant(), QVariant()},
                             {QStringLiteral("x"), QStringLiteral("/etc/shadow"), QVariant(), QVariant()},
                             {QStringLiteral("x"), QStringLiteral("C:\\Windows\\win.ini"), QVariant(), QVariant()},
                             {QStringLiteral("x"), QStringLiteral("a\nb\x01" "c"), QVariant(), QVariant()},
                             {QStringLiteral("x"), QStringLiteral(".."), QVariant(), QVariant()},
                             {QStringLiteral("x"), QString(), QVariant(), QVariant()}},
                            &reason),
             qPrintable(reason));
    m_rows = m_records.session.getRecordset();
    QVERIFY(m_rows);
}

void tst_DBMerge::merge()
{
    QVERIFY(m_rows->setAbsolutePosition(1, false));
    QCOMPARE(modDBRTF::replaceDBFieldTags(QStringLiteral("/photos/<<LastName>>.jpg"), m_rows.get()),
             QStringLiteral("/photos/42.jpg"));
    // Without a recordset the tag gives an empty text, whereas a column unknown to an existing
    // recordset leaves its tag standing, as the next check shows.
    QCOMPARE(modDBRTF::replaceDBFieldTags(QStringLiteral("/photos/<<LastName>>.jpg"), nullptr),
             QStringLiteral("/photos/.jpg"));
    QCOMPARE(modDBRTF::replaceDBFieldTags(QStringLiteral("/photos/<<ID2>>.jpg"), m_rows.get()),
             QStringLiteral("/photos/<<ID2>>.jpg"));
    QVERIFY(m_rows->setAbsolutePosition(2, false));
    // A value holding a tag is not merged again.
    QCOMPARE(modDBRTF::replaceDBFieldTags(QStringLiteral("<<FirstName>>|<<LastName>>"), m_rows.get()),
             QStringLiteral("<<FirstName>>|../../etc/passwd"));
    // The name must match in case as well.
    QVERIFY(!modDBRTF::containsDBFieldName(QStringLiteral("<<Photo>>"), QStringLiteral("photo")));
    // An empty tag is skipped, and a repeated name is listed again.
    QCOMPARE(modDBRTF::getDBFieldTagNames(QStringLiteral("<<>><<A>><<A>>")), (QStringList{"A", "A"}));
    QCOMPARE(modDBRTF::getShortDisplayText(QStringLiteral("0123456789")), QStringLiteral("0123456789"));
    // Ten characters fit unchanged. Eleven are cut to the first eight plus two dots, ten again.
    QCOMPARE(modDBRTF::getShortDisplayText(QStringLiteral("0123456789A")), QStringLiteral("01234567.."));
    QVERIFY(modDBRTF::isSingleDBFieldTag(QStringLiteral("<<Photo>>")));
    QVERIFY(!modDBRTF::isSingleDBFieldTag(QStringLiteral(" <<Photo>>")));
    QVERIFY(!modDBRTF::isSingleDBFieldTag(QStringLiteral("<<Photo>>.jpg")));
    QVERIFY(modDBRTF::isBinaryDBFieldTag(QStringLiteral("<<Photo>>"), m_rows.get()));
    QVERIFY(!modDBRTF::isBinaryDBFieldTag(QStringLiteral("<<LastName>>"), m_rows.get()));
}

void tst_DBMerge::hostilePathValues_data()
{
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("expected");   // relative to the folder; empty: refused
    QTest::newRow("an ordinary value") << 1 << "<<LastName>>.jpg" << "42.jpg";
    QTest::newRow("the folder written out") << 1 << "/srv/photos/<<LastName>>.jpg" << "42.jpg";
    // Each pair of dots and each slash in a value becomes one underscore: ../../ gives four. A
    // single dot stays, as in win.ini.
    QTest::newRow("climbing out with ../") << 2 << "<<LastName>>.jpg" << "____etc_passwd.jpg";
    QTest::newRow("an absolute path") << 3 << "<<LastName>>.jpg" << "_etc_shadow.jpg";
    QTest::newRow("drive and backslashes") << 4 << "<<LastName>>" << "C__Windows_win.ini";
    QTest::newRow("control characters") << 5 << "<<LastName>>.png" << "a_b_c.png";
    QTest::newRow("a value of two dots") << 6 << "<<LastName>>" << "_";
    QTest::newRow("an empty value names the folder itself") << 7 << "<<LastName>>" << "";
    // Only values are rewritten. The formula's own ../ keeps its meaning, leads out of the folder
    // and is refused.
    QTest::newRow("a formula leaving the folder") << 1 << "../<<LastName>>.jpg" << "";
    QTest::newRow("another folder") << 1 << "/etc/<<LastName>>" << "";
    // Stricter than the plain merge, which would leave the unknown tag in the text.
    QTest::newRow("a column the record lacks") << 1 << "<<Nothing>>.jpg" << "";
}

void tst_DBMerge::hostilePathValues()
{
    QFETCH(int, record);
    QFETCH(QString, formula);
    QFETCH(QString, expected);
    QVERIFY(m_rows->setAbsolutePosition(record, false));
    QString error;
    const QString path = modDBRTF::mergePathInFolder(formula, m_rows.get(), QStringLiteral("/srv/photos"), &error);
    // A refusal shows in two ways: the path is empty and the error text is filled.
    if (expected.isEmpty()) {
        QCOMPARE(path, QString());
        QVERIFY(!error.isEmpty());
    } else {
        QCOMPARE(path, QStringLiteral("/srv/photos/") + expected);
    }
}

QTEST_MAIN(tst_DBMerge)
#include "tst_dbmerge.moc"
