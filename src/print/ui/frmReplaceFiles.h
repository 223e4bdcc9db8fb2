#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The five-button question of an import or export run: Yes, Yes to all, No, No to all, Cancel.
class frmReplaceFiles : public QDialog
{
    Q_OBJECT
public:
    explicit frmReplaceFiles(QWidget* parent = nullptr);
    void initializeUI(const QString& message, const QString& question, const QString& title);
    // The pressed button's index; 4 (Cancel) when the box was closed otherwise.
    int getMessageBoxResult() const { return m_answer; }

    QLabel* lblMessage;
    QLabel* lblQuestion;
    QList<QPushButton*> cmdMsgButtons;

protected:
    void reject() override;

private:
    int m_answer = 4;
};
