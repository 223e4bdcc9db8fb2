/*
 * Checks clsImage and the picture lookup in modTaggedPictures: box and aspect arithmetic, saved
 * text, masking, and pictures that are fixed, read from a record, loaded from a path or address,
 * or supplied as an answer to a prompt. Drawing tests set the draw mode, the data set and the
 * input request on a DrawCanvas context, draw, and read pixels. Test records come from
 * BadgeRecords, and slots that need them are skipped when they cannot be opened. Image settings
 * live in ProgramSettings, outside the slots, so a slot that changes them sets them again at its
 * end.
 */
#include "common/BadgeRecords.h"
#include "common/DrawCanvas.h"
#include "common/TestEnvironment.h"
#include "objects/modTaggedPictures.h"
#include "objects/clsImage.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/ProgramSettings.h"
#include "platform/TaggedTextSerializer.h"
#include "base/modDrawStatus.h"
#include "render/modPictureBox.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using namespace modDesignObjectTypes;

namespace {
using Box = QList<int>;
Box boxOf(const BoundingBoxPtr& b) { return {b->getX(), b->getY(), b->getWidth(), b->getHeight()}; }

// A picture of the given size in thousandths of an inch (100 dots per inch).
PicturePtr pictureOf(int width, int height, const QColor& colour = Qt::black)
{
    // Ten units make one pixel, so 2000 by 1000 becomes 200 by 100 pixels. 3937 dots per metre is
    // 100 dots per inch (100 / 0.0254).
    QImage image(width / 10, height / 10, QImage::Format_RGB32);
    image.fill(colour);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return std::make_shared<Picture>(image);
}

// Serves one answer to one request on a loopback port, from its own thread.
class OneShotServer
{
public:
    // Returns only when the server is listening, so url() can be called at once. The thread works
    // on this object's members, so the object must outlive it.
    explicit OneShotServer(QByteArray answer) : m_answer(std::move(answer))
    {
        m_thread.reset(QThread::create([this] {
            // Server and socket are created in the thread that uses them, as Qt requires. The
            // blocking wait calls do without an event loop, and the test's own thread stays free
            // to make the request.
            QTcpServer server;
            server.listen(QHostAddress::LocalHost);
            m_port = server.serverPort();
            // Released after m_port is written; the matching acquire in the constructor makes the
            // port visible to the other thread.
            m_listening.release();
            // The time limit lets the thread end when no client connects, so the destructor's wait
            // cannot hang for ever.
            if (!server.waitForNewConnection(10000))
                return;
            // Declared after the server, so the socket is deleted first; the server is its parent
            // and would otherwise delete it too.
            std::unique_ptr<QTcpSocket> socket(server.nextPendingConnection());
            socket->waitForReadyRead(5000);
            m_request = socket->readAll();
            socket->write(m_answer);
            socket->waitForBytesWritten(5000);
            socket->disconnectFromHost();
            // Waiting is only valid while the socket is still closing; it may already be
            // unconnected after disconnectFromHost.
            if (socket->state() != QAbstractSocket::UnconnectedState)
                socket->waitForDisconnected(2000);
        }));
        m_thread->start();
        m_listening.acquire();
    }
    // Joins the thread before the members it uses are destroyed.
    ~OneShotServer() { m_thread->wait(); }
    // The path is filled in last, so percent signs in it are not taken for place markers.
    QString url(const QString& path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path); }
    QByteArray request()
    {
        // The thread writes m_request, so it has to finish before the bytes are read here. Call
        // this after the fetch, or it waits until the accept times out.
        m_thread->wait();
        return m_request;
    }

private:
    QByteArray m_answer;
    QByteArray m_request;
    quint16 m_port = 0;
    QSemaphore m_listening;
    std::unique_ptr<QThread> m_thread;
};

QByteArray httpAnswer(const QByteArray& body)
{
    // The length is taken from the body, so the header stays right for any size. The type says PNG
    // even when the body is filler.
    return "HTTP/1.0 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

// The exact colour by which the slots below recognise the placeholder drawn in place of a picture.
bool lightGreen(QRgb p) { return qRed(p) == 128 && qGreen(p) == 255 && qBlue(p) == 128; }
}

class tst_Image : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void newImage();
    void quarterTurnsExchangeTheSides();
    void aspectLock();
    void properties();
    void persistence();
    void fixedPictureDrawing();
    void maskOnScreenOnly();
    void databasePictureFromABinaryColumn();
    void pathFormulasStayInTheirFolders();
    void internetAddresses();
    void promptedPictures();
};

