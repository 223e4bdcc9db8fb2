#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class clsAdminLogDefinition;
class clsItemDesc;
class clsItemDescList;
class clsPGKeyFields;
class clsPropertyBag;
class wItemDescList;

// The log definitions of the current cardholder group and the shared ones. A user who may define
// logs adds, edits and deletes the custom ones; the built-in logs can only be run.
class wAdminLogDefinitionList : public QWidget
{
    Q_OBJECT
public:
    explicit wAdminLogDefinitionList(QWidget* parent = nullptr);

    // Not kept with the host's design: a host sets it each time it is built.
    bool getwkvShowDescription() const { return m_showDescription; }
    void setwkvShowDescription(bool show);
    // The font of the list and the description; kept with the host's design only where it
    // differs from the host's own font.
    void setFont(const QFont& font);
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    // displayMode 1: a selection is reported to the host (selectLog); otherwise it is described.
    void initializeUI(int currentGroupId, int currentLocationId, int displayMode, int logType, bool cardSourceSpecific);
    void updateData(int currentGroupId, int currentLocationId);
    clsItemDescList& getLogList();
    bool isSetupChanged() const { return m_setupChanged; }
    bool isInputValid() const { return true; }
    void createNewLogDefinition();
    void editSelectedLogDefinition();
    void deleteSelectedLogDefinition();
    bool getIsSelectedLogBuiltIn() const;
    bool selectLogDefinitionByName(const QString& name);
    std::shared_ptr<clsAdminLogDefinition> getSelectedDefinition() const;
    QList<QWidget*> getControls() const;
    void ResetUI();

    wItemDescList* itemList() const { return wItemDescList1; }
    int count() const;

signals:
    void selectLog(std::shared_ptr<clsAdminLogDefinition> definition);
    void modifiedLog(std::shared_ptr<clsAdminLogDefinition> definition);
    void eveRefreshMenu();
    // Before the log-definition editor opens: the host fills the key-field mapping that names the
    // report fields, or replaces it.
    void eveGetKeyFields(std::shared_ptr<clsPGKeyFields>& keyFields);
    void propertyChanged(const QString& key);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void reloadEntries();
    void setCommandButtons();
    void showSelectedDescription(const clsItemDesc* entry);
    void applyFont(const QFont& font);
    std::shared_ptr<clsAdminLogDefinition> definitionOf(const clsItemDesc* entry) const;
    void onSelectItem(clsItemDesc* entry);
    void onAddItem(clsItemDesc& entry, bool& accepted);
    void onEditItem(clsItemDesc& entry, bool& accepted);
    void onDeleteItem(clsItemDesc& entry, bool& accepted);
    std::shared_ptr<clsPGKeyFields> askKeyFields();

    clsEventQueue m_busy;
    bool m_setupChanged = false;
    int m_groupId = 0;
    int m_locationId = 0;
    int m_displayMode = 0;
    int m_logType = 0;
    bool m_cardSourceSpecific = false;
    bool m_showDescription = false;
    // The definitions by ID; the item list holds only copies of its entries.
    QList<std::shared_ptr<clsAdminLogDefinition>> m_definitions;

    wItemDescList* wItemDescList1 = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
};
