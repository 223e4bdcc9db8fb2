/*
 * Lets the user choose where a captured image goes: into a binary database column, into a file,
 * or, for one image kind, nowhere. The constructor builds the controls once. InitializeDialog must
 * run before the dialog is shown, as it loads the options and key fields into members and fills
 * the controls from them. Clicks only change which controls are enabled. OK validates the controls
 * and then writes them back to the members, while Cancel closes without touching those members.
 */
#include "devices/ui/frmImageSaveOptions.h"

#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "devices/ui/wImagePath.h"
#include "document/clsDocument.h"
#include "text/modL10.h"
#include "text/modMessages.h"
#include "text/modProductCaption.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modListVBControlsWindows.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// Language code compared with modL10::getLanguage(). German capitalizes nouns inside a sentence,
// so the field name keeps its case for this language only.
constexpr int kGerman = 5;
}

// Creates the controls, lays them out and connects them. The texts that depend on the image kind
// or key field are left blank here and set by InitializeDialog.
frmImageSaveOptions::frmImageSaveOptions(QWidget* parent) : QDialog(parent)
{
    lblImageSaveOptionsDesc = new QLabel(this);
    lblImageSaveOptionsDesc->setProperty("tag", QStringLiteral("DNT"));
    optSaveImageToDatabase = new QRadioButton(this);
    lblBinaryDBField = new QLabel(QStringLiteral("Database Field:"), this);
    cboBinaryDatabaseField = new QComboBox(this);
    optSaveImageToFile = new QRadioButton(this);
    chkSavePathInDB = new QCheckBox(QStringLiteral("Save file name in database field"), this);
    lblImagePathDBField = new QLabel(QStringLiteral("Database Field:"), this);
    cboImagePathDBField = new QComboBox(this);
    chkAutoGenerateFilePath = new QCheckBox(QStringLiteral("Automatically generate file name"), this);
    wImagePath1 = new wImagePath(this);
    optDoNotSave = new QRadioButton(this);
    lblDoNotSaveNote = new QLabel(QStringLiteral("If the NDA option is enabled and configured to be saved as an RTF, the "
                                                 "signature will still be included in the RTF."),
                                  this);
    lblDoNotSaveNote->setWordWrap(true);
    // The group is exclusive by default, so checking one of the three options clears the other
    // two, also when done from code.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* option : {optSaveImageToDatabase, optSaveImageToFile, optDoNotSave})
        group->addButton(option);
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setProperty("tag", QStringLiteral("DNT"));
    cmdOK = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdOK->setDefault(true);

    auto* grid = new QGridLayout;
    // Column 0 is the indent: the radio buttons span all three columns from the left edge, while
    // the controls belonging to them start in column 1.
    grid->setColumnMinimumWidth(0, 20);
    grid->addWidget(optSaveImageToDatabase, 0, 0, 1, 3);
    grid->addWidget(lblBinaryDBField, 1, 1);
    grid->addWidget(cboBinaryDatabaseField, 1, 2);
    grid->addWidget(optSaveImageToFile, 2, 0, 1, 3);
    grid->addWidget(chkSavePathInDB, 3, 1, 1, 2);
    grid->addWidget(lblImagePathDBField, 4, 1);
    grid->addWidget(cboImagePathDBField, 4, 2);
    grid->addWidget(chkAutoGenerateFilePath, 5, 1, 1, 2);
    grid->addWidget(wImagePath1, 6, 1, 1, 2);
    grid->addWidget(optDoNotSave, 7, 0, 1, 3);
    grid->addWidget(lblDoNotSaveNote, 8, 1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdHelp);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    // Ties the dialog to its size hint, so the user can't resize it and it adapts when
    // InitializeDialog hides or shows the do-not-save rows.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblImageSaveOptionsDesc);
    layout->addLayout(grid);
    layout->addWidget(separator);
    layout->addLayout(buttons);

    // The list type is spelled out because radio buttons and check boxes are different pointer
    // types, from which no common type would be deduced. The clicked signal isn't emitted by
    // setChecked(), so code that sets these buttons has to call applyEnablingRules itself.
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             optSaveImageToDatabase, optSaveImageToFile, optDoNotSave, chkSavePathInDB, chkAutoGenerateFilePath})
        connect(button, &QAbstractButton::clicked, this, &frmImageSaveOptions::applyEnablingRules);
    connect(cmdOK, &QPushButton::clicked, this, &frmImageSaveOptions::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [] { modMiscUtilities::showHelpTopic(0, 0); });
    // Runs last because the child controls and their English texts must exist before the form can
    // be translated.
    modL10::localizeForm(this);
}

