/*
 * Shows one page of a document as a picture at a time, with a spin box to choose the page.
 * setDocument counts the pages through a temporary clsPrintController and sets the range; from
 * then on each change of the spin box leads to showPage, which has the print task draw into an
 * off-screen surface and puts the result in a label.
 */
#include "print/ui/frmPrintPreview.h"

#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "platform/DrawSurface.h"
#include "print/clsPrintController.h"
#include "print/clsPrintTask.h"
#include "document/clsPrinterSettings.h"
#include "text/ui/modL10Form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// The preview's resolution, dots per inch.
constexpr double kPreviewDpi = 96;
} // namespace

frmPrintPreview::frmPrintPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    txtPage = new QSpinBox(this);
    // Only page 1 can be chosen until setDocument knows the total.
    txtPage->setRange(1, 1);
    lblPages = new QLabel(this);
    lblPages->setProperty("tag", QStringLiteral("DNT"));
    bar->addWidget(new QLabel(QStringLiteral("Page:"), this));
    bar->addWidget(txtPage);
    bar->addWidget(lblPages);
    bar->addStretch(1);
    auto* scroll = new QScrollArea(this);
    imgPage = new QLabel(scroll);
    imgPage->setAlignment(Qt::AlignCenter);
    scroll->setWidget(imgPage);
    scroll->setWidgetResizable(true);
    scroll->setMinimumSize(600, 500);
    layout->addLayout(bar);
    layout->addWidget(scroll, 1);
    connect(txtPage, &QSpinBox::valueChanged, this, &frmPrintPreview::showPage);
    modL10::localizeForm(this);
}

// The document is stored first because setRange can pull the page number down and so raise
// valueChanged, which calls showPage at once. A null document leaves the last picture on screen.
void frmPrintPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    if (!document)
        return;
    clsPrintController controller;
    controller.setDocument(document.get());
    const int total = std::max(1, controller.getTotalPagesToPrint());
    txtPage->setRange(1, total);
    lblPages->setText(QStringLiteral("/ %1").arg(total));
    // Needed because setRange raises no signal when the page number stays the same, as it does for
    // page 1 on first use.
    showPage(txtPage->value());
}

bool frmPrintPreview::showPage(int page)
{
    if (!m_document)
        return false;
    const auto pageSettings = m_document->getPageSettings();
    // The page size is in thousandths of an inch: a width of 8500 gives 8500 * 96 / 1000 = 816
    // pixels. The max keeps the surface at least one pixel wide.
    const int width = std::max(1, qRound(pageSettings->getPageWidth() * kPreviewDpi / 1000.0));
    const int height = std::max(1, qRound(pageSettings->getPageHeight() * kPreviewDpi / 1000.0));
    auto picture = std::make_shared<DrawSurface>(width, height, kPreviewDpi, kPreviewDpi);
    picture->clear();
    const auto session = m_document->getWDOSession();
    const auto settings = m_document->getPrinterSettings();
    // The page number goes in twice, as both ends of the range, so a single page is drawn.
    const bool drawn = modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPreview, m_document, picture,
                                                       session ? session->getRecordset() : nullptr, page, page,
                                                       settings ? settings->getPrintSide() : 0, false);
    // Painting has to be finished before the image is read. The label gets the image even when the
    // task reports false.
    picture->endPainting();
    imgPage->setPixmap(QPixmap::fromImage(picture->image()));
    return drawn;
}
