/*
 * Prints a document's pages and previews single ones. Printing works through a shared run record:
 * runPages sets up the job once, loops over passes and pages, and hands each page to printOnePage,
 * which calls processPage for a side; that walks the label cells, encodes the card, and places and
 * draws the label. A run can be parked while the printer queue empties or an operator answers, and
 * it then re-enters runPages with its counters intact. Outcome, failure text, failed pages and
 * panel files are engine members shared by these steps, so the engine suits one run at a time.
 */
#include "print/clsPrintEngine.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "base/modPrintProgress.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "devices/infCardPrinter.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsChipData.h"
#include "document/clsIDModules.h"
#include "document/clsIntegratedChip.h"
#include "document/clsMagStripe.h"
#include "document/clsRFIDChip.h"
#include "devices/modIntegratedChip.h"
#include "print/modRFID.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "document/clsTemplateInfo.h"
#include "render/clsDataSet.h"
#include "platform/DrawSurface.h"
#include "print/clsPrintController.h"
#include "document/clsPrintOptions.h"
#include "print/clsPrinterQueueWait.h"
#include "print/modBorder.h"
#include "print/modPrint.h"
#include "print/modWPD.h"
#include "text/modPrinterKinds.h"

#include <QFile>
#include <QPaintEngine>
#include <QTemporaryDir>

#include <utility>

#include <cmath>

namespace {
const QString kRecordPosition = QStringLiteral("The record position could not be set.");
constexpr quint32 kWhite = 0xFFFFFF;
constexpr quint32 kLightGrey = 12632256;

// Cells count from 1 and wrap after a full sheet. With 5 rows and 2 columns, cell 4 gives k = 3:
// filling across it lands in row 3 / 2 + 1 = 2, filling down in row 3 % 5 + 1 = 4.
int getCellRow(int cell, int rows, int columns, bool downColumns)
{
    const int k = (cell - 1) % (rows * columns);
    return downColumns ? k % rows + 1 : k / columns + 1;
}

// Counterpart of getCellRow. On the back the columns run the other way, because turning the sheet
// over swaps left and right: of 2 columns, front column 1 becomes back column 2, so both sides of
// a card meet.
int getCellColumn(int cell, int rows, int columns, bool backSide, bool downColumns)
{
    const int k = (cell - 1) % (rows * columns);
    const int column = downColumns ? k / rows + 1 : k % columns + 1;
    return backSide ? columns - column + 1 : column;
}

// Paper metrics are held for portrait. In other orientations the sheet is turned, so the
// unprintable edges change places: the paper's top edge becomes the left one and its right edge
// becomes the top.
void getPrintableAreaOffsets(const PaperMetrics& metrics, int orientation, double& left, double& right, double& top,
                             double& bottom)
{
    if (orientation == clsTemplateInfo::poPortrait) {
        left = metrics.left;
        right = metrics.right;
        top = metrics.top;
        bottom = metrics.bottom;
    } else {
        left = metrics.top;
        right = metrics.bottom;
        top = metrics.right;
        bottom = metrics.left;
    }
}

// Under the default rounding mode halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
// Clip and layers both use it, which keeps them on the same offset.
double wholeUnits(double v) { return std::nearbyint(v); }
} // namespace

// The working set of one printPages run.
struct clsPrintEngine::Run
{
    // Not owned. The document must outlive the run, including the time the run spends parked
    // between two calls of runPages.
    clsDocument* document = nullptr;
    int firstPage = 1;
    int lastPage = 1;
    int side = clsPrinterSettings::psFront;
    bool showPrompts = false;
    // False for the blocking call, which has to finish before it returns; such a run fails on a
    // busy queue instead of waiting and does not pause for an answer.
    bool mayWait = true;
    clsDrawContext context;
    std::shared_ptr<infPrintTarget> target;
    bool asBitmap = false;
    bool mirror = false;
    // One spooler job per page instead of one for the run. It starts from the printer settings and
    // is forced on for chip, RFID and Toppan cards.
    bool jobPerPage = false;
    // Pages that a printer takes one job each, all in the one job of a file.
    bool fileJob = false;
    int resolution = 300;
    int printerType = 0;
    bool chipJob = false;
    bool rfidJob = false;
    ToppanUtilities toppan;
    int pages = 1;
    int copies = 1;
    // How often the page loop is repeated to produce copies that the printer does not make by
    // itself. Together with pass and page it is kept here so a parked run can continue where it
    // stood.
    int passes = 1;
    int pass = 1;
    int page = 1;
    // Set when the queue wait for the current page has succeeded, so re-entering runPages does not
    // test the queue for that page again; cleared before the page prints.
    bool waited = false;
    bool setUp = false;
    // 0 the page starts; 1 its front and 2 its back were paused for an answer.
    int pausedSide = 0;
    // Result of the side or card handled last. Starting false means a run whose page range matches
    // no page is reported as unsuccessful.
    bool result = false;
    // Remembers a failed Toppan card, since a later good card overwrites result.
    bool anyCardFailed = false;
    Done done;
};

clsPrintEngine::clsPrintEngine() = default;

// The wait's callback uses this engine, so a pending wait is ended while the engine's members
// still exist.
clsPrintEngine::~clsPrintEngine()
{
    if (m_wait)
        m_wait->cancel();
    removePanelFiles();
}

// Blocking form: the result is known when it returns. It shares runPages with the asynchronous
// form and differs by forbidding waits and pauses.
bool clsPrintEngine::printPages(clsDocument* document, int firstPage, int lastPage, int side, bool showPrompts)
{
    bool finished = false;
    bool printed = false;
    auto run = std::make_shared<Run>();
    run->mayWait = false;
    run->document = document;
    run->firstPage = firstPage;
    run->lastPage = lastPage;
    run->side = side;
    run->showPrompts = showPrompts;
    // Captures locals by reference. That holds because, with mayWait false, runPages reaches
    // finishRun, and so this callback, before it returns.
    run->done = [&](bool result) {
        finished = true;
        printed = result;
    };
    m_failedPages.clear();
    m_failureText.clear();
    m_outcome = joPrinted;
    if (!document)
        return false;
    runPages(run);
    return finished && printed;
}

// Returns as soon as the run ends or is parked; the result arrives through done, which may be
// called before this function returns. Without a document done gets false at once.
void clsPrintEngine::printPagesAsync(clsDocument* document, int firstPage, int lastPage, int side, bool showPrompts,
                                     Done done)
{
    m_failedPages.clear();
    m_failureText.clear();
    m_outcome = joPrinted;
    if (!document) {
        m_outcome = joFailed;
        if (done)
            done(false);
        return;
    }
    auto run = std::make_shared<Run>();
    run->document = document;
    run->firstPage = firstPage;
    run->lastPage = lastPage;
    run->side = side;
    run->showPrompts = showPrompts;
    run->done = std::move(done);
    runPages(run);
}

