/*
 * Edits one barcode object through a working copy. setOriginalObject makes the copy and
 * loadBarcodeIntoControls spreads it over the tabs; storeControlsIntoObject gathers the controls
 * again when a result is fetched. In between, some handlers write straight into the working
 * barcode, because it answers which options its symbology offers and what the check digit is. The
 * m_busy counter silences handlers while code fills controls. OK and Apply check the data, save
 * the settings as the user's defaults and hand the dialog to modEditOperations.
 */
#include "designer/ui/frmBarcode.h"

#include "admin/clsOptionsDesign.h"
#include "designer/ui/modColourSwatch.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "designer/modEditOperations.h"
#include "objects/barcode/clsBarcode.h"
#include "objects/barcode/modBarcode.h"
#include "objects/clsObject.h"
#include "objects/clsVfBarcode.h"
#include "objects/modInputFilter.h"
#include "objects/ui/wCompositeText.h"
#include "document/clsDocument.h"
#include "print/ui/wPrintability.h"
#include "render/clsDrawContext.h"
#include "objects/modDesignObjectTypes.h"
#include "platform/AngleUtilities.h"
#include "platform/BarcodeOptions.h"
#include "platform/ConstantsProvider.h"
#include "platform/DrawSurface.h"
#include "platform/NumberUtilities.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modDefaults.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

using modColourSwatch::colourOf;
using modColourSwatch::setColourButton;