void tst_Image::newImage()
{
    clsImage image;
    // Only width and height are compared; mid(2) drops the position.
    QCOMPARE(boxOf(image.getBoundingBox()).mid(2), (Box{1000, 1000}));
    QCOMPARE(image.getImageType(), int(clsImage::itPicture));
    QVERIFY(!image.getOriginalImage());
    QCOMPARE(image.getDrawProperties()->getDrawPattern(), 5);
    QVERIFY(image.getMaintainAspect());
    QCOMPARE(image.getAngle(), 0.0);
    image.setImageType(7);
    QCOMPARE(image.getImageObjectType(), int(otImage));
    image.setImageType(4);
    QCOMPARE(image.getImageObjectType(), int(otDatabaseImage));
}

void tst_Image::quarterTurnsExchangeTheSides()
{
    clsImage image;
    image.reshape(100, 200, 2000, 1000);
    image.setAngle(90);
    // A quarter turn swaps the sides of the display box and keeps its top left corner.
    QCOMPARE(boxOf(image.getBoundingBox()), (Box{100, 200, 1000, 2000}));
    // resize takes the sizes as displayed, so 1000 by 2000 at 90 degrees is stored as 2000 by
    // 1000.
    image.resize(1000, 2000);
    QCOMPARE(boxOf(image.getPhysicalBoundingBox()), (Box{100, 200, 2000, 1000}));
    // A half turn swaps nothing, so display box and stored box agree again.
    image.setAngle(180);
    QCOMPARE(boxOf(image.getBoundingBox()), (Box{100, 200, 2000, 1000}));
    // The right edge goes from 2099 to -901 and so becomes the new left edge.
    image.modify(0, 0, -3000, 0); // the right edge crosses the left one
    QCOMPARE(boxOf(image.getBoundingBox()), (Box{-901, 200, 1000, 1000}));
}

void tst_Image::aspectLock()
{
    clsImage image;
    image.setOriginalImage(pictureOf(2000, 1000));
    QVERIFY(image.isAspectLocked());
    // The picture is 2 to 1, so the width of 3000 is kept and the height becomes 1500 in place of
    // the 1000 asked for.
    image.resize(3000, 1000);
    QCOMPARE(boxOf(image.getPhysicalBoundingBox()).mid(2), (Box{3000, 1500}));
    image.setMaintainAspect(false);
    image.resize(3000, 1000);
    QCOMPARE(boxOf(image.getPhysicalBoundingBox()).mid(2), (Box{3000, 1000}));

    // A dialog left it 1000 by 1000: properties-applied fits it to the picture's proportions.
    image.setMaintainAspect(true);
    image.setWidth(1000);
    image.setHeight(1000);
    // Returns false although the box is fitted: the width 1000 stays and the height drops to 500.
    QVERIFY(!image.setProperty(prPropertiesApplied, QVariant()));
    QCOMPARE(boxOf(image.getPhysicalBoundingBox()).mid(2), (Box{1000, 500}));

    clsImage empty;
    empty.reshape(10, 20, 300, 400);
    // Without a picture there are no proportions to fit to, so the box stays as it is.
    empty.readjustBounds();
    QCOMPARE(boxOf(empty.getPhysicalBoundingBox()), (Box{10, 20, 300, 400}));
}

void tst_Image::properties()
{
    clsImage image;
    image.setAngle(90);
    // The angle is 90 already, yet the result is true; the line colour below reports false for an
    // unchanged value.
    QVERIFY(image.setProperty(prAngle, 90)); // always true
    QVERIFY(!image.setProperty(prLineColor, qint64(image.getDrawProperties()->getDrawColor())));
    QVERIFY(image.setProperty(prLineColor, 0x123456));
    QVERIFY(!image.isPropertyEditable(prLineColor));
    QVERIFY(image.isPropertyEditable(prAngle) && image.isPropertyEditable(prLineWidth));
    QCOMPARE(image.getProperty(prFillColor).toLongLong(), qint64(0xFFFFFF));
    QCOMPARE(image.getProperty(prAngleEditor).toInt(), 0);
    image.getMaskProperties().setApplyMask(true);
    QVERIFY(image.getProperty(prMask).toBool());

    image.setImageType(clsImage::itPrompted);
    image.getVFFillIn()->setFieldName(QStringLiteral("Photo"));
    // Set on the image's own options but read through the prompt below, so the limit has to reach
    // the fill-in object.
    image.getImageOptions()->setMaxImageWidth(640);
    const auto prompts = image.getObjectsOfType(24);
    // Only a prompted image lists a prompt, and changing the type back empties the list. Items are
    // numbered from 1.
    QCOMPARE(prompts->getNumberOfItems(), 1);
    QCOMPARE(prompts->getItemAs<clsVFFillIn>(1)->getAdditionalOptions()->getMaxImageWidth(), 640);
    image.setImageType(clsImage::itPicture);
    QCOMPARE(image.getObjectsOfType(24)->getNumberOfItems(), 0);
}

