// Helpers about single columns and field values: distinct values of a column on SQLite and
// PostgreSQL (awkward names, nulls, unknown columns), the current date and time by column type,
// column descriptors from the catalogue, and pictures named by a field tag.
#include "common/TestDatabase.h"
#include "data/query/modWDOMisc.h"
#include "data/schema/clsWDOXColumn.h"
#include "base/modDialogs.h"
#include "platform/Clock.h"
#include "platform/recordset/AdoCatalog.h"
#include "util/modBasicFileOperations.h"
#include "EngineDatabases.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The blank, the square brackets and the accented letter force the code to quote this name
// wherever it enters a statement.
const QString kStaff = QStringLiteral("Staff [list] \u00e9");
// The apostrophe and the semicolon would end a literal or a statement if this name were pasted
// into SQL as it is.
const QString kDept = QStringLiteral("Dept'; DROP [x]");
const QString kPeople = QStringLiteral("People");

// The buffer writes straight into bytes, so no file is needed. A picture of one colour can later
// be recognised by a single pixel, and PNG keeps that colour exactly.
QByteArray pngOf(const QColor& colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The missing-image dialog saves a green picture at the path it is given.
class CaptureDialog : public infLaunchers
{
public:
    // The path is recorded before saving, so asked shows that the dialog was opened even if the
    // save fails. An empty path returns false without trying to write.
    bool showDBImagePathCaptureDialog(const QString& imagePath, const clsDBColumnFormatBinary*) override
    {
        asked << imagePath;
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::green);
        return !imagePath.isEmpty() && image.save(imagePath, "PNG");
    }
    QStringList asked;
};

} // namespace

class tst_columnhelpers : public QObject
{
    Q_OBJECT

