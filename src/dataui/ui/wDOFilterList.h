#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QTextEdit;
class clsItemDesc;
class clsItemDescList;
class clsWDOCommand;
class clsWDOFilter;
class wItemDescList;

// The stored filters of one cardholder group (and those stored for every group), with the match
// condition of the chosen one. Users who may modify stored filters add, edit and delete them
// through the filter dialog; edits and deletes hold the row's lock meanwhile.
class wDOFilterList : public QWidget
{
    Q_OBJECT
public:
    explicit wDOFilterList(QWidget* parent = nullptr);
    ~wDOFilterList() override;

    bool getwkvShowDescription() const { return m_showDescription; }
    void setwkvShowDescription(bool show);
    void initializeUI(int cardSourceId, std::shared_ptr<clsWDOCommand> command);
    clsItemDescList& getFilterList();
    void setFilterList(const clsItemDescList* list);
    QList<QWidget*> getControls() const;

    wItemDescList* itemList() const { return wItemDescList1; }
    QString descriptionText() const;
    QString messageText() const;
    bool isMessageShown() const;

signals:
    void selectFilter(clsItemDesc* item);
    void modifiedFilter(clsItemDesc* item);
    void filterDescriptionShown();

private:
    void reload();
    void showFilterDescription(const clsItemDesc* item);
    void showListMessage();
    void onSelectItem(clsItemDesc* item);
    void onAddItem(clsItemDesc& item, bool& accepted);
    void onEditItem(clsItemDesc& item, bool& accepted);
    void onDeleteItem(clsItemDesc& item, bool& accepted);
    void markFilterChoice();

    std::shared_ptr<clsWDOCommand> m_command;
    int m_cardSourceId = 0;
    bool m_mayModify = false;
    bool m_showDescription = false;
    wItemDescList* wItemDescList1 = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblFilter = nullptr;
    QTextEdit* txtFilterDescription = nullptr;
    QLabel* lblErrorMessage = nullptr;
    clsEventQueue m_eventQueue;
};