void tst_Image::persistence()
{
    clsImage image;
    image.reshape(100, 200, 1500, 2000);
    image.setOriginalImage(std::make_shared<Picture>(BadgeRecords::photo(30, 40)));
    image.setAngle(270);
    image.getMaskProperties().setApplyMask(true);
    image.getMaskProperties().setTolerance(12);
    image.getImageOptions()->setMaxImageHeight(480);
    const QString text = image.writeObject();
    QVERIFY(text.contains(QStringLiteral("<DBText></DBText>")));
    QVERIFY(text.contains(QStringLiteral("<VFFillIn>")));
    clsImage back;
    back.readObject(text);
    // Both pictures are brought to one format first, since QImage treats different formats as
    // unequal.
    QCOMPARE(back.getOriginalImage()->getImage().convertToFormat(QImage::Format_RGB32),
             BadgeRecords::photo(30, 40).convertToFormat(QImage::Format_RGB32));
    QCOMPARE(boxOf(back.getPhysicalBoundingBox()), (Box{100, 200, 1500, 2000}));
    QCOMPARE(back.getAngle(), 270.0);
    QCOMPARE(back.getMaskProperties().getTolerance(), 12);
    QCOMPARE(back.getImageOptions()->getMaxImageHeight(), 480);
    // Writing the object again must give the same text, which also covers values not compared one
    // by one.
    QCOMPARE(back.writeObject(), text);

    const auto& s = TaggedTextSerializer::instance();
    clsImage read;
    // An angle of 2 is read as two quarter turns, giving 180, while 4 below is taken as degrees
    // and stays 4.
    read.readObject(s.writeBlock(QStringLiteral("ImageObject"), s.writeValue(QStringLiteral("Angle"), 2.0)));
    QVERIFY(!read.getMaintainAspect()); // absent reads false
    QCOMPARE(read.getAngle(), 180.0);
    read.readObject(s.writeBlock(QStringLiteral("ImageObject"), s.writeValue(QStringLiteral("Angle"), 4.0)));
    QCOMPARE(read.getAngle(), 4.0);
    clsImage old;
    // The order is height, width, x, y. IMGRA counts quarter turns, so 1 gives 90 degrees, and the
    // stored box stays 800 by 500, not exchanged.
    old.readObject(QStringLiteral("<#COORDI#>500|800|100|200<##COORDI##><#IMGRA#>1<##IMGRA##>"));
    QCOMPARE(old.getAngle(), 90.0);
    QCOMPARE(boxOf(old.getPhysicalBoundingBox()), (Box{100, 200, 800, 500}));
}

