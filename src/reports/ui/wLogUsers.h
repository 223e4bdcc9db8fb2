#pragma once

#include "reports/ui/wLogChoicePicker.h"

class clsAdminLogChoiceUser;

// Chooses whose operator entries a log shows: the user who runs it, every user, or a checked list.
class wLogUsers : public wLogChoicePicker
{
    Q_OBJECT
public:
    explicit wLogUsers(QWidget* parent = nullptr);

    void WriteValuesToUi(clsAdminLogChoiceUser* criterion);
    void ReadValuesFromUi(clsAdminLogChoiceUser* criterion);
    bool isAnyUserSelected() const { return countChecked() > 0; }
    QList<QWidget*> getControls() const;
};
