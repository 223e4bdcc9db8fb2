/*
 * Lets the user edit a private clsPrinterSettings: printer, type, paper, print mode, spooling,
 * crop marks, calibration and encoder delay. initializeData copies the settings in, fills the
 * widgets and arranges them for the caller's mode; getPrinterSettings reads the widgets back and
 * returns the copy. The paper lists write to the copy as soon as their selection changes, while
 * most other widgets are read only by readValuesFromUI. Choosing another printer runs
 * changePrinter, which refills the paper lists and detects the type. m_busy keeps that handler
 * from running while the code itself is changing the printer list.
 */
#include "print/ui/wPrinterSettings.h"

#include "base/infLaunchers.h"
#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "controls/ui/wMeasuringUnit.h"
#include "controls/ui/wSpinText.h"
#include "controls/ui/wTextbox.h"
#include "document/clsPageSettings.h"
#include "document/clsPrinterSettings.h"
#include "platform/CupsPrinters.h"
#include "print/modWPD.h"
#include "print/ui/frmPrinterProperties.h"
#include "text/modMessages.h"
#include "text/modPrinterKinds.h"
#include "text/modProductCaption.h"
#include "util/clsMousePointer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {
// Positions are laid out in twips; 15 twips make a pixel at 96 dots per inch.
QRect twips(int left, int top, int width, int height)
{
    // Integer division drops the remainder: a top of 551 twips becomes 36 pixels, and the
    // separators' left of -15 becomes -1.
    return {left / 15, top / 15, width / 15, height / 15};
}

// Returns the widget with its own type, so a control can be created, positioned and assigned in
// one statement. The position is relative to the widget's parent.
template <typename W>
W* place(W* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left, top, width, height));
    return widget;
}

// The tag the form walk leaves untranslated.
void dontTranslate(QWidget* widget)
{
    widget->setProperty("tag", QStringLiteral("DNT"));
}

// The printer types in the order the list shows them.
const int kPrinterTypes[] = {9, 3, 1, 10, 2, 0, 4, 11, 12, 16, 13, 14, 15, 5, 6, 7};

// A sheet of two by two labels with the crop-mark style (0 none, 1 dotted, 2 cross, 3 edge).
QPixmap cropMarksPicture(int style)
{
    QImage image(32, 32, QImage::Format_Mono);
    image.fill(1);
    QPainter p(&image);
    p.setPen(QPen(Qt::color1, 1));
    // With a one-pixel pen this outline covers pixels 1 to 30 on both axes. Style 0 draws nothing
    // else.
    p.drawRect(1, 1, 29, 29);
    // A label starting at 8 and 7 pixels wide fills 8 to 14, so 15 is the first pixel after it;
    // likewise 17 to 23 is followed by 24.
    const int edges[] = {8, 15, 17, 24}; // label edges along both axes
    const QRect labels[] = {{8, 8, 7, 7}, {17, 8, 7, 7}, {8, 17, 7, 7}, {17, 17, 7, 7}};
    for (const QRect& r : labels) {
        if (style == 1) {
            // QRect's right and bottom are the last pixels inside, so the first label's corners
            // lie at 8 and 14. Its top left corner gets dots at (8,8), (6,8) and (8,6), the bottom
            // right one at (14,14), (16,14) and (14,16): the extra dots point away from the label.
            for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                p.drawPoint(c);
                p.drawPoint(c.x() + (c.x() == r.left() ? -2 : 2), c.y());
                p.drawPoint(c.x(), c.y() + (c.y() == r.top() ? -2 : 2));
            }
        } else if (style == 2) {
            // Each corner gets a cross three pixels wide and high; the one at (8,8) spans 7 to 9
            // on both axes.
            for (const QPoint c : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                p.drawLine(c.x() - 1, c.y(), c.x() + 1, c.y());
                p.drawLine(c.x(), c.y() - 1, c.x(), c.y() + 1);
            }
        }
    }
    // Drawn outside the label loop because labels in a row or column share their edges. Each edge
    // gets a four-pixel mark on all four sides of the sheet, 1 to 4 and 27 to 30, which makes 16
    // marks.
    if (style == 3) {
        for (int e : edges) {
            p.drawLine(e, 1, e, 4);
            p.drawLine(e, 27, e, 30);
            p.drawLine(1, e, 4, e);
            p.drawLine(27, e, 30, e);
        }
    }
    // Painting has to end before the image is converted, as the pixmap is made from its contents
    // at that moment.
    p.end();
    return QPixmap::fromImage(image);
}