void tst_Image::fixedPictureDrawing()
{
    // No picture, no line: nothing visible; a solid line draws round the display box.
    clsImage image;
    image.reshape(100, 100, 1000, 500);
    DrawCanvas nothing;
    image.draw(nothing.context);
    QCOMPARE(nothing.countNotWhite(), 0);
    image.getDrawProperties()->setDrawPattern(0);
    image.getDrawProperties()->setDrawColor(0x0000FF);
    DrawCanvas line;
    image.draw(line.context);
    // On the left edge: x 100 is pixel 10, and row 30 lies between the box's top at 10 and its
    // bottom at 60.
    QCOMPARE(line.pixel(10, 30), qRgb(255, 0, 0));

    // A square picture in a 2000 by 1000 box: painted 1000 by 1000 at X + 500, the border round it.
    clsImage square;
    // The lock is off while the box is shaped, so the 2 to 1 size is taken as given, and goes on
    // again before the square picture is set.
    square.setMaintainAspect(false);
    square.reshape(0, 0, 2000, 1000);
    square.setMaintainAspect(true);
    square.setOriginalImage(pictureOf(500, 500, Qt::blue));
    square.getDrawProperties()->setDrawPattern(0);
    square.getDrawProperties()->setDrawColor(0x0000FF);
    DrawCanvas kept(300, 200);
    square.draw(kept.context);
    QCOMPARE(kept.pixel(100, 50), qRgb(0, 0, 255));
    // The square covers columns 50 to 150, so the strip to its left stays white.
    QCOMPARE(kept.pixel(30, 50), qRgb(255, 255, 255));
    QCOMPARE(kept.pixel(50, 50), qRgb(255, 0, 0)); // the border at the square's left edge

    // Turned a quarter: the turned picture fills the exchanged box from the same corner.
    clsImage turned;
    turned.setMaintainAspect(false);
    turned.reshape(0, 0, 1600, 1200);
    turned.setOriginalImage(std::make_shared<Picture>(BadgeRecords::photo(160, 120)));
    turned.setAngle(90);
    DrawCanvas quarter;
    turned.draw(quarter.context);
    QCOMPARE(boxOf(turned.getBoundingBox()), (Box{0, 0, 1200, 1600}));
    // Top right moving to top left means that 90 degrees turns the picture anticlockwise.
    QCOMPARE(quarter.pixel(5, 5), qRgb(0, 200, 0));     // the green top-right quarter, now top left
    QCOMPARE(quarter.pixel(115, 155), qRgb(0, 0, 255)); // blue now bottom right

    clsImage flat;
    flat.setMaintainAspect(false);
    flat.setOriginalImage(pictureOf(500, 500));
    // With a width of 0 nothing is drawn, not even the border, although a solid line is set.
    flat.reshape(0, 0, 0, 500);
    flat.getDrawProperties()->setDrawPattern(0);
    DrawCanvas none;
    flat.draw(none.context);
    QCOMPARE(none.countNotWhite(), 0);
}

void tst_Image::maskOnScreenOnly()
{
    // A green field with a red square of 10 by 10 in the middle. The box of 500 units is 50
    // pixels, so picture and canvas pixels match one to one.
    QImage keyed(50, 50, QImage::Format_RGB32);
    keyed.fill(QColor(0, 255, 0));
    for (int y = 20; y < 30; ++y)
        for (int x = 20; x < 30; ++x)
            keyed.setPixel(x, y, qRgb(255, 0, 0));
    clsImage image;
    image.setMaintainAspect(false);
    image.reshape(0, 0, 500, 500);
    image.setOriginalImage(std::make_shared<Picture>(keyed));
    image.getMaskProperties().setApplyMask(true);
    // A colour that does not occur in the picture, so the green read back after drawing can only
    // come from the background detection.
    image.getMaskProperties().setMaskColor(0x123456);
    DrawCanvas screen;
    image.draw(screen.context);
    QCOMPARE(image.getMaskProperties().getMaskColor(), quint32(0x00FF00)); // the detected background
    QCOMPARE(screen.pixel(5, 5), qRgb(255, 255, 255));
    QCOMPARE(screen.pixel(25, 25), qRgb(255, 0, 0));

    // Set again because the screen drawing replaced it; printing must neither mask nor detect, so
    // this value has to survive.
    image.getMaskProperties().setMaskColor(0x123456);
    DrawCanvas printer;
    printer.context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    image.draw(printer.context);
    QCOMPARE(printer.pixel(5, 5), qRgb(0, 255, 0)); // opaque on paper
    QCOMPARE(image.getMaskProperties().getMaskColor(), quint32(0x123456));
}

