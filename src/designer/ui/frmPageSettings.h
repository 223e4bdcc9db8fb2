#pragma once

#include <QDialog>

#include <memory>

class QPushButton;
class clsPageSettings;
class wPageSetup;

// The stock of a document (card or label size and layout) on a copy of its page settings; the
// launcher copies the copy back only after OK.
class frmPageSettings : public QDialog
{
    Q_OBJECT
public:
    explicit frmPageSettings(QWidget* parent = nullptr);
    ~frmPageSettings() override;

    bool GetExitStatus() const { return m_exitStatus; }
    // Takes a copy of the settings and shows its stock; none puts new default settings into the reference.
    void setPageSetting(std::shared_ptr<clsPageSettings>& settings);
    std::shared_ptr<clsPageSettings> getPageSettings() const { return m_pageSettings; }
    void setPrinterName(const QString& name);
    QString getPrinterName() const;

    wPageSetup* wPageSetup1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void loadPageSetupControl();
    void storePageSetupControl();
    void selectTemplateClicked();

    std::shared_ptr<clsPageSettings> m_pageSettings;
    bool m_exitStatus = false;
};