// The 0 for an empty selection is also a real code in kPrinterTypes, so a caller that must tell
// the two apart has to test currentIndex first.
int itemData(const QComboBox* list)
{
    return list->currentIndex() >= 0 ? list->currentData().toInt() : 0;
}
} // namespace

wPrinterSettings::wPrinterSettings(QWidget* parent)
    : QWidget(parent)
    , m_settings(std::make_unique<clsPrinterSettings>())
{
    setObjectName(QStringLiteral("wPrinterSettings"));
    setMinimumSize(6405 / 15, 5205 / 15);

    lblPrinter = place(new QLabel(QStringLiteral("Pri&nter"), this), 0, 90, 1380, 420);
    cboPrinterNames = place(new QComboBox(this), 1470, 30, 3360, 330);
    cboPrinterNames->setObjectName(QStringLiteral("cboPrinterNames"));
    lblPrinter->setBuddy(cboPrinterNames);
    cmdProperties = place(new QPushButton(QStringLiteral("P&roperties"), this), 4950, 15, 1455, 450);
    cmdProperties->setToolTip(QStringLiteral("Show Printer's Properties"));
    lblType = place(new QLabel(QStringLiteral("Printer &Type"), this), 0, 615, 1380, 420);
    cboPrinterTypes = place(new QComboBox(this), 1470, 551, 3360, 330);
    lblType->setBuddy(cboPrinterTypes);
    cmdAutoDetect = place(new QPushButton(QStringLiteral("Auto &Detect"), this), 4950, 536, 1455, 450);
    cmdAutoDetect->setToolTip(QStringLiteral("Detect Printer Type"));
    cmdAdvancedSettings = place(new QPushButton(QStringLiteral("Ad&vanced Settings"), this), 2960, 1072, 1870, 450);
    cmdAdvancedSettings->setToolTip(QStringLiteral("Show Advanced Printer Properties"));
    // Occupies the same rectangle as cmdAdvancedSettings; enableButtonsForPrinterType shows one of
    // the two and hides the other.
    cmdEncoderOptions = place(new QPushButton(QStringLiteral("RFID Options"), this), 2960, 1072, 1870, 450);
    cmdEncoderOptions->hide();
    fraSeparator1 = place(new QFrame(this), -15, 1560, 6405, 30);
    fraSeparator1->setFrameShape(QFrame::HLine);

    fraPaperOptions = place(new QWidget(this), 0, 1590, 6405, 1515);
    auto* lblPaper = place(new QLabel(QStringLiteral("Paper Si&ze"), fraPaperOptions), 0, 135, 1320, 420);
    cboPaperSizes = place(new QComboBox(fraPaperOptions), 1470, 75, 2265, 330);
    lblPaper->setBuddy(cboPaperSizes);
    cmdAutoSelect = place(new QPushButton(QStringLiteral("&Auto Select"), fraPaperOptions), 3945, 75, 1455, 450);
    cmdAutoSelect->setToolTip(QStringLiteral("Automatically select the paper size"));
    auto* lblBin = place(new QLabel(QStringLiteral("Pap&er Tray"), fraPaperOptions), 0, 615, 1320, 420);
    cboPaperBins = place(new QComboBox(fraPaperOptions), 1470, 555, 2265, 330);
    lblBin->setBuddy(cboPaperBins);
    auto* lblPaperType = place(new QLabel(QStringLiteral("Paper T&ype "), fraPaperOptions), 15, 1110, 1320, 420);
    cboPaperTypes = place(new QComboBox(fraPaperOptions), 1470, 1050, 2265, 330);
    lblPaperType->setBuddy(cboPaperTypes);
    // The crop marks are a child of the paper frame, not of the print mode frame, so
    // arrangeUIForMode has to hide them separately for a report.
    fraCropMarks = place(new QWidget(fraPaperOptions), 3960, 645, 2460, 795);
    auto* lblCropMarks = place(new QLabel(QStringLiteral("Crop Mar&ks"), fraCropMarks), 0, 0, 825, 210);
    cboCropMarks = place(new QComboBox(fraCropMarks), 0, 225, 2475, 345);
    lblCropMarks->setBuddy(cboCropMarks);
    // The designed width is too narrow for the caption in most fonts.
    lblCropMarks->resize(std::max(lblCropMarks->width(), lblCropMarks->sizeHint().width()), lblCropMarks->height());

    fraSeparator2 = place(new QFrame(this), -15, 3135, 6405, 45);
    fraSeparator2->setFrameShape(QFrame::HLine);
    fraPrintMode = place(new QWidget(this), 0, 3195, 6405, 2010);
    auto* lblPrintMode = place(new QLabel(QStringLiteral("Print &Mode"), fraPrintMode), 0, 120, 1320, 420);
    cboPrintMode = place(new QComboBox(fraPrintMode), 1470, 60, 2265, 330);
    lblPrintMode->setBuddy(cboPrintMode);
    auto* lblSpool = place(new QLabel(QStringLiteral("Spoo&ling"), fraPrintMode), 0, 645, 1320, 420);
    cboSpoolOption = place(new QComboBox(fraPrintMode), 1470, 585, 2265, 330);
    lblSpool->setBuddy(cboSpoolOption);
    lblPrintSide = place(new QLabel(QStringLiteral("Print &Side"), fraPrintMode), 0, 1170, 1320, 420);
    cboPrintSide = place(new QComboBox(fraPrintMode), 1470, 1110, 2265, 330);
    cboPrintSide->addItems({QStringLiteral("Front Side"), QStringLiteral("Back Side"), QStringLiteral("Both Sides")});
    lblPrintSide->setBuddy(cboPrintSide);
    chkCalibrate = place(new QCheckBox(QStringLiteral("Cali&brate Printer"), fraPrintMode), 3945, 60, 2340, 375);
    fraCalibration = place(new QWidget(fraPrintMode), 3945, 630, 2535, 885);
    fraCalibration->hide();
    auto* lblX = place(new QLabel(QStringLiteral("&X"), fraCalibration), 0, 30, 105, 195);
    wTextbox_XCalibration = place(new wTextbox(fraCalibration), 195, 30, 945, 300);
    auto* lblY = place(new QLabel(QStringLiteral("&Y"), fraCalibration), 0, 525, 105, 195);
    wTextbox_YCalibration = place(new wTextbox(fraCalibration), 195, 525, 945, 300);
    wMeasuringUnit1 = place(new wMeasuringUnit(fraCalibration), 1185, 15, 1290, 330);
    fraEncoderPause = place(new QWidget(fraPrintMode), 0, 1605, 3915, 435);
    // The designed row, 1605 / 15 = 107 pixels, is remembered because arrangeUIForMode may move
    // the frame and has to be able to put it back.
    m_encoderPauseTop = fraEncoderPause->y();
    place(new QLabel(QStringLiteral("Smart Card Encoder Delay"), fraEncoderPause), 0, 0, 2415, 570);
    wSpinEncoderPause = place(new wSpinText(fraEncoderPause), 2535, 0, 390, 315);
    place(new QLabel(QStringLiteral("seconds"), fraEncoderPause), 3045, 0, 840, 270);

    for (QWidget* w : std::initializer_list<QWidget*>{fraPaperOptions, fraCropMarks, fraPrintMode, fraCalibration,
                                                     fraEncoderPause, cboPrinterNames, cboPrinterTypes, cboPaperSizes,
                                                     cboPaperBins, cboPaperTypes, cboCropMarks, cboPrintMode,
                                                     cboSpoolOption, lblX, lblY})
        dontTranslate(w);

    // Creation: the crop-mark list is filled once; the calibration boxes hold thousandths of an inch.
    for (int i = 0; i < 4; ++i)
        cboCropMarks->addItem(QIcon(cropMarksPicture(i)), modProductCaption::captionCropMarksName(i).toString());
    wMeasuringUnit1->setMeasuringUnit(1);
    for (wTextbox* box : {wTextbox_XCalibration, wTextbox_YCalibration})
        box->setValues(-1000, 1000, 10, 1, true);

    // currentIndexChanged also fires when code changes the selection. The fill methods therefore
    // use QSignalBlocker or m_busy where a handler must not run.
    connect(cboPrinterNames, &QComboBox::currentIndexChanged, this, [this] { cboPrinterNames_Click(); });
    connect(cboPrinterTypes, &QComboBox::currentIndexChanged, this, [this] { cboPrinterTypes_Click(); });
    // The three paper lists share one handler, so each lambda captures its own list pointer by
    // value to tell it which one changed.
    for (QComboBox* list : {cboPaperSizes, cboPaperBins, cboPaperTypes})
        connect(list, &QComboBox::currentIndexChanged, this, [this, list] { paperList_Click(list); });
    connect(chkCalibrate, &QCheckBox::toggled, this, &wPrinterSettings::showCalibrationUI);
    // Both calibration boxes follow the one unit selector, so X and Y are shown in the same unit.
    connect(wMeasuringUnit1, &wMeasuringUnit::MeasuringUnitChanged, this, [this](int unit) {
        wTextbox_XCalibration->setDisplayUnit(unit);
        wTextbox_YCalibration->setDisplayUnit(unit);
    });
    connect(cmdProperties, &QPushButton::clicked, this, &wPrinterSettings::cmdProperties_Click);
    connect(cmdAutoDetect, &QPushButton::clicked, this, &wPrinterSettings::cmdAutoDetect_Click);
    connect(cmdAdvancedSettings, &QPushButton::clicked, this, &wPrinterSettings::cmdAdvancedSettings_Click);
    connect(cmdEncoderOptions, &QPushButton::clicked, this, &wPrinterSettings::cmdEncoderOptions_Click);
    connect(cmdAutoSelect, &QPushButton::clicked, this, &wPrinterSettings::cmdAutoSelect_Click);
}

