/*
 * Edits a date field through a reusable editor with a live preview, placed in a captioned dialog.
 * The base editor owns the controls and reaches the field only through getSettings, setSettings,
 * generate and now, which wVFDate implements on its own clsVFDate. Changes in the controls are
 * written to that field before each preview is generated, so the field follows the form. m_queue
 * is locked while code fills the controls, and the handlers do nothing while it is busy. The
 * dialog loads the editor from a copy of the descriptor and puts the edited field back into that
 * copy on Insert.
 */
#include "objects/ui/frmVFDate.h"

#include "base/clsPropertyBag.h"
#include "objects/clsVFDate.h"
#include "objects/modVariableField.h"
#include "platform/Clock.h"
#include "platform/recordset/clsEventLock.h"
#include "text/modProductCaptionDesigner.h"
#include "text/ui/modL10Form.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// Builds the controls from the captions and keeps a copy of these for later lookups. It must not
// call getSettings, generate or the other functions of the derived class, because that part of the
// object does not exist yet. Filling the standard formats is therefore left to the derived
// constructor.
wVFMomentEditor::wVFMomentEditor(const Captions& captions, QWidget* parent) : QWidget(parent), m_captions(captions)
{
    auto* layout = new QVBoxLayout(this);

    fraStandardFormat = new QGroupBox(this);
    fraStandardFormat->setProperty("Tag", QStringLiteral("DNT"));
    auto* standardLayout = new QVBoxLayout(fraStandardFormat);
    optStandardFormat = new QRadioButton(captions.standardOption, fraStandardFormat);
    optStandardFormat->setProperty("Tag", QStringLiteral("NR"));
    optStandardFormat->setChecked(true);
    cboFormat = new QComboBox(fraStandardFormat);
    cboFormat->setProperty("Tag", QStringLiteral("DNT"));
    standardLayout->addWidget(optStandardFormat);
    standardLayout->addWidget(cboFormat);
    layout->addWidget(fraStandardFormat);

    fraCustomFormat = new QGroupBox(captions.customFrame, this);
    fraCustomFormat->setProperty("Tag", QStringLiteral("DNT"));
    auto* customLayout = new QFormLayout(fraCustomFormat);
    optCustomFormat = new QRadioButton(captions.customOption, fraCustomFormat);
    optCustomFormat->setProperty("Tag", QStringLiteral("NR"));
    customLayout->addRow(optCustomFormat);
    lblCharactertemplate = new QLabel(QStringLiteral("C&haracter Template"), fraCustomFormat);
    txtCharacterTemplate = new QLineEdit(captions.initialTemplate, fraCustomFormat);
    txtCharacterTemplate->setProperty("Tag", QStringLiteral("DNT"));
    lblCharactertemplate->setBuddy(txtCharacterTemplate);
    customLayout->addRow(lblCharactertemplate, txtCharacterTemplate);
    lblTemplateNotes = new QLabel(captions.templateNotes, fraCustomFormat);
    customLayout->addRow(lblTemplateNotes);
    layout->addWidget(fraCustomFormat);
    // The two options stand in different frames but exclude each other.
    auto* mode = new QButtonGroup(this);
    mode->addButton(optStandardFormat);
    mode->addButton(optCustomFormat);

    fraValue = new QGroupBox(captions.valueFrame, this);
    auto* valueLayout = new QVBoxLayout(fraValue);
    auto* formulaRow = new QHBoxLayout;
    cboFormula = new QComboBox(fraValue);
    cboFormula->addItems(captions.formulas);
    cboFormula->setCurrentIndex(-1);
    wSpinText_Adjustment = new QSpinBox(fraValue);
    cboAdjustmentUnit = new QComboBox(fraValue);
    cboAdjustmentUnit->addItems(captions.units);
    cboAdjustmentUnit->setCurrentIndex(-1);
    formulaRow->addWidget(cboFormula);
    formulaRow->addWidget(wSpinText_Adjustment);
    formulaRow->addWidget(cboAdjustmentUnit);
    valueLayout->addLayout(formulaRow);
    // The check box exists only for editors that ask for it, so every other use of chkCapitalize
    // tests the pointer first.
    if (captions.capitals) {
        chkCapitalize = new QCheckBox(QStringLiteral("Show text using capital &letters"), fraValue);
        valueLayout->addWidget(chkCapitalize);
    }
    auto* previewRow = new QHBoxLayout;
    lblPreviewNote = new QLabel(captions.previewNote, fraValue);
    lblPreview = new QLabel(fraValue);
    lblPreview->setProperty("Tag", QStringLiteral("DNT"));
    previewRow->addWidget(lblPreviewNote);
    previewRow->addWidget(lblPreview, 1);
    valueLayout->addLayout(previewRow);
    layout->addWidget(fraValue);

    {
        const clsEventLock lock(m_queue);
        wSpinText_Adjustment->setRange(1, 1000);
        wSpinText_Adjustment->setSingleStep(1);
    }

    // Picking a standard format only replaces the template text; textChanged then refreshes the
    // preview. The signals are connected after the boxes and the range are set up, so the
    // constructor's own changes trigger no handler.
    connect(cboFormat, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!m_queue.isBusy() && index >= 0)
            txtCharacterTemplate->setText(standardTemplate(cboFormat->itemData(index).toInt()));
    });
    connect(cboFormula, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_queue.isBusy())
            return;
        showAdjustmentControls(index);
        refreshPreview();
    });
    const auto preview = [this] {
        if (!m_queue.isBusy())
            refreshPreview();
    };
    connect(cboAdjustmentUnit, &QComboBox::currentIndexChanged, this, preview);
    if (chkCapitalize)
        connect(chkCapitalize, &QCheckBox::toggled, this, preview);
    connect(wSpinText_Adjustment, &QSpinBox::valueChanged, this, preview);
    connect(txtCharacterTemplate, &QLineEdit::textChanged, this, preview);
    connect(optCustomFormat, &QRadioButton::toggled, this, [this] {
        if (!m_queue.isBusy())
            enableFormatControls(optCustomFormat->isChecked());
    });
}

