/*
 * Lets the user map database columns to the inputs and results of the depreciation calculation, in
 * a control for the required fields and three dialogs for the optional ones. The control and the
 * dialogs each hold their own key fields and column list, and reach the mappings through the
 * settings object of those key fields. Filling runs from the settings into the boxes, storing runs
 * back. runKeyFieldsDialog hands the opener's key fields to a dialog and takes the result back
 * after an OK. The control or dialog must therefore be initialized before anything is stored.
 */
#include "reports/ui/wDepreciationReportFields.h"

#include "data/schema/clsWDOXColumnList.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "tracking/clsDepreciationRptSettings.h"
#include "tracking/clsPGKeyFields.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modListVBControlsWindows.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace {
QString t(const char* text) { return modL10::translate(QString::fromUtf8(text)); }

// The name is more than a label: storeMappings uses the object name of the four required boxes as
// their settings key.
QComboBox* newBox(QWidget* parent, const char* name)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

// A mapping box: the blank entry, then the columns; the stored column chosen, else (when asked)
// the column the name matcher finds for the field, marked as a suggestion.
void fillMappingBox(QComboBox* box, const clsDepreciationRptSettings& settings, const QString& key, int index,
                    const clsWDOXColumnList* columns, bool suggest)
{
    // The caption is what a suggestion is matched against, so it stays empty when none is wanted.
    const QString caption = suggest ? settings.getCaptionForKeyField(key) : QString();
    modListVBControls::fillBoxWithMappingColumns(box, caption, false, false, columns, settings.getField(key, index),
                                                 true, suggest);
}

// Shows the dialog modally for the opener's key fields; OK hands its key fields back.
bool runKeyFieldsDialog(frmDepreciationKeyFieldsDialog& dialog, clsPGKeyFields* keyFields,
                        const clsWDOXColumnList* columns, const std::function<bool(QDialog*)>& answer)
{
    dialog.InitializeDialog(keyFields, columns);
    // The opener's listener gets the filled dialog first. If it reports the dialog as handled,
    // exec is skipped, and the exit status is judged in the same way as after a modal run.
    if (!answer(&dialog))
        dialog.exec();
    // finishWithOk is what sets the status, so Cancel or closing the window ends here and the
    // opener's key fields are not assigned.
    if (!dialog.GetExitStatus())
        return false;
    if (keyFields)
        keyFields->assignObject(dialog.getKeyFields());
    return true;
}
} // namespace

// ---- the control ----------------------------------------------------------------------------

wDepreciationReportFields::wDepreciationReportFields(QWidget* parent)
    : QWidget(parent), m_keyFields(std::make_unique<clsPGKeyFields>()),
      m_columns(std::make_unique<clsWDOXColumnList>())
{
    setObjectName(QStringLiteral("wDepreciationReportFields"));
    auto* layout = new QVBoxLayout(this);
    auto* required = new QGroupBox(t("Required Report Fields"), this);
    auto* form = new QFormLayout(required);
    auto* note = new QLabel(t("To calculate the depreciation of assets, you will need to map the appropriate "
                              "depreciation database fields."),
                            required);
    note->setWordWrap(true);
    form->addRow(note);
    // Label and box are references to the member pointers, so the lambda fills the members
    // themselves. The name has to match the settings key used in showMappings and
    // areRequiredFieldsMapped.
    const auto row = [&](QLabel*& label, QComboBox*& box, const char* caption, const char* name) {
        label = new QLabel(t(caption), required);
        box = newBox(required, name);
        form->addRow(label, box);
    };
    row(lblPurchaseDate, cboPurchaseDate, "Purchase Date", "cboPurchaseDate");
    row(lblOriginalCost, cboOriginalCost, "Original Cost", "cboOriginalCost");
    row(lblSalvageValue, cboSalvageValue, "Salvage Value", "cboSalvageValue");
    row(lblLifeCycle, cboLifeCycle, "Life Cycle", "cboLifeCycle");
    layout->addWidget(required);

    auto* optional = new QGroupBox(t("Optional Fields"), this);
    auto* grid = new QFormLayout(optional);
    chkDepreciationReportOptionalFields = new QCheckBox(t("Optional Report Fields"), optional);
    cmdDepreciationReportOptionalFields = new QPushButton(t("Configure"), optional);
    chkDepreciationReportOptionalCalcFields = new QCheckBox(t("Optional Calculation Fields"), optional);
    cmdDepreciationReportOptionalCalcFields = new QPushButton(t("Configure"), optional);
    grid->addRow(chkDepreciationReportOptionalFields, cmdDepreciationReportOptionalFields);
    grid->addRow(chkDepreciationReportOptionalCalcFields, cmdDepreciationReportOptionalCalcFields);
    layout->addWidget(optional);
    layout->addStretch(1);

    // clicked comes from the user's click and not from setChecked, so showMappings has to set the
    // Configure buttons itself.
    connect(chkDepreciationReportOptionalFields, &QCheckBox::clicked, this,
            [this](bool on) { cmdDepreciationReportOptionalFields->setEnabled(on); });
    connect(chkDepreciationReportOptionalCalcFields, &QCheckBox::clicked, this,
            [this](bool on) { cmdDepreciationReportOptionalCalcFields->setEnabled(on); });
    connect(cmdDepreciationReportOptionalFields, &QPushButton::clicked, this,
            &wDepreciationReportFields::openOptionalFields);
    connect(cmdDepreciationReportOptionalCalcFields, &QPushButton::clicked, this,
            &wDepreciationReportFields::openOptionalCalcFields);
}

