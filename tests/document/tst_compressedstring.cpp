/*
 * Checks the container that holds text in packed form: a four-byte magic number, a four-byte count
 * of the UTF-8 bytes, then a zlib stream. The tests pack a text, look at or alter the bytes, and
 * read them back. Data that does not unpack as such a container is still accepted and comes back
 * as its raw bytes turned into text, so a true result from readFromBuffer does not prove that
 * anything was unpacked.
 */
#include "document/clsCompressedString.h"
#include "document/modCompressedString.h"
#include "util/modCompression.h"

#include <QtEndian>
#include <QtTest>

#include <zlib.h>

class tst_CompressedString : public QObject
{
    Q_OBJECT
private slots:
    void byteLayout();
    void roundTrip_data();
    void roundTrip();
    void plainAndDamagedDataReadAsText_data();
    void plainAndDamagedDataReadAsText();
    void countLargerThanRealSize();
    void sizesBeyondWhatTheDataHoldsAreDamaged_data();
    void sizesBeyondWhatTheDataHoldsAreDamaged();
    void emptyTextAndFiles();
    void compressBufferSize();
};

void tst_CompressedString::byteLayout()
{
    // The ë takes two bytes in UTF-8, so this text has 24 characters but 25 bytes and shows which
    // of the two is counted.
    const QString text = QStringLiteral("<Document>Zoë</Document>");
    clsCompressedString cs;
    cs.setUncompressedString(text);
    const QByteArray data = cs.writeToBuffer();
    // The low byte comes first: the data starts with 04 20 16 06.
    QCOMPARE(qFromLittleEndian<quint32>(data.constData()), quint32(0x06162004));
    const QByteArray utf8 = text.toUtf8();
    QCOMPARE(qFromLittleEndian<quint32>(data.constData() + 4), quint32(utf8.size())); // bytes, not characters
    QByteArray plain(utf8.size(), Qt::Uninitialized);
    uLongf size = uLongf(plain.size());
    // Unpacks with zlib directly, past the 8 header bytes, so a mistake shared by the writer and
    // reader of the container would still show.
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                        reinterpret_cast<const Bytef*>(data.constData() + 8), uLong(data.size() - 8)),
             Z_OK);
    QCOMPARE(plain, utf8);
}

void tst_CompressedString::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QString bytes;
    for (int i = 0; i < 256; ++i)
        bytes += QChar(i);
    // Includes the null character, which must not end the text early. Characters 128 to 255 take
    // two bytes each, so 256 characters become 384 bytes.
    QTest::newRow("every byte as a character") << bytes;
    // The ticket sign lies outside the 16-bit range: two QChars in memory, four bytes in UTF-8.
    QTest::newRow("non-latin") << QStringLiteral("Ünïcödé – 東京 € 🎫");
    QTest::newRow("tagged text") << QStringLiteral("<A>\r\n<B>x &amp; y</B>\r\n</A>").repeated(500);
}

void tst_CompressedString::roundTrip()
{
    QFETCH(QString, text);
    const QByteArray data = modCompressedString::compressString(text);
    QCOMPARE(modCompressedString::decompressBuffer(data), text);
}

void tst_CompressedString::plainAndDamagedDataReadAsText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain tagged text") << QByteArray("<Doc>plain</Doc>") << QStringLiteral("<Doc>plain</Doc>");
    // Byte E9 reads as é and byte 80 as €, as in Windows-1252; in Latin-1, 80 would be a control
    // character.
    QTest::newRow("one byte per character") << QByteArray("caf\xe9 \x80") << QStringLiteral("café €");
    QByteArray magic(4, 0);
    qToLittleEndian<quint32>(0x06162004, magic.data());
    QByteArray count(4, 0);
    qToLittleEndian<quint32>(5, count.data());
    const QByteArray damaged = magic + count + QByteArray("not zlib");
    // The expected text is made from the whole data, header bytes included, since nothing is cut
    // off when unpacking fails.
    QTest::newRow("magic without stream") << damaged << modCompression::bytesToText(damaged);
    QByteArray small(4, 0);
    qToLittleEndian<quint32>(3, small.data());
    // The stream is sound and holds 11 bytes, but the header claims 3. Its own header is removed
    // with mid(8) and replaced by the false one.
    const QByteArray truncated = magic + small + modCompressedString::compressString(QStringLiteral("longer text")).mid(8);
    QTest::newRow("count too small") << truncated << modCompression::bytesToText(truncated);
}

void tst_CompressedString::plainAndDamagedDataReadAsText()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, expected);
    clsCompressedString cs;
    QVERIFY(cs.readFromBuffer(data));
    QCOMPARE(cs.getUncompressedString(), expected);
}