wVFMomentEditor::~wVFMomentEditor() = default;

// A row outside the list gives the first template, and an empty list gives an empty string. With
// the twelve date templates, row 8 is "DD-MMM-YY" and row 12 falls back to "M/D/YY".
QString wVFMomentEditor::standardTemplate(int row) const
{
    return m_captions.templates.value(row, m_captions.templates.value(0));
}

// Lists each template as the current moment written in it. The field itself serves as the sample
// generator, so its settings are saved first and put back after the loop. Call it from the derived
// constructor, once the field exists.
void wVFMomentEditor::fillStandardFormats()
{
    const clsEventLock lock(m_queue);
    cboFormat->clear();
    const Settings kept = getSettings();
    Settings sample;
    sample.unit = kept.unit;
    for (int row = 0; row < m_captions.templates.size(); ++row) {
        sample.formatString = standardTemplate(row);
        setSettings(sample);
        // Duplicates are kept: on 5 May "M/D/YY" and "D/M/YY" read the same, and the row number in
        // the item data tells them apart.
        cboFormat->addItem(generate(now()), row);
    }
    setSettings(kept);
    cboFormat->setCurrentIndex(-1);
}

// Loads the controls under the lock, so the handlers do not write half-loaded values back to the
// field. The closing refreshPreview is a direct call and runs despite the lock.
void wVFMomentEditor::writeValuesToUI()
{
    const clsEventLock lock(m_queue);
    const Settings s = getSettings();
    (s.format == 1 ? optCustomFormat : optStandardFormat)->setChecked(true);
    selectStandardFormat(s.formatString);
    txtCharacterTemplate->setText(s.formatString);
    // For a standard format this replaces the text set just above with the template of the
    // selected row. A format string that matches no template thus ends up as the first one; a
    // custom string stays as it is.
    enableFormatControls(optCustomFormat->isChecked());
    if (chkCapitalize)
        chkCapitalize->setChecked(s.capitals);
    cboFormula->setCurrentIndex(s.formula >= 0 && s.formula < cboFormula->count() ? s.formula : -1);
    // The spin box limits the value to 1 to 1000. A stored 0 shows as 1, and refreshPreview below
    // writes that 1 back to the field.
    wSpinText_Adjustment->setValue(s.adjustment);
    const int unit = int(m_captions.unitCodes.indexOf(s.unit));
    if (unit >= 0)
        cboAdjustmentUnit->setCurrentIndex(unit);
    showAdjustmentControls(s.formula);
    refreshPreview();
}

// Starts from the present settings so that values without a usable control survive: the capitals
// flag when there is no check box, and the unit when none is selected or its index has no code.
void wVFMomentEditor::readValuesFromUI()
{
    Settings s = getSettings();
    s.formatString = txtCharacterTemplate->text();
    s.format = optCustomFormat->isChecked() ? 1 : 0;
    if (chkCapitalize)
        s.capitals = chkCapitalize->isChecked();
    s.formula = cboFormula->currentIndex();
    s.adjustment = wSpinText_Adjustment->value();
    const int unit = cboAdjustmentUnit->currentIndex();
    if (unit >= 0 && unit < m_captions.unitCodes.size())
        s.unit = m_captions.unitCodes.at(unit);
    setSettings(s);
}

// Not just a display step: it stores the controls in the field first, because generate works from
// the field.
void wVFMomentEditor::refreshPreview()
{
    readValuesFromUI();
    lblPreview->setText(generate(now()));
}

