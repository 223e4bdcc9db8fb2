/*
 * Supplies the buttons, captions and button wiring shared by the settings dialogs. A dialog makes
 * its buttons, puts them in a row and connects Cancel and Help here; it connects Ok itself.
 */
#include "print/ui/modDialogButtons.h"

#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace modDialogButtons {

Buttons makeOkCancelHelp(QWidget* parent)
{
    Buttons buttons;
    buttons.ok = new QPushButton(QObject::tr("Ok"), parent);
    buttons.ok->setObjectName(QStringLiteral("cmdOk"));
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(QObject::tr("Cancel"), parent);
    buttons.cancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons.help = new QPushButton(QObject::tr("Help"), parent);
    buttons.help->setObjectName(QStringLiteral("cmdHelp"));
    return buttons;
}

QHBoxLayout* makeButtonRow(const Buttons& buttons)
{
    // The row has no parent yet, so the caller must add it to a layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    row->addWidget(buttons.help);
    return row;
}

void connectCancelAndHelp(QDialog* dialog, QPushButton* cancel, QPushButton* help, bool& exitStatus)
{
    // exitStatus is captured by reference and must live as long as the dialog. With the dialog as
    // context, the connection ends when it is destroyed.
    QObject::connect(cancel, &QPushButton::clicked, dialog, [dialog, &exitStatus] {
        exitStatus = false;
        dialog->hide();
    });
    // Help leaves the dialog open and the exit status untouched.
    QObject::connect(help, &QPushButton::clicked, dialog, [dialog] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(dialog), modMiscUtilities::kHelpContext);
    });
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace modDialogButtons