// Carries a run on from the pass and page stored in it. The first entry does the set-up; the queue
// callback and resume() enter again and skip it. A return without finishRun means the run is
// parked in m_waitingRun or m_pausedRun, and done is still owed.
void clsPrintEngine::runPages(const std::shared_ptr<Run>& runPtr)
{
    Run& run = *runPtr;
    clsDrawContext& context = run.context;
    // Job set-up, once.
    if (!run.setUp) {
        run.setUp = true;
        // processPage has no access to the run, so the permission to pause is copied to the
        // engine, and the progress window is told the same.
        m_mayPause = run.mayWait;
        if (const auto progress = modPrintProgress::getPrintProgress())
            progress->setPauseAllowed(m_mayPause);
        clsDocument* document = run.document;
        const auto settings = document->getPrinterSettings();
        modPrint::getPrintModeFlags(document, run.asBitmap, run.mirror);
        run.jobPerPage = settings->getSpoolEachPage();
        run.resolution = settings->getPrintDPI();
        run.printerType = settings->getPrinterType();
        if (!settings->choosePrinterWhenNoDefault()) {
            m_failureText = QStringLiteral("No printer was chosen.");
            return finishRun(runPtr, false);
        }
        // Read a second time because the choice of a printer just above can change the type, and
        // the encoding decisions below depend on it.
        run.printerType = settings->getPrinterType();
        run.target = settings->getPrinterObject();
        if (!run.target) {
            m_failureText = settings->getPrinterName().isEmpty()
                                ? QStringLiteral("No printer is installed.")
                                : QStringLiteral("The printer %1 is not available.").arg(settings->getPrinterName());
            return finishRun(runPtr, false);
        }
        std::shared_ptr<clsWDORecordset> records;
        // Without a database link or an open session records stays null, and the draw context is
        // set up with no recordset.
        if (document->isLinkedWithDB())
            if (const auto session = document->getWDOSession())
                records = session->getRecordset();
        initializeDrawContext(context, document, records, nullptr, clsDrawContext::dmPrint, clsDrawDevice::dtPrinter,
                              true);
        const auto modules = document->getIDModules();
        // Uses the same two tests as printIntegratedChip, so a run that will encode chips is also
        // one that gets a job per card and waits for the queue.
        run.chipJob = isChipEncodingReady(*modules->getIntegratedChip())
                   && modPrinterKinds::supportsChipEncoding(run.printerType);
        run.rfidJob = modPrinterKinds::supportsRFIDEncoding(run.printerType)
                   && modPrinterKinds::requiresJobPerCardForRFID(run.printerType) && modules->isRFIDEnabled();
        // The Toppan component is brought in just when the front has ultraviolet objects;
        // otherwise that printer is driven through the ordinary page path.
        const auto design = document->getDesigns()->getCurrentDesign();
        if (run.printerType == modPrinterKinds::ptToppan && design
            && design->getFrontLayers()->doAnyLayersContainObjectsOnPanel(DrawAttributes::ppUltraviolet))
            run.toppan.enable();
        // Must be settled before computeCopies, which gives up the printer's copy count when pages
        // are separate jobs.
        if (run.chipJob || run.rfidJob || run.toppan.isInUse())
            run.jobPerPage = true;
        // When the target writes to a file, separate jobs would not end up as one output, so the
        // pages share a single job opened below and closed after the loops. Toppan and thermal
        // printers are left out.
        run.fileJob = run.jobPerPage && !run.toppan.isInUse() && !context.isThermalPrinter()
                   && run.target->writesToFile();
        if (!computeCopies(context, run.showPrompts, run.jobPerPage, run.firstPage, run.lastPage, run.pages, run.copies))
            return finishRun(runPtr, false);
        auto& print = context.getPrintContext();
        print.getPageCounter().initialize(run.firstPage, run.lastPage, run.pages);
        const int labels = print.getJobRules<clsPrintController>().getTotalLabelsToPrint();
        print.getLabelCounter().initialize(1, labels, labels);
        // One job spans the run. It is opened before the copy count is sent, and the count the
        // printer accepts decides how many passes remain for the loop.
        if (!run.jobPerPage) {
            if (!modWPD::startPrintJob(context)) {
                m_failureText = modWPD::getLastError(context);
                return finishRun(runPtr, false);
            }
            print.setNumDuplicateCopies(run.copies);
            const int accepted = modWPD::setPrinterCopies(context);
            run.passes = run.copies - accepted + 1;
        } else {
            // printOnePage skips its own job start for a file job, so the shared one has to be
            // open before the first page.
            if (run.fileJob && !modWPD::startPrintJob(context)) {
                m_failureText = modWPD::getLastError(context);
                return finishRun(runPtr, false);
            }
            // With a job per page computeCopies returns 1 copy, so this comes to a single pass
            // over the real pages.
            run.passes = run.copies;
        }
    }
    // No start values here: a re-entered run continues with its stored counters. The page goes
    // back to 1 as a pass ends, not as one begins, or a resumed run would start its pass over.
    for (; run.pass <= run.passes; ++run.pass, run.page = 1) {
        for (; run.page <= run.pages; ++run.page) {
            // Pages outside the range are passed over, not renumbered, so page counters and label
            // numbers stay those of the whole document.
            if (run.page < run.firstPage || run.page > run.lastPage)
                continue;
            // The previous card leaves the printer before the next encoded card is spooled.
            if (run.jobPerPage && (run.chipJob || run.rfidJob) && !run.waited && run.pausedSide == 0) {
                const QString queue = run.target->getQueueName();
                if (!queue.isEmpty() && !clsPrinterQueueWait::isQueueEmpty(queue)) {
                    // A blocking caller has no later moment at which the wait could report back,
                    // so a busy queue ends the run.
                    if (!run.mayWait) {
                        m_failureText = QStringLiteral("The printer still holds earlier jobs.");
                        return finishRun(runPtr, false);
                    }
                    if (const auto progress = modPrintProgress::getPrintProgress())
                        progress->showLabelStatus(QStringLiteral("Waiting for printer"));
                    if (!m_wait)
                        m_wait = std::make_unique<clsPrinterQueueWait>();
                    // The run is parked in the engine and not in the callback. The callback moves
                    // it out first, so a second report finds nothing and does no harm.
                    m_waitingRun = runPtr;
                    m_wait->start(queue, m_queueLimitMs, [this](int outcome) {
                        auto waiting = std::move(m_waitingRun);
                        if (!waiting)
                            return;
                        if (outcome == clsPrinterQueueWait::woReady) {
                            if (const auto progress = modPrintProgress::getPrintProgress())
                                progress->showLabelStatus(QStringLiteral("Printer is ready"));
                            // Tells the re-entered loop that this page has had its wait; page and
                            // pass have not moved, so the same card is printed next.
                            waiting->waited = true;
                            runPages(waiting);
                            return;
                        }
                        m_failureText = outcome == clsPrinterQueueWait::woTimedOut
                                          ? QStringLiteral("The printer did not finish its earlier jobs in time.")
                                          : QString();
                        finishRun(waiting, false);
                        if (outcome == clsPrinterQueueWait::woCancelled)
                            m_outcome = joCancelled;
                    });
                    return;
                }
            }
            // Cleared for the next page, which has to wait for the card printed now.
            run.waited = false;
            if (!printOnePage(run)) {
                // A pause is not a failure: job and page stay open and finishRun is not called, so
                // done remains pending until the run is resumed.
                if (m_pageOutcome == joPaused) {
                    // The window has the operator's answer to give; the run goes on in resume().
                    m_pausedRun = runPtr;
                    return;
                }
                return finishRun(runPtr, false);
            }
        }
    }
    // Closes the job opened in the set-up. Pages with a job of their own were closed one by one in
    // printOnePage.
    if (!run.jobPerPage || run.fileJob)
        modWPD::endPrintJob(context);
    // Reached just when the loops ran to their end; a failed, stopped or cancelled run returns
    // earlier and leaves the start position as it was.
    updateStartPosition(context);
    finishRun(runPtr, run.result && !run.anyCardFailed);
}

