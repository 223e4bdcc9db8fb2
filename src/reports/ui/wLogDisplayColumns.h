#pragma once

#include "reports/ui/wLogChoicePicker.h"

class clsAdminLogChoiceColumn;
class clsPGKeyFields;

// Chooses the columns a log displays: all, or a checked list. A group's log names its report
// fields after the group's columns and leaves out those it does not map.
class wLogDisplayColumns : public wLogChoicePicker
{
    Q_OBJECT
public:
    explicit wLogDisplayColumns(QWidget* parent = nullptr);

    void WriteValuesToUi(clsAdminLogChoiceColumn* criterion, int logType, bool groupSpecific,
                         const clsPGKeyFields* keyFields);
    void ReadValuesFromUi(clsAdminLogChoiceColumn* criterion);
    bool isAnyDisplayColumnSelected() const { return countChecked() > 0; }
    QList<QWidget*> getControls() const;

protected:
    int optionRole(int option) const override { return option == 0 ? optAll : optChosen; }
};
