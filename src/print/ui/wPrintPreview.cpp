/*
 * Shows one page of a document as a zoomable, scrollable picture with a toolbar for side, page and
 * zoom. Work runs in two stages: redrawPage renders the current page and side into m_page, and
 * displayPreview scales that image into picPreview, so a zoom change needs the second stage alone.
 * setDocument starts the chain by setting up paging and side before the first rendering. The
 * navigator holds the current page, the controller supplies page and record numbers, and
 * m_eventQueue marks zoom changes made by code so that their signals are ignored. layoutPreview
 * places the picture and scroll bars after each change of size.
 */
#include "print/ui/wPrintPreview.h"

#include "base/modCLShare.h"
#include "data/query/clsWDOQuantity.h"
#include "data/session/clsWDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "platform/DrawSurface.h"
#include "print/clsPrintEngine.h"
#include "print/clsPrintTask.h"
#include "print/modPrint.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "util/clsMousePointer.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
constexpr int kTwipsPerPixel = 15;
// The longest side of the rendered page: 12 inches in twips.
constexpr double kLongestSideTwips = 17280;
// There are 1440 twips to an inch, so a thousandth of an inch is 1.44 twips and a width of 8500
// becomes 12240.
constexpr double kTwipsPerThousandth = 1.44;
// The steps must stay in ascending order: getBestFitZoom keeps the last one that fits, and the
// zoom buttons treat the next index as the next larger step.
const int kZoomSteps[] = {5, 10, 25, 50, 75, 100, 200};

int roundEven(double value) { return int(std::nearbyint(value)); }

QIcon buttonPicture(QStyle* style, const QString& key)
{
    static const QMap<QString, QStyle::StandardPixmap> pictures{
        {QStringLiteral("FRONT SIDE"), QStyle::SP_ArrowLeft},   {QStringLiteral("BACK SIDE"), QStyle::SP_ArrowRight},
        {QStringLiteral("PREVIOUS PAGE"), QStyle::SP_MediaSeekBackward},
        {QStringLiteral("NEXT PAGE"), QStyle::SP_MediaSeekForward},
        {QStringLiteral("ZOOM OUT"), QStyle::SP_ArrowDown},      {QStringLiteral("ZOOM IN"), QStyle::SP_ArrowUp},
    };
    // A key that is not in the map falls back to SP_CustomBase instead of failing.
    return style->standardIcon(pictures.value(key, QStyle::SP_CustomBase));
}
} // namespace

