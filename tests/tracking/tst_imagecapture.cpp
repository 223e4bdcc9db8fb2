/*
 * Checks the image-capture options in three steps: reading them from tagged text that holds older
 * or current keys, carrying them inside the track options, and building a file path from record
 * values. The table-driven tests take their rows from the slot of the same name with _data, which
 * Qt Test runs first. Each olderKeys row starts from the same preset options, so the comparison
 * shows what reading replaced and what it left alone.
 */
#include "document/modBufferIO.h"
#include "platform/TaggedTextSerializer.h"
#include "tracking/clsOptionsPGImageCapture.h"
#include "tracking/clsOptionsPGTrack.h"

#include <QTemporaryDir>
#include <QtTest>

// Where captured images go: the stored options with their older keys, and file paths made from
// record values.
class tst_ImageCapture : public QObject
{
    Q_OBJECT
private slots:
    void olderKeys_data();
    void olderKeys();
    void insideTrackOptions();
    void filePaths_data();
    void filePaths();
};

void tst_ImageCapture::olderKeys_data()
{
    const auto& s = TaggedTextSerializer::instance();
    QTest::addColumn<QString>("text");
    // Option and type columns are int, so rows cast the enum values with int(); Qt Test stops on
    // data whose type differs from the column's.
    QTest::addColumn<int>("saveOption");
    QTest::addColumn<QString>("storedPath");
    QTest::addColumn<int>("fileType");
    // SaveImageToFile decides although ImageSaveOption is present too. The path key is absent,
    // which empties the path, while the file type stays at the preset JPEG.
    QTest::newRow("older file switch wins") << s.writeBoolean("SaveImageToFile", true) + s.writeValue("ImageSaveOption", 0)
                                           << int(isoSaveAsFile) << "" << int(ipfJPEG);
    QTest::newRow("neither key keeps the option") << s.writeBoolean("SaveImagePathInDB", true) << int(isoDoNotSave) << ""
                                                 << int(ipfJPEG);
    QTest::newRow("older path formula and type")
        << s.writeString("FormulaForGeneratedPath", "/photos/<ID>") + s.writeValue("ImageType", 2) << int(isoDoNotSave)
        << "/photos/<ID>" << int(ipfPNG);
    clsOptionsImagePath path;
    path.setStoredPath(QStringLiteral("/current"));
    // The path block brings its own file type, never set here, so ipfBitmap replaces the preset
    // JPEG together with the path.
    QTest::newRow("current block wins over older keys")
        << s.writeString("FormulaForGeneratedPath", "/old") + path.writeObject() << int(isoDoNotSave) << "/current"
        << int(ipfBitmap);
}

void tst_ImageCapture::olderKeys()
{
    QFETCH(QString, text);
    QFETCH(int, saveOption);
    QFETCH(QString, storedPath);
    QFETCH(int, fileType);
    clsOptionsPGImageCapture capture;
    capture.setImageSaveOption(isoDoNotSave);
    // No row expects "keep", so every row also proves that reading overwrites the stored path.
    capture.getImagePathOptions().setStoredPath(QStringLiteral("keep"));
    capture.getImagePathOptions().setFileType(ipfJPEG);
    capture.getImagePathOptions().setCompressionMethod(jqNormal);
    capture.readObject(text);
    QCOMPARE(capture.getImageSaveOption(), saveOption);
    QCOMPARE(capture.getImagePathOptions().getStoredPath(), storedPath);
    QCOMPARE(capture.getImagePathOptions().getFileType(), fileType);
    // Older keys are for reading only: once read, the options are written without the older
    // switch.
    QVERIFY(!capture.writeObject().contains(QStringLiteral("SaveImageToFile")));
}

void tst_ImageCapture::insideTrackOptions()
{
    clsOptionsPGTrack track;
    track.getPhotoCaptureOptions().setImageSaveOption(isoSaveAsFile);
    track.getPhotoCaptureOptions().getImagePathOptions().setStoredPath(QStringLiteral("/photos"));
    track.getCheckOutSignatureOptions().setSaveImagePathInDB(true);
    const QString text = track.writeObject();
    QVERIFY(modBufferIO::isBlockPresent(text, QStringLiteral("PhotoCaptureOptions")));
    clsOptionsPGTrack back;
    back.readObject(TaggedTextSerializer::instance().readBlock(text, QStringLiteral("OptionsPGTrack")));
    QVERIFY(back.getPhotoCaptureOptions().isSameAs(track.getPhotoCaptureOptions()));
    QVERIFY(back.getCheckOutSignatureOptions().getSaveImagePathInDB());
    // The flag was set on the check-out signature alone, so it must not turn up in the other
    // signature options.
    QVERIFY(!back.getSignatureCaptureOptions().getSaveImagePathInDB());
    QCOMPARE(back.writeObject(), text);
}

void tst_ImageCapture::filePaths_data()
{
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain values") << QStringList{"A10001", "_", "Smith"} << "A10001_Smith.jpg";
    QTest::newRow("separators replaced") << QStringList{"a/b\\c:d"} << "a_b_c_d.jpg";
    // The parts join to "../../etc"; four dots and two slashes become six underscores, so the name
    // can't climb out of the target folder.
    QTest::newRow("parent steps replaced") << QStringList{"..", "/", "..", "/etc"} << "______etc.jpg";
    QTest::newRow("control characters replaced") << QStringList{QStringLiteral("x\ny\t")} << "x_y_.jpg";
    QTest::newRow("nothing left") << QStringList{"  "} << "";
}

void tst_ImageCapture::filePaths()
{
    QFETCH(QStringList, parts);
    QFETCH(QString, fileName);
    QTemporaryDir dir;
    const QString path = clsOptionsPGImageCapture::buildImageFilePath(dir.path(), parts, QStringLiteral(".jpg"));
    // An empty expected name means the values left nothing usable: the result must be an empty
    // path, not a bare ".jpg".
    if (fileName.isEmpty()) {
        QVERIFY(path.isEmpty());
        return;
    }
    QCOMPARE(path, QDir(dir.path()).absoluteFilePath(fileName));
}

QTEST_GUILESS_MAIN(tst_ImageCapture)
#include "tst_imagecapture.moc"
