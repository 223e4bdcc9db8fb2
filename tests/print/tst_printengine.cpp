/*
 * Runs whole jobs through the print engine and inspects what arrives at the other end. Sheet jobs
 * go to PDF files, which command-line tools turn into page counts, text and pictures; card jobs go
 * to simulators that keep panel files, encoder entries and counts; a small counting printer shows
 * how copies are requested. makeCard() prepares the document, the target and a new encoder for the
 * card tests. Clock, progress maker, encoder, card printer and queue reader are global hooks, so
 * cleanup() resets them after each test.
 */
#include "common/LabelSheet.h"
#include "objects/clsImage.h"
#include "tracking/clsAutoUpdate.h"
#include "data/session/clsWDOAutoUpdates.h"
#include "common/TestEnvironment.h"
#include "devices/clsCardEncoderSimulator.h"
#include "devices/clsCardPrinterSimulator.h"
#include "common/CardModules.h"
#include "document/clsChipData.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsTrackData.h"
#include "base/modCLShare.h"
#include "platform/Clock.h"
#include "platform/PrinterQueue.h"
#include "print/clsPrintEngine.h"
#include "print/modBorder.h"
#include "platform/DrawSurface.h"
#include "base/modPrintProgress.h"

#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Gives back standard output only. A program that cannot start or that fails without output yields
// an empty text, and its error messages are not seen here.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A result of -1 means that pdfinfo reported no pages, which is how a discarded job is recognised.
int pdfPages(const QString& path)
{
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text inside a rectangle of a page, in thousandths of an inch.
QString pdfText(const QString& path, int page, double x, double y, double width, double height)
{
    // pdftotext is run at 72 dots per inch, so the rectangle is given in points: 4000 thousandths
    // become 288, and 250 become 18.
    const auto pt = [](double thousandths) { return QString::number(qRound(thousandths * 72 / 1000.0)); };
    // First and last page are the same, so one page is read, and the final "-" sends the text to
    // standard output. simplified() then removes line ends and the form feed after the page, so an
    // empty cell compares equal to an empty text.
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                              QString::number(page), QStringLiteral("-r"), QStringLiteral("72"),
                                              QStringLiteral("-x"), pt(x), QStringLiteral("-y"), pt(y),
                                              QStringLiteral("-W"), pt(width), QStringLiteral("-H"), pt(height),
                                              path, QStringLiteral("-")})
        .simplified();
}

// Bits per pixel as the bitmap file stores them (a reader widens them).
int bmpBitCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // A bitmap starts with "BM" and keeps its bits per pixel as two bytes at offset 28, low byte
    // first; 30 bytes are therefore enough. The bytes 24 and 0 give 24. A shorter file or another
    // format gives -1.
    const QByteArray header = file.read(30);
    return header.size() < 30 || !header.startsWith("BM") ? -1 : quint8(header[28]) | quint8(header[29]) << 8;
}

bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// A page printer that counts what it is asked: jobs, pages and the copy count it keeps.
class CountingPrinter : public infPrintTarget
{
public:
    explicit CountingPrinter(int maxCopies) : m_maxCopies(maxCopies) {}
    QString getDeviceName() const override { return QStringLiteral("Counting"); }
    // At 100 dots per inch the 850 by 1100 surface made in startPage is a letter page.
    int getResolution() const override { return 100; }
    void setPageLayout(const QPageSize& size, QPageLayout::Orientation) override { m_size = size; }
    QPageSize getPageSize() const override { return m_size; }
    QPageLayout::Orientation getOrientation() const override { return QPageLayout::Portrait; }
    // Answers with what it keeps, as a driver with a limit would: asked for 5 with a limit of 1,
    // it stores and returns 1, and the engine has to send the other sheets itself.
    int setCopyCount(int copies) override { return m_copies = std::min(copies, m_maxCopies); }
    int getCopyCount() const override { return m_copies; }
    int getMaxCopies() const override { return m_maxCopies; }
    bool setDuplex(int duplex) override
    {
        m_duplex = duplex;
        return true;
    }
    int getDuplex() const override { return m_duplex; }
    bool startJob(const QString&) override
    {
        ++jobs;
        return m_open = true;
    }
    bool isJobOpen() const override { return m_open; }
    bool startPage() override
    {
        ++pages;
        // A new surface for each page, dropped again in endPage, so drawing from one page cannot
        // reach the next.
        m_surface = std::make_shared<DrawSurface>(850, 1100, 100, 100);
        return true;
    }
    bool endPage() override
    {
        m_surface.reset();
        return true;
    }
    bool endJob() override
    {
        m_open = false;
        return true;
    }
    bool abortJob() override
    {
        // Aborts are counted apart from jobs, so a test can tell a finished job from a broken one.
        ++aborts;
        m_open = false;
        return true;
    }
    std::shared_ptr<DrawSurface> getSurface() override { return m_surface; }

