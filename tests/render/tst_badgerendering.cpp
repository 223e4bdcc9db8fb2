/*
 * Draws one badge onto an image and onto a PDF page and samples colours and text from the results,
 * then draws it without data for the design view. initTestCase opens a single record that both
 * data tests read, so it has to run first. Positions are thousandths of an inch on the card,
 * scaled to whatever image is being read, which lets the same photo check serve 300 and 100 dots
 * per inch. The PDF is inspected with external poppler tools, and that part is skipped when
 * pdftotext is not found.
 */
#include "common/BadgeDesign.h"
#include "common/BadgeRecords.h"
#include "common/TestEnvironment.h"
#include "platform/DrawSurface.h"

#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The colour at a point of the card (thousandths of an inch) on an image of the card.
QRgb cardPixel(const QImage& image, int x, int y)
{
    // Scaling by the image's own size keeps the points independent of resolution: on a card 3375
    // wide, x = 650 falls on column 195 of a 1013-pixel image and on column 65 of a 338-pixel one.
    return image.pixel(int(x * image.width() / double(BadgeDesign::kWidth)),
                       int(y * image.height() / double(BadgeDesign::kHeight)))
        | 0xFF000000;
}

bool near(QRgb actual, QRgb expected, int tolerance = 12)
{
    return qAbs(qRed(actual) - qRed(expected)) <= tolerance && qAbs(qGreen(actual) - qGreen(expected)) <= tolerance
        && qAbs(qBlue(actual) - qBlue(expected)) <= tolerance;
}

// The photo's four quarters where the badge places them.
void checkPhoto(const QImage& card)
{
    // A failed QVERIFY returns from this helper only; the calling test is marked as failed but
    // carries on with its next line.
    QVERIFY(near(cardPixel(card, 650, 900), qRgb(255, 0, 0)));
    QVERIFY(near(cardPixel(card, 1150, 900), qRgb(0, 200, 0)));
    QVERIFY(near(cardPixel(card, 650, 1600), qRgb(0, 0, 255)));
    QVERIFY(near(cardPixel(card, 1150, 1600), qRgb(255, 255, 0)));
}

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Waits a minute at most. A program that cannot start leaves an empty string, which fails a
    // caller that looks for text in it.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}
}

class tst_BadgeRendering : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void toAnImage();
    void toAPdfPage();
    void theDesignViewShowsPlaceholders();

private:
    BadgeRecords m_records;
    QTemporaryDir m_dir;
};

void tst_BadgeRendering::initTestCase()
{
    QString reason;
    QVERIFY2(m_records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), BadgeRecords::pngBytes(BadgeRecords::photo()),
                              QVariant()}},
                            &reason),
             qPrintable(reason));
}

void tst_BadgeRendering::toAnImage()
{
    // 3.375 by 2.125 inches at 300 dots per inch is 1012.5 by 637.5 pixels, rounded up to whole
    // ones.
    auto surface = std::make_shared<DrawSurface>(1013, 638, 300, 300);
    surface->clear();
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    context.setDrawMode(clsDrawContext::dmPrint);
    context.setDataSet(m_records.dataSet);
    const BadgeDesign badge;
    badge.draw(context);
    // first() must not be called on an empty list, so the description is fetched only when there
    // is a failure.
    QVERIFY2(!context.hasDrawFailures(), qPrintable(context.hasDrawFailures() ? context.getDrawFailures().first().description : QString()));

    const QString path = m_dir.filePath(QStringLiteral("badge.png"));
    QVERIFY(surface->image().save(path));
    const QImage card(path);
    QCOMPARE(card.size(), QSize(1013, 638));
    checkPhoto(card);
    QVERIFY(near(cardPixel(card, 3000, 270), qRgb(255, 0, 0)));   // the logo
    QVERIFY(near(cardPixel(card, 20, 50), qRgb(0, 0x30, 0x80), 30)); // the band starts dark blue
    QVERIFY(near(cardPixel(card, 3360, 30), qRgb(0xC0, 0xE0, 0xFF), 30)); // and ends light
}

void tst_BadgeRendering::toAPdfPage()
{
    const QString pdf = m_dir.filePath(QStringLiteral("badge.pdf"));
    {
        // Leaving the block destroys the painter before the writer, in reverse order of
        // declaration, so the PDF is complete on disk before a tool opens it.
        QPdfWriter writer(pdf);
        writer.setPageSize(QPageSize(QSizeF(3.375, 2.125), QPageSize::Inch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        QPainter painter(&writer);
        auto page = std::make_shared<DrawSurface>(&writer, &painter);
        clsDrawContext context;
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, page);
        context.setDrawMode(clsDrawContext::dmPrint);
        context.setDataSet(m_records.dataSet);
        BadgeDesign().draw(context);
        QVERIFY(!context.hasDrawFailures());
    }
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils are not installed");
    const QString text = run(pdftotext, {pdf, QStringLiteral("-")});
    for (const char* word : {"Ann", "Lee", "Welcome", "Rallyon", "Expo", "VISITOR"})
        QVERIFY2(text.contains(QLatin1String(word)), qPrintable(QLatin1String(word) + QStringLiteral(" not in: ") + text));
    QVERIFY(!text.contains(QStringLiteral("<<")));
    // 3.375 * 72 = 243 and 2.125 * 72 = 153 points.
    QVERIFY(run(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {pdf}).contains(QStringLiteral("243 x 153 pts")));

    // The photo's pixels are on the page.
    const QString raster = m_dir.filePath(QStringLiteral("page"));
    // With -singlefile no page number is added to the name, so the tool writes page.png.
    run(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
        {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, raster});
    const QImage page(raster + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    checkPhoto(page);
}

void tst_BadgeRendering::theDesignViewShowsPlaceholders()
{
    auto surface = std::make_shared<DrawSurface>(338, 213, 100, 100);
    surface->clear();
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    // Neither a draw mode nor a data set has been given to this context, unlike in the two tests
    // above.
    BadgeDesign().draw(context);
    const QImage screen = surface->image();
    QVERIFY(near(cardPixel(screen, 500, 700), qRgb(128, 255, 128), 2)); // the photo's placeholder
    QVERIFY2(!context.hasDrawFailures(), qPrintable(context.hasDrawFailures() ? context.getDrawFailures().first().procedure + context.getDrawFailures().first().description : QString()));
}

QTEST_MAIN(tst_BadgeRendering)
#include "tst_badgerendering.moc"
