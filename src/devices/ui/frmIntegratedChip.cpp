/*
 * Edits a chip's two encoding sets on two tab panels. Loading a chip keeps the caller's object,
 * makes a working copy and fills both panels; the edits then live in the panels until they are
 * gathered into the working copy, which OK copies back into the caller's object. The first panel
 * governs the second: its changes switch the second tab on or off, and its data answers whether
 * the encoder is ready. The document has to be set before the chip, because the panels receive the
 * document pointer while they are being filled.
 */
#include "devices/ui/frmIntegratedChip.h"

#include "devices/modIntegratedChip.h"
#include "devices/ui/wChipData.h"
#include "document/clsChipData.h"
#include "document/clsIntegratedChip.h"
#include "text/ui/modL10Form.h"
#include "util/clsMousePointer.h"
#include "util/modMiscUtilities.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

frmIntegratedChip::frmIntegratedChip(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmIntegratedChip"));
    setWindowTitle(QStringLiteral("Contact and Contactless Chip Encoding"));
    auto* layout = new QVBoxLayout(this);
    lblInstructions = new QLabel(QStringLiteral("Configure contact or contactless chip encoding below."), this);
    lblInstructions->setObjectName(QStringLiteral("lblInstructions"));
    layout->addWidget(lblInstructions);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    wChipData1 = new wChipData(SSTab1);
    wChipData1->setObjectName(QStringLiteral("wChipData"));
    wChipData2 = new wChipData(SSTab1);
    wChipData2->setObjectName(QStringLiteral("wChipData2"));
    SSTab1->addTab(wChipData1, QStringLiteral("Encoder 1"));
    SSTab1->addTab(wChipData2, QStringLiteral("Encoder 2"));
    layout->addWidget(SSTab1, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* b : {cmdOk, cmdCancel, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(wChipData1, &wChipData::eveSettingsChanged, this, &frmIntegratedChip::updateSecondTab);
    // The second set's configuration asks whether the first set's encoder is ready.
    connect(wChipData2, &wChipData::eveIsEncoderInPrinter, this, [this](bool& inPrinter) {
        // The answer travels back through the reference. That works because both objects live in
        // one thread, so the lambda runs before the emit returns.
        inPrinter = modIntegratedChip::isQuendelEncoderConfigured(*wChipData1->getChipData());
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmIntegratedChip::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    modL10::localizeForm(this);
}

void frmIntegratedChip::setOriginalObject(std::shared_ptr<clsIntegratedChip> chip)
{
    // The caller's object is shared, not copied, so that OK can write into it. A null chip is
    // replaced by a new one because the lines below dereference it.
    m_original = chip ? std::move(chip) : std::make_shared<clsIntegratedChip>();
    m_working = std::make_shared<clsIntegratedChip>();
    m_working->assignObject(*m_original);
    {
        clsMousePointer pointer;
        wChipData1->initializeControl(m_original->getChipData().get(), m_document, SSTab1->tabText(0), false);
        wChipData2->initializeControl(m_original->getChipData2().get(), m_document, SSTab1->tabText(1), true);
    }
    // Sets the tab for the chip just loaded instead of relying on a change signal from the panel.
    updateSecondTab();
}

void frmIntegratedChip::updateSecondTab()
{
    const auto first = wChipData1->getChipData();
    // Index 1 is the second tab. Both conditions are needed: with encoding on but empty encoder
    // settings in the first set, the tab stays disabled.
    SSTab1->setTabEnabled(1, first->getEncodeChip() && !first->getQuendelEncoderSettings().isEmpty());
}

std::shared_ptr<clsIntegratedChip> frmIntegratedChip::fetchCurrentObject()
{
    if (!m_working)
        setOriginalObject(nullptr);
    m_working->setChipData(wChipData1->getChipData().get());
    m_working->setChipData2(wChipData2->getChipData().get());
    // Has to follow both setters, since storing the second set brings in its panel's own flag.
    // Just the flag is switched off here; the set's other values are not touched.
    if (!m_working->getChipData()->getEncodeChip())
        m_working->getChipData2()->setEncodeChip(false);
    return m_working;
}

void frmIntegratedChip::cmdOK_Click()
{
    // Only the first set is checked: the second is offered only behind a configured encoder.
    if (!wChipData1->isInputValid())
        return;
    m_exitStatus = true;
    // Without a loaded chip there is nothing to write back, and the dialog is simply accepted. The
    // refit comes after the assignment so that it works on the new content.
    if (m_original) {
        m_original->assignObject(*fetchCurrentObject());
        // Refit the bounds (code 11, no text), as every property dialog asks on OK.
        m_original->setProperty(11, QString());
    }
    accept();
}
