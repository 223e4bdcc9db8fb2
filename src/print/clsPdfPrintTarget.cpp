#include "print/clsPdfPrintTarget.h"

#include "platform/DrawSurface.h"

#include <QFile>

clsPdfPrintTarget::clsPdfPrintTarget(const QString& filePath, int resolution)
    : m_path(filePath), m_resolution(resolution > 0 ? resolution : 300)
{
}

clsPdfPrintTarget::~clsPdfPrintTarget()
{
    if (m_writer)
        endJob();
}

void clsPdfPrintTarget::setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation)
{
    m_pageSize = size;
    m_orientation = orientation;
    if (m_writer)
        applyLayout();
}

void clsPdfPrintTarget::applyLayout()
{
    m_writer->setPageLayout(QPageLayout(m_pageSize, m_orientation, QMarginsF(0, 0, 0, 0)));
}

bool clsPdfPrintTarget::startJob(const QString& documentName)
{
    if (m_writer)
        return false;
    m_writer = std::make_unique<QPdfWriter>(m_path);
    m_writer->setResolution(m_resolution);
    m_writer->setTitle(documentName);
    m_writer->setCreator(QStringLiteral("Rallyon"));
    applyLayout();
    m_pages = 0;
    m_pageOpen = false;
    return true;
}

bool clsPdfPrintTarget::startPage()
{
    if (!m_writer || m_pageOpen)
        return false;
    if (!m_painter) {
        // The painter opens the file with the first page.
        m_painter = std::make_unique<QPainter>();
        if (!m_painter->begin(m_writer.get())) {
            m_error = QStringLiteral("The file %1 cannot be written.").arg(m_path);
            m_painter.reset();
            return false;
        }
    } else if (!m_writer->newPage()) {
        return false;
    }
    m_surface = std::make_shared<DrawSurface>(m_writer.get(), m_painter.get());
    m_pageOpen = true;
    ++m_pages;
    return true;
}

bool clsPdfPrintTarget::endPage()
{
    if (!m_pageOpen)
        return false;
    m_surface.reset();
    m_pageOpen = false;
    return true;
}

bool clsPdfPrintTarget::endJob()
{
    if (!m_writer)
        return false;
    m_surface.reset();
    m_pageOpen = false;
    bool ok = true;
    if (m_painter)
        ok = m_painter->end();
    m_painter.reset();
    m_writer.reset();
    return ok;
}

bool clsPdfPrintTarget::abortJob()
{
    if (!m_writer)
        return false;
    m_surface.reset();
    m_pageOpen = false;
    if (m_painter)
        m_painter->end();
    m_painter.reset();
    m_writer.reset();
    m_pages = 0;
    QFile::remove(m_path);
    return true;
}

namespace modPrintTargets {
namespace {
Maker& maker()
{
    static Maker m;
    return m;
}
} // namespace

void setPrinterTargetMaker(Maker m) { maker() = std::move(m); }

bool isPdfName(const QString& printerName) { return printerName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

std::shared_ptr<infPrintTarget> makeTarget(const QString& printerName)
{
    if (isPdfName(printerName))
        return std::make_shared<clsPdfPrintTarget>(printerName);
    return maker() ? maker()(printerName) : nullptr;
}
} // namespace modPrintTargets
