#include "objects/ui/frmVFDate.h"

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

namespace {
const char* const kStandardTemplates[] = {"M/D/YY",     "MM/DD/YY",      "M/D/YYYY",       "MM/DD/YYYY",
                                          "D/M/YY",     "DD/MM/YY",      "D/M/YYYY",       "DD/MM/YYYY",
                                          "DD-MMM-YY",  "MMMM DD, YYYY", "DDD, MMM D, YY", "DDDD, MMMM DD, YYYY"};
const char* const kUnitCodes[] = {"d", "m", "yyyy"};

QDateTime today() { return QDateTime(Clock::currentDate(), QTime(0, 0)); }
} // namespace

QString wVFDate::standardTemplate(int row)
{
    return QLatin1String(row >= 0 && row < 12 ? kStandardTemplates[row] : kStandardTemplates[0]);
}

wVFDate::wVFDate(QWidget* parent) : QWidget(parent), m_field(std::make_unique<clsVFDate>())
{
    auto* layout = new QVBoxLayout(this);

    fraStandardFormat = new QGroupBox(this);
    fraStandardFormat->setProperty("Tag", QStringLiteral("DNT"));
    auto* standardLayout = new QVBoxLayout(fraStandardFormat);
    optStandardFormat = new QRadioButton(QStringLiteral("Use &standard date format: "), this);
    optStandardFormat->setProperty("Tag", QStringLiteral("NR"));
    optStandardFormat->setChecked(true);
    cboFormat = new QComboBox(fraStandardFormat);
    cboFormat->setProperty("Tag", QStringLiteral("DNT"));
    standardLayout->addWidget(optStandardFormat);
    standardLayout->addWidget(cboFormat);
    layout->addWidget(fraStandardFormat);

    fraCustomFormat = new QGroupBox(QStringLiteral("Custom"), this);
    fraCustomFormat->setProperty("Tag", QStringLiteral("DNT"));
    auto* customLayout = new QFormLayout(fraCustomFormat);
    optCustomFormat = new QRadioButton(QStringLiteral("Use c&ustom date format:"), this);
    optCustomFormat->setProperty("Tag", QStringLiteral("NR"));
    customLayout->addRow(optCustomFormat);
    lblCharactertemplate = new QLabel(QStringLiteral("C&haracter Template"), fraCustomFormat);
    txtCharacterTemplate = new QLineEdit(QStringLiteral("M/D/YY"), fraCustomFormat);
    txtCharacterTemplate->setProperty("Tag", QStringLiteral("DNT"));
    lblCharactertemplate->setBuddy(txtCharacterTemplate);
    customLayout->addRow(lblCharactertemplate, txtCharacterTemplate);
    lblTemplateNotes = new QLabel(QStringLiteral("M = month  D = day  Y = year"), fraCustomFormat);
    customLayout->addRow(lblTemplateNotes);
    layout->addWidget(fraCustomFormat);
    // The two options stand in different frames but exclude each other.
    auto* mode = new QButtonGroup(this);
    mode->addButton(optStandardFormat);
    mode->addButton(optCustomFormat);

    fraValue = new QGroupBox(QStringLiteral("Date &Value"), this);
    auto* valueLayout = new QVBoxLayout(fraValue);
    auto* formulaRow = new QHBoxLayout;
    cboFormula = new QComboBox(fraValue);
    cboFormula->addItems({QStringLiteral("Current Date"), QStringLiteral("Current Date Plus"), QStringLiteral("Current Date Minus")});
    cboFormula->setCurrentIndex(-1);
    wSpinText_Adjustment = new QSpinBox(fraValue);
    cboAdjustmentUnit = new QComboBox(fraValue);
    cboAdjustmentUnit->addItems({QStringLiteral("Day(s)"), QStringLiteral("Month(s)"), QStringLiteral("Year(s)")});
    cboAdjustmentUnit->setCurrentIndex(-1);
    formulaRow->addWidget(cboFormula);
    formulaRow->addWidget(wSpinText_Adjustment);
    formulaRow->addWidget(cboAdjustmentUnit);
    valueLayout->addLayout(formulaRow);
    chkCapitalize = new QCheckBox(QStringLiteral("Show text using capital &letters"), fraValue);
    valueLayout->addWidget(chkCapitalize);
    auto* previewRow = new QHBoxLayout;
    lblPreviewNote = new QLabel(QStringLiteral("Date Preview: "), fraValue);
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
        fillStandardFormats();
    }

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
    connect(chkCapitalize, &QCheckBox::toggled, this, preview);
    connect(wSpinText_Adjustment, &QSpinBox::valueChanged, this, preview);
    connect(txtCharacterTemplate, &QLineEdit::textChanged, this, preview);
    for (QRadioButton* option : {optStandardFormat, optCustomFormat})
        connect(option, &QRadioButton::toggled, this, [this] {
            if (!m_queue.isBusy())
                enableFormatControls(optCustomFormat->isChecked());
        });
}

wVFDate::~wVFDate() = default;

void wVFDate::fillStandardFormats()
{
    cboFormat->clear();
    clsVFDate sample;
    for (int row = 0; row < 12; ++row) {
        sample.setFormatString(standardTemplate(row));
        cboFormat->addItem(sample.generateDate(today()), row);
    }
    cboFormat->setCurrentIndex(-1);
}

void wVFDate::setVFDate(const clsVFDate* field)
{
    if (!field)
        return;
    m_field->assignObject(*field);
    writeValuesToUI();
}

clsVFDate* wVFDate::getVFDate()
{
    readValuesFromUI();
    return m_field.get();
}