wPrintPreview::wPrintPreview(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("wPrintPreview"));
    setAutoFillBackground(true);
    // Child widgets inherit this darker window colour, which is why the picture gets a white
    // palette of its own below.
    QPalette workspace = palette();
    workspace.setColor(QPalette::Window, palette().color(QPalette::Dark));
    setPalette(workspace);

    // The visible picture lies behind every other child.
    picPreview = new QLabel(this);
    picPreview->setAutoFillBackground(true);
    QPalette white = picPreview->palette();
    white.setColor(QPalette::Window, Qt::white);
    picPreview->setPalette(white);
    picPreview->setScaledContents(false);
    picPreview->hide();

    tlbProperties = new QWidget(this);
    tlbProperties->setAutoFillBackground(true);
    tlbProperties->setPalette(QWidget::palette());
    tlbProperties->setBackgroundRole(QPalette::Button);
    auto* bar = new QHBoxLayout(tlbProperties);
    bar->setContentsMargins(4, 2, 4, 2);
    // The key serves three purposes: object name, index into m_buttons, and the command passed to
    // tlbProperties_ButtonClick. A new button therefore needs the same key in the icon map and in
    // that method.
    const auto addButton = [&](const QString& key, const QString& tip) {
        auto* b = new QToolButton(tlbProperties);
        b->setObjectName(key);
        b->setIcon(buttonPicture(style(), key));
        b->setToolTip(tip);
        b->setAutoRaise(true);
        connect(b, &QToolButton::clicked, this, [this, key] { tlbProperties_ButtonClick(key); });
        m_buttons.insert(key, b);
        bar->addWidget(b);
    };
    const auto addSeparator = [&] {
        auto* line = new QLabel(tlbProperties);
        line->setFrameShape(QFrame::VLine);
        bar->addWidget(line);
    };
    addButton(QStringLiteral("FRONT SIDE"), QStringLiteral("Front Side"));
    addButton(QStringLiteral("BACK SIDE"), QStringLiteral("Back Side"));
    addSeparator();
    addButton(QStringLiteral("PREVIOUS PAGE"), QStringLiteral("Previous"));
    lblPageCaption = new QLabel(QStringLiteral("&Page"), tlbProperties);
    txtPageNumber = new QLineEdit(QStringLiteral("1"), tlbProperties);
    // The validator limits typing to whole numbers up to 999999; the real page count is checked in
    // txtPageNumber_Validate.
    txtPageNumber->setValidator(new QIntValidator(0, 999999, txtPageNumber));
    txtPageNumber->setToolTip(QStringLiteral("Specify Page And Press Enter"));
    txtPageNumber->setMaximumWidth(50);
    txtPageNumber->installEventFilter(this);
    lblPageCaption->setBuddy(txtPageNumber);
    lblOfPages = new QLabel(QStringLiteral("of"), tlbProperties);
    lblPages = new QLabel(QStringLiteral("1"), tlbProperties);
    lblPages->setProperty("tag", QStringLiteral("DNT"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblPageCaption, txtPageNumber, lblOfPages, lblPages})
        bar->addWidget(w);
    addButton(QStringLiteral("NEXT PAGE"), QStringLiteral("Next"));
    addSeparator();
    cboPercent = new QComboBox(tlbProperties);
    cboPercent->setToolTip(QStringLiteral("Zoom Level"));
    cboPercent->setProperty("tag", QStringLiteral("DNT"));
    // Each entry carries its number twice: as item data for the search in selectBestFitZoom and as
    // text with a percent sign, which getZoomPercent reads.
    for (int p : kZoomSteps)
        cboPercent->addItem(QStringLiteral("%1%").arg(p), p);
    // Adding the first item selected it, so the selection is cleared again. Index -1 means that no
    // zoom has been chosen yet and makes getZoomPercent look for the best fit.
    cboPercent->setCurrentIndex(-1);
    bar->addWidget(cboPercent);
    addButton(QStringLiteral("ZOOM OUT"), QStringLiteral("Zoom Out"));
    addButton(QStringLiteral("ZOOM IN"), QStringLiteral("Zoom In"));
    addSeparator();
    cmdClose = new QPushButton(QStringLiteral("&Close"), tlbProperties);
    bar->addWidget(cmdClose);
    bar->addStretch(1);
    // The side buttons are checkable so that showSideState can display the current side as
    // pressed.
    for (const QString& key : {QStringLiteral("FRONT SIDE"), QStringLiteral("BACK SIDE")})
        m_buttons.value(key)->setCheckable(true);

    fraPrintAsGraphics = new QWidget(this);
    fraPrintAsGraphics->setAutoFillBackground(true);
    fraPrintAsGraphics->setBackgroundRole(QPalette::ToolTipBase);
    fraPrintAsGraphics->setFixedHeight(705 / kTwipsPerPixel);
    auto* strip = new QVBoxLayout(fraPrintAsGraphics);
    strip->setContentsMargins(6, 2, 6, 2);
    lblPrintAsGraphicsNote = new QLabel(modProductCaption::captionWarningDocumentContainsGraphicsOnly(), fraPrintAsGraphics);
    lblPrintAsGraphicsNote->setWordWrap(true);
    lblPrintAsGraphicsNote->setForegroundRole(QPalette::ToolTipText);
    wHyperLabel_AutoFix = new QLabel(QStringLiteral("<a href=\"fix\">%1</a>").arg(modProductCaption::captionClickHereAutoFixProblem()),
                                     fraPrintAsGraphics);
    wHyperLabel_AutoFix->setProperty("tag", QStringLiteral("DNT"));
    strip->addWidget(lblPrintAsGraphicsNote);
    strip->addWidget(wHyperLabel_AutoFix);
    fraPrintAsGraphics->hide();

    hsbPreview = new QScrollBar(Qt::Horizontal, this);
    vsbPreview = new QScrollBar(Qt::Vertical, this);
    hsbPreview->hide();
    vsbPreview->hide();

    // Code that changes the index itself holds the queue busy and updates the display on its own,
    // so just a pick by the user is handled here.
    connect(cboPercent, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            resetScrollAndDisplay();
    });
    connect(cmdClose, &QPushButton::clicked, this, &wPrintPreview::closePreview);
    connect(wHyperLabel_AutoFix, &QLabel::linkActivated, this, &wPrintPreview::autoFix);
    connect(txtPageNumber, &QLineEdit::editingFinished, this, &wPrintPreview::txtPageNumber_Validate);
    // Scrolling moves the whole picture label the opposite way: a value of 40 puts its left edge
    // at -40.
    connect(hsbPreview, &QScrollBar::valueChanged, this, [this](int v) { picPreview->move(-v, picPreview->y()); });
    // The vertical offset counts from below the toolbar and the warning strip, not from the top of
    // the widget.
    connect(vsbPreview, &QScrollBar::valueChanged, this,
            [this](int v) { picPreview->move(picPreview->x(), previewTop() - v); });
    // This ends in refreshControls, which looks up the buttons by key, so it must come after all
    // of them have been added.
    syncSideWithDocument();
}