    int jobs = 0;
    int pages = 0;
    int aborts = 0;

private:
    int m_maxCopies;
    int m_copies = 1;
    int m_duplex = dxSimplex;
    bool m_open = false;
    QPageSize m_size;
    std::shared_ptr<DrawSurface> m_surface;
};

// Stops printing at a chosen label, cancelling the job or not.
class StopAt : public infPrintProgress
{
public:
    StopAt(int label, bool cancel) : m_label(label), m_cancel(cancel) {}
    bool shouldPrintingBeStopped(const clsDrawContext* context, int, const clsArrayList*, const clsArrayList*,
                                 bool& cancelCurrentJob, bool&) override
    {
        // The counter already shows the label about to be drawn: with 3 chosen, labels 1 and 2 are
        // printed and label 3 is not.
        if (context->getPrintContext().getLabelCounter().getCurrent() != m_label)
            return false;
        // Written only when printing stops; it decides between closing the job with its labels so
        // far and throwing the job away.
        cancelCurrentJob = m_cancel;
        return true;
    }

private:
    int m_label;
    bool m_cancel;
};
} // namespace

// Print jobs from documents to a PDF file and through the card-printer and encoder simulators.
class tst_PrintEngine : public QObject
{
    Q_OBJECT
public:
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void initTestCase();
    void cleanup();
    void sheetJobToPdf();
    void pagesSpooledOneByOneStayInOnePdf();
    void pdfLabelsKeepTheirRoundedShape();
    void printUpdatesEachLabelsRecord();
    void stopKeepsLabelsCancelDiscards_data();
    void stopKeepsLabelsCancelDiscards();
    void copiesOnThePrinter_data();
    void copiesOnThePrinter();
    void cardJobWritesPanels();
    void failingEncoderStopsCardAndJob();
    void uvPanelAsAFile();
    void previewDrawsWithoutPrinting();
    void unreadablePhotoFailsItsCard();
    void cropMarks_data();
    void cropMarks();
    void toppanNamesEveryFailedCard();
    void waitForEmptyQueue_data();
    void waitForEmptyQueue();

private:
    // A CR80 card: red box on the colour panel, black box on K, a box on UV, the first name, and
    // the chip and stripe encoded from the record.
    void makeCard(clsDocument& document, int printerType, const std::shared_ptr<infPrintTarget>& target);

    // printUpdatesEachLabelsRecord and unreadablePhotoFailsItsCard open records of their own
    // instead, one because it changes them and the other because it needs a broken photo.
    BadgeRecords m_records;
    QTemporaryDir m_dir;
    // Replaced by each makeCard call, so its entries belong to one test; it is null until the
    // first call.
    std::shared_ptr<clsCardEncoderSimulator> m_encoder;
};

void tst_PrintEngine::initTestCase()
{
    QString reason;
    QVERIFY2(m_records.open(LabelSheet::people(10), &reason), qPrintable(reason));
}

// Qt Test calls this after each test function and each data row, also after a failed one. Without
// it a fixed clock or a simulator would stay in force for the following tests.
void tst_PrintEngine::cleanup()
{
    Clock::clearFixed();
    modPrintProgress::setPrintProgressMaker(nullptr);
    modCardEncoder::setEncoder(nullptr);
    modCardPrinter::setCardPrinter(nullptr);
    PrinterQueue::setStateReader(nullptr);
}

void tst_PrintEngine::sheetJobToPdf()
{
    // Ten records, two copies each, on a sheet of 2 columns by 5 rows starting at cell 4.
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>> <<LastName>>")));
    LabelSheet::link(document, m_records, QStringLiteral("1-10"));
    document.getPrintOptions()->setCopies(2);
    document.getPrintOptions()->setStartPrintingAt(4);
    document.getPrintOptions()->setUpdateStart(true);
    const QString pdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);

    clsPrintEngine engine;
    // Three cells are skipped before the 20 labels, so the job takes 23 cells and ends on the
    // third sheet.
    QVERIFY(engine.printPages(&document, 1, 3, 0, false));
    QCOMPARE(pdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page) {
        for (int cell = 1; cell <= 10; ++cell) {
            // Turns a cell into its label number: page 1 cell 4 gives 4 - 3 = 1, and page 3 cell 3
            // gives 20 + 3 - 3 = 20. Results outside 1 to 20 are cells that must stay empty.
            const int label = (page - 1) * 10 + cell - 3;
            // Two copies per record: labels 1 and 2 give record 1, and label 3 gives (3 - 1) / 2 +
            // 1 = 2.
            const QString expected = label >= 1 && label <= 20
                                         ? QStringLiteral("First%1 Last%1").arg((label - 1) / 2 + 1)
                                         : QString();
            // Cells run across before down: cell 2 starts at x 4250 in the first row, and cell 3
            // is back at x 250, one row lower at y 2500.
            const double x = 250 + ((cell - 1) % 2) * 4000;
            const double y = 500 + ((cell - 1) / 2) * 2000;
            QCOMPARE(pdfText(pdf, page, x, y, 4000, 2000), expected);
        }
    }
    // The job ended on cell 3 of the last sheet.
    QCOMPARE(document.getPrintOptions()->getStartPrintingAt(), 4);
}

