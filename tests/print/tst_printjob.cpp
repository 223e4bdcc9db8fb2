// A drawn two-page job through the CUPS printer target to a queue of the private CUPS server, with
// copies, tray and stored driver settings: the job carries them while the queue's defaults stay.
#include "base/infPrintTarget.h"
#include "document/clsPrinterSettings.h"
#include "platform/DrawSurface.h"
#include "print/ui/clsCupsPrintTarget.h"

#include "common/CupsTestServer.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

// The tests share one queue that initTestCase creates. The first looks only at the options
// computed from the settings; the second sends a real job and compares what the server received
// with what was asked for.
class tst_printjob : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void driverSettingsOfferedOnly();
    void twoPageBadgeJob();

private:
    bool m_server = false;
    const QString m_queue = QStringLiteral("JobPrinter");
};

void tst_printjob::initTestCase()
{
    m_server = CupsTestServer::use();
    // A missing server is a failure where the run requires one and a skip elsewhere. The order
    // matters, since skipping first would hide a server that failed to start. A skip in
    // initTestCase skips the other tests too.
    if (!m_server && CupsTestServer::required())
        QFAIL("The CUPS test server was meant to run and is not there.");
    if (!m_server)
        QSKIP("no CUPS test server");
    QVERIFY(CupsTestServer::addQueue(m_queue, QStringLiteral("Zebra ZXP Series 3 Card Printer"),
                                     QStringLiteral(RALLYON_TEST_FIXTURES "/testprinter.ppd.in")));
}

void tst_printjob::driverSettingsOfferedOnly()
{
    clsPrinterSettings settings;
    settings.setPrinterName(m_queue);
    settings.setBinNumber(4);          // manual feed
    settings.setPaperTypeNumber(256);  // the queue's first own media type, "pvc"
    // The text disagrees with the number set above on media-type, and it names a made-up option
    // and a resolution that the queue does not offer, so one call covers both precedence and
    // filtering.
    settings.setDevmode(QStringLiteral("print-color-mode=monochrome\nmedia-type=glossy-film\nVendorThing=1\n"
                                       "orientation-requested=4\nprinter-resolution=1200"));
    const QMap<QString, QString> options = settings.getJobOptions();
    QCOMPARE(options.value(QStringLiteral("media-source")), QStringLiteral("manual"));
    // The tray and media type chosen by number win over the text; values not offered are left out.
    QCOMPARE(options.value(QStringLiteral("media-type")), QStringLiteral("pvc"));
    // Nothing but the text sets the orientation, so this value shows that offered options from the
    // text do get through.
    QCOMPARE(options.value(QStringLiteral("orientation-requested")), QStringLiteral("4"));
    QVERIFY(!options.contains(QStringLiteral("VendorThing")));
    QVERIFY(!options.contains(QStringLiteral("printer-resolution")));
}

void tst_printjob::twoPageBadgeJob()
{
    // Taken before the job so that the last check can show that the queue's own defaults did not
    // move.
    const QStringList before = CupsTestServer::queueDefaults(m_queue);
    clsPrinterSettings settings;
    settings.setPrinterName(m_queue);
    settings.setBinNumber(4);
    settings.setDevmode(QStringLiteral("media-type=pvc"));
    const auto target = clsCupsPrintTarget::make(m_queue);
    QVERIFY(target);
    // The options are handed over before startJob, since they travel with the job.
    target->setJobOptions(settings.getJobOptions());
    // The queue takes at most 50 copies of a job.
    QCOMPARE(target->getMaxCopies(), 50);
    // A request above the limit is cut to it and the value in force is returned: 80 becomes 50.
    // The job attributes below must show the same 50.
    QCOMPARE(target->setCopyCount(80), 50);
    QVERIFY(target->startJob(QStringLiteral("Badge")));
    for (const char* text : {"Front of the badge", "Back of the badge"}) {
        QVERIFY(target->startPage());
        // The surface is fetched again for each page, between startPage and endPage, and not kept
        // from one page to the next.
        const auto surface = target->getSurface();
        QVERIFY(surface && surface->painter());
        // The painter works in the pixels of the surface, so the position is converted first.
        surface->painter()->drawText(QPointF(surface->toPixelX(1000), surface->toPixelY(1000)),
                                     QString::fromLatin1(text));
        QVERIFY(target->endPage());
    }
    QVERIFY(target->endJob());
    int job = 0;
    // The macro evaluates its expression again until it holds or 20 seconds pass, so job is
    // refreshed on each try. The test for > 0 comes first and keeps the attributes from being
    // requested for a job that is not there yet.
    QTRY_VERIFY_WITH_TIMEOUT((job = CupsTestServer::lastJob(m_queue)) > 0
                                 && CupsTestServer::jobAttributes(job).value(QStringLiteral("job-state"))
                                        == QLatin1String("completed"),
                             20000);
    const auto attributes = CupsTestServer::jobAttributes(job);
    QCOMPARE(attributes.value(QStringLiteral("copies")), QStringLiteral("50"));
    QCOMPARE(attributes.value(QStringLiteral("media-source")), QStringLiteral("manual"));
    QCOMPARE(attributes.value(QStringLiteral("media-type")), QStringLiteral("pvc"));
    // What the queue received is read back as a PDF, which shows the drawn pages and not just the
    // job's attributes.
    const QString captured = CupsTestServer::capturedFile(m_queue);
    QVERIFY(CupsTestServer::run(QStringLiteral("pdfinfo"), {captured})
                .contains(QRegularExpression(QStringLiteral("Pages:\\s+2"))));
    const QString text = CupsTestServer::run(QStringLiteral("pdftotext"), {captured, QStringLiteral("-")});
    QVERIFY(text.contains(QLatin1String("Front of the badge")));
    QVERIFY(text.contains(QLatin1String("Back of the badge")));
    // Tray, media type and copies were carried by the job alone, so the defaults must equal the
    // earlier snapshot.
    QCOMPARE(CupsTestServer::queueDefaults(m_queue), before);
}

QTEST_MAIN(tst_printjob)
#include "tst_printjob.moc"
