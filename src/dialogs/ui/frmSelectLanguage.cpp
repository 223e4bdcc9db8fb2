#include "dialogs/ui/frmSelectLanguage.h"

#include "text/modL10.h"
#include "text/ui/modL10Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmSelectLanguage::frmSelectLanguage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectLanguage"));
    setWindowTitle(QStringLiteral("Select Language"));
    auto* layout = new QVBoxLayout(this);
    lblWelcome = new QLabel(QStringLiteral("Select a Language"), this);
    QFont bold = lblWelcome->font();
    bold.setBold(true);
    lblWelcome->setFont(bold);
    layout->addWidget(lblWelcome);
    lblLanguage = new QLabel(QStringLiteral("&Language:"), this);
    layout->addWidget(lblLanguage);
    cboLanguage = new QComboBox(this);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    cboLanguage->setProperty("tag", QStringLiteral("DNT"));
    lblLanguage->setBuddy(cboLanguage);
    layout->addWidget(cboLanguage);
    chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"), this);
    chkShowAtStartup->setObjectName(QStringLiteral("chkShowAtStartup"));
    chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
    chkShowAtStartup->setChecked(true);
    layout->addWidget(chkShowAtStartup);
    auto* buttons = new QDialogButtonBox(this);
    cmdOK = buttons->addButton(QStringLiteral("&Next"), QDialogButtonBox::AcceptRole);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmSelectLanguage::cmdOK_Click);
}

void frmSelectLanguage::InitializeDialog()
{
    modL10::fillBoxWithLanguages(cboLanguage);
    const int current = cboLanguage->findData(modL10::getLanguage());
    cboLanguage->setCurrentIndex(current < 0 ? 0 : current);
    modL10::localizeForm(this);
}

void frmSelectLanguage::cmdOK_Click()
{
    modL10::setShowLanguageChoice(chkShowAtStartup->isChecked());
    modL10::setLanguage(cboLanguage->currentData().toInt());
    m_exitStatus = true;
    accept();
}
