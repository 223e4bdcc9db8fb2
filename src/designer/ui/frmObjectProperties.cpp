/*
 * Common frame of the property dialogs for single objects: a tab widget, the four buttons and the
 * exchange of values between an object and the controls. Setting the original fills a separate
 * working object and shows the original's values; fetching the current object reads the controls
 * back into the working one. Ok and Apply validate first, save the preferences and then hand the
 * dialog to modEditOperations. The function at the end picks the concrete dialog for an editor
 * kind.
 */
#include "designer/ui/frmObjectProperties.h"

#include "designer/modEditOperations.h"
#include "designer/ui/frmEllipse.h"
#include "designer/ui/frmImage.h"
#include "designer/ui/frmLine.h"
#include "designer/ui/frmRectangle.h"
#include "designer/ui/frmTextField.h"
#include "objects/clsObject.h"
#include "platform/recordset/clsEventLock.h"
#include "text/ui/modL10Form.h"
#include "util/modMiscUtilities.h"
#include "util/ui/modMiscUtilitiesWindows.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// Starts without tabs; they come from addTab. objectType decides what kind of object
// setOriginalObject creates.
frmObjectProperties::frmObjectProperties(int objectType, const QString& caption, QWidget* parent)
    : QDialog(parent), m_objectType(objectType)
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Every tab in one row, as the dialog is laid out.
    SSTab1->setUsesScrollButtons(false);
    layout->addWidget(SSTab1);
    auto* buttons = new QHBoxLayout;
    cmdOk = new QPushButton(QStringLiteral("Ok"), this);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdHelp = new QPushButton(QStringLiteral("Help"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    // Enter presses Ok wherever the focus is on a control that leaves the key to the dialog. The
    // other buttons give up autoDefault, otherwise a focused one would take over as the default.
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    for (QPushButton* button : {cmdCancel, cmdApply, cmdHelp})
        button->setAutoDefault(false);
    buttons->addStretch();
    for (QPushButton* button : {cmdOk, cmdCancel, cmdApply, cmdHelp})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(cmdOk, &QPushButton::clicked, this, &frmObjectProperties::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmObjectProperties::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &frmObjectProperties::cmdApply_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmObjectProperties::cmdHelp_Click);
}

frmObjectProperties::~frmObjectProperties() = default;

// The frame needs no parent here because the tab widget takes ownership of it. It is named from
// the count before it is added, so the first tab is fraTabs0 and the second fraTabs1.
QWidget* frmObjectProperties::addTab(const QString& caption)
{
    auto* frame = new QWidget;
    frame->setObjectName(QStringLiteral("fraTabs%1").arg(SSTab1->count()));
    frame->setProperty("Tag", QStringLiteral("DNT"));
    SSTab1->addTab(frame, caption);
    return frame;
}

// To be called once all tabs and their controls exist, since only what is already on the form can
// be localized.
void frmObjectProperties::finishLoading()
{
    modL10::localizeForm(this);
    SSTab1->setCurrentIndex(0);
}

// The controls are filled from the original, while m_working is a distinct object that later
// receives the edits. Without an object a new one of m_objectType is used.
void frmObjectProperties::setOriginalObject(std::shared_ptr<clsObject> object)
{
    m_original = object ? std::move(object) : clsObject::createDesignObject(m_objectType);
    m_working = clsObject::createDesignObject(m_objectType);
    if (m_original)
        m_working->assignObject(m_original.get());
    SSTab1->setCurrentIndex(0);
    // Held to the end of the function, so it covers the filling of the controls.
    clsEventLock lock(m_eventQueue);
    if (m_original)
        writeValuesToUI(*m_original);
}

// Every call reads the controls again into the same working object, so a pointer handed out
// earlier sees the newer values too.
std::shared_ptr<clsObject> frmObjectProperties::fetchCurrentObject()
{
    if (m_working)
        readValuesFromUI(*m_working);
    return m_working;
}

void frmObjectProperties::disableApply(bool disable) { cmdApply->setEnabled(!disable); }

void frmObjectProperties::reject()
{
    // The close box and Esc end the dialog as Cancel does.
    m_accepted = false;
    QDialog::reject();
}

// A failed validation stops before preferences or object are touched. The dialog closes only if
// m_accepted is set after the changes were handed over; otherwise it stays open with its entries.
void frmObjectProperties::cmdOk_Click()
{
    if (!validateOk())
        return;
    savePreferences();
    modEditOperations::acceptPropertyEditorChanges(*this);
    if (m_accepted)
        done(QDialog::Accepted);
}

// Uses its own validation and leaves the dialog open. A later Cancel does not take back here what
// was applied.
void frmObjectProperties::cmdApply_Click()
{
    if (!validateApply())
        return;
    savePreferences();
    modEditOperations::applyPropertyEditorChanges(*this);
}

void frmObjectProperties::cmdCancel_Click() { reject(); }

void frmObjectProperties::cmdHelp_Click()
{
    modMiscUtilities::showHelpTopic(modMiscUtilities::getHelpContextIDForForm(this), modMiscUtilities::kHelpContext);
}

// Returns null for a kind without a dialog here, so the caller must test the result. The caller
// owns the dialog and has to release it before the parent is destroyed, because a Qt parent
// deletes its children.
std::unique_ptr<frmObjectProperties> createObjectPropertiesDialog(int editorKind, QWidget* parent)
{
    switch (editorKind) {
    case infDesignObject::peLine:
        return std::make_unique<frmLine>(parent);
    case infDesignObject::peRectangle:
        return std::make_unique<frmRectangle>(parent);
    case infDesignObject::peEllipse:
        return std::make_unique<frmEllipse>(parent);
    case infDesignObject::peImage:
        return std::make_unique<frmImage>(parent);
    case infDesignObject::peTextField:
        return std::make_unique<frmTextField>(parent);
    default:
        return nullptr;
    }
}
