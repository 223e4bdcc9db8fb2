/*
 * Checks the mapping from numbered key fields to column names: lookup by number and caption, bulk
 * assignment from token-value pairs, pruning against a column list, and storage as tagged text.
 * The olderKeys rows cover how a missing current key falls back to an older one. The last test
 * separates the two kinds of copy: text gives an equal object, while assignObject leaves part of
 * the state shared with the source.
 */
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"
#include "util/clsTokenValuePairList.h"

#include <QtTest>

// A card source's key-field mapping: numbers, captions and its stored block with older keys.
class tst_KeyFields : public QObject
{
    Q_OBJECT
private slots:
    void numbersAndCaptions();
    void olderKeys_data();
    void olderKeys();
    void roundTripAndCopy();

private:
    // Gives one key with its value as tagged text, so a row can join several keys with +.
    static QString item(const QString& k, const QString& v) { return TaggedTextSerializer::instance().writeString(k, v); }
};

void tst_KeyFields::numbersAndCaptions()
{
    clsPGKeyFields k;
    k.setKeyField(21, QStringLiteral("X"));
    // Neither 21 nor -1 is a field number: the write above is ignored and both reads give an empty
    // string.
    QVERIFY(k.getKeyField(21).isEmpty() && k.getKeyField(-1).isEmpty());
    // Captions match without regard to letter case, and an unknown caption gives an invalid
    // QVariant rather than a number that could pass for a field.
    QCOMPARE(k.getKeyFieldEnumFromCaption(QStringLiteral("signature")).toInt(), int(kfSignature));
    QCOMPARE(k.getKeyFieldEnumFromCaption(QStringLiteral("Report Field 3")).toInt(), 7);
    QVERIFY(!k.getKeyFieldEnumFromCaption(QStringLiteral("Shoe size")).isValid());
    // Fields without a column are listed as well, since nothing has been mapped yet.
    QCOMPARE(k.getFieldMappings()->getNumberOfTokenValuePairs(), 19);

    clsTokenValuePairList pairs;
    pairs.addTokenValuePair(QStringLiteral("Signature"), QStringLiteral("Sig"));
    pairs.addTokenValuePair(QStringLiteral("Cardholder ID"), QStringLiteral("AttendeeID"));
    pairs.addTokenValuePair(QStringLiteral("Nothing"), QStringLiteral("N"));
    k.setCheckInSignatureField(QStringLiteral("InSig"));
    // Only captions found in the list are assigned. "Nothing" matches no field and is skipped, and
    // the check-in signature, which the list doesn't mention, keeps "InSig".
    k.setFieldMappings(&pairs);
    QCOMPARE(k.getSignatureField(), QStringLiteral("Sig"));
    QCOMPARE(k.getCheckInSignatureField(), QStringLiteral("InSig"));
    QCOMPARE(k.getIDField(), QStringLiteral("AttendeeID"));
    QVERIFY(!k.isAnyInfoFieldMapped());

    k.setPhotoField(QStringLiteral("Photo"));
    // "Photo" is not among the columns passed in, so that mapping is cleared while the others
    // stay.
    k.synchronizeFields({QStringLiteral("AttendeeID"), QStringLiteral("Sig"), QStringLiteral("InSig")});
    QVERIFY(k.getPhotoField().isEmpty());
    QCOMPARE(k.getIDField(), QStringLiteral("AttendeeID"));
    // The ID field is mapped at this point, so these two checks are about the null record: reading
    // gives an empty string and updating reports false.
    QCOMPARE(k.getIDFieldValue(nullptr), QString());
    QVERIFY(!k.updateKeyFieldValue(kfID, QStringLiteral("x"), nullptr));
}

void tst_KeyFields::olderKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("info1");
    QTest::addColumn<QString>("report1");
    QTest::newRow("older key only feeds both") << item("FirstNameField", "First") << "First" << "First";
    QTest::newRow("current key wins, report follows it")
        << item("InfoField1", "Given") + item("FirstNameField", "First") << "Given" << "Given";
    // Report field 1 follows info field 1 only when it has no key of its own; here "Dept" stops
    // "First" from being carried over.
    QTest::newRow("report field of its own")
        << item("FirstNameField", "First") + item("ReportField1", "Dept") << "First" << "Dept";
    QTest::newRow("neither keeps both") << item("IDField", "ID") << "keep" << "keep";
}

void tst_KeyFields::olderKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, info1);
    QFETCH(QString, report1);
    clsPGKeyFields k;
    k.setInfoField1(QStringLiteral("keep"));
    k.setReportField(1, QStringLiteral("keep"));
    // No row has a key for report field 5, so reading must clear it, unlike report field 1, which
    // keeps its value when no key feeds it.
    k.setReportField(5, QStringLiteral("gone"));
    k.readObject(text);
    QCOMPARE(k.getInfoField1(), info1);
    QCOMPARE(k.getReportField(1), report1);
    QVERIFY(k.getReportField(5).isEmpty());
}

void tst_KeyFields::roundTripAndCopy()
{
    clsPGKeyFields k;
    for (int n = 0; n < kKeyFieldCount; ++n)
        k.setKeyField(n, QStringLiteral("Col%1").arg(n));
    k.getDepreciationMappingFields()->setOptionalFields(true);
    clsPGKeyFields back;
    back.readObject(TaggedTextSerializer::instance().readBlock(k.writeObject(), QStringLiteral("PGKeyFields")));
    QVERIFY(back.isSameAs(k));
    QVERIFY(back.getDepreciationMappingFields()->getOptionalFields());

    // A copy shares the depreciation settings but not the columns.
    clsPGKeyFields copy;
    copy.assignObject(&k);
    copy.setIDField(QStringLiteral("Other"));
    // Set through the copy and read back through k below; code that needs separate depreciation
    // settings can't get them from assignObject.
    copy.getDepreciationMappingFields()->setReportFields(true);
    QCOMPARE(k.getIDField(), QStringLiteral("Col0"));
    QVERIFY(k.getDepreciationMappingFields()->getReportFields());
}

QTEST_GUILESS_MAIN(tst_KeyFields)
#include "tst_keyfields.moc"