// Loads the settings and brings all controls in line with them. A null options or keyFields leaves
// the matching member as it was; a null document leaves the column boxes without a column list.
void frmImageSaveOptions::InitializeDialog(const clsOptionsPGImageCapture* options, int imageKind,
                                           const clsPGKeyFields* keyFields, int keyFieldCode,
                                           std::shared_ptr<clsDocument> document)
{
    if (options)
        m_options.assignObject(options);
    if (keyFields)
        m_keyFields.assignObject(keyFields);
    m_imageKind = imageKind;
    m_keyFieldCode = keyFieldCode;
    m_document = std::move(document);

    // Indexed by image kind, as is descriptions below: 0 photo, 1 signature, 2 fingerprint. Keep
    // both arrays in the same order and length.
    static const char* const titles[] = {"Photo Capture Options", "Signature Capture Options",
                                         "Fingerprint Capture Options"};
    static const char* const descriptions[] = {"Configure how to save the photo after it has been captured.",
                                               "Configure how to save the signature after it has been captured.",
                                               "Configure how to save the fingerprint after it has been captured."};
    // Keeps the array index in range: -1 becomes 0 and 5 becomes 2. Clamping never turns another
    // value into 1, so the signature tests on imageKind below agree with the texts chosen here.
    const int kind = std::clamp(imageKind, 0, 2);
    setWindowTitle(modL10::translate(QString::fromLatin1(titles[kind])));
    lblImageSaveOptionsDesc->setText(modL10::translate(QString::fromLatin1(descriptions[kind])));
    const QString fieldName = modProductCaption::captionKeyFieldName(keyFieldCode);
    // The name lands in the middle of a label, hence lower case except in German.
    const QString shown = modL10::getLanguage() == kGerman ? fieldName : fieldName.toLower();
    // The spaces at the ends of the fragments are part of the texts to translate and are all that
    // separates the name from the words around it.
    optSaveImageToDatabase->setText(modL10::translate(QStringLiteral("Save ")) + shown +
                                    modL10::translate(QStringLiteral(" in database field")));
    optSaveImageToFile->setText(modL10::translate(QStringLiteral("Save ")) + shown +
                                modL10::translate(QStringLiteral(" as a file")));
    optDoNotSave->setText(modL10::translate(QStringLiteral("Do not save ")) + shown);
    optDoNotSave->setVisible(imageKind == 1);
    lblDoNotSaveNote->setVisible(imageKind == 1);

    // Same codes as cmdOK_Click writes: 0 database, 1 file, 2 do not save. Any other stored value,
    // say 7, selects the database and is saved as 0 on OK.
    switch (m_options.getImageSaveOption()) {
    case 1: optSaveImageToFile->setChecked(true); break;
    case 2: optDoNotSave->setChecked(true); break;
    default: optSaveImageToDatabase->setChecked(true); break;
    }
    std::shared_ptr<clsWDOXColumnList> columns;
    if (m_document)
        if (const auto session = m_document->getWDOSession())
            columns = session->getWDOXColumnList();
    // One key field holds the column for both ways of saving, so the same mapped name is offered
    // to the binary box and to the character box.
    const QString mapped = m_keyFields.getKeyField(keyFieldCode);
    modListVBControls::fillBoxWithMappingColumns(cboBinaryDatabaseField, fieldName, false, false,
                                                 columns ? columns->getBinaryColumnList().get() : nullptr, mapped,
                                                 true, true);
    modListVBControls::fillBoxWithMappingColumns(cboImagePathDBField, fieldName, false, false,
                                                 columns ? columns->getCharacterColumnList().get() : nullptr, mapped,
                                                 true, true);
    chkSavePathInDB->setChecked(m_options.getSaveImagePathInDB());
    chkAutoGenerateFilePath->setChecked(m_options.getAutoGenerateImagePath());
    wImagePath1->initializeControl(false, false, m_document, &m_options.getImagePathOptions());
    // Needed here because the setChecked() calls above emit no clicked signal.
    applyEnablingRules();
}