wPrintPreview::~wPrintPreview() = default;

QList<QWidget*> wPrintPreview::getControls() const
{
    return findChildren<QWidget*>();
}

// The order matters: rendering uses the navigator's page and m_side, so paging and side are
// settled first. The warning strip is updated before the picture is laid out because it shifts the
// top of the preview area.
void wPrintPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    m_document = document;
    resetPaging();
    updateGraphicsWarning();
    syncSideWithDocument();
    generatePreview();
}

void wPrintPreview::resetPaging()
{
    if (!m_document)
        return;
    m_controller.setDocument(m_document.get());
    if (const auto session = m_document->getWDOSession())
        m_controller.setRecordset(session->getRecordset().get());
    // The page total is read after the document and recordset have been handed to the controller.
    // With one item per page, the navigator's page number equals the number of the printed page.
    m_navigator.setTotalItems(m_controller.getTotalPagesToPrint());
    m_navigator.setItemsPerPage(1);
}

// Takes the side from the current design, where 1 is the back and any other value counts as the
// front. If there is no current design, m_side keeps its value, but the controls are refreshed
// either way.
void wPrintPreview::syncSideWithDocument()
{
    if (m_document)
        if (const auto designs = m_document->getDesigns())
            if (const auto design = designs->getCurrentDesign())
                m_side = design->getDesignSide() == 1 ? 1 : 0;
    refreshControls();
}

bool wPrintPreview::isDoubleSided() const
{
    if (!m_document)
        return false;
    const auto designs = m_document->getDesigns();
    const auto design = designs ? designs->getCurrentDesign() : nullptr;
    return design && design->getDoubleSided();
}

void wPrintPreview::generatePreview()
{
    if (!m_document)
        return;
    redrawPage();   // a failed rendering keeps the previous image; the display follows all the same
    displayPreview();
    // The signal goes out after the display has been updated, and is held back while the event
    // queue is busy.
    if (!m_eventQueue.isBusy())
        emit previewChanged();
}

// Works out the size of the drawing surface in twips and shrinks large pages in proportion, so
// that the longer side is at most 17280. A page of 8500 by 11000 gives 12240 by 15840 and stays as
// it is; 11000 by 17000 gives 15840 by 24480 and is reduced to 11181 by 17280.
void wPrintPreview::recomputePageSize()
{
    const auto page = m_document ? m_document->getPageSettings() : nullptr;
    if (!page)
        return;
    const double w = page->getPageWidth() * kTwipsPerThousandth;
    const double h = page->getPageHeight() * kTwipsPerThousandth;
    // A page that rounds to zero leaves the previous surface size in place; this also keeps zero
    // out of the divisions below.
    if (roundEven(w) == 0 || roundEven(h) == 0)
        return;
    double width = w;
    double height = h;
    if (std::max(roundEven(w), roundEven(h)) > kLongestSideTwips) {
        if (w > h) {
            width = kLongestSideTwips;
            height = kLongestSideTwips * h / w;
        } else {
            height = kLongestSideTwips;
            width = w * kLongestSideTwips / h;
        }
    }
    m_surfaceTwips = QSize(roundEven(width), roundEven(height));
}

