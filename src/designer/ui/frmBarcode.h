/*
 * Ties a Qt window to the designer's property-editor interface, so that code holding only an
 * infPropertyEditorDialog can ask it for its objects and set its accepted flag. A caller loads it
 * through setOriginalObject() or initializeForVfBarcode() and collects the result with
 * fetchCurrentObject() or fetchVfBarcode(). In between, the private slots answer the controls, and
 * the load and store methods move values between the controls and the working object.
 */
#pragma once

#include "designer/infPropertyEditorDialog.h"

#include <QDialog>

#include <memory>

// Forward declarations are enough here because the class holds and passes these types only by
// pointer, reference or shared_ptr. Code that calls into one of the public controls has to include
// that control's own header.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class wCompositeText;
class QPushButton;
class QSpinBox;
class QTabWidget;
class clsBarcode;
class clsDocument;
class clsVfBarcode;
class wPrintability;

// The properties dialog of a linear barcode: data, symbology and its options, readable text, bar
// geometry, colours and box. It edits a working copy of the object it is opened on; Apply and OK
// hand the copy to the designer's edit operations.
class frmBarcode : public QDialog, public infPropertyEditorDialog
{
    Q_OBJECT

public:
    // Without a parent the dialog is a top-level window, and whoever creates it has to delete it.
    explicit frmBarcode(QWidget* parent = nullptr);
    ~frmBarcode() override;

    // Opens on a copy of the field's barcode, without position, print condition or Apply.
    void initializeForVfBarcode(const clsVfBarcode& field, clsDocument* document);
    void setOriginalObject(std::shared_ptr<clsObject> object);
    // Returns a share in the object itself, not a copy, so a change made through the result is
    // seen by every other holder.
    std::shared_ptr<clsObject> getOriginalObject() const override { return m_original; }
    // Not const, unlike getOriginalObject(), so the caller needs a dialog it is allowed to modify.
    std::shared_ptr<clsObject> fetchCurrentObject() override;
    // A new field holding a copy of the edited barcode.
    std::shared_ptr<clsVfBarcode> fetchVfBarcode();
    bool isVariableFieldMode() const { return m_variableField; }
    // Stores a plain pointer and takes no ownership, so the document has to outlive its use by the
    // dialog.
    void setDocument(clsDocument* document) { m_document = document; }
    clsDocument* getDocument() const { return m_document; }
    void disableApply(bool disable);
    bool isAccepted() const { return m_accepted; }
    // Part of the interface, whereas isAccepted() belongs to this class alone. It changes only the
    // flag and does not close the window.
    void setAccepted(bool accepted) override { m_accepted = accepted; }