wPrinterSettings::~wPrinterSettings() = default;

// initializeData sets this visibility too through arrangeUIForMode, so a call made before it is
// overridden.
void wPrinterSettings::showCropMarksUI(bool show)
{
    fraCropMarks->setVisible(show);
}

// Null printer settings start from a new default object, which replaces the old one and ends the
// life of references returned earlier by getPrinterSettings. Null page settings keep those of the
// previous call; cmdAutoSelect_Click takes the page size from them.
void wPrinterSettings::initializeData(const clsPrinterSettings* printerSettings,
                                      std::shared_ptr<clsPageSettings> pageSettings, bool initializeForReport,
                                      bool showPrintSide, bool chipEncodingEnabled)
{
    if (!printerSettings)
        m_settings = std::make_unique<clsPrinterSettings>();
    else
        m_settings->assignObject(*printerSettings);
    if (pageSettings)
        m_pageSettings = std::move(pageSettings);
    writeValuesToUI();
    // Must be set before arrangeUIForMode, which uses it to place the rows; readValuesFromUI uses
    // it later as well.
    m_showPrintSide = showPrintSide;
    arrangeUIForMode(initializeForReport, chipEncodingEnabled);
}

// More than a plain getter: it stores the widgets' values and synchronizes with the printer on
// each call. The reference points into this control, so a caller that needs the settings for
// longer has to copy them.
clsPrinterSettings& wPrinterSettings::getPrinterSettings()
{
    readValuesFromUI();
    return *m_settings;
}

