#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QFrame;
class QPushButton;
class clsTemplateInfo;
class wMeasuringUnit;
class wSpinText;
class wTemplatePreview;
class wTextbox;

// "Sheet Arrangment": the page size and orientation, margins, labels across and down and the gaps
// between them, on a private copy of a stock description with a picture of the sheet. The copy
// goes back to the caller only on "Ok".
class frmSheetArrangement : public QDialog
{
    Q_OBJECT
public:
    explicit frmSheetArrangement(QWidget* parent = nullptr);
    ~frmSheetArrangement() override;

    // No stock description: one with the stock defaults takes its place and is handed back.
    void Initialize(std::shared_ptr<clsTemplateInfo>& templateInfo, int displayUnit);
    bool GetExitStatus() const { return m_exitStatus; }
    std::shared_ptr<clsTemplateInfo> getTemplateInfo() const { return m_templateInfo; }
    int getDisplayUnit() const { return m_displayUnit; }

    wTextbox* txt_pagewidth = nullptr;
    wTextbox* txt_pageheight = nullptr;
    wTextbox* txt_leftmargin = nullptr;
    wTextbox* txt_topmargin = nullptr;
    wSpinText* wSpinText_Columns = nullptr;
    wSpinText* wSpinText_Rows = nullptr;
    wTextbox* txt_colSeparation = nullptr;
    wTextbox* txt_rowSeparation = nullptr;
    QComboBox* cboPageOrientation = nullptr;
    wMeasuringUnit* wMeasuringUnit1 = nullptr;
    QFrame* fraPagePreview = nullptr;
    wTemplatePreview* wTemplatePreview1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void showSheetValues();
    void refreshLayoutPreview();
    void lengthChanged(wTextbox* box);
    void countChanged();
    void orientationClicked();

    std::shared_ptr<clsTemplateInfo> m_templateInfo;
    int m_displayUnit = 0;
    bool m_exitStatus = false;
    clsEventQueue m_eventQueue;
};