void tst_Image::databasePictureFromABinaryColumn()
{
    BadgeRecords records;
    QString reason;
    if (!records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), BadgeRecords::pngBytes(BadgeRecords::photo()), QVariant()},
                       {QStringLiteral("No"), QStringLiteral("Photo"), QVariant(), QVariant()},
                       {QStringLiteral("Bad"), QStringLiteral("Bytes"), QByteArray("not a picture"), QVariant()}},
                      &reason))
        QSKIP(qPrintable(reason));
    clsImage image;
    image.setImageType(clsImage::itDatabase);
    image.setDBText(QStringLiteral("<<Photo>>"));
    image.setMaintainAspect(false);
    // Fits the 120 by 160 pixel photo at one pixel to ten units, which makes the sampled points
    // fall in its corners.
    image.reshape(0, 0, 1200, 1600);

    DrawCanvas design;
    image.draw(design.context);
    // In design mode the placeholder appears, since no record is attached.
    QVERIFY(lightGreen(design.pixel(5, 80))); // the placeholder

    DrawCanvas print;
    print.context.setDrawMode(clsDrawContext::dmPrint);
    print.context.setDataSet(records.dataSet);
    {
        // The scope collects failures while it is alive; each drawing gets its own, so one result
        // does not leak into the next.
        modDrawStatus::Scope drawing;
        image.draw(print.context);
        QVERIFY(!drawing.failed());
    }
    QCOMPARE(print.pixel(10, 10), qRgb(255, 0, 0));
    QCOMPARE(print.pixel(110, 150), qRgb(255, 255, 0));
    QVERIFY(!image.getOriginalImage()); // only for the drawing
    QVERIFY(image.getImageForLiveData(&print.context));

    // Drawing follows the recordset's current record, so moving it changes what the same image
    // object shows. An empty column is not a failure.
    records.session.getRecordset()->moveToNextRecord(); // no photo: nothing to lose
    {
        modDrawStatus::Scope drawing;
        DrawCanvas blank;
        blank.context.setDrawMode(clsDrawContext::dmPrint);
        blank.context.setDataSet(records.dataSet);
        image.draw(blank.context);
        QVERIFY(!drawing.failed());
    }
    // Bytes that cannot be decoded do count as a failure, unlike the empty column before.
    records.session.getRecordset()->moveToNextRecord(); // bytes that are no picture
    modDrawStatus::Scope drawing;
    DrawCanvas bad;
    bad.context.setDrawMode(clsDrawContext::dmPrint);
    bad.context.setDataSet(records.dataSet);
    image.draw(bad.context);
    QVERIFY(drawing.failed());
}

void tst_Image::pathFormulasStayInTheirFolders()
{
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("photos"));
    const QString photos = QDir(root.path()).filePath(QStringLiteral("photos"));
    // The file lies beside the photos folder, not in it, and it really exists, so the refusals
    // below are not caused by a missing file.
    const QString secret = QDir(root.path()).filePath(QStringLiteral("secret.png"));
    QVERIFY(BadgeRecords::photo().save(QDir(photos).filePath(QStringLiteral("ann.png"))));
    QVERIFY(BadgeRecords::photo().save(secret));
    ProgramSettings::setValue(QStringLiteral("Images/Folders"), photos);

    BadgeRecords records;
    QString reason;
    if (!records.open({{QStringLiteral("Ann"), QString(), QVariant(), QStringLiteral("ann.png")},
                       {QStringLiteral("Eve"), QString(), QVariant(), QStringLiteral("../secret.png")},
                       {QStringLiteral("Mal"), QString(), QVariant(), secret}},
                      &reason))
        QSKIP(qPrintable(reason));
    // Borrowed from the records object, which has to stay alive as long as this pointer is used.
    clsWDORecordset* rs = records.session.getRecordset().get();
    const QString inFolder = photos + QStringLiteral("/<<PhotoPath>>");
    QString problem;
    QVERIFY(modTaggedPictures::getPictureForTaggedField(rs, inFolder, nullptr, false, false, &problem));
    QVERIFY(problem.isEmpty());

    rs->moveToNextRecord(); // "../secret.png" cannot climb out of the folder
    // The slash inside the field value becomes an underscore, so the value can only name a file in
    // the formula's folder.
    QCOMPARE(modTaggedPictures::resolveImagePath(rs, inFolder), photos + QStringLiteral("/.._secret.png"));
    QVERIFY(!modTaggedPictures::getPictureForTaggedField(rs, inFolder, nullptr, false, false, &problem));
    QVERIFY(!problem.isEmpty());

    rs->moveToNextRecord(); // a whole path as the value: only inside the image folders
    problem.clear();
    QVERIFY(!modTaggedPictures::getPictureForTaggedField(rs, QStringLiteral("<<PhotoPath>>"), nullptr, false, false, &problem));
    QVERIFY(problem.contains(QStringLiteral("outside")));
    // The same path is accepted once its folder is configured, which shows that the refusal came
    // from the folder list alone.
    ProgramSettings::setValue(QStringLiteral("Images/Folders"), root.path());
    QVERIFY(modTaggedPictures::getPictureForTaggedField(rs, QStringLiteral("<<PhotoPath>>"), nullptr, false, false, &problem));

    // A formula that starts with a folder of its own adds no folder: only the configured ones count.
    ProgramSettings::setValue(QStringLiteral("Images/Folders"), photos);
    // A readable picture of that name is put in the root folder, so only its place can be the
    // reason for the refusal.
    QVERIFY(BadgeRecords::photo().save(QDir(root.path()).filePath(QStringLiteral("ann.png"))));
    QVERIFY(rs->moveToFirstRecord());
    // Cleared so that a message from an earlier call cannot satisfy the check below.
    problem.clear();
    QVERIFY(!modTaggedPictures::getPictureForTaggedField(rs, root.path() + QStringLiteral("/<<PhotoPath>>"), nullptr, false,
                                                         false, &problem));
    QVERIFY(problem.contains(QStringLiteral("outside")));
    ProgramSettings::setValue(QStringLiteral("Images/Folders"), QString());
}