// One page of the loop; false when the run ends here.
bool clsPrintEngine::printOnePage(Run& run)
{
    clsDrawContext& context = run.context;
    auto& print = context.getPrintContext();
    const int resumedSide = run.pausedSide;
    // Cleared at once, so that a non-zero value afterwards can come just from a new pause in this
    // call.
    run.pausedSide = 0;
    // A page continued after a pause has its job and page open already; starting them again would
    // put an extra page into the job.
    if (resumedSide == 0) {
        print.getPageCounter().setCurrent(run.page);
        if (run.jobPerPage) {
            // The component prints from bitmap files, so in place of a spooler job the card gets
            // its file names here.
            if (run.toppan.isInUse()) {
                if (!setToppanPanelFiles(run.side, run.toppan)) {
                    m_failureText = QStringLiteral("The card's panel files could not be made.");
                    return false;
                }
            } else if (!run.fileJob && !modWPD::startPrintJob(context)) {
                m_failureText = modWPD::getLastError(context);
                return false;
            }
            // The page loop counts the repeats itself in this mode, so the job asks for a single
            // copy.
            print.setNumDuplicateCopies(1);
            modWPD::setPrinterCopies(context);
        }
        modWPD::setDuplex(run.target.get(), run.side == clsPrinterSettings::psBoth);
        if (!run.toppan.isInUse() && !modWPD::startPage(context)) {
            modWPD::abortPrintJob(context);
            return false;
        }
    }
    PageArgs args;
    // A two-sided page begins with its front; the back follows below with its own arguments.
    args.side = run.side == clsPrinterSettings::psBoth ? clsPrinterSettings::psFront : run.side;
    args.resolution = run.resolution;
    args.asBitmap = run.asBitmap;
    args.mirror = run.mirror;
    args.showPrompts = run.showPrompts;
    args.bothSides = run.side == clsPrinterSettings::psBoth;
    // Sides that are not printed have empty file names, and processPage saves no panel for an
    // empty name.
    if (run.toppan.isInUse()) {
        args.toppan = &run.toppan;
        const bool front = args.side == clsPrinterSettings::psFront;
        args.colourFile = front ? run.toppan.getFrontColourFile() : run.toppan.getBackColourFile();
        args.uvFile = front ? run.toppan.getFrontUVFile() : run.toppan.getBackUVFile();
    }
    if (resumedSide != 2) {
        run.result = processPage(context, args);
        if (!run.result && m_pageOutcome == joPaused) {
            run.pausedSide = 1;
            return false;
        }
    }
    if (run.result && run.side == clsPrinterSettings::psBoth) {
        if (resumedSide != 2 && !run.toppan.isInUse()) {
            // On a page printer the back is a second page of the same job. Toppan cards have no
            // pages, their sides differ by file alone.
            modWPD::endPage(context);
            if (!modWPD::startPage(context)) {
                modWPD::abortPrintJob(context);
                return false;
            }
        }
        PageArgs back = args;
        back.side = clsPrinterSettings::psBack;
        back.toppan = nullptr;
        back.colourFile = run.toppan.isInUse() ? run.toppan.getBackColourFile() : QString();
        back.uvFile = run.toppan.isInUse() ? run.toppan.getBackUVFile() : QString();
        // The back's panels go to the component's files without handing it the stripe again.
        if (run.toppan.isInUse())
            back.toppan = &run.toppan;
        run.result = processPage(context, back);
        if (!run.result && m_pageOutcome == joPaused) {
            run.pausedSide = 2;
            return false;
        }
    }
    if (!run.result) {
        failRun(run, m_pageOutcome);
        return false;
    }
    if (run.toppan.isInUse()) {
        // Both sides' panels must be on disk by now, as the component is called once for the whole
        // card. The files are removed straight after, whether or not it succeeded.
        run.result = run.toppan.printCard(run.document->getPrinterSettings()->getPrinterName());
        removePanelFiles();
        // A failed card does not stop the others, but the run is not a success and names it.
        if (!run.result) {
            run.anyCardFailed = true;
            m_failedPages.append(run.page);
        }
    } else {
        // The drawing may be fine and the page still fail as it is closed. The page number is
        // noted here, and failRun checks the list before it adds the same number.
        if (!modWPD::endPage(context)) {
            m_failedPages.append(run.page);
            failRun(run, joFailed);
            return false;
        }
        // A file job stays open for the following pages; runPages closes it.
        if (run.jobPerPage && !run.fileJob)
            modWPD::endPrintJob(context);
        removePanelFiles();
    }
    return true;
}

// A page that answered false: a stop keeps what was drawn so far (the window promised the labels
// entered to this point), a cancel was already aborted by the page, a failure discards the job.
void clsPrintEngine::failRun(Run& run, int outcome)
{
    m_outcome = outcome;
    if (outcome == joFailed && !m_failedPages.contains(run.page))
        m_failedPages.append(run.page);
    // No spooler job was opened for a Toppan card, so there are only its files to clear away.
    if (run.toppan.isInUse()) {
        removePanelFiles();
        return;
    }
    if (outcome == joStopped) {
        modWPD::endPage(run.context);
        modWPD::endPrintJob(run.context);
    } else {
        modWPD::abortPrintJob(run.context);
    }
    removePanelFiles();
}

// Common end of a run. It settles the outcome, discards a job left open unless the run was
// stopped, removes the panel files and reports the result.
void clsPrintEngine::finishRun(const std::shared_ptr<Run>& run, bool result)
{
    // Gives a run that failed before a page could report something, such as in the set-up, a
    // matching outcome without overwriting a more exact one.
    if (!result && m_outcome == joPrinted)
        m_outcome = joFailed;
    if (run->target && modWPD::isJobOpen(run->context) && m_outcome != joStopped)
        modWPD::abortPrintJob(run->context);
    removePanelFiles();
    if (run->done) {
        // Moved out and cleared before the call, so the run can report once at the most, even if
        // the callback leads back into the engine.
        Done done = std::move(run->done);
        run->done = nullptr;
        done(result);
    }
}

// Ends just a wait for the printer queue. While pages are drawn, processPage asks the progress
// window whether to stop.
void clsPrintEngine::cancel()
{
    if (m_wait && m_wait->isWaiting())
        m_wait->cancel();
}

void clsPrintEngine::resume()
{
    // Taken out of the member before runPages, because the run may pause again and store itself
    // there; clearing the member afterwards would lose it.
    auto run = std::move(m_pausedRun);
    m_pausedRun.reset();
    if (run)
        runPages(run);
}