// Derives every enabled state from the current checks, so it can run at any time and in any
// number. Disabled boxes keep their check marks, which come back into effect when their option is
// chosen again.
void frmImageSaveOptions::applyEnablingRules()
{
    const bool toDatabase = optSaveImageToDatabase->isChecked();
    const bool toFile = optSaveImageToFile->isChecked();
    lblBinaryDBField->setEnabled(toDatabase);
    cboBinaryDatabaseField->setEnabled(toDatabase);
    chkSavePathInDB->setEnabled(toFile);
    chkAutoGenerateFilePath->setEnabled(toFile);
    // Relies on the enabled state set just above. With the database option chosen and this box
    // still checked, toFile is false, so the path column stays disabled.
    const bool pathColumn = chkSavePathInDB->isEnabled() && chkSavePathInDB->isChecked();
    lblImagePathDBField->setEnabled(pathColumn);
    cboImagePathDBField->setEnabled(pathColumn);
    wImagePath1->setEnabledState(chkAutoGenerateFilePath->isEnabled() && chkAutoGenerateFilePath->isChecked());
    lblDoNotSaveNote->setEnabled(optDoNotSave->isChecked());
}

// Checks only the controls of the chosen option and marks each one that fails. Choosing not to
// save has nothing to check and passes.
bool frmImageSaveOptions::validate()
{
    bool valid = true;
    // Marks of an earlier OK go first: a control of an option no longer chosen is not left red.
    for (QWidget* control : std::initializer_list<QWidget*>{lblBinaryDBField, chkSavePathInDB, chkAutoGenerateFilePath,
                                                             optSaveImageToFile})
        modMiscUtilities::setWarningStyle(control, false);
    // Marks first and then combines, so one failure doesn't stop later checks from showing theirs,
    // and a later pass can't turn valid back to true.
    const auto check = [&valid](QWidget* marked, bool passes) {
        modMiscUtilities::setWarningStyle(marked, !passes);
        valid = valid && passes;
    };
    if (optSaveImageToDatabase->isChecked()) {
        check(lblBinaryDBField, !cboBinaryDatabaseField->currentText().isEmpty());
    } else if (optSaveImageToFile->isChecked()) {
        if (chkSavePathInDB->isChecked())
            check(chkSavePathInDB, !cboImagePathDBField->currentText().isEmpty());
        if (chkAutoGenerateFilePath->isChecked())
            check(chkAutoGenerateFilePath, !wImagePath1->getImagePath().trimmed().isEmpty());
        // Saving to a file needs at least one of the two boxes. With both cleared, the two checks
        // above are skipped and this one alone fails.
        check(optSaveImageToFile, chkSavePathInDB->isChecked() || chkAutoGenerateFilePath->isChecked());
    }
    return valid;
}

// Stores the choices and closes with success; if validation fails, the dialog stays open and no
// member changes.
void frmImageSaveOptions::cmdOK_Click()
{
    if (!validate()) {
        modMessages::showMsgConfigurationNeeded();
        return;
    }
    // Stays empty when the image isn't to be saved, and setKeyField below then receives that empty
    // name.
    QString column;
    if (optSaveImageToDatabase->isChecked()) {
        m_options.setImageSaveOption(0);
        column = cboBinaryDatabaseField->currentText();
    } else if (optSaveImageToFile->isChecked()) {
        // The box's column is kept also when its check box is cleared.
        m_options.setImageSaveOption(1);
        column = cboImagePathDBField->currentText();
    } else {
        m_options.setImageSaveOption(2);
    }
    // Both check states are stored whichever option is chosen, so they reappear the next time
    // these options are loaded.
    m_options.setSaveImagePathInDB(chkSavePathInDB->isChecked());
    m_options.setAutoGenerateImagePath(chkAutoGenerateFilePath->isChecked());
    m_options.setImagePathOptions(wImagePath1->getImagePathOptions().get());
    m_keyFields.setKeyField(m_keyFieldCode, column);
    // Set before accept(), so that handlers of the accepted signal already see it.
    m_exitStatus = true;
    accept();
}
