/*
 * Edits a text that mixes plain or rich text with tags for variable fields, using a filtered box,
 * two buttons and an insert menu. The box holds the text being typed, while m_field holds the
 * composite text with its list of fields; synchronizeFieldList() brings the second into line with
 * the first. A menu pick goes through pickField() and a one-shot timer to insertVFItem(), which
 * lets modCompositeText change the box. Two queues keep the control from answering its own
 * changes: m_queue silences the handlers here, and the box's own queue is held while a field is
 * inserted or edited. initializeValues() loads a field and readValues() hands the result back.
 */
#include "objects/ui/wCompositeText.h"

#include "base/clsPropertyBag.h"
#include "base/infLaunchers.h"
#include "base/modApp.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "objects/clsClipboard.h"
#include "objects/clsCompositeField.h"
#include "objects/clsVFList.h"
#include "objects/infVariableField.h"
#include "objects/modCompositeText.h"
#include "objects/ui/wFilteredRTB.h"
#include "platform/RichTextBox.h"
#include "platform/recordset/clsEventLock.h"
#include "render/modRTF.h"
#include "util/clsItemDescList.h"
#include "util/modDefaults.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

wCompositeText::wCompositeText(QWidget* parent)
    : QWidget(parent), m_field(std::make_unique<clsCompositeField>())
{
    wFilteredRTB1 = new wFilteredRTB(this);
    wFilteredRTB1->setObjectName(QStringLiteral("wFilteredRTB1"));
    cmdInsertVF = new QPushButton(QStringLiteral("+ &Field"), this);
    cmdInsertVF->setObjectName(QStringLiteral("cmdInsertVF"));
    cmdEditVF = new QPushButton(QStringLiteral("&Edit"), this);
    cmdEditVF->setObjectName(QStringLiteral("cmdEditVF"));
    // Stays off until refreshEditButton() finds the tag of a known field selected.
    cmdEditVF->setEnabled(false);
    lblNotes = new QLabel(QStringLiteral("*To include database field, date, time etc. click on '+ Field'"), this);
    lblNotes->setWordWrap(true);

    mnuInsert = new QMenu(QStringLiteral("&Insert"), this);
    // The number is the field type that travels through pickField() to insertVFItem(). It is
    // captured by value because the lambda outlives this call.
    const auto field = [this](const QString& caption, int type) {
        QAction* action = mnuInsert->addAction(caption);
        connect(action, &QAction::triggered, this, [this, type] { pickField(type); });
        return action;
    };
    mnuInsertDatabaseField = field(QStringLiteral("&Database Field..."), 1);
    mnuInsertSerialNumber = field(QStringLiteral("&Serial Number..."), 2);
    mnuInsertDate = field(QStringLiteral("&Date..."), 3);
    mnuInsertTime = field(QStringLiteral("&Time..."), 4);
    mnuInsertFillInField = field(QStringLiteral("&Data Entered at Print-Time..."), 5);
    mnuInsertBarcode = field(QStringLiteral("Barcode..."), 7);
    mnuInsert2dBarcode = field(QStringLiteral("2D Barcode..."), 8);
    mnuInsertSep = mnuInsert->addSeparator();
    // DNT marks an item whose text is not translated, as on the caption box in modVFDialog.
    mnuInsertSep->setProperty("Tag", QStringLiteral("DNT"));
    mnuInsertSpecialCharacter = mnuInsert->addAction(QStringLiteral("Special Characte&r..."));
    connect(mnuInsertSpecialCharacter, &QAction::triggered, this, &wCompositeText::insertSpecialCharacter);
    mnuInsertSymbol = mnuInsert->addAction(QStringLiteral("Symbo&l..."));
    connect(mnuInsertSymbol, &QAction::triggered, this, &wCompositeText::insertSymbol);
    mnuInsertTab = mnuInsert->addAction(QStringLiteral("Ta&b"));
    connect(mnuInsertTab, &QAction::triggered, this, &wCompositeText::insertTab);

    // The field dialog opens once the pop-up menu has closed.
    TmrMenuHelper = new QTimer(this);
    TmrMenuHelper->setInterval(1);
    TmrMenuHelper->setSingleShot(true);
    // Reads the pending type when the timer fires and not when it is started, so the latest pick
    // is the one inserted.
    connect(TmrMenuHelper, &QTimer::timeout, this, [this] { insertVFItem(m_pendingFieldType); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(wFilteredRTB1, 1);
    auto* row = new QHBoxLayout;
    row->setSpacing(2); // 30 twips
    row->addWidget(cmdInsertVF);
    row->addWidget(cmdEditVF);
    row->addWidget(lblNotes, 1);
    layout->addLayout(row);
    // At 15 twips to the pixel, 4800 / 15 = 320 and 1600 / 15 = 106.7, rounded up to 107.
    setMinimumSize(320, 107); // 4800 by 1600 twips

    connect(cmdInsertVF, &QPushButton::clicked, this, [this] { mnuInsert->popup(QCursor::pos()); });
    connect(cmdEditVF, &QPushButton::clicked, this, &wCompositeText::editSelectedField);
    // A double click arrives whatever is selected, so the button's state decides whether there is
    // a field to edit.
    connect(wFilteredRTB1, &wFilteredRTB::eveDblClick, this, [this] {
        if (cmdEditVF->isEnabled())
            editSelectedField();
    });
    connect(wFilteredRTB1, &wFilteredRTB::eveEnterPressed, this, [this] {
        if (!m_queue.isBusy())
            emit eveEnterPressed();
    });
    // Both arguments are references: setting keyCode to 0 marks the key as used, for the box that
    // raised the signal and for listeners of eveKeyDown further out. The modifier must be Ctrl
    // alone, as Ctrl with Shift gives another value. The conditions repeat those of
    // refreshInsertMenu(), so a shortcut works only where its menu item is shown; keep the two in
    // step. H and T exclude each other through allowSC.
    connect(wFilteredRTB1, &wFilteredRTB::eveKeyDown, this, [this](int& keyCode, int& shift) {
        if (shift == wFilteredRTB::shCtrl) {
            const bool allowSC = getAllowSCTag();
            if (keyCode == 'H' && allowSC) {
                insertSpecialCharacter();
                keyCode = 0;
            } else if (keyCode == 'S' && m_showInsertSymbol && getIsRTF()) {
                insertSymbol();
                keyCode = 0;
            } else if (keyCode == 'T' && getIsRTF() && !allowSC) {
                insertTab();
                keyCode = 0;
            }
            // Also covers a special-character dialog that gave nothing back, where
            // insertSpecialCharacter() returns before its own selection update.
            if (keyCode == 0)
                executeSelectionChange();
        }
        if (!m_queue.isBusy())
            emit eveKeyDown(keyCode, shift);
    });
    connect(wFilteredRTB1, &wFilteredRTB::eveSelectionChanged, this, [this] {
        if (m_queue.isBusy())
            return;
        // Held until after the signal below, so a listener that moves the selection does not come
        // back into this handler.
        const clsEventLock lock(m_queue);
        if (!getLocked())
            refreshEditButton();
        emit eveSelectionChanged();
    });
    connect(wFilteredRTB1, &wFilteredRTB::eveTextChanged, this, [this] {
        if (m_queue.isBusy())
            return;
        {
            // The lock covers only the update of the list and the button. It is gone before
            // eveTextChanged is emitted, so a change of text made by a listener is handled as a
            // new one.
            const clsEventLock lock(m_queue);
            if (!getLocked()) {
                synchronizeFieldList();
                refreshEditButton();
            }
        }
        emit eveTextChanged();
    });

    // Keeps the handlers connected above quiet during the first setup. The tag setting goes
    // straight to the box, so no propertyChanged is emitted from the constructor.
    const clsEventLock lock(m_queue);
    wFilteredRTB1->setAllowVFTag(true);
    refreshInsertMenu();
}

wCompositeText::~wCompositeText() = default;

// ---- settings

void wCompositeText::setEnabledState(bool enabled)
{
    // Kept apart from the box's own state because the lock also decides what is usable;
    // setLocked() needs the wanted state to restore the buttons on unlocking.
    m_enabled = enabled;
    applyEnabledState(enabled);
    emit propertyChanged(QStringLiteral("wkvEnabled"));
}

bool wCompositeText::getLocked() const { return wFilteredRTB1->getLocked(); }

void wCompositeText::setLocked(bool locked)
{
    wFilteredRTB1->setLocked(locked);
    applyEnabledState(m_enabled);
    emit propertyChanged(QStringLiteral("wkvLocked"));
}

QFont wCompositeText::getBoxFont() const { return wFilteredRTB1->getBoxFont(); }

void wCompositeText::setBoxFont(const QFont& font)
{
    wFilteredRTB1->setBoxFont(font);
    emit propertyChanged(QStringLiteral("wkvFont"));
}

quint32 wCompositeText::getBackColor() const { return wFilteredRTB1->getBackColor(); }

void wCompositeText::setBackColor(quint32 colour)
{
    wFilteredRTB1->setBackColor(colour);
    emit propertyChanged(QStringLiteral("wkvBackColor"));
}

int wCompositeText::getScrollBars() const { return wFilteredRTB1->getScrollBars(); }

void wCompositeText::setScrollBars(int mode)
{
    wFilteredRTB1->setScrollBars(mode);
    emit propertyChanged(QStringLiteral("wkvScrollBars"));
}

bool wCompositeText::getMultiLine() const { return wFilteredRTB1->getMultiLine(); }

void wCompositeText::setMultiLine(bool multiLine)
{
    wFilteredRTB1->setMultiLine(multiLine);
    emit propertyChanged(QStringLiteral("wkvMultiLine"));
}

QString wCompositeText::getToolTipText() const { return wFilteredRTB1->getToolTipText(); }

void wCompositeText::setToolTipText(const QString& text)
{
    wFilteredRTB1->setToolTipText(text);
    emit propertyChanged(QStringLiteral("wkvToolTipText"));
}

int wCompositeText::getMaxLength() const { return wFilteredRTB1->getMaxLength(); }

void wCompositeText::setMaxLength(int length)
{
    wFilteredRTB1->setMaxLength(length);
    emit propertyChanged(QStringLiteral("wkvMaxLength"));
}

bool wCompositeText::getAllowSCTag() const { return wFilteredRTB1->getAllowSCTag(); }

void wCompositeText::setAllowSCTag(bool allow)
{
    wFilteredRTB1->setAllowSCTag(allow);
    // Turning the tags on shows the special-character item and hides the tab item, so the menu has
    // to be worked out again.
    refreshInsertMenu();
    emit propertyChanged(QStringLiteral("wkvAllowSCTag"));
}

bool wCompositeText::getAllowVFTag() const { return wFilteredRTB1->getAllowVFTag(); }

void wCompositeText::setAllowVFTag(bool allow)
{
    wFilteredRTB1->setAllowVFTag(allow);
    refreshInsertMenu();
    emit propertyChanged(QStringLiteral("wkvAllowVFTag"));
}

bool wCompositeText::getIsRTF() const { return wFilteredRTB1->getIsRTF(); }

void wCompositeText::setIsRTF(bool isRtf)
{
    wFilteredRTB1->setIsRTF(isRtf);
    // Turning rich text on replaces the box font with the default name and size, so a font set
    // before it does not last. Turning it off leaves the font alone.
    if (isRtf) {
        QFont font(modDefaults::getDefaultFontName());
        font.setPointSizeF(modDefaults::getDefaultFontSize());
        wFilteredRTB1->setBoxFont(font);
    }
    refreshInsertMenu();
    emit propertyChanged(QStringLiteral("wkvIsRTF"));
}

int wCompositeText::getInputCharset() const { return wFilteredRTB1->getInputCharset(); }

void wCompositeText::setInputCharset(int filterType)
{
    wFilteredRTB1->setInputCharset(filterType);
    emit propertyChanged(QStringLiteral("wkvInputCharset"));
}

QString wCompositeText::getCustomCharset() const { return wFilteredRTB1->getCustomCharset(); }

void wCompositeText::setCustomCharset(const QString& charset)
{
    wFilteredRTB1->setCustomCharset(charset);
    emit propertyChanged(QStringLiteral("wkvCustomCharset"));
}

void wCompositeText::setShowInsertSymbol(bool show)
{
    m_showInsertSymbol = show;
    refreshInsertMenu();
    emit propertyChanged(QStringLiteral("wkvShowInsertSymbol"));
}

namespace {
// Serves as the default for both reading and writing the font. Without a parent it is the
// application's default font.
QString ambientFontOf(const QWidget* control)
{
    return (control->parentWidget() ? control->parentWidget()->font() : QFont()).toString();
}
} // namespace

// The default given for each key is the same one writeProperties() passes, for example 18 for
// wkvInputCharset and true for wkvAllowVFTag. Change them in pairs, or a stored form and a loaded
// one stop agreeing on what a missing value means.
void wCompositeText::readProperties(const clsPropertyBag& bag)
{
    setEnabledState(bag.readProperty(QStringLiteral("wkvEnabled"), true).toBool());
    setLocked(bag.readProperty(QStringLiteral("wkvLocked"), false).toBool());
    // The stored font with all its attributes; one that does not read gives the ambient font.
    QFont font;
    if (!font.fromString(bag.readProperty(QStringLiteral("wkvFont"), ambientFontOf(this)).toString()))
        font.fromString(ambientFontOf(this));
    // Goes straight to the box, so unlike the setters around it this step emits no propertyChanged
    // from the control.
    wFilteredRTB1->setBoxFont(font);
    setBackColor(bag.readProperty(QStringLiteral("wkvBackColor"), 0xFFFFFFu).toUInt());
    setScrollBars(bag.readProperty(QStringLiteral("wkvScrollBars"), 0).toInt());
    setMultiLine(bag.readProperty(QStringLiteral("wkvMultiLine"), false).toBool());
    setToolTipText(bag.readProperty(QStringLiteral("wkvToolTipText"), QString()).toString());
    setMaxLength(bag.readProperty(QStringLiteral("wkvMaxLength"), 0).toInt());
    setAllowSCTag(bag.readProperty(QStringLiteral("wkvAllowSCTag"), false).toBool());
    setAllowVFTag(bag.readProperty(QStringLiteral("wkvAllowVFTag"), true).toBool());
    setIsRTF(bag.readProperty(QStringLiteral("wkvIsRTF"), false).toBool());
    setInputCharset(bag.readProperty(QStringLiteral("wkvInputCharset"), 18).toInt());
    setCustomCharset(bag.readProperty(QStringLiteral("wkvCustomCharset"), QString()).toString());
    setShowInsertSymbol(bag.readProperty(QStringLiteral("wkvShowInsertSymbol"), false).toBool());
}

void wCompositeText::writeProperties(clsPropertyBag& bag) const
{
    bag.writeProperty(QStringLiteral("wkvEnabled"), m_enabled, true);
    bag.writeProperty(QStringLiteral("wkvLocked"), getLocked(), false);
    bag.writeProperty(QStringLiteral("wkvFont"), getBoxFont().toString(), ambientFontOf(this));
    bag.writeProperty(QStringLiteral("wkvBackColor"), getBackColor(), 0xFFFFFFu);
    bag.writeProperty(QStringLiteral("wkvScrollBars"), getScrollBars(), 0);
    bag.writeProperty(QStringLiteral("wkvMultiLine"), getMultiLine(), false);
    bag.writeProperty(QStringLiteral("wkvToolTipText"), getToolTipText(), QString());
    bag.writeProperty(QStringLiteral("wkvMaxLength"), getMaxLength(), 0);
    bag.writeProperty(QStringLiteral("wkvAllowSCTag"), getAllowSCTag(), false);
    bag.writeProperty(QStringLiteral("wkvAllowVFTag"), getAllowVFTag(), true);
    bag.writeProperty(QStringLiteral("wkvIsRTF"), getIsRTF(), false);
    bag.writeProperty(QStringLiteral("wkvInputCharset"), getInputCharset(), 18);
    bag.writeProperty(QStringLiteral("wkvCustomCharset"), getCustomCharset(), QString());
    bag.writeProperty(QStringLiteral("wkvShowInsertSymbol"), m_showInsertSymbol, false);
}

// Must run after any change to m_usage, m_showInsertSymbol, the special-character setting or the
// rich-text setting, since visibility is worked out from these four. The database item is left as
// it is for each usage.
void wCompositeText::refreshInsertMenu()
{
    const bool agreement = m_usage == cuAgreement;
    mnuInsertSerialNumber->setVisible(!agreement);
    mnuInsertDate->setVisible(true);
    mnuInsertTime->setVisible(true);
    mnuInsertFillInField->setVisible(!agreement);
    mnuInsertBarcode->setVisible(m_usage == cuEmail);
    mnuInsert2dBarcode->setVisible(m_usage == cuEmail);
    // Special characters and tabs exclude each other. With rich text and special-character tags
    // both on, special is true and tab false; with rich text alone, tab is true.
    const bool special = getAllowSCTag();
    const bool symbol = m_showInsertSymbol && getIsRTF();
    const bool tab = getIsRTF() && !special;
    mnuInsertSpecialCharacter->setVisible(special);
    mnuInsertSymbol->setVisible(symbol);
    mnuInsertTab->setVisible(tab);
    // The separator shows only when at least one item below it does, so the menu never ends in a
    // bare line.
    mnuInsertSep->setVisible(special || symbol || tab);
}

void wCompositeText::applyEnabledState(bool enabled)
{
    // The box follows enabled alone, so a locked control still has an enabled box, while the
    // buttons and the note also need it unlocked.
    wFilteredRTB1->setEnabled(enabled);
    const bool usable = !getLocked() && enabled;
    cmdInsertVF->setEnabled(usable);
    cmdEditVF->setEnabled(usable);
    lblNotes->setEnabled(usable);
    cmdEditVF->setVisible(!getLocked());
    // The Edit button was just switched on along with the others; this corrects it to match the
    // present selection.
    if (usable)
        refreshEditButton();
}

// ---- the value

void wCompositeText::initializeValues(const clsCompositeField* field, clsDocument* document, int usage)
{
    {
        // Writing the text can raise change events. Under the lock the handlers skip them, so the
        // field list is not synchronized halfway through loading.
        const clsEventLock lock(m_queue);
        m_document = document;
        m_usage = usage;
        // With no field given, m_field keeps its contents and its own text is shown again.
        if (field)
            m_field->assignObject(*field);
        writeCompositeText(m_field->getCompositeText());
        refreshInsertMenu();
        copyDescriptorsToClipboard();
    }
    // Placed after the lock has ended, so a selection change raised here reaches the handler and
    // sets the Edit button.
    wFilteredRTB1->setSelStart(0);
    cmdInsertVF->setEnabled(!getLocked() && m_enabled);
    cmdEditVF->setVisible(!getLocked());
}

void wCompositeText::readValues(clsCompositeField& field)
{
    // The text goes into m_field first, so the caller receives it together with the field list
    // kept there.
    m_field->setCompositeText(wFilteredRTB1->readValue());
    field.assignObject(*m_field);
}

QString wCompositeText::readCompositeText() const { return wFilteredRTB1->getText(); }

void wCompositeText::writeCompositeText(const QString& text) { wFilteredRTB1->setText(text); }

bool wCompositeText::isBlank() const { return wFilteredRTB1->isBlank(); }
void wCompositeText::insertText(const QString& text) { wFilteredRTB1->insertText(text); }
void wCompositeText::clearText() { wFilteredRTB1->clearText(); }

bool wCompositeText::containsVFTags() const
{
    // Counts the fields in the list and does not search the text, so the answer is as current as
    // the last update of m_field.
    return getAllowVFTag() && m_field->getVFList()->getNumberOfVariableFields() > 0;
}

bool wCompositeText::containsSCTags() const { return getAllowSCTag() && wFilteredRTB1->containsSCTags(); }

RichTextBox* wCompositeText::getRtbBox() { return wFilteredRTB1->getRTB(); }
clsEventQueue& wCompositeText::getRtfEventQueue() { return wFilteredRTB1->getEventQueue(); }
void wCompositeText::executeSelectionChange() { wFilteredRTB1->executeSelectionChange(); }

QList<QWidget*> wCompositeText::getControls() const { return {wFilteredRTB1, cmdInsertVF, cmdEditVF, lblNotes}; }

// ---- fields

void wCompositeText::copyDescriptorsToClipboard()
{
    // Puts the loaded fields where synchronizeFieldList() looks for names it does not know, so a
    // tag pasted later can find its field again. Without a clipboard or a list there is nothing to
    // copy.
    const auto clipboard = modApp::getClipboard();
    const auto descriptors = m_field->getVFList()->getVariableFieldDescList();
    if (!clipboard || !descriptors)
        return;
    // Positions run from 1 up to and including the count.
    for (int i = 1; i <= descriptors->getNumberOfItemDescs(); ++i)
        clipboard->copyVFDesc(descriptors->getItemDescAtPosition(i).get());
}

void wCompositeText::synchronizeFieldList()
{
    // The names are asked of m_field, so the text of the box has to go in first.
    m_field->setCompositeText(readCompositeText());
    const QStringList names = m_field->getFieldNames();
    const auto clipboard = modApp::getClipboard();
    // Names already in the list are left alone. For an unknown one, such as a tag pasted from
    // another text, the copied descriptors supply the field. When they have none, or hold an item
    // that is not a variable field, the tag stays in the text with no field behind it.
    for (const QString& name : names) {
        if (m_field->getVFList()->getVariableFieldByName(name))
            continue;
        const auto stored = clipboard ? clipboard->getCopiedVFDescs()->getItemDescByName(name) : nullptr;
        const auto field = stored ? std::dynamic_pointer_cast<infVariableField>(stored->getItem()) : nullptr;
        if (field)
            m_field->getVFList()->addVariableField(stored->getName(), field.get());
    }
}

void wCompositeText::refreshEditButton()
{
    // Off by default, so the early return below leaves it off.
    cmdEditVF->setEnabled(false);
    const QTextCursor cursor = wFilteredRTB1->editor()->textCursor();
    const QString selected = cursor.selectedText();
    const QString name = modCompositeText::getFieldNameFromTag(selected);
    // The tag is rebuilt from the name and compared with the selection, so exactly one whole tag
    // must be selected. A part of a tag, or a tag with text beside it, does not count, nor does a
    // tag whose name is missing from the list.
    if (selected != modCompositeText::makeFieldTag(name) || !m_field->getVFList()->getVariableFieldByName(name))
        return;
    cmdEditVF->setEnabled(!getLocked());
}

void wCompositeText::pickField(int fieldType)
{
    m_pendingFieldType = fieldType;
    // Starting a timer that is already running restarts it, so two quick picks lead to one dialog.
    TmrMenuHelper->start();
}

void wCompositeText::insertVFItem(int fieldType)
{
    TmrMenuHelper->stop();
    RichTextBox* box = wFilteredRTB1->getRTB();
    // Kept to tell afterwards whether anything was inserted, since the box's own change events are
    // held back during the dialog.
    const QString before = readCompositeText();
    {
        // The dialog's answer goes in as one change, handled below.
        const clsEventLock lock(wFilteredRTB1->getEventQueue());
        modCompositeText::insertVFItem(box, m_field.get(), m_document, fieldType);
    }
    // Each direct write to the inner box in this class is followed by this call; here it comes
    // before the text is read again.
    wFilteredRTB1->takeSelectionFromRTB();
    // The list and the button are brought up to date here without waiting for eveTextChanged. If
    // m_queue is busy, an outer step is already at work and this is skipped.
    if (!m_queue.isBusy()) {
        const clsEventLock lock(m_queue);
        synchronizeFieldList();
        refreshEditButton();
    }
    // A dialog that was cancelled leaves the text equal, and then no change is reported. The check
    // comes after the lock has ended, so listeners may change the text.
    if (readCompositeText() != before)
        emit eveTextChanged();
    wFilteredRTB1->editor()->setFocus();
}

void wCompositeText::editSelectedField()
{
    if (getLocked())
        return;
    RichTextBox* box = wFilteredRTB1->getRTB();
    {
        // Held only while the dialog and its answer are at work, so the box does not report the
        // steps of the replacement one by one.
        const clsEventLock lock(wFilteredRTB1->getEventQueue());
        modCompositeText::modifyVFItem(box, m_field.get(), m_document);
    }
    wFilteredRTB1->takeSelectionFromRTB();
    const clsEventLock lock(m_queue);
    synchronizeFieldList();
    refreshEditButton();
}

void wCompositeText::insertSpecialCharacter()
{
    const QString tag = modDialogs::getLaunchers().showInsertSpecialCharDialog();
    // An empty tag means nothing was chosen; text, selection and focus stay untouched.
    if (tag.isEmpty())
        return;
    insertText(tag);
    executeSelectionChange();
    wFilteredRTB1->editor()->setFocus();
}

void wCompositeText::insertSymbol()
{
    QString fontName;
    QString character;
    if (modDialogs::getLaunchers().showInsertSymbolDialog(fontName, character)) {
        // The symbol goes in in its own font; typing after it goes on in the font it had.
        RichTextBox* box = wFilteredRTB1->getRTB();
        // When the selection has no single font to report, the symbol's own font is kept for the
        // typing that follows.
        const QString kept = box->getSelFontName().value_or(fontName);
        box->setSelFontName(fontName);
        box->setSelText(character);
        // Collapses the selection before the font is restored, so the old font applies to the
        // insertion point and not to the symbol just placed.
        box->setSelLength(0);
        box->setSelFontName(kept);
        wFilteredRTB1->takeSelectionFromRTB();
    }
    // Runs after a cancelled dialog too, so the focus returns to the box either way.
    executeSelectionChange();
    wFilteredRTB1->editor()->setFocus();
}

void wCompositeText::insertTab()
{
    RichTextBox* box = wFilteredRTB1->getRTB();
    modRTF::insertTab(box);
    // The tab was written to the inner box directly, so the wrapper has to take over the new state
    // before the selection update below.
    wFilteredRTB1->takeSelectionFromRTB();
    executeSelectionChange();
    wFilteredRTB1->editor()->setFocus();
}
