#pragma once

#include "designer/infPropertyEditorDialog.h"
#include "platform/recordset/clsEventQueue.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QTabWidget;
class clsDocument;

// What every object property dialog shares: it edits a working copy of one design object on its
// tabs; Apply writes the copy into the object and leaves the dialog open, OK writes it and closes,
// Cancel (or the close box) closes without writing. Filling the controls holds the event queue
// busy so that the dialog's own change handlers stay quiet.
class frmObjectProperties : public QDialog, public infPropertyEditorDialog
{
    Q_OBJECT

public:
    ~frmObjectProperties() override;

    // None edits a new object of the dialog's type. The controls are filled from the object.
    void setOriginalObject(std::shared_ptr<clsObject> object);
    std::shared_ptr<clsObject> getOriginalObject() const override { return m_original; }
    // The controls read into the working copy, which is returned.
    std::shared_ptr<clsObject> fetchCurrentObject() override;
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    void disableApply(bool disable);
    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted) override { m_accepted = accepted; }
    int getObjectType() const { return m_objectType; }

    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void reject() override;

protected:
    frmObjectProperties(int objectType, const QString& caption, QWidget* parent);

    // A tab with its frame; the dialog's own Part of the layout goes into the frame.
    QWidget* addTab(const QString& caption);
    // Both do nothing when the object is not of the dialog's kind.
    virtual void writeValuesToUI(clsObject& object) = 0;
    virtual void readValuesFromUI(clsObject& copy) = 0;
    // Apply and OK store the panels' choices first.
    virtual void savePreferences() {}
    // Apply, and OK, go on only when these answer true.
    virtual bool validateApply() { return true; }
    virtual bool validateOk() { return true; }
    // The copy the controls are read into.
    std::shared_ptr<clsObject> getWorkingObject() const { return m_working; }
    // Called once the subclass has built its tabs.
    void finishLoading();

    clsEventQueue m_eventQueue;

private slots:
    void cmdOk_Click();
    void cmdApply_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

private:
    int m_objectType;
    std::shared_ptr<clsObject> m_original;
    std::shared_ptr<clsObject> m_working;
    clsDocument* m_document = nullptr;
    bool m_accepted = false;
};

// The property dialog for an editor kind (infDesignObject::PropertyEditor), or none for a kind
// without one of these dialogs.
std::unique_ptr<frmObjectProperties> createObjectPropertiesDialog(int editorKind, QWidget* parent);