// The search is recursive, so it returns the widgets inside the frames and the inner parts of
// composite controls as well as the direct children.
QList<QWidget*> wPrinterSettings::getControls() const
{
    return findChildren<QWidget*>();
}

// For a queue that is not shared, the result of the message decides whether the choice is
// accepted.
bool wPrinterSettings::isValidServerPrinterSettings()
{
    // A queue this computer shares is reachable from the others.
    const QString name = cboPrinterNames->currentText();
    if (CupsPrinters::isShared(name))
        return true;
    return modMessages::showMsgNonSharedPrinter(name);
}

void wPrinterSettings::writeValuesToUI()
{
    // Stops cboPrinterNames_Click from starting changePrinter during the fill. The paper, type and
    // calibration handlers do not look at m_busy and still run.
    m_busy.enter();
    m_settings->synchronizeWithPrinter(true);
    fillPrinterNames();
    fillPaperBins();
    fillPaperTypes();
    fillPaperSizes();

    {
        // Without the block, clearing the list and adding its first item would each change the
        // selection and run cboPrinterTypes_Click.
        const QSignalBlocker block(cboPrinterTypes);
        cboPrinterTypes->clear();
        for (int code : kPrinterTypes)
            cboPrinterTypes->addItem(modProductCaption::captionPrinterTypeName(code), code);
    }
    selectPrinterType(m_settings->getPrinterType());
    // Needed besides the handler: the first added item is already selected, so choosing index 0
    // emits no signal and the buttons would keep their old state.
    enableButtonsForPrinterType(m_settings->getPrinterType());

    // Values outside the list are pulled to its nearest end: -1 becomes 0 (front) and 5 becomes 2
    // (both).
    cboPrintSide->setCurrentIndex(std::clamp(m_settings->getPrintSide(), 0, 2));
    cboPrintMode->clear();
    for (int i = 0; i < 4; ++i)
        cboPrintMode->addItem(modProductCaption::captionPrintModeName(i).toString());
    // An unknown mode shows no selection here, but readValuesFromUI stores it as 0.
    cboPrintMode->setCurrentIndex(m_settings->getPrintMode() >= 0 && m_settings->getPrintMode() < 4
                                      ? m_settings->getPrintMode()
                                      : -1);
    cboSpoolOption->clear();
    cboSpoolOption->addItems({modProductCaption::captionSpoolEntireBatch(), modProductCaption::captionSpoolEachPage()});
    cboSpoolOption->setCurrentIndex(m_settings->getSpoolEachPage() ? 1 : 0);
    // Any other value leaves the list's selection as it was; the list itself is filled once in the
    // constructor.
    if (m_settings->getCropMarks() >= 0 && m_settings->getCropMarks() < 4)
        cboCropMarks->setCurrentIndex(m_settings->getCropMarks());
    wTextbox_XCalibration->setValue(m_settings->getXCalibration());
    wTextbox_YCalibration->setValue(m_settings->getYCalibration());
    wSpinEncoderPause->initializeValues(0, 100, 1, true);
    wSpinEncoderPause->setCurrentValue(m_settings->GetEncoderMovementPause());
    // One offset is enough: X 0 and Y 20 checks the box and shows both fields.
    chkCalibrate->setChecked(m_settings->getXCalibration() != 0 || m_settings->getYCalibration() != 0);
    // toggled fires only when the check state changes, so this call sets the frame's visibility
    // when the box already had the right state.
    showCalibrationUI(chkCalibrate->isChecked());
    m_busy.leave();
}

