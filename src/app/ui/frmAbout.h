#pragma once

#include <QDialog>

class QFrame;
class QLabel;

// The about window: the product label, the maker's contact block, the build line and a link to
// the maker's home page.
class frmAbout : public QDialog
{
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QFrame* fraWhite = nullptr;
    QFrame* fraBlue = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblProgramTitle = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblBuild = nullptr;
    QLabel* lblProgramCredit = nullptr;
    QLabel* lblWWW = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void lblWWW_Click();

private:
    void Form_Load();
};