wDepreciationReportFields::~wDepreciationReportFields() = default;

// Asked of m_keyFields on each use instead of being kept, so the answer follows an assignObject on
// the key fields.
std::shared_ptr<clsDepreciationRptSettings> wDepreciationReportFields::settings() const
{
    return m_keyFields->getDepreciationMappingFields();
}

// Key fields and columns must both be in place before showMappings, which fills the boxes from the
// two together.
void wDepreciationReportFields::initializeControl(const clsPGKeyFields* keyFields, const clsWDOXColumnList* columns)
{
    m_keyFields->assignObject(keyFields);
    m_columns->assignObject(columns);
    showMappings();
}

// A null pointer is replaced through the reference, so the caller ends up holding the new, empty
// key fields that the control was filled from.
void wDepreciationReportFields::updateKeyFieldsAndColumnList(std::shared_ptr<clsPGKeyFields>& keyFields,
                                                             const clsWDOXColumnList* columns)
{
    if (!keyFields)
        keyFields = std::make_shared<clsPGKeyFields>();
    initializeControl(keyFields.get(), columns);
}

// The given key fields are the base and the boxes are laid over them; in the other order the
// assignment would overwrite what the user chose. The result stays in m_keyFields.
void wDepreciationReportFields::ReadValuesFromUi(const clsPGKeyFields* keyFields)
{
    m_keyFields->assignObject(keyFields);
    storeMappings();
}

void wDepreciationReportFields::showMappings()
{
    const auto s = settings();
    fillMappingBox(cboPurchaseDate, *s, QStringLiteral("cboPurchaseDate"), 0, m_columns.get(), true);
    fillMappingBox(cboOriginalCost, *s, QStringLiteral("cboOriginalCost"), 0, m_columns.get(), true);
    fillMappingBox(cboSalvageValue, *s, QStringLiteral("cboSalvageValue"), 0, m_columns.get(), true);
    fillMappingBox(cboLifeCycle, *s, QStringLiteral("cboLifeCycle"), 0, m_columns.get(), true);
    chkDepreciationReportOptionalFields->setChecked(s->isConfigureOptionalFieldsEnabled());
    chkDepreciationReportOptionalCalcFields->setChecked(s->isConfigureOptionalCalcFieldsEnabled());
    // Must follow the two setChecked calls, since each button takes its state from its tick.
    cmdDepreciationReportOptionalFields->setEnabled(chkDepreciationReportOptionalFields->isChecked());
    cmdDepreciationReportOptionalCalcFields->setEnabled(chkDepreciationReportOptionalCalcFields->isChecked());
}

// Stores the text each box shows. A box left blank stores an empty field, which
// areRequiredFieldsMapped then counts as missing.
void wDepreciationReportFields::storeMappings()
{
    const auto s = settings();
    for (QComboBox* box : {cboPurchaseDate, cboOriginalCost, cboSalvageValue, cboLifeCycle})
        s->setField(box->objectName(), box->currentText());
    s->setConfigureOptionalFieldsEnabled(chkDepreciationReportOptionalFields->isChecked());
    s->setConfigureOptionalCalcFieldsEnabled(chkDepreciationReportOptionalCalcFields->isChecked());
}