// Report mode leaves just the printer and paper parts. The encoder delay lies inside fraPrintMode,
// so it stays hidden in a report even when chipEncoding is true.
void wPrinterSettings::arrangeUIForMode(bool forReport, bool chipEncoding)
{
    fraCropMarks->setVisible(!forReport);
    fraSeparator2->setVisible(!forReport);
    fraPrintMode->setVisible(!forReport);
    // Both branches give 106 pixels while separator 1 is at 104 (104 + 2 and 1590 / 15); the
    // report branch would follow the separator if it were moved.
    fraPaperOptions->move(fraPaperOptions->x(), forReport ? fraSeparator1->y() + 30 / 15 : 1590 / 15);
    // With the print side hidden, the delay row moves up from 107 to 74 pixels. Both positions are
    // relative to fraPrintMode, so they can be exchanged directly.
    lblPrintSide->setVisible(m_showPrintSide);
    cboPrintSide->setVisible(m_showPrintSide);
    // Without the print side the encoder delay takes its row.
    fraEncoderPause->move(fraEncoderPause->x(), m_showPrintSide ? m_encoderPauseTop : cboPrintSide->y());
    fraEncoderPause->setVisible(chipEncoding);
}

// A list without a selection leaves the stored type, tray, paper type, paper size or crop marks as
// they are, so a printer that reports no trays does not reset the tray number.
void wPrinterSettings::readValuesFromUI()
{
    m_settings->setPrinterName(cboPrinterNames->currentText());
    if (cboPrinterTypes->currentIndex() >= 0)
        m_settings->setPrinterType(itemData(cboPrinterTypes));
    if (cboPaperBins->currentIndex() >= 0)
        m_settings->setBinNumber(itemData(cboPaperBins));
    if (cboPaperTypes->currentIndex() >= 0)
        m_settings->setPaperTypeNumber(itemData(cboPaperTypes));
    if (cboPaperSizes->currentIndex() >= 0)
        m_settings->setPaperNumber(itemData(cboPaperSizes));
    // When the print side is hidden, side 0 (front) is stored whatever the list holds.
    m_settings->setPrintSide(m_showPrintSide ? std::max(cboPrintSide->currentIndex(), 0) : 0);
    m_settings->setPrintMode(std::max(cboPrintMode->currentIndex(), 0));
    m_settings->setSpoolEachPage(cboSpoolOption->currentIndex() == 1);
    if (cboCropMarks->currentIndex() >= 0)
        m_settings->setCropMarks(cboCropMarks->currentIndex());
    // With calibration switched off these are zeros, because showCalibrationUI clears both boxes
    // when it hides them.
    m_settings->setCalibration(wTextbox_XCalibration->getValue(), wTextbox_YCalibration->getValue());
    m_settings->SetEncoderMovementPause(wSpinEncoderPause->getCurrentValue());
    // Comes last so that the synchronization sees the complete set of values.
    m_settings->synchronizeWithPrinter(true);
}

