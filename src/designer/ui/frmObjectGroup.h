#pragma once

#include "designer/infPropertyEditorDialog.h"
#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class clsDocument;
class clsObjectGroup;

// "Object Group Properties": the members of a group as a tree, nested groups as branches. A leaf
// opened (double-click, Enter or Space) shows that member's own dialog, which changes the member
// in place; Ok refits the group's box to its members. Apply stays disabled and Cancel hidden.
class frmObjectGroup : public QDialog, public infPropertyEditorDialog
{
    Q_OBJECT

public:
    explicit frmObjectGroup(QWidget* parent = nullptr);
    ~frmObjectGroup() override;

    // None edits a new empty group. The copy handed out by fetchCurrentObject is taken here.
    void setOriginalObject(std::shared_ptr<clsObject> object);
    std::shared_ptr<clsObject> getOriginalObject() const override { return m_original; }
    std::shared_ptr<clsObject> fetchCurrentObject() override { return m_current; }
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    void disableApply(bool flag);
    void hideCancel(bool flag);
    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted) override { m_accepted = accepted; }

    // The member whose node key (the root's key followed by the names on its path) equals the
    // given key; none for the root, a group's node or an unknown key.
    static std::shared_ptr<clsObject> findMatchingObject(const QString& keyPrefix, const clsObjectGroup* group,
                                                         const QString& nodeKey);

    QTreeWidget* tviewObjectGroup = nullptr;
    QLabel* lblObjectGroupMessage = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadObjectGroupTree(const clsObjectGroup* group);
    void addNodesInTree(const QString& parentKey, const clsObjectGroup* group, QTreeWidgetItem* parentNode);
    void openSelectedMember();
    void cmdOK_Click();

    std::shared_ptr<clsObject> m_original;
    std::shared_ptr<clsObject> m_current;
    clsDocument* m_document = nullptr;
    bool m_accepted = false;
    clsEventQueue m_eventQueue;
};