namespace {
// These are positions in kCheckMethodNames, and the same numbers are handed to the renderer as the
// check digit method. Reordering the names would therefore change what a stored method means. Code
// 39 offers the first five; Codabar takes positions 5 and 6.
constexpr int kCheckMethodsCode39[] = {0, 1, 2, 3, 4};
const char* const kCheckMethodNames[] = {"MOD 43", "MOD 11", "UCC MOD 10", "MSI MOD 10", "UNISON MOD 10", "MOD 16", "MOD 10"};

// The gap between bars and readable text, thousandths of an inch.
constexpr int kTextGap = 10;

// For most boxes made here the position of the chosen entry is itself the stored value, such as
// the code set, the extension, the placement or the alignment. Entries must not be reordered, and
// translation may change only their text.
QComboBox* combo(const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

// A tag needs at least one character between the double brackets and no angle bracket among them:
// "<<ID>>" counts, "<<>>" does not. The expression is compiled once and reused.
bool isTagged(const QString& text)
{
    static const QRegularExpression tag(QStringLiteral("<<[^<>]+>>"));
    return tag.match(text).hasMatch();
}
}

// Holds the dialog busy while it lives, so that control events started from code do nothing.
class frmBarcode::Busy
{
public:
    // A counter instead of a flag lets these objects nest. loadBarcodeIntoControls holds one while
    // loadBarRatio and others create their own, and the end of an inner one must not wake the
    // handlers early.
    explicit Busy(frmBarcode& dialog) : m_dialog(dialog) { ++m_dialog.m_busy; }
    ~Busy() { --m_dialog.m_busy; }
    // A copy would count down twice for one count up, so copying is ruled out.
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    frmBarcode& m_dialog;
};

frmBarcode::frmBarcode(QWidget* parent) : QDialog(parent)
{
    // buildWindow connects the handlers, and the lines after it change controls before any barcode
    // has been set.
    Busy busy(*this);
    buildWindow();
    const BoxEntries symbologies = modBarcode::getSymbologyEntries();
    for (const BoxEntry& entry : symbologies.entries) {
        auto* item = new QListWidgetItem(entry.text, lstSymbology);
        // The list is sorted by name, so a row number says nothing about the symbology. The code
        // travels with the item, and lookups go through it.
        item->setData(Qt::UserRole, entry.data);
    }
    lstSymbology->sortItems();
    for (int i = 0; i < lstSymbology->count(); ++i)
        if (lstSymbology->item(i)->data(Qt::UserRole).toInt() == clsBarcode::bcCode39)
            lstSymbology->setCurrentRow(i);
    fillTextStyles();
    cboEan13Ext->setCurrentIndex(0);
    wFontName1->setText(modDefaults::getDefaultFontName());
    wFontSize1->setValue(modDefaults::getDefaultFontSize());
    // Ranges have to be set before a barcode is loaded, because Qt's spin boxes clamp what they
    // are given. With the default range of 0 to 99 a bar height of 500 would silently become 99.
    wtfBarWidth->setRange(1, 200);
    wtfBarHeight->setRange(10, 10000);
    wtbBarReduction->setRange(ConstantsProvider::kBarReductionMinimum, ConstantsProvider::kBarReductionMaximum);
    // Comes last so that the controls and their captions exist when the form is translated.
    modL10::localizeForm(this);
}

frmBarcode::~frmBarcode() = default;

// Creates the tabs, then the buttons, then the connections. The order of the tabs is relied on
// elsewhere by number: isValidData jumps to tab 0 for the data, and initializeForVfBarcode hides
// tab 6, the print condition. A tab added in between shifts these numbers.
void frmBarcode::buildWindow()
{
    setWindowTitle(modL10::translate(QStringLiteral("Barcode")));
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    layout->addWidget(SSTab1);

    // Data
    auto* data = new QWidget;
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(new QLabel(QStringLiteral("Enter &Data to Encode"), data));
    wCompositeText1 = new wCompositeText(data);
    wCompositeText1->setObjectName(QStringLiteral("wCompositeText1"));
    wCompositeText1->setMultiLine(true);
    wCompositeText1->setMaxLength(0);
    dataLayout->addWidget(wCompositeText1);
    dataLayout->addWidget(new QLabel(QStringLiteral("Combine plain text and fields to define the data.  Example: <<ID>> "
                                                    "<<Date>> or 123. Fields will be replaced with the actual data at "
                                                    "print-time."),
                                     data));
    auto* checkRow = new QHBoxLayout;
    lblCheckDigitCaption = new QLabel(QStringLiteral("Check Digit: "), data);
    lblCheckDigit = new QLabel(data);
    checkRow->addWidget(lblCheckDigitCaption);
    checkRow->addWidget(lblCheckDigit, 1);
    dataLayout->addLayout(checkRow);
    fraNoteOnUcc128Usage = new QFrame(data);
    auto* uccLayout = new QVBoxLayout(fraNoteOnUcc128Usage);
    uccLayout->addWidget(new QLabel(QStringLiteral("Note: UCC.EAN 128 special formatting rules apply"), fraNoteOnUcc128Usage));
    dataLayout->addWidget(fraNoteOnUcc128Usage);
    SSTab1->addTab(data, QStringLiteral("&Data"));

    // Barcode type
    auto* type = new QWidget;
    auto* typeLayout = new QFormLayout(type);
    lstSymbology = new QListWidget(type);
    lstSymbology->setProperty("Tag", QStringLiteral("DNT"));
    typeLayout->addRow(new QLabel(QStringLiteral("Select Barcode &Symbology"), type), lstSymbology);
    lblSymbologyInfo = new QLabel(QStringLiteral("Note:"), type);
    lblSymbologyInfo->setWordWrap(true);
    typeLayout->addRow(lblSymbologyInfo);
    chkIncludeCheckDigit = new QCheckBox(QStringLiteral("&Include Check Digit"), type);
    typeLayout->addRow(chkIncludeCheckDigit);
    lblCheckDigitMethod = new QLabel(QStringLiteral("Check Digit M&ethod:"), type);
    cboCheckDigitMethods = new QComboBox(type);
    typeLayout->addRow(lblCheckDigitMethod, cboCheckDigitMethods);
    chkUseStartStopBitsInCheckDigit = new QCheckBox(QStringLiteral("Include Start And Stop Bits In Check Digit Calulation"), type);
    typeLayout->addRow(chkUseStartStopBitsInCheckDigit);
    lblCode128CodeSet = new QLabel(QStringLiteral("Cod&e Set"), type);
    cboCode128CodeSet = combo({QStringLiteral("Auto"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, type);
    typeLayout->addRow(lblCode128CodeSet, cboCode128CodeSet);
    lblExtensionType = new QLabel(QStringLiteral("UPC/EAN &EXT:"), type);
    cboEan13Ext = combo({QStringLiteral("None"), QStringLiteral("2-Digit"), QStringLiteral("5-Digit")}, type);
    typeLayout->addRow(lblExtensionType, cboEan13Ext);
    chkApplyExtensionFormat = new QCheckBox(QStringLiteral("Text &Format:"), type);
    txtExtensionFormat = new QLineEdit(type);
    typeLayout->addRow(chkApplyExtensionFormat, txtExtensionFormat);
    lblExtensionFormatDescription = new QLabel(QStringLiteral("? = Show Character  ^ = Hide Character  \\ = Escape"), type);
    typeLayout->addRow(lblExtensionFormatDescription);
    lblAustraliaPostFormat = new QLabel(QStringLiteral("Format Control Cod&e"), type);
    cboAustraliaPostFormats = combo({QStringLiteral("Standard Customer Barcode"), QStringLiteral("Customer Barcode 2"),
                                     QStringLiteral("Customer Barcode 3"), QStringLiteral("Reply Paid Barcode")},
                                    type);
    typeLayout->addRow(lblAustraliaPostFormat, cboAustraliaPostFormats);
    lblIsbnFormat = new QLabel(QStringLiteral("ISB&N Format:"), type);
    cboIsbnFormat = combo({QStringLiteral("ISBN 10"), QStringLiteral("ISBN 13")}, type);
    typeLayout->addRow(lblIsbnFormat, cboIsbnFormat);
    SSTab1->addTab(type, QStringLiteral("&Barcode Type"));

    // Readable text
    auto* text = new QWidget;
    auto* textLayout = new QFormLayout(text);
    chkShowText = new QCheckBox(QStringLiteral("Show Readable &Text"), text);
    textLayout->addRow(chkShowText);
    lblTextStyle = new QLabel(QStringLiteral("Readable Text &Style:"), text);
    ImageComboStyle = combo({QStringLiteral("Standard"), QStringLiteral("Extended")}, text);
    textLayout->addRow(lblTextStyle, ImageComboStyle);
    chkShowCheckdigit = new QCheckBox(QStringLiteral("Show Chec&k Digit"), text);
    chkShowStopBit = new QCheckBox(QStringLiteral("Show Start/Stop B&its"), text);
    textLayout->addRow(chkShowCheckdigit);
    textLayout->addRow(chkShowStopBit);
    lblFontName = new QLabel(QStringLiteral("&Font:"), text);
    auto* fontRow = new QHBoxLayout;
    wFontName1 = new QLineEdit(text);
    wFontSize1 = new QSpinBox(text);
    wFontSize1->setRange(1, 200);
    fontRow->addWidget(wFontName1, 1);
    fontRow->addWidget(wFontSize1);
    textLayout->addRow(lblFontName, fontRow);
    chkApplyTextFormat = new QCheckBox(QStringLiteral("Readable Te&xt Format:"), text);
    txtTextFormat = new QLineEdit(text);
    textLayout->addRow(chkApplyTextFormat, txtTextFormat);
    lblTextFormatDescription = new QLabel(QStringLiteral("? = Show Character  ^ = Hide Character  \\ = Escape"), text);
    textLayout->addRow(lblTextFormatDescription);
    auto* placement = new QGroupBox(QStringLiteral("Readable Text Placement"), text);
    auto* placementLayout = new QFormLayout(placement);
    lblAlignment = new QLabel(QStringLiteral("&Horizontal:"), placement);
    cboAlignment = combo({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"), QStringLiteral("Justified")},
                         placement);
    placementLayout->addRow(lblAlignment, cboAlignment);
    lblPlacement = new QLabel(QStringLiteral("&Vertical:"), placement);
    cboPlacement = combo({QStringLiteral("Top"), QStringLiteral("Bottom")}, placement);
    placementLayout->addRow(lblPlacement, cboPlacement);
    textLayout->addRow(placement);
    SSTab1->addTab(text, QStringLiteral("&Readable Text"));

    // Barcode properties
    auto* bars = new QWidget;
    auto* barsLayout = new QFormLayout(bars);
    lblBarRatio = new QLabel(QStringLiteral("Bar Rat&io:"), bars);
    cboBarRatio = new QComboBox(bars);
    cboBarRatio->setToolTip(QStringLiteral("Wide-to-Narrow Bar Width Ratio"));
    // Each entry carries its ratio in tenths, so "2.5 : 1" holds 25 and can be found by an exact
    // integer comparison. loadBarRatio refills the list for each symbology.
    for (int tenths = 20; tenths <= 30; ++tenths)
        cboBarRatio->addItem(QStringLiteral("%1 : 1").arg(tenths / 10.0, 0, 'f', 1), tenths);
    barsLayout->addRow(lblBarRatio, cboBarRatio);
    lblBarWidth = new QLabel(QStringLiteral("Bar &Width:"), bars);
    auto* widthRow = new QHBoxLayout;
    cboBarWidthOption = combo({QStringLiteral("Auto"), QStringLiteral("Fixed")}, bars);
    wtfBarWidth = new QDoubleSpinBox(bars);
    wtfBarWidth->setToolTip(QStringLiteral("Width Of Narrowest Bar"));
    widthRow->addWidget(cboBarWidthOption);
    widthRow->addWidget(wtfBarWidth);
    barsLayout->addRow(lblBarWidth, widthRow);
    wAngleBox1 = combo({QStringLiteral("0"), QStringLiteral("90"), QStringLiteral("180"), QStringLiteral("270")}, bars);
    barsLayout->addRow(new QLabel(QStringLiteral("Ang&le:"), bars), wAngleBox1);
    wtbBarReduction = new QDoubleSpinBox(bars);
    wtbBarReduction->setToolTip(QStringLiteral("Bar Width Reduction"));
    barsLayout->addRow(new QLabel(QStringLiteral("Bar Red&uction:"), bars), wtbBarReduction);
    lblBarHeight = new QLabel(QStringLiteral("Bar H&eight:"), bars);
    wtfBarHeight = new QSpinBox(bars);
    barsLayout->addRow(lblBarHeight, wtfBarHeight);
    auto* alignment = new QGroupBox(QStringLiteral("Variable Barcode Alignment"), bars);
    fraBarcodeAlignment = alignment;
    auto* alignmentLayout = new QFormLayout(alignment);
    cboHAlignStraight = combo({QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, alignment);
    cboVAlignStraight = combo({QStringLiteral("Top"), QStringLiteral("Middle"), QStringLiteral("Bottom")}, alignment);
    alignmentLayout->addRow(new QLabel(QStringLiteral("&Horizontal:"), alignment), cboHAlignStraight);
    alignmentLayout->addRow(new QLabel(QStringLiteral("&Vertical:"), alignment), cboVAlignStraight);
    barsLayout->addRow(alignment);
    SSTab1->addTab(bars, QStringLiteral("&Barcode &Properties"));

    // Colour
    auto* colour = new QWidget;
    auto* colourLayout = new QFormLayout(colour);
    wBarcodeColorLabel = new QPushButton(colour);
    colourLayout->addRow(new QLabel(QStringLiteral("Barcode Color:"), colour), wBarcodeColorLabel);
    chkBackColor = new QCheckBox(QStringLiteral("Bac&k Color:"), colour);
    wBarcodeBackColorLabel = new QPushButton(colour);
    colourLayout->addRow(chkBackColor, wBarcodeBackColorLabel);
    for (QPushButton* swatch : {wBarcodeColorLabel, wBarcodeBackColorLabel})
        modColourSwatch::connectPicker(swatch, this);
    SSTab1->addTab(colour, QStringLiteral("C&olor"));

    // Dimensions
    auto* size = new QWidget;
    auto* sizeLayout = new QFormLayout(size);
    // The loop goes over the addresses of the member pointers, so it creates the four boxes as
    // well as setting them up. Negative values are allowed, which lets an object start left of or
    // above the origin.
    for (QSpinBox** box : {&wDimensionsLeft, &wDimensionsTop, &wDimensionsWidth, &wDimensionsHeight}) {
        *box = new QSpinBox(size);
        (*box)->setRange(-100000, 100000);
    }
    lblLeft = new QLabel(QStringLiteral("Left:"), size);
    lblTop = new QLabel(QStringLiteral("Top:"), size);
    lblWidth = new QLabel(QStringLiteral("Width:"), size);
    lblHeight = new QLabel(QStringLiteral("Height:"), size);
    sizeLayout->addRow(lblLeft, wDimensionsLeft);
    sizeLayout->addRow(lblTop, wDimensionsTop);
    sizeLayout->addRow(lblWidth, wDimensionsWidth);
    sizeLayout->addRow(lblHeight, wDimensionsHeight);
    SSTab1->addTab(size, QStringLiteral("Di&mensions"));

    // Print condition
    auto* condition = new QWidget;
    auto* conditionLayout = new QVBoxLayout(condition);
    wPrintability1 = new wPrintability(condition);
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    conditionLayout->addWidget(wPrintability1);
    SSTab1->addTab(condition, QStringLiteral(" Print &Condition"));

    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdOk->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch();
    for (QPushButton* b : {cmdOk, cmdCancel, cmdApply, cmdHelp})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(lstSymbology, &QListWidget::currentRowChanged, this, &frmBarcode::lstSymbology_Click);
    connect(chkIncludeCheckDigit, &QCheckBox::toggled, this, &frmBarcode::chkIncludeCheckDigit_Click);
    connect(cboCheckDigitMethods, &QComboBox::currentIndexChanged, this, &frmBarcode::cboCheckDigitMethods_Click);
    connect(chkUseStartStopBitsInCheckDigit, &QCheckBox::toggled, this, &frmBarcode::chkUseStartStopBitsInCheckDigit_Click);
    connect(cboCode128CodeSet, &QComboBox::currentIndexChanged, this, &frmBarcode::cboCode128CodeSet_Click);
    connect(cboAustraliaPostFormats, &QComboBox::currentIndexChanged, this, &frmBarcode::cboAustraliaPostFormats_Click);
    connect(cboEan13Ext, &QComboBox::currentIndexChanged, this, &frmBarcode::cboEan13Ext_Click);
    // Only the enabled state follows the check box here. The flag and the format text reach the
    // barcode when the controls are stored.
    connect(chkApplyExtensionFormat, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_busy)
            txtExtensionFormat->setEnabled(on), lblExtensionFormatDescription->setEnabled(on);
    });
    connect(chkApplyTextFormat, &QCheckBox::toggled, this, [this](bool on) {
        if (!m_busy)
            txtTextFormat->setEnabled(on), lblTextFormatDescription->setEnabled(on);
    });
    connect(chkShowText, &QCheckBox::toggled, this, &frmBarcode::chkShowText_Click);
    connect(ImageComboStyle, &QComboBox::currentIndexChanged, this, &frmBarcode::ImageComboStyle_Click);
    connect(cboBarRatio, &QComboBox::currentIndexChanged, this, &frmBarcode::cboBarRatio_Click);
    connect(cboBarWidthOption, &QComboBox::currentIndexChanged, this, &frmBarcode::cboBarWidthOption_Click);
    connect(chkBackColor, &QCheckBox::toggled, this, &frmBarcode::chkBackColor_Click);
    connect(wCompositeText1, &wCompositeText::eveEnterPressed, this, &frmBarcode::cmdOk_Click);
    connect(wCompositeText1, &wCompositeText::eveTextChanged, this, [this] {
        if (!m_busy)
            showCheckDigit();
    });
    // The overall height and the bar height drive each other. A change of font alters the text
    // line's height, so it is handled like a change of the bar height: the bars keep their size
    // and the overall height gives way.
    connect(wDimensionsHeight, &QSpinBox::valueChanged, this, &frmBarcode::heightChanged);
    connect(wtfBarHeight, &QSpinBox::valueChanged, this, &frmBarcode::barHeightChanged);
    connect(wFontSize1, &QSpinBox::valueChanged, this, &frmBarcode::barHeightChanged);
    connect(wFontName1, &QLineEdit::textChanged, this, &frmBarcode::barHeightChanged);
    // The box lists quarter turns in order, so position 3 stands for 270 degrees.
    connect(wAngleBox1, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_busy && getCurrentBarcode())
            getCurrentBarcode()->getBarcodeProperties()->setAngle(index * 90.0);
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmBarcode::cmdOk_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmBarcode::cmdApply_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmBarcode::cmdCancel_Click);
}

// Each readable-text style is shown by an EAN-13 drawn in it: the standard style writes the digits
// under full-height bars, the extended one sets them between the longer guard bars.
void frmBarcode::fillTextStyles()
{
    ImageComboStyle->setIconSize(QSize(72, 36));
    // The position in the box is the style number given to the sample, so the icon shows what
    // choosing that entry would draw.
    for (int style = 0; style < ImageComboStyle->count(); ++style) {
        clsBarcode sample;
        sample.setSymbology(clsBarcode::bcEan13);
        sample.getCompositeField()->setCompositeText(sample.getDefaultData());
        sample.getBarcodeProperties()->getHRTextProperties()->setTextDisplayed(true);
        sample.getBarcodeProperties()->getHRTextProperties()->setTextStyle(style);
        auto surface = std::make_shared<DrawSurface>(1, 1, 96.0, 96.0);
        surface->backColor = 0xFFFFFF;
        clsDrawContext context;
        context.setDrawMode(clsDrawContext::dmDesign);
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
        sample.draw(context, true);
        const QImage picture = surface->image();
        // The surface starts at one pixel. If drawing left it no wider than that, there is no
        // picture to show and the entry keeps its text alone.
        if (picture.width() > 1)
            ImageComboStyle->setItemIcon(style, QIcon(QPixmap::fromImage(
                                                    picture.scaled(ImageComboStyle->iconSize(), Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation))));
    }
}

// The characters the data box takes for the symbology; Code 128 and UCC/EAN-128 in code set C
// take digits and parentheses only.
void frmBarcode::setDataInputCharset(int code)
{
    // Indexed by symbology code, with one entry for each of the codes 0 to 20. A new symbology
    // needs an entry here and a wider check below; a code outside the range leaves the data box as
    // it was.
    static const int sets[] = {1, 1, 1, 17, 17, 10, 1, 1, 11, 1, 1, 14, 12, 1, 11, 10, 1, 1, 11, 15, 16};
    if (code < 0 || code > 20)
        return;
    // Position 3 of the code set box is set C. The box is read directly, so loadSymbologyOptions
    // must have filled it before this is called, as both loading and a change of symbology do.
    int set = sets[code];
    if ((code == clsBarcode::bcCode128 || code == clsBarcode::bcUcc128) && cboCode128CodeSet->currentIndex() == 3)
        set = modInputFilter::icDigitsParens;
    wCompositeText1->setInputCharset(set);
    wCompositeText1->setMaxLength(0);
}

// Special-character tags are data only where the symbology can carry any character.
void frmBarcode::updateSpecialCharacterTags(int code)
{
    // The full ASCII variants qualify whatever the other settings are, while Code 128 depends on
    // the code set shown in its box at this moment.
    bool allow = code == clsBarcode::bcCode39FullAscii || code == clsBarcode::bcCode93FullAscii;
    if (code == clsBarcode::bcCode128)
        allow = cboCode128CodeSet->currentIndex() != 3;
    wCompositeText1->setAllowSCTag(allow);
}

// ---- opening and fetching

void frmBarcode::initializeForVfBarcode(const clsVfBarcode& field, clsDocument* document)
{
    // Both members must be set before setOriginalObject below, because loading the controls reads
    // them: the first decides about the alignment group, the second supplies the fields and the
    // data session.
    m_variableField = true;
    m_document = document;
    auto object = std::make_shared<clsObject>();
    object->setObjectData(modDesignObjectTypes::otBarcode, field.getBarcode().get());
    setOriginalObject(object);
    // A barcode inside a field has no position of its own, and storeControlsIntoObject writes 0
    // for left and top in this mode. Width and height stay editable.
    lblLeft->setEnabled(false);
    lblTop->setEnabled(false);
    wDimensionsLeft->setEnabled(false);
    wDimensionsTop->setEnabled(false);
    // Tab 6 is the print condition, which is not stored for a field's barcode.
    SSTab1->setTabVisible(6, false);
    // OK and Cancel close up against Help.
    cmdApply->hide();
}

// Stores the controls first, so the new field gets what the dialog shows at the time of the call
// and not what was loaded.
std::shared_ptr<clsVfBarcode> frmBarcode::fetchVfBarcode()
{
    storeControlsIntoObject();
    auto field = std::make_shared<clsVfBarcode>();
    field->setBarcode(getCurrentBarcode());
    return field;
}

// Without an object the dialog starts from a new barcode object. Loading, storing and the handlers
// work on m_working, which is filled from the original by assignObject, so editing in the dialog
// does not go through m_original. Any earlier working object is replaced.
void frmBarcode::setOriginalObject(std::shared_ptr<clsObject> object)
{
    if (!object) {
        object = std::make_shared<clsObject>();
        object->setObjectData(modDesignObjectTypes::otBarcode, nullptr);
    }
    m_original = object;
    m_working = std::make_shared<clsObject>();
    m_working->setObjectData(modDesignObjectTypes::otBarcode, nullptr);
    m_working->assignObject(m_original.get());
    loadBarcodeIntoControls();
}

void frmBarcode::disableApply(bool disable) { cmdApply->setEnabled(!disable); }

// Returns the working object itself and not a copy, so a caller that keeps it shares it with the
// dialog: edits made afterwards, for instance following Apply, go into the same object.
std::shared_ptr<clsObject> frmBarcode::fetchCurrentObject()
{
    storeControlsIntoObject();
    return m_working;
}

// Gives null before an object has been set and also when the object's data is not a barcode. The
// handlers test for this before using the result.
clsBarcode* frmBarcode::getCurrentBarcode() const
{
    return m_working ? dynamic_cast<clsBarcode*>(m_working->getObjectData().get()) : nullptr;
}

// Without a current row this gives 0, which also lies in the range of symbology codes. Where the
// difference matters, as in lstSymbology_Click and saveBarcodeDefaults, the current item is tested
// separately.
int frmBarcode::selectedSymbology() const
{
    const QListWidgetItem* item = lstSymbology->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

// Fills the controls from the working barcode. The order matters in several places: the list row
// comes before the caption that quotes it, the code set before the permitted characters, the width
// option before the size fields, and the values derived from other controls come at the end.
void frmBarcode::loadBarcodeIntoControls()
{
    clsBarcode* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    // Without this the handlers would answer each control as it is filled and write half-loaded
    // settings back into the barcode being read.
    Busy busy(*this);
    const auto properties = barcode->getBarcodeProperties();
    const auto hrText = properties->getHRTextProperties();
    for (int i = 0; i < lstSymbology->count(); ++i)
        if (lstSymbology->item(i)->data(Qt::UserRole).toInt() == barcode->getSymbology())
            lstSymbology->setCurrentRow(i);
    m_lastSymbology = barcode->getSymbology();
    showUcc128Note(*barcode);
    setSymbologyCaption(barcode->getSymbology());
    // False keeps the stored choices; a change of symbology passes true and starts from the
    // defaults.
    refreshSymbologyOptions(*barcode, false);
    loadEan13Ext(*barcode);
    chkApplyExtensionFormat->setChecked(properties->getEan13ExtApplyFormat());
    txtExtensionFormat->setText(properties->getEan13ExtFormat());
    // loadEan13Ext has already done this once, but with the old state of the format check box. It
    // is repeated now that the box holds the barcode's own setting.
    enableExtensionFormat(cboEan13Ext->currentIndex() != 0);
    loadSymbologyOptions(*barcode);
    setDataInputCharset(barcode->getSymbology());
    updateSpecialCharacterTags(barcode->getSymbology());
    wCompositeText1->initializeValues(barcode->getCompositeField().get(), m_document);
    txtTextFormat->setText(hrText->getTextFormat());
    chkBackColor->setChecked(properties->getUseBackColor());
    setColourButton(wBarcodeBackColorLabel, properties->getBackColor());
    wBarcodeBackColorLabel->setVisible(chkBackColor->isChecked());
    setColourButton(wBarcodeColorLabel, properties->getForeColor());
    wtbBarReduction->setValue(properties->getBarReduction());
    wFontName1->setText(hrText->getFontName());
    // The spin box takes whole sizes, so a fraction is rounded with halves going to the even
    // number: 10.5 shows as 10 and 11.5 as 12. Storing the controls then writes the whole number
    // back.
    wFontSize1->setValue(int(NumberUtilities::roundHalfEven(hrText->getFontSize())));
    wAngleBox1->setCurrentIndex(AngleUtilities::getQuarterTurns(properties->getAngle()));
    // A field's barcode has no placeholder on a design to align with.
    cboHAlignStraight->setCurrentIndex(m_variableField ? 0 : properties->getHAlign());
    cboVAlignStraight->setCurrentIndex(m_variableField ? 0 : properties->getVAlign());
    fraBarcodeAlignment->setVisible(!m_variableField);
    loadBarRatio(*barcode);
    loadBarWidth(*barcode);
    wDimensionsLeft->setValue(barcode->getLeft());
    wDimensionsTop->setValue(barcode->getTop());
    wDimensionsWidth->setValue(barcode->getWidth());
    wDimensionsHeight->setValue(barcode->getHeight());
    // Reads the bar width option from its box, so it has to follow loadBarWidth.
    updateSizeEnabling(*barcode);
    wPrintability1->initializePrintability(m_document ? m_document->getWDOSession().get() : nullptr,
                                           m_working->getPrintability().get());
    // The bar height is worked out and not read from the barcode. It needs the overall height, the
    // font and the show-text box, which are in place by now.
    syncBarHeightFromDimensions();
    showCheckDigit();
}

// Writes the controls back into the working barcode; without one it does nothing. Both fetch
// methods pass through here, so settings whose handlers do not write at once, such as the colours
// and the text format, take effect at this point.
void frmBarcode::storeControlsIntoObject()
{
    clsBarcode* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    // The symbology goes first because what follows depends on it: the extension is kept only for
    // an EAN-13 type, and saveSymbologyOptions picks the renderer settings by the barcode's code.
    barcode->setSymbology(selectedSymbology());
    barcode->includeCheckDigit(chkIncludeCheckDigit->isChecked());
    readBarcodeProperties(*barcode);
    barcode->setLeft(m_variableField ? 0 : wDimensionsLeft->value());
    barcode->setTop(m_variableField ? 0 : wDimensionsTop->value());
    barcode->setWidth(wDimensionsWidth->value());
    barcode->setHeight(wDimensionsHeight->value());
    wCompositeText1->readValues(*barcode->getCompositeField());
    const auto properties = barcode->getBarcodeProperties();
    properties->setAngle(wAngleBox1->currentIndex() * 90.0);
    // For a field's barcode both boxes were loaded with position 0 and are hidden, so left and top
    // are stored.
    properties->setHAlign(cboHAlignStraight->currentIndex());
    properties->setVAlign(cboVAlignStraight->currentIndex());
    saveSymbologyOptions(*barcode);
    // The panel holds the object's condition only once a document's data session gave it one.
    if (!m_variableField && m_document && m_document->getWDOSession())
        m_working->setPrintability(wPrintability1->getPrintability());
}

void frmBarcode::readBarcodeProperties(clsBarcode& barcode)
{
    const auto properties = barcode.getBarcodeProperties();
    const auto hrText = properties->getHRTextProperties();
    hrText->setFontName(wFontName1->text());
    hrText->setFontSize(float(wFontSize1->value()));
    properties->setBarRatio(getSelectedBarRatio());
    // A box without a selection reports -1; the lower bound turns that into the first entry.
    properties->setBarWidthOption(std::max(0, cboBarWidthOption->currentIndex()));
    properties->setBarWidth(wtfBarWidth->value());
    properties->setEan13Ext(getSelectedEan13Ext(barcode));
    properties->setEan13ExtApplyFormat(chkApplyExtensionFormat->isChecked());
    properties->setEan13ExtFormat(txtExtensionFormat->text());
    properties->setUseBackColor(chkBackColor->isChecked());
    // With the back colour switched off the default is stored, so a colour picked earlier and then
    // switched off does not linger in the object.
    properties->setBackColor(chkBackColor->isChecked() ? colourOf(wBarcodeBackColorLabel)
                                                       : clsBarcodeProperties::getDefaultBackColor());
    properties->setForeColor(colourOf(wBarcodeColorLabel));
    properties->setBarReduction(wtbBarReduction->value());
    hrText->setTextDisplayed(chkShowText->isChecked());
    hrText->setShowCheckdigit(chkShowCheckdigit->isChecked());
    hrText->setShowStartStopBit(chkShowStopBit->isChecked());
    hrText->setTextStyle(std::max(0, ImageComboStyle->currentIndex()));
    hrText->setTextPlacement(cboPlacement->currentIndex());
    hrText->setTextAlignment(cboAlignment->currentIndex());
    hrText->setApplyTextFormat(chkApplyTextFormat->isChecked());
    hrText->setTextFormat(txtTextFormat->text());
}

// ---- the options of the symbology

void frmBarcode::refreshSymbologyOptions(clsBarcode& barcode, bool useDefaults)
{
    // The values come before the enabling, since enableControls reads the check boxes set by the
    // first call.
    loadReadableTextOptions(barcode, useDefaults);
    enableControls(barcode);
}

// Sets the readable-text controls and the check digit box from the stored settings, or from the
// symbology's defaults when useDefaults is set. An option the symbology does not offer shows its
// default or is unchecked, whatever was stored, so that leftovers from another symbology do not
// show.
void frmBarcode::loadReadableTextOptions(clsBarcode& barcode, bool useDefaults)
{
    Busy busy(*this);
    const auto hrText = barcode.getBarcodeProperties()->getHRTextProperties();
    chkShowText->setChecked(useDefaults || hrText->isTextDisplayed());
    if (!barcode.isCheckDigitAvailable())
        chkIncludeCheckDigit->setChecked(false);
    else
        chkIncludeCheckDigit->setChecked(useDefaults ? barcode.isCheckDigitPresentByDefault() : barcode.isCheckDigitIncluded());
    // Showing the check digit has three outcomes. It is off when there is no check digit, or when
    // it is neither selectable nor part of the text. It is on regardless of the stored flag when
    // it is part of the text and cannot be chosen. Otherwise the default is on and a stored flag
    // is respected.
    if (!barcode.isCheckDigitAvailable()
        || (!barcode.isShowCheckDigitInHRTextAvailable() && !barcode.isCheckDigitIncludedInHRText()))
        chkShowCheckdigit->setChecked(false);
    else
        chkShowCheckdigit->setChecked(useDefaults || hrText->getShowCheckdigit() || !barcode.isShowCheckDigitInHRTextAvailable());
    chkShowStopBit->setChecked(barcode.isShowStartStopBitInHRTextAvailable() && (useDefaults || hrText->getShowStartStopBit()));
    // The question mark applies to the whole condition before it: either an unavailable style or
    // the wish for defaults leads to the default style.
    const int style = !barcode.isTextStyleAvailable() || useDefaults ? barcode.getDefaultTextStyle() : hrText->getTextStyle();
    ImageComboStyle->setCurrentIndex(style);
    // A stored alignment counts in the standard style, in an extended style that permits one, or
    // for an EAN-13 type with an extension. The same rule decides in refreshTextAlignment whether
    // the box may be changed, so the two must be altered together.
    const bool storedAlignment = style == 0 || barcode.isTextAlignmentAvailableForExtendedStyle()
                                 || (barcode.isEan13Type() && barcode.getBarcodeProperties()->getEan13Ext() != 0);
    cboAlignment->setCurrentIndex(!useDefaults && storedAlignment ? hrText->getTextAlignment()
                                                                  : barcode.getDefaultTextAlignment());
    cboPlacement->setCurrentIndex(!barcode.isTextPlacementAvailable() || useDefaults ? barcode.getDefaultTextPlacement()
                                                                                     : hrText->getTextPlacement());
    // Unlike the show boxes above, the text format starts switched off for a newly chosen
    // symbology.
    chkApplyTextFormat->setChecked(barcode.isTextFormatAvailable() && !useDefaults && hrText->getApplyTextFormat());
}

// Enables controls from two sources: what the symbology offers and whether readable text is shown
// at all. It is called after the check boxes hold their values and again when the show-text box is
// toggled.
void frmBarcode::enableControls(clsBarcode& barcode)
{
    const bool shown = chkShowText->isChecked();
    chkIncludeCheckDigit->setEnabled(barcode.isCheckDigitAvailable() && barcode.isCheckDigitOptional());
    enableShowCheckDigit(barcode);
    chkShowStopBit->setEnabled(barcode.isShowStartStopBitInHRTextAvailable() && shown);
    lblTextStyle->setEnabled(barcode.isTextStyleAvailable() && shown);
    ImageComboStyle->setEnabled(barcode.isTextStyleAvailable() && shown);
    refreshTextAlignment(barcode);
    lblPlacement->setEnabled(barcode.isTextPlacementAvailable() && shown);
    cboPlacement->setEnabled(barcode.isTextPlacementAvailable() && shown);
    chkApplyTextFormat->setEnabled(barcode.isTextFormatAvailable() && shown);
    // Builds on the state given to the check box one line earlier, so the two lines cannot be
    // swapped: the format field is usable only if its check box is both enabled and ticked.
    txtTextFormat->setEnabled(chkApplyTextFormat->isEnabled() && chkApplyTextFormat->isChecked());
    lblTextFormatDescription->setEnabled(txtTextFormat->isEnabled());
    lblFontName->setEnabled(shown);
    wFontName1->setEnabled(shown);
    wFontSize1->setEnabled(shown);
    lblCheckDigitMethod->setEnabled(chkIncludeCheckDigit->isChecked());
    cboCheckDigitMethods->setEnabled(chkIncludeCheckDigit->isChecked());
}

// In the extended style, position 1, the digits have fixed places, so the alignment goes back to
// the default and is locked. The exceptions are symbologies that permit it and EAN-13 types with
// an extension. The extension is read from the barcode and not from its box, so it has to be
// stored there first.
void frmBarcode::refreshTextAlignment(clsBarcode& barcode)
{
    bool enabled = chkShowText->isChecked();
    if (enabled && barcode.isTextStyleAvailable() && ImageComboStyle->currentIndex() == 1
        && !barcode.isTextAlignmentAvailableForExtendedStyle()
        && !(barcode.isEan13Type() && barcode.getBarcodeProperties()->getEan13Ext() != 0)) {
        Busy busy(*this);
        cboAlignment->setCurrentIndex(barcode.getDefaultTextAlignment());
        enabled = false;
    }
    lblAlignment->setEnabled(enabled);
    cboAlignment->setEnabled(enabled);
}

void frmBarcode::enableShowCheckDigit(clsBarcode& barcode)
{
    // The choice is open only if a check digit exists, is switched on, is part of the readable
    // text, may be hidden, and the text itself is shown. In other cases the tick remains visible
    // but locked.
    chkShowCheckdigit->setEnabled(barcode.isCheckDigitAvailable() && chkIncludeCheckDigit->isChecked()
                                  && barcode.isShowCheckDigitInHRTextAvailable() && chkShowText->isChecked()
                                  && barcode.isCheckDigitIncludedInHRText());
    // This option is tied to Codabar and has no meaning without a check digit, so it is hidden and
    // not just disabled.
    chkUseStartStopBitsInCheckDigit->setVisible(barcode.getSymbology() == clsBarcode::bcCodabar
                                                && chkIncludeCheckDigit->isChecked());
}

void frmBarcode::loadBarRatio(clsBarcode& barcode)
{
    // Clearing the list reports a change to position -1. An awake cboBarRatio_Click would answer
    // by storing the fallback ratio of 3.0 in the barcode, and the ratio read further down would
    // already be lost.
    Busy busy(*this);
    cboBarRatio->clear();
    const bool standard2Of5 = barcode.getSymbology() == clsBarcode::bcStandard2Of5;
    // A step of 10 leaves Standard 2 of 5 with just 2.0 and 3.0, while other symbologies get the
    // eleven ratios from 2.0 to 3.0.
    for (int tenths = 20; tenths <= 30; tenths += standard2Of5 ? 10 : 1)
        cboBarRatio->addItem(QStringLiteral("%1 : 1").arg(tenths / 10.0, 0, 'f', 1), tenths);
    const bool allowed = barcode.isBarRatioAllowed();
    lblBarRatio->setEnabled(allowed);
    cboBarRatio->setEnabled(allowed);
    // The value displayed when the symbology does not let the ratio be chosen: 2.0 for Postnet and
    // 3.0 otherwise.
    int wanted = barcode.getSymbology() == clsBarcode::bcPostnet ? 20 : 30;
    if (allowed) {
        const double ratio = barcode.getBarcodeProperties()->getBarRatio();
        // A ratio of 2.5 becomes 25 and matches that entry. For Standard 2 of 5, anything but
        // exactly 2 or 3 is shown as 3.0.
        wanted = int(NumberUtilities::roundHalfEven(ratio * 10));
        if (standard2Of5 && ratio != 2.0 && ratio != 3.0)
            wanted = 30;
    }
    // A ratio outside the list falls back to the first entry, 2.0, and is stored as such with the
    // other controls.
    const int index = cboBarRatio->findData(wanted);
    cboBarRatio->setCurrentIndex(index >= 0 ? index : 0);
}

double frmBarcode::getSelectedBarRatio() const
{
    // The entry's data is in tenths, so 25 gives 2.5. An empty selection counts as 3.0.
    return cboBarRatio->currentIndex() < 0 ? 3.0 : cboBarRatio->currentData().toInt() / 10.0;
}

void frmBarcode::loadBarWidth(clsBarcode& barcode)
{
    Busy busy(*this);
    const bool constant = barcode.isBarWidthConstant();
    // A symbology with a constant bar width shows Fixed in a locked box. The width field is then
    // hidden by the test for an enabled box below, although Fixed is selected; it appears only
    // when the user can choose Fixed.
    cboBarWidthOption->setCurrentIndex(constant ? 1 : barcode.getBarcodeProperties()->getBarWidthOption());
    cboBarWidthOption->setEnabled(!constant);
    lblBarWidth->setEnabled(!constant);
    wtfBarWidth->setValue(barcode.getBarcodeProperties()->getBarWidth());
    wtfBarWidth->setVisible(cboBarWidthOption->currentIndex() == 1 && cboBarWidthOption->isEnabled());
}

// The extension controls exist for EAN-13 types only. For others they are hidden and the box is
// set to None, so that an extension from an earlier symbology is not carried along.
void frmBarcode::loadEan13Ext(clsBarcode& barcode)
{
    Busy busy(*this);
    const bool ean = barcode.isEan13Type();
    for (QWidget* w : std::initializer_list<QWidget*>{lblExtensionType, cboEan13Ext, chkApplyExtensionFormat,
                                                      txtExtensionFormat, lblExtensionFormatDescription})
        w->setVisible(ean);
    cboEan13Ext->setCurrentIndex(ean ? barcode.getBarcodeProperties()->getEan13Ext() : 0);
    enableExtensionFormat(cboEan13Ext->currentIndex() != 0);
}

// The format field needs two things: an extension is chosen and its check box is ticked. The tick
// itself survives while no extension is chosen, so choosing one again brings the format back.
void frmBarcode::enableExtensionFormat(bool enabled)
{
    chkApplyExtensionFormat->setEnabled(enabled);
    txtExtensionFormat->setEnabled(enabled && chkApplyExtensionFormat->isChecked());
    lblExtensionFormatDescription->setEnabled(txtExtensionFormat->isEnabled());
}

int frmBarcode::getSelectedEan13Ext(const clsBarcode& barcode) const
{
    // Position 0 means no extension, and it is also the answer for another symbology or an empty
    // selection.
    return barcode.isEan13Type() && cboEan13Ext->currentIndex() >= 0 ? cboEan13Ext->currentIndex() : 0;
}

// Each entry carries its method number, since positions differ from it for Codabar: MOD 16 is
// entry 0 but method 5. Other symbologies leave the box empty. The caller holds Busy, because
// clearing and adding entries would otherwise call the handler.
void frmBarcode::fillCheckDigitMethods(int code)
{
    cboCheckDigitMethods->clear();
    if (code == clsBarcode::bcCodabar) {
        cboCheckDigitMethods->addItem(QString::fromLatin1(kCheckMethodNames[5]), 5);
        cboCheckDigitMethods->addItem(QString::fromLatin1(kCheckMethodNames[6]), 6);
    } else if (code == clsBarcode::bcCode39 || code == clsBarcode::bcCode39FullAscii) {
        for (int method : kCheckMethodsCode39)
            cboCheckDigitMethods->addItem(QString::fromLatin1(kCheckMethodNames[method]), method);
    }
}

// Loads the settings that belong to single symbologies. They live in the barcode's renderer and
// not in its general properties, and the renderer may be missing, in which case the boxes are
// still shown or hidden correctly. A box that does not apply is hidden, whatever entry it holds.
void frmBarcode::loadSymbologyOptions(clsBarcode& barcode)
{
    Busy busy(*this);
    const int code = barcode.getSymbology();
    infBarcodeRenderer* renderer = barcode.getBarcodeObject();
    const bool code128 = code == clsBarcode::bcCode128 || code == clsBarcode::bcUcc128;
    cboCode128CodeSet->setCurrentIndex(code128 && renderer ? renderer->getCode128CodeSet() : 0);
    cboCode128CodeSet->setVisible(code128);
    lblCode128CodeSet->setVisible(code128);
    const bool australia = code == clsBarcode::bcAustraliaPost;
    if (australia && renderer)
        cboAustraliaPostFormats->setCurrentIndex(renderer->getAustraliaPostFormat());
    cboAustraliaPostFormats->setVisible(australia);
    lblAustraliaPostFormat->setVisible(australia);
    const bool isbn = code == clsBarcode::bcIsbn;
    if (isbn && renderer)
        cboIsbnFormat->setCurrentIndex(renderer->getIsISBN13Format() ? 1 : 0);
    cboIsbnFormat->setVisible(isbn);
    lblIsbnFormat->setVisible(isbn);
    const bool methods = code == clsBarcode::bcCode39 || code == clsBarcode::bcCode39FullAscii
                         || code == clsBarcode::bcCodabar;
    // The list has to be rebuilt before the method is looked up in it. A method that the symbology
    // does not offer falls back to the first entry.
    fillCheckDigitMethods(code);
    if (methods && renderer) {
        const int index = cboCheckDigitMethods->findData(renderer->getCheckDigitMethod());
        cboCheckDigitMethods->setCurrentIndex(index >= 0 ? index : 0);
        if (code == clsBarcode::bcCodabar)
            chkUseStartStopBitsInCheckDigit->setChecked(renderer->getUseStartStopBitsInCheckDigit());
    }
    lblCheckDigitMethod->setVisible(methods);
    cboCheckDigitMethods->setVisible(methods);
}

// The counterpart of loadSymbologyOptions. Each setting is written only for its own symbology, so
// the entry of a hidden box does not reach the renderer. Without a renderer nothing is stored.
void frmBarcode::saveSymbologyOptions(clsBarcode& barcode)
{
    infBarcodeRenderer* renderer = barcode.getBarcodeObject();
    if (!renderer)
        return;
    const int code = barcode.getSymbology();
    if (code == clsBarcode::bcCode128 || code == clsBarcode::bcUcc128)
        renderer->setCode128CodeSet(std::max(0, cboCode128CodeSet->currentIndex()));
    if (code == clsBarcode::bcAustraliaPost)
        renderer->setAustraliaPostFormat(std::max(0, cboAustraliaPostFormats->currentIndex()));
    if (code == clsBarcode::bcIsbn)
        renderer->setIsISBN13Format(cboIsbnFormat->currentIndex() != 0);
    // Without a check digit the method for Code 39 goes back to 0. Codabar below instead leaves
    // the renderer's method as it was.
    if (code == clsBarcode::bcCode39 || code == clsBarcode::bcCode39FullAscii)
        renderer->setCheckDigitMethod(chkIncludeCheckDigit->isChecked() ? std::max(0, cboCheckDigitMethods->currentData().toInt())
                                                                        : 0);
    if (code == clsBarcode::bcCodabar) {
        renderer->setUseStartStopBitsInCheckDigit(chkUseStartStopBitsInCheckDigit->isChecked());
        if (chkIncludeCheckDigit->isChecked())
            renderer->setCheckDigitMethod(std::max(0, cboCheckDigitMethods->currentData().toInt()));
    }
}

void frmBarcode::setSymbologyCaption(int code)
{
    lblSymbologyInfo->setText(modProductCaption::captionSymbologyNote(code));
    // The title quotes the list entry while the note goes by the code, so the list row must
    // already have moved to that symbology.
    const QListWidgetItem* item = lstSymbology->currentItem();
    setWindowTitle(modL10::translate(QStringLiteral("Barcode Properties")) + QStringLiteral(": ")
                   + (item ? item->text() : QString()));
}

void frmBarcode::showUcc128Note(clsBarcode& barcode)
{
    fraNoteOnUcc128Usage->setVisible(barcode.getSymbology() == clsBarcode::bcUcc128);
}

// Recomputes the displayed check digit from the controls. It is called whenever the data or an
// option that influences the digit changes, and relies on the handlers having put the code set and
// the method into the renderer beforehand.
void frmBarcode::showCheckDigit()
{
    clsBarcode* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    lblCheckDigitCaption->setVisible(chkIncludeCheckDigit->isChecked());
    if (!chkIncludeCheckDigit->isChecked()) {
        lblCheckDigit->setText(QStringLiteral(" "));
        return;
    }
    const QString data = wCompositeText1->readCompositeText();
    // Data with fields has no fixed content before printing, so a notice takes the place of the
    // digit.
    if (wCompositeText1->containsVFTags() || isTagged(data)) {
        lblCheckDigit->setText(modProductCaption::captionCannotBeCalculated());
        return;
    }
    // ISBN data is first brought into the symbology's own format, and the digit is computed from
    // that and not from the text as typed.
    if (barcode->getSymbology() == clsBarcode::bcIsbn) {
        lblCheckDigit->setText(barcode->getCheckDigit(barcode->getFormattedData(data)));
        return;
    }
    // The handler of this check box does not store the flag itself; it is handed to the renderer
    // here, just before the calculation that needs it.
    if (barcode->getSymbology() == clsBarcode::bcCodabar && barcode->getBarcodeObject())
        barcode->getBarcodeObject()->setUseStartStopBitsInCheckDigit(chkUseStartStopBitsInCheckDigit->isChecked());
    lblCheckDigit->setText(barcode->getCheckDigit(data));
}

void frmBarcode::updateSizeEnabling(clsBarcode& barcode)
{
    // With the bar width on Auto the overall width can be set. With a fixed bar width, or a
    // symbology that prescribes one, the overall width is locked. The heights are locked together
    // when the symbology prescribes the bar height.
    const bool widthFree = cboBarWidthOption->currentIndex() == 0;
    lblWidth->setEnabled(widthFree);
    wDimensionsWidth->setEnabled(widthFree);
    const bool heightFree = !barcode.isBarHeightConstant();
    for (QWidget* w : std::initializer_list<QWidget*>{lblHeight, wDimensionsHeight, lblBarHeight, wtfBarHeight})
        w->setEnabled(heightFree);
}

// The bars get what the readable text leaves over. With an overall height of 500 and a text line
// of 120, the bars are 500 - 130 = 370 high; without text they take the full 500.
void frmBarcode::syncBarHeightFromDimensions()
{
    const int line = modBarcode::getTextLineHeight(wFontName1->text(), wFontSize1->value());
    // Keeps the two height fields from chasing each other. With an overall height of 100 and a
    // line of 120 the result of -30 is clamped to 10; an awake handler would then push the overall
    // height up to 140 while the user is still typing.
    Busy busy(*this);
    wtfBarHeight->setValue(wDimensionsHeight->value() - (chkShowText->isChecked() ? line + kTextGap : 0));
}

// The reverse calculation: bars of 370 and a text line of 120 give 500. The bar height is the
// fixed quantity here, so a larger font makes the object taller and leaves the bars alone.
void frmBarcode::syncDimensionsFromBarHeight()
{
    const int line = modBarcode::getTextLineHeight(wFontName1->text(), wFontSize1->value());
    Busy busy(*this);
    wDimensionsHeight->setValue(wtfBarHeight->value() + (chkShowText->isChecked() ? line + kTextGap : 0));
}

// ---- control events

void frmBarcode::lstSymbology_Click()
{
    const int code = selectedSymbology();
    // The remembered code is updated even when nothing else happens, so that a row set by code is
    // not later taken for a change. Picking the same symbology again leaves the chosen options
    // alone, where a full pass would reset them to defaults.
    if (m_busy || !lstSymbology->currentItem() || code == m_lastSymbology) {
        m_lastSymbology = code;
        return;
    }
    clsBarcode* barcode = getCurrentBarcode();
    if (!barcode)
        return;
    Busy busy(*this);
    m_lastSymbology = code;
    setSymbologyCaption(code);
    // The load methods below ask the barcode what its symbology permits, so it must know the new
    // one first.
    barcode->setSymbology(code);
    loadBarRatio(*barcode);
    loadBarWidth(*barcode);
    loadEan13Ext(*barcode);
    loadSymbologyOptions(*barcode);
    setDataInputCharset(code);
    // True puts the readable text and the check digit back to the new symbology's defaults.
    // Choices made for the previous one are dropped on purpose, since they may not exist here.
    refreshSymbologyOptions(*barcode, true);
    updateSizeEnabling(*barcode);
    showUcc128Note(*barcode);
    updateSpecialCharacterTags(code);
    // Comes at the end because it depends on the check digit box and the symbology options that
    // were just set.
    showCheckDigit();
}

void frmBarcode::chkIncludeCheckDigit_Click()
{
    if (m_busy || !getCurrentBarcode())
        return;
    // Works from the check box alone. The barcode learns whether a check digit is included only
    // when the controls are stored.
    enableShowCheckDigit(*getCurrentBarcode());
    showCheckDigit();
    lblCheckDigitMethod->setEnabled(chkIncludeCheckDigit->isChecked());
    cboCheckDigitMethods->setEnabled(chkIncludeCheckDigit->isChecked());
}

void frmBarcode::cboCheckDigitMethods_Click()
{
    if (m_busy || !getCurrentBarcode() || !getCurrentBarcode()->getBarcodeObject())
        return;
    // Stored at once, because the check digit shown next is calculated by the barcode and not from
    // the box. The entry's data is used, as its position is not the method number for Codabar.
    getCurrentBarcode()->getBarcodeObject()->setCheckDigitMethod(std::max(0, cboCheckDigitMethods->currentData().toInt()));
    showCheckDigit();
}

void frmBarcode::chkUseStartStopBitsInCheckDigit_Click()
{
    if (!m_busy)
        showCheckDigit();
}

void frmBarcode::cboCode128CodeSet_Click()
{
    if (m_busy || !getCurrentBarcode() || !getCurrentBarcode()->getBarcodeObject())
        return;
    // The renderer needs the new set before the check digit is recalculated. The permitted
    // characters follow too, since set C narrows them to digits and parentheses.
    getCurrentBarcode()->getBarcodeObject()->setCode128CodeSet(std::max(0, cboCode128CodeSet->currentIndex()));
    const int code = getCurrentBarcode()->getSymbology();
    setDataInputCharset(code);
    if (code == clsBarcode::bcCode128 || code == clsBarcode::bcUcc128)
        wCompositeText1->setAllowSCTag(cboCode128CodeSet->currentIndex() != 3);
    showCheckDigit();
}

void frmBarcode::cboAustraliaPostFormats_Click()
{
    if (!m_busy && getCurrentBarcode() && getCurrentBarcode()->getBarcodeObject())
        getCurrentBarcode()->getBarcodeObject()->setAustraliaPostFormat(std::max(0, cboAustraliaPostFormats->currentIndex()));
    showCheckDigit();
}

void frmBarcode::cboEan13Ext_Click()
{
    if (m_busy || !getCurrentBarcode())
        return;
    // Must precede refreshTextAlignment, which reads the extension from the barcode: adding one
    // can unlock the alignment in the extended style, and removing it locks the box again.
    getCurrentBarcode()->getBarcodeProperties()->setEan13Ext(cboEan13Ext->currentIndex());
    refreshTextAlignment(*getCurrentBarcode());
    enableExtensionFormat(cboEan13Ext->currentIndex() != 0);
}

void frmBarcode::chkShowText_Click()
{
    if (m_busy || !getCurrentBarcode())
        return;
    // Nearly everything about readable text depends on this box. The bar height is then kept and
    // the overall height changes by the text line and the gap, so switching the text off makes the
    // object lower.
    enableControls(*getCurrentBarcode());
    syncDimensionsFromBarHeight();
}

void frmBarcode::ImageComboStyle_Click()
{
    if (!m_busy && getCurrentBarcode())
        refreshTextAlignment(*getCurrentBarcode());
}

void frmBarcode::cboBarRatio_Click()
{
    if (!m_busy && getCurrentBarcode())
        getCurrentBarcode()->getBarcodeProperties()->setBarRatio(getSelectedBarRatio());
}

void frmBarcode::cboBarWidthOption_Click()
{
    if (m_busy || !getCurrentBarcode())
        return;
    // Only the option is written here; the width itself follows when the controls are stored. The
    // width field and the overall width then swap roles, since just one of them can be set at a
    // time.
    getCurrentBarcode()->getBarcodeProperties()->setBarWidthOption(std::max(0, cboBarWidthOption->currentIndex()));
    wtfBarWidth->setVisible(cboBarWidthOption->currentIndex() == 1 && cboBarWidthOption->isEnabled());
    updateSizeEnabling(*getCurrentBarcode());
}

void frmBarcode::chkBackColor_Click()
{
    // Hides the swatch without discarding its colour, so ticking the box again brings the same
    // colour back.
    if (!m_busy)
        wBarcodeBackColorLabel->setVisible(chkBackColor->isChecked());
}

void frmBarcode::heightChanged()
{
    if (!m_busy)
        syncBarHeightFromDimensions();
}

void frmBarcode::barHeightChanged()
{
    if (!m_busy)
        syncDimensionsFromBarHeight();
}

// Requires the data field not to be blank and checks nothing else about the content. On failure it
// names the symbology in the message and brings the data tab, number 0, to the front so the user
// lands where the entry is missing.
bool frmBarcode::isValidData()
{
    if (!wCompositeText1->isBlank())
        return true;
    const QListWidgetItem* item = lstSymbology->currentItem();
    modMessages::showMsgEnterBarcodeData(item ? item->text() : QString());
    SSTab1->setCurrentIndex(0);
    return false;
}

// Makes the current settings the user's starting point for later barcodes. It runs on Apply as
// well as OK. Without preferences, a current symbology or either group of options it does nothing
// and says nothing, so saving the barcode itself is not held up.
void frmBarcode::saveBarcodeDefaults()
{
    clsQuendelServerUserPrefs* preferences = modApp::getUserPreferences();
    if (!preferences || !lstSymbology->currentItem())
        return;
    const auto options = preferences->getOptionsBarcode();
    const auto drawing = preferences->getOptionsDrawing();
    if (!options || !drawing)
        return;
    options->setSymbology(selectedSymbology());
    options->setEan13Extension(std::max(0, cboEan13Ext->currentIndex()));
    options->setCodeSet(std::max(0, cboCode128CodeSet->currentIndex()));
    options->setBarRatio(getSelectedBarRatio());
    options->setBarWidth(wtfBarWidth->value());
    options->setBarWidthOption(std::max(0, cboBarWidthOption->currentIndex()));
    options->setBarReduction(wtbBarReduction->value());
    options->setFontName(wFontName1->text());
    options->setFontSize(wFontSize1->value());
    // The colours go into the general drawing options and not the barcode ones. The back colour is
    // saved from its swatch even while the back colour is switched off.
    drawing->setPenColor(colourOf(wBarcodeColorLabel));
    drawing->setFillColor(colourOf(wBarcodeBackColorLabel));
}

void frmBarcode::cmdOk_Click()
{
    // Blank data keeps the dialog open with nothing saved.
    if (!isValidData())
        return;
    saveBarcodeDefaults();
    // The editor is handed over while it is still open, and done follows so that the dialog closes
    // with an accepted result.
    modEditOperations::acceptPropertyEditorChanges(*this);
    done(QDialog::Accepted);
}

void frmBarcode::cmdApply_Click()
{
    if (!isValidData())
        return;
    saveBarcodeDefaults();
    // Takes the same path as OK but leaves the dialog open for further editing.
    modEditOperations::applyPropertyEditorChanges(*this);
}

void frmBarcode::cmdCancel_Click()
{
    // Marks the edit as not accepted before closing. The controls are not stored, and the defaults
    // are not saved either.
    m_accepted = false;
    reject();
}
