#pragma once

#include "base/infPrintTarget.h"

#include <QPainter>
#include <QPdfWriter>

// A PDF file as a printer: every page of the job is a page of the file. It keeps one copy of each
// page (the engine prints the passes of further copies itself) and no duplex.
class clsPdfPrintTarget : public infPrintTarget
{
public:
    explicit clsPdfPrintTarget(const QString& filePath, int resolution = 300);
    ~clsPdfPrintTarget() override;

    QString getDeviceName() const override { return m_path; }
    int getResolution() const override { return m_resolution; }
    void setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) override;
    QPageSize getPageSize() const override { return m_pageSize; }
    QPageLayout::Orientation getOrientation() const override { return m_orientation; }
    int setCopyCount(int) override { return 1; }
    int getCopyCount() const override { return 1; }
    int getMaxCopies() const override { return 1; }
    bool setDuplex(int duplex) override { return duplex == dxSimplex; }
    int getDuplex() const override { return dxSimplex; }
    bool startJob(const QString& documentName) override;
    bool isJobOpen() const override { return m_writer != nullptr; }
    bool startPage() override;
    bool endPage() override;
    bool endJob() override;
    bool abortJob() override;
    std::shared_ptr<DrawSurface> getSurface() override { return m_surface; }
    QString getLastError() const override { return m_error; }
    bool writesToFile() const override { return true; }

    // Pages written by the last job.
    int getPageCount() const { return m_pages; }

private:
    void applyLayout();

    QString m_path;
    int m_resolution;
    QPageSize m_pageSize{QPageSize::Letter};
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    std::unique_ptr<QPdfWriter> m_writer;
    std::unique_ptr<QPainter> m_painter;
    std::shared_ptr<DrawSurface> m_surface;
    int m_pages = 0;
    bool m_pageOpen = false;
    QString m_error;
};