// setEnabled walks this list, so a new control has to be added here to be switched with the
// others.
QList<QWidget*> wDepreciationReportFields::getControls() const
{
    return {cboPurchaseDate, cboOriginalCost, cboSalvageValue, cboLifeCycle, lblPurchaseDate, lblOriginalCost,
            lblSalvageValue, lblLifeCycle, chkDepreciationReportOptionalFields,
            chkDepreciationReportOptionalCalcFields, cmdDepreciationReportOptionalFields,
            cmdDepreciationReportOptionalCalcFields};
}

// Acts on the listed controls and not on the widget itself. QWidget::setEnabled is not virtual, so
// a call through a QWidget pointer does not come here.
void wDepreciationReportFields::setEnabled(bool enabled)
{
    for (QWidget* control : getControls())
        control->setEnabled(enabled);
    // Corrects the loop, which has just enabled the buttons as well: with enabled true and the
    // tick off, the button ends up disabled.
    cmdDepreciationReportOptionalFields->setEnabled(enabled && chkDepreciationReportOptionalFields->isChecked());
    cmdDepreciationReportOptionalCalcFields->setEnabled(enabled && chkDepreciationReportOptionalCalcFields->isChecked());
}

// Judges the stored settings and not the boxes, so a fresh choice counts only after
// ReadValuesFromUi. When the report is not enabled the answer is true and the labels keep their
// look.
bool wDepreciationReportFields::areRequiredFieldsMapped()
{
    const auto s = settings();
    if (!s->isEnabled())
        return true;
    bool all = true;
    const QList<QPair<QLabel*, QString>> fields{{lblPurchaseDate, QStringLiteral("cboPurchaseDate")},
                                                {lblOriginalCost, QStringLiteral("cboOriginalCost")},
                                                {lblSalvageValue, QStringLiteral("cboSalvageValue")},
                                                {lblLifeCycle, QStringLiteral("cboLifeCycle")}};
    // Runs through all four fields even after a miss, so each label's warning is set or taken
    // away. If only the cost is unmapped, its label alone is marked and the result is false.
    for (const auto& [label, key] : fields) {
        const bool missing = s->getField(key).isEmpty();
        modMiscUtilities::setWarningStyle(label, missing);
        all = all && !missing;
    }
    return all;
}

// handled starts as false, so without a listener the dialog runs modally. The result needs no
// test, because an OK has already been assigned to m_keyFields.
void wDepreciationReportFields::openOptionalFields()
{
    frmDepreciationReportOptionalFields dialog(this);
    runKeyFieldsDialog(dialog, m_keyFields.get(), m_columns.get(), [this](QDialog* d) {
        bool handled = false;
        emit eveOpenDialog(d, handled);
        return handled;
    });
}

void wDepreciationReportFields::openOptionalCalcFields()
{
    frmDepreciationReportOptionalCalcFields dialog(this);
    // The method mapping it opens is answered the same way.
    connect(&dialog, &frmDepreciationReportOptionalCalcFields::eveOpenDialog, this,
            &wDepreciationReportFields::eveOpenDialog);
    runKeyFieldsDialog(dialog, m_keyFields.get(), m_columns.get(), [this](QDialog* d) {
        bool handled = false;
        emit eveOpenDialog(d, handled);
        return handled;
    });
}

// ---- the dialogs' common part ---------------------------------------------------------------

frmDepreciationKeyFieldsDialog::frmDepreciationKeyFieldsDialog(QWidget* parent)
    : QDialog(parent), m_keyFields(std::make_unique<clsPGKeyFields>()),
      m_columns(std::make_unique<clsWDOXColumnList>())
{
}

frmDepreciationKeyFieldsDialog::~frmDepreciationKeyFieldsDialog() = default;

// The settings are fetched after the assignment so that they belong to the key fields just taken
// over. Filling happens here and not in the base constructor, where the derived boxes do not exist
// yet and a virtual call would not reach the derived class.
void frmDepreciationKeyFieldsDialog::InitializeDialog(const clsPGKeyFields* keyFields, const clsWDOXColumnList* columns)
{
    m_keyFields->assignObject(keyFields);
    m_columns->assignObject(columns);
    m_settings = m_keyFields->getDepreciationMappingFields();
    fillControls();
}

