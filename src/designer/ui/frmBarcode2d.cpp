/*
 * Builds and runs the editor for a PDF417, Data Matrix or QR Code symbol, working on a copy of the
 * object it is given. setOriginalObject() makes that copy and fills the controls through the
 * display methods; readAllBarcode2dProperties() carries the control values back, and both the
 * fetch methods and the validation run it first. OK and Apply validate and then pass the dialog to
 * modEditOperations, but in variable-field mode OK only sets the accepted flag. The document must
 * be set before setOriginalObject(), which uses it to fill the data editor, the binary field list
 * and the print condition.
 */
#include "designer/ui/frmBarcode2d.h"

#include "designer/ui/modColourSwatch.h"
#include "data/query/modWDO.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "base/modApp.h"
#include "base/modColor.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wTextbox.h"
#include "designer/modEditOperations.h"
#include "document/clsDocument.h"
#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/barcode2d/clsBarcode2dDataMatrix.h"
#include "objects/barcode2d/clsBarcode2dPdf417.h"
#include "objects/barcode2d/clsBarcode2dQrCode.h"
#include "objects/clsObject.h"
#include "objects/clsVfBarcode.h"
#include "objects/modDesignObjectTypes.h"
#include "objects/modInputFilter.h"
#include "objects/ui/wCompositeText.h"
#include "platform/MeasuringUnits.h"
#include "platform/NumberUtilities.h"
#include "platform/AngleUtilities.h"
#include "platform/DrawSurface.h"
#include "print/ui/wPrintability.h"
#include "text/modMessages.h"
#include "base/modCLShare.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

// Raises m_busy for the lifetime of a scope, so an early return cannot leave it raised. It counts
// because the display methods nest: displayBarcode2dProperties() raises it to 1,
// displaySymbologyOptions() to 2, and it falls back to 0 as both end. Only lstSymbology_Click()
// tests it; the other slots still run while controls are filled.
class frmBarcode2d::Busy
{
public:
    explicit Busy(frmBarcode2d& dialog) : m_dialog(dialog) { ++m_dialog.m_busy; }
    ~Busy() { --m_dialog.m_busy; }
    // A copy would lower the count a second time for a single raise, so copying is ruled out.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    frmBarcode2d& m_dialog;
};

namespace {
// Indexed by code type, so the order has to match the names put into lstSymbology: 0 is PDF417, 1
// Data Matrix and 2 QR Code. The text is read as Latin-1, so other characters would come out
// wrong.
const char* const kDescriptions[3] = {
    "PDF417, or Portable Data File 417, is a two-dimensional stacked barcode symbology.  The built in error "
    "correction allows damaged symbols to be decoded successfully.  Probably the most commonly used 2D barcode "
    "format, PDF417 is suitable for use in many different applications where large amounts of data need to be "
    "reliably encoded and decoded.",
    "Data Matrix is a two-dimensional matrix symbology consisting of black and white square modules arranged in "
    "either a square or rectangular pattern.  The symbol utilizes Reed-Solomon error correction to ensure data "
    "reliability.",
    "QR Code is a two-dimensional barcode symbology.  The built in error correction allows damaged symbols to be "
    "decoded successfully. QR Code is suitable for use in many different applications where large amounts of data "
    "need to be reliably encoded and decoded.",
};

// Falls back to inches when there are no workstation options to ask.
int displayUnit()
{
    const auto workstation = modApp::getWorkstationOptions();
    return workstation ? workstation->getDisplayUnits() : MeasuringUnits::muInches;
}

// The parent owns the new box. The dialog works with positions, not texts: many indexes go
// straight into the barcode or are converted by simple arithmetic, so inserting or reordering
// entries changes the meaning of what is stored.
QComboBox* combo(QWidget* parent, const QStringList& entries)
{
    auto* box = new QComboBox(parent);
    box->addItems(entries);
    return box;
}
} // namespace

// The window is built here, so every control exists before a caller can load an object. Until then
// m_working is empty and getCurrentBarcode() returns null.
frmBarcode2d::frmBarcode2d(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBarcode2d"));
    setWindowTitle(QStringLiteral("2D Barcode"));
    buildWindow();
}

frmBarcode2d::~frmBarcode2d() = default;

