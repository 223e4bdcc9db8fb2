#pragma once

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTabWidget;
class clsDocument;
class clsMagStripe;
class wTrackData;

// The "Magnetic Stripe" dialog: the stripe's coercivity and, on a tab per track, whether the track
// is encoded and its data. It edits a working copy; OK copies it into the document's stripe.
class frmMagStripe : public QDialog
{
    Q_OBJECT
public:
    explicit frmMagStripe(QWidget* parent = nullptr);

    // Keeps the object (a new one for none), copies it as the working object and fills the dialog.
    void setOriginalObject(std::shared_ptr<clsMagStripe> stripe);
    std::shared_ptr<clsMagStripe> getOriginalObject() const { return m_original; }
    // The working object with what the dialog shows.
    std::shared_ptr<clsMagStripe> fetchCurrentObject();
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    bool GetExitStatus() const { return m_exitStatus; }
    void setAccepted(bool accepted) { m_exitStatus = accepted; }

    QGroupBox* fraCoercivity = nullptr;
    QRadioButton* optLowCoercivity = nullptr;
    QRadioButton* optHighCoercivity = nullptr;
    QTabWidget* SSTab1 = nullptr;
    // Tracks 1 to 3 at 0 to 2.
    std::array<QCheckBox*, 3> chkEnableTrack{};
    std::array<QGroupBox*, 3> fraTrackData{};
    std::array<wTrackData*, 3> wTrackData1{};
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();
    void enableTrack(int index, bool enabled);
    void giveUsableChars(int index, int standard);

    clsDocument* m_document = nullptr;
    std::shared_ptr<clsMagStripe> m_original;
    std::shared_ptr<clsMagStripe> m_working;
    bool m_busy = false;
    bool m_exitStatus = false;
};
