#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

// The Ok, Cancel and Help buttons the print dialogs share.
namespace modDialogButtons {

struct Buttons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

// Ok (the default), Cancel and Help, named cmdOk, cmdCancel and cmdHelp.
Buttons makeOkCancelHelp(QWidget* parent = nullptr);
// The three at the right of a row.
QHBoxLayout* makeButtonRow(const Buttons& buttons);
// Cancel hides the dialog with exitStatus false; Help shows the dialog's help topic.
void connectCancelAndHelp(QDialog* dialog, QPushButton* cancel, QPushButton* help, bool& exitStatus);

} // namespace modDialogButtons
