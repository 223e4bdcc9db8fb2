#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Insert Special Character": every special character with its description; the chosen one's name
// goes into a text between "[[" and "]]".
class frmInsertSpecialChar : public QDialog
{
    Q_OBJECT

public:
    explicit frmInsertSpecialChar(QWidget* parent = nullptr);

    bool GetExitStatus() const { return m_exitStatus; }
    // The name in the current row; empty without one.
    QString getSelectedChar() const;

    QTableWidget* msgInsertSpecialChar;
    QPushButton* cmdInsert;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private:
    bool m_exitStatus = false;
};

namespace modSpecialChars {
// The special characters, codes 0 to 127, -1 to -4, then 128 to 255, each with its name and description.
void fillGridWithSpecialChars(QTableWidget* grid);
bool isSpecialChar(int code);
}
