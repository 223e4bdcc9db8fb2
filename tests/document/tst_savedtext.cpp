#include "common/TestEnvironment.h"
#include "data/core/clsWDOAddress.h"
#include "data/kinds/modWDODBTypes.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCompressedString.h"
#include "document/clsDocument.h"
#include "objects/clsObjectGroup.h"
#include "objects/modDesignObjectTypes.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

using namespace modDesignObjectTypes;

// The text a document is saved as, against the text the same documents were saved as before the
// writers appended into one buffer (stored beside this test): not a character may change.
class tst_SavedText : public QObject
{
    Q_OBJECT
public:
    // Reading the sample badge finds this user's copy of the sample database.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void savedAsBefore_data();
    void savedAsBefore();
    void snapshotFollowsTheDesign();
};

namespace {
ObjectPtr rectangle(int i)
{
    auto o = std::make_shared<clsObject>();
    o->setObjectData(otRectangle, nullptr);
    o->reshape((i * 37) % 3000, (i * 53) % 1800, 300, 200);
    o->setProperty(prFillColor, quint32(i * 7919) & 0xFFFFFF);
    return o;
}

// The document the open and save benchmarks measure: 200 rectangles on two layers, ten of them
// in a group.
DocumentPtr objects200()
{
    auto document = std::make_shared<clsDocument>();
    document->getWDOSession()->getAddress()->setDBType(dskConnectionString);
    const LayersPtr front = document->getDesigns()->getCurrentDesign()->getFrontLayers();
    front->addLayer(std::make_shared<clsLayer>());
    clsObjectGroup group;
    for (int i = 0; i < 10; ++i)
        group.addObject(rectangle(i).get());
    ObjectPtr grouped = std::make_shared<clsObject>();
    grouped->setObjectData(otObjectGroup, &group);
    front->getLayerItem(1)->getObjects()->addObject(grouped);
    for (int i = 10; i < 200; ++i) {
        ObjectPtr o = rectangle(i);
        front->getLayerItem(1 + i % 2)->getObjects()->addObject(o);
    }
    return document;
}

// The shipped sample badge, read: text fields, barcodes, an image, a data session.
DocumentPtr sampleBadge()
{
    clsCompressedString container;
    if (!container.readFromFile(QDir::cleanPath(QStringLiteral(RALLYON_TEST_FIXTURES)
                                                + QStringLiteral("/../../../data/Sample Designs/Sample ID Cards/Sample Badge.wkv"))))
        return nullptr;
    auto document = std::make_shared<clsDocument>();
    document->readObject(container.getUncompressedString());
    return document;
}

QString storedText(const QString& name)
{
    clsCompressedString container;
    if (!container.readFromFile(QStringLiteral(RALLYON_TEST_FIXTURES "/") + name))
        return {};
    return container.getUncompressedString();
}

// Stored secrets are enciphered with a fresh nonce each time, the snapshot is a drawing that
// depends on the fonts at hand, and the sample database is found where this installation keeps
// it: these are left out of the comparison.
QString withoutVaryingParts(QString text)
{
    static const QRegularExpression secret(QStringLiteral("ENC2:[^<]*"));
    static const QRegularExpression snapshot(QStringLiteral("<SNAPSHOT>.*?</SNAPSHOT>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression sample(
        QStringLiteral("<ConnectionSettings>[^<]*Sample Database[^<]*</ConnectionSettings>"));
    // The sizes of the sections that hold the snapshot and that path count their characters.
    static const QRegularExpression sessionSize(
        QStringLiteral("(<BlockName>(?:WDOSession|WKVHeader)</BlockName><BlockSize>)\\d+"));
    text.replace(secret, QStringLiteral("ENC2:"));
    text.replace(snapshot, QStringLiteral("<SNAPSHOT></SNAPSHOT>"));
    text.replace(sample, QStringLiteral("<ConnectionSettings>Sample Database</ConnectionSettings>"));
    text.replace(sessionSize, QStringLiteral("\\1"));
    return text;
}
} // namespace

void tst_SavedText::savedAsBefore_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("stored");
    QTest::newRow("200 objects") << QStringLiteral("objects200") << QStringLiteral("saved-objects200.wkv");
    QTest::newRow("sample badge") << QStringLiteral("sample badge") << QStringLiteral("saved-sample-badge.wkv");
}

void tst_SavedText::savedAsBefore()
{
    QFETCH(QString, which);
    QFETCH(QString, stored);
    const DocumentPtr document = which == u"objects200" ? objects200() : sampleBadge();
    QVERIFY(document);
    const QString expected = storedText(stored);
    QVERIFY(!expected.isEmpty());
    const QString saved = withoutVaryingParts(document->writeObject());
    if (saved != expected) {
        qsizetype at = 0;
        while (at < saved.size() && at < expected.size() && saved[at] == expected[at])
            ++at;
        QFAIL(qPrintable(QStringLiteral("first difference at %1: \"%2\" against \"%3\"")
                             .arg(at)
                             .arg(saved.mid(qMax<qsizetype>(0, at - 40), 120), expected.mid(qMax<qsizetype>(0, at - 40), 120))));
    }
    // Saved again, the document reads back into the same text.
    clsDocument reread;
    QVERIFY(reread.readObject(document->writeObject()));
    QCOMPARE(withoutVaryingParts(reread.writeObject()), expected);
}

// A snapshot saved again unchanged is written as before; one whose design changed is drawn anew.
void tst_SavedText::snapshotFollowsTheDesign()
{
    const auto snapshotOf = [](const QString& text) {
        static const QRegularExpression snapshot(QStringLiteral("<SNAPSHOT>.*?</SNAPSHOT>"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        return snapshot.match(text).captured();
    };
    const DocumentPtr document = objects200();
    const QString first = snapshotOf(document->writeObject());
    QVERIFY(first.size() > 100);
    QCOMPARE(snapshotOf(document->writeObject()), first);
    ObjectPtr cover = rectangle(0);
    cover->reshape(0, 0, 3000, 1800);
    cover->setProperty(prFillColor, quint32(0x0000FF));
    document->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(cover);
    const QString changed = snapshotOf(document->writeObject());
    QVERIFY(changed != first);
    // The same as a document that never wrote the earlier picture.
    const DocumentPtr fresh = objects200();
    ObjectPtr freshCover = rectangle(0);
    freshCover->reshape(0, 0, 3000, 1800);
    freshCover->setProperty(prFillColor, quint32(0x0000FF));
    fresh->getDesigns()->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects()->addObject(freshCover);
    QCOMPARE(snapshotOf(fresh->writeObject()), changed);
}

QTEST_MAIN(tst_SavedText)
#include "tst_savedtext.moc"
