#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QTimeEdit;
class clsAdminLogChoiceDate;

// Edits the date criterion of a log or chart: a custom range, all time, or a period relative to
// the clock's today. Filled from a criterion, validated and read back by its host; it shows no
// message of its own.
class wLogDateRange : public QWidget
{
    Q_OBJECT
public:
    explicit wLogDateRange(QWidget* parent = nullptr);

    QList<QWidget*> getControls() const;
    void WriteValuesToUi(clsAdminLogChoiceDate* criterion, bool includeAllTime = true);
    void ReadValuesFromUi(clsAdminLogChoiceDate* criterion);
    void setAllowOverrideVisibility(bool visible);
    bool isInputValid() const;

    QComboBox* optionBox() const { return cboDateRangeOption; }
    QDateTime shownStart() const;
    QDateTime shownEnd() const;
    bool arePickersEnabled() const;

private:
    void applyOption();

    clsEventQueue m_busy;
    QComboBox* cboDateRangeOption = nullptr;
    QDateEdit* DTPicker_FromDate = nullptr;
    QTimeEdit* DTPicker_FromTime = nullptr;
    QDateEdit* DTPicker_ToDate = nullptr;
    QTimeEdit* DTPicker_ToTime = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QCheckBox* chkAllowOverride = nullptr;
};