// The comparison respects case, so "m/d/yy" does not match "M/D/YY" and selects the first row. The
// template is looked up through the item data, as the visible text is only a sample.
void wVFMomentEditor::selectStandardFormat(const QString& formatString)
{
    for (int i = 0; i < cboFormat->count(); ++i) {
        if (standardTemplate(cboFormat->itemData(i).toInt()) == formatString) {
            cboFormat->setCurrentIndex(i);
            return;
        }
    }
    cboFormat->setCurrentIndex(0);
}

// Returning to the standard mode overwrites the template with that of the selected row. Switching
// to custom leaves the text alone, so the user starts from the last standard template.
void wVFMomentEditor::enableFormatControls(bool custom)
{
    if (!custom && cboFormat->currentIndex() >= 0)
        txtCharacterTemplate->setText(standardTemplate(cboFormat->currentData().toInt()));
    for (QWidget* w : std::initializer_list<QWidget*>{lblCharactertemplate, txtCharacterTemplate, lblTemplateNotes})
        w->setEnabled(custom);
    cboFormat->setEnabled(!custom);
}

// Formula 0 is the plain current moment and needs no amount or unit. Any other index, -1 included,
// shows both controls.
void wVFMomentEditor::showAdjustmentControls(int formula)
{
    wSpinText_Adjustment->setVisible(formula != 0);
    cboAdjustmentUnit->setVisible(formula != 0);
}

void wVFMomentEditor::enableControls(bool enabled)
{
    setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{optStandardFormat, optCustomFormat, fraStandardFormat, fraCustomFormat,
                                                      fraValue, cboFormat, cboFormula, cboAdjustmentUnit,
                                                      wSpinText_Adjustment, txtCharacterTemplate, lblCharactertemplate,
                                                      lblTemplateNotes, lblPreviewNote, lblPreview})
        w->setEnabled(enabled);
    if (chkCapitalize)
        chkCapitalize->setEnabled(enabled);
    // The loop has just enabled the controls of both modes, so the ones not belonging to the
    // chosen mode must be disabled again.
    if (enabled)
        enableFormatControls(optCustomFormat->isChecked());
}

// ---- the date field

namespace {
wVFMomentEditor::Captions dateCaptions()
{
    wVFMomentEditor::Captions c;
    c.standardOption = QStringLiteral("Use &standard date format: ");
    c.customOption = QStringLiteral("Use c&ustom date format:");
    c.customFrame = QStringLiteral("Custom");
    c.initialTemplate = QStringLiteral("M/D/YY");
    c.templateNotes = QStringLiteral("M = month  D = day  Y = year");
    c.valueFrame = QStringLiteral("Date &Value");
    c.previewNote = QStringLiteral("Date Preview: ");
    // The position in this list is the row number kept in cboFormat. The first entry doubles as
    // the fallback in standardTemplate and matches the initial template.
    c.templates = {QStringLiteral("M/D/YY"),     QStringLiteral("MM/DD/YY"),      QStringLiteral("M/D/YYYY"),
                   QStringLiteral("MM/DD/YYYY"), QStringLiteral("D/M/YY"),        QStringLiteral("DD/MM/YY"),
                   QStringLiteral("D/M/YYYY"),   QStringLiteral("DD/MM/YYYY"),    QStringLiteral("DD-MMM-YY"),
                   QStringLiteral("MMMM DD, YYYY"), QStringLiteral("DDD, MMM D, YY"), QStringLiteral("DDDD, MMMM DD, YYYY")};
    // The index is what the field stores as its formula. "Current Date" has to stay first because
    // showAdjustmentControls treats 0 as needing no adjustment.
    c.formulas = {QStringLiteral("Current Date"), QStringLiteral("Current Date Plus"), QStringLiteral("Current Date Minus")};
    c.units = {QStringLiteral("Day(s)"), QStringLiteral("Month(s)"), QStringLiteral("Year(s)")};
    // Runs parallel to the units above: choosing "Month(s)", index 1, stores "m". Add or reorder
    // entries in both lists together.
    c.unitCodes = {QStringLiteral("d"), QStringLiteral("m"), QStringLiteral("yyyy")};
    c.capitals = true;
    return c;
}
} // namespace

wVFDate::wVFDate(QWidget* parent) : wVFMomentEditor(dateCaptions(), parent), m_field(std::make_unique<clsVFDate>())
{
    // Safe to reach the field from here on, because m_field is created in the initializer list
    // before this body runs.
    fillStandardFormats();
}

wVFDate::~wVFDate() = default;

// A null field leaves the editor as it is. Otherwise the values are copied, so later edits do not
// touch the caller's object.
void wVFDate::setVFDate(const clsVFDate* field)
{
    if (!field)
        return;
    m_field->assignObject(*field);
    writeValuesToUI();
}

