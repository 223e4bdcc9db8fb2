#pragma once

#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <functional>
#include <memory>

class DrawSurface;
class QPagedPaintDevice;

// Where a print job goes: a PDF file (in the model) or a printer (the CUPS target of the windows).
// The engine opens one job, opens and closes its pages and draws on the surface of the open page.
// Sizes are in thousandths of an inch.
class infPrintTarget
{
public:
    enum Duplex : int { dxSimplex = 1, dxVertical = 2, dxHorizontal = 3 };

    virtual ~infPrintTarget() = default;

    // The printer's name (the file's path for a PDF target).
    virtual QString getDeviceName() const = 0;
    // The queue that the job goes to and whose state the engine waits on; empty when there is none.
    virtual QString getQueueName() const { return {}; }
    virtual QString getPort() const { return QStringLiteral("Unknown Port"); }
    virtual QString getDriverName() const { return {}; }
    virtual int getResolution() const = 0;

    // The page of the next pages opened (also between pages).
    virtual void setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) = 0;
    virtual QPageSize getPageSize() const = 0;
    virtual QPageLayout::Orientation getOrientation() const = 0;
    // The unprintable edges of the page: left, top, right, bottom.
    virtual QMarginsF getUnprintableMargins() const { return {}; }

    // The copies the printer makes itself of every page; a target keeps the smaller of the request
    // and getMaxCopies and answers what it kept.
    virtual int setCopyCount(int copies) = 0;
    virtual int getCopyCount() const = 0;
    virtual int getMaxCopies() const = 0;
    // Duplex: 1 simplex, 2 vertical, 3 horizontal; false when the printer does not keep the value.
    virtual bool setDuplex(int duplex) = 0;
    virtual int getDuplex() const = 0;

    // Options of the next job only ("media-source" = "manual" …), already checked against what the
    // printer offers; a PDF target has none.
    virtual void setJobOptions(const QMap<QString, QString>&) {}
    // A job named documentName; false when the printer or file cannot be opened.
    virtual bool startJob(const QString& documentName) = 0;
    virtual bool isJobOpen() const = 0;
    virtual bool startPage() = 0;
    virtual bool endPage() = 0;
    virtual bool endJob() = 0;
    // Discards the open job: nothing of it is printed (a PDF file is removed).
    virtual bool abortJob() = 0;
    // The print panel drawn next (1 colour, 2 black (K), 3 ultraviolet, 0 all): a card printer
    // keeps a surface for each; a page printer draws every panel on its one page.
    virtual void beginPanel(int) {}
    virtual bool keepsPanels() const { return false; }
    // The surface of the open page (of the panel begun), in thousandths of an inch from the page's top-left corner;
    // none while no page is open.
    virtual std::shared_ptr<DrawSurface> getSurface() = 0;
    // The last error, for messages.
    virtual QString getLastError() const { return {}; }
    // A file rather than a printer: one job holds the whole run, because a new job would start
    // the file again.
    virtual bool writesToFile() const { return false; }
};

// The print targets by printer name. Names ending in ".pdf" are PDF files written by the model;
// every other name goes to the maker that the windows install (the CUPS printers), none without it.
namespace modPrintTargets {
using Maker = std::function<std::shared_ptr<infPrintTarget>(const QString& printerName)>;
void setPrinterTargetMaker(Maker maker);
bool isPdfName(const QString& printerName);
std::shared_ptr<infPrintTarget> makeTarget(const QString& printerName);
} // namespace modPrintTargets
