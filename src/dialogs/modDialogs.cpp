#include "dialogs/modDialogs.h"

#include "text/modL10.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace modDialogs {
namespace {
DialogAnswerer& answererRef()
{
    static DialogAnswerer answerer;
    return answerer;
}

bool isHeadless()
{
    return qEnvironmentVariableIsSet("RALLYON_HEADLESS") || !qobject_cast<QApplication*>(QCoreApplication::instance());
}
}

void setDialogAnswerer(DialogAnswerer answerer) { answererRef() = std::move(answerer); }

bool showLanguageOptionDialog()
{
    if (answererRef())
        return answererRef()(QStringLiteral("frmLanguage"));
    if (isHeadless())
        return true;
    // The language choice at start-up; its customise and help buttons come with the language dialog.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmSelectLanguage"));
    dialog.setWindowTitle(QStringLiteral("Select Language"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* lblWelcome = new QLabel(QStringLiteral("Select a Language"), &dialog);
    QFont bold = lblWelcome->font();
    bold.setBold(true);
    lblWelcome->setFont(bold);
    layout->addWidget(lblWelcome);
    auto* lblLanguage = new QLabel(QStringLiteral("&Language:"), &dialog);
    layout->addWidget(lblLanguage);
    auto* cboLanguage = new QComboBox(&dialog);
    cboLanguage->setProperty("tag", QStringLiteral("DNT"));
    lblLanguage->setBuddy(cboLanguage);
    modL10::fillBoxWithLanguages(cboLanguage);
    const int current = cboLanguage->findData(modL10::getLanguage());
    cboLanguage->setCurrentIndex(current < 0 ? 0 : current);
    layout->addWidget(cboLanguage);
    auto* chkShowAtStartup = new QCheckBox(QStringLiteral("&Show at startup"), &dialog);
    chkShowAtStartup->setToolTip(QStringLiteral("Uncheck this box if you don't want to see this window next time"));
    chkShowAtStartup->setChecked(true);
    layout->addWidget(chkShowAtStartup);
    auto* buttons = new QDialogButtonBox(&dialog);
    auto* cmdOk = buttons->addButton(QStringLiteral("&Next"), QDialogButtonBox::AcceptRole);
    cmdOk->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        modL10::setShowLanguageChoice(chkShowAtStartup->isChecked());
        dialog.accept();
    });
    layout->addWidget(buttons);
    modL10::localizeForm(&dialog);
    // Escape (or closing the window) ends the start-up.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    modL10::setLanguage(cboLanguage->currentData().toInt());
    return true;
}

} // namespace modDialogs
