/*
 * Acts as both a print target and a whole-card printer, writing image files to a folder instead of
 * printing. For drawn cards the order is startJob, startPage, drawing on the surface of the chosen
 * panel, endPage and endJob; printCard instead copies finished panel files and needs no job. Both
 * ways share one attempt counter, which numbers the files and decides which cards fail.
 */
#include "devices/clsCardPrinterSimulator.h"

#include "platform/DrawAttributes.h"
#include "platform/DrawSurface.h"

#include <QFile>
#include <QTextStream>

// A resolution of zero or less falls back to 300.
clsCardPrinterSimulator::clsCardPrinterSimulator(const QString& folder, int resolution)
    : m_folder(folder), m_resolution(resolution > 0 ? resolution : 300)
{
    m_folder.mkpath(QStringLiteral("."));
}

void clsCardPrinterSimulator::setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation)
{
    m_pageSize = size;
    m_orientation = orientation;
}

bool clsCardPrinterSimulator::setDuplex(int duplex)
{
    m_duplex = duplex;
    return true;
}

bool clsCardPrinterSimulator::startJob(const QString&)
{
    if (m_jobOpen)
        return false;
    m_jobOpen = true;
    return true;
}

bool clsCardPrinterSimulator::startPage()
{
    if (!m_jobOpen || m_pageOpen)
        return false;
    QSizeF inches = m_pageSize.size(QPageSize::Inch);
    if (m_orientation == QPageLayout::Landscape)
        inches.transpose();
    // With the default card of 3.375 by 2.125 inches at 300 dots per inch, portrait gives 1013 by
    // 638 dots and landscape 638 by 1013.
    const int w = qRound(inches.width() * m_resolution);
    const int h = qRound(inches.height() * m_resolution);
    for (auto& panel : m_panels)
        panel = std::make_shared<DrawSurface>(w, h, m_resolution, m_resolution);
    m_panel = DrawAttributes::ppColour;
    m_pageOpen = true;
    return true;
}

void clsCardPrinterSimulator::beginPanel(int panel)
{
    // Any other panel, all panels included, draws on the colour panel.
    const bool ownPanel = panel >= DrawAttributes::ppColour && panel <= DrawAttributes::ppUltraviolet;
    m_panel = ownPanel ? panel : DrawAttributes::ppColour;
}

std::shared_ptr<DrawSurface> clsCardPrinterSimulator::getSurface()
{
    // Panels are numbered from 1 and the array from 0. Outside a page there is no surface.
    return m_pageOpen ? m_panels[m_panel - 1] : nullptr;
}

QString clsCardPrinterSimulator::cardFile(int card, const QString& panel) const
{
    return m_folder.filePath(QStringLiteral("card%1_%2").arg(card).arg(panel));
}

bool clsCardPrinterSimulator::endPage()
{
    if (!m_pageOpen)
        return false;
    m_pageOpen = false;
    // Asked before the counter moves, because nextCardFails looks at the attempt after m_attempts.
    // A failed card still uses up its number: if card 2 fails, the files go from card1 to card3.
    const bool fails = nextCardFails();
    const int card = ++m_attempts;
    if (fails) {
        for (auto& panel : m_panels)
            panel.reset();
        return false;
    }
    ++m_cards;
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        m_panels[i]->endPainting();
        const QImage image = m_panels[i]->image();
        // The ribbon's black and ultraviolet panels take a dot or none.
        const QImage out = i == 0 ? image.convertToFormat(QImage::Format_RGB888)
                                  : image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither | Qt::MonoOnly);
        static const char* names[] = {"colour.bmp", "k.bmp", "uv.bmp"};
        // Saving comes before the test of ok, so a failed panel does not keep the remaining ones
        // from being written.
        ok = out.save(cardFile(card, QLatin1String(names[i])), "BMP") && ok;
        m_panels[i].reset();
    }
    return ok;
}

bool clsCardPrinterSimulator::endJob()
{
    if (!m_jobOpen)
        return false;
    // A page still open is finished and written before the job closes.
    if (m_pageOpen)
        endPage();
    m_jobOpen = false;
    ++m_jobsEnded;
    return true;
}

bool clsCardPrinterSimulator::abortJob()
{
    if (!m_jobOpen)
        return false;
    // The open page is dropped without counting as an attempt, so its number goes to the next
    // card.
    m_pageOpen = false;
    for (auto& panel : m_panels)
        panel.reset();
    m_jobOpen = false;
    ++m_jobsAborted;
    return true;
}

bool clsCardPrinterSimulator::setTopCoatMode(infPrintTarget&, bool) { return true; }

bool clsCardPrinterSimulator::sendUVPanelFile(infPrintTarget&, const QString& filePath)
{
    // Sent while the page is still unfinished, so the file takes the number that endPage will give
    // it. QFile::copy does not overwrite, so an existing file of that name makes this fail.
    return QFile::copy(filePath, cardFile(m_attempts + 1, QStringLiteral("uvfile.bmp")));
}

bool clsCardPrinterSimulator::printCard(const QString&, const QString& frontColour, const QString& frontUV,
                                        const QString& backColour, const QString& backUV, const QStringList& tracks)
{
    m_lastPanelFiles = QStringList{frontColour, frontUV, backColour, backUV};
    const bool fails = nextCardFails();
    const int card = ++m_attempts;
    if (fails)
        return false;
    ++m_cards;
    const QList<QPair<QString, QString>> panels{{frontColour, QStringLiteral("colour.bmp")},
                                                {frontUV, QStringLiteral("uv.bmp")},
                                                {backColour, QStringLiteral("back_colour.bmp")},
                                                {backUV, QStringLiteral("back_uv.bmp")}};
    for (const auto& [from, name] : panels)
        if (QFile::exists(from) && !QFile::copy(from, cardFile(card, name)))
            return false;
    QFile file(cardFile(card, QStringLiteral("tracks.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // The temporary stream is flushed when it is destroyed at the end of this statement, while the
    // file is still open.
    QTextStream(&file) << tracks.join(QLatin1Char('\n')) << '\n';
    return true;
}

namespace modCardPrinter {
namespace {
// Created on first use and null until setCardPrinter is called.
std::shared_ptr<infCardPrinter>& printer()
{
    static std::shared_ptr<infCardPrinter> p;
    return p;
}
} // namespace

void setCardPrinter(std::shared_ptr<infCardPrinter> p) { printer() = std::move(p); }
std::shared_ptr<infCardPrinter> getCardPrinter() { return printer(); }
} // namespace modCardPrinter
