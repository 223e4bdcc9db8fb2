/*
 * Edits the settings of one non-disclosure agreement on a private copy, m_options.
 * InitializeDialog copies the given options and loads them into the controls; Ok writes the
 * controls back into the copy, checks it and closes the dialog only when it is valid. The caller
 * should take getNDAOptions only when GetExitStatus is true, because a refused Ok has already
 * changed the copy.
 */
#include "tracking/ui/frmNDAConfig.h"

#include "controls/ui/wRTF.h"
#include "objects/clsCompositeField.h"
#include "objects/clsTextField.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "workstation/modTaskCodes.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Translates a fixed UTF-8 text of this dialog.
QString caption(const char* text) { return modL10::translate(QString::fromUtf8(text)); }
} // namespace

frmNDAConfig::frmNDAConfig(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmNDAConfig"));
    setWindowTitle(caption("Non-Disclosure Agreement Settings"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    txtDisplayedTitle = new QLineEdit(this);
    txtInstructions = new QLineEdit(this);
    form->addRow(caption("Title:"), txtDisplayedTitle);
    form->addRow(caption("Instructions:"), txtInstructions);
    outer->addLayout(form);
    outer->addWidget(new QLabel(caption("Enter the text for the Non-disclosure Agreement below."), this));
    wRTF1 = new wRTF(this);
    outer->addWidget(wRTF1, 1);
    chkAutomaticallyPrintNDA = new QCheckBox(this);
    chkShowPrintNDAButton = new QCheckBox(caption("Show print NDA button on confirmation screen"), this);
    outer->addWidget(chkAutomaticallyPrintNDA);
    outer->addWidget(chkShowPrintNDAButton);
    auto* save = new QHBoxLayout;
    chkSaveNDA = new QCheckBox(this);
    lblSaveNDA = new QLabel(caption("Save NDA as an RTF file"), this);
    // A QLabel has no clicked signal, so eventFilter turns a mouse release on it into a toggle of
    // the check box beside it.
    lblSaveNDA->installEventFilter(this);
    save->addWidget(chkSaveNDA);
    save->addWidget(lblSaveNDA, 1);
    outer->addLayout(save);
    txtFilePathFormula = new QLineEdit(this);
    txtFilePathFormula->setObjectName(QStringLiteral("txtFilePathFormula"));
    txtFilePathFormula->setPlaceholderText(caption("Folder and file name, for example /srv/agreements/<<ID>>"));
    outer->addWidget(txtFilePathFormula);
    lblSaveDesc = new QLabel(caption("If signature capture is enabled, it will be included in the RTF file."), this);
    outer->addWidget(lblSaveDesc);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(caption("Ok"), this);
    cmdCancel = new QPushButton(caption("Cancel"), this);
    cmdOK->setDefault(true);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    outer->addLayout(buttons);
    resize(560, 500);
    connect(chkSaveNDA, &QCheckBox::toggled, this, &frmNDAConfig::refreshSaveControls);
    connect(cmdOK, &QPushButton::clicked, this, &frmNDAConfig::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmNDAConfig::InitializeDialog(const clsOptionsNDA* options, const std::shared_ptr<clsDocument>& document,
                                    int task)
{
    (void)document;
    m_task = task;
    const clsOptionsNDA defaults;
    // Null options load the values of a default-constructed clsOptionsNDA.
    m_options.assignObject(options ? options : &defaults);
    // Set here and not in the constructor because the caption contains the name of the task, which
    // is known only now.
    chkAutomaticallyPrintNDA->setText(
        modL10::translate(QStringLiteral("Automatically print NDA after <ST>"), {modProductCaption::captionTaskName(task)}));
    loadOptionsIntoControls();
    // toggled fires only when the state changes. Loading an unchecked option into the still
    // unchecked box sends nothing, and without this call the path box would stay enabled.
    refreshSaveControls();
}

void frmNDAConfig::loadOptionsIntoControls()
{
    clsTextField field;
    // Without a stored text the field stays as constructed and the editor is initialized from
    // that.
    if (m_options.getNDAText()) {
        field.setCompositeField(m_options.getNDAText());
        field.getTextProperties()->setTextRTF(m_options.getNDAText()->getCompositeText());
    }
    txtDisplayedTitle->setText(m_options.getTitle());
    txtInstructions->setText(m_options.getDescription());
    wRTF1->initializeValues(field);
    chkAutomaticallyPrintNDA->setChecked(m_options.getAutomaticallyPrint());
    chkShowPrintNDAButton->setChecked(m_options.getShowPrintButton());
    // Hiding the box does not clear it: for other tasks the loaded value stays in it and
    // saveControlsToOptions writes the same value back.
    chkShowPrintNDAButton->setVisible(m_task == tcRegistration);
    chkSaveNDA->setChecked(m_options.getSaveToFile());
    txtFilePathFormula->setText(m_options.getFilePathFormula());
}

void frmNDAConfig::saveControlsToOptions()
{
    m_options.setTitle(txtDisplayedTitle->text());
    m_options.setDescription(txtInstructions->text());
    // A blank editor is stored as an empty composite field, without reading the editor's content.
    if (wRTF1->isBlank()) {
        clsCompositeField empty;
        m_options.setNDAText(&empty);
    } else {
        clsTextField field;
        wRTF1->readValues(field);
        field.synchronize();
        m_options.setNDAText(field.getCompositeField().get());
    }
    m_options.setAutomaticallyPrint(chkAutomaticallyPrintNDA->isChecked());
    m_options.setShowPrintButton(chkShowPrintNDAButton->isChecked());
    m_options.setSaveToFile(chkSaveNDA->isChecked());
    // Trimming turns a path of spaces into an empty one, which isSaveOptionValid then refuses if
    // saving is on.
    m_options.setFilePathFormula(txtFilePathFormula->text().trimmed());
}

void frmNDAConfig::refreshSaveControls()
{
    txtFilePathFormula->setEnabled(chkSaveNDA->isChecked());
    lblSaveDesc->setEnabled(chkSaveNDA->isChecked());
}

// Checks m_options, not the controls, so saveControlsToOptions has to run first. The label's font
// and color are set on both outcomes, so the bold red mark of a failed attempt disappears once the
// input is valid.
bool frmNDAConfig::isSaveOptionValid()
{
    const bool invalid = m_options.getSaveToFile() && m_options.getFilePathFormula().isEmpty();
    QFont f = lblSaveNDA->font();
    f.setBold(invalid);
    lblSaveNDA->setFont(f);
    lblSaveNDA->setStyleSheet(invalid ? QStringLiteral("color: #FF0000;") : QString());
    if (invalid)
        modMessages::showMsgConfigurationNeeded();
    return !invalid;
}

void frmNDAConfig::cmdOK_Click()
{
    saveControlsToOptions();
    // On failure the dialog stays open; the next Ok overwrites m_options from the controls again.
    if (!isSaveOptionValid())
        return;
    m_exitStatus = true;
    accept();
}

bool frmNDAConfig::eventFilter(QObject* watched, QEvent* event)
{
    // Reacts to any mouse button. The event still goes on to the base class and is not swallowed
    // here.
    if (watched == lblSaveNDA && event->type() == QEvent::MouseButtonRelease)
        chkSaveNDA->toggle();
    return QDialog::eventFilter(watched, event);
}
