#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/BoxEntries.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QListWidget;
class QVBoxLayout;

// What the group and location pickers share: an option combo (the current item, every item, or
// the checked list), a list with a check box per item, "Select All" and "Allow Override". The
// host pulls the values; the picker raises no events and shows no message.
class wLogChoicePicker : public QWidget
{
    Q_OBJECT
public:
    enum Option : int { optCurrent = 0, optAll = 1, optChosen = 2 };

    bool wkvShowSelectAll() const { return m_showSelectAll; }
    void setWkvShowSelectAll(bool show);
    void setFont(const QFont& font);
    QList<QWidget*> getControls() const;
    void setAllowOverrideVisibility(bool visible);

    // What tests and hosts read.
    QComboBox* optionBox() const { return m_option; }
    QListWidget* itemList() const { return m_list; }
    QCheckBox* selectAllBox() const { return chkSelectAll; }
    QCheckBox* allowOverrideBox() const { return chkAllowOverride; }
    // The names of the checked items, in list order.
    QStringList checkedNames() const;
    // Checks or unchecks the item of this name as a user's click does.
    bool clickItem(const QString& name);

protected:
    wLogChoicePicker(const QString& comboName, const QString& listName, QWidget* parent);

    int countChecked() const;
    QStringList checkedIds() const;
    void fillOptions(const QList<int>& codes, const std::function<QString(int)>& caption);
    void fillItems(const BoxEntries& entries);
    void selectOption(int code);
    int selectedOption() const;
    void checkItemNamed(const QString& name);
    // Shows a stored criterion: its option, its override flag and the items it checks (the
    // current one, all of them, or those chosenNames names).
    void showStoredChoice(int option, bool allowOverride, const std::function<QStringList()>& chosenNames);
    // The rule of the option shown: which parts are enabled and what is checked.
    void applyOption();
    // "Select All" as the list stands: checked when every item is.
    void syncSelectAll();
    virtual bool isControlEnabled() const { return true; }
    // What an option code means (optCurrent, optAll or optChosen); lists without a current item
    // number their options from "all".
    virtual int optionRole(int option) const { return option; }
    // Places whatever sits under the list and returns where the list ends.
    virtual int layoutBelowList(int width, int bottom) { Q_UNUSED(width); return bottom; }
    void layoutParts();
    void resizeEvent(QResizeEvent* event) override;

    clsEventQueue m_busy;
    QString m_currentName;
    bool m_offerCurrent = false;

private:
    void setAllChecked(bool checked);
    void onItemChanged();

    QComboBox* m_option = nullptr;
    QListWidget* m_list = nullptr;
    QCheckBox* chkSelectAll = nullptr;
    QCheckBox* chkAllowOverride = nullptr;
    bool m_showSelectAll = false;
    bool m_allowOverrideVisible = true;
};
