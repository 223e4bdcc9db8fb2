/*
 * Builds small text buffers by hand or with the module's own writers, reads them back through
 * modBufferIO and clsPictureData, and compares the results as plain values. Two buffer forms are
 * covered: blocks that carry a name and a content size, and items enclosed in tags. Where input is
 * refused, a local MessageCapture counts the reports, so it has to exist before the call under
 * test. Rows from a _data method reach the test of the same name through QFETCH.
 */
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "document/modBufferIO.h"
#include "base/clsBoundingBox.h"
#include "objects/clsPictureData.h"
#include "platform/TaggedTextSerializer.h"
#include "util/modStoredText.h"

#include <QtTest>

using namespace modBufferIO;
using namespace modStoredText;

class tst_BufferIO : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the folders are
    // redirected before a test can use them.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void namedBlocks_data();
    void namedBlocks();
    void blockLayout();
    void sizeRunningPastTheDataIsRefused_data();
    void sizeRunningPastTheDataIsRefused();
    void taggedBlocksAndSections();
    void renamingAndUnescaping();
    void olderReleaseMarkersAndBounds();
    void pictureItems();
};

void tst_BufferIO::namedBlocks_data()
{
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("content");
    // A's content is itself a block named C. A reader that searched for the name instead of
    // skipping A by its size would return "inner C".
    const QString abc = writeBlock("A", writeBlock("C", "inner C")) + writeBlock("B", "bee") + writeBlock("C", "outer C");
    QTest::newRow("steps over A that holds its own C") << abc << "C" << true << "outer C";
    QTest::newRow("first of two of one name") << writeBlock("D", "1") + writeBlock("D", "2") << "D" << true << "1";
    QTest::newRow("name compared with case") << writeBlock("Designs", "x") << "designs" << false << "";
    // Content alone cannot tell an empty block from an absent one, as both read as an empty
    // string; isBlockPresent makes the difference.
    QTest::newRow("empty content") << writeBlock("E", "") + writeBlock("F", "f") << "E" << true << "";
    // H is found only if the writer and the reader count G's content in the same unit.
    QTest::newRow("characters outside one byte count one each")
        << writeBlock("G", QStringLiteral("Zoë ≠ 𝄞 <b>")) + writeBlock("H", "h") << "H" << true << "h";
    QTest::newRow("absent") << abc << "Z" << false << "";
    QTest::newRow("empty buffer") << QString() << "A" << false << "";
}

void tst_BufferIO::namedBlocks()
{
    QFETCH(QString, buffer);
    QFETCH(QString, name);
    QFETCH(bool, present);
    QFETCH(QString, content);
    MessageCapture messages;
    QCOMPARE(isBlockPresent(buffer, name), present);
    QCOMPARE(readBlock(buffer, name), content);
    // An absent name or an empty buffer is an ordinary answer and reports nothing.
    QVERIFY(messages.prompts.isEmpty());
}

void tst_BufferIO::blockLayout()
{
    // The size counts the content alone, without its tags: 4 for "1234" and 8 for "<X>&</X>".
    QCOMPARE(writeBlock("Designs", "1234"),
             QStringLiteral("<BlockName>Designs</BlockName><BlockSize>4</BlockSize><Block>1234</Block>"));
    // The content is not escaped, so a whole document fits in a block.
    QCOMPARE(writeBlock("Doc", "<X>&</X>"),
             QStringLiteral("<BlockName>Doc</BlockName><BlockSize>8</BlockSize><Block><X>&</X></Block>"));
}

void tst_BufferIO::sizeRunningPastTheDataIsRefused_data()
{
    QTest::addColumn<QString>("buffer");
    const QString good = writeBlock("B", "bee");
    // Only 66 characters of the good block follow A, so 900 runs past the end of the buffer.
    QTest::newRow("size beyond the end")
        << QStringLiteral("<BlockName>A</BlockName><BlockSize>900</BlockSize><Block>short</Block>") + good;
    // Two characters end the content at "sh", where "ort" follows instead of the closing tag.
    QTest::newRow("size short of the closing tag")
        << QStringLiteral("<BlockName>A</BlockName><BlockSize>2</BlockSize><Block>short</Block>") + good;
    // The number does not fit in 32 bits, so it must not wrap round to a size that looks usable.
    QTest::newRow("huge size") << QStringLiteral("<BlockName>A</BlockName><BlockSize>99999999999</BlockSize>"
                                                 "<Block>x</Block>") + good;
}

void tst_BufferIO::sizeRunningPastTheDataIsRefused()
{
    QFETCH(QString, buffer);
    MessageCapture messages;
    QCOMPARE(readBlock(buffer, "A"), QString());
    QVERIFY(!isBlockPresent(buffer, "A"));
    // The blocks behind a damaged one still read.
    QCOMPARE(readBlock(buffer, "B"), QStringLiteral("bee"));
    // Three reads passed over the damaged block, and reading B counts as one of them.
    QCOMPARE(messages.count("BufferIO.readBlock"), 3);
}

