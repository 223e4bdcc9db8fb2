/*
 * Edits the stock of a document on a private copy of the caller's page settings, through one setup
 * panel and its buttons. setPageSetting copies the caller's values in and loads the panel; Ok
 * writes the panel's stock back into that copy, and the caller then reads the exit status and the
 * copy. The display unit takes another path: Ok puts it straight into the workstation options, not
 * into the copy. The copy exists only once setPageSetting has run, so that call has to come before
 * the dialog is shown.
 */
#include "designer/ui/frmPageSettings.h"

#include "base/modApp.h"
#include "base/modDialogs.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "print/ui/wPageSetup.h"
#include "text/modProductCaption.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/clsWorkstation.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmPageSettings::frmPageSettings(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPageSettings"));
    setWindowTitle(QStringLiteral("Page Settings"));
    auto* layout = new QVBoxLayout(this);
    wPageSetup1 = new wPageSetup(this);
    wPageSetup1->setObjectName(QStringLiteral("wPageSetup1"));
    layout->addWidget(wPageSetup1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    for (QPushButton* button : {cmdOK, cmdCancel, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        // The panel is stored before accept, so the copy is up to date by the time a modal caller
        // gets control back.
        storePageSetupControl();
        m_exitStatus = true;
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
    });
    connect(wPageSetup1, &wPageSetup::selectTemplateClicked, this, &frmPageSettings::selectTemplateClicked);
}

frmPageSettings::~frmPageSettings() = default;

void frmPageSettings::setPageSetting(std::shared_ptr<clsPageSettings>& settings)
{
    if (!settings)
        settings = std::make_shared<clsPageSettings>();
    // The copy is created once and refilled on later calls, so a pointer handed out by
    // getPageSettings keeps pointing at the current settings.
    if (!m_pageSettings)
        m_pageSettings = std::make_shared<clsPageSettings>();
    m_pageSettings->assignObject(settings.get());
    loadPageSetupControl();
}

void frmPageSettings::setPrinterName(const QString& name) { wPageSetup1->setPrinterName(name); }

QString frmPageSettings::getPrinterName() const { return wPageSetup1->getPrinterName(); }

void frmPageSettings::loadPageSetupControl()
{
    QString noun = modProductCaption::getCardName();
    // The empty check is needed before indexing the first letter. A noun "card" gives a title of
    // "Card Size: " and the product name; without a stock the title ends after the colon.
    if (!noun.isEmpty())
        noun[0] = noun[0].toUpper();
    auto stock = m_pageSettings->getTemplateInfo();
    setWindowTitle(noun + QStringLiteral(" Size: ") + (stock ? stock->getProductName() : QString()));
    wPageSetup1->setTemplateGroup(m_pageSettings->getDocumentGroup());
    // Without workstation options the panel keeps the unit it already has.
    if (const auto workstation = modApp::getWorkstationOptions())
        wPageSetup1->setDisplayUnit(workstation->getDisplayUnits());
    wPageSetup1->setTemplateInfo(stock);
    wPageSetup1->setSelectTemplateVisible(true);
    wPageSetup1->ResetUI();
}

void frmPageSettings::storePageSetupControl()
{
    // A panel without a stock leaves the stock in the copy as it was.
    if (const auto stock = wPageSetup1->getTemplateInfo())
        m_pageSettings->setTemplateInfo(stock.get());
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(wPageSetup1->getDisplayUnit());
}

void frmPageSettings::selectTemplateClicked()
{
    // The chooser works on a second copy, so Cancel there leaves this window's stock as it was.
    auto chosen = std::make_shared<clsPageSettings>();
    chosen->assignObject(m_pageSettings.get());
    // On success the choice goes back through setPageSetting, which reloads the panel and the
    // window title as well as the copy.
    if (modDialogs::showSelectTemplateDialog(chosen.get()))
        setPageSetting(chosen);
}
