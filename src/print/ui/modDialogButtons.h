#pragma once

#include <memory>

class QDialog;
class QHBoxLayout;
class QLabel;
class QString;
class QPushButton;
class QWidget;

// The Ok, Cancel and Help buttons the print dialogs share, their named captions, and the run of a
// settings dialog.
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

// A caption named name whose mnemonic moves to buddy.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy);

// Runs the settings dialog on values; they change only when it is closed with Ok.
template <class Dialog, class Values>
bool runSettingsDialog(std::shared_ptr<Values> values)
{
    Dialog dialog;
    dialog.setObject(values);
    dialog.exec();
    if (!dialog.GetExitStatus())
        return false;
    dialog.getObject(values);
    return true;
}

} // namespace modDialogButtons