// The derived constructor must have set a QVBoxLayout before calling this, as the cast is not
// checked. Calling it last puts the buttons at the bottom.
void frmDepreciationKeyFieldsDialog::addButtons(const QString& okCaption)
{
    auto* buttons = new QHBoxLayout;
    cmdOK = new QPushButton(okCaption, this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(t("Cancel"), this);
    cmdHelp = new QPushButton(t("Help"), this);
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    buttons->addWidget(cmdHelp);
    static_cast<QVBoxLayout*>(layout())->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, &frmDepreciationKeyFieldsDialog::finishWithOk);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // The help topic is found by the object name at the time of the click, so renaming a dialog
    // changes the topic it asks for.
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForFormName(objectName()),
                                        modMiscUtilities::kHelpContext);
    });
}

// storeControls may refuse, as the method mapping does; the dialog then stays open with its status
// unset. The status is set before accept, so it is there when runKeyFieldsDialog asks for it.
void frmDepreciationKeyFieldsDialog::finishWithOk()
{
    if (!m_settings || !storeControls())
        return;
    m_exitStatus = true;
    accept();
}

// ---- optional report fields -----------------------------------------------------------------

frmDepreciationReportOptionalFields::frmDepreciationReportOptionalFields(QWidget* parent)
    : frmDepreciationKeyFieldsDialog(parent)
{
    setObjectName(QStringLiteral("frmDepreciationReportOptionalFields"));
    setWindowTitle(t("Depreciation Report - Optional Fields"));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(t("Select additional fields you would like to be part of the Depreciation Report."), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    // Field numbers start at 1 while m_boxes starts at 0: the box labelled 3 is m_boxes[2] and is
    // stored under index 3. The boxes share one object name, so the position is what tells them
    // apart.
    for (int i = 1; i <= clsDepreciationRptSettings::kAdditionalFields; ++i) {
        auto* box = newBox(this, "cboOptionalReportField");
        m_boxes << box;
        form->addRow(new QLabel(QString::number(i), this), box);
    }
    layout->addLayout(form);
    addButtons(t("OK"));
}

// All boxes use the same key and differ by index. No suggestion is asked for, so a field without a
// stored column shows as blank.
void frmDepreciationReportOptionalFields::fillControls()
{
    for (int i = 1; i <= m_boxes.size(); ++i)
        fillMappingBox(m_boxes[i - 1], *m_settings, clsDepreciationRptSettings::additionalFieldKey(), i,
                       m_columns.get(), false);
}

// Blank boxes are stored too, so clearing one overwrites its former column. Gaps are kept: if box
// 2 is blank, box 3 still goes to index 3.
bool frmDepreciationReportOptionalFields::storeControls()
{
    for (int i = 1; i <= m_boxes.size(); ++i)
        m_settings->setField(clsDepreciationRptSettings::additionalFieldKey(), m_boxes[i - 1]->currentText(), i);
    return true;
}

// ---- optional calculation fields ------------------------------------------------------------

frmDepreciationReportOptionalCalcFields::frmDepreciationReportOptionalCalcFields(QWidget* parent)
    : frmDepreciationKeyFieldsDialog(parent)
{
    setObjectName(QStringLiteral("frmDepreciationReportOptionalCalcFields"));
    setWindowTitle(t("Depreciation Report - Optional Calculation Fields"));
    auto* layout = new QVBoxLayout(this);

    auto* calculation = new QGroupBox(t("Optional Report Calculation Fields"), this);
    auto* calcForm = new QFormLayout(calculation);
    auto* calcNote = new QLabel(t("Select the optional fields that would be used in the calculations."), calculation);
    calcNote->setWordWrap(true);
    calcForm->addRow(calcNote);
    // Returns the label for the one caller that keeps it: "Cycles Used" is switched together with
    // its box in enableMethodDependentFields.
    const auto add = [](QFormLayout* form, QWidget* parent, QComboBox*& box, const char* caption, const char* name) {
        auto* label = new QLabel(t(caption), parent);
        box = newBox(parent, name);
        form->addRow(label, box);
        return label;
    };
    add(calcForm, calculation, cboQuantity, "Quantity", "cboQuantity");
    add(calcForm, calculation, cboDisposed, "Disposed", "cboDisposed");
    add(calcForm, calculation, cboDisposedDate, "Disposed Date", "cboDisposedDate");
    add(calcForm, calculation, cboDepreciationMethod, "Depreciation Method", "cboDepreciationMethod");
    lblCyclesUsed = add(calcForm, calculation, cboCyclesUsed, "Cycles Used", "cboCyclesUsed");
    cmdDepreciationMethodMapping = new QPushButton(t("Depreciation Method Mapping"), calculation);
    calcForm->addRow(cmdDepreciationMethodMapping);
    layout->addWidget(calculation);

    auto* results = new QGroupBox(t("Optional Report Result Fields"), this);
    auto* resultForm = new QFormLayout(results);
    auto* resultNote =
        new QLabel(t("Select the optional fields that would be updated from the calculation results."), results);
    resultNote->setWordWrap(true);
    resultForm->addRow(resultNote);
    add(resultForm, results, cboBookValue, "Book Value", "cboBookValue");
    add(resultForm, results, cboDepreciationPerCycle, "Depreciation Per Cycle", "cboDepreciationPerCycle");
    add(resultForm, results, cboAccumulatedDepreciation, "Accumulated Depreciation", "cboAccumulatedDepreciation");
    add(resultForm, results, cboTotalDepreciation, "Total Depreciation", "cboTotalDepreciation");
    layout->addWidget(results);
    addButtons(t("OK"));

    // The method column is judged when the focus leaves its box.
    cboDepreciationMethod->installEventFilter(this);
    // The opener is this dialog, so an OK in the method mapping is assigned to this dialog's key
    // fields. The control receives the values only if this dialog is closed with OK as well.
    connect(cmdDepreciationMethodMapping, &QPushButton::clicked, this, [this] {
        frmDepreciationMethodMapping mapping(this);
        runKeyFieldsDialog(mapping, m_keyFields.get(), m_columns.get(), [this](QDialog* d) {
            bool handled = false;
            emit eveOpenDialog(d, handled);
            return handled;
        });
    });
}

// Filling and storing both go through this one table, which keeps a box on the same key in both
// directions. The keys are written out because the object name does not fit in every case.
QList<QPair<QComboBox*, QString>> frmDepreciationReportOptionalCalcFields::boxes() const
{
    // The disposed date is stored under its older key.
    return {{cboQuantity, QStringLiteral("cboQuantity")},
            {cboDisposed, QStringLiteral("cboDisposed")},
            {cboDisposedDate, QStringLiteral("cboDisposalDate")},
            {cboDepreciationMethod, QStringLiteral("cboDepreciationMethod")},
            {cboCyclesUsed, QStringLiteral("cboCyclesUsed")},
            {cboBookValue, QStringLiteral("cboBookValue")},
            {cboDepreciationPerCycle, QStringLiteral("cboDepreciationPerCycle")},
            {cboAccumulatedDepreciation, QStringLiteral("cboAccumulatedDepreciation")},
            {cboTotalDepreciation, QStringLiteral("cboTotalDepreciation")}};
}

// The boxes come first, because enableMethodDependentFields reads the text of the method box.
void frmDepreciationReportOptionalCalcFields::fillControls()
{
    for (const auto& [box, key] : boxes())
        fillMappingBox(box, *m_settings, key, 0, m_columns.get(), true);
    enableMethodDependentFields();
}

// A mapped method column opens "Cycles Used" and the method mapping; a blank one closes them. If
// the box was off and the user picks a column, leaving the method box switches it on and moves the
// focus there. While the dialog is being filled and is not yet visible, the focus is left alone.
void frmDepreciationReportOptionalCalcFields::enableMethodDependentFields()
{
    const bool on = !cboDepreciationMethod->currentText().isEmpty();
    // Read before the state is changed below, otherwise the step from off to on could not be seen.
    const bool wasOn = cboCyclesUsed->isEnabled();
    lblCyclesUsed->setEnabled(on);
    cboCyclesUsed->setEnabled(on);
    cmdDepreciationMethodMapping->setEnabled(on);
    if (on && !wasOn && isVisible())
        cboCyclesUsed->setFocus();
}

// The event is only watched: the base class's answer is returned, so the box still gets its own
// focus handling.
bool frmDepreciationReportOptionalCalcFields::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboDepreciationMethod && event->type() == QEvent::FocusOut)
        enableMethodDependentFields();
    return frmDepreciationKeyFieldsDialog::eventFilter(watched, event);
}