void tst_BufferIO::taggedBlocksAndSections()
{
    const auto& s = TaggedTextSerializer::instance();
    const QString text = s.writeValue("Before", 1) + s.writeBlock("Fill", s.writeValue("FillColor", 255)) + "<Empty></Empty>";
    // The result includes the enclosing Fill tags, which is why it can be fed to the same function
    // again.
    const QString block = readTaggedBlock(text, "Fill");
    QCOMPARE(block, s.writeBlock("Fill", s.writeValue("FillColor", 255)));
    QCOMPARE(readTaggedBlock(block, "Fill"), block); // read and written again, the block stays the same
    QCOMPARE(readTaggedBlock(text, "Empty"), QString());
    QCOMPARE(readTaggedBlock(text, "Absent"), QString());

    const QString list = "<Item>a<Item>nested</Item></Item><Item>b</Item>";
    // The first section ends at the closing tag that matches its opening one, so the nested Item
    // stays inside it as text.
    QCOMPARE(ReadSectionsBetween(list, "Item"), QStringList({"a<Item>nested</Item>", "b"}));
    QCOMPARE(ReadSectionsBetween("nothing", "Item"), QStringList());
}

void tst_BufferIO::renamingAndUnescaping()
{
    // Tags match whatever their case, while the same word between the tags is left alone.
    QCOMPARE(renameTag("<fieldname>FieldName</FIELDNAME><FieldName>x</FieldName>", "FieldName", "ColumnName"),
             QStringLiteral("<ColumnName>FieldName</ColumnName><ColumnName>x</ColumnName>"));
    // One pass only: "&amp;amp;lt;" loses one level and becomes "&amp;lt;", and the result is not
    // scanned again.
    QCOMPARE(unescapeXml("&LT;a&gt; &quot;b&apos; &amp;amp;lt;"), QStringLiteral("<a> \"b' &amp;lt;"));
    QCOMPARE(unescapeXml("&amp;lt;"), QStringLiteral("&lt;")); // escaped twice comes back escaped once
}

void tst_BufferIO::olderReleaseMarkersAndBounds()
{
    const QString old = renameR5Tag("<#COORDI#>400|1000|10|20<##coordi##>", "COORDI", "BoundingBox");
    QCOMPARE(old, QStringLiteral("<BoundingBox>400|1000|10|20</BoundingBox>"));
    const auto box = ReadR5BoundsBetween(old, "BoundingBox");
    QVERIFY(box);
    // The parts are stored as height, width, x, y, so 400|1000|10|20 gives x 10, y 20, width 1000
    // and height 400.
    QCOMPARE(QList<int>({box->getX(), box->getY(), box->getWidth(), box->getHeight()}), QList<int>({10, 20, 1000, 400}));

    MessageCapture messages;
    // Three parts instead of four give no box and one message.
    QVERIFY(!ReadR5BoundsBetween("<BoundingBox>1|2|3</BoundingBox>", "BoundingBox"));
    QCOMPARE(messages.count("ReadR5BoundsBetween"), 1);

    qint32 a = 0, b = 0, c = 0, d = 0;
    QVERIFY(ReadR5LineBetween("<Line>1|2|3|4</Line>", "Line", a, b, c, d));
    QCOMPARE(QList<int>({a, b, c, d}), QList<int>({1, 3, 2, 4})); // outputs 2 and 3 take parts 3 and 2
    QVERIFY(!ReadR5LineBetween("<Line>1|2</Line>", "Line", a, b, c, d));
    QCOMPARE(messages.count("ReadR5LineBetween"), 1);
}

void tst_BufferIO::pictureItems()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString item = clsPictureData::writePicture("Snapshot", std::make_shared<Picture>(image));
    QVERIFY(item.startsWith("<Snapshot><PictureData>"));
    QVERIFY(item.endsWith("</Snapshot>\r\n"));
    const PicturePtr back = clsPictureData::readPicture(item, "Snapshot");
    QVERIFY(back && back->isDecoded());
    // QImage equality also compares the format, so the decoded picture is brought back to the one
    // it was made with.
    QCOMPARE(back->getImage().convertToFormat(QImage::Format_RGB32), image);

    // Without the tag the buffer itself is the payload.
    const PicturePtr bare = clsPictureData::readPicture(item.mid(10, item.size() - 10 - 13), "Other");
    // The slice cut off the 10 characters of "<Snapshot>" and the 13 of "</Snapshot>" with its
    // line end, so it starts at the PictureData tag.
    QVERIFY(bare && bare->isDecoded());

    // A null picture still writes its tag pair, and that empty pair reads back as null.
    QCOMPARE(clsPictureData::writePicture("Snapshot", nullptr), QStringLiteral("<Snapshot></Snapshot>\r\n"));
    QVERIFY(!clsPictureData::readPicture("<Snapshot></Snapshot>", "Snapshot"));
}

// QImage works under the core application made here; a test using QPixmap or a widget would need
// QTEST_MAIN.
QTEST_GUILESS_MAIN(tst_BufferIO)
#include "tst_bufferio.moc"