void wVFDate::writeValuesToUI()
{
    const clsEventLock lock(m_queue);
    (m_field->getDateFormat() == 1 ? optCustomFormat : optStandardFormat)->setChecked(true);
    selectStandardFormat(m_field->getFormatString());
    txtCharacterTemplate->setText(m_field->getFormatString());
    enableFormatControls(optCustomFormat->isChecked());
    chkCapitalize->setChecked(m_field->getCapitalizeWords());
    const int formula = m_field->getDateFormula();
    cboFormula->setCurrentIndex(formula >= 0 && formula < cboFormula->count() ? formula : -1);
    wSpinText_Adjustment->setValue(m_field->getAdjustment());
    for (int i = 0; i < 3; ++i)
        if (m_field->getAdjustmentUnit() == QLatin1String(kUnitCodes[i]))
            cboAdjustmentUnit->setCurrentIndex(i);
    showAdjustmentControls(formula);
    refreshPreview();
}

void wVFDate::readValuesFromUI()
{
    m_field->setFormatString(txtCharacterTemplate->text());
    m_field->setDateFormat(optCustomFormat->isChecked() ? 1 : 0);
    m_field->setCapitalizeWords(chkCapitalize->isChecked());
    m_field->setDateFormula(cboFormula->currentIndex());
    m_field->setAdjustment(wSpinText_Adjustment->value());
    const int unit = cboAdjustmentUnit->currentIndex();
    if (unit >= 0 && unit < 3)
        m_field->setAdjustmentUnit(QLatin1String(kUnitCodes[unit]));
}

void wVFDate::refreshPreview()
{
    readValuesFromUI();
    lblPreview->setText(m_field->generateDate(today()));
}

void wVFDate::selectStandardFormat(const QString& formatString)
{
    for (int i = 0; i < cboFormat->count(); ++i) {
        if (standardTemplate(cboFormat->itemData(i).toInt()) == formatString) {
            cboFormat->setCurrentIndex(i);
            return;
        }
    }
    cboFormat->setCurrentIndex(0);
}

void wVFDate::enableFormatControls(bool custom)
{
    if (!custom && cboFormat->currentIndex() >= 0)
        txtCharacterTemplate->setText(standardTemplate(cboFormat->currentData().toInt()));
    for (QWidget* w : std::initializer_list<QWidget*>{lblCharactertemplate, txtCharacterTemplate, lblTemplateNotes})
        w->setEnabled(custom);
    cboFormat->setEnabled(!custom);
}

void wVFDate::showAdjustmentControls(int formula)
{
    wSpinText_Adjustment->setVisible(formula != 0);
    cboAdjustmentUnit->setVisible(formula != 0);
}

void wVFDate::enableControls(bool enabled)
{
    setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{optStandardFormat, optCustomFormat, fraStandardFormat, fraCustomFormat,
                                                      fraValue, cboFormat, cboFormula, cboAdjustmentUnit,
                                                      wSpinText_Adjustment, txtCharacterTemplate, chkCapitalize,
                                                      lblCharactertemplate, lblTemplateNotes, lblPreviewNote, lblPreview})
        w->setEnabled(enabled);
    if (enabled)
        enableFormatControls(optCustomFormat->isChecked());
}

// ---- the dialog

frmVFDate::frmVFDate(QWidget* parent) : QDialog(parent), m_descriptor(std::make_shared<clsItemDesc>())
{
    setWindowTitle(QStringLiteral("Date Field"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(this);
    frame->setProperty("Tag", QStringLiteral("DNT"));
    auto* frameLayout = new QVBoxLayout(frame);
    auto* nameRow = new QHBoxLayout;
    lblFieldName = new QLabel(QStringLiteral("Captio&n:"), frame);
    txtFieldName = new QLineEdit(frame);
    txtFieldName->setProperty("Tag", QStringLiteral("DNT"));
    lblFieldName->setBuddy(txtFieldName);
    nameRow->addWidget(lblFieldName);
    nameRow->addWidget(txtFieldName, 1);
    frameLayout->addLayout(nameRow);
    wVFDate1 = new wVFDate(frame);
    frameLayout->addWidget(wVFDate1);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    cmdInsert = new QPushButton(QStringLiteral("Insert"), this);
    cmdInsert->setProperty("Tag", QStringLiteral("DNT"));
    cmdInsert->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    buttons->addStretch();
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    layout->addLayout(buttons);
    connect(cmdInsert, &QPushButton::clicked, this, &frmVFDate::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        m_exitStatus = false;
        reject();
    });
    modL10::localizeForm(this);
}

frmVFDate::~frmVFDate() = default;

void frmVFDate::initializeVFDate(std::shared_ptr<clsItemDescList>& list, std::shared_ptr<clsItemDesc>& descriptor)
{
    if (!list)
        list = std::make_shared<clsItemDescList>();
    if (!descriptor)
        descriptor = modVariableField::newVariableFieldDesc(list.get(), 3);
    else
        cmdInsert->setText(modProductCaption::captionUpdateButton());
    m_list = list;
    m_descriptor->assignObject(descriptor.get());
    txtFieldName->setText(m_descriptor->getName());
    wVFDate1->setVFDate(dynamic_cast<const clsVFDate*>(m_descriptor->getItem().get()));
}

bool frmVFDate::isInputValid()
{
    if (txtFieldName->text().compare(m_descriptor->getName(), Qt::CaseInsensitive) == 0)
        return true;
    if (modVariableField::isNewVFNameValid(txtFieldName->text(), m_list.get()))
        return true;
    txtFieldName->setFocus();
    return false;
}

void frmVFDate::cmdInsert_Click()
{
    if (!isInputValid())
        return;
    m_descriptor->setName(txtFieldName->text().trimmed());
    m_descriptor->setItem(wVFDate1->getVFDate());
    m_exitStatus = true;
    accept();
}
