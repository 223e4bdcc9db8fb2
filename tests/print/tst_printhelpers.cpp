/*
 * Checks which output modPrint picks for a document and how it lays out an agreement with a
 * signature under it. The mode tests build a one-label document holding a box, set its print mode
 * and read back the flags. The agreement test prints a short text to a PDF file and inspects that
 * file with the command-line tools pdfinfo and pdftotext, so both must be on the path. The data
 * functions feed the test functions one row at a time, and each row builds a new document or
 * printer target.
 */
#include "common/LabelSheet.h"
#include "common/TestEnvironment.h"
#include "document/clsEditHistory.h"
#include "objects/clsFillProperties.h"
#include "print/clsPdfPrintTarget.h"
#include "print/modPrint.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {
// Reads the count from the "Pages:" line that pdfinfo prints. A file that is absent or unreadable
// gives no such line and so -1, which cannot equal a real page count.
int pdfPages(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    process.waitForFinished(60000);
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                       .match(QString::fromUtf8(process.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Passing the same number as first and last page limits the output to that page, and "-" sends it
// to standard output. The final simplified() turns line breaks and the form feed into single
// spaces, so two paragraphs compare as one line.
QString pdfText(const QString& path, int page)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                QString::number(page), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}
} // namespace

// Bitmap or native output by print mode, and agreements printed with their signature.
class tst_PrintHelpers : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the folders are switched
    // before any test code runs.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void printModeFlags_data();
    void printModeFlags();
    void autoFixSwitchesToBitmap();
    void agreementWithSignature_data();
    void agreementWithSignature();

private:
    QTemporaryDir m_dir;
};

void tst_PrintHelpers::printModeFlags_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("sendBitmap");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<bool>("nativeWarning");
    QTest::newRow("automatic, plain: native") << 0 << false << false << false << false;
    // With mode 0 the content decides: the same box goes native with a plain fill and as a bitmap
    // with a gradient.
    QTest::newRow("automatic, a gradient: bitmap") << 0 << true << true << false << false;
    QTest::newRow("bitmap") << 1 << false << true << false << false;
    QTest::newRow("native, plain") << 2 << false << false << false << false;
    QTest::newRow("native with a gradient warns") << 2 << true << false << false << true;
    QTest::newRow("inverted bitmap mirrors") << 3 << false << true << true << false;
    // The gradient is set here as well, so the row shows that the warning depends on mode 2 and
    // not on the gradient alone.
    QTest::newRow("unknown mode: native") << 9 << true << false << false << false;
}

void tst_PrintHelpers::printModeFlags()
{
    QFETCH(int, mode);
    QFETCH(bool, gradient);
    QFETCH(bool, sendBitmap);
    QFETCH(bool, mirror);
    QFETCH(bool, nativeWarning);
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    auto box = LabelSheet::box(100, 100, 1000, 800, 0x0000FF, 1);
    if (gradient)
        std::dynamic_pointer_cast<clsRectangle>(box->getObjectData())->getFillProperties()->setFillStyle(1);
    LabelSheet::addToFront(document, box);
    document.getPrinterSettings()->setPrintMode(mode);
    // Both flags start as the opposite of what is expected, so a call that returns true without
    // writing them fails the comparisons below.
    bool bitmap = !sendBitmap;
    bool mirrored = !mirror;
    QVERIFY(modPrint::getPrintModeFlags(&document, bitmap, mirrored));
    QCOMPARE(bitmap, sendBitmap);
    QCOMPARE(mirrored, mirror);
    QCOMPARE(modPrint::isNativeCommandMode(&document), nativeWarning);
    // A null document is refused with false instead of being read.
    QVERIFY(!modPrint::getPrintModeFlags(nullptr, bitmap, mirrored));
}

void tst_PrintHelpers::autoFixSwitchesToBitmap()
{
    clsDocument document;
    LabelSheet::arrange(document, 3375, 2125, 1, 1, 3375, 2125);
    auto box = LabelSheet::box(100, 100, 1000, 800, 0x0000FF, 1);
    std::dynamic_pointer_cast<clsRectangle>(box->getObjectData())->getFillProperties()->setFillStyle(1);
    LabelSheet::addToFront(document, box);
    // Mode 2 with a gradient is the combination that the flag rows above expect to warn.
    document.getPrinterSettings()->setPrintMode(2);
    // The history has to be saved at this point, or the last check could not tell that the mode
    // switch itself marked the document as changed.
    QVERIFY(document.getDocumentHistory()->isSaved());
    modPrint::setBitmapPrintMode(&document);
    QCOMPARE(document.getPrinterSettings()->getPrintMode(), 1);
    QVERIFY(!modPrint::isNativeCommandMode(&document));
    QVERIFY(!document.getDocumentHistory()->isSaved());
}

void tst_PrintHelpers::agreementWithSignature_data()
{
    QTest::addColumn<double>("signatureInches");
    QTest::addColumn<int>("pages");
    QTest::newRow("no signature") << 0.0 << 1;
    QTest::newRow("a signature below the text") << 1.0 << 1;
    // The text and 8.8 inches of signature do not fit on one page together, so the image moves to
    // a second page while the text stays on the first.
    QTest::newRow("a signature too tall for the rest of the page") << 8.8 << 2;
}

void tst_PrintHelpers::agreementWithSignature()
{
    QFETCH(double, signatureInches);
    QFETCH(int, pages);
    QTextDocument text;
    text.setPlainText(QStringLiteral("I agree to the visitor rules.\nSigned below."));
    QImage signature;
    // The row with 0.0 leaves the image null, which stands for an agreement without a signature.
    if (signatureInches > 0) {
        // The image is drawn at 100 dots per inch, so 8.8 inches become 880 rows.
        signature = QImage(200, qRound(signatureInches * 100), QImage::Format_RGB32);
        signature.fill(Qt::black);
        // QImage keeps its resolution per metre: 100 / 0.0254 rounds to 3937. Without it the
        // printed height would not follow from signatureInches.
        signature.setDotsPerMeterX(qRound(100 / 0.0254));
        signature.setDotsPerMeterY(qRound(100 / 0.0254));
    }
    // The height is part of the name, as in "agreement-8.8.pdf", so no row reads the result of
    // another.
    const QString pdf = m_dir.filePath(QStringLiteral("agreement-%1.pdf").arg(signatureInches));
    clsPdfPrintTarget printer(pdf);
    QVERIFY(modPrint::printTextDocumentWithSignature(&printer, &text, signature));
    QCOMPARE(pdfPages(pdf), pages);
    // Page 1 must hold the whole text in every row, also when the signature takes a page of its
    // own.
    QCOMPARE(pdfText(pdf, 1), QStringLiteral("I agree to the visitor rules. Signed below."));
    QVERIFY(!modPrint::printTextDocumentWithSignature(nullptr, &text, signature));
}

QTEST_MAIN(tst_PrintHelpers)
#include "tst_printhelpers.moc"
