/*
 * Edits the rich text of a text field along with its background colour and vertical alignment.
 * initializeValues loads the widgets from a field and readValues writes them back; in between, the
 * tool bar acts on the text editor that sits inside the composite text editor. Control also runs
 * the other way: when the caret or the format under it changes, showSelectionFormat sets the
 * buttons and font boxes to match. Both loading and this refresh hold a lock on the shared event
 * queue, and textChange is raised just while that queue is not busy. The actions are found by
 * their object names, which therefore act as keys throughout.
 */
#include "controls/ui/wRTF.h"

#include "admin/clsOptionsDesign.h"
#include "admin/clsQuendelServerUserPrefs.h"
#include "base/modApp.h"

#include "controls/ui/wColorControls.h"
#include "controls/ui/wFontBoxes.h"
#include "objects/clsText.h"
#include "objects/clsTextBoxProperties.h"
#include "objects/clsTextField.h"
#include "objects/clsVFList.h"
#include "objects/infVariableField.h"
#include "objects/ui/wCompositeText.h"
#include "objects/ui/wFilteredRTB.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"
#include "platform/recordset/clsEventLock.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Packs a colour with red in the lowest byte, then green, then blue, and drops the alpha. Red 255,
// green 128, blue 0 gives 0x0080FF, where QColor's own rgb() would have red on top.
quint32 toColourValue(const QColor& c) { return quint32(c.red()) | (quint32(c.green()) << 8) | (quint32(c.blue()) << 16); }
// The inverse of toColourValue: 0x0080FF gives red 255, green 128, blue 0. Bits above the lowest
// 24 are ignored.
QColor toQColor(quint32 v) { return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF)); }
} // namespace

