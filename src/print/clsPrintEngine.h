#pragma once

#include "document/clsPrinterSettings.h"
#include "print/ToppanUtilities.h"
#include "render/clsDrawContext.h"

#include <QPainterPath>
#include <QRegion>
#include <QStringList>

#include <functional>
#include <memory>

class DrawSurface;
class QTemporaryDir;
class clsCollLayers;
class clsDocument;
class clsIntegratedChip;
class clsPrinterQueueWait;
class clsWDORecordset;
class infPrintTarget;

// Turns a document into printed pages on the print target its printer settings name: the job
// around the pages (print mode, copies, one job or one job per card, duplex, the card printer's
// component, the wait for an empty printer queue) and each page's labels, drawn panel by panel
// with their records, encodings and crop marks. One engine serves one run.
class clsPrintEngine
{
public:
    using Done = std::function<void(bool printed)>;
    // How a run ended.
    enum Outcome : int { joPrinted = 0, joFailed = 1, joStopped = 2, joCancelled = 3, joPaused = 4 };

    clsPrintEngine();
    ~clsPrintEngine();
    clsPrintEngine(const clsPrintEngine&) = delete;
    clsPrintEngine& operator=(const clsPrintEngine&) = delete;

    // Prints pages first to last of side 0 front, 1 back or 2 both; true when the last page printed
    // and no card failed. Done is called once, at the end; while the run waits for an empty
    // printer queue it returns at once and the window stays live (cancel ends the wait).
    void printPagesAsync(clsDocument* document, int firstPage, int lastPage, int side, bool showPrompts, Done done);
    // The same run for callers without a window: a printer queue that is not empty at once
    // when a card must wait for it fails the run.
    bool printPages(clsDocument* document, int firstPage, int lastPage, int side, bool showPrompts);
    // One page drawn onto the picture; nothing goes to a printer.
    bool previewCurrentPage(const std::shared_ptr<DrawSurface>& picture, clsDocument* document,
                            std::shared_ptr<clsWDORecordset> records, int page, int side, bool showPrompts);
    // The printable area framed on the device, dotted light grey.
    void drawBorderForPrintableArea(const PaperMetrics* metrics, DrawSurface* device);

    // Ends a wait for the printer queue; the run ends as cancelled.
    void cancel();
    // Goes on with a run that paused for the operator's answer (nothing when none did).
    void resume();
    bool isPaused() const { return m_pausedRun != nullptr; }
    bool isWaitingForPrinter() const;
    // The time limit of each wait for an empty printer queue.
    void setQueueTimeLimit(int milliseconds) { m_queueLimitMs = milliseconds; }

    int getOutcome() const { return m_outcome; }
    // The pages (cards) that failed in the last run, by page number.
    QList<int> getFailedPages() const { return m_failedPages; }
    // Why the last run failed, for the caller's message; empty when it did not.
    QString getFailureText() const { return m_failureText; }

private:
    struct Run;
    struct PageArgs
    {
        int side = clsPrinterSettings::psFront;
        int resolution = 300;
        bool asBitmap = false;
        bool mirror = false;
        bool showPrompts = false;
        bool preview = false;
        bool bothSides = false;
        ToppanUtilities* toppan = nullptr;
        QString colourFile;
        QString uvFile;
        bool toppanInUse() const { return toppan && toppan->isInUse(); }
    };
    struct LabelArgs
    {
        bool backSide = false;
        bool downColumns = false;
        bool asBitmap = false;
        bool mirror = false;
        bool preview = false;
        DrawSurface* uvPicture = nullptr;
    };

    void runPages(const std::shared_ptr<Run>& run);
    bool printOnePage(Run& run);
    void finishRun(const std::shared_ptr<Run>& run, bool result);
    void failRun(Run& run, int outcome);
    bool computeCopies(clsDrawContext& context, bool showPrompts, bool jobPerPage, int firstPage, int lastPage,
                       int& pages, int& copies);
    void initializeDrawContext(clsDrawContext& context, clsDocument* document,
                               const std::shared_ptr<clsWDORecordset>& records,
                               const std::shared_ptr<DrawSurface>& device, int drawMode, int deviceType,
                               bool requestUserInput);
    void updateStartPosition(clsDrawContext& context);
    bool setToppanPanelFiles(int side, ToppanUtilities& toppan);
    void removePanelFiles();