void wPrinterSettings::fillPrinterNames()
{
    // Refilling would otherwise select the first printer and could start changePrinter for a
    // printer the user did not choose.
    const QSignalBlocker block(cboPrinterNames);
    cboPrinterNames->clear();
    QStringList names = modWPD::wpdGetPrinterNames();
    // A record that prints to a PDF file keeps that file as its printer.
    if (modPrintTargets::isPdfName(m_settings->getPrinterName()))
        names << m_settings->getPrinterName();
    if (names.isEmpty())
        return;
    cboPrinterNames->addItems(names);
    selectPrinterName(m_settings->getPrinterName());
}

// The match ignores case. An unknown name falls back to the first entry without touching
// m_settings, and readValuesFromUI later stores the name that is shown.
void wPrinterSettings::selectPrinterName(const QString& name)
{
    const QSignalBlocker block(cboPrinterNames);
    const int index = cboPrinterNames->findText(name, Qt::MatchFixedString);
    cboPrinterNames->setCurrentIndex(index >= 0 ? index : (cboPrinterNames->count() > 0 ? 0 : -1));
}

// Shared by the three paper lists: names are shown and the number at the same position becomes the
// item data. With three names and two numbers, the third item gets 0.
void wPrinterSettings::fillList(QComboBox* list, const QStringList& names, const QList<int>& numbers, int current)
{
    {
        const QSignalBlocker block(list);
        list->clear();
        // Leaves the list empty and skips paperList_Click, so the number in m_settings survives.
        if (names.isEmpty() || numbers.isEmpty())
            return;
        for (int i = 0; i < names.size(); ++i)
            list->addItem(names.at(i), i < numbers.size() ? numbers.at(i) : 0);
        const int index = list->findData(current);
        list->setCurrentIndex(index >= 0 ? index : 0);
    }
    // The signals were blocked, so the handler is called by hand. If the current number was not
    // found, this stores the number of the first entry in its place, as happens when a new printer
    // lacks the old tray.
    paperList_Click(list);
}

