#include "dialogs/modDialogs.h"

#include "text/modL10.h"

#include <QApplication>
#include <QComboBox>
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
    // A least language dialog: the offered languages and OK/Cancel.
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("frmLanguage"));
    dialog.setWindowTitle(QStringLiteral("Language"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Language"), &dialog));
    auto* cboLanguage = new QComboBox(&dialog);
    modL10::fillBoxWithLanguages(cboLanguage);
    const int current = cboLanguage->findData(modL10::getLanguage());
    cboLanguage->setCurrentIndex(current < 0 ? 0 : current);
    layout->addWidget(cboLanguage);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    modL10::localizeForm(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    modL10::setLanguage(cboLanguage->currentData().toInt());
    return true;
}

} // namespace modDialogs