// m_editor is taken out of m_wCompositeText1, so the header must go on declaring the composite
// text first: members are initialised in the order of their declaration, not in that of this list.
wRTF::wRTF(QWidget* parent)
    : QWidget(parent), m_tlbFont(new QToolBar(this)), m_wCompositeText1(new wCompositeText(this)),
      m_editor(m_wCompositeText1->wFilteredRTB1->editor()), m_wForeColorLabel(new wColorLabel(this)),
      m_wFontName1(new wFontName(this)), m_wFontSize1(new wFontSize(this)),
      m_chkBackColor(new QCheckBox(tr("Bac&k Color"), this)), m_wBackColorLabel(new wColorLabel(this))
{
    m_tlbFont->setObjectName(QStringLiteral("tlbFont"));
    m_editor->setObjectName(QStringLiteral("txtRichText"));
    m_wForeColorLabel->setObjectName(QStringLiteral("wForeColorLabel"));
    m_wFontName1->setObjectName(QStringLiteral("wFontName1"));
    m_wFontSize1->setObjectName(QStringLiteral("wFontSize1"));
    m_chkBackColor->setObjectName(QStringLiteral("chkBackColor"));
    m_wBackColorLabel->setObjectName(QStringLiteral("wBackColorLabel"));
    m_wForeColorLabel->setWkvToolTipText(tr("Select the color of the text"));
    m_wBackColorLabel->setWkvToolTipText(tr("Select the background color of the text"));
    m_wForeColorLabel->setWkvFixedSingleBorder(true);
    m_wBackColorLabel->setWkvFixedSingleBorder(true);
    m_wBackColorLabel->setBackColor(0xFFFFFF);
    m_wCompositeText1->setObjectName(QStringLiteral("wCompositeText1"));
    m_wCompositeText1->setIsRTF(true);
    m_wCompositeText1->setMultiLine(true);
    m_wCompositeText1->setMaxLength(0);
    m_wCompositeText1->setAllowSCTag(false);
    m_wCompositeText1->setAllowVFTag(true);
    m_wCompositeText1->setShowInsertSymbol(true);
    m_wCompositeText1->setInputCharset(18);

    // The key becomes the object name by which action() finds the button later, and the tip serves
    // as its text as well. An action made without this helper would not get into m_actions and
    // could not be found.
    auto addAction = [this](const QString& key, const QString& tip, bool checkable) {
        QAction* a = m_tlbFont->addAction(tip);
        a->setObjectName(key);
        a->setToolTip(tip);
        a->setCheckable(checkable);
        m_actions << a;
        return a;
    };
    QAction* bold = addAction(QStringLiteral("BOLD"), tr("Bold"), true);
    QAction* italic = addAction(QStringLiteral("ITALIC"), tr("Italic"), true);
    QAction* underline = addAction(QStringLiteral("UNDERLINE"), tr("Underline"), true);
    m_tlbFont->addSeparator();
    // An action group is exclusive by default, so checking one alignment unchecks the others.
    auto* horizontal = new QActionGroup(this);
    const std::pair<const char*, Qt::Alignment> aligns[] = {
        {"ALIGN LEFT", Qt::AlignLeft}, {"ALIGN CENTER", Qt::AlignHCenter}, {"ALIGN RIGHT", Qt::AlignRight}};
    const char* alignTips[] = {"Align Left", "Align Center", "Align Right"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = addAction(QString::fromLatin1(aligns[i].first), tr(alignTips[i]), true);
        horizontal->addAction(a);
        // Copied so that the lambda holds the value itself; the aligns array is gone once the
        // constructor returns.
        const Qt::Alignment alignment = aligns[i].second;
        connect(a, &QAction::triggered, this, [this, alignment] { m_editor->setAlignment(alignment); });
    }
    m_tlbFont->addSeparator();
    auto* vertical = new QActionGroup(this);
    const char* verticalKeys[] = {"ALIGN TOP", "ALIGN MIDDLE", "ALIGN BOTTOM"};
    const char* verticalTips[] = {"Align top", "Align Middle", "Align Bottom"};
    for (int i = 0; i < 3; ++i) {
        QAction* a = addAction(QString::fromLatin1(verticalKeys[i]), tr(verticalTips[i]), true);
        vertical->addAction(a);
        // Only the index is noted: 0 top, 1 middle, 2 bottom. The editor's text doesn't move; the
        // choice reaches the field in readValues.
        connect(a, &QAction::triggered, this, [this, i] { m_verticalAlignment = i; });
    }
    m_tlbFont->addSeparator();
    m_tlbFont->addWidget(m_wForeColorLabel);
    m_tlbFont->addWidget(m_wFontName1);
    m_tlbFont->addWidget(m_wFontSize1);

    // These use triggered, which fires on a user's click but not on setChecked. With toggled,
    // showSelectionFormat would format the text each time it updates a button.
    connect(bold, &QAction::triggered, this, [this](bool on) { m_editor->setFontWeight(on ? QFont::Bold : QFont::Normal); });
    connect(italic, &QAction::triggered, this, [this](bool on) { m_editor->setFontItalic(on); });
    connect(underline, &QAction::triggered, this, [this](bool on) { m_editor->setFontUnderline(on); });
    connect(m_wForeColorLabel, &wColorLabel::colorChanged, this,
            [this](quint32 colour) { m_editor->setTextColor(toQColor(colour)); });
    connect(m_wFontName1, &wFontName::FontNameChanged, this, [this](const QString& name) { m_editor->setFontFamily(name); });
    connect(m_wFontSize1, &wFontSize::FontSizeChanged, this, [this](int size) { m_editor->setFontPointSize(size); });
    connect(m_editor, &QTextEdit::currentCharFormatChanged, this, &wRTF::showSelectionFormat);
    // Needed besides the format signal because alignment belongs to the paragraph: moving the
    // caret between two paragraphs of equal character format changes the alignment buttons but not
    // the character format.
    connect(m_editor, &QTextEdit::cursorPositionChanged, this, &wRTF::showSelectionFormat);
    // Text put in by initializeValues arrives while its lock is held and is not reported as a
    // change.
    connect(m_wCompositeText1, &wCompositeText::eveTextChanged, this, [this] {
        if (!m_eventQueue.isBusy())
            emit textChange(m_editor->toPlainText());
    });

    auto* back = new QHBoxLayout;
    back->addWidget(m_chkBackColor);
    back->addWidget(m_wBackColorLabel);
    back->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tlbFont);
    layout->addWidget(m_wCompositeText1, 1);
    layout->addLayout(back);
}

wRTF::~wRTF() = default;

RichTextBox& wRTF::getRtbBox() { return *m_wCompositeText1->getRtbBox(); }

// A field without text properties leaves the panel as it was. Otherwise a local composite field is
// put together for the editor, so the field passed in is not altered.
void wRTF::initializeValues(const clsTextField& field, clsDocument* document)
{
    clsEventLock lock(m_eventQueue);
    const auto text = field.getTextProperties();
    if (!text)
        return;
    // The text's rich text is the composite text; the field list comes with the composite field.
    clsCompositeField composite;
    if (const auto own = field.getCompositeField())
        composite.assignObject(*own);
    // Comes after assignObject, as the text properties' rich text has to win over the text copied
    // from the field's own composite.
    composite.setCompositeText(text->getTextRTF());
    m_wCompositeText1->initializeValues(&composite, document);
    m_chkBackColor->setChecked(text->getUseBackColor());
    m_wBackColorLabel->setBackColor(text->getBackColor());
    if (const auto box = text->getTextBoxProperties())
        setVerticalAlignment(box->getVAlign());
    // Called directly so that the tool bar fits the loaded text even if loading caused neither a
    // caret nor a format signal.
    showSelectionFormat();
}