void tst_PrintEngine::pagesSpooledOneByOneStayInOnePdf()
{
    // A printer takes each page as a job of its own; a file keeps them all.
    clsDocument document;
    // The sheet is one label in size, so three records make three pages.
    LabelSheet::arrange(document, 4000, 2000, 1, 1, 4000, 2000);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>>")));
    LabelSheet::link(document, m_records, QStringLiteral("1-3"));
    document.getPrinterSettings()->setSpoolEachPage(true);
    const QString pdf = m_dir.filePath(QStringLiteral("spooled.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);

    clsPrintEngine engine;
    QVERIFY2(engine.printPages(&document, 1, 3, 0, false), qPrintable(engine.getFailureText()));
    // If each page opened the file anew, only the last page would be left.
    QCOMPARE(pdfPages(pdf), 3);
    for (int page = 1; page <= 3; ++page)
        QCOMPARE(pdfText(pdf, page, 0, 0, 4000, 2000), QStringLiteral("First%1").arg(page));
}

void tst_PrintEngine::pdfLabelsKeepTheirRoundedShape()
{
    // A box larger than the label fills each of two labels; the PDF shows it cut to the label's
    // rounded shape at the label's own place.
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    // The box reaches 500 beyond the 4000 by 2000 label on each side, so without clipping it would
    // colour the margin and the neighbouring label.
    LabelSheet::addToFront(document, LabelSheet::box(-500, -500, 5000, 3000, 0x0000FF, 1));
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>>")));
    LabelSheet::link(document, m_records, QStringLiteral("1-2"));
    const QString pdf = m_dir.filePath(QStringLiteral("shapes.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);
    clsPrintEngine engine;
    QVERIFY(engine.printPages(&document, 1, 1, 0, false));
    // With -singlefile the tool adds no page number to the name, which is why the picture can be
    // loaded as shapes.png.
    QVERIFY(run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), pdf, m_dir.filePath(QStringLiteral("shapes"))})
                .isEmpty());
    const QImage page(m_dir.filePath(QStringLiteral("shapes.png")));
    QVERIFY(!page.isNull());
    // The picture has 300 dots per inch, so a thousandth of an inch is 0.3 pixel: 2250 falls on
    // pixel 675. Whatever is not pure white counts as filled.
    const auto filled = [&](double x, double y) { return page.pixelColor(qRound(x * 0.3), qRound(y * 0.3)) != Qt::white; };
    // The two labels touch: beside each one lies the page's margin on its outer side.
    for (const auto& [left, outside] : {std::pair{250.0, 220.0}, std::pair{4250.0, 8280.0}}) {
        const double top = 500;
        QVERIFY(filled(left + 2000, top + 1000));
        QVERIFY(filled(left + 10, top + 1000));
        QVERIFY(filled(left + 2000, top + 10));
        // The very corners lie outside the rounded shape, and nothing is drawn beyond the label.
        QVERIFY(!filled(left + 5, top + 5));
        QVERIFY(!filled(left + 3995, top + 1995));
        QVERIFY(!filled(outside, top + 1000));
        QVERIFY(!filled(left + 2000, top - 30));
    }
    QVERIFY(!filled(2250, 2500 + 1000)); // the second row has no record
}

void tst_PrintEngine::printUpdatesEachLabelsRecord()
{
    // The job writes to its records, so it gets a set of its own and the shared one keeps its
    // names.
    BadgeRecords records;
    QVERIFY(records.open(LabelSheet::people(3)));
    // Update rules hold in their allowed hours.
    Clock::setFixed(QDateTime(QDate(2026, 12, 17), QTime(14, 30)));
    clsAutoUpdate append;
    append.setFormula(ufAppendText);
    append.setParameterType(aptFixedValue);
    append.setParameterValue(QStringLiteral("*"));
    // Allowing the seven days leaves the rule independent of the weekday of the fixed date.
    append.getRule().getHours().setSelectedDays({1, 2, 3, 4, 5, 6, 7});
    const auto updates = records.session.getAutoUpdates();
    updates->getAutoUpdateOnPrintList().addItem(QStringLiteral("LastName"), &append, 1);
    updates->setAutoUpdateOnPrint(true);
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>> <<LastName>>")));
    LabelSheet::link(document, records, QStringLiteral("1-2"));
    document.getPrintOptions()->setCopies(2);
    const QString pdf = m_dir.filePath(QStringLiteral("updates.pdf"));
    document.getPrinterSettings()->setPrinterName(pdf);

    // A preview changes nothing; a print updates the record once per label, after drawing it.
    auto picture = std::make_shared<DrawSurface>(850, 1100, 100, 100);
    clsPrintEngine engine;
    // Runs before the print on purpose: had the preview changed the record, the first printed
    // label would already read "Last1*".
    QVERIFY(engine.previewCurrentPage(picture, &document, records.session.getRecordset(), 1, 0, false));
    QVERIFY(engine.printPages(&document, 1, 1, 0, false));
    QCOMPARE(pdfText(pdf, 1, 250, 500, 4000, 2000), QStringLiteral("First1 Last1"));
    // The second copy of record 1 is drawn after the first copy's update, so it shows one star,
    // while the first label still shows the old name.
    QCOMPARE(pdfText(pdf, 1, 4250, 500, 4000, 2000), QStringLiteral("First1 Last1*"));
    QCOMPARE(pdfText(pdf, 1, 250, 2500, 4000, 2000), QStringLiteral("First2 Last2"));
    const auto rows = records.session.getRecordset();
    QVERIFY(rows->setAbsolutePosition(1, true));
    // Two labels were printed from this record, so two stars were added. Record 3 was not selected
    // and keeps its name.
    QCOMPARE(rows->getFieldValue(QStringLiteral("LastName")).toString(), QStringLiteral("Last1**"));
    QVERIFY(rows->setAbsolutePosition(3, true));
    QCOMPARE(rows->getFieldValue(QStringLiteral("LastName")).toString(), QStringLiteral("Last3"));
}

void tst_PrintEngine::stopKeepsLabelsCancelDiscards_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("pages");
    QTest::newRow("stop prints the labels so far") << false << 1;
    // The -1 stands for a file from which pdfinfo can read no pages.
    QTest::newRow("cancel discards the job") << true << -1;
}

