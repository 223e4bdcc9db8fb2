#pragma once

#include <QMainWindow>

// The designer's frame window. Its menus, tool bars and document windows come with the designer.
class frmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
};
