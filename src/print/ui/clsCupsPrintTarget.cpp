/*
 * Runs a print job through QPrinter, with a single QPainter that spans all pages of the job. Page
 * layout, copies, duplex and CUPS options are set on the printer object, and startJob() then only
 * records state. The first startPage() opens the painter and later ones ask for a new page, each
 * giving out a fresh drawing surface until endPage(). endJob() or abortJob() closes the painter
 * and clears the job state, so the target can take another job. The two exported C functions at
 * the end are the module's entries.
 */
#include "print/ui/clsCupsPrintTarget.h"

#include "platform/CupsPrinters.h"
#include "platform/DrawSurface.h"
#include "print/ui/PrintSupportModule.h"

#include <QPrintEngine>

namespace {
// The copies a printer that makes copies itself is asked for at most.
constexpr int kMaxPrinterCopies = 999;

// The print engine's property for the job's CUPS options (name, value, name, value …).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// There are 72 points to an inch, so a margin of 18 points gives 18 * 1000 / 72 = 250 thousandths.
double pointsToThousandths(double points) { return points * 1000.0 / 72.0; }
} // namespace

std::shared_ptr<infPrintTarget> clsCupsPrintTarget::make(const QString& printerName)
{
    // Printer settings that name no printer yet (a new workstation's) use the system's default printer.
    const QPrinterInfo info =
        printerName.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull())
        return nullptr;
    return std::make_shared<clsCupsPrintTarget>(info);
}

clsCupsPrintTarget::clsCupsPrintTarget(const QPrinterInfo& info)
    : m_info(info)
    , m_printer(info, QPrinter::HighResolution)
{
    // The engine places everything from the paper's corner.
    m_printer.setFullPage(true);
}

clsCupsPrintTarget::~clsCupsPrintTarget()
{
    // A job still open is finished here, not aborted, so the pages drawn so far are still printed.
    if (m_jobOpen)
        endJob();
}

QString clsCupsPrintTarget::getPort() const
{
    const QString location = m_info.location();
    return location.isEmpty() ? QStringLiteral("Unknown Port") : location;
}

void clsCupsPrintTarget::setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation)
{
    m_printer.setPageSize(size);
    m_printer.setPageOrientation(orientation);
}

QMarginsF clsCupsPrintTarget::getUnprintableMargins() const
{
    const QMarginsF m = m_printer.pageLayout().minimumMargins();
    return QMarginsF(pointsToThousandths(m.left()), pointsToThousandths(m.top()), pointsToThousandths(m.right()),
                     pointsToThousandths(m.bottom()));
}

int clsCupsPrintTarget::getMaxCopies() const
{
    if (!m_printer.supportsMultipleCopies())
        return 1;
    // The queue's own limit where it states one.
    const int queueMax = CupsPrinters::getMaxCopies(m_info.printerName());
    // A queue limit of 1 or less counts as not stated and gives 999; a limit of 50 gives 50, and
    // one of 5000 is cut to 999.
    return queueMax > 1 ? std::min(queueMax, kMaxPrinterCopies) : kMaxPrinterCopies;
}

void clsCupsPrintTarget::setJobOptions(const QMap<QString, QString>& options)
{
    // The print engine's CUPS options travel with this job only; copies and duplex stay with
    // their own setters.
    QStringList pairs;
    // The list is flat, each name followed by its value: copies=2 and media=A4 leave just "media",
    // "A4".
    for (auto it = options.cbegin(); it != options.cend(); ++it) {
        if (it.key() == QLatin1String("copies") || it.key() == QLatin1String("sides"))
            continue;
        pairs << it.key() << it.value();
    }
    if (QPrintEngine* engine = m_printer.printEngine())
        engine->setProperty(kCupsOptions, pairs);
}

int clsCupsPrintTarget::setCopyCount(int copies)
{
    // The result can be lower than the request: 5 copies become 1 where getMaxCopies() gives 1,
    // and 0 or less is raised to 1.
    m_printer.setCopyCount(std::clamp(copies, 1, getMaxCopies()));
    return m_printer.copyCount();
}

bool clsCupsPrintTarget::setDuplex(int duplex)
{
    QPrinter::DuplexMode mode = QPrinter::DuplexNone;
    if (duplex == dxVertical)
        mode = QPrinter::DuplexLongSide;
    else if (duplex == dxHorizontal)
        mode = QPrinter::DuplexShortSide;
    // A refused mode leaves the earlier duplex setting in place. Simplex needs no support from the
    // printer and skips this check.
    if (mode != QPrinter::DuplexNone && !m_info.supportedDuplexModes().contains(mode))
        return false;
    m_printer.setDuplex(mode);
    // The mode is read back, so true means that the printer object really took it.
    return m_printer.duplex() == mode;
}

int clsCupsPrintTarget::getDuplex() const
{
    switch (m_printer.duplex()) {
    case QPrinter::DuplexLongSide: return dxVertical;
    case QPrinter::DuplexShortSide: return dxHorizontal;
    default: return dxSimplex;
    }
}

bool clsCupsPrintTarget::startJob(const QString& documentName)
{
    if (m_jobOpen)
        return false;
    m_printer.setDocName(documentName);
    m_jobOpen = true;
    m_pageOpen = false;
    m_error.clear();
    return true;
}

bool clsCupsPrintTarget::startPage()
{
    // A failed start leaves the job open, so the caller still has to end or abort it.
    if (!m_jobOpen || m_pageOpen)
        return false;
    // begin() already provides the first page, so a three-page job calls begin() once and
    // newPage() twice.
    if (!m_painter) {
        // The painter opens the job on the printer with the first page.
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(&m_printer)) {
            m_error = QStringLiteral("The printer %1 cannot be opened.").arg(m_info.printerName());
            m_painter.reset();
            return false;
        }
    } else if (!m_printer.newPage()) {
        m_error = QStringLiteral("The printer %1 refused a new page.").arg(m_info.printerName());
        return false;
    }
    m_surface = std::make_shared<DrawSurface>(&m_printer, m_painter.get());
    m_pageOpen = true;
    return true;
}

bool clsCupsPrintTarget::endPage()
{
    if (!m_pageOpen)
        return false;
    // Only the surface goes; the painter stays active because ending it would end the whole job.
    m_surface.reset();
    m_pageOpen = false;
    return true;
}

bool clsCupsPrintTarget::endJob()
{
    if (!m_jobOpen)
        return false;
    // The surface works on the painter through a plain pointer, so it is released before the
    // painter is ended and destroyed.
    m_surface.reset();
    m_pageOpen = false;
    m_jobOpen = false;
    // A job without a started page has no painter and ends successfully with nothing sent.
    bool ok = true;
    if (m_painter)
        ok = m_painter->end();
    m_painter.reset();
    return ok;
}

bool clsCupsPrintTarget::abortJob()
{
    if (!m_jobOpen)
        return false;
    m_surface.reset();
    m_pageOpen = false;
    m_jobOpen = false;
    // Nothing of the job reaches the printer.
    if (m_painter) {
        // The abort has to come before end(), which would otherwise complete the job normally.
        m_printer.abort();
        m_painter->end();
    }
    m_painter.reset();
    return true;
}

extern "C" Q_DECL_EXPORT void rallyon_printsupport_make_target(const QString& printerName, std::shared_ptr<infPrintTarget>* target)
{
    *target = clsCupsPrintTarget::make(printerName);
}

extern "C" Q_DECL_EXPORT void rallyon_printsupport_printer_names(QStringList* names)
{
    *names = QPrinterInfo::availablePrinterNames();
}
