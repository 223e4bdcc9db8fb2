#pragma once

#include "devices/infCardPrinter.h"
#include "base/infPrintTarget.h"

#include <QDir>
#include <QImage>

// A card printer that writes what it would print into a folder: for each card (page) its colour
// panel (24 bits per pixel), black (K) and ultraviolet panels (1 bit per pixel) as "card<N>_colour.bmp",
// "card<N>_k.bmp" and "card<N>_uv.bmp", and the stripe tracks of a card printed whole as
// "card<N>_tracks.txt". It can be told to fail from a given card on.
class clsCardPrinterSimulator : public infPrintTarget, public infCardPrinter
{
public:
    explicit clsCardPrinterSimulator(const QString& folder, int resolution = 300);

    // Print target.
    QString getDeviceName() const override { return QStringLiteral("Card Printer Simulator"); }
    int getResolution() const override { return m_resolution; }
    void setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) override;
    QPageSize getPageSize() const override { return m_pageSize; }
    QPageLayout::Orientation getOrientation() const override { return m_orientation; }
    int setCopyCount(int) override { return 1; }
    int getCopyCount() const override { return 1; }
    int getMaxCopies() const override { return 1; }
    bool setDuplex(int duplex) override;
    int getDuplex() const override { return m_duplex; }
    bool startJob(const QString& documentName) override;
    bool isJobOpen() const override { return m_jobOpen; }
    bool startPage() override;
    bool endPage() override;
    bool endJob() override;
    bool abortJob() override;
    void beginPanel(int panel) override;
    bool keepsPanels() const override { return true; }
    std::shared_ptr<DrawSurface> getSurface() override;

    // Card printer.
    bool setTopCoatMode(infPrintTarget& target, bool on) override;
    bool sendUVPanelFile(infPrintTarget& target, const QString& filePath) override;
    bool printCard(const QString& printerName, const QString& frontColour, const QString& frontUV,
                   const QString& backColour, const QString& backUV, const QStringList& tracks) override;

    // The nth card (1-based, counting every card tried) and every later one fail; 0 never.
    void failFromCard(int nth) { m_failFrom = nth; }
    // Only these cards fail.
    void failCards(const QList<int>& cards) { m_failOnly = cards; }
    // The queue the engine waits on before encoded cards.
    void setQueueName(const QString& name) { m_queue = name; }
    QString getQueueName() const override { return m_queue; }
    // The panel files handed to the last printCard.
    QStringList lastPanelFiles() const { return m_lastPanelFiles; }
    // Cards written, jobs ended and aborted so far.
    int cardsPrinted() const { return m_cards; }
    int jobsEnded() const { return m_jobsEnded; }
    int jobsAborted() const { return m_jobsAborted; }
    QString cardFile(int card, const QString& panel) const;

private:
    bool nextCardFails() const
    {
        const int next = m_attempts + 1;
        return (m_failFrom > 0 && next >= m_failFrom) || m_failOnly.contains(next);
    }

    QDir m_folder;
    int m_resolution;
    QPageSize m_pageSize{QSizeF(3.375, 2.125), QPageSize::Inch, QStringLiteral("CR80")};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    int m_duplex = dxSimplex;
    bool m_jobOpen = false;
    bool m_pageOpen = false;
    int m_panel = 1;
    std::shared_ptr<DrawSurface> m_panels[3];
    int m_cards = 0;
    int m_jobsEnded = 0;
    int m_jobsAborted = 0;
    int m_failFrom = 0;
    int m_attempts = 0;
    QList<int> m_failOnly;
    QString m_queue;
    QStringList m_lastPanelFiles;
};
