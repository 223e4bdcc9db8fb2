/*
 * Puts a stock chooser into a dialog with OK, Cancel and Help, and stores the user's choice when
 * OK is pressed. initialzieDialog has to run first, since it hands the stock to the chooser and
 * makes it build its display; the getters read straight from the chooser, so the dialog holds no
 * stock of its own. OK and Cancel both end in hide(), which leaves the result of exec() at its
 * rejected value, so a caller learns the outcome from GetExitStatus.
 */
#include "print/ui/frmSelectTemplate.h"

#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "document/clsTemplateInfo.h"
#include "print/clsOptionsTemplates.h"
#include "print/ui/wSelectTemplate.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"
#include "workstation/clsWorkstation.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

frmSelectTemplate::frmSelectTemplate(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectTemplate"));
    setWindowTitle(tr("Select A Template"));
    // Made without a parent, like the frame and the buttons below; adding them to the layouts
    // hands their ownership to the dialog.
    wSelectTemplate1 = new wSelectTemplate;
    wSelectTemplate1->setObjectName(QStringLiteral("wSelectTemplate1"));
    auto* fraCmdButtons = new QFrame;
    fraCmdButtons->setObjectName(QStringLiteral("fraCmdButtons"));
    cmdOK = new QPushButton(tr("OK"));
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(tr("Cancel"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdHelp = new QPushButton(tr("Help"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout(fraCmdButtons);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(wSelectTemplate1, 1);
    layout->addWidget(fraCmdButtons);
    resize(520, 460);
    connect(cmdOK, &QPushButton::clicked, this, &frmSelectTemplate::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectTemplate::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmSelectTemplate::cmdHelp_Click);
    modL10::localizeForm(this);
}

void frmSelectTemplate::initialzieDialog(const std::shared_ptr<clsTemplateInfo>& stock)
{
    // The stock goes in before initializeUI, so that it is there when the chooser builds its
    // display.
    wSelectTemplate1->setTemplateInfo(stock);
    wSelectTemplate1->initializeUI();
}

std::shared_ptr<clsTemplateInfo> frmSelectTemplate::getTemplateInfo() const { return wSelectTemplate1->getTemplateInfo(); }

int frmSelectTemplate::getMeasuringUnit() const { return wSelectTemplate1->getMeasuringUnit(); }

void frmSelectTemplate::cmdOK_Click()
{
    // Without user preferences nothing is saved, not even the display unit, yet the dialog still
    // closes as accepted.
    if (auto* preferences = modApp::getUserPreferences()) {
        if (const auto workstation = modApp::getWorkstationOptions())
            workstation->setDisplayUnits(wSelectTemplate1->getMeasuringUnit());
        if (const auto options = preferences->getOptionsTemplates()) {
            options->setCategoryName(wSelectTemplate1->getCategoryName());
            options->setProductName(wSelectTemplate1->getProductName());
        }
    }
    m_exitStatus = true;
    hide();
}

void frmSelectTemplate::cmdCancel_Click() { hide(); }

void frmSelectTemplate::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}
