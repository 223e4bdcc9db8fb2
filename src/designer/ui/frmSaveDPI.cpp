/*
 * Asks for a resolution and shows the pixel size of the picture it would give. The page size is
 * the shared state: setDocument takes it from the document, then derives the allowed range, the
 * starting value and the labels from it. Each later change of the spin box recomputes the labels
 * from the same page size. After the dialog closes, the caller checks the exit status and reads
 * the resolution from the spin box.
 */
#include "designer/ui/frmSaveDPI.h"

#include "designer/modSaveDPI.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmSaveDPI::frmSaveDPI(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSaveDPI"));
    setWindowTitle(QStringLiteral("Save Options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Please specify the resolution at which the document should be saved:")));
    auto* row = new QHBoxLayout;
    auto* caption = new QLabel(QStringLiteral("Image &Resolution"));
    wSpinTextDPI = new QSpinBox;
    wSpinTextDPI->setObjectName(QStringLiteral("wSpinTextDPI"));
    caption->setBuddy(wSpinTextDPI);
    row->addWidget(caption);
    row->addWidget(wSpinTextDPI);
    row->addWidget(new QLabel(QStringLiteral("dpi (dots per inch)")));
    layout->addLayout(row);
    auto* size = new QGroupBox(QStringLiteral("Image Size"));
    auto* sizeLayout = new QFormLayout(size);
    lblWidth = new QLabel;
    lblWidth->setObjectName(QStringLiteral("lblWidth"));
    lblHeight = new QLabel;
    lblHeight->setObjectName(QStringLiteral("lblHeight"));
    sizeLayout->addRow(QStringLiteral("Width:"), lblWidth);
    sizeLayout->addRow(QStringLiteral("Height:"), lblHeight);
    layout->addWidget(size);
    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, [this] {
        m_exitStatus = true;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    // Connected before the range is set: if the minimum is above the box's initial 0, setRange
    // moves the value and that signal fills the labels for the first time.
    connect(wSpinTextDPI, &QSpinBox::valueChanged, this, &frmSaveDPI::updateImageSize);
    wSpinTextDPI->setSingleStep(modSaveDPI::kResolutionStep);
    // Uses the default page of 1000 by 1000 until setDocument supplies a real one.
    wSpinTextDPI->setRange(modSaveDPI::kMinimumResolution, modSaveDPI::getMaximumResolution(m_pageWidth, m_pageHeight));
}

void frmSaveDPI::setDocument(const clsDocument* document, int defaultResolution)
{
    // Without a document the earlier page size, range and value stay in force.
    if (!document)
        return;
    // Both sizes are stored first, because the range, the clipping and the labels below are worked
    // out from them.
    m_pageWidth = document->getPageSettings()->getDocumentWidth();
    m_pageHeight = document->getPageSettings()->getDocumentHeight();
    // The range has to precede the value, since a spin box limits setValue to its current range:
    // under an old maximum of 300, a default of 600 would end up as 300.
    wSpinTextDPI->setRange(modSaveDPI::kMinimumResolution, modSaveDPI::getMaximumResolution(m_pageWidth, m_pageHeight));
    wSpinTextDPI->setValue(modSaveDPI::clipResolution(defaultResolution, m_pageWidth, m_pageHeight));
    // Called directly because setValue sends no signal when the number stays the same, though the
    // page size may have changed.
    updateImageSize();
}

int frmSaveDPI::getSaveDPI() const { return wSpinTextDPI->value(); }

void frmSaveDPI::updateImageSize()
{
    const QSize size = modSaveDPI::getImageSize(m_pageWidth, m_pageHeight, wSpinTextDPI->value());
    lblWidth->setText(QString::number(size.width()) + QStringLiteral(" pixels"));
    lblHeight->setText(QString::number(size.height()) + QStringLiteral(" pixels"));
}