void tst_PrintEngine::stopKeepsLabelsCancelDiscards()
{
    QFETCH(bool, cancel);
    QFETCH(int, pages);
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("Guest")));
    document.getPrintOptions()->setCopies(15);
    document.getPrintOptions()->setUpdateStart(true);
    // Each row writes its own file, stop0.pdf or stop1.pdf, so a PDF left by the first row cannot
    // be counted in the second.
    const QString pdf = m_dir.filePath(QStringLiteral("stop%1.pdf").arg(cancel));
    document.getPrinterSettings()->setPrinterName(pdf);
    modPrintProgress::setPrintProgressMaker([cancel] { return std::make_shared<StopAt>(3, cancel); });

    clsPrintEngine engine;
    // Both ways of ending early return false; getOutcome tells them apart.
    QVERIFY(!engine.printPages(&document, 1, 2, 0, false));
    QCOMPARE(engine.getOutcome(), int(cancel ? clsPrintEngine::joCancelled : clsPrintEngine::joStopped));
    QCOMPARE(pdfPages(pdf), pages);
    if (!cancel)
        QCOMPARE(pdfText(pdf, 1, 250, 500, 8000, 4000), QStringLiteral("Guest Guest"));
    // Updating the start position is switched on, but a job that did not run to its end leaves it
    // at 1, even where labels were printed.
    QCOMPARE(document.getPrintOptions()->getStartPrintingAt(), 1);
}

void tst_PrintEngine::copiesOnThePrinter_data()
{
    QTest::addColumn<int>("maxCopies");
    QTest::addColumn<int>("firstPage");
    QTest::addColumn<bool>("uvObject");
    QTest::addColumn<int>("pagesSent");
    QTest::addColumn<int>("copyCount");
    // Five full sheets of a fixed design.
    QTest::newRow("the driver makes the copies") << 10 << 1 << false << 1 << 5;
    // The printer keeps a count of 1, so the engine sends each of the five sheets as a page.
    QTest::newRow("a driver of one copy gets every sheet") << 1 << 1 << false << 5 << 1;
    // Pages 2 to 5 are four sheets. The copy count stays at 1 although this printer would accept
    // 10, since its copies are not used for part of a job.
    QTest::newRow("a range from page 2 goes page by page") << 10 << 2 << false << 4 << 1;
    // Each of the five sheets is followed by a page for its UV objects, which makes ten.
    QTest::newRow("UV objects on a page printer take the next page") << 1 << 1 << true << 10 << 1;
}