void tst_Image::internetAddresses()
{
    const QByteArray png = BadgeRecords::pngBytes(BadgeRecords::photo());
    OneShotServer server(httpAnswer(png));
    QString problem;
    const QString formula = server.url(QStringLiteral("/photos/<<FirstName>>.png"));
    BadgeRecords records;
    QString reason;
    // The name holds a space, slashes, dots and a question mark, characters that would change the
    // path or start a query if they were not encoded.
    if (!records.open({{QStringLiteral("A n/../x?y"), QString(), QVariant(), QVariant()}}, &reason))
        QSKIP(qPrintable(reason));
    clsWDORecordset* rs = records.session.getRecordset().get();
    // The fetch runs on this thread while the server answers on its own. Reading the request
    // afterwards joins that thread.
    const PicturePtr fetched = modTaggedPictures::getPictureForTaggedField(rs, formula, nullptr, false, false, &problem);
    QVERIFY2(fetched, qPrintable(problem));
    QCOMPARE(fetched->getImage().size(), QSize(120, 160));
    const QByteArray request = server.request();
    QVERIFY(request.startsWith("GET /photos/A%20n%2F..%2Fx%3Fy.png HTTP/1.0")); // the value is encoded
    QVERIFY(!request.contains("POST"));

    // The limit is one kilobyte and the body has 4096 bytes. The filler is no picture either, so
    // the message is checked to show that size was the reason.
    ProgramSettings::setValue(QStringLiteral("Images/FetchMaxKilobytes"), 1);
    OneShotServer big(httpAnswer(QByteArray(4096, 'x')));
    QVERIFY(!modTaggedPictures::getPictureForTaggedField(rs, big.url(QStringLiteral("/<<FirstName>>")), nullptr, false, false, &problem));
    QVERIFY(problem.contains(QStringLiteral("larger")));
    // Raised again so that later fetches are not held to one kilobyte.
    ProgramSettings::setValue(QStringLiteral("Images/FetchMaxKilobytes"), 10240);

    // Other schemes are refused with a message that names http; no server is started for them.
    for (const QString& address : {QStringLiteral("ftp://127.0.0.1/<<FirstName>>"), QStringLiteral("file:///etc/<<FirstName>>")}) {
        problem.clear();
        QVERIFY(!modTaggedPictures::getPictureForTaggedField(rs, address, nullptr, false, false, &problem));
        QVERIFY(problem.contains(QStringLiteral("http")));
    }
}

void tst_Image::promptedPictures()
{
    clsImage image;
    image.setImageType(clsImage::itPrompted);
    image.getVFFillIn()->setFieldName(QStringLiteral("Visitor photo"));
    image.setMaintainAspect(false);
    image.reshape(0, 0, 1000, 1000);
    image.getDrawProperties()->setDrawPattern(0);
    DrawCanvas preview;
    // Print mode alone does not ask for a picture; the context must also request user input.
    preview.context.setDrawMode(clsDrawContext::dmPrint);
    image.draw(preview.context); // not asking: the placeholder
    QVERIFY(lightGreen(preview.pixel(50, 10)));

    DrawCanvas blank;
    blank.context.setDrawMode(clsDrawContext::dmPrint);
    blank.context.setRequestUserInput(true);
    image.draw(blank.context); // asked, no answer: only the border
    QVERIFY(!lightGreen(blank.pixel(50, 10)));
    // The border is black and solid, and pixel 0 of row 50 lies on its left edge.
    QCOMPARE(blank.pixel(0, 50), qRgb(0, 0, 0));

    // The answer is given as encoded image bytes, the same form as the binary column, and is
    // decoded for the drawing without being kept as the image's own picture.
    image.getVFFillIn()->setResponse(BadgeRecords::pngBytes(BadgeRecords::photo()));
    DrawCanvas answered;
    answered.context.setDrawMode(clsDrawContext::dmPrint);
    answered.context.setRequestUserInput(true);
    image.draw(answered.context);
    QCOMPARE(answered.pixel(20, 20), qRgb(255, 0, 0));
    QVERIFY(!image.getOriginalImage());
}

QTEST_MAIN(tst_Image)
#include "tst_image.moc"