    // The controls, named as the window's design names them.
    QTabWidget* SSTab1 = nullptr;
    // The control pointers are public and start as null, so each may be used only after it has
    // been given its widget.
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdHelp = nullptr;
    wCompositeText* wCompositeText1 = nullptr;
    QLabel* lblCheckDigitCaption = nullptr;
    QLabel* lblCheckDigit = nullptr;
    QFrame* fraNoteOnUcc128Usage = nullptr;
    QListWidget* lstSymbology = nullptr;
    QLabel* lblSymbologyInfo = nullptr;
    QCheckBox* chkIncludeCheckDigit = nullptr;
    QLabel* lblCheckDigitMethod = nullptr;
    QComboBox* cboCheckDigitMethods = nullptr;
    QCheckBox* chkUseStartStopBitsInCheckDigit = nullptr;
    QLabel* lblCode128CodeSet = nullptr;
    QComboBox* cboCode128CodeSet = nullptr;
    QLabel* lblExtensionType = nullptr;
    QComboBox* cboEan13Ext = nullptr;
    QCheckBox* chkApplyExtensionFormat = nullptr;
    QLineEdit* txtExtensionFormat = nullptr;
    QLabel* lblExtensionFormatDescription = nullptr;
    QLabel* lblAustraliaPostFormat = nullptr;
    QComboBox* cboAustraliaPostFormats = nullptr;
    QLabel* lblIsbnFormat = nullptr;
    QComboBox* cboIsbnFormat = nullptr;
    QCheckBox* chkShowText = nullptr;
    QLabel* lblTextStyle = nullptr;
    QComboBox* ImageComboStyle = nullptr;
    QCheckBox* chkShowCheckdigit = nullptr;
    QCheckBox* chkShowStopBit = nullptr;
    QLabel* lblFontName = nullptr;
    QLineEdit* wFontName1 = nullptr;
    QSpinBox* wFontSize1 = nullptr;
    QCheckBox* chkApplyTextFormat = nullptr;
    QLineEdit* txtTextFormat = nullptr;
    QLabel* lblTextFormatDescription = nullptr;
    QLabel* lblAlignment = nullptr;
    QComboBox* cboAlignment = nullptr;
    QLabel* lblPlacement = nullptr;
    QComboBox* cboPlacement = nullptr;
    QLabel* lblBarRatio = nullptr;
    QComboBox* cboBarRatio = nullptr;
    QLabel* lblBarWidth = nullptr;
    QComboBox* cboBarWidthOption = nullptr;
    QDoubleSpinBox* wtfBarWidth = nullptr;
    QComboBox* wAngleBox1 = nullptr;
    QDoubleSpinBox* wtbBarReduction = nullptr;
    QLabel* lblBarHeight = nullptr;
    QSpinBox* wtfBarHeight = nullptr;
    QWidget* fraBarcodeAlignment = nullptr;
    QComboBox* cboHAlignStraight = nullptr;
    QComboBox* cboVAlignStraight = nullptr;
    QPushButton* wBarcodeColorLabel = nullptr;
    QCheckBox* chkBackColor = nullptr;
    QPushButton* wBarcodeBackColorLabel = nullptr;
    QSpinBox* wDimensionsLeft = nullptr;
    QSpinBox* wDimensionsTop = nullptr;
    QSpinBox* wDimensionsWidth = nullptr;
    QSpinBox* wDimensionsHeight = nullptr;
    QLabel* lblLeft = nullptr;
    QLabel* lblTop = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    wPrintability* wPrintability1 = nullptr;

private slots:
    // The slots take no parameters. Qt lets a signal with arguments call them and drops the
    // arguments, so a handler has to read the state from the controls.
    void lstSymbology_Click();
    void chkIncludeCheckDigit_Click();
    void cboCheckDigitMethods_Click();
    void chkUseStartStopBitsInCheckDigit_Click();
    void cboCode128CodeSet_Click();
    void cboAustraliaPostFormats_Click();
    void cboEan13Ext_Click();
    void chkShowText_Click();
    void ImageComboStyle_Click();
    void cboBarRatio_Click();
    void cboBarWidthOption_Click();
    void chkBackColor_Click();
    void heightChanged();
    void barHeightChanged();
    void cmdOk_Click();
    void cmdApply_Click();
    void cmdCancel_Click();

private:
    // Guards the control events while code sets the controls.
    class Busy;
    void buildWindow();
    // Const covers the dialog only: the barcode behind the returned pointer can still be changed.
    clsBarcode* getCurrentBarcode() const;
    void loadBarcodeIntoControls();
    void storeControlsIntoObject();
    // The helpers that take a clsBarcode& cannot be given a missing barcode, so a caller starting
    // from the pointer of getCurrentBarcode() has to test it before dereferencing.
    void readBarcodeProperties(clsBarcode& barcode);
    void refreshSymbologyOptions(clsBarcode& barcode, bool useDefaults);
    void loadReadableTextOptions(clsBarcode& barcode, bool useDefaults);
    void enableControls(clsBarcode& barcode);
    void refreshTextAlignment(clsBarcode& barcode);
    void enableShowCheckDigit(clsBarcode& barcode);
    void loadBarRatio(clsBarcode& barcode);
    void loadBarWidth(clsBarcode& barcode);
    void loadEan13Ext(clsBarcode& barcode);
    void enableExtensionFormat(bool enabled);
    void loadSymbologyOptions(clsBarcode& barcode);
    void saveSymbologyOptions(clsBarcode& barcode);
    void fillCheckDigitMethods(int code);
    void setSymbologyCaption(int code);
    void showCheckDigit();
    void showUcc128Note(clsBarcode& barcode);
    void updateSizeEnabling(clsBarcode& barcode);
    void syncBarHeightFromDimensions();
    void syncDimensionsFromBarHeight();
    bool isValidData();
    void saveBarcodeDefaults();
    double getSelectedBarRatio() const;
    int getSelectedEan13Ext(const clsBarcode& barcode) const;
    int selectedSymbology() const;

    void fillTextStyles();
    void setDataInputCharset(int code);
    void updateSpecialCharacterTags(int code);

    // Both objects are held by shared_ptr, so the dialog keeps them alive even if the other
    // holders let go.
    std::shared_ptr<clsObject> m_original;
    std::shared_ptr<clsObject> m_working;
    // Not owned, and null until a document is supplied, so getDocument() can return null.
    clsDocument* m_document = nullptr;
    // Starts as false, so a dialog that is closed before anything sets the flag reads as not
    // accepted.
    bool m_accepted = false;
    bool m_variableField = false;
    // A count rather than a bool, so that guards can nest and an inner one that ends does not
    // release an outer one.
    int m_busy = 0;
    int m_lastSymbology = 0;
};
