#pragma once

#include "base/infPrintTarget.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

// A printer of this workstation (a CUPS queue) as a print target: the copies the printer makes
// itself, duplex where the printer offers it, the page layout of the job and the queue the engine
// waits on. It lives in the print-support module (print/ui/PrintSupportModule.h); install() is in
// the windows' library.
class clsCupsPrintTarget : public infPrintTarget
{
public:
    // None when no printer of that name is installed.
    static std::shared_ptr<infPrintTarget> make(const QString& printerName);
    // Installs make() as the maker of the printers that are not PDF files.
    static void install();

    explicit clsCupsPrintTarget(const QPrinterInfo& info);
    ~clsCupsPrintTarget() override;

    // The job goes to this PDF file instead of the printer (what the printer would be sent).
    void setOutputFileName(const QString& path) { m_printer.setOutputFileName(path); }

    QString getDeviceName() const override { return m_info.printerName(); }
    QString getQueueName() const override { return m_info.printerName(); }
    QString getPort() const override;
    QString getDriverName() const override { return m_info.makeAndModel(); }
    int getResolution() const override { return m_printer.resolution(); }
    void setPageLayout(const QPageSize& size, QPageLayout::Orientation orientation) override;
    QPageSize getPageSize() const override { return m_printer.pageLayout().pageSize(); }
    QPageLayout::Orientation getOrientation() const override { return m_printer.pageLayout().orientation(); }
    QMarginsF getUnprintableMargins() const override;
    int setCopyCount(int copies) override;
    int getCopyCount() const override { return m_printer.copyCount(); }
    int getMaxCopies() const override;
    bool setDuplex(int duplex) override;
    int getDuplex() const override;
    void setJobOptions(const QMap<QString, QString>& options) override;
    bool startJob(const QString& documentName) override;
    bool isJobOpen() const override { return m_jobOpen; }
    bool startPage() override;
    bool endPage() override;
    bool endJob() override;
    bool abortJob() override;
    std::shared_ptr<DrawSurface> getSurface() override { return m_surface; }
    QString getLastError() const override { return m_error; }

private:
    QPrinterInfo m_info;
    QPrinter m_printer;
    std::unique_ptr<QPainter> m_painter;
    std::shared_ptr<DrawSurface> m_surface;
    bool m_jobOpen = false;
    bool m_pageOpen = false;
    QString m_error;
};
