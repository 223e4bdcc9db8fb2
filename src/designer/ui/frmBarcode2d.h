#pragma once

#include "designer/infPropertyEditorDialog.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class clsBarcode2d;
class clsDocument;
class clsVf2dBarcode;
class wCompositeText;
class wDimensions;
class wPrintability;
class wTextbox;

// The properties dialog of a two-dimensional barcode: data (text with field tags, or a binary
// column) and its encryption, the symbology with its own options, the module geometry, angle and
// alignment, colours and position. It edits a working copy; OK and Apply hand it to the designer's
// edit operations. In variable-field mode it edits the barcode of a 2D-barcode variable field.
class frmBarcode2d : public QDialog, public infPropertyEditorDialog
{
    Q_OBJECT

public:
    explicit frmBarcode2d(QWidget* parent = nullptr);
    ~frmBarcode2d() override;

    void initializeForVfBarcode(const clsVf2dBarcode* field, clsDocument* document);
    void setOriginalObject(std::shared_ptr<clsObject> object);
    std::shared_ptr<clsObject> getOriginalObject() const override { return m_original; }
    std::shared_ptr<clsObject> fetchCurrentObject() override;
    // A new variable field holding a copy of the edited barcode.
    std::shared_ptr<clsVf2dBarcode> fetchVfBarcode();
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    void disableApply(bool disable);
    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool accepted) override { m_accepted = accepted; }

    QTabWidget* SSTab1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    // Data
    wCompositeText* wCompositeText1 = nullptr;
    QRadioButton* optEncodeText = nullptr;
    QRadioButton* optEncodeBinary = nullptr;
    QListWidget* lstBinaryFields = nullptr;
    QCheckBox* chkEncryptData = nullptr;
    QLineEdit* txtEncryptionKey = nullptr;
    // Barcode type
    QListWidget* lstSymbology = nullptr;
    QLabel* lblSymbologyDescription = nullptr;
    QWidget* fraPdf417Options = nullptr;
    QCheckBox* chkTruncated = nullptr;
    QComboBox* cboEccLevel = nullptr;
    QWidget* fraDataMatrixOptions = nullptr;
    QComboBox* cboPrefix = nullptr;
    QWidget* fraQrOptions = nullptr;
    QComboBox* cboQrVersionMode = nullptr;
    QSpinBox* wstVersion = nullptr;
    QComboBox* cboQrEccLevel = nullptr;
    QComboBox* cboQrDataFormat = nullptr;
    // Barcode properties
    QRadioButton* optAutoModuleSize = nullptr;
    QRadioButton* optFixedModuleSize = nullptr;
    wTextbox* wtfModuleWidth = nullptr;
    QComboBox* cboRowHeight = nullptr;
    QComboBox* cboDataCols = nullptr;
    QComboBox* cboQuietZone = nullptr;
    QComboBox* wAngleBox1 = nullptr;
    QWidget* fraBarcodeAlignment = nullptr;
    QComboBox* cboHAlignStraight = nullptr;
    QComboBox* cboVAlignStraight = nullptr;
    // Colour and dimensions
    QPushButton* wBarcodeColorLabel = nullptr;
    QCheckBox* chkBackColor = nullptr;
    QPushButton* wBarcodeBackColorLabel = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblTop = nullptr;
    wDimensions* wDimensions1 = nullptr;
    QLabel* lblQrModuleSize = nullptr;
    wTextbox* wsQrModuleSize = nullptr;
    // Print condition
    wPrintability* wPrintability1 = nullptr;

private slots:
    void lstSymbology_Click();
    void optEncode_Click();
    void chkEncryptData_Click();
    void chkBackColor_Click();
    void cboQrVersionMode_Click();
    void optModuleSize_Click();
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

private:
    class Busy;
    void buildWindow();
    clsBarcode2d* getCurrentBarcode() const;
    void displayBarcode2dProperties(clsBarcode2d& barcode);
    void displaySymbologyOptions(clsBarcode2d& barcode);
    void displayDimensionControls(clsBarcode2d& barcode);
    void refreshDimensionControls(clsBarcode2d& barcode);
    void readAllBarcode2dProperties();
    bool isBarcode2dDataValid();
    void fillBinaryFieldList();
    int selectedCodeType() const;

    std::shared_ptr<clsObject> m_original;
    std::shared_ptr<clsObject> m_working;
    clsDocument* m_document = nullptr;
    bool m_accepted = false;
    bool m_vfMode = false;
    int m_busy = 0;
    int m_lastCodeType = 0;
};
