/*
 * Builds the property dialog of a text field and moves its values between the object and the
 * controls. writeValuesToUI fills the tabs from an object, and readValuesFromUI puts their
 * contents into a copy, text first, since the composite field is fed from it. While the user
 * types, wRTF1_textChange keeps the OK button and the working copy's database fields in step with
 * the text and its tags. validateApply stops a blank text, and savePreferences passes the job on
 * to the panels.
 */
#include "designer/ui/frmTextField.h"

#include "base/modApp.h"
#include "print/ui/wPrintability.h"
#include "controls/ui/wPropertyPanels.h"
#include "controls/ui/wRTF.h"
#include "controls/ui/wSize.h"
#include "controls/ui/wTextTransformation.h"
#include "document/clsDocument.h"
#include "objects/clsCompositeField.h"
#include "objects/clsObject.h"
#include "objects/clsText.h"
#include "objects/clsTextField.h"
#include "objects/clsVFList.h"
#include "objects/modCompositeText.h"
#include "objects/modDesignObjectTypes.h"
#include "text/modMessages.h"
#include "workstation/clsWorkstation.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The text signal is connected and finishLoading called at the end, when the controls that the
// value methods touch have been made.
frmTextField::frmTextField(QWidget* parent) : frmObjectProperties(modDesignObjectTypes::otTextField, QStringLiteral("Text"), parent)
{
    setObjectName(QStringLiteral("frmTextField"));
    QWidget* textTab = addTab(QStringLiteral("&Text"));
    auto* textLayout = new QVBoxLayout(textTab);
    wRTF1 = new wRTF(textTab);
    wRTF1->setObjectName(QStringLiteral("wRTF1"));
    textLayout->addWidget(wRTF1, 1);
    chkDiscardBlankLines = new QCheckBox(QStringLiteral("Don't print &blank lines when the fields are empty"), textTab);
    chkDiscardBlankLines->setObjectName(QStringLiteral("chkDiscardBlankLines"));
    textLayout->addWidget(chkDiscardBlankLines);

    QWidget* propertiesTab = addTab(QStringLiteral("&Properties"));
    auto* propertiesLayout = new QVBoxLayout(propertiesTab);
    wTextTransformation1 = new wTextTransformation(propertiesTab);
    wTextTransformation1->setObjectName(QStringLiteral("wTextTransformation1"));
    propertiesLayout->addWidget(wTextTransformation1);
    chkWysiwyg = new QCheckBox(
        QStringLiteral("Auto-adjust character spacing to maintain the same total width at different DPI (WYSIWYG)"), propertiesTab);
    chkWysiwyg->setObjectName(QStringLiteral("chkWysiwyg"));
    propertiesLayout->addWidget(chkWysiwyg);

    QWidget* borderTab = addTab(QStringLiteral("&Border"));
    auto* borderLayout = new QVBoxLayout(borderTab);
    wDrawProperties1 = new wDrawProperties(borderTab);
    wDrawProperties1->setObjectName(QStringLiteral("wDrawProperties1"));
    borderLayout->addWidget(wDrawProperties1);
    borderLayout->addStretch();

    QWidget* dimensionsTab = addTab(QStringLiteral("Di&mensions"));
    auto* dimensionsLayout = new QVBoxLayout(dimensionsTab);
    auto* fraDimensions = new QGroupBox(QStringLiteral("Dimensions"), dimensionsTab);
    fraDimensions->setObjectName(QStringLiteral("fraDimensions"));
    fraDimensions->setProperty("Tag", QStringLiteral("DNT"));
    auto* dimensionsFrameLayout = new QVBoxLayout(fraDimensions);
    wDimensions1 = new wDimensions(fraDimensions);
    wDimensions1->setObjectName(QStringLiteral("wDimensions1"));
    wDimensions1->setShowLockWH(false);
    dimensionsFrameLayout->addWidget(wDimensions1);
    dimensionsLayout->addWidget(fraDimensions);
    dimensionsLayout->addStretch();

    QWidget* conditionTab = addTab(QStringLiteral("Print &Condition"));
    auto* conditionLayout = new QVBoxLayout(conditionTab);
    wPrintability1 = new wPrintability(conditionTab);
    wPrintability1->setObjectName(QStringLiteral("wPrintability1"));
    conditionLayout->addWidget(wPrintability1);

    connect(wRTF1, &wRTF::textChange, this, &frmTextField::wRTF1_textChange);
    resize(640, 460);
    finishLoading();
}

