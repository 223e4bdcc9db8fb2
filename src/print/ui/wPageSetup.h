#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class clsTemplateInfo;
class wHyperLabel;
class wMeasuringUnit;
class wTemplatePreview;
class wTextbox;

// Edits the label of a stock: shape, size and corners, and whether it is arranged on a sheet, with
// a live preview. The host reads the stock back when it closes.
class wPageSetup : public QWidget
{
    Q_OBJECT
public:
    explicit wPageSetup(QWidget* parent = nullptr);
    ~wPageSetup() override;

    // Copies the stock in; none gives a new default stock, handed back.
    void setTemplateInfo(std::shared_ptr<clsTemplateInfo>& stock);
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_stock; }
    void setDisplayUnit(int unit) { m_displayUnit = unit; }
    int getDisplayUnit() const { return m_displayUnit; }
    void setSelectTemplateVisible(bool visible) { m_selectTemplateVisible = visible; }
    void setTemplateGroup(const QString& group) { m_templateGroup = group; }
    QString getTemplateGroup() const { return m_templateGroup; }
    void setPrinterName(const QString& name) { m_printerName = name; }
    QString getPrinterName() const { return m_printerName; }
    void ResetUI();

    QComboBox* cboLabelShape;
    wTextbox* txt_labelwidth;
    wTextbox* txt_labelheight;
    wTextbox* txt_LabelRDW;
    wTextbox* txt_LabelRDH;
    wMeasuringUnit* wMeasuringUnit1;
    QCheckBox* chkLabelsOnSheet;
    QPushButton* cmdConfigureLabelsOnSheet;
    wHyperLabel* wHyperLabel_ContinuousFeed;
    wHyperLabel* wHyperLabel_SelectTemplate;
    wTemplatePreview* wTemplatePreview1;

signals:
    void selectTemplateClicked();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updateControls();
    void showCornerControls(bool show);
    void refreshPreview();
    void cboLabelShape_Click();
    void chkLabelsOnSheet_Click();
    void cmdConfigureLabelsOnSheet_Click();
    void wHyperLabel_ContinuousFeed_Clicked();

    QLabel* lblLabelShape;
    QLabel* lblLabelWidth;
    QLabel* lblLabelHeight;
    QLabel* lblLabelRDW;
    QLabel* lblLabelRDH;
    QGroupBox* fraArrangeOnSheet;
    std::shared_ptr<clsTemplateInfo> m_stock;
    clsEventQueue m_events;
    int m_displayUnit = 1;
    bool m_selectTemplateVisible = false;
    QString m_templateGroup;
    QString m_printerName;
};
