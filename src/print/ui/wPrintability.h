#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class clsPrintability;
class clsWDOSession;

// Edits a copy of an object's or layer's printability: always, never or when the record matches
// a condition, and the black (K) or ultraviolet (UV) panel. The owner takes the result.
class wPrintability : public QWidget
{
    Q_OBJECT
public:
    explicit wPrintability(QWidget* parent = nullptr);
    ~wPrintability() override;

    QList<QWidget*> getControls() const;
    // Copies the printability in and shows it; nothing happens without both.
    void initializePrintability(clsWDOSession* session, const clsPrintability* printability);
    // The control's own printability with the user's edits.
    clsPrintability* getPrintability() const { return m_printability.get(); }
    // The option captions name what the printability applies to ("object", "layer").
    void setAppliesToCaption(const QString& noun);

    QGroupBox* fraPrintCondition = nullptr;
    QRadioButton* optAlwaysPrint = nullptr;
    QRadioButton* optDoNotPrint = nullptr;
    QRadioButton* optPrintConditionally = nullptr;
    QPushButton* cmdPrintCondition = nullptr;
    QGroupBox* fraPrintPanel = nullptr;
    QCheckBox* chkPrintInKPanel = nullptr;
    QCheckBox* chkPrintInUVPanel = nullptr;

private slots:
    void optAlwaysPrint_Click();
    void optDoNotPrint_Click();
    void optPrintConditionally_Click();
    void chkPrintInKPanel_Click();
    void chkPrintInUVPanel_Click();
    void cmdPrintCondition_Click();

private:
    void setCriteria(int criteria);
    void enableFor(int criteria);
    void writePrintPanelToUI();
    void readPrintPanelFromUI();

    clsEventQueue m_busy;
    clsWDOSession* m_session = nullptr;
    std::unique_ptr<clsPrintability> m_printability;
};
