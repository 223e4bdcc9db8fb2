#pragma once

#include <QMainWindow>

// The main window of the tracking product. Its task screens, search and timers come with the
// data center itself; for now it is the window the program lives in.
class frmDataCenter : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmDataCenter(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