void tst_PrintEngine::copiesOnThePrinter()
{
    QFETCH(int, maxCopies);
    QFETCH(int, firstPage);
    QFETCH(bool, uvObject);
    QFETCH(int, pagesSent);
    QFETCH(int, copyCount);
    clsDocument document;
    LabelSheet::arrange(document, 8500, 11000, 1, 1, 8500, 11000);
    // The last argument is the panel: 3 puts the box on UV, 1 on colour.
    LabelSheet::addToFront(document, LabelSheet::box(100, 100, 1000, 1000, 0xFF0000, uvObject ? 3 : 1));
    document.getPrintOptions()->setCopies(5);
    auto printer = std::make_shared<CountingPrinter>(maxCopies);
    document.getPrinterSettings()->setPrinterObject(printer);

    clsPrintEngine engine;
    QVERIFY(engine.printPages(&document, firstPage, 5, 0, false));
    // However the sheets are sent, they belong to a single job.
    QCOMPARE(printer->jobs, 1);
    QCOMPARE(printer->pages, pagesSent);
    QCOMPARE(printer->getCopyCount(), copyCount);
    QCOMPARE(printer->aborts, 0);
}

// Puts each box where no other object lies, so one pixel per box is enough to tell which panel it
// went to. Callers may link the document again afterwards to print fewer records.
void tst_PrintEngine::makeCard(clsDocument& document, int printerType, const std::shared_ptr<infPrintTarget>& target)
{
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    // Colours are given with red in the low byte: 0x0000FF comes out as pure red in the tests
    // below.
    LabelSheet::addToFront(document, LabelSheet::box(100, 100, 1000, 800, 0x0000FF, 1));
    LabelSheet::addToFront(document, LabelSheet::box(1500, 100, 800, 800, 0x000000, 2));
    LabelSheet::addToFront(document, LabelSheet::box(100, 1200, 1000, 800, 0x000000, 3));
    LabelSheet::addToFront(document, LabelSheet::nameText(1500, 1200, 1800, 600, QStringLiteral("<<FirstName>>")));
    LabelSheet::link(document, m_records, QStringLiteral("1-3"));
    const auto modules = document.getIDModules();
    modules->getIntegratedChip()->getChipData()->setEncodeChip(true);
    const auto track = modules->getMagStripe()->getTrackData(1);
    // The track is enabled and takes its text from the first name, so each card has its own stripe
    // data.
    track->setTrackEnabled(true);
    track->setEncodingStandard(clsTrackData::esCustom);
    CardModules::setText(*track->getCompositeField(), QStringLiteral("<<FirstName>>"));
    const auto settings = document.getPrinterSettings();
    settings->setPrinterName(QStringLiteral("Card Printer"));
    settings->setPrinterType(printerType);
    settings->setPrintDPI(300);
    settings->setPrinterObject(target);
    m_encoder = std::make_shared<clsCardEncoderSimulator>();
    // Installs the encoder for the whole process; cleanup() takes it out again.
    modCardEncoder::setEncoder(m_encoder);
}

void tst_PrintEngine::cardJobWritesPanels()
{
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    clsDocument document;
    makeCard(document, modPrinterKinds::ptZebraCard, printer);

    clsPrintEngine engine;
    QVERIFY(engine.printPages(&document, 1, 3, 0, false));
    QCOMPARE(printer->cardsPrinted(), 3);
    QCOMPARE(printer->jobsEnded(), 3); // one job per encoded card

    // The second card is examined because it also shows that panels are started afresh after a
    // card.
    const QImage colour(printer->cardFile(2, QStringLiteral("colour.bmp")));
    const QImage k(printer->cardFile(2, QStringLiteral("k.bmp")));
    const QImage uv(printer->cardFile(2, QStringLiteral("uv.bmp")));
    // The colour panel is stored with 24 bits per pixel, K and UV with one bit each.
    QCOMPARE(bmpBitCount(printer->cardFile(2, QStringLiteral("colour.bmp"))), 24);
    QCOMPARE(bmpBitCount(printer->cardFile(2, QStringLiteral("k.bmp"))), 1);
    QCOMPARE(bmpBitCount(printer->cardFile(2, QStringLiteral("uv.bmp"))), 1);
    // 3.375 by 2.125 inches at 300 dots per inch are 1012.5 by 637.5 dots, rounded up.
    QCOMPARE(colour.size(), QSize(1013, 638));
    // Each box only on its own panel (points at 300 dots per inch).
    QCOMPARE(colour.pixel(180, 135) | 0xFF000000, qRgb(255, 0, 0));
    // Pixel 570, 135 is at 1900, 450 thousandths, inside the K box from 1500 to 2300; the colour
    // panel must be white there. The or with 0xFF000000 sets the alpha bits, so that only the
    // colour is compared.
    QCOMPARE(colour.pixel(570, 135) | 0xFF000000, qRgb(255, 255, 255));
    QVERIFY(isDark(k, 570, 135));
    QVERIFY(!isDark(k, 180, 135));
    QVERIFY(!isDark(k, 180, 480));
    // Pixel 180, 480 is at 600, 1600 thousandths, inside the UV box that runs from 1200 to 2000
    // downwards.
    QVERIFY(isDark(uv, 180, 480));
    QVERIFY(!isDark(uv, 570, 135));

    // The card encoder gets each card's record; the stripe of this printer type goes to its driver
    // as drawn command text, not to the encoder.
    QStringList chips;
    // Picks the last name out of the data written to the chip, which carries the record's columns
    // by name.
    static const QRegularExpression lastName(QStringLiteral("columnname=\"LastName\">([^<]*)<"));
    for (const auto& e : m_encoder->entriesOf(clsCardEncoderSimulator::ekChip))
        chips << lastName.match(e.data).captured(1);
    QCOMPARE(chips, (QStringList{"Last1", "Last2", "Last3"}));
    QVERIFY(m_encoder->entriesOf(clsCardEncoderSimulator::ekStripe).isEmpty());
}