// The editor's result goes into a temporary composite field first; from there the text goes to the
// text properties and the variable fields to the field's own list.
void wRTF::readValues(clsTextField& field)
{
    const auto text = field.getTextProperties();
    if (!text)
        return;
    clsCompositeField edited;
    m_wCompositeText1->readValues(edited);
    text->setTextRTF(edited.getCompositeText());
    // The fields set up in the editor replace those of the same name.
    if (const auto composite = field.getCompositeField()) {
        // Positions in this list start at 1, so the loop includes the count itself. Fields of the
        // target whose names the editor's list lacks stay in place.
        const auto descriptors = edited.getVFList()->getVariableFieldDescList();
        for (int i = 1; i <= descriptors->getNumberOfItemDescs(); ++i) {
            const auto descriptor = descriptors->getItemDescAtPosition(i);
            const auto item = descriptor ? std::dynamic_pointer_cast<infVariableField>(descriptor->getItem()) : nullptr;
            if (!item)
                continue;
            // Removed before it is added, so that the name does not stand for the older field any
            // more.
            composite->getVFList()->removeVariableField(descriptor->getName());
            composite->getVFList()->addVariableField(descriptor->getName(), item.get());
        }
    }
    // The colour is stored even with the box unchecked, so it is still there when the background
    // is switched on again.
    text->setUseBackColor(m_chkBackColor->isChecked());
    text->setBackColor(m_wBackColorLabel->BackColor());
    if (const auto box = text->getTextBoxProperties())
        box->setVAlign(m_verticalAlignment);
}

// The font boxes follow the caret, so the defaults receive the font last shown there. An empty
// name or a size of 0 is skipped and leaves the stored default alone.
void wRTF::savePreferences()
{
    clsQuendelServerUserPrefs* preferences = modApp::getUserPreferences();
    const auto defaults = preferences ? preferences->getOptionsDrawing() : nullptr;
    if (!defaults)
        return;
    if (!m_wFontName1->getFontName().isEmpty())
        defaults->setFontName(m_wFontName1->getFontName());
    if (m_wFontSize1->getFontSize() > 0)
        defaults->setFontSize(m_wFontSize1->getFontSize());
}

bool wRTF::isBlank() const { return m_wCompositeText1->isBlank(); }

// Null for an unknown key. The callers in this class use the result unchecked, so their keys must
// match the constructor's letter for letter.
QAction* wRTF::action(const QString& key) const
{
    for (QAction* a : m_actions)
        if (a->objectName() == key)
            return a;
    return nullptr;
}

QList<QWidget*> wRTF::getControls() const
{
    return {m_tlbFont, m_wCompositeText1, m_wForeColorLabel, m_wFontName1, m_wFontSize1, m_chkBackColor, m_wBackColorLabel};
}

// Keeps the number even when no button stands for it: 5 leaves the buttons alone, yet readValues
// writes 5 back unless the user picks an alignment.
void wRTF::setVerticalAlignment(int alignment)
{
    m_verticalAlignment = alignment;
    const char* keys[] = {"ALIGN TOP", "ALIGN MIDDLE", "ALIGN BOTTOM"};
    if (alignment >= 0 && alignment <= 2)
        action(QString::fromLatin1(keys[alignment]))->setChecked(true);
}

// Takes a lock of its own although initializeValues calls it with one already held, so the locks
// have to nest.
void wRTF::showSelectionFormat()
{
    clsEventLock lock(m_eventQueue);
    const QTextCharFormat format = m_editor->currentCharFormat();
    // Compares by weight, so a heavier face such as Black counts as bold too, while DemiBold does
    // not.
    action(QStringLiteral("BOLD"))->setChecked(format.fontWeight() >= QFont::Bold);
    action(QStringLiteral("ITALIC"))->setChecked(format.fontItalic());
    action(QStringLiteral("UNDERLINE"))->setChecked(format.fontUnderline());
    // A justified paragraph matches none of the three flags and leaves all three buttons
    // unchecked.
    const Qt::Alignment alignment = m_editor->alignment();
    action(QStringLiteral("ALIGN LEFT"))->setChecked(alignment & Qt::AlignLeft);
    action(QStringLiteral("ALIGN CENTER"))->setChecked(alignment & Qt::AlignHCenter);
    action(QStringLiteral("ALIGN RIGHT"))->setChecked(alignment & Qt::AlignRight);
    // Text without a colour of its own yields the default brush, whose colour is black, so the
    // label gets 0.
    m_wForeColorLabel->setBackColor(toColourValue(format.foreground().color()));
    // With no family set in the format, the box goes on showing the previous name.
    if (!format.fontFamilies().toStringList().isEmpty())
        m_wFontName1->setFontName(format.fontFamilies().toStringList().constFirst());
    // Rounds to whole points: 8.25 shows as 8 and 9.5 as 10. A format without a point size gives 0
    // and leaves the box alone.
    if (format.fontPointSize() > 0)
        m_wFontSize1->setFontSize(int(format.fontPointSize() + 0.5));
}