    bool processPage(clsDrawContext& context, const PageArgs& args);
    bool positionAndProcessLabel(clsDrawContext& context, clsCollLayers& layers, DrawSurface* labelPicture,
                                 const LabelArgs& args);
    bool processLabel(clsDrawContext& context, DrawSurface* labelPicture, double x, double y, double width,
                      double height, int column, int row, clsCollLayers& layers, const LabelArgs& args);
    // clipped: the caller has already clipped the painter to the label's shape (one clip for
    // both passes of a page printer, so the shape is written to a PDF once per label).
    bool drawLayersAtPosition(clsDrawContext& context, double x, double y, clsCollLayers& layers,
                              bool clipped = false);
    // Saves the painter's state and clips it to the label's shape at (x, y); false when nothing
    // was saved.
    bool beginLabelClip(clsDrawContext& context, double x, double y);
    bool renderLabelPicture(clsDrawContext& context, DrawSurface& picture, clsCollLayers& layers, int panel);
    bool paintLabelPicture(clsDrawContext& context, DrawSurface& picture, double x, double y, double width,
                           double height, bool mirror);
    std::shared_ptr<DrawSurface> resizePicCard(const clsDocument& document, int resolution);
    void drawUVPanel(clsDrawContext& context, double x, double y, double width, double height, clsCollLayers& layers,
                     const LabelArgs& args);
    bool encodeCard(clsDrawContext& context, ToppanUtilities* toppan);
    bool printIntegratedChip(clsDrawContext& context);
    bool printRFID(clsDrawContext& context);
    bool printMagStripe(clsDrawContext& context, ToppanUtilities* toppan);
public:
    // Whether the document's chip is to be encoded: a set is on and, for the card encoder's
    // method, the encoder accepts its settings.
    static bool isChipEncodingReady(const clsIntegratedChip& chip);
private:
    QString privatePanelFile();
    // The label's clip region in the device's pixels, at the label's own origin; the same for every
    // label of a surface of one size, so it is worked out once per size.
    QRegion labelClip(const clsDocument& document, const DrawSurface& device);
    // The same clip as one outline: a PDF page writes it into every drawing state, where a region
    // goes as one rectangle per pixel row of its rounded corners.
    QPainterPath labelClipPath(const clsDocument& document, const DrawSurface& device);

    int m_outcome = joPrinted;
    int m_pageOutcome = joPrinted;
    QList<int> m_failedPages;
    QString m_failureText;
    int m_queueLimitMs = 120000;
    std::unique_ptr<clsPrinterQueueWait> m_wait;
    std::shared_ptr<Run> m_waitingRun;
    std::shared_ptr<Run> m_pausedRun;
    // Where a page that paused for an answer goes on: its label and what the page had set up.
    struct PausedPage
    {
        bool active = false;
        int cell = 0;
        int lastRecord = -1;
        bool freezePrompting = false;
        std::shared_ptr<DrawSurface> labelPicture;
        std::function<void(clsWDORecordset*, int)> printUpdates;
    };
    PausedPage m_pausedPage;
    bool m_mayPause = false;
    std::unique_ptr<QTemporaryDir> m_panelDir;
    QStringList m_cardFiles;
    struct ClipCache
    {
        int pixelWidth = -1;
        int pixelHeight = -1;
        double scaleLeft = 0;
        double scaleTop = 0;
        double scaleWidth = 0;
        double scaleHeight = 0;
        const clsDocument* document = nullptr;
        QRegion region;
        // The region's outline, made when a PDF page first asks for it.
        QPainterPath path;
        bool hasPath = false;
    };
    ClipCache m_clip;
};