void tst_PrintEngine::failingEncoderStopsCardAndJob()
{
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    clsDocument document;
    makeCard(document, modPrinterKinds::ptZebraCard, printer);
    // The first card is encoded normally; from the second chip on, the encoder reports an error.
    m_encoder->failFrom(clsCardEncoderSimulator::ekChip, 2);
    // Asked whether to go on printing after the encoder's error, the operator says No.
    QStringList asked;
    // Stands in for the message box, keeps the question and answers No, which is what ends the job
    // after the error.
    modCLShare::setMessageAnswerer([&](const QString& prompt, int, const QString&) {
        asked << prompt;
        return int(modCLShare::vbNo);
    });

    clsPrintEngine engine;
    const bool printed = engine.printPages(&document, 1, 3, 0, false);
    // Taken out before the first check, because cleanup() does not reset it and it refers to a
    // local list.
    modCLShare::setMessageAnswerer({});
    QVERIFY(!printed);
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().endsWith(QStringLiteral("Do you want to continue printing?")));
    QCOMPARE(printer->cardsPrinted(), 1);
    // Each encoded card is a job of its own, so the first card's job stays complete while the
    // second card's job is aborted.
    QCOMPARE(printer->jobsAborted(), 1);
    // Card 3 was never started, so it is not listed as failed.
    QCOMPARE(engine.getFailedPages(), QList<int>{2});
    QVERIFY(!engine.getFailureText().isEmpty());
    // The second card's encoding is ended, the third is never started, and nothing of it is printed.
    QCOMPARE(m_encoder->operations(), (QStringList{"encodeCard", "encodeCard", "endEncoding"}));
    QVERIFY(!QFile::exists(printer->cardFile(2, QStringLiteral("colour.bmp"))));
}

void tst_PrintEngine::uvPanelAsAFile()
{
    // Printer type 1 takes its UV panel as a 1-bit file named in the page.
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    // For this test the simulator is installed as the card printer as well as being the document's
    // print target.
    modCardPrinter::setCardPrinter(printer);
    clsDocument document;
    makeCard(document, modPrinterKinds::ptHIDCard, printer);
    // Replaces the selection 1-3 made by makeCard, so a single card is printed.
    LabelSheet::link(document, m_records, QStringLiteral("1"));

    clsPrintEngine engine;
    QVERIFY(engine.printPages(&document, 1, 1, 0, false));
    const QString sent = printer->cardFile(1, QStringLiteral("uvfile.bmp"));
    QCOMPARE(bmpBitCount(sent), 1);
    QVERIFY(isDark(QImage(sent), 180, 480));
    QVERIFY(!isDark(QImage(sent), 570, 135));
    // The UV box must not also be drawn on the ordinary UV panel when it was sent as a file.
    QVERIFY(!isDark(QImage(printer->cardFile(1, QStringLiteral("uv.bmp"))), 180, 480));
}

void tst_PrintEngine::previewDrawsWithoutPrinting()
{
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    clsDocument document;
    makeCard(document, modPrinterKinds::ptZebraCard, printer);
    // Has the size and resolution of the card, so the pixel positions used for the panel files fit
    // this picture too.
    auto picture = std::make_shared<DrawSurface>(1013, 638, 300, 300);
    picture->clear();

    clsPrintEngine engine;
    QVERIFY(engine.previewCurrentPage(picture, &document, m_records.session.getRecordset(), 2, 0, false));
    // Painting is ended before the picture is read.
    picture->endPainting();
    const QImage image = picture->image();
    QCOMPARE(image.pixel(180, 135) | 0xFF000000, qRgb(255, 0, 0));
    // The K box appears in the same picture as the red one: a preview has no separate panels.
    QVERIFY(isDark(image, 570, 135));
    QVERIFY(!isDark(image, 180, 480)); // no UV pass in a preview
    QVERIFY(m_encoder->entries().isEmpty());
    // None of the three counts can be negative, so a sum of 0 means that no job was ended or
    // aborted and no card was printed.
    QCOMPARE(printer->jobsEnded() + printer->jobsAborted() + printer->cardsPrinted(), 0);
}