// Covers disabled boxes as well, so the text of "Cycles Used" is stored even when no method column
// is chosen.
bool frmDepreciationReportOptionalCalcFields::storeControls()
{
    for (const auto& [box, key] : boxes())
        m_settings->setField(key, box->currentText());
    return true;
}

// ---- method mapping -------------------------------------------------------------------------

frmDepreciationMethodMapping::frmDepreciationMethodMapping(QWidget* parent) : frmDepreciationKeyFieldsDialog(parent)
{
    setObjectName(QStringLiteral("frmDepreciationMethodMapping"));
    setWindowTitle(t("Depreciation Method Mapping"));
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(t("Depreciation Method Table Values"), this);
    auto* form = new QFormLayout(frame);
    // The object name given here becomes the settings key, by way of boxes().
    const auto add = [&](QLineEdit*& box, const char* caption, const char* name) {
        box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(name));
        form->addRow(new QLabel(t(caption), frame), box);
    };
    add(txtStraightLine, "Straight-Line", "txtStraightLine");
    add(txtAcceleratedDecliningBalance, "Accelerated-DecliningBalance", "txtAcceleratedDecliningBalance");
    add(txtAcceleratedSumOfTheYears, "Accelerated-SumOfTheYears", "txtAcceleratedSumOfTheYears");
    add(txtActivityCycleCount, "Activity-CycleCount", "txtActivityCycleCount");
    add(txtActivityUnitsOfProduction, "Activity-UnitsOfProduction", "txtActivityUnitsOfProduction");
    add(txtActivityUnitsOfTime, "Activity-UnitsOfTime", "txtActivityUnitsOfTime");
    layout->addWidget(frame);
    auto* note = new QLabel(t("These values are related to the mapped field: 'Optional Report Calculation Fields - "
                              "Depreciation Method'.  Enter a unique value for each method type that would be found "
                              "in the related mapped table field."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    addButtons(t("Ok"));
}

// Takes the keys from the object names, so renaming an edit box would make it read and write a
// different setting.
QList<QPair<QLineEdit*, QString>> frmDepreciationMethodMapping::boxes() const
{
    QList<QPair<QLineEdit*, QString>> out;
    for (QLineEdit* box : {txtStraightLine, txtAcceleratedDecliningBalance, txtAcceleratedSumOfTheYears,
                           txtActivityCycleCount, txtActivityUnitsOfProduction, txtActivityUnitsOfTime})
        out.append({box, box->objectName()});
    return out;
}

void frmDepreciationMethodMapping::fillControls()
{
    for (const auto& [box, key] : boxes())
        box->setText(m_settings->getField(key));
}

// A false result keeps the dialog open, since finishWithOk stops on it; runKeyFieldsDialog hands
// nothing back until a later OK passes the check.
bool frmDepreciationMethodMapping::storeControls()
{
    // The values are kept even when the check below refuses them.
    for (const auto& [box, key] : boxes())
        m_settings->setField(key, box->text());
    return isInputValid();
}

bool frmDepreciationMethodMapping::isInputValid()
{
    QString all;
    for (const auto& [box, key] : boxes())
        all += QLatin1Char(';') + box->text() + QLatin1Char(';');
    bool failed = false;
    for (const auto& [box, key] : boxes()) {
        const QString value = box->text();
        // A method that is not in use may stay blank. An empty text is found at every position, so
        // without this skip each blank box would count as a repeat.
        if (value.isEmpty())
            continue;
        const int first = all.indexOf(value, 0, Qt::CaseInsensitive);
        if (first >= 0 && all.indexOf(value, first + 1, Qt::CaseInsensitive) >= 0) {
            modMiscUtilities::setWarningStyle(box, true);
            failed = true;
        }
    }
    // Shown after the loop, so the user gets one message however many boxes were marked.
    if (failed)
        modMessages::showMsgDepreciationMethodMappingIncorrect();
    return !failed;
}