// Tabs are addressed by position elsewhere: 0 is the data, 2 the barcode properties and 5 the
// print condition. A new tab placed before one of these means changing the setTabVisible() and
// setCurrentIndex() calls.
void frmBarcode2d::buildWindow()
{
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    layout->addWidget(SSTab1);

    // Data
    auto* data = new QWidget;
    auto* dataLayout = new QVBoxLayout(data);
    optEncodeText = new QRadioButton(QStringLiteral("Encode Text"), data);
    optEncodeBinary = new QRadioButton(QStringLiteral("Encode Binary Data"), data);
    wCompositeText1 = new wCompositeText(data);
    wCompositeText1->setObjectName(QStringLiteral("wCompositeText1"));
    wCompositeText1->setLocked(false);
    wCompositeText1->setMultiLine(false);
    wCompositeText1->setMaxLength(0);
    wCompositeText1->setIsRTF(false);
    wCompositeText1->setAllowSCTag(true);
    wCompositeText1->setAllowVFTag(true);
    wCompositeText1->setShowInsertSymbol(false);
    wCompositeText1->setInputCharset(modInputFilter::icAny);
    auto* notes = new QLabel(QStringLiteral("Combine plain text and fields to define the data.  Example: <<ID>> <<Date>> or "
                                            "123. Fields will be replaced with the actual data at print-time."),
                             data);
    notes->setWordWrap(true);
    lstBinaryFields = new QListWidget(data);
    chkEncryptData = new QCheckBox(QStringLiteral("Encrypt data with password:"), data);
    txtEncryptionKey = new QLineEdit(data);
    txtEncryptionKey->setEchoMode(QLineEdit::Password);
    txtEncryptionKey->setToolTip(QStringLiteral("Password"));
    dataLayout->addWidget(optEncodeText);
    dataLayout->addWidget(wCompositeText1);
    dataLayout->addWidget(notes);
    dataLayout->addWidget(optEncodeBinary);
    dataLayout->addWidget(lstBinaryFields);
    dataLayout->addWidget(chkEncryptData);
    dataLayout->addWidget(txtEncryptionKey);
    SSTab1->addTab(data, QStringLiteral("&Data"));

    // Barcode type
    auto* type = new QWidget;
    auto* typeLayout = new QVBoxLayout(type);
    lstSymbology = new QListWidget(type);
    const QStringList names{QStringLiteral("PDF417"), QStringLiteral("Data Matrix ECC200"), QStringLiteral("QR Code")};
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(names[i], lstSymbology);
        // The code type is stored with the item for selectedCodeType(), but
        // displayBarcode2dProperties() selects by row number, so row and type have to stay equal.
        // Sorting the list would break that.
        item->setData(Qt::UserRole, i);
    }
    lblSymbologyDescription = new QLabel(type);
    lblSymbologyDescription->setWordWrap(true);
    fraPdf417Options = new QWidget(type);
    auto* pdfLayout = new QFormLayout(fraPdf417Options);
    chkTruncated = new QCheckBox(QStringLiteral("&Truncated"), fraPdf417Options);
    // Auto takes index 0, which shifts the levels by one: level 0 is index 1 and level 8 is index
    // 9. Display and read-back both apply this shift.
    cboEccLevel = combo(fraPdf417Options, {QStringLiteral("Auto"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"),
                                           QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),
                                           QStringLiteral("7"), QStringLiteral("8")});
    cboEccLevel->setToolTip(QStringLiteral("Error Correction Level"));
    pdfLayout->addRow(chkTruncated);
    pdfLayout->addRow(QStringLiteral("&Ecc Level:"), cboEccLevel);
    fraDataMatrixOptions = new QWidget(type);
    auto* dmLayout = new QFormLayout(fraDataMatrixOptions);
    cboPrefix = combo(fraDataMatrixOptions, {QStringLiteral("None"), QStringLiteral("UCC/EAN FNC1"), QStringLiteral("05 Macro"),
                                             QStringLiteral("06 Macro"), QStringLiteral("Reader Programming")});
    cboPrefix->setToolTip(QStringLiteral("Prefix"));
    dmLayout->addRow(QStringLiteral("Prefi&x:"), cboPrefix);
    fraQrOptions = new QWidget(type);
    auto* qrLayout = new QFormLayout(fraQrOptions);
    // The barcode has one version number, in which 0 means Auto. The spin box starts at 1 and
    // cannot show that, hence the separate choice of mode.
    cboQrVersionMode = combo(fraQrOptions, {QStringLiteral("Auto"), QStringLiteral("Fixed")});
    wstVersion = new QSpinBox(fraQrOptions);
    wstVersion->setRange(1, 40);
    auto* version = new QHBoxLayout;
    version->addWidget(cboQrVersionMode);
    version->addWidget(wstVersion);
    cboQrEccLevel = combo(fraQrOptions, {QStringLiteral("Level L (~7%)"), QStringLiteral("Level M (~15%)"),
                                         QStringLiteral("Level Q (~25%)"), QStringLiteral("Level H (~30%)")});
    cboQrEccLevel->setToolTip(QStringLiteral("Error Correction Level"));
    cboQrDataFormat = combo(fraQrOptions, {QStringLiteral("Auto"), QStringLiteral("AlphaNumeric"), QStringLiteral("Numeric"),
                                           QStringLiteral("Byte")});
    qrLayout->addRow(QStringLiteral("&Version (Size):"), version);
    qrLayout->addRow(QStringLiteral("&Ecc Level:"), cboQrEccLevel);
    qrLayout->addRow(QStringLiteral("&Data Format:"), cboQrDataFormat);
    auto* versionNote = new QLabel(QStringLiteral("Note that changing the Version will change the number of modules in the "
                                                  "symbol. Select Auto or a Version large enough to encode all of the required "
                                                  "data or no barcode will be rendered."),
                                   fraQrOptions);
    versionNote->setWordWrap(true);
    qrLayout->addRow(versionNote);
    typeLayout->addWidget(new QLabel(QStringLiteral("Select Barcode &Symbology"), type));
    typeLayout->addWidget(lstSymbology);
    typeLayout->addWidget(lblSymbologyDescription);
    typeLayout->addWidget(fraPdf417Options);
    typeLayout->addWidget(fraDataMatrixOptions);
    typeLayout->addWidget(fraQrOptions);
    SSTab1->addTab(type, QStringLiteral("&Barcode Type"));

    // Barcode properties
    auto* props = new QWidget;
    auto* propsLayout = new QFormLayout(props);
    optAutoModuleSize = new QRadioButton(QStringLiteral("Au&to"), props);
    optFixedModuleSize = new QRadioButton(QStringLiteral("F&ixed"), props);
    auto* moduleSize = new QHBoxLayout;
    moduleSize->addWidget(optAutoModuleSize);
    moduleSize->addWidget(optFixedModuleSize);
    propsLayout->addRow(QStringLiteral("Module Size"), moduleSize);
    // Module sizes are shown in thousandths of an inch whatever unit the dimensions use.
    wtfModuleWidth = new wTextbox(props);
    wtfModuleWidth->setObjectName(QStringLiteral("wtfModuleWidth"));
    wtfModuleWidth->setValues(0, 50000, 10, MeasuringUnits::muThousandths, true);
    wtfModuleWidth->setWkvToolTipText(QStringLiteral("Width Of One Module"));
    propsLayout->addRow(QStringLiteral("&X-Dimension:"), wtfModuleWidth);
    // The three lists map index to value differently. Row height index 0 means 1X, so the value is
    // index plus one; data columns use index 0 for Auto and otherwise the index itself; the quiet
    // zone index is the value, from 0X to 5X.
    QStringList rowHeights, dataCols{QStringLiteral("Auto")}, quietZones;
    for (int i = 1; i <= 10; ++i)
        rowHeights << QStringLiteral("%1X").arg(i);
    for (int i = 1; i <= 30; ++i)
        dataCols << QString::number(i);
    for (int i = 0; i <= 5; ++i)
        quietZones << QStringLiteral("%1X").arg(i);
    cboRowHeight = combo(props, rowHeights);
    cboRowHeight->setToolTip(QStringLiteral("Module X to Y Ratio"));
    cboDataCols = combo(props, dataCols);
    cboDataCols->setToolTip(QStringLiteral("Number of Data Columns"));
    cboQuietZone = combo(props, quietZones);
    cboQuietZone->setToolTip(QStringLiteral("Width of Border Around Symbol"));
    // The position is the number of quarter turns, so the angle is the index times 90.
    wAngleBox1 = combo(props, {QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")});
    propsLayout->addRow(QStringLiteral("&Row Height:"), cboRowHeight);
    propsLayout->addRow(QStringLiteral("Data Colum&ns:"), cboDataCols);
    propsLayout->addRow(QStringLiteral("Quiet &Zone:"), cboQuietZone);
    propsLayout->addRow(QStringLiteral("Ang&le:"), wAngleBox1);
    fraBarcodeAlignment = new QWidget(props);
    auto* alignLayout = new QFormLayout(fraBarcodeAlignment);
    cboHAlignStraight = combo(fraBarcodeAlignment, {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")});
    cboVAlignStraight = combo(fraBarcodeAlignment, {QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")});
    alignLayout->addRow(QStringLiteral("&Horizontal:"), cboHAlignStraight);
    alignLayout->addRow(QStringLiteral("&Vertical:"), cboVAlignStraight);
    propsLayout->addRow(fraBarcodeAlignment);
    SSTab1->addTab(props, QStringLiteral("Barcode &Properties"));

    // Colour
    auto* colour = new QWidget;
    auto* colourLayout = new QFormLayout(colour);
    wBarcodeColorLabel = new QPushButton(colour);
    chkBackColor = new QCheckBox(QStringLiteral("Bac&k Color:"), colour);
    wBarcodeBackColorLabel = new QPushButton(colour);
    colourLayout->addRow(QStringLiteral("Barcode Color:"), wBarcodeColorLabel);
    colourLayout->addRow(chkBackColor, wBarcodeBackColorLabel);
    for (QPushButton* swatch : {wBarcodeColorLabel, wBarcodeBackColorLabel})
        modColourSwatch::offerColourDialog(this, swatch);
    SSTab1->addTab(colour, QStringLiteral("C&olor"));

    // Dimensions
    auto* size = new QWidget;
    auto* sizeLayout = new QFormLayout(size);
    auto* boxLabels = new QVBoxLayout;
    // These two labels are kept in members because initializeForVfBarcode() greys them out; the
    // width and height labels need no later access and are left to their parent.
    lblLeft = new QLabel(QStringLiteral("Left:"), size);
    lblTop = new QLabel(QStringLiteral("Top:"), size);
    for (QLabel* label : {lblLeft, lblTop, new QLabel(QStringLiteral("Width:"), size), new QLabel(QStringLiteral("Height:"), size)})
        boxLabels->addWidget(label);
    wDimensions1 = new wDimensions(size);
    wDimensions1->setObjectName(QStringLiteral("wDimensions1"));
    wDimensions1->setShowLockWH(false);
    auto* boxRow = new QHBoxLayout;
    boxRow->addLayout(boxLabels);
    boxRow->addWidget(wDimensions1, 1);
    sizeLayout->addRow(boxRow);
    // QR Code gets its module size on this tab because the properties tab, with the X-dimension,
    // is hidden for it.
    lblQrModuleSize = new QLabel(QStringLiteral("&Module Size:"), size);
    wsQrModuleSize = new wTextbox(size);
    wsQrModuleSize->setObjectName(QStringLiteral("wsQrModuleSize"));
    wsQrModuleSize->setValues(10, 50000, 10, MeasuringUnits::muThousandths, true);
    wsQrModuleSize->setWkvToolTipText(QStringLiteral("Width Of One Module"));
    sizeLayout->addRow(lblQrModuleSize, wsQrModuleSize);
    SSTab1->addTab(size, QStringLiteral("Di&mensions"));

    auto* condition = new QWidget;
    auto* conditionLayout = new QVBoxLayout(condition);
    wPrintability1 = new wPrintability(condition);
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    conditionLayout->addWidget(wPrintability1);
    SSTab1->addTab(condition, QStringLiteral("Print &Condition"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdApply);
    layout->addLayout(buttons);

    // Connected last, so that filling the controls above does not call the slots. Adding entries
    // to cboQrVersionMode, for instance, already moves its index from -1 to 0.
    connect(lstSymbology, &QListWidget::currentRowChanged, this, &frmBarcode2d::lstSymbology_Click);
    // One connection serves both encode buttons: radio buttons with the same parent exclude each
    // other, so this one toggles whichever of the two is clicked. The module size pair below
    // relies on the same rule.
    connect(optEncodeText, &QRadioButton::toggled, this, &frmBarcode2d::optEncode_Click);
    connect(chkEncryptData, &QCheckBox::toggled, this, &frmBarcode2d::chkEncryptData_Click);
    connect(chkBackColor, &QCheckBox::toggled, this, &frmBarcode2d::chkBackColor_Click);
    connect(cboQrVersionMode, &QComboBox::currentIndexChanged, this, &frmBarcode2d::cboQrVersionMode_Click);
    connect(optAutoModuleSize, &QRadioButton::toggled, this, &frmBarcode2d::optModuleSize_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBarcode2d::cmdOK_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmBarcode2d::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBarcode2d::cmdCancel_Click);
    // Pressing Enter in the data editor takes the same path as the OK button, validation included.
    connect(wCompositeText1, &wCompositeText::eveEnterPressed, this, &frmBarcode2d::cmdOK_Click);
}

// ---- opening and fetching

void frmBarcode2d::setOriginalObject(std::shared_ptr<clsObject> object)
{
    // A missing object is replaced by a new 2D barcode object, so the rest of the method and
    // getOriginalObject() have something to work with.
    if (!object) {
        object = std::make_shared<clsObject>();
        object->setObjectData(modDesignObjectTypes::otBarcode2d, nullptr);
    }
    m_original = object;
    // The controls are read back into this second object and not into m_original, which is how
    // Cancel can drop the edits by simply not passing them on.
    m_working = std::make_shared<clsObject>();
    m_working->setObjectData(modDesignObjectTypes::otBarcode2d, nullptr);
    m_working->assignObject(m_original.get());
    // An object whose data is not a 2D barcode leaves the controls unfilled; the print condition
    // below is loaded all the same.
    if (clsBarcode2d* barcode = getCurrentBarcode())
        displayBarcode2dProperties(*barcode);
    // Works without a document too, in which case the session passed is null.
    wPrintability1->initializePrintability(m_document ? m_document->getWDOSession().get() : nullptr,
                                           m_working->getPrintability().get());
}

void frmBarcode2d::initializeForVfBarcode(const clsVf2dBarcode* field, clsDocument* document)
{
    // Mode and document have to be set before setOriginalObject(), because filling the controls
    // depends on both: the mode hides and resets the alignment, and the document supplies the
    // fields. Nothing here switches the mode off again, so a dialog opened this way stays in it.
    m_vfMode = true;
    m_document = document;
    auto object = std::make_shared<clsObject>();
    // A null field means a new one, so the dialog opens on a new barcode instead.
    if (field) {
        const auto barcode = field->getBarcode2d();
        object->setObjectData(modDesignObjectTypes::otBarcode2d, barcode.get());
    } else {
        object->setObjectData(modDesignObjectTypes::otBarcode2d, nullptr);
    }
    setOriginalObject(object);
    // A field's barcode has no place or print condition of its own here, so these controls are
    // shut off after the general setup. readAllBarcode2dProperties() follows the same rule: it
    // stores 0 for left and top and skips the print condition.
    cmdApply->setEnabled(false);
    SSTab1->setTabVisible(5, false);
    lblLeft->setEnabled(false);
    lblTop->setEnabled(false);
    wDimensions1->enableLocation(false);
}

std::shared_ptr<clsObject> frmBarcode2d::fetchCurrentObject()
{
    // The result is the working object itself and not a snapshot, so a later read of the controls
    // changes what the caller holds.
    readAllBarcode2dProperties();
    return m_working;
}

std::shared_ptr<clsVf2dBarcode> frmBarcode2d::fetchVfBarcode()
{
    // The new field receives its barcode by reference from the working object. If that object
    // holds no 2D barcode, the field is returned as constructed, so the result is never null.
    readAllBarcode2dProperties();
    auto field = std::make_shared<clsVf2dBarcode>();
    if (const clsBarcode2d* barcode = getCurrentBarcode())
        field->setBarcode2d(*barcode);
    return field;
}

// Variable-field mode wins: even disableApply(false) leaves the button disabled there.
void frmBarcode2d::disableApply(bool disable) { cmdApply->setEnabled(!disable && !m_vfMode); }

// Gives null both when nothing is loaded and when the object holds some other kind of data, so
// callers test the result. The barcode belongs to the working object; the pointer should not be
// kept across a call to setOriginalObject().
clsBarcode2d* frmBarcode2d::getCurrentBarcode() const
{
    return m_working ? dynamic_cast<clsBarcode2d*>(m_working->getObjectData().get()) : nullptr;
}

// With no current item the result is 0, the same as for PDF417. A caller that has to tell the two
// apart must check currentItem() itself, as lstSymbology_Click() does.
int frmBarcode2d::selectedCodeType() const
{
    const QListWidgetItem* item = lstSymbology->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Document, session, column list and binary category may each be absent; the chain then passes
// null along and the list ends up empty. Clearing also drops the selection, so the stored field
// has to be selected after this call.
void frmBarcode2d::fillBinaryFieldList()
{
    lstBinaryFields->clear();
    const auto session = m_document ? m_document->getWDOSession() : nullptr;
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    const auto binary = columns ? columns->getColumnListForColumnCategory(ccatBinary) : nullptr;
    if (binary)
        lstBinaryFields->addItems(binary->getColumnNames());
}

// ---- filling the controls

void frmBarcode2d::displayBarcode2dProperties(clsBarcode2d& barcode)
{
    // Selecting the symbology row further down emits currentRowChanged. Without the guard,
    // lstSymbology_Click() could take that for a choice by the user and call setCodeType() on the
    // barcode being displayed.
    Busy busy(*this);
    // The editor keeps its own copy of the field list with the text.
    wCompositeText1->initializeValues(barcode.getCompositeField().get(), m_document);
    fillBinaryFieldList();
    // A stored field that the document does not offer is added to the list, because reading back
    // takes the name from the selected item and would otherwise lose it. MatchFixedString ignores
    // case by default: a stored "photo" selects a column "Photo", and that spelling is then saved.
    if (!barcode.getBinaryField().isEmpty()) {
        const auto found = lstBinaryFields->findItems(barcode.getBinaryField(), Qt::MatchFixedString);
        if (found.isEmpty())
            lstBinaryFields->addItem(barcode.getBinaryField());
        // Searched again because the first result was taken before the name was added.
        const auto again = lstBinaryFields->findItems(barcode.getBinaryField(), Qt::MatchFixedString);
        if (!again.isEmpty())
            lstBinaryFields->setCurrentItem(again.first());
    }
    // Both buttons are set because Qt ignores unchecking the only checked button of an exclusive
    // pair. With binary data on, the first call may do nothing, and the second one then switches
    // the pair.
    optEncodeText->setChecked(!barcode.getEncodeBinary());
    optEncodeBinary->setChecked(barcode.getEncodeBinary());
    // Set directly rather than left to the slot, since toggled is not emitted when the button
    // already has the right state. The password box and the back colour swatch are handled
    // likewise for that reason.
    lstBinaryFields->setEnabled(barcode.getEncodeBinary());
    chkEncryptData->setChecked(barcode.getEncryptData());
    txtEncryptionKey->setText(barcode.getEncryptionKey());
    txtEncryptionKey->setEnabled(barcode.getEncryptData());
    // Keeps the row within the three entries, so that currentItem() below is not null. A code type
    // of 7 would be shown as row 2, and the next read would store 2.
    const int type = std::clamp(barcode.getCodeType(), 0, 2);
    lstSymbology->setCurrentRow(type);
    m_lastCodeType = type;
    setWindowTitle(QStringLiteral("2D Barcode Properties: ") + lstSymbology->currentItem()->text());
    // The reserved mask colour stands for having no back colour. The box is then cleared and the
    // swatch set to white, which is the colour a user starts from when ticking it.
    if (barcode.getBackColor() == modColor::getReservedMaskColor()) {
        chkBackColor->setChecked(false);
        modColourSwatch::setColour(wBarcodeBackColorLabel, 0xFFFFFF);
    } else {
        chkBackColor->setChecked(true);
        modColourSwatch::setColour(wBarcodeBackColorLabel, barcode.getBackColor());
    }
    wBarcodeBackColorLabel->setVisible(chkBackColor->isChecked());
    modColourSwatch::setColour(wBarcodeColorLabel, barcode.getForeColor());
    displaySymbologyOptions(barcode);
    fraBarcodeAlignment->setVisible(!m_vfMode);
    cboHAlignStraight->setCurrentIndex(m_vfMode ? 0 : std::clamp(barcode.getHAlign(), 0, 2));
    cboVAlignStraight->setCurrentIndex(m_vfMode ? 0 : std::clamp(barcode.getVAlign(), 0, 2));
    displayDimensionControls(barcode);
}

void frmBarcode2d::displaySymbologyOptions(clsBarcode2d& barcode)
{
    Busy busy(*this);
    const int type = barcode.getCodeType();
    lblSymbologyDescription->setText(QString::fromLatin1(kDescriptions[std::clamp(type, 0, 2)]));
    fraPdf417Options->setVisible(type == clsBarcode2d::ctPdf417);
    fraDataMatrixOptions->setVisible(type == clsBarcode2d::ctDataMatrix);
    fraQrOptions->setVisible(type == clsBarcode2d::ctQrCode);
    // QR Code hides the properties tab. Its angle and alignment controls still hold the values
    // loaded from the barcode, and reading back writes those for this type as well.
    SSTab1->setTabVisible(2, type != clsBarcode2d::ctQrCode);
    // The type of the options object decides which controls are filled; those of the other two
    // symbologies keep their earlier contents in their hidden frames.
    if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(barcode.getBarcodeObject())) {
        // Option 0 shows Auto whatever level is stored. Otherwise the level moves up by one: level
        // 3 selects index 4, whose text is "3".
        cboEccLevel->setCurrentIndex(pdf->getEccLevelOption() == 0 ? 0 : std::clamp(pdf->getEccLevel() + 1, 1, 9));
        chkTruncated->setChecked(pdf->isTruncated());
    } else if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(barcode.getBarcodeObject())) {
        cboPrefix->setCurrentIndex(std::clamp(dm->getPrefixOption(), 0, 4));
    } else if (auto* qr = dynamic_cast<clsBarcode2dQrCode*>(barcode.getBarcodeObject())) {
        cboQrDataFormat->setCurrentIndex(std::clamp(qr->getDataFormat(), 0, 3));
        // Version 0 shows Auto and hides the spin box, which is set to 1 as a starting value;
        // version 7 shows Fixed with 7.
        cboQrVersionMode->setCurrentIndex(qr->getVersion() > 0 ? 1 : 0);
        wstVersion->setVisible(qr->getVersion() > 0);
        wstVersion->setValue(std::clamp(qr->getVersion(), 1, 40));
        cboQrEccLevel->setCurrentIndex(std::clamp(qr->getEccLevel(), 0, 3));
        wsQrModuleSize->setValue(qr->getModuleSize());
    }
}

void frmBarcode2d::displayDimensionControls(clsBarcode2d& barcode)
{
    Busy busy(*this);
    const int type = barcode.getCodeType();
    // Only option 1 means automatic; other values show as Fixed. A change here can run
    // optModuleSize_Click() before the remaining controls are set, so the refresh at the end of
    // this method has the last word.
    optAutoModuleSize->setChecked(barcode.getDimensionsOption() == 1);
    optFixedModuleSize->setChecked(barcode.getDimensionsOption() != 1);
    wtfModuleWidth->setValue(barcode.getModuleWidth());
    // Only PDF417 has a row height. Three modules select index 2, whose text is "3X"; the other
    // types show the first entry.
    cboRowHeight->setCurrentIndex(type == 0 ? std::clamp(barcode.getRowHeightInModules() - 1, 0, 9) : 0);
    cboDataCols->setCurrentIndex(barcode.getNumOfDataCodewordColsOption() != 0 && type != 1
                                     ? std::clamp(barcode.getNumOfDataCodewordCols(), 0, 30)
                                     : 0);
    if (barcode.getQuietZoneInModules() >= 0 && barcode.getQuietZoneInModules() <= 5)
        cboQuietZone->setCurrentIndex(barcode.getQuietZoneInModules());
    // Shows the box in the workstation's unit; the unit the user picks is written back to the
    // workstation when the controls are read.
    wDimensions1->setValues(displayUnit(), *barcode.getPhysicalBoundingBox());
    wAngleBox1->setCurrentIndex(AngleUtilities::getQuarterTurns(barcode.getAngle()));
    refreshDimensionControls(barcode);
}

// Decides what can be edited from the barcode's type and the state of the Auto button, so the
// button has to be set first. For PDF417, Auto opens the box size and Fixed opens module width and
// row height. Data Matrix never opens size or row height, only the module width when Fixed.
// Nothing is written to the barcode.
void frmBarcode2d::refreshDimensionControls(clsBarcode2d& barcode)
{
    const int type = barcode.getCodeType();
    const bool automatic = optAutoModuleSize->isChecked();
    wtfModuleWidth->setEnabled(!automatic);
    cboRowHeight->setEnabled(type == 0 && !automatic);
    cboDataCols->setEnabled(type == 0);
    wDimensions1->enableSize(type == 0 && automatic);
    lblQrModuleSize->setVisible(type == 2);
    wsQrModuleSize->setVisible(type == 2);
}

// ---- collecting the controls

void frmBarcode2d::readAllBarcode2dProperties()
{
    // Writes the controls into the working copy only. The order matters below: the code type comes
    // first, because it determines which options object the casts find.
    clsBarcode2d* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    // The print condition tab is hidden for a variable field, so its contents are not taken over.
    if (!m_vfMode)
        m_working->setPrintability(wPrintability1->getPrintability());
    const int type = selectedCodeType();
    // Compared first because setting a type starts the symbology from its defaults, which would
    // discard options the barcode already has.
    if (type != barcode->getCodeType())
        barcode->setCodeType(type);
    // Starts as a copy of the barcode's field, so that whatever the editor does not set carries
    // over. The barcode must have a composite field, as the pointer is dereferenced untested.
    std::shared_ptr<clsCompositeField> field = std::make_shared<clsCompositeField>();
    field->assignObject(*barcode->getCompositeField());
    wCompositeText1->readValues(*field);
    barcode->setCompositeField(field);
    barcode->setEncodeBinary(optEncodeBinary->isChecked());
    // Stored even while Encode Text is chosen, so the selected field is still there if the user
    // switches to binary later.
    barcode->setBinaryField(lstBinaryFields->currentItem() ? lstBinaryFields->currentItem()->text() : QString());
    barcode->setEncryptData(chkEncryptData->isChecked());
    // The key is left alone in one case only: the stored key is marked unreadable and the box
    // still shows what the barcode returned for it. Confirming the dialog then does not overwrite
    // that key, while typing a different one replaces it.
    if (txtEncryptionKey->text() != barcode->getEncryptionKey() || !barcode->isEncryptionKeyUnreadable())
        barcode->setEncryptionKey(txtEncryptionKey->text());
    if (auto* pdf = dynamic_cast<clsBarcode2dPdf417*>(barcode->getBarcodeObject())) {
        pdf->setTruncated(chkTruncated->isChecked());
        // Undoes the shift made for display: index 4 stores option 1 and level 3. With Auto the
        // stored level is left as it was, and the column count below is treated the same way.
        pdf->setEccLevelOption(cboEccLevel->currentIndex() > 0 ? 1 : 0);
        if (cboEccLevel->currentIndex() > 0)
            pdf->setEccLevel(cboEccLevel->currentIndex() - 1);
        barcode->setRowHeightInModules(cboRowHeight->currentIndex() + 1);
        barcode->setNumOfDataCodewordColsOption(cboDataCols->currentIndex() > 0 ? 1 : 0);
        if (cboDataCols->currentIndex() > 0)
            barcode->setNumOfDataCodewordCols(cboDataCols->currentIndex());
    } else if (auto* dm = dynamic_cast<clsBarcode2dDataMatrix*>(barcode->getBarcodeObject())) {
        dm->setPrefixOption(cboPrefix->currentIndex());
        dm->setAspectLocked(true);
    } else if (auto* qr = dynamic_cast<clsBarcode2dQrCode*>(barcode->getBarcodeObject())) {
        qr->setDataFormat(cboQrDataFormat->currentIndex());
        // The number in the hidden spin box is ignored under Auto, and 0 is stored instead.
        qr->setVersion(cboQrVersionMode->currentIndex() == 1 ? wstVersion->value() : 0);
        qr->setEccLevel(cboQrEccLevel->currentIndex());
        // Rounded before the cast, because int() alone would cut 12.7 down to 12.
        qr->setModuleSize(int(NumberUtilities::roundHalfEven(wsQrModuleSize->getValue())));
    }
    // For QR Code these three controls are on the hidden tab, so the barcode keeps its own values.
    if (type != clsBarcode2d::ctQrCode) {
        barcode->setDimensionsOption(optAutoModuleSize->isChecked() ? 1 : 0);
        barcode->setModuleWidth(wtfModuleWidth->getValue());
        barcode->setQuietZoneInModules(cboQuietZone->currentIndex());
    }
    barcode->setAngle(wAngleBox1->currentIndex() * 90);
    barcode->setHAlign(cboHAlignStraight->currentIndex());
    barcode->setVAlign(cboVAlignStraight->currentIndex());
    barcode->setForeColor(modColourSwatch::colour(wBarcodeColorLabel));
    // An unticked box is stored as the mask colour, which the display method turns back into an
    // unticked box.
    barcode->setBackColor(chkBackColor->isChecked() ? modColourSwatch::colour(wBarcodeBackColorLabel) : modColor::getReservedMaskColor());
    // This reaches beyond the working copy: the chosen unit becomes the workstation's unit on
    // every read, even if validation then fails or the user cancels afterwards.
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(wDimensions1->getMeasuringUnit());
    const clsBoundingBox& bounds = wDimensions1->getBounds();
    // A variable field's barcode is always stored at 0, 0; only its width and height come from the
    // controls.
    barcode->setLeft(m_vfMode ? 0 : bounds.getX());
    barcode->setTop(m_vfMode ? 0 : bounds.getY());
    barcode->setWidth(bounds.getWidth());
    barcode->setHeight(bounds.getHeight());
}

bool frmBarcode2d::isBarcode2dDataValid()
{
    // Reads first, so the checks see what is on the screen. The working copy has therefore changed
    // even when the answer is false.
    readAllBarcode2dProperties();
    clsBarcode2d* barcode = getCurrentBarcode();
    if (!barcode)
        return false;
    const QString title = lstSymbology->currentItem() ? lstSymbology->currentItem()->text() : QString();
    // QR Code returns here, so the blank test and the trial encoding below apply to PDF417 and
    // Data Matrix.
    if (barcode->getCodeType() == clsBarcode2d::ctQrCode)
        return true;
    if (wCompositeText1->isBlank()) {
        modMessages::showMsgEnterBarcodeData(title);
        SSTab1->setCurrentIndex(0);
        return false;
    }
    // The result of this call is dropped; only the message fetched after encodeSymbol() decides
    // the outcome.
    barcode->getErrorMessage();
    barcode->encodeSymbol(wCompositeText1->readCompositeText());
    const QString message = barcode->getErrorMessage();
    if (message.isEmpty())
        return true;
    modCLShare::showMessage(message, modCLShare::vbOKOnly, title, false);
    // A warning has already adjusted the working copy (the level that fits): show it.
    displaySymbologyOptions(*barcode);
    // The dialog stays open after a warning as well, so the user sees the adjusted values and
    // confirms them with a second OK or Apply, which runs the check again.
    displayDimensionControls(*barcode);
    SSTab1->setCurrentIndex(0);
    return false;
}

// ---- control events

void frmBarcode2d::lstSymbology_Click()
{
    const int type = selectedCodeType();
    // A new type is acted on only when it comes from the user and differs from the last one, since
    // setting it resets the options. The type is recorded even when the event is ignored, so that
    // the next comparison starts from the row now shown.
    if (m_busy || !lstSymbology->currentItem() || type == m_lastCodeType) {
        m_lastCodeType = type;
        return;
    }
    m_lastCodeType = type;
    clsBarcode2d* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    // The new symbology starts from its own defaults; the data editor keeps the typed data.
    barcode->setCodeType(type);
    setWindowTitle(QStringLiteral("2D Barcode Properties: ") + lstSymbology->currentItem()->text());
    // Both calls reload from the barcode because its options have just been replaced. The data tab
    // is left out on purpose of order: its text may not have reached the barcode yet, and
    // reloading would overwrite it.
    displaySymbologyOptions(*barcode);
    displayDimensionControls(*barcode);
}

// This slot and the three after it only show, hide or enable a dependent control. Its content is
// kept, so a password or version number reappears when the option is switched back on, and the
// barcode changes only when the controls are read.
void frmBarcode2d::optEncode_Click() { lstBinaryFields->setEnabled(optEncodeBinary->isChecked()); }
void frmBarcode2d::chkEncryptData_Click() { txtEncryptionKey->setEnabled(chkEncryptData->isChecked()); }
void frmBarcode2d::chkBackColor_Click() { wBarcodeBackColorLabel->setVisible(chkBackColor->isChecked()); }
void frmBarcode2d::cboQrVersionMode_Click() { wstVersion->setVisible(cboQrVersionMode->currentIndex() == 1); }

void frmBarcode2d::optModuleSize_Click()
{
    // Takes the mode from the radio button and not from the barcode, whose stored option is still
    // the old one until the next read. Before an object is loaded there is nothing to refresh.
    if (clsBarcode2d* barcode = getCurrentBarcode())
        refreshDimensionControls(*barcode);
}

void frmBarcode2d::cmdOK_Click()
{
    if (!isBarcode2dDataValid())
        return;
    // A variable field has no designer object to update, so the dialog just records the acceptance
    // and closes; its caller can then collect the result with fetchVfBarcode().
    if (m_vfMode) {
        m_accepted = true;
        done(QDialog::Accepted);
        return;
    }
    // Runs before done(), while the dialog and its controls are still in use, since the dialog
    // itself is what gets passed.
    modEditOperations::acceptPropertyEditorChanges(*this);
    done(QDialog::Accepted);
}

// Follows the same path as OK but leaves the dialog open for further edits. It needs no branch for
// variable fields because the button stays disabled in that mode.
void frmBarcode2d::cmdApply_Click()
{
    if (!isBarcode2dDataValid())
        return;
    modEditOperations::applyPropertyEditorChanges(*this);
}

void frmBarcode2d::cmdCancel_Click()
{
    // Cleared before closing, so a caller that tests the flag after the dialog ends does not see
    // an earlier acceptance. The working copy is not undone, just not handed on.
    m_accepted = false;
    reject();
}