void wPrinterSettings::fillPaperBins()
{
    fillList(cboPaperBins, m_settings->getBinNames(), m_settings->getBinNumbers(), m_settings->getBinNumber());
}

void wPrinterSettings::fillPaperTypes()
{
    fillList(cboPaperTypes, m_settings->getPaperTypeNames(), m_settings->getPaperTypeNumbers(),
             m_settings->getPaperTypeNumber());
}

void wPrinterSettings::fillPaperSizes()
{
    fillList(cboPaperSizes, m_settings->getPaperNames(), m_settings->getPaperNumbers(), m_settings->getPaperNumber());
}

// The last branch takes any list that is not a size or tray list, so a further list connected here
// needs a test of its own.
void wPrinterSettings::paperList_Click(QComboBox* list)
{
    if (list->currentIndex() < 0)
        return;
    const int number = list->currentData().toInt();
    if (list == cboPaperSizes)
        m_settings->setPaperNumber(number);
    else if (list == cboPaperBins)
        m_settings->setBinNumber(number);
    else
        m_settings->setPaperTypeNumber(number);
}

// A code missing from kPrinterTypes selects the first entry. Signals are not blocked, so a changed
// index also runs cboPrinterTypes_Click.
void wPrinterSettings::selectPrinterType(int code)
{
    const int index = cboPrinterTypes->findData(code);
    cboPrinterTypes->setCurrentIndex(index >= 0 ? index : 0);
}

void wPrinterSettings::cboPrinterTypes_Click()
{
    if (cboPrinterTypes->currentIndex() >= 0)
        enableButtonsForPrinterType(itemData(cboPrinterTypes));
}

// EPL2 and ZPL2 are the types with advanced settings; for others the button stays visible but
// disabled, except for ptUltraMagicard, where the RFID button takes its place.
void wPrinterSettings::enableButtonsForPrinterType(int code)
{
    const bool rfid = code == modPrinterKinds::ptUltraMagicard;
    cmdAdvancedSettings->setVisible(!rfid);
    cmdEncoderOptions->setVisible(rfid);
    cmdAdvancedSettings->setEnabled(code == modPrinterKinds::ptEPL2 || code == modPrinterKinds::ptZPL2);
}

void wPrinterSettings::cboPrinterNames_Click()
{
    if (!m_busy.isBusy())
        changePrinter();
}

// Runs for a new choice in the list and again after the properties dialog is accepted. Each way
// out has to leave m_busy and restore the pointer, or later choices in the printer list would be
// ignored.
void wPrinterSettings::changePrinter()
{
    m_busy.enter();
    clsMousePointer pointer;
    pointer.showWaitingState();
    const QString chosen = cboPrinterNames->currentText();
    // A PDF name is a file and not a queue, so the connection test is skipped for it.
    if (!modPrintTargets::isPdfName(chosen) && !modWPD::wpdIsNamedPrinterConnected(chosen)) {
        pointer.restorePreviousState();
        modMessages::showMsgPrinterOffline(chosen);
        // m_settings still holds the previous name at this point, so the list returns to it and
        // nothing else has to be undone.
        selectPrinterName(m_settings->getPrinterName());
        m_busy.leave();
        return;
    }
    // The device settings belong to one printer and are dropped when the name changes. After the
    // properties dialog the name is the same, so they are kept.
    if (chosen != m_settings->getPrinterName()) {
        m_settings->setPrinterName(chosen);
        m_settings->setDevmode(QString());
    }
    m_settings->synchronizeWithPrinter(false);
    // The lists are refilled after the synchronization, and each fill replaces a number the
    // printer does not offer with its first entry.
    fillPaperBins();
    fillPaperTypes();
    fillPaperSizes();
    const int detected = modWPD::wpdDetectPrinterType(m_settings->getPrinterObject().get());
    // The detected type is only shown here; readValuesFromUI stores it in m_settings later. The
    // explicit button update covers a selection that did not change.
    selectPrinterType(detected);
    enableButtonsForPrinterType(detected);
    m_busy.leave();
    pointer.restorePreviousState();
}

