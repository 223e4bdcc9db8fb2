#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsItemDescList.h"

#include <QWidget>

class clsPropertyBag;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// A list of item descriptors with New, Edit and Delete beneath it. The control keeps its own copy
// of the descriptors; the host decides each action through the accepted flag of its event. The
// selected item is found by its row, so items of equal names are told apart.
class wItemDescList : public QWidget
{
    Q_OBJECT

public:
    explicit wItemDescList(QWidget* parent = nullptr);
    ~wItemDescList() override;

    void showColumnHeader(bool show);
    void showCommandButtonRow(bool show);
    void setItemDescList(const clsItemDescList* list);
    void setColumnHeaderText(const QString& text);
    void setNoItemsPresentText(const QString& text);
    void setAddCaption(const QString& text);
    void setEditCaption(const QString& text);
    void setDeleteCaption(const QString& text);
    clsItemDescList& getItemDescList() { return m_items; }
    void setBaseName(const QString& name) { m_baseName = name; }
    QString getBaseName() const { return m_baseName; }
    bool containsItems() const { return m_items.getNumberOfItemDescs() > 0; }
    clsItemDescList::DescPtr getSelectedItem() const;
    int getSelectedIndex() const;
    void setSelectedFromID(int id);
    bool setSelectedFromName(const QString& name);
    void setLimitListSize(bool limit);
    bool getlimitListSize() const { return m_limit; }
    void setMaxListSize(int size);
    int getMaxListSize() const { return m_maxSize; }
    void showCommandButtons(bool add, bool edit, bool del);
    QList<QWidget*> getControls() const;
    // Design-time properties kept in the host's property bag.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;
    void createItem();
    void editSelectedItem();
    void deleteSelectedItem();

signals:
    void selectItem(clsItemDesc* itemDesc);
    void addItem(clsItemDesc& itemDesc, bool& accepted);
    void editItem(clsItemDesc& itemDesc, bool& accepted);
    void deleteItem(clsItemDesc& itemDesc, bool& accepted);
    void emptyList();
    void ListChanged(int listAction);

public:
    enum ListAction : int { laAdded = 0, laEdited = 1, laDeleted = 2 };

private:
    void refreshList();
    void refreshCommandStates();
    void selectRow(int index);
    void raiseSelected();

    QTreeWidget* m_lsvItemDescs;
    QWidget* m_fraButtons;
    QPushButton* m_cmdAdd;
    QPushButton* m_cmdEdit;
    QPushButton* m_cmdDelete;
    QGroupBox* m_fraNoItems;
    QLabel* m_lblNoItems;
    clsItemDescList m_items;
    QString m_baseName;
    clsEventQueue m_eventQueue;
    bool m_limit = false;
    int m_maxSize = 0;
    bool m_commandRowShown = true;
};
