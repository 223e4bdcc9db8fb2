#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsTemplateInfo;
class wMeasuringUnit;
class wTextbox;

// "Continuous Feed Wizard": a label size, a printer and one of its papers on which such labels run
// one after another; Finish makes the stock one column of labels without margins or gaps, as many
// rows as fit on the paper. Works on its own copy of the caller's stock.
class frmContinuousFeed : public QDialog
{
    Q_OBJECT
public:
    explicit frmContinuousFeed(QWidget* parent = nullptr);
    ~frmContinuousFeed() override;

    // None given: the caller's variable receives a new default stock first.
    void initializeValuesForContinuousFeed(std::shared_ptr<clsTemplateInfo>& stock, int unit,
                                           const QString& printerName);
    // The wizard's own stock; none after Cancel.
    std::shared_ptr<clsTemplateInfo> getProductInfo() const { return m_stock; }
    bool GetExitStatus() const { return m_exitStatus; }
    int getMeasuringUnit() const;
    QString getPrinterName() const;
    int getPageIndex() const { return m_page; }

    QPushButton* cmdBack;
    QPushButton* cmdNext;
    QPushButton* cmdFinish;
    QPushButton* cmdCancel;
    QPushButton* cmdHelp;
    std::array<QGroupBox*, 3> fraWizard{};
    wTextbox* wtxtLabelWidth;
    wTextbox* wtxtLabelHeight;
    wMeasuringUnit* wmuUnits;
    QComboBox* cboPrinterName;
    QWidget* fraPaper;
    QComboBox* cboPaperSize;
    QLabel* lblLabelsDownValue;
    QLabel* lblNoPaperMatch;

private:
    void showPage(int page);
    void cmdNext_Click();
    void cmdBack_Click();
    void cmdFinish_Click();
    void cmdCancel_Click();
    void fillPaperList();
    bool selectedPaperSize(double& width, double& height) const;
    // Whole paper heights over whole label heights; false when the label height rounds to 0.
    bool labelsDown(double paperHeight, int& rows) const;
    void showLabelsDown();

    std::shared_ptr<clsTemplateInfo> m_stock;
    QString m_printer;
    int m_page = 0;
    bool m_exitStatus = false;
};
