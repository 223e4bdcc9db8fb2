#pragma once

#include "reports/ui/wLogChoicePicker.h"

class clsAdminLogChoiceCardSource;
class clsArrayList;

// Chooses cardholder groups: the workstation's current group, every group, or a checked list.
class wLogCardholderGroups : public wLogChoicePicker
{
    Q_OBJECT
public:
    explicit wLogCardholderGroups(QWidget* parent = nullptr);

    bool wkvEnabled() const { return m_enabled; }
    void setWkvEnabled(bool enabled);

    // Items come from the first source that applies: the workstation's groups, the groups the user
    // may use (the default, even when a list is given), the list given, else every group.
    void WriteValuesToUi(clsAdminLogChoiceCardSource* criterion, const QString& currentGroupId, bool offerCurrent,
                         bool workstationList, const clsArrayList* cardSources = nullptr, bool usersGroups = true);
    void ReadValuesFromUi(clsAdminLogChoiceCardSource* criterion);
    bool isAnyCardholderGroupSelected() const { return countChecked() > 0; }

protected:
    bool isControlEnabled() const override { return m_enabled; }

private:
    bool m_enabled = true;
};
