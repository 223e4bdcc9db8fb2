/*
 * Checks how field names find their columns and what is then done with the mapping. byName() gives
 * the mapper one name at a time, keyFieldsOfTheSampleGroup() maps a set of key fields onto the
 * sample group's columns with some fields filled beforehand, and keyFieldsPlacedOnTheDesign() goes
 * on to the objects that a mapping puts on the card design. In the last two the columns come from
 * the session of a group made by newSampleCardSource(), so the expected names are columns of the
 * sample data.
 */
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsWKVHeader.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "tracking/clsAdminResCardSource.h"
#include "tracking/clsPGKeyFields.h"
#include "tracking/modAddObjectsKeyFields.h"
#include "tracking/modFieldMapping.h"
#include "util/clsTokenValuePairList.h"

#include <QtTest>

// Fields mapped onto columns by exact name, normalised name and synonym.
class tst_FieldMapping : public QObject
{
    Q_OBJECT
private slots:
    void byName_data();
    void byName();
    void keyFieldsOfTheSampleGroup();
    void keyFieldsPlacedOnTheDesign();
};

void tst_FieldMapping::byName_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QString>("mapped");
    QTest::newRow("exact, any case") << "EMAIL" << QStringList{"Phone", "Email"} << "Email";
    // EmployeeID stands first and is a synonym, yet cardholder-id is taken: the normalised names
    // of the columns are tried before synonyms are.
    QTest::newRow("normalised before synonyms") << "Cardholder ID" << QStringList{"EmployeeID", "cardholder-id"} << "cardholder-id";
    QTest::newRow("synonym") << "Cardholder ID" << QStringList{"Emp_ID", "EmployeeID"} << "EmployeeID";
    QTest::newRow("synonym with a blank") << "Information Field 1" << QStringList{"Given Name"} << "Given Name";
    QTest::newRow("first matching column wins") << "Photo" << QStringList{"Picture", "Image"} << "Picture";
    // Without a match the value stays empty, and byName() still expects true from the mapper. Its
    // result therefore does not tell whether a column was found.
    QTest::newRow("nothing matches") << "Report Field 8" << QStringList{"Shoe"} << "";
}

void tst_FieldMapping::byName()
{
    QFETCH(QString, field);
    QFETCH(QStringList, columns);
    QFETCH(QString, mapped);
    clsTokenValuePairList pairs;
    // The pair with an empty value is the one to be mapped; the pair that already has a value must
    // be left alone. The list counts from 1, so index 1 is the field under test and index 2 is
    // Kept.
    pairs.addTokenValuePair(field, QString());
    pairs.addTokenValuePair(QStringLiteral("Kept"), QStringLiteral("Mine"));
    QVERIFY(modFieldMapping::autoMapFieldsByName(&pairs, columns));
    QCOMPARE(pairs.getValueAtIndex(1).toString(), mapped);
    QCOMPARE(pairs.getValueAtIndex(2).toString(), QStringLiteral("Mine"));
}

void tst_FieldMapping::keyFieldsOfTheSampleGroup()
{
    const auto group = clsAdminResCardSource::newSampleCardSource();
    const auto session = group->getWDOSession();
    // The column list is taken after the session has met its table. Checking for FirstName makes a
    // missing sample database fail here rather than in the mapping.
    QVERIFY(session && session->synchronizeSession(false));
    const auto columns = session->getWDOXColumnList();
    QVERIFY(columns && columns->doesColumnExist(QStringLiteral("FirstName")));

    clsPGKeyFields k;
    // Values set before the mapping meet different ends: AttendeeID and InSig come through
    // unchanged, while Gone in report field 8 is cleared.
    k.setIDField(QStringLiteral("AttendeeID"));
    k.setReportField(8, QStringLiteral("Gone"));
    k.setCheckInSignatureField(QStringLiteral("InSig"));
    QVERIFY(modFieldMapping::autoMapKeyFieldsForNewColumnList(&k, columns.get()));
    QCOMPARE(k.getIDField(), QStringLiteral("AttendeeID"));
    QCOMPARE(k.getInfoField1(), QStringLiteral("FirstName"));
    // One column may serve several key fields: FirstName fills both info field 1 and report field
    // 1.
    QCOMPARE(k.getReportField(1), QStringLiteral("FirstName"));
    QCOMPARE(k.getInfoField2(), QStringLiteral("LastName"));
    QCOMPARE(k.getReportField(3), QStringLiteral("Company"));
    QCOMPARE(k.getStartDateField(), QStringLiteral("ArrivalDate"));
    QCOMPARE(k.getArrivalDetailsField(), QStringLiteral("Status"));
    QCOMPARE(k.getPhotoField(), QStringLiteral("Photo"));
    QCOMPARE(k.getLocationField(), QStringLiteral("Location"));
    QVERIFY(k.getReportField(8).isEmpty());
    QCOMPARE(k.getCheckInSignatureField(), QStringLiteral("InSig"));

    // No columns: nothing changes.
    clsWDOXColumnList none;
    // An empty column list is refused with false and must not clear what was mapped before.
    QVERIFY(!modFieldMapping::autoMapKeyFieldsForNewColumnList(&k, &none));
    QCOMPARE(k.getInfoField1(), QStringLiteral("FirstName"));
}