bool clsPrintEngine::isWaitingForPrinter() const { return m_wait && m_wait->isWaiting(); }

// Decides between sending real pages and sending one page with a copy count. For 5 identical pages
// on a printer that allows 99 copies it gives pages = 1 and copies = 5; in other cases pages = 5
// and copies = 1.
bool clsPrintEngine::computeCopies(clsDrawContext& context, bool showPrompts, bool jobPerPage, int firstPage,
                                   int lastPage, int& pages, int& copies)
{
    const clsDocument* document = context.getDocument();
    const clsPrintController& controller = context.getPrintContext().getJobRules<clsPrintController>();
    if (!document || !controller.isInitialized()) {
        modCLShare::reportError(QStringLiteral("computeCopies"), 91, QStringLiteral("Object variable not set"));
        return false;
    }
    const int total = controller.getTotalPagesToPrint();
    const auto target = modWPD::getPrintTarget(context);
    const int maxCopies = target ? target->getMaxCopies() : 1;
    // Pages that all come out alike go to the printer once with a copy count.
    const bool alike = !(controller.isPrompted() && showPrompts) && !controller.isLinkedWithDB()
                    && !controller.isSerialized() && !jobPerPage && controller.isLastPageFull()
                    && document->getPrintOptions()->getStartPrintingAt() == 1 && total < maxCopies
                    && lastPage == total && firstPage == 1;
    pages = alike ? 1 : total;
    copies = alike ? total : 1;
    return true;
}

// Ties document, records, device and print rules together before drawing. Printing passes no
// surface and the printer type; a preview passes its picture.
void clsPrintEngine::initializeDrawContext(clsDrawContext& context, clsDocument* document,
                                           const std::shared_ptr<clsWDORecordset>& records,
                                           const std::shared_ptr<DrawSurface>& device, int drawMode, int deviceType,
                                           bool requestUserInput)
{
    context.setDocument(document);
    auto dataSet = std::make_shared<clsDataSet>();
    dataSet->setRecords(records);
    context.setDataSet(dataSet);
    context.setDrawMode(drawMode);
    context.setRequestUserInput(requestUserInput);
    context.getDrawDevice().setDeviceObject(deviceType, device);
    context.setPrinterType(document->getPrinterSettings()->getPrinterType());
    auto& controller = context.getPrintContext().getJobRules<clsPrintController>();
    controller.setDocument(document);
    // The controller gets a bare pointer, while the data set is given the shared one. The
    // recordset must therefore live as long as the controller is used.
    controller.setRecordset(records.get());
}

// The document is marked as changed only if its start position really moved, so an ordinary print
// leaves it unmodified.
void clsPrintEngine::updateStartPosition(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    if (document && document->getPrintOptions()->updateStartPrintingAt(context))
        if (const auto history = document->getDocumentHistory())
            history->markChanged();
}

// Returns a fresh path such as vud1.bmp and notes it for removePanelFiles; the file itself is
// written later by the caller. An empty string means the folder could not be made.
QString clsPrintEngine::privatePanelFile()
{
    // Panel bitmaps may hold a cardholder's photo: they live in a folder only this user can read.
    if (!m_panelDir) {
        m_panelDir = std::make_unique<QTemporaryDir>();
        if (!m_panelDir->isValid()) {
            m_panelDir.reset();
            return {};
        }
    }
    // Shared by the engines of the process and not reset, so a name is not used again while an
    // earlier file may still be open.
    static int serial = 0;
    const QString path = m_panelDir->filePath(QStringLiteral("vud%1.bmp").arg(++serial));
    m_cardFiles.append(path);
    return path;
}

// Removes the files but keeps the folder for the next card. A path that was handed out and not
// written simply fails to delete, which is harmless.
void clsPrintEngine::removePanelFiles()
{
    for (const QString& path : std::as_const(m_cardFiles))
        QFile::remove(path);
    m_cardFiles.clear();
}

// Gives names to the sides that will be printed and empties the others, so no names of the
// previous card linger. Success is judged by the private folder existing.
bool clsPrintEngine::setToppanPanelFiles(int side, ToppanUtilities& toppan)
{
    const bool front = side == clsPrinterSettings::psFront || side == clsPrinterSettings::psBoth;
    const bool back = side == clsPrinterSettings::psBack || side == clsPrinterSettings::psBoth;
    toppan.setFrontColourFile(front ? privatePanelFile() : QString());
    toppan.setFrontUVFile(front ? privatePanelFile() : QString());
    toppan.setBackColourFile(back ? privatePanelFile() : QString());
    toppan.setBackUVFile(back ? privatePanelFile() : QString());
    return m_panelDir != nullptr;
}

// Draws one side of one page into a picture through the same processPage as printing. Nothing is
// encoded, since the encoders run just for a printer device.
bool clsPrintEngine::previewCurrentPage(const std::shared_ptr<DrawSurface>& picture, clsDocument* document,
                                        std::shared_ptr<clsWDORecordset> records, int page, int side, bool showPrompts)
{
    if (!document || !picture)
        return false;
    // A preview draws at once: it cannot hold a label for an answer.
    m_mayPause = false;
    if (const auto progress = modPrintProgress::getPrintProgress())
        progress->setPauseAllowed(false);
    clsDrawContext context;
    PageArgs args;
    modPrint::getPrintModeFlags(document, args.asBitmap, args.mirror);
    initializeDrawContext(context, document, records, picture, clsDrawContext::dmPrint, clsDrawDevice::dtPictureBox,
                          false);
    auto& print = context.getPrintContext();
    // First, last and total are set to this page alone, so the page counter does not run past it.
    print.getPageCounter().initialize(page, page, page);
    print.getPageCounter().setCurrent(page);
    const int labels = print.getJobRules<clsPrintController>().getTotalLabelsToPrint();
    print.getLabelCounter().initialize(1, labels, labels);
    args.side = side;
    // Converts the screen's dots per inch for resizePicCard: 96 dots give 96 * 1000 / 1440 = 66.7,
    // rounded to 67.
    args.resolution = qRound(DrawSurface::screenDotsPerInchX() * 1000.0 / 1440.0);
    args.showPrompts = showPrompts;
    // Keeps processPage from pausing, aborting a job or updating printed records, and leaves the
    // ultraviolet panel out.
    args.preview = true;
    args.bothSides = side == clsPrinterSettings::psBoth;
    return processPage(context, args);
}

// Outlines the printable area in light grey. The device's pen and fill settings are saved and put
// back, as the caller goes on drawing with the same surface.
void clsPrintEngine::drawBorderForPrintableArea(const PaperMetrics* metrics, DrawSurface* device)
{
    if (!metrics || !device)
        return;
    const int style = device->drawStyle;
    const int width = device->drawWidth;
    const int fill = device->fillStyle;
    device->drawStyle = 2;
    device->drawWidth = 1;
    device->fillStyle = 1;
    device->lineBox(metrics->left, metrics->top, device->scaleWidth() - metrics->right,
                    device->scaleHeight() - metrics->bottom, kLightGrey, false);
    device->drawStyle = style;
    device->drawWidth = width;
    device->fillStyle = fill;
}

