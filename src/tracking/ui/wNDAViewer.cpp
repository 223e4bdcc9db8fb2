/*
 * Shows an agreement merged with record values and a box to accept it. initializeControl builds
 * the RTF, loads it into the read-only text and clears the acceptance. The box's state passes on
 * through eveAgreementClicked, and an event filter turns a click on the statement into a toggle
 * and reports reading activity through eveMovement.
 */
#include "tracking/ui/wNDAViewer.h"

#include "data/core/clsWDORecordset.h"
#include "objects/clsCompositeField.h"
#include "platform/RichTextBox.h"
#include "platform/RtfCodec.h"
#include "platform/RtfSignatureWriter.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

wNDAViewer::wNDAViewer(QWidget* parent) : QWidget(parent)
{
    txtAgreement = new QTextEdit(this);
    txtAgreement->setReadOnly(true);
    chkAccept = new QCheckBox(this);
    lblStatement = new QLabel(
        QStringLiteral("By clicking here, I acknowledge that I have read and accept the terms of this agreement"), this);
    lblStatement->setWordWrap(true);
    auto* layout = new QGridLayout(this);
    layout->addWidget(txtAgreement, 0, 0, 1, 2);
    layout->addWidget(chkAccept, 1, 0);
    layout->addWidget(lblStatement, 1, 1);
    layout->setColumnStretch(1, 1);
    connect(chkAccept, &QCheckBox::toggled, this, &wNDAViewer::eveAgreementClicked);
    lblStatement->installEventFilter(this);
    txtAgreement->installEventFilter(this);
    // Key presses reach the text edit itself but mouse events go to its viewport, so both are
    // watched. Tracking delivers moves with no button held.
    txtAgreement->viewport()->installEventFilter(this);
    txtAgreement->viewport()->setMouseTracking(true);
}

void wNDAViewer::initializeControl(const clsCompositeField* agreement, clsWDORecordset* records)
{
    // With either argument null the earlier agreement and acceptance stay as they are.
    if (!agreement || !records)
        return;
    // Record values go in as escaped RTF text: a visitor's data cannot change the document.
    QString text = agreement->getCompositeText();
    // Plain text is escaped and wrapped in a minimal RTF document, so the merge below works on one
    // format.
    if (!RtfCodec::isRtf(text))
        text = QStringLiteral("{\\rtf1\\ansi ") + RtfCodec::toRtfText(text) + QLatin1Char('}');
    m_rtf = RtfSignatureWriter::mergeFields(text, [records](const QString& field) {
        // A field the recordset lacks is merged as an empty text.
        return records->doesFieldExist(field) ? std::optional<QString>(records->getFieldValue(field).toString())
                                              : std::optional<QString>(QString());
    });
    RichTextBox box;
    box.setTextRTF(m_rtf);
    // The box is local and its document ends with it, so the edit gets a copy that it owns.
    txtAgreement->setDocument(box.document()->clone(txtAgreement));
    // A new agreement needs a new acceptance. The toggled signal goes out only if the box was
    // checked.
    chkAccept->setChecked(false);
}

void wNDAViewer::refeshUI()
{
    m_rtf.clear();
    txtAgreement->clear();
    chkAccept->setChecked(false);
}

QString wNDAViewer::getAgreementText() const { return txtAgreement->toPlainText(); }

// The search is recursive, so the text edit's inner widgets, such as its viewport, are included.
QList<QWidget*> wNDAViewer::getControls() const { return findChildren<QWidget*>(); }

bool wNDAViewer::isAccepted() const { return chkAccept->isChecked(); }

void wNDAViewer::setFocusToTextBox() { txtAgreement->setFocus(); }

void wNDAViewer::DrawBackground()
{
    int top = 0;
    int left = 0;
    QImage picture;
    emit eveGetBackgroundPicture(top, left, picture);
    if (picture.isNull())
        return;
    QPalette palette = this->palette();
    // Offsets are divided by 15 to get pixels: 1500 becomes 100. The cut has the present size, so
    // a resize needs a new call.
    palette.setBrush(QPalette::Window, QBrush(picture.copy(QRect(QPoint(left / 15, top / 15), size()))));
    setPalette(palette);
    setAutoFillBackground(true);
}

bool wNDAViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblStatement && event->type() == QEvent::MouseButtonRelease)
        chkAccept->setChecked(!chkAccept->isChecked());
    else if ((watched == txtAgreement && event->type() == QEvent::KeyPress)
             || (watched == txtAgreement->viewport() && event->type() == QEvent::MouseMove))
        emit eveMovement();
    // The events are only observed; the base class lets them go on to their widgets, so scrolling
    // and selecting still work.
    return QWidget::eventFilter(watched, event);
}
