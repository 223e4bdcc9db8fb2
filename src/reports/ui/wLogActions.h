#pragma once

#include "reports/ui/wLogChoicePicker.h"

class QCheckBox;
class clsAdminLogChoiceAction;

// Chooses the logged actions a log shows (all, or a checked list) and their results.
class wLogActions : public wLogChoicePicker
{
    Q_OBJECT
public:
    explicit wLogActions(QWidget* parent = nullptr);

    // The log type is handed to the list filler, which does not use it.
    void WriteValuesToUi(clsAdminLogChoiceAction* criterion, int logType);
    void ReadValuesFromUi(clsAdminLogChoiceAction* criterion);
    bool isAnyActionSelected() const { return countChecked() > 0; }
    bool isAnyResultChecked() const;
    QList<QWidget*> getControls() const;
    QCheckBox* successBox() const { return chkActionResultSuccess; }
    QCheckBox* failedBox() const { return chkActionResultFailed; }

protected:
    int optionRole(int option) const override { return option == 0 ? optAll : optChosen; }
    int layoutBelowList(int width, int bottom) override;

private:
    QCheckBox* chkActionResultSuccess = nullptr;
    QCheckBox* chkActionResultFailed = nullptr;
};