// Draws one side of one page, cell by cell, and leaves in m_pageOutcome why it ended. True means
// the last label was drawn and none before it failed, since the first failure returns.
bool clsPrintEngine::processPage(clsDrawContext& context, const PageArgs& args)
{
    // Assumed until proven otherwise, so the early returns below count as failures without setting
    // it themselves.
    m_pageOutcome = joFailed;
    clsDocument* document = const_cast<clsDocument*>(context.getDocument());
    auto& print = context.getPrintContext();
    const clsPrintController& controller = print.getJobRules<clsPrintController>();
    if (!document || !controller.getDocument())
        return false;
    const auto design = document->getDesigns()->getCurrentDesign();
    const auto layers = design ? design->getLayers(args.side) : nullptr;
    if (!layers)
        return false;
    // A page that paused for the operator's answer goes on at the label it held.
    const PausedPage resumed = std::exchange(m_pausedPage, PausedPage());
    std::shared_ptr<DrawSurface> labelPicture = resumed.labelPicture;
    // One picture serves the whole page in bitmap mode. A resumed page keeps the old one, because
    // a label that needs no refresh is painted from what it already shows.
    if (!resumed.active && args.asBitmap && !args.toppanInUse()) {
        labelPicture = resizePicCard(*document, args.resolution);
        if (!labelPicture)
            return false;
    }
    const int page = print.getPageCounter().getCurrent();
    int firstCell = 0;
    int lastCell = 0;
    controller.getCellsToPrintOnPage(page, firstCell, lastCell);
    print.getCellCounter().initialize(firstCell, lastCell, document->getPageSettings()->getLabelsPerPage());
    // The field updates of printing as they stand when the page starts.
    modPrint::RecordPrintedUpdate printUpdates;
    if (const auto session = document->getWDOSession())
        printUpdates = modPrint::getPrintUpdates(*session);
    // A resumed page finishes with the updates it began with, even if the session would give
    // others by now.
    if (resumed.active)
        printUpdates = resumed.printUpdates;
    // Starts at -1 so that the first record counts as new and the recordset is positioned for it.
    int lastRecord = resumed.active ? resumed.lastRecord : -1;
    bool freezePrompting = resumed.active && resumed.freezePrompting;
    bool result = false;
    for (int cell = resumed.active ? resumed.cell : firstCell; cell <= lastCell; ++cell) {
        print.getLabelCounter().setCurrent(controller.getLabelNumber(page, cell));
        print.getCellCounter().setCurrent(cell);
        const int record = controller.getRecordNumber(page, cell);
        // Moves the recordset only when the record changes: for cells with records 7, 7 and 8 it
        // moves at the first and the third.
        if (record != lastRecord && controller.isPullingFromDB()) {
            const auto records = context.getDataSet() ? context.getDataSet()->getRecords() : nullptr;
            if (!records || !records->setAbsolutePosition(record, true)) {
                modCLShare::showMessage(kRecordPosition, modCLShare::vbCritical, QString(), true);
                m_failureText = kRecordPosition;
                return false;
            }
        }
        // Asked before anything of this label is encoded or drawn, so a stop, cancel or pause
        // falls between two labels and not within one.
        if (const auto progress = modPrintProgress::getPrintProgress()) {
            bool cancelJob = false;
            if (progress->shouldPrintingBeStopped(&context, args.side, nullptr, nullptr, cancelJob, freezePrompting)) {
                // Just a cancel discards the job here. After a stop it stays open, and failRun
                // closes it so that the labels drawn so far are printed.
                if (context.getDrawMode() == clsDrawContext::dmPrint && cancelJob && !args.preview)
                    modWPD::abortPrintJob(context);
                m_pageOutcome = cancelJob ? joCancelled : joStopped;
                return false;
            }
            if (m_mayPause && !args.preview && progress->isWaitingForAnswer()) {
                // Keeps the record number of the previous label, so on resuming the record of this
                // label is positioned again if it differs, even if the recordset was moved
                // meanwhile.
                m_pausedPage = {true, cell, lastRecord, freezePrompting, labelPicture, printUpdates};
                m_pageOutcome = joPaused;
                return false;
            }
        }
        // The label picture is rendered again when its content can differ from the label before: a
        // new serial number, the first cell, an answered prompt or another record. Without a label
        // picture the layers are drawn directly for each label and this just tracks the record.
        const bool refresh = (controller.isSerialized() && document->needsSerialUpdate(context)) || cell == firstCell
                          || (controller.isPrompted() && args.showPrompts && !freezePrompting)
                          || (controller.isPullingFromDB() && record != lastRecord);
        if (refresh) {
            if (controller.isPullingFromDB())
                lastRecord = record;
            if (labelPicture && !renderLabelPicture(context, *labelPicture, *layers, DrawAttributes::ppColour))
                return false;
        }
        // Encoding comes before drawing, and on the front alone, so a two-sided card is encoded
        // once and a card that cannot be encoded is not drawn.
        result = args.side == clsPrinterSettings::psFront ? encodeCard(context, args.toppan) : true;
        if (!result)
            return false;
        LabelArgs label;
        label.backSide = args.side == clsPrinterSettings::psBack;
        label.downColumns = document->getPrintOptions()->getPrintDirection() == clsPrintOptions::pdDownThenAcross;
        label.asBitmap = args.asBitmap;
        label.mirror = args.mirror;
        label.preview = args.preview;
        if (args.toppanInUse()) {
            // The card's panels are drawn into pictures at the printer's resolution and saved for the component.
            clsDrawContext copy;
            // A copy of the context is pointed at the picture, so the original keeps its printer
            // device for the cards that follow.
            copy.assignObject(context);
            const int dpi = document->getPrinterSettings()->getPrintDPI();
            const auto colourPicture = resizePicCard(*document, dpi);
            const auto uvPicture = resizePicCard(*document, dpi);
            if (!colourPicture || !uvPicture)
                return false;
            copy.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, colourPicture);
            copy.clearDrawFailures();
            // The layers draw straight into the colour picture, so no label picture goes between.
            // processLabel fills uvPicture through drawUVPanel.
            label.asBitmap = false;
            label.uvPicture = uvPicture.get();
            result = positionAndProcessLabel(copy, *layers, colourPicture.get(), label);
            // Failures were collected in the copy and would vanish with it, so they are passed to
            // the caller's context.
            if (copy.hasDrawFailures())
                context.addDrawFailures(copy.getDrawFailures());
            if (result && !args.colourFile.isEmpty()) {
                // Painting has to end before the image is read, or the saved file could lack the
                // latest drawing.
                colourPicture->endPainting();
                result = colourPicture->image().convertToFormat(QImage::Format_RGB888).save(args.colourFile, "BMP");
            }
            if (result && !args.uvFile.isEmpty()) {
                uvPicture->endPainting();
                result = uvPicture->image().convertToFormat(QImage::Format_RGB888).save(args.uvFile, "BMP");
            }
        } else {
            result = positionAndProcessLabel(context, *layers, labelPicture.get(), label);
        }
        if (!result) {
            // processLabel and the encoders may have left a more exact text, which is kept.
            if (m_failureText.isEmpty())
                m_failureText = QStringLiteral("Label %1 could not be drawn.").arg(print.getLabelCounter().getCurrent());
            return false;
        }
        // A two-sided card is updated once, after its back.
        if (controller.isLinkedWithDB() && !args.preview && (args.side == clsPrinterSettings::psBack || !args.bothSides)
            && printUpdates) {
            const auto records = context.getDataSet() ? context.getDataSet()->getRecords() : nullptr;
            printUpdates(records.get(), record);
        }
    }
    m_pageOutcome = joPrinted;
    return result;
}