// Hiding the frame clears both offsets, so switching calibration off and on again starts from
// zero.
void wPrinterSettings::showCalibrationUI(bool show)
{
    fraCalibration->setVisible(show);
    if (!show) {
        wTextbox_XCalibration->setValue(0);
        wTextbox_YCalibration->setValue(0);
    }
}

void wPrinterSettings::cmdProperties_Click()
{
    if (m_busy.isBusy())
        return;
    // The dialog works on m_settings, so the choices still held only by the widgets have to be
    // stored first.
    readValuesFromUI();
    bool accepted = false;
    try {
        accepted = frmPrinterProperties::wpdShowPrinterPropertiesDialog(this, *m_settings);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("wPrinterSettings.cmdProperties_Click"), 0, QString::fromUtf8(e.what()));
        return;
    }
    // The accepted properties may change trays or papers, so the lists are rebuilt as for a new
    // printer.
    if (accepted)
        changePrinter();
}

// Reads the widgets first so that the printer shown is the one examined. Unlike changePrinter, it
// stores the detected type at once and reports it to the user.
void wPrinterSettings::cmdAutoDetect_Click()
{
    readValuesFromUI();
    const int code = modWPD::wpdDetectPrinterType(m_settings->getPrinterObject().get());
    m_settings->setPrinterType(code);
    selectPrinterType(code);
    modMessages::showMsgPrinterTypeDetection(code);
}

// The type comes from the list, because m_settings may still hold the old one until
// readValuesFromUI runs.
void wPrinterSettings::cmdAdvancedSettings_Click()
{
    const int code = itemData(cboPrinterTypes);
    if (code != modPrinterKinds::ptEPL2 && code != modPrinterKinds::ptZPL2)
        return;
    readValuesFromUI();
    // The label-printer dialogs edit the settings the record keeps; Cancel leaves them as they were.
    if (code == modPrinterKinds::ptEPL2)
        modDialogs::getLaunchers().showEPL2SettingsDialog(*m_settings);
    else
        modDialogs::getLaunchers().showZPL2SettingsDialog(*m_settings);
}

void wPrinterSettings::cmdEncoderOptions_Click()
{
    const int code = itemData(cboPrinterTypes);
    const auto rfid = m_settings->getRfidEncoderSettings();
    // The encoder settings carry their own printer type, which has to match the list before the
    // dialog opens.
    if (rfid->getPrinterType() != code)
        rfid->setPrinterType(code);
    modDialogs::getLaunchers().showRfidEncoderSettingsDialog(*m_settings, code);
}

void wPrinterSettings::cmdAutoSelect_Click()
{
    if (!modMessages::showMsgAutoSelectPaperSize())
        return;
    // The tests run in order, so missing page settings lead to the failure message before
    // autoSelectPaper is called.
    if (!m_pageSettings
        || !m_settings->autoSelectPaper(m_pageSettings->getPageWidth(), m_pageSettings->getPageHeight(),
                                        m_pageSettings->getPageOrientation())) {
        modMessages::showMsgAutoSelectFailed();
        return;
    }
    // autoSelectPaper leaves its choice in m_settings. Selecting it in the list runs
    // paperList_Click if the index changes, so falling back to the first entry can also store that
    // entry's number.
    const int index = cboPaperSizes->findData(m_settings->getPaperNumber());
    cboPaperSizes->setCurrentIndex(index >= 0 ? index : 0);
}
