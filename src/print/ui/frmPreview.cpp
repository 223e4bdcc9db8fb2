/*
 * Shows a document's print preview above a status bar with the record range, the copies and a note
 * on bitmap printing. setDocument passes the document to the preview control, whose previewChanged
 * signal makes displayInformation read the state back and refresh the panels. A filter on the
 * whole application catches Escape and the zoom keys whichever control of the window has the
 * focus. There is no layout object, so resizeEvent places the two parts by hand.
 */
#include "print/ui/frmPreview.h"

#include "data/query/clsWDOQuantity.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "print/modPrint.h"
#include "print/ui/wPrintPreview.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/clsSelectionList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>

frmPreview::frmPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setSizeGripEnabled(true);
    resize(800, 640);
    wPrintPreview1 = new wPrintPreview(this);
    StatusBar1 = new QStatusBar(this);
    // The dialog has its own size grip, so the bar's is turned off.
    StatusBar1->setSizeGripEnabled(false);
    panelRecords = new QLabel(StatusBar1);
    panelRecords->setToolTip(QStringLiteral("Record Number"));
    panelRecords->setProperty("tag", QStringLiteral("DNT"));
    panelCopies = new QLabel(StatusBar1);
    panelCopies->setToolTip(QStringLiteral("Copies"));
    panelCopies->setProperty("tag", QStringLiteral("DNT"));
    panelGrayBox = new QLabel(QStringLiteral("Gray dotted box marks the printable area"), StatusBar1);
    panelGraphics = new QLabel(QStringLiteral("Print document as bitmap to support transparencies"), StatusBar1);
    StatusBar1->addWidget(panelRecords);
    StatusBar1->addWidget(panelCopies);
    StatusBar1->addWidget(panelGrayBox);
    StatusBar1->addWidget(panelGraphics, 1);
    connect(wPrintPreview1, &wPrintPreview::previewChanged, this, &frmPreview::displayInformation);
    connect(wPrintPreview1, &wPrintPreview::closePreview, this, &QDialog::reject);
    // Key preview: the window sees the keys before the focused control, which still gets them.
    qApp->installEventFilter(this);
    refreshWindowState();
    modL10::localizeForm(this);
}

frmPreview::~frmPreview()
{
    // The filter sits on the application, which outlives this window, so it is taken off before
    // the window is torn down.
    qApp->removeEventFilter(this);
}

void frmPreview::setDocument(const std::shared_ptr<clsDocument>& document)
{
    // Set before the preview gets the document, because displayInformation returns early without
    // it if the preview signals a change during the call.
    m_document = document;
    wPrintPreview1->setDocument(document);
    refreshWindowState();
}

// Without a document the status bar is hidden and the title stays as it was.
void frmPreview::refreshWindowState()
{
    StatusBar1->setVisible(m_document != nullptr);
    if (m_document)
        setWindowTitle(modProductCaption::captionPrintPreviewTitle(m_document->getCaption()));
}

void frmPreview::displayInformation()
{
    if (!m_document)
        return;
    const bool dbLinked = m_document->isLinkedWithDB();
    const auto options = m_document->getPrintOptions();
    // A document without print options is shown with 0 copies.
    const int copies = options ? options->getCopies() : 0;
    const int first = wPrintPreview1->getStartRecord();
    const int last = wPrintPreview1->getEndRecord();
    const auto settings = m_document->getPrinterSettings();
    // The bitmap note appears only when the printer is set to native mode and this document cannot
    // be printed that way without a bitmap.
    panelGraphics->setVisible(settings && settings->getPrintMode() == clsPrinterSettings::pmNative
                              && modPrint::needsBitmapMode(m_document.get()));
    const auto session = m_document->getWDOSession();
    // A linked document whose quantity column applies to printing names that column. With 3 copies
    // set, other linked documents show "3 copies/record" and unlinked ones "total copies = 3".
    const auto quantity = session ? session->getDBQuantity() : nullptr;
    if (dbLinked && quantity && quantity->getApplyToPrinting())
        panelCopies->setText(QStringLiteral("copies read from '") + quantity->getQuantityColumn() + QLatin1Char('\''));
    else if (dbLinked)
        panelCopies->setText(QString::number(copies) + QStringLiteral(" copies/record"));
    else
        panelCopies->setText(QStringLiteral("total copies = ") + QString::number(copies));
    // The range, such as "Record: 1 to 4", needs a linked document with a non-empty print
    // selection; otherwise the panel is blanked so that no old range remains.
    const clsSelectionList* selection = session ? session->getPrintSelection() : nullptr;
    if (!dbLinked || !selection || selection->getNumberOfItems() <= 0)
        panelRecords->setText(QString());
    else
        panelRecords->setText(QStringLiteral("Record: %1 to %2").arg(first).arg(last));
}

// Being installed on the application, this sees the events of every object in the program's main
// thread, so it first narrows them down to key presses in this window.
bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !isActiveWindow())
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // One key press can reach the filter several times, for the native window, the focused control
    // and then its parents. Accepting only the focused control handles each press once.
    if (!widget || widget->window() != this || widget != QApplication::focusWidget())
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
        reject();
        // Returning true stops the key here, so the focused control does not act on Escape after
        // the window has been rejected.
        return true;
    }
    // The keypad bit is masked out, so Ctrl with a keypad key passes as plain Ctrl. Ctrl+Shift
    // leaves two bits and does not pass.
    if (m_document && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
        const bool keypad = key->modifiers() & Qt::KeypadModifier;
        switch (key->key()) {
        case Qt::Key_PageDown: wPrintPreview1->zoomInPreview(); break;
        case Qt::Key_PageUp: wPrintPreview1->zoomOutPreview(); break;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            // The equals key zooms in from anywhere, but plus does so only from the keypad; with
            // plain Ctrl a plus key elsewhere is ignored.
            if (key->key() == Qt::Key_Equal || keypad)
                wPrintPreview1->zoomInPreview();
            break;
        case Qt::Key_Minus: wPrintPreview1->zoomOutPreview(); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // isVisibleTo asks whether the bar would show along with the window, so the height is also
    // right for a resize that comes before the window is on screen.
    const int statusHeight = StatusBar1->isVisibleTo(this) ? StatusBar1->sizeHint().height() : 0;
    // In an 800 by 640 window with a bar 22 high, the preview gets 799 by 618 and the bar starts
    // at y 618.
    wPrintPreview1->setGeometry(0, 0, width() - 1, height() - statusHeight);
    StatusBar1->setGeometry(0, height() - statusHeight, width(), statusHeight);
    // Comes last so that the page is drawn for the new size.
    wPrintPreview1->displayPreview();
}
