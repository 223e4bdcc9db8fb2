#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QPushButton;
class clsDocument;
class clsRFIDChip;
class wRFIDData;

// The "RFID" dialog: whether a document's RFID tag is written, and its data. It edits a working
// copy of the document's RFID chip object; OK copies it back.
class frmRFID : public QDialog
{
    Q_OBJECT
public:
    explicit frmRFID(QWidget* parent = nullptr);

    // Keeps the object (a new one for none), copies it as the working object and fills the dialog.
    void setOriginalObject(std::shared_ptr<clsRFIDChip> chip);
    std::shared_ptr<clsRFIDChip> getOriginalObject() const { return m_original; }
    // The working object with what the dialog shows.
    std::shared_ptr<clsRFIDChip> fetchCurrentObject();
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    bool GetExitStatus() const { return m_exitStatus; }
    void setAccepted(bool accepted) { m_exitStatus = accepted; }

    QCheckBox* chkEnableRFID = nullptr;
    wRFIDData* wRFIDData1 = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();

    clsDocument* m_document = nullptr;
    std::shared_ptr<clsRFIDChip> m_original;
    std::shared_ptr<clsRFIDChip> m_working;
    bool m_filling = false;
    bool m_exitStatus = false;
};
