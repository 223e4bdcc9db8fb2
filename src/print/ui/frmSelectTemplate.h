#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class clsTemplateInfo;
class wSelectTemplate;

// "Select A Template": one stock chooser with OK, Cancel and Help. OK stores the choice as the
// user's default stock.
class frmSelectTemplate : public QDialog
{
    Q_OBJECT
public:
    explicit frmSelectTemplate(QWidget* parent = nullptr);

    // The dialog opens on the user's default stock; the stock given is neither shown nor changed.
    void initialzieDialog(const std::shared_ptr<clsTemplateInfo>& stock);
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const;
    int getMeasuringUnit() const;
    bool GetExitStatus() const { return m_exitStatus; }

    wSelectTemplate* wSelectTemplate1;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;

private slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    bool m_exitStatus = false;
};