// Turns the current cell into a position on the sheet and draws the label there. With no page
// settings or a cell below 1 there is nothing to place, which counts as success.
bool clsPrintEngine::positionAndProcessLabel(clsDrawContext& context, clsCollLayers& layers, DrawSurface* labelPicture,
                                             const LabelArgs& args)
{
    const clsDocument* document = context.getDocument();
    const int cell = context.getPrintContext().getCellCounter().getCurrent();
    if (!document || !document->getPageSettings() || cell < 1)
        return true;
    const auto page = document->getPageSettings();
    const auto stock = page->getTemplateInfo();
    const double labelWidth = page->getDocumentWidth();
    const double labelHeight = page->getDocumentHeight();
    const int rows = stock->getRows();
    const int columns = stock->getColumns();
    // The back's left margin is what the front leaves free on its right. For a page 8500 wide,
    // margin 750, gap 500 and two labels of 3370, the back starts at 8500 - 7990 = 510. Front cell
    // 1 covers 750 to 4120, its back 4380 to 7750, the exact mirror image.
    const double left = args.backSide ? page->getPageWidth()
                                            - (stock->getLeftMargin() + (columns - 1) * stock->getColumnSeparation()
                                               + columns * labelWidth)
                                      : stock->getLeftMargin();
    const int column = getCellColumn(cell, rows, columns, args.backSide, args.downColumns);
    const int row = getCellRow(cell, rows, columns, args.downColumns);
    const double x = (stock->getColumnSeparation() + labelWidth) * (column - 1) + left;
    const double y = (labelHeight + stock->getRowSeparation()) * (row - 1) + stock->getTopMargin();
    return processLabel(context, labelPicture, x, y, labelWidth, labelHeight, column, row, layers, args);
}

// Draws a label's colour pass, black pass, crop marks and ultraviolet panel in that order. A
// failure in these is collected in the context and turned into false at the end.
bool clsPrintEngine::processLabel(clsDrawContext& context, DrawSurface* labelPicture, double x, double y,
                                  double width, double height, int column, int row, clsCollLayers& layers,
                                  const LabelArgs& args)
{
    const clsDocument* document = context.getDocument();
    const auto settings = document->getPrinterSettings();
    double left = 0, right = 0, top = 0, bottom = 0;
    getPrintableAreaOffsets(settings->getPaperMetrics(settings->getPaperNumber()),
                            document->getPageSettings()->getPageOrientation(), left, right, top, bottom);
    const bool onPrinter = context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter;
    // The printer's origin is the corner of its printable area, not of the paper. With offsets of
    // 250 on both sides and no calibration, x = 750 becomes 500, left becomes 0 and right becomes
    // 500, so their sum is unchanged.
    if (onPrinter) {
        x = x - left + settings->getXCalibration();
        y = y - top + settings->getYCalibration();
        right += left;
        bottom += top;
        left = 0;
        top = 0;
    }
    auto device = context.getDrawDevice().getDeviceObject();
    if (!device)
        return false;
    // A label that begins beyond the right or bottom edge cannot show, so it is skipped and
    // counted as done.
    if (x >= device->scaleWidth() || y >= device->scaleHeight())
        return true;
    // A label any of whose passes could not be drawn is not a whole card.
    context.clearDrawFailures();
    auto& attributes = context.getDrawAttributes();
    modWPD::beginPanel(context, DrawAttributes::ppColour);
    // A page printer draws both passes on its one page: the label's shape is clipped once for both.
    const auto target = modWPD::getPrintTarget(context);
    // A target that keeps panels treats colour and black as separate passes, and each then sets
    // its own clip in drawLayersAtPosition.
    const bool onePage = !(target && target->keepsPanels());
    // Remembered because beginLabelClip saves the state of this painter, and the restore after
    // both passes has to undo it on the same one.
    const auto colourPainter = device->painter();
    const bool asPicture = args.asBitmap && labelPicture;
    const bool clipped = onePage && !asPicture && beginLabelClip(context, x, y);
    // Just the colour pass can come from the prepared picture; the black pass is drawn from the
    // layers in both modes.
    if (asPicture) {
        paintLabelPicture(context, *labelPicture, x, y, width, height, args.mirror);
    } else {
        attributes.setCurrentPrintPanel(DrawAttributes::ppColour);
        drawLayersAtPosition(context, x, y, layers, clipped);
        // The panel is put back to all panels after each pass, so later drawing with this context
        // is not held to one.
        attributes.setCurrentPrintPanel(DrawAttributes::ppAllPanels);
    }
    modWPD::beginPanel(context, DrawAttributes::ppBlack);
    attributes.setCurrentPrintPanel(DrawAttributes::ppBlack);
    drawLayersAtPosition(context, x, y, layers, clipped);
    attributes.setCurrentPrintPanel(DrawAttributes::ppAllPanels);
    if (clipped && colourPainter)
        colourPainter->restore();
    device = context.getDrawDevice().getDeviceObject();
    if (!modBorder::drawCropMarks(device.get(), document->getPageSettings().get(), settings->getCropMarks(), left,
                                  right, top, bottom, x, y, width, height, row, column))
        return false;
    // Comes after the crop marks, because on a page printer the ultraviolet pass ends the current
    // page and the marks belong with the label.
    drawUVPanel(context, x, y, width, height, layers, args);
    if (context.hasDrawFailures()) {
        const auto failures = context.getDrawFailures();
        m_failureText = QStringLiteral("Label %1 could not be drawn whole.")
                            .arg(context.getPrintContext().getLabelCounter().getCurrent());
        return false;
    }
    return true;
}

// Saves the painter and limits it to the label's shape at x, y. True means the caller owes one
// restore; false means nothing was saved.
bool clsPrintEngine::beginLabelClip(clsDrawContext& context, double x, double y)
{
    const auto device = context.getDrawDevice().getDeviceObject();
    const clsDocument* document = context.getDocument();
    if (!device || !document)
        return false;
    QPainter* painter = device->painter();
    if (!painter)
        return false;
    const qint32 dx = qint32(wholeUnits(x));
    const qint32 dy = qint32(wholeUnits(y));
    painter->save();
    // Nothing of a label draws outside its shape.
    const QRegion clip = labelClip(*document, *device);
    // Subtracting the pixel of 0 leaves a pure distance, free of the surface's origin. At 0.3
    // pixels per unit an offset of 1500 moves the clip by 450 pixels.
    const int shiftX = qRound(device->toPixelX(dx) - device->toPixelX(0));
    const int shiftY = qRound(device->toPixelY(dy) - device->toPixelY(0));
    const bool pdf = painter->paintEngine() && painter->paintEngine()->type() == QPaintEngine::Pdf;
    // An empty region sets no clip, since clipping to it would hide the whole label. PDF output
    // gets one merged outline instead of the region's many rectangles.
    if (!clip.isEmpty() && pdf)
        painter->setClipPath(labelClipPath(*document, *device).translated(shiftX, shiftY));
    else if (!clip.isEmpty())
        painter->setClipRegion(clip.translated(shiftX, shiftY));
    return true;
}