// Renders the current page and side into m_page and returns true if a new image was made. On each
// failing path the image from before remains, so displayPreview still has something to show.
bool wPrintPreview::redrawPage()
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    if (!m_document)
        return false;
    const QImage kept = m_page;
    recomputePageSize();
    // The surface size is still empty if no page size could be worked out so far.
    if (m_surfaceTwips.isEmpty())
        return false;
    const auto page = m_document->getPageSettings();
    // At 15 twips a pixel, 12240 by 15840 twips become 816 by 1056 pixels, which matches the 96
    // dots per inch passed along. The lower bound of 1 keeps a very narrow page from getting a
    // side of zero pixels.
    auto surface = std::make_shared<DrawSurface>(std::max(1, roundEven(double(m_surfaceTwips.width()) / kTwipsPerPixel)),
                                                 std::max(1, roundEven(double(m_surfaceTwips.height()) / kTwipsPerPixel)),
                                                 96, 96);
    // Drawing coordinates run over the page's own width and height, so a page that was shrunk to
    // the size limit is still drawn whole.
    surface->setScale(0, 0, page->getPageWidth(), page->getPageHeight());
    surface->clear();

    const auto session = m_document->getWDOSession();
    // This message is a notice and does not stop the rendering. It appears when a linked
    // database's quantities apply to printing but add up to zero or less.
    if (m_document->isLinkedWithDB() && session) {
        const auto quantity = session->getDBQuantity();
        if (quantity && quantity->getApplyToPrinting() && quantity->getTotalQuantity() <= 0)
            modMessages::showMsgQuantityValuesAreZeros();
    }
    const int current = m_navigator.getCurrentPage();
    // The current page is passed twice, as first and last, because the preview needs a single
    // page.
    const bool drawn = modPrintProgress::spawnPrintTask(PrintTaskRequest::tkPreview, m_document, surface,
                                                       session ? session->getRecordset() : nullptr, current, current,
                                                       m_side, false);
    if (!drawn) {
        // Painting is ended on this path too, before the surface is dropped.
        surface->endPainting();
        m_page = kept;
        return false;
    }
    // The border of the printable area goes on after the page content and so lies on top of it.
    if (const auto settings = m_document->getPrinterSettings()) {
        const PaperMetrics metrics = settings->getPaperMetrics(settings->getPaperNumber());
        clsPrintEngine().drawBorderForPrintableArea(&metrics, surface.get());
    }
    // Painting has to end before the image is taken from the surface.
    surface->endPainting();
    m_page = surface->image();
    return true;
}

// Returns the chosen zoom as a number, so "75%" gives 75. The first call with nothing selected
// picks the best fit, which is why the method can't be const; 100 is the fallback if there is
// still no selection.
int wPrintPreview::getZoomPercent()
{
    if (cboPercent->currentIndex() < 0)
        selectBestFitZoom();
    return cboPercent->currentIndex() < 0 ? 100 : cboPercent->currentText().remove(QLatin1Char('%')).toInt();
}

void wPrintPreview::selectBestFitZoom()
{
    // Holding the queue busy stops the index change from calling resetScrollAndDisplay. That would
    // come back into displayPreview while displayPreview is still waiting for this zoom.
    m_eventQueue.enter();
    // Automatic selection stops at 100 percent, so 200 has to be chosen by the user.
    const int p = std::min(getBestFitZoom(), 100);
    const int index = cboPercent->findData(p);
    // If not even the smallest step fits, the best fit is 0 and is not found in the list. An
    // existing selection is then kept, and otherwise the first entry, 5 percent, is used.
    if (index >= 0)
        cboPercent->setCurrentIndex(index);
    else if (cboPercent->currentIndex() < 0)
        cboPercent->setCurrentIndex(0);
    m_eventQueue.leave();
}