// Reads the controls once more, so the result is current even if no handler ran since the last
// change. The widget keeps ownership: the pointer is good only while the widget lives, and later
// edits change the object behind it.
clsVFDate* wVFDate::getVFDate()
{
    readValuesFromUI();
    return m_field.get();
}

wVFMomentEditor::Settings wVFDate::getSettings() const
{
    // The braces fill Settings by position, so the order here must follow its members. setSettings
    // writes the same six values back.
    return {m_field->getDateFormat(), m_field->getFormatString(), m_field->getCapitalizeWords(),
            m_field->getDateFormula(), m_field->getAdjustment(), m_field->getAdjustmentUnit()};
}

void wVFDate::setSettings(const Settings& s)
{
    m_field->setDateFormat(s.format);
    m_field->setFormatString(s.formatString);
    m_field->setCapitalizeWords(s.capitals);
    m_field->setDateFormula(s.formula);
    m_field->setAdjustment(s.adjustment);
    m_field->setAdjustmentUnit(s.unit);
}

QString wVFDate::generate(const QDateTime& moment) const { return m_field->generateDate(moment); }

// Uses midnight of the current date, so samples and preview do not depend on the time of day.
QDateTime wVFDate::now() const { return QDateTime(Clock::currentDate(), QTime(0, 0)); }

// ---- the dialogs

frmVFMomentDialog::frmVFMomentDialog(const QString& title, QWidget* parent)
    : frmVFFieldDialog(parent)
{
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setProperty("Tag", QStringLiteral("DNT"));
    auto* frameLayout = new QVBoxLayout(frame);
    m_frameLayout = frameLayout;
    txtFieldName = addCaptionRow(frame, frameLayout, lblFieldName);
    layout->addWidget(frame);
    addButtonRow(layout);
    cmdInsert->setProperty("Tag", QStringLiteral("DNT"));
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFMomentDialog::cmdInsert_Click);
}

frmVFMomentDialog::~frmVFMomentDialog() = default;

// Called by the derived constructor once its editor exists. Localizing waits until here so that
// the editor's captions are covered too.
void frmVFMomentDialog::setEditor(QWidget* editor)
{
    m_frameLayout->addWidget(editor);
    modL10::localizeForm(this);
}

// prepareDescriptor runs first because the lines below dereference the descriptor. The values go
// into m_descriptor, which is what the dialog edits. loadField is implemented by the derived
// dialog and gets null when the item is not a variable field.
void frmVFMomentDialog::initialize(int fieldType, std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    prepareDescriptor(list, descriptor, fieldType);
    m_list = list;
    m_descriptor->assignObject(descriptor.get());
    txtFieldName->setText(m_descriptor->getName());
    loadField(dynamic_cast<const infVariableField*>(m_descriptor->getItem().get()));
}

bool frmVFMomentDialog::isInputValid()
{
    if (isNameAccepted(txtFieldName->text()))
        return true;
    txtFieldName->setFocus();
    return false;
}

// A refused name returns the focus to the caption and leaves the descriptor unchanged. Otherwise
// fetchField supplies the field with the latest control values, and the exit status is set before
// the dialog closes.
void frmVFMomentDialog::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    m_descriptor->setName(txtFieldName->text().trimmed());
    m_descriptor->setItem(fetchField());
    m_exitStatus = true;
    accept();
}

frmVFDate::frmVFDate(QWidget* parent) : frmVFMomentDialog(QStringLiteral("Date Field"), parent)
{
    wVFDate1 = new wVFDate(this);
    setEditor(wVFDate1);
}

void frmVFDate::initializeVFDate(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    initialize(3, list, descriptor);
}

// An item of another type casts to null, and setVFDate then keeps the editor's present values.
void frmVFDate::loadField(const infVariableField* field) { wVFDate1->setVFDate(dynamic_cast<const clsVFDate*>(field)); }

const infVariableField* frmVFDate::fetchField() { return wVFDate1->getVFDate(); }

// Enables or disables the editor and announces the change. readProperties applies the same state
// without the signal.
void wVFMomentEditor::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    enableControls(enabled);
    emit propertyChanged(QStringLiteral("Enabled"));
}

void wVFMomentEditor::readProperties(const clsPropertyBag& bag)
{
    const bool enabled = bag.readProperty(QStringLiteral("Enabled"), true).toBool();
    setEnabled(enabled);
    enableControls(enabled);
}

void wVFMomentEditor::writeProperties(clsPropertyBag& bag) const
{
    // WA_Disabled is the flag behind QWidget's isEnabled, and it is also set when a parent is
    // disabled. The final true repeats the default used in readProperties; keep the two equal.
    bag.writeProperty(QStringLiteral("Enabled"), !testAttribute(Qt::WA_Disabled), true);
}