// Mapped anew from a group whose session has not been connected yet (its columns are read all the
// same), with the design asked for: the ID and info fields as text fields and the photo as an
// image become the objects of the design's current layer, and its snapshot is renewed; a mapping
// of nothing places nothing.
void tst_FieldMapping::keyFieldsPlacedOnTheDesign()
{
    using namespace modDesignObjectTypes;
    const auto group = clsAdminResCardSource::newSampleCardSource();
    const auto document = group->getDocument();
    // A function rather than a kept pointer, so each check reads the current layer's objects as
    // they are then, even if placing the fields has replaced them.
    const auto objects = [&document] {
        return document->getDesigns()->getCurrentDesign()->getFrontLayers()->getCurrentLayer()->getObjects();
    };
    QVERIFY(modFieldMapping::autoMapKeyFieldsForCardSource(group.get(), false, true));
    const clsPGKeyFields& keys = group->getKeyFields();
    QStringList texts;
    // Blank key fields place no object, so the expected number comes from the filled ones. The
    // total below is one higher because of the photo.
    for (int k : {kfID, kfInfoField1, kfInfoField2, kfInfoField3, kfInfoField4})
        if (!keys.getKeyField(k).isEmpty())
            texts << keys.getKeyField(k);
    QVERIFY(texts.contains(QStringLiteral("FirstName")) && texts.contains(QStringLiteral("LastName")));
    // The fields become the current layer's objects.
    QCOMPARE(objects()->getNumberOfObjects(), texts.size() + 1);
    QCOMPARE(objects()->getObjectsOfType(otTextField)->getNumberOfItems(), texts.size());
    const auto images = objects()->getObjectsOfType(otDatabaseImage);
    QCOMPARE(images->getNumberOfItems(), 1);
    QVERIFY(images->getItemAs<clsObject>(1)->containsDBField(QStringLiteral("Photo")));
    // The counts alone would not notice one column placed twice and another left out, so each
    // column is looked for among the text fields. Objects count from 1.
    for (const QString& column : texts) {
        bool placed = false;
        for (int i = 1; i <= objects()->getNumberOfObjects(); ++i)
            placed = placed || (objects()->getObjectItem(i)->getObjectType() == otTextField
                                && objects()->getObjectItem(i)->containsDBField(column));
        QVERIFY2(placed, qPrintable(column));
    }
    QVERIFY(document->getWKVHeader()->getSnapshot());

    clsDocument empty;
    // Default key fields map nothing. Both this and a null document must give false, and the empty
    // document must end with no object and no snapshot.
    const clsPGKeyFields none;
    QVERIFY(!modAddObjects::addKeyFieldObjectsToDocument(&empty, &none));
    QVERIFY(!modAddObjects::addKeyFieldObjectsToDocument(nullptr, &keys));
    QCOMPARE(empty.getDesigns()->getCurrentDesign()->getFrontLayers()->getCurrentLayer()->getObjects()->getNumberOfObjects(), 0);
    QVERIFY(!empty.getWKVHeader()->getSnapshot());
}

QTEST_MAIN(tst_FieldMapping)
#include "tst_fieldmapping.moc"