// Draws the layers once for the current panel. If the caller has already clipped, the state is
// just saved, otherwise the clip is set here; both ways leave one save for the restore below.
bool clsPrintEngine::drawLayersAtPosition(clsDrawContext& context, double x, double y, clsCollLayers& layers,
                                          bool clipped)
{
    const auto device = context.getDrawDevice().getDeviceObject();
    const clsDocument* document = context.getDocument();
    if (!device || !document)
        return false;
    QPainter* painter = device->painter();
    if (!painter)
        return false;
    const qint32 dx = qint32(wholeUnits(x));
    const qint32 dy = qint32(wholeUnits(y));
    // Each pass starts from the same painter state; an unchanged clip is not written again.
    if (clipped)
        painter->save();
    else if (!beginLabelClip(context, x, y))
        return false;
    // The layers are shared by all labels, so they are moved there and back by whole numbers. An x
    // of 750.4 moves them by 750 and back by 750, and no rounding error builds up from label to
    // label.
    layers.move(dx, dy);
    layers.draw(context);
    layers.move(-dx, -dy);
    painter->restore();
    return true;
}

// Returns the label's shape in the surface's pixels, placed at the origin. One result is cached
// and reused while document, pixel size and scale stay the same, as they do from label to label.
QRegion clsPrintEngine::labelClip(const clsDocument& document, const DrawSurface& device)
{
    ClipCache& c = m_clip;
    if (c.document != &document || c.pixelWidth != device.pixelWidth() || c.pixelHeight != device.pixelHeight()
        || c.scaleLeft != device.scaleLeft() || c.scaleTop != device.scaleTop() || c.scaleWidth != device.scaleWidth()
        || c.scaleHeight != device.scaleHeight()) {
        c.document = &document;
        c.pixelWidth = device.pixelWidth();
        c.pixelHeight = device.pixelHeight();
        c.scaleLeft = device.scaleLeft();
        c.scaleTop = device.scaleTop();
        c.scaleWidth = device.scaleWidth();
        c.scaleHeight = device.scaleHeight();
        c.region = document.getPageSettings()->getClipWin32RegionInPixels(&device);
        c.path = QPainterPath();
        // The path derives from the region, so it is dropped along with it and built again when
        // next needed.
        c.hasPath = false;
    }
    return c.region;
}

QPainterPath clsPrintEngine::labelClipPath(const clsDocument& document, const DrawSurface& device)
{
    // Has to come first: it may replace the cached region and clear hasPath, which is tested next.
    const QRegion region = labelClip(document, device);
    if (!m_clip.hasPath) {
        QPainterPath rows;
        rows.addRegion(region);
        // A shaped region consists of many thin rectangles; simplified() merges them, and the
        // result is cached since this is costly.
        m_clip.path = rows.simplified();
        m_clip.hasPath = true;
    }
    return m_clip.path;
}

// Renders one panel of the layers on a white picture. Drawing failures do not make it return
// false; they are added to the caller's context.
bool clsPrintEngine::renderLabelPicture(clsDrawContext& context, DrawSurface& picture, clsCollLayers& layers, int panel)
{
    clsDrawContext copy;
    copy.assignObject(context);
    // This pointer owns nothing, so the picture is not deleted with it. The picture must outlive
    // the copied context, which holds here as both end with this call.
    std::shared_ptr<DrawSurface> device(std::shared_ptr<DrawSurface>(), &picture);
    copy.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, device);
    // The copy may carry earlier failures; clearing them keeps these from being added to the
    // context twice.
    copy.clearDrawFailures();
    picture.backColor = kWhite;
    picture.clearPicture();
    QPainter* painter = picture.painter();
    if (!painter)
        return false;
    painter->save();
    const QRegion clip = labelClip(*context.getDocument(), picture);
    if (!clip.isEmpty())
        painter->setClipRegion(clip);
    copy.getDrawAttributes().setCurrentPrintPanel(panel);
    std::shared_ptr<clsUpdateArea> none;
    layers.translucentDraw(copy, none);
    painter->restore();
    if (copy.hasDrawFailures())
        context.addDrawFailures(copy.getDrawFailures());
    return true;
}

// Paints a finished picture at the label's place. Mirroring makes a new image, so the picture
// itself stays unmirrored and can serve the next label.
bool clsPrintEngine::paintLabelPicture(clsDrawContext& context, DrawSurface& picture, double x, double y,
                                       double width, double height, bool mirror)
{
    picture.endPainting();
    QImage image = picture.image();
    if (image.isNull())
        return false;
    if (mirror)
        image = image.mirrored(true, false);
    return modWPD::paintPicture(context, image, x, y, width, height);
}

// Creates a white picture of the label's size. A width of 3370 at resolution 300 gives 1011
// pixels. A size that rounds to 0 is reported as an error and gives null, which callers must
// check.
std::shared_ptr<DrawSurface> clsPrintEngine::resizePicCard(const clsDocument& document, int resolution)
{
    const double width = document.getPageSettings()->getDocumentWidth();
    const double height = document.getPageSettings()->getDocumentHeight();
    const int pixelsWide = qRound(width * resolution / 1000.0);
    const int pixelsHigh = qRound(height * resolution / 1000.0);
    if (pixelsWide <= 0 || pixelsHigh <= 0 || resolution <= 0) {
        modCLShare::reportError(QStringLiteral("resizePicCard"), 480, QStringLiteral("Can't create AutoRedraw image"));
        return nullptr;
    }
    auto picture = std::make_shared<DrawSurface>(pixelsWide, pixelsHigh, resolution, resolution);
    picture->backColor = kWhite;
    picture->clear();
    // The scale is set to the label's own units, so the layers draw with unchanged coordinates at
    // whatever resolution.
    picture->setScale(0, 0, width, height);
    return picture;
}

