#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;
class clsDocument;
class clsIntegratedChip;
class wChipData;

// The "Contact and Contactless Chip Encoding" dialog: the chip's two encoding sets on the tabs
// "Encoder 1" and "Encoder 2". The second set is offered only once the first is encoded by a
// configured card encoder. It edits a working copy; OK copies it into the document's chip.
class frmIntegratedChip : public QDialog
{
    Q_OBJECT
public:
    explicit frmIntegratedChip(QWidget* parent = nullptr);

    // Keeps the object (a new one for none), copies it as the working object and fills the panels.
    void setOriginalObject(std::shared_ptr<clsIntegratedChip> chip);
    std::shared_ptr<clsIntegratedChip> getOriginalObject() const { return m_original; }
    // The working object with both panels' sets; set 2 is off whenever set 1 is.
    std::shared_ptr<clsIntegratedChip> fetchCurrentObject();
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    bool GetExitStatus() const { return m_exitStatus; }
    void setAccepted(bool accepted) { m_exitStatus = accepted; }

    QTabWidget* SSTab1 = nullptr;
    wChipData* wChipData1 = nullptr;
    wChipData* wChipData2 = nullptr;
    QLabel* lblInstructions = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void updateSecondTab();
    void cmdOK_Click();

    clsDocument* m_document = nullptr;
    std::shared_ptr<clsIntegratedChip> m_original;
    std::shared_ptr<clsIntegratedChip> m_working;
    bool m_exitStatus = false;
};