// Finds the largest step at which the page height fits the screen height less the toolbar; width
// is not considered. With a screen of 1080 pixels and a toolbar of 30, 15750 twips are free, so a
// page of 15840 gives 99 percent and the step 75.
int wPrintPreview::getBestFitZoom() const
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const int screenTwips = screen ? screen->geometry().height() * kTwipsPerPixel : 0;
    const int available = screenTwips - tlbProperties->sizeHint().height() * kTwipsPerPixel;
    int fit = m_surfaceTwips.height() <= 0 ? 100 : roundEven(double(available) / m_surfaceTwips.height() * 100);
    // Without a screen the free height is negative, and so would be the percentage.
    fit = std::max(fit, 0);
    int best = 0;
    for (int p : kZoomSteps)
        if (p <= fit)
            best = p;
    return best;
}

void wPrintPreview::displayPreview()
{
    if (m_document && !m_page.isNull())
        mapPage(getZoomPercent());
    // The controls are refreshed last because getZoomPercent may have just selected a zoom step,
    // and the zoom buttons depend on it.
    refreshControls();
}

void wPrintPreview::mapPage(int percent)
{
    clsMousePointer pointer;
    pointer.showWaitingState();
    const int width = roundEven(percent * double(m_page.width()) / 100);
    const int height = roundEven(double(m_page.height()) * percent / 100);
    // Sizes of zero or above 131068 pixels a side are reported and refused, and the picture shown
    // so far stays.
    if (width <= 0 || height <= 0 || width > 32767 * 4 || height > 32767 * 4) {
        pointer.restorePreviousState();
        modCLShare::reportError(QStringLiteral("mapPage"), 480, QStringLiteral("Can't create AutoRedraw image"));
        return;
    }
    // The label must have its new size before layoutPreview runs, which reads it to centre the
    // picture and set the scroll ranges.
    picPreview->resize(width, height);
    layoutPreview();
    // Scaling starts from the full m_page each time, so repeated zooming doesn't add up losses.
    picPreview->setPixmap(QPixmap::fromImage(m_page.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

// Moves one step up the list and redisplays. The queue is busy during the index change, so the
// combo box handler stays quiet and the explicit call below is the one redraw. At the last step
// nothing happens.
void wPrintPreview::zoomInPreview()
{
    m_eventQueue.enter();
    const int index = cboPercent->currentIndex();
    if (index < cboPercent->count() - 1) {
        cboPercent->setCurrentIndex(index + 1);
        resetScrollAndDisplay();
    }
    m_eventQueue.leave();
}

void wPrintPreview::zoomOutPreview()
{
    m_eventQueue.enter();
    const int index = cboPercent->currentIndex();
    // The first step, and an empty selection with index -1, can't go lower.
    if (index > 0) {
        cboPercent->setCurrentIndex(index - 1);
        resetScrollAndDisplay();
    }
    m_eventQueue.leave();
}

void wPrintPreview::resetScrollAndDisplay()
{
    // The bars go back to zero first because layoutPreview places an oversized picture by their
    // values.
    hsbPreview->setValue(0);
    vsbPreview->setValue(0);
    displayPreview();
}

void wPrintPreview::tlbProperties_ButtonClick(const QString& key)
{
    bool moved = false;
    if (key == QLatin1String("FRONT SIDE") || key == QLatin1String("BACK SIDE")) {
        const int side = key == QLatin1String("FRONT SIDE") ? 0 : 1;
        // A new rendering is made just when the side or page really changes; pressing the button
        // of the side already shown costs nothing.
        if (m_side != side) {
            m_side = side;
            generatePreview();
        }
    } else if (key == QLatin1String("PREVIOUS PAGE")) {
        m_navigator.goToPreviousPage(moved);
        if (moved)
            generatePreview();
    } else if (key == QLatin1String("NEXT PAGE")) {
        m_navigator.goToNextPage(moved);
        if (moved)
            generatePreview();
    } else if (key == QLatin1String("ZOOM OUT")) {
        zoomOutPreview();
    } else if (key == QLatin1String("ZOOM IN")) {
        zoomInPreview();
    }
    // A click flips the checked state of a checkable button by itself, so the state is set again
    // from m_side even if nothing else changed.
    showSideState();
}

void wPrintPreview::showPage(int page)
{
    bool moved = false;
    m_navigator.goToPage(page, moved);
    if (moved)
        generatePreview();
}

// Accepts a number from 1 up to the page count shown in lblPages; anything else, such as 0 or an
// empty box, is replaced by the current page number. It is reached both from editingFinished and
// from the Enter key in eventFilter.
void wPrintPreview::txtPageNumber_Validate()
{
    bool ok = false;
    const double n = txtPageNumber->text().toDouble(&ok);
    const int count = lblPages->text().toInt();
    if (ok && n > 0 && n <= count)
        showPage(roundEven(n));
    else
        txtPageNumber->setText(QString::number(m_navigator.getCurrentPage()));
}

bool wPrintPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Enter confirms the page number and goes no further.
    if (watched == txtPageNumber && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtPageNumber_Validate();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void wPrintPreview::updateGraphicsWarning()
{
    const bool show = m_document && modPrint::isNativeCommandMode(m_document.get());
    // isVisibleTo tells whether the strip would show with this widget, so the comparison also
    // works before the preview itself is on screen. The layout is redone just when the strip
    // appears or goes, since that moves the preview's top edge.
    if (show != fraPrintAsGraphics->isVisibleTo(this)) {
        fraPrintAsGraphics->setVisible(show);
        layoutPreview();
    }
}

void wPrintPreview::autoFix()
{
    if (!m_document)
        return;
    // The mode is changed first, then the warning is evaluated again from the document, and the
    // page is rendered anew.
    modPrint::setBitmapPrintMode(m_document.get());
    updateGraphicsWarning();
    generatePreview();
}

// Derives the state of all toolbar controls from the document, the navigator and the zoom index;
// without a document they are disabled. It may run before any zoom is chosen: index -1 leaves
// zooming in possible and zooming out disabled.
void wPrintPreview::refreshControls()
{
    const bool doc = m_document != nullptr;
    const int zoom = cboPercent->currentIndex();
    m_buttons.value(QStringLiteral("PREVIOUS PAGE"))->setEnabled(doc && !m_navigator.isFirstPage());
    m_buttons.value(QStringLiteral("NEXT PAGE"))->setEnabled(doc && !m_navigator.isLastPage());
    for (QWidget* w : std::initializer_list<QWidget*>{lblPageCaption, txtPageNumber, lblOfPages, lblPages, cboPercent})
        w->setEnabled(doc);
    m_buttons.value(QStringLiteral("ZOOM IN"))->setEnabled(doc && zoom < cboPercent->count() - 1);
    m_buttons.value(QStringLiteral("ZOOM OUT"))->setEnabled(doc && zoom > 0);
    for (const QString& key : {QStringLiteral("FRONT SIDE"), QStringLiteral("BACK SIDE")})
        m_buttons.value(key)->setEnabled(doc && isDoubleSided());
    if (doc) {
        txtPageNumber->setText(QString::number(m_navigator.getCurrentPage()));
        lblPages->setText(QString::number(m_controller.getTotalPagesToPrint()));
    }
    showSideState();
}

// For a single-sided design neither side button appears pressed, whatever m_side holds.
void wPrintPreview::showSideState()
{
    const bool both = isDoubleSided();
    m_buttons.value(QStringLiteral("FRONT SIDE"))->setChecked(both && m_side == 0);
    m_buttons.value(QStringLiteral("BACK SIDE"))->setChecked(both && m_side == 1);
}

// Asks the controller for the first and last cell on the current page and turns the first into a
// record number. Returns 0 as long as the controller is not initialized.
int wPrintPreview::getStartRecord() const
{
    if (!m_controller.isInitialized())
        return 0;
    int first = 0;
    int last = 0;
    m_controller.getCellsToPrintOnPage(m_navigator.getCurrentPage(), first, last);
    return m_controller.getRecordNumber(m_navigator.getCurrentPage(), first);
}

int wPrintPreview::getEndRecord() const
{
    if (!m_controller.isInitialized())
        return 0;
    int first = 0;
    int last = 0;
    m_controller.getCellsToPrintOnPage(m_navigator.getCurrentPage(), first, last);
    // Same lookup as for the start record, but with the page's last cell.
    return m_controller.getRecordNumber(m_navigator.getCurrentPage(), last);
}

int wPrintPreview::previewTop() const
{
    // The strip counts as soon as it is set to show, even if this widget is still hidden.
    return tlbProperties->height() + (fraPrintAsGraphics->isVisibleTo(this) ? fraPrintAsGraphics->height() : 0);
}

void wPrintPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A resize moves the picture and adjusts the bars; the image is neither rendered nor scaled
    // again.
    layoutPreview();
}

// Centres the picture in the area below the toolbar, or ties it to the scroll bars where it is too
// large. The bars depend on each other, because each takes room from the other's direction, so
// visibility is settled first and ranges and final position follow.
void wPrintPreview::layoutPreview()
{
    tlbProperties->setGeometry(0, 0, width(), tlbProperties->sizeHint().height());
    picPreview->hide();
    hsbPreview->hide();
    vsbPreview->hide();
    fraPrintAsGraphics->setGeometry(0, tlbProperties->height(), width(), fraPrintAsGraphics->height());
    // Without a document the picture and bars stay hidden; the toolbar and strip have already been
    // placed.
    if (!m_document)
        return;
    const int x = 0;
    const int areaWidth = width();
    const int y = previewTop();
    const int areaHeight = height() - y;
    const int xMax = x + areaWidth - 1;
    const int yMax = y + areaHeight - 1;
    const int pw = picPreview->width();
    const int ph = picPreview->height();
    // A picture 816 wide in an area of 1000 gets a left edge of 92. For an oversized picture this
    // turns negative and is replaced below.
    int left = x + (areaWidth - pw) / 2;
    int top = y + (areaHeight - ph) / 2;
    bool hVisible = false;
    bool vVisible = false;
    int hTop = yMax;
    int vLeft = xMax;
    const int hHeight = hsbPreview->sizeHint().height();
    const int vWidth = vsbPreview->sizeHint().width();
    if (pw > areaWidth) {
        hVisible = true;
        top = y + (areaHeight - ph - hHeight) / 2;
        left = -hsbPreview->value();
        hTop = yMax - hHeight;
    }
    if (ph > areaHeight) {
        vVisible = true;
        left = x + (areaWidth - pw - vWidth) / 2;
        top = y - vsbPreview->value();
        vLeft = xMax - vWidth;
        // The vertical bar narrows the area, so a picture that fitted before may now need the
        // horizontal bar as well.
        if (pw > vLeft) {
            hVisible = true;
            hTop = yMax - hHeight;
        }
    }
    // The reverse case: the horizontal bar may cover the picture's lower edge, which then calls
    // for the vertical bar.
    if (hVisible && top + ph > hTop) {
        vVisible = true;
        vLeft = xMax - vWidth;
        left = x + (areaWidth - pw - vWidth) / 2;
    }
    hsbPreview->setGeometry(0, hTop, areaWidth, hHeight);
    // The vertical bar ends where the horizontal one begins, and its height is kept from going
    // negative in a very low window.
    vsbPreview->setGeometry(vLeft, y, vWidth, std::max(0, hTop - y));
    if (hVisible) {
        // The range is the part of the picture that doesn't fit. With an area 800 wide and a
        // vertical bar of 16, vLeft is 783, so a picture of 816 gives a maximum of 33, a single
        // step of 3 and a page step of 9.
        const int maximum = pw > 32767 ? 32767 : std::max(0, pw - vLeft);
        hsbPreview->setRange(0, maximum);
        hsbPreview->setSingleStep(std::abs(maximum / 16) + 1);
        hsbPreview->setPageStep(std::abs(maximum / 4) + 1);
        hsbPreview->show();
        hsbPreview->raise();
        // The value is read again because setRange may have pulled it into a smaller range.
        left = -hsbPreview->value();
    }
    if (vVisible) {
        // The visible height runs from the top of the area to the horizontal bar, or to the lower
        // edge if that bar is hidden.
        const int maximum = ph > 32767 ? 32767 : std::max(0, ph - (hTop - y));
        vsbPreview->setRange(0, maximum);
        vsbPreview->setSingleStep(std::abs(maximum / 16) + 1);
        vsbPreview->setPageStep(std::abs(maximum / 4) + 1);
        vsbPreview->show();
        vsbPreview->raise();
        top = y - vsbPreview->value();
    }
    picPreview->move(left, top);
    picPreview->show();
    // The picture goes behind its siblings again, so when scrolled it slides under the toolbar,
    // strip and bars.
    picPreview->lower();
}