void tst_PrintEngine::unreadablePhotoFailsItsCard()
{
    BadgeRecords records;
    // The middle record holds bytes that are no picture; the good photos on both sides show that
    // the failure belongs to that card.
    QVERIFY(records.open({{QStringLiteral("Ann"), QStringLiteral("Lee"), BadgeRecords::pngBytes(BadgeRecords::photo()), QVariant()},
                          {QStringLiteral("Bo"), QStringLiteral("Ng"), QByteArray("not a picture"), QVariant()},
                          {QStringLiteral("Cy"), QStringLiteral("Ro"), BadgeRecords::pngBytes(BadgeRecords::photo()), QVariant()}}));
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    clsImage photo;
    photo.setImageType(clsImage::itDatabase);
    photo.setDBText(QStringLiteral("<<Photo>>"));
    photo.reshape(450, 650, 900, 1200);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otDatabaseImage, &photo);
    LabelSheet::addToFront(document, object);
    LabelSheet::link(document, records, QStringLiteral("1-3"));
    document.getPrinterSettings()->setPrinterObject(printer);

    clsPrintEngine engine;
    QVERIFY(!engine.printPages(&document, 1, 3, 0, false));
    // The job stops at the failing card, so card 3 is not printed although its photo is readable.
    QCOMPARE(printer->cardsPrinted(), 1);
    QCOMPARE(engine.getFailedPages(), QList<int>{2});
    QCOMPARE(engine.getFailureText(), QStringLiteral("Label 2 could not be drawn whole."));
    // A card that could not be drawn whole is not sent, not even its colour panel.
    QVERIFY(!QFile::exists(printer->cardFile(2, QStringLiteral("colour.bmp"))));
}

void tst_PrintEngine::cropMarks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QPoint>("at"); // thousandths of an inch on a 10 by 10 inch picture
    QTest::addColumn<bool>("marked");
    // The label stands at 2000, 2000 and is 3000 by 2000.
    QTest::newRow("none") << 0 << 1 << 1 << QPoint(2000, 1950) << false;
    // Halfway down the left edge, which runs from 2000 to 4000.
    QTest::newRow("dotted edge") << 1 << 1 << 1 << QPoint(2000, 2500) << true;
    QTest::newRow("cross above the corner") << 2 << 1 << 1 << QPoint(2000, 1950) << true;
    // The far corner is at 2000 + 3000 = 5000 and 2000 + 2000 = 4000, so this point lies 50 to its
    // left.
    QTest::newRow("cross left of the far corner") << 2 << 1 << 1 << QPoint(4950, 4000) << true;
    QTest::newRow("cross not inside the label") << 2 << 1 << 1 << QPoint(2500, 2500) << false;
    QTest::newRow("edge mark at the top for row 1") << 3 << 1 << 2 << QPoint(2000, 50) << true;
    // Marks at the top edge are drawn with the first row only, at the left edge with the first
    // column only; other labels leave these out.
    QTest::newRow("no top mark for row 2") << 3 << 2 << 2 << QPoint(2000, 50) << false;
    // The point is 50 above the lower edge of the picture, in line with the label's right edge at
    // 5000.
    QTest::newRow("edge mark at the bottom for every row") << 3 << 2 << 2 << QPoint(5000, 9950) << true;
    QTest::newRow("no left mark for column 2") << 3 << 2 << 2 << QPoint(50, 2000) << false;
    QTest::newRow("unknown kind draws nothing") << 4 << 1 << 1 << QPoint(2000, 1950) << false;
}

void tst_PrintEngine::cropMarks()
{
    QFETCH(int, kind);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QPoint, at);
    QFETCH(bool, marked);
    clsDocument document;
    LabelSheet::arrange(document, 10000, 10000, 2, 2, 3000, 2000);
    DrawSurface picture(1000, 1000, 100, 100);
    picture.clear();
    // Returns true for kinds 0 and 4 as well: drawing nothing is not a failure.
    QVERIFY(modBorder::drawCropMarks(&picture, document.getPageSettings().get(), kind, 0, 0, 0, 0, 2000, 2000, 3000,
                                     2000, row, column));
    picture.endPainting();
    // At 100 dots per inch, ten thousandths make one pixel, so 2000, 1950 is read at 200, 195.
    QCOMPARE(isDark(picture.image(), at.x() / 10, at.y() / 10), marked);
}

