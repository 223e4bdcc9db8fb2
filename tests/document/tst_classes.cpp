/*
 * Checks how stored class names become objects. Names run through modClasses, which maps an older
 * name to its current one and then calls the factory registered for it; the tests compare the
 * class name that the new object reports. Design objects are made from a type code instead. Names
 * without a factory give no object and raise a prompt, which MessageCapture collects, or which a
 * clsReadReport gathers while a whole list is read.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "text/clsReadReport.h"
#include "document/modCompressedString.h"
#include "base/modClasses.h"
#include "objects/clsObject.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/TaggedTextSerializer.h"
#include "util/clsArrayList.h"

#include <QSet>
#include <QtTest>

namespace {
// Stands for a class of another area that is not in this build.
class clsStandIn : public infPersistentObject
{
public:
    explicit clsStandIn(QString name = {}) : m_name(std::move(name)) {}
    // Returns the name given at construction, so one type can pose as several classes and a test
    // can see which factory made the object.
    QString getClassName() const override { return m_name; }
    QString getSaveTag() const override { return QStringLiteral("StandIn"); }
    QString writeObject() const override { return TaggedTextSerializer::instance().writeBlock(getSaveTag(), {}); }
    bool readObject(const QString&) override { return true; }
    bool assignObject(const infPersistentObject&) override { return true; }

private:
    QString m_name;
};

// Builds the stored text of an array list whose items hold a type name but no object data. For
// {"clsFoo", "clsPoint"} it writes NumberOfItems 2, then two Item blocks, so the count agrees with
// the blocks that follow.
QString listOf(const QStringList& typeNames)
{
    const auto& s = TaggedTextSerializer::instance();
    QString items = s.writeValue("NumberOfItems", int(typeNames.size()));
    for (const QString& name : typeNames)
        items += "<Item>\r\n" + s.writeString("TypeName", name) + "\r\n</Item>\r\n";
    return s.writeBlock("ArrayList", items);
}
}

class tst_Classes : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls this static function before it creates the application object, so the folders
    // are already redirected when the first test runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void nameTable();
    void builtClassesCreateTheirOwnClass();
    void namesMatchExactly_data();
    void namesMatchExactly();
    void olderNamesCreateTheirNewClasses();
    void designObjectsByTypeCode();
    void unknownNamesAreReportedOncePerRead();
};

void tst_Classes::nameTable()
{
    const QStringList names = modClasses::getNameTable();
    QCOMPARE(names.size(), 68);
    // A set drops duplicates, so the same 68 shows that no name is listed twice.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 68);
    QSet<QString> classes;
    for (const QString& name : names)
        classes.insert(modClasses::getCurrentClassName(name));
    // 68 names lead to 65 classes, which fits the three older names checked below: each falls
    // together with a current class.
    QCOMPARE(classes.size(), 65);
    QCOMPARE(names.first(), QStringLiteral("clsActionHours"));
    QCOMPARE(names.at(1), QStringLiteral("clsAccessHours"));
    QCOMPARE(names.last(), QStringLiteral("clsPrinterSettings"));
    QCOMPARE(modClasses::getCurrentClassName("clsAccessHours"), QStringLiteral("clsActionHours"));
    QCOMPARE(modClasses::getCurrentClassName("clsAccessRule"), QStringLiteral("clsActionRule"));
    QCOMPARE(modClasses::getCurrentClassName("clsWDOAutoFieldUpdate"), QStringLiteral("clsAutoUpdate"));
    // A current name maps to itself. The next test relies on this to tell current names from older
    // ones.
    QCOMPARE(modClasses::getCurrentClassName("clsObject"), QStringLiteral("clsObject"));
}

void tst_Classes::builtClassesCreateTheirOwnClass()
{
    MessageCapture messages;
    int built = 0;
    for (const QString& name : modClasses::getNameTable()) {
        // Skips names without a factory, and older names too: their object reports the newer name
        // and would fail the comparison with the table name.
        if (!modClasses::isClassRegistered(name) || modClasses::getCurrentClassName(name) != name)
            continue;
        const PersistentPtr object = modClasses::createObjectFromClassName(name);
        QVERIFY2(object, qPrintable(name));
        QCOMPARE(object->getClassName(), name);
        // The first object is still held here, so the second cannot reuse its address and the
        // pointer comparison is reliable.
        QVERIFY(modClasses::createObjectFromClassName(name) != object); // a new object every time
        ++built;
    }
    // The loop passes over unregistered classes in silence, so the ones that must be present are
    // asked for by name.
    for (const char* name : {"clsObject", "clsBoundingBox", "clsControlPoints", "clsPoint", "clsArrayList"})
        QVERIFY2(modClasses::isClassRegistered(QString::fromLatin1(name)), name);
    QVERIFY(built >= 5);
    QVERIFY(messages.prompts.isEmpty());
}

// The lookup neither trims blanks nor ignores case, so a near miss counts as unknown, just like a
// name that is not in the table.
void tst_Classes::namesMatchExactly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("other case") << "clsobject";
    QTest::newRow("trailing blank") << "clsObject ";
    QTest::newRow("leading blank") << " clsObject";
    QTest::newRow("empty") << "";
    QTest::newRow("unknown") << "clsNoSuchClass";
}

void tst_Classes::namesMatchExactly()
{
    QFETCH(QString, name);
    MessageCapture messages;
    QVERIFY(!modClasses::createObjectFromClassName(name));
    // Comparing the whole list also rules out a second prompt. The name is quoted as given:
    // "clsObject " yields "instantiate clsObject ." with its blank kept.
    QCOMPARE(messages.prompts, QStringList{QStringLiteral("wkvCreateObject: Does not know how to instantiate %1.").arg(name)});
}

void tst_Classes::olderNamesCreateTheirNewClasses()
{
    for (const char* name : {"clsActionHours", "clsActionRule", "clsAutoUpdate"}) {
        const QString className = QString::fromLatin1(name);
        // Only the current names get a factory, so the older names below work only if they are
        // translated before the lookup. The lambda holds its own copy of the name because it is
        // called after the loop has ended.
        modClasses::registerClass(className, [className] { return std::make_shared<clsStandIn>(className); });
    }
    MessageCapture messages;
    QCOMPARE(modClasses::createObjectFromClassName("clsAccessRule")->getClassName(), QStringLiteral("clsActionRule"));
    QCOMPARE(modClasses::createObjectFromClassName("clsAccessHours")->getClassName(), QStringLiteral("clsActionHours"));
    QCOMPARE(modClasses::createObjectFromClassName("clsWDOAutoFieldUpdate")->getClassName(),
             QStringLiteral("clsAutoUpdate"));
    QVERIFY(!modClasses::createObjectFromClassName("clsaccessrule"));
    QVERIFY(!modClasses::createObjectFromClassName(modClasses::kNoObject)); // an empty slot of a list
    // Two lookups gave no object but there is one prompt: the wrongly cased name is reported,
    // while kNoObject stays silent.
    QCOMPARE(messages.prompts.size(), 1);
}

void tst_Classes::designObjectsByTypeCode()
{
    using namespace modDesignObjectTypes;
    // Plain numbers are used on purpose beside the enum names: renumbering the enum would make
    // this fail.
    QCOMPARE(clsObject::createDesignObject(8)->getObjectType(), int(otTextField));
    QCOMPARE(clsObject::createDesignObject(4)->getObjectType(), int(otImage));
    const auto unknown = clsObject::createDesignObject(14);
    QCOMPARE(unknown->getObjectType(), 14);
    QCOMPARE(unknown->getObjectIdentifier(), QStringLiteral("line")); // keeps what it held: the line of a new object
    QCOMPARE(clsObject::createDesignObject(otRectangle)->getObjectIdentifier(), QStringLiteral("rectangle"));
    QCOMPARE(clsObject::createDesignObject(otObjectGroup)->getObjectIdentifier(), QStringLiteral("objectgroup"));
    QVERIFY(clsObject::createDesignObject(1) != clsObject::createDesignObject(1));
}

void tst_Classes::unknownNamesAreReportedOncePerRead()
{
    const QString text = listOf({"clsFoo", "clsPoint", "clsBar", "clsFoo", "clsPoint"});
    MessageCapture messages;
    clsArrayList list;
    {
        // The report gathers unknown names for as long as it lives and raises its prompt when this
        // block ends.
        clsReadReport report;
        list.readObject(text);
        QVERIFY(messages.prompts.isEmpty()); // nothing shows while the read runs
        QVERIFY(report.isDamaged());
        // Each name is kept once, in the order first met: the second clsFoo adds nothing.
        QCOMPARE(report.getUnknownClassNames(), (QStringList{"clsFoo", "clsBar"}));
    }
    QCOMPARE(messages.prompts, QStringList{"wkvCreateObject: Does not know how to instantiate clsFoo, clsBar."});
    QCOMPARE(list.getNumberOfItems(), 5); // unknown items keep their places, empty
    // Items count from 1, so item 1 is the unknown clsFoo and item 2 the first clsPoint.
    QVERIFY(list.getItem(2) && !list.getItem(1));

    // An object read from a stored container reports once for the whole object.
    messages.prompts.clear();
    clsArrayList stored;
    // No report is open in the test at this point, so the prompt comes from the call itself. The
    // doubled clsBaz is again named once.
    QVERIFY(modCompressedString::readObjectFromCompressedBuffer(
        stored, modCompressedString::compressString(listOf({"clsFoo", "clsBaz", "clsBaz"}))));
    QCOMPARE(messages.prompts, QStringList{"wkvCreateObject: Does not know how to instantiate clsFoo, clsBaz."});

    clsReadReport clean;
    clsArrayList points;
    points.readObject(listOf({"clsPoint", "clsPoint"}));
    QVERIFY(!clean.isDamaged());
}

QTEST_MAIN(tst_Classes)
#include "tst_classes.moc"
