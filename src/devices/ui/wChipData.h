#pragma once

#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsChipData;
class clsDocument;
class wCompositeText;

// One chip encoding set: whether it is encoded, its method (0 the card encoder, 1 pass-through,
// 2 an outside program) with the method's own inputs, and the data as composite text. It edits a
// copy of its own; the card encoder's settings change only through Configure.
class wChipData : public QWidget
{
    Q_OBJECT
public:
    explicit wChipData(QWidget* parent = nullptr);
    ~wChipData() override;

    // The check box reads its caption and the encoder's name; a set given is copied in.
    void initializeControl(const clsChipData* chipData, clsDocument* document, const QString& encoderName,
                           bool secondEncoder);
    // The panel's own set, filled from the inputs.
    std::shared_ptr<clsChipData> getChipData();
    // False, after the first problem's message, when the inputs cannot be accepted.
    bool isInputValid();

    QCheckBox* chkEncodeChip = nullptr;
    QLabel* lblEncodingMethod = nullptr;
    QComboBox* cboEncodingMethod = nullptr;
    QGroupBox* fraChipType = nullptr;
    QComboBox* cboChipType = nullptr;
    QGroupBox* fraExternalEncoder = nullptr;
    QLineEdit* txtEncoder = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QGroupBox* fraQuendelEncoder = nullptr;
    QPushButton* cmdConfigureQuendelEncoder = nullptr;
    QGroupBox* fraData = nullptr;
    QLabel* lblEnterData = nullptr;
    wCompositeText* wCompositeText_ChipData = nullptr;
    QLabel* lblNotes = nullptr;

signals:
    // Asked by the second panel before the card encoder's configuration opens.
    void eveIsEncoderInPrinter(bool& inPrinter);
    void eveSettingsChanged();

private:
    void loadValues();
    void enableControls(bool enabled);
    void showMethodFrames(int method);
    void cmdBrowse_Click();
    void cmdConfigureQuendelEncoder_Click();

    std::shared_ptr<clsChipData> m_data;
    clsDocument* m_document = nullptr;
    QString m_checkCaption;
    bool m_secondEncoder = false;
    bool m_busy = false;
};