void tst_CompressedString::countLargerThanRealSize()
{
    QByteArray data = modCompressedString::compressString(QStringLiteral("exact"));
    // Overwrites the count, bytes 4 to 7, with 5000 although the text has 5 bytes. A count that is
    // too large is harmless: the length comes from the stream.
    qToLittleEndian<quint32>(5000, data.data() + 4);
    QCOMPARE(modCompressedString::decompressBuffer(data), QStringLiteral("exact"));
}

// The unpacked size a file claims is bounded by what its data can unpack to and by a sane maximum:
// a 12-byte container asking for 2 GiB and a small stream of zeros unpacking to 256 MiB are damaged.
void tst_CompressedString::sizesBeyondWhatTheDataHoldsAreDamaged_data()
{
    QTest::addColumn<QByteArray>("data");
    QByteArray header(8, 0);
    qToLittleEndian<quint32>(0x06162004, header.data());
    qToLittleEndian<quint32>(0x7FFFFFFF, header.data() + 4);
    // The length 4 must be given, because the last byte is zero and a plain C string would end
    // before it. With the 8 header bytes this makes twelve.
    QTest::newRow("twelve bytes asking for 2 GiB") << header + QByteArray("\x78\x9c\x03\x00", 4);
    const qint64 big = qint64(256) << 20;
    z_stream z{};
    QVERIFY(deflateInit(&z, Z_BEST_COMPRESSION) == Z_OK);
    const QByteArray zeros(1 << 20, 0);
    QByteArray packed;
    QByteArray chunk(1 << 16, Qt::Uninitialized);
    // Feeds the same 1 MiB block 256 times, so the test itself does not need 256 MiB of memory.
    // The last round passes Z_FINISH, which closes the stream.
    for (qint64 done = 0; done < big; done += zeros.size()) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        z.avail_in = uInt(zeros.size());
        const int flush = done + zeros.size() >= big ? Z_FINISH : Z_NO_FLUSH;
        // A full output chunk means zlib may hold more, so deflate is called again until it leaves
        // room.
        do {
            z.next_out = reinterpret_cast<Bytef*>(chunk.data());
            z.avail_out = uInt(chunk.size());
            deflate(&z, flush);
            packed.append(chunk.constData(), chunk.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    QVERIFY(packed.size() < 300 * 1024);
    // This count matches what the stream really holds, so the refusal has to come from the size
    // limit and not from a false count.
    qToLittleEndian<quint32>(quint32(big), header.data() + 4);
    QTest::newRow("256 KB unpacking to 256 MiB") << header + packed;
}

void tst_CompressedString::sizesBeyondWhatTheDataHoldsAreDamaged()
{
    QFETCH(QByteArray, data);
    clsCompressedString cs;
    QVERIFY(cs.readFromBuffer(data));
    QVERIFY(cs.isDamaged());
    // The length is that of the raw data as text, header included, and far below the size claimed.
    QCOMPARE(cs.getUncompressedString().size(), modCompression::bytesToText(data).size());
}

void tst_CompressedString::emptyTextAndFiles()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("doc.wkv"));
    // Empty text packs to no bytes at all, not to a header with count 0, and writing it fails
    // without creating a file.
    QVERIFY(modCompressedString::compressString(QString()).isEmpty());
    QVERIFY(!modCompressedString::writeCompressedStringToFile(file, QString()));
    QVERIFY(!QFile::exists(file));
    QVERIFY(modCompressedString::writeCompressedStringToFile(file, QStringLiteral("<X>1</X>")));
    QCOMPARE(modCompressedString::readCompressedStringFromFile(file), QStringLiteral("<X>1</X>"));

    QFile empty(dir.filePath(QStringLiteral("empty.wkv")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    clsCompressedString cs;
    // The old text is set first to show that reading an empty file succeeds and clears it. A
    // missing file, below, is a failure.
    cs.setUncompressedString(QStringLiteral("old"));
    QVERIFY(cs.readFromFile(empty.fileName()));
    QCOMPARE(cs.getUncompressedString(), QString());
    QVERIFY(!cs.readFromFile(dir.filePath(QStringLiteral("missing.wkv"))));
}

void tst_CompressedString::compressBufferSize()
{
    QByteArray out;
    QVERIFY(!modCompression::compressBytes(out, QByteArray()));
    QVERIFY(modCompression::compressBytes(out, QByteArray(1000, 'x')));
    QVERIFY(out.size() < 1023);
    QByteArray back;
    // The caller supplies the unpacked size, here the true 1000.
    qint64 count = 1000;
    QVERIFY(modCompression::uncompressBytes(back, count, out));
    QCOMPARE(back, QByteArray(1000, 'x'));
}

QTEST_APPLESS_MAIN(tst_CompressedString)
#include "tst_compressedstring.moc"