// An object that is no text field, or has no text properties, leaves the controls as they are.
void frmTextField::writeValuesToUI(clsObject& object)
{
    const auto field = std::dynamic_pointer_cast<clsTextField>(object.getObjectData());
    if (!field)
        return;
    const auto text = field->getTextProperties();
    if (!text)
        return;
    // Blanks alone count as no text, so a stored text of three spaces leaves OK disabled.
    cmdOk->setEnabled(!text->getTextStr().trimmed().isEmpty());
    wRTF1->initializeValues(*field, getDocument());
    if (const auto border = text->getDrawProperties())
        wDrawProperties1->WriteValuesToUi(*border);
    wTextTransformation1->WriteValuesToUi(*text);
    // A field without a composite part shows the box unchecked.
    chkDiscardBlankLines->setChecked(field->getCompositeField() && field->getCompositeField()->getDiscardBlankLines());
    chkWysiwyg->setChecked(text->getWysiwyg());
    const auto workstation = modApp::getWorkstationOptions();
    // Without workstation options the panel falls back to unit 1.
    if (const auto bounds = text->getBoundingBox())
        wDimensions1->setValues(workstation ? workstation->getDisplayUnits() : 1, *bounds);
    // The size of straight text follows from its content.
    wDimensions1->enableSize(text->getTextStyle() != clsText::tsStraight);
    wPrintability1->initializePrintability(getDocument() ? getDocument()->getWDOSession().get() : nullptr,
                                           object.getPrintability().get());
}

// Works on the copy it is handed. Text properties and composite field must both be there,
// otherwise nothing is read and the copy keeps its old values.
void frmTextField::readValuesFromUI(clsObject& copy)
{
    const auto field = std::dynamic_pointer_cast<clsTextField>(copy.getObjectData());
    if (!field)
        return;
    const auto text = field->getTextProperties();
    const auto composite = field->getCompositeField();
    if (!text || !composite)
        return;
    // The order matters: the panel writes its rich text into the field, the composite part then
    // takes that text, and synchronize runs on the two once they agree. Taken earlier, the
    // composite part would get the text from before the edit.
    wRTF1->readValues(*field);
    composite->setCompositeText(text->getTextRTF());
    field->synchronize();
    if (const auto border = text->getDrawProperties())
        wDrawProperties1->ReadValuesFromUi(*border);
    wTextTransformation1->ReadValuesFromUi(*text);
    composite->setDiscardBlankLines(chkDiscardBlankLines->isChecked());
    text->setWysiwyg(chkWysiwyg->isChecked());
    if (const auto workstation = modApp::getWorkstationOptions())
        workstation->setDisplayUnits(wDimensions1->getMeasuringUnit());
    const clsBoundingBox& bounds = wDimensions1->getBounds();
    // Straight text takes its position from the panel but keeps its own width and height. With 10,
    // 20, 50 by 8 in the panel and a text measuring 42 by 6, the copy gets 10, 20, 42 by 6; in
    // another style it gets 50 by 8. The test comes after wTextTransformation1 has written to the
    // text, so it sees the style the copy now holds.
    if (text->getTextStyle() == clsText::tsStraight)
        text->setCoordinates(bounds.getXMin(), bounds.getYMin(), text->getWidth(), text->getHeight());
    else
        text->setCoordinates(bounds.getXMin(), bounds.getYMin(), bounds.getWidth(), bounds.getHeight());
    copy.setPrintability(wPrintability1->getPrintability());
}

// Changes that arrive while the event queue is busy are passed over, so they alter neither the
// button nor the fields.
void frmTextField::wRTF1_textChange(const QString& text)
{
    if (m_eventQueue.isBusy())
        return;
    // A blank text returns before the field list is touched, so clearing the box to retype the
    // text does not throw the field definitions away.
    if (text.trimmed().isEmpty()) {
        cmdOk->setEnabled(false);
        return;
    }
    // The working copy's fields follow the tags: definitions of tags still present stay, a new tag
    // gets a database field of its name, and the rest go.
    const auto working = getWorkingObject() ? std::dynamic_pointer_cast<clsTextField>(getWorkingObject()->getObjectData()) : nullptr;
    if (working && working->getCompositeField()) {
        const QStringList names = modCompositeText::getFieldNames(text);
        const auto fields = working->getCompositeField()->getVFList();
        // With fields Name and Zip and a text tagged Name and City, this step drops Zip and keeps
        // Name as defined, and the next one adds City.
        fields->synchronize(names);
        fields->addMissingFields(names);
    }
    cmdOk->setEnabled(true);
}

void frmTextField::savePreferences()
{
    wRTF1->savePreferences();
    wTextTransformation1->savePreferences();
    wDrawProperties1->savePreferences(false);
}

// Uses the text panel's own test for blank, and puts the cursor back in the editor after the
// message so that the user can type at once.
bool frmTextField::validateApply()
{
    if (!wRTF1->isBlank())
        return true;
    modMessages::showMsgEnterText();
    wRTF1->editor()->setFocus();
    return false;
}