// Adds the ultraviolet panel in the way the printer type requires. There is no return value:
// drawing failures reach processLabel through the context, which it checks after this call.
void clsPrintEngine::drawUVPanel(clsDrawContext& context, double x, double y, double width, double height,
                                 clsCollLayers& layers, const LabelArgs& args)
{
    const int type = context.getPrinterType();
    if (!modPrinterKinds::supportsUVPanel(type)
        || !layers.doAnyLayersContainObjectsOnPanel(DrawAttributes::ppUltraviolet) || args.preview)
        return;
    auto& attributes = context.getDrawAttributes();
    const clsDocument& document = *context.getDocument();
    const int dpi = document.getPrinterSettings()->getPrintDPI();
    const auto target = modWPD::getPrintTarget(context);
    const auto cardPrinter = modCardPrinter::getCardPrinter();
    // Gives null if the picture could not be made or painted, so the cases below can skip their
    // output.
    const auto renderUV = [&]() -> std::shared_ptr<DrawSurface> {
        auto picture = resizePicCard(document, dpi);
        if (picture && !renderLabelPicture(context, *picture, layers, DrawAttributes::ppUltraviolet))
            picture.reset();
        return picture;
    };
    switch (type) {
    case modPrinterKinds::ptHIDCard: {
        // The driver reads the UV panel from a 1-bit file named in the page.
        const auto picture = renderUV();
        const QString file = privatePanelFile();
        if (!picture || file.isEmpty() || !target || !cardPrinter)
            break;
        picture->endPainting();
        // The threshold turns pixels plainly black or white, without a dither pattern. The file
        // must stay on disk while the page is open; printOnePage removes it after ending the page.
        if (picture->image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly).save(file, "BMP"))
            cardPrinter->sendUVPanelFile(*target, file);
        break;
    }
    case modPrinterKinds::ptDatacard: {
        // The picture is sent only once the printer has accepted the mode, or it would be printed
        // as ordinary colour.
        if (!target || !cardPrinter || !cardPrinter->setTopCoatMode(*target, true))
            break;
        if (const auto picture = renderUV()) {
            picture->endPainting();
            const QImage mono = picture->image().convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
            // Back to 32 bits for the common paint routine; the pixels are still pure black or
            // white from the step before.
            picture->setImage(mono.convertToFormat(QImage::Format_RGB32));
            paintLabelPicture(context, *picture, x, y, width, height, args.mirror);
        }
        break;
    }
    case modPrinterKinds::ptToppan:
        // Just fills the caller's picture; processPage saves it to the ultraviolet file.
        if (args.uvPicture)
            renderLabelPicture(context, *args.uvPicture, layers, DrawAttributes::ppUltraviolet);
        break;
    default: {
        // A card printer that keeps panels takes the UV panel of this card; a page printer prints
        // it on the page after the label's.
        const bool panels = target && target->keepsPanels();
        // Ends the page that holds the label and opens another for this pass. That new page is the
        // one printOnePage closes later.
        if (!panels && context.getDrawDevice().getDeviceType() == clsDrawDevice::dtPrinter) {
            modWPD::endPage(context);
            if (!modWPD::startPage(context))
                break;
        }
        modWPD::beginPanel(context, DrawAttributes::ppUltraviolet);
        attributes.setCurrentPrintPanel(DrawAttributes::ppUltraviolet);
        if (args.asBitmap) {
            if (const auto picture = renderUV())
                paintLabelPicture(context, *picture, x, y, width, height, args.mirror);
        } else {
            // Called without the clipped flag, because processLabel has already restored its clip
            // and this pass needs its own.
            drawLayersAtPosition(context, x, y, layers);
        }
        break;
    }
    }
    attributes.setCurrentPrintPanel(DrawAttributes::ppAllPanels);
}

// Encodes chip, RFID tag and stripe in turn and stops at the first failure. A step that does not
// apply to the card or printer answers true, so the next one still runs.
bool clsPrintEngine::encodeCard(clsDrawContext& context, ToppanUtilities* toppan)
{
    if (!printIntegratedChip(context))
        return false;
    if (!printRFID(context))
        return false;
    return printMagStripe(context, toppan);
}

namespace {
// Stores and reports the text, with a general one if none was given. It returns false in all cases
// so that callers can return its result directly.
bool encodingFailed(const QString& procedure, const QString& error, QString& failureText)
{
    failureText = error.isEmpty() ? QStringLiteral("The card could not be encoded.") : error;
    modCLShare::reportError(procedure, 5, failureText);
    return false;
}
} // namespace

// Writes the chip if it is ready and the printer can do it. A device other than the printer, such
// as a preview picture, is answered with true and no encoding.
bool clsPrintEngine::printIntegratedChip(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto chip = document->getIDModules()->getIntegratedChip();
    if (!isChipEncodingReady(*chip) || !modPrinterKinds::supportsChipEncoding(context.getPrinterType()))
        return true;
    if (context.getDrawDevice().getDeviceType() != clsDrawDevice::dtPrinter)
        return true;
    modRFID::installEncodingSteps();
    if (!chip->draw(context))
        return encodingFailed(QStringLiteral("clsPrintEngine.printIntegratedChip"), QString(), m_failureText);
    return true;
}

bool clsPrintEngine::printRFID(clsDrawContext& context)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto modules = document->getIDModules();
    if (!modules->isRFIDEnabled() || !modPrinterKinds::supportsRFIDEncoding(context.getPrinterType()))
        return true;
    if (context.getDrawDevice().getDeviceType() != clsDrawDevice::dtPrinter)
        return true;
    modRFID::installEncodingSteps();
    bool error = false;
    // Success is told through the error flag, so it has to start as false.
    modules->getRFIDChip()->draw(context, error);
    if (error)
        return encodingFailed(QStringLiteral("clsPrintEngine.printRFID"), QStringLiteral("The RFID tag could not be written."),
                              m_failureText);
    return true;
}

bool clsPrintEngine::printMagStripe(clsDrawContext& context, ToppanUtilities* toppan)
{
    const clsDocument* document = context.getDocument();
    if (!document)
        return false;
    const auto stripe = document->getIDModules()->getMagStripe();
    if (!stripe->isAnyTrackEnabled() || !modPrinterKinds::supportsMagStripeEncoding(context.getPrinterType()))
        return true;
    // Comes before the device test: here the printer is not written to, the tracks are collected
    // through the receiver and handed to the component, which gets them with the card.
    if (toppan && toppan->isInUse()) {
        const clsMagStripe::TrackReceiver receiver = [toppan](const QString& t1, const QString& t2, const QString& t3) {
            toppan->setStripeTracks({t1, t2, t3});
        };
        return stripe->draw(context, &receiver);
    }
    if (context.getDrawDevice().getDeviceType() != clsDrawDevice::dtPrinter)
        return true;
    modRFID::installEncodingSteps();
    // A stripe that was not written leaves the card unfinished, like a failed chip.
    QString error;
    if (!stripe->draw(context, nullptr, &error))
        return encodingFailed(QStringLiteral("clsPrintEngine.printMagStripe"), error, m_failureText);
    return true;
}

// Shared by the job set-up and the chip encoding, so both judge a chip alike.
bool clsPrintEngine::isChipEncodingReady(const clsIntegratedChip& chip)
{
    // The card encoder must accept the settings of a set it encodes; the other methods need no encoder.
    if (!chip.isAnyEncodingEnabled())
        return false;
    // The first set is used if it is to be encoded, otherwise the second. A set that uses a method
    // other than the encoder is ready without further checks.
    const auto set = chip.getChipData()->getEncodeChip() ? chip.getChipData() : chip.getChipData2();
    return set->getEncodingMethod() != clsChipData::emEncoder || modIntegratedChip::isQuendelEncoderConfigured(*set);
}