    QTemporaryDir m_files;

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // An engine whose database cannot be created is left out of the map. Tests that need it
        // are then skipped by REQUIRE_ENGINE, and the others still run.
        for (const QString& engine : TestDatabase::engines()) {
            auto db = std::make_unique<TestDatabase>(engine);
            QString reason;
            if (!db->create(&reason)) {
                qInfo() << engine << "skipped:" << reason;
                continue;
            }
            AdoConnectionPtr c = db->open();
            QVERIFY(c);
            const AdoDialect& d = c->dialect();
            // All values are given in a single arg call, so a percent sign inside a quoted name
            // would not be taken for a further placeholder.
            QVERIFY(c->execute(QStringLiteral("CREATE TABLE %1 (%2 %3, %4 %5)")
                                   .arg(d.quoteIdentifier(kStaff), d.quoteIdentifier(kDept), d.columnTypeName(Ado::adVarWChar, 40),
                                        d.quoteIdentifier(QStringLiteral("Level")), d.columnTypeName(Ado::adInteger, 0))));
            // Both columns have a repeat and a null. The departments are Sales, Admin, O'Hara and
            // null, the levels 2, 0, 1 and null, so each column has four distinct values. The
            // level 0 is there to show that zero is not merged with null.
            const QList<QVariantList> rows = {{"Sales", 2}, {"Admin", QVariant()}, {"Sales", 0}, {QVariant(), 2}, {"O'Hara", 1}};
            for (const QVariantList& row : rows)
                QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                       .arg(d.quoteIdentifier(kStaff), d.quoteIdentifier(kDept), d.quoteIdentifier(QStringLiteral("Level"))),
                                   row));
            // The database is registered last. A failed check above returns early, so no test
            // finds a half-filled one.
            engineDatabases()[engine] = std::move(db);
        }
    }
    void cleanupTestCase()
    {
        // The map is a static, so without this the databases would be destroyed after the
        // application object that the Qt drivers rely on.
        engineDatabases().clear();
        Clock::setFixed(QDateTime());
        modDialogs::setLaunchers(nullptr);
    }

    void distinctValues_data()
    {
        QTest::addColumn<QString>("engine");
        // Unavailable engines get a row too, so the report shows them as skipped.
        for (const QString& engine : TestDatabase::engines())
            QTest::newRow(qPrintable(engine)) << engine;
    }
    void distinctValues()
    {
        QFETCH(QString, engine);
        // Must stand before openTableSession, which looks the engine up with at() and throws if it
        // is absent.
        REQUIRE_ENGINE(engine);
        auto session = openTableSession(engine, kStaff);
        QVERIFY(session->fetchRecords(false));
        const auto texts = modWDOMisc::getDistinctColumnValues(session.get(), kDept);
        // A null result means that the values could not be fetched, so it is checked before it is
        // used.
        QVERIFY(texts);
        QStringList values;
        for (const QVariant& v : *texts)
            values << v.toString();
        // The null sorts first or last by engine; it comes back as one empty value.
        QCOMPARE(values.count(QString()), 1);
        // With the null taken out, the rest must be in ascending order on each engine, and Sales
        // must appear once.
        values.removeAll(QString());
        QCOMPARE(values, (QStringList{"Admin", "O'Hara", "Sales"}));

        // The column was created as Level, so this also shows that its name is found without
        // regard to case.
        const auto numbers = modWDOMisc::getDistinctColumnValues(session.get(), QStringLiteral("level"));
        QVERIFY(numbers);
        QCOMPARE(numbers->size(), 4);
        // The null comes back as one empty string here as well, separate from the level 0.
        QCOMPARE(numbers->count(QVariant(QString())), 1);

        // An unknown column, an empty name and a missing session all give null.
        QVERIFY(!modWDOMisc::getDistinctColumnValues(session.get(), QStringLiteral("Nope")));
        QVERIFY(!modWDOMisc::getDistinctColumnValues(session.get(), QString()));
        QVERIFY(!modWDOMisc::getDistinctColumnValues(nullptr, kDept));
        // The given session keeps its command and rows.
        QCOMPARE(session->getCommand()->getCommandType(), int(cmdSelectStatement));
        QCOMPARE(session->getRecordset()->getRecordCount(), 5);
        // This count uses a connection of its own, so it shows the table itself and not the rows
        // held by the session.
        QCOMPARE(countTableRows(engine, kStaff), 5);
    }

    void currentDateTime_data()
    {
        QTest::addColumn<int>("adoType");
        QTest::addColumn<QString>("text");
        QTest::newRow("date") << int(Ado::adDate) << "3/7/14";
        QTest::newRow("database date") << int(Ado::adDBDate) << "3/7/14";
        QTest::newRow("time stamp") << int(Ado::adDBTimeStamp) << "3/7/14 9:05:03 PM";
        QTest::newRow("file time") << int(Ado::adFileTime) << "3/7/14 9:05:03 PM";
        QTest::newRow("time") << int(Ado::adDBTime) << "9:05:03 PM";
        // A type that holds neither date nor time gives empty text.
        QTest::newRow("a number type") << int(Ado::adInteger) << "";
    }
    void currentDateTime()
    {
        QFETCH(int, adoType);
        QFETCH(QString, text);
        // A fixed clock makes the text predictable: 21:05:03 is written as 9:05:03 PM under the US
        // locale set in initTestCase.
        Clock::setFixed(QDateTime(QDate(2014, 3, 7), QTime(21, 5, 3)));
        QString shown = modWDOMisc::getCurrentDateTimeForType(adoType).toString();
        shown.replace(QChar(0x202f), u' '); // newer locale data puts a narrow blank before AM and PM
        QCOMPARE(shown, text);
        QVERIFY(!modWDOMisc::isReservedColumnName(QStringLiteral("ID")).toBool());
    }

    void columnFromCatalogue()
    {
        // No descriptor in, none out.
        QVERIFY(!modWDOMisc::getWDOXColumnFromADOXColumn(nullptr));
        AdoColumnInfo info;
        info.name = QStringLiteral("Badge No");
        info.type = Ado::adInteger;
        info.autoIncrement = true;
        auto column = modWDOMisc::getWDOXColumnFromADOXColumn(&info);
        QCOMPARE(column->getColumnName(), QStringLiteral("Badge No"));
        QCOMPARE(column->getColumnType(), int(Ado::adInteger));
        QVERIFY(column->getIsAutoNumber());
        // The same structure is used again, so the auto-increment flag from the first case has to
        // be switched off below.
        info.name = QStringLiteral("Odd");
        info.type = 999;
        info.definedSize = 16;
        info.autoIncrement = false;
        column = modWDOMisc::getWDOXColumnFromADOXColumn(&info);
        // An unrecognised type is stored as -1, while the name and the size are still carried
        // over.
        QCOMPARE(column->getColumnType(), -1);
        QCOMPARE(column->getColumnSize(), 16);
        QCOMPARE(column->getColumnName(), QStringLiteral("Odd"));
    }

    // A picture column, and a text column holding an image path (offering the missing-image dialog).
    void taggedPictures()
    {
        REQUIRE_ENGINE(TestDatabase::kSQLite);
        auto dialog = std::make_shared<CaptureDialog>();
        modDialogs::setLaunchers(dialog);
        // Limits how long the row with the web address can hold up the test.
        modBasicFileOperations::setDownloadTimeout(500);
        AdoConnectionPtr c = engineDatabases().at(TestDatabase::kSQLite)->open();
        const AdoDialect& d = c->dialect();
        QVERIFY(c->execute(QStringLiteral("CREATE TABLE %1 (%2 %3, %4 %5, %6 %7)")
                               .arg(d.quoteIdentifier(kPeople), d.quoteIdentifier(QStringLiteral("ID")), d.identityColumnDefinition(),
                                    d.quoteIdentifier(QStringLiteral("Photo")), d.columnTypeName(Ado::adLongVarBinary, 0),
                                    d.quoteIdentifier(QStringLiteral("Photo Path")), d.columnTypeName(Ado::adVarWChar, 200))));
        const QString onDisk = m_files.filePath(QStringLiteral("red.png"));
        QImage red(3, 3, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(onDisk, "PNG"));
        // Nothing is written here, so the path is valid but has no file until the dialog saves
        // one.
        const QString missing = m_files.filePath(QStringLiteral("missing.png"));
        // The first row has a picture and a good path, the second a null and a missing file, the
        // third a null and a web address. The steps below walk through them in this order.
        const QList<QVariantList> rows = {{pngOf(Qt::blue), onDisk}, {QVariant(), missing},
                                          {QVariant(), QStringLiteral("http://127.0.0.1:1/none.png")}};
        for (const QVariantList& row : rows)
            QVERIFY(c->execute(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                   .arg(d.quoteIdentifier(kPeople), d.quoteIdentifier(QStringLiteral("Photo")),
                                        d.quoteIdentifier(QStringLiteral("Photo Path"))),
                               row));
        auto session = openTableSession(TestDatabase::kSQLite, kPeople);
        QVERIFY(session->fetchRecords(true));
        // A plain pointer into the session, which therefore has to stay alive until the last
        // lookup.
        auto* rs = session->getRecordset().get();
        QVERIFY(rs->moveToFirstRecord());
        const QImage blue = modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo>>"), nullptr, true, true);
        QCOMPARE(blue.pixelColor(0, 0), QColor(Qt::blue));
        // The text column holds a path, so the picture is loaded from that file and not from the
        // field itself.
        QCOMPARE(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo Path>>"), nullptr, true, true).pixelColor(1, 1),
                 QColor(Qt::red));
        // Text without the double angle brackets names no field and gives a null image.
        QVERIFY(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("no tag"), nullptr, true, true).isNull());

        // A path with no file: the dialog only when asking and saving are both allowed.
        QVERIFY(rs->moveToNextRecord());
        // The two refused calls must come before the permitted one, because that one creates the
        // file, which they would then find.
        QVERIFY(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo Path>>"), nullptr, false, true).isNull());
        QVERIFY(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo Path>>"), nullptr, true, false).isNull());
        QVERIFY(dialog->asked.isEmpty());
        // The dialog saves a green picture at the missing path, and the same call returns it.
        const QImage captured = modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo Path>>"), nullptr, true, true);
        QCOMPARE(dialog->asked, QStringList{missing});
        QCOMPARE(captured.pixelColor(0, 0), QColor(Qt::green));
        // A null in the picture column gives a null image. The count of one further down confirms
        // that the dialog was not opened for it.
        QVERIFY(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo>>"), nullptr, true, true).isNull());

        // A web address never opens the dialog.
        QVERIFY(rs->moveToNextRecord());
        QVERIFY(modWDOMisc::getPictureForTaggedField(rs, QStringLiteral("<<Photo Path>>"), nullptr, true, true).isNull());
        QCOMPARE(dialog->asked.size(), 1);
        // cleanupTestCase does this again, because a failed check above would leave before
        // reaching this line.
        modDialogs::setLaunchers(nullptr);
    }
};

// Images are drawn and encoded in memory and no window is shown, so a core application without a
// GUI is enough.
QTEST_GUILESS_MAIN(tst_columnhelpers)
#include "tst_columnhelpers.moc"
