// A badge with every printed kind of variable field, printed to PDF for three records while a
// test answers the print-time prompt as an operator would.
#include "common/LabelSheet.h"
#include "common/MessageCapture.h"
#include "common/TestEnvironment.h"
#include "objects/clsVFDate.h"
#include "objects/clsVFFillIn.h"
#include "objects/clsVFSerialNumber.h"
#include "objects/clsVFTime.h"
#include "platform/Clock.h"
#include "print/clsPrintTask.h"
#include "print/ui/frmPrintProgress.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
// The text inside a rectangle of page 1, in thousandths of an inch.
QString pdfText(const QString& path, double x, double y, double width, double height)
{
    // At 72 dots per inch pdftotext counts its crop box in points, so thousandths are scaled by
    // 72/1000 and rounded: 4250 becomes 306.
    const auto pt = [](double thousandths) { return QString::number(qRound(thousandths * 72 / 1000.0)); };
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                   QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"), pt(x), QStringLiteral("-y"), pt(y),
                   QStringLiteral("-W"), pt(width), QStringLiteral("-H"), pt(height), path, QStringLiteral("-")});
    process.waitForFinished(60000);
    // Line breaks and runs of blanks become one blank, so callers can compare wrapped text as a
    // single line. If the tool gives no output the result is empty and the caller's comparison
    // fails.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

// Returns the first visible progress window, or null while there is none, so a caller may poll it
// before the window is up.
frmPrintProgress* findProgressWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<frmPrintProgress*>(w); window && window->isVisible())
            return window;
    return nullptr;
}

// "<<Date>> <<Time>> <<Number>> <<Company>>" with its four fields.
std::shared_ptr<clsObject> visitText()
{
    RtfCodec::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.pointSize = 10;
    RtfCodec::Paragraph p;
    p.runs = {{QStringLiteral("<<Date>> <<Time>> <<Number>> <<Company>>"), f}};
    p.markFormat = f;
    clsTextField text;
    text.getTextProperties()->setTextStyle(clsText::tsBox);
    text.getTextProperties()->setTextRTF(RtfCodec::write({p}));
    // Starts at 1000, below the name text that badgesOfThreeRecords puts at 100 with a height of
    // 800.
    text.getTextProperties()->setCoordinates(100, 1000, 3800, 800);
    text.getTextProperties()->getTextBoxProperties()->computeCoordinates(QString(), clsBoundingBox(0, 0, 3800, 800));
    // Each name used with this list repeats a marker in the text above, which ties the field to
    // its place.
    const auto list = text.getCompositeField()->getVFList();
    clsVFDate date;
    date.setFormatString(QStringLiteral("MMMM D, YYYY"));
    date.setDateFormat(1);
    list->addVariableField(QStringLiteral("Date"), &date);
    clsVFTime time;
    time.setFormatString(QStringLiteral("HH:MM AMPM"));
    list->addVariableField(QStringLiteral("Time"), &time);
    clsVFSerialNumber number;
    // Together with the length of 4 this prints record 1 as 0001.
    number.setPaddingOption(clsVFSerialNumber::padZeros);
    number.setFixedLength(4);
    list->addVariableField(QStringLiteral("Number"), &number);
    clsVFFillIn company;
    company.setFieldName(QStringLiteral("Company"));
    // One answer serves two labels, so three records bring two prompts.
    company.setFillEvery(2);
    company.setSerializeOn(1);
    list->addVariableField(QStringLiteral("Company"), &company);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otTextField, &text);
    return object;
}
} // namespace

class tst_BadgeFields : public QObject
{
    Q_OBJECT
public:
    // Qt Test calls initMain before it creates the application object, so the folders are set
    // before the rest starts.
    static void initMain() { useTemporaryUserFolders(); }

private slots:
    void badgesOfThreeRecords();

private:
    QTemporaryDir m_dir;
};

// Printing blocks inside spawnPrintTask, so a timer has to answer the prompt from within that
// call. The PDF is then read back label by label.
void tst_BadgeFields::badgesOfThreeRecords()
{
    // A fixed default locale keeps text that depends on it the same on each machine.
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    // With the formats set in visitText this moment prints as "March 9, 2026" and "02:05 PM".
    Clock::setFixed(QDateTime(QDate(2026, 3, 9), QTime(14, 5, 9)));
    BadgeRecords records;
    QString reason;
    QVERIFY2(records.open(LabelSheet::people(3), &reason), qPrintable(reason));
    auto document = std::make_shared<clsDocument>();
    // Five rows of two labels, each 4000 by 2000, starting 250 from the left and 500 from the top.
    LabelSheet::arrange(*document, 8500, 11000, 5, 2, 4000, 2000, 250, 500);
    LabelSheet::addToFront(*document, LabelSheet::nameText(100, 100, 3800, 800, QStringLiteral("<<FirstName>> <<LastName>>")));
    LabelSheet::addToFront(*document, visitText());
    LabelSheet::link(*document, records, QStringLiteral("1-3"));
    const QString pdf = m_dir.filePath(QStringLiteral("badges.pdf"));
    document->getPrinterSettings()->setPrinterName(pdf);

    MessageCapture messages;
    QStringList dueRows;
    QTimer answer;
    // A zero interval fires whenever the event loop has nothing else to do, so the polling needs
    // no guessed delay.
    answer.setInterval(0);
    connect(&answer, &QTimer::timeout, this, [&] {
        frmPrintProgress* window = findProgressWindow();
        if (!window || !window->cmdNext->isEnabled())
            return;
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("Company"));
        dueRows << window->lblLabelStatus[1]->text();
        QVERIFY(box && box->isEnabled());
        // The row was added above, so the first prompt gets Answer1 and the second Answer2.
        box->setText(QStringLiteral("Answer%1").arg(dueRows.size()));
        window->cmdNext->click();
    });
    answer.start();
    const bool printed =
        frmPrintProgress::spawnPrintTask(PrintTaskRequest::tkPrint, document, nullptr, nullptr, 1, 1, 0, true);
    answer.stop();
    // Done ahead of the checks, because a failing check leaves the function and the clock would
    // stay fixed.
    Clock::clearFixed();
    QVERIFY2(printed, qPrintable(messages.prompts.join(u'\n')));
    // The company is asked on labels 1 and 3 only.
    QCOMPARE(dueRows, (QStringList{"Label 1 of 3", "Label 3 of 3"}));
    // Top left corners of the first three labels, filled across and then down: 250 + 4000 = 4250,
    // and 500 + 2000 = 2500.
    const QList<QPointF> cells{{250, 500}, {4250, 500}, {250, 2500}};
    // Label 2 repeats the answer given on label 1, and label 3 has the next one.
    const QStringList answers{"Answer1", "Answer1", "Answer2"};
    for (int i = 0; i < 3; ++i) {
        const QString label = pdfText(pdf, cells[i].x(), cells[i].y(), 4000, 2000);
        // The first label must read "First1 Last1 March 9, 2026 02:05 PM 0001 Answer1".
        QCOMPARE(label, QStringLiteral("First%1 Last%1 March 9, 2026 02:05 PM 000%1 %2").arg(i + 1).arg(answers[i]));
    }
}

QTEST_MAIN(tst_BadgeFields)
#include "tst_badgefields.moc"