void tst_PrintEngine::toppanNamesEveryFailedCard()
{
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    modCardPrinter::setCardPrinter(printer);
    clsDocument document;
    makeCard(document, modPrinterKinds::ptToppan, printer);
    // The failure is reported for one card only. Unlike an encoder error answered with No, it does
    // not end the job: cards 1 and 3 are still printed.
    printer->failCards({2});

    clsPrintEngine engine;
    QVERIFY(!engine.printPages(&document, 1, 3, 0, false));
    QCOMPARE(engine.getFailedPages(), QList<int>{2});
    QCOMPARE(printer->cardsPrinted(), 2);
    // Cards for this printer type do not pass through page jobs, so both job counts stay at 0.
    QCOMPARE(printer->jobsEnded() + printer->jobsAborted(), 0);
    const QImage colour(printer->cardFile(3, QStringLiteral("colour.bmp")));
    QCOMPARE(bmpBitCount(printer->cardFile(3, QStringLiteral("colour.bmp"))), 24);
    QCOMPARE(colour.pixel(180, 135) | 0xFF000000, qRgb(255, 0, 0));
    QVERIFY(isDark(QImage(printer->cardFile(3, QStringLiteral("uv.bmp"))), 180, 480));
    QFile tracks(printer->cardFile(3, QStringLiteral("tracks.txt")));
    QVERIFY(tracks.open(QIODevice::ReadOnly));
    // The first line of the track file is the first track, which makeCard filled with the first
    // name.
    QVERIFY(tracks.readAll().startsWith("First3\n"));
    // Panel files may hold a photo: private, and gone once their card is printed.
    const QString panel = printer->lastPanelFiles().first();
    QVERIFY(!panel.isEmpty());
    QVERIFY(!QFile::exists(panel));
    // The mask 0x0077 covers the rights of the group and of others; the folder of the panel files
    // must grant neither of them.
    QCOMPARE(QFileInfo(QFileInfo(panel).path()).permissions() & 0x0077, QFile::Permissions());
}

void tst_PrintEngine::waitForEmptyQueue_data()
{
    QTest::addColumn<int>("busyReads"); // reads before the queue is empty; -1 never
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("printed");
    QTest::addColumn<int>("outcome");
    // The first two reads report one waiting job and the third reports none, after which the card
    // is printed.
    QTest::newRow("empties after two seconds") << 2 << false << true << int(clsPrintEngine::joPrinted);
    QTest::newRow("never empties: time limit") << -1 << false << false << int(clsPrintEngine::joFailed);
    // Cancelling and running out of time both return false but must leave different outcomes.
    QTest::newRow("cancelled while waiting") << -1 << true << false << int(clsPrintEngine::joCancelled);
}

void tst_PrintEngine::waitForEmptyQueue()
{
    QFETCH(int, busyReads);
    QFETCH(bool, cancel);
    QFETCH(bool, printed);
    QFETCH(int, outcome);
    QTemporaryDir out;
    auto printer = std::make_shared<clsCardPrinterSimulator>(out.path());
    printer->setQueueName(QStringLiteral("cards"));
    clsDocument document;
    makeCard(document, modPrinterKinds::ptZebraCard, printer);
    LabelSheet::link(document, m_records, QStringLiteral("1"));
    int reads = 0;
    PrinterQueue::setStateReader([&reads, busyReads](const QString& name) {
        PrinterQueue::State state;
        // The queue is readable under the simulator's own name only, so asking for another name
        // would not give the expected result.
        state.readable = name == QStringLiteral("cards");
        // A negative number keeps the queue busy for good. With 2, the reads numbered 0 and 1 give
        // one job and read 2 gives none.
        state.jobCount = busyReads < 0 || reads++ < busyReads ? 1 : 0;
        return state;
    });

    clsPrintEngine engine;
    engine.setQueueTimeLimit(1500);
    bool done = false;
    bool result = false;
    // The call returns while the engine is still waiting and reports through the callback later.
    // The callback writes to locals of this function, so they have to live until it has run.
    engine.printPagesAsync(&document, 1, 1, 0, false, [&](bool r) {
        done = true;
        result = r;
    });
    QVERIFY(!done);
    QVERIFY(engine.isWaitingForPrinter());
    if (cancel)
        engine.cancel();
    // Waiting this way keeps the event loop running, which the engine needs to go on while the
    // queue is busy.
    QTRY_VERIFY_WITH_TIMEOUT(done, 6000);
    QCOMPARE(result, printed);
    QCOMPARE(engine.getOutcome(), outcome);
    // The wait comes before the card is sent, so a job that is cancelled or out of time has
    // printed nothing.
    QCOMPARE(printer->cardsPrinted(), printed ? 1 : 0);
}

QTEST_MAIN(tst_PrintEngine)
#include "tst_printengine.moc"
