/*
 * Shows one row per configured manual-update field and reads the entered values back by slot.
 * initializeControl loads the slots from the card source and picks one of four prepared inputs per
 * row; refreshDefaultValues, rearrangeUI, isInputValid and the value getters then work on that
 * stored list, so it has to run first. A slot with an empty column name is unused: its row is
 * hidden and its value is an empty text. The input kind decides which widget is shown, filled and
 * read, so the switches on it must stay in step.
 */
#include "tracking/ui/wManualUpdateFields.h"

#include "controls/DateUtilities.h"
#include "controls/modFilterSets.h"
#include "controls/ui/wDateTime.h"
#include "controls/ui/wFilteredText.h"
#include "platform/recordset/AdoCriteria.h"
#include "text/modMessages.h"
#include "util/ui/modBoxFiller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace modManualUpdateFields;

namespace {
// Twips at the screen's 96 dots per inch.
constexpr int px(int twips) { return twips * 96 / 1440; }
// Row measures in twips: px turns them into a row of 368 pixels, a label of 175 and a gap of 6.
constexpr int kRowWidth = 5520;
constexpr int kLabelWidth = 2625;
constexpr int kRowGap = 90;

// Finds the first entry equal to the text without regard to case, or gives -1.
int indexOfText(const QComboBox* box, const QString& text)
{
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i).compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}
} // namespace

int wManualUpdateFields::rowWidth() { return px(kRowWidth); }

// Builds every row once with all four inputs side by side and hidden. Later calls only switch
// visibility, so no widget is created or destroyed when the fields change.
wManualUpdateFields::wManualUpdateFields(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wManualUpdateFields"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setSpacing(px(kRowGap));
    for (int i = 0; i < kSlots; ++i) {
        Row& row = m_rows[i];
        // Object names count from 1, while m_rows and m_slots are indexed from 0.
        const QString n = QString::number(i + 1);
        row.picFrame = new QWidget(this);
        row.picFrame->setObjectName(QStringLiteral("picFrame") + n);
        row.picFrame->setMinimumWidth(px(kRowWidth));
        auto* line = new QHBoxLayout(row.picFrame);
        line->setContentsMargins(0, 0, 0, 0);
        row.lblManualUpdateFieldName = new QLabel(row.picFrame);
        row.lblManualUpdateFieldName->setObjectName(QStringLiteral("lblManualUpdateFieldName") + n);
        row.lblManualUpdateFieldName->setFixedWidth(px(kLabelWidth));
        row.lblManualUpdateFieldName->setProperty("tag", QStringLiteral("DNT"));
        line->addWidget(row.lblManualUpdateFieldName);
        row.wftManualUpdateField = new wFilteredText(row.picFrame);
        row.wftManualUpdateField->setObjectName(QStringLiteral("wftManualUpdateField") + n);
        row.wdtManualUpdateField = new wDateTime(row.picFrame);
        row.wdtManualUpdateField->setObjectName(QStringLiteral("wdtManualUpdateField") + n);
        row.cboManualUpdateFieldCombo = new QComboBox(row.picFrame);
        row.cboManualUpdateFieldCombo->setObjectName(QStringLiteral("cboManualUpdateFieldCombo") + n);
        row.cboManualUpdateFieldCombo->setEditable(true);
        // Text typed by the user remains the box's current text and is not added to its list.
        row.cboManualUpdateFieldCombo->setInsertPolicy(QComboBox::NoInsert);
        row.cboManualUpdateFieldList = new QComboBox(row.picFrame);
        row.cboManualUpdateFieldList->setObjectName(QStringLiteral("cboManualUpdateFieldList") + n);
        for (QWidget* input : {static_cast<QWidget*>(row.wftManualUpdateField), static_cast<QWidget*>(row.wdtManualUpdateField),
                               static_cast<QWidget*>(row.cboManualUpdateFieldCombo),
                               static_cast<QWidget*>(row.cboManualUpdateFieldList)}) {
            input->setProperty("tag", QStringLiteral("DNT"));
            input->hide();
            line->addWidget(input, 1);
        }
        row.picFrame->hide();
    }
    rearrangeUI(px(kRowWidth), true);
}

// Defaults are not entered here and the grid is not rearranged; refreshDefaultValues and
// rearrangeUI do that from the slots loaded here.
void wManualUpdateFields::initializeControl(int updatePurpose)
{
    m_purpose = updatePurpose;
    m_firstInput = nullptr;
    // Without a request, getSlots receives a null card source. The loop below reads an entry for
    // each of the kSlots rows, so the list must be at least that long.
    m_slots = getSlots(m_cardSource ? m_cardSource() : nullptr, updatePurpose);
    for (int i = 0; i < kSlots; ++i) {
        Row& row = m_rows[i];
        const Slot& slot = m_slots.at(i);
        row.picFrame->setVisible(!slot.column.isEmpty());
        if (slot.column.isEmpty())
            continue;
        row.lblManualUpdateFieldName->setText(slot.caption);
        markLabel(i, false);
        // The text input is the choice for numbers and for any kind not named in the switch.
        QWidget* shown = row.wftManualUpdateField;
        // A number field keeps only digits and the signs that numbers and amounts are written with.
        row.wftManualUpdateField->setWkvFilterType(slot.inputKind == ikNumber ? modFilterSets::ftCurrency
                                                                              : modFilterSets::ftNoRestriction);
        switch (slot.inputKind) {
        case ikNumber:
            break;
        case ikDateTime:
            shown = row.wdtManualUpdateField;
            break;
        case ikOpenList:
        case ikClosedList:
        case ikBoolean: {
            QComboBox* box = slot.inputKind == ikOpenList ? row.cboManualUpdateFieldCombo : row.cboManualUpdateFieldList;
            box->clear();
            modBoxFiller::fillBox(box, slot.choices);
            // A boolean field starts on its first choice, so that it has an answer even before the
            // defaults are applied.
            if (slot.inputKind == ikBoolean && box->count() > 0)
                box->setCurrentIndex(0);
            shown = box;
            break;
        }
        default:
            break;
        }
        for (QWidget* input : {static_cast<QWidget*>(row.wftManualUpdateField), static_cast<QWidget*>(row.wdtManualUpdateField),
                               static_cast<QWidget*>(row.cboManualUpdateFieldCombo),
                               static_cast<QWidget*>(row.cboManualUpdateFieldList)})
            input->setVisible(input == shown);
        // Remembers the input of the first used slot, where setFocusToFirstControl puts the
        // cursor.
        if (!m_firstInput)
            m_firstInput = shown;
    }
}

// Enters the defaults stored in m_slots by the last initializeControl; the card source is not
// asked again.
void wManualUpdateFields::refreshDefaultValues()
{
    for (int i = 0; i < kSlots && i < m_slots.size(); ++i) {
        const Slot& slot = m_slots.at(i);
        if (slot.column.isEmpty())
            continue;
        Row& row = m_rows[i];
        switch (slot.inputKind) {
        case ikDateTime: {
            const QDateTime value = AdoCriteria::parseDateLiteral(slot.defaultValue);
            // A default that does not parse as a date empties the input instead of leaving the
            // earlier value.
            row.wdtManualUpdateField->setValue(value.isValid() ? QVariant(value) : QVariant());
            break;
        }
        case ikOpenList: {
            QComboBox* box = row.cboManualUpdateFieldCombo;
            // An open list accepts a default it does not contain by adding it as an entry. The
            // second search is needed because the entry may just have been added. On a match that
            // differs only in case, the list's spelling is shown.
            if (indexOfText(box, slot.defaultValue) < 0)
                box->addItem(slot.defaultValue);
            box->setCurrentIndex(indexOfText(box, slot.defaultValue));
            break;
        }
        case ikClosedList:
        case ikBoolean: {
            QComboBox* box = row.cboManualUpdateFieldList;
            const int found = indexOfText(box, slot.defaultValue);
            // A closed list cannot take a foreign default: the present selection stays, and the
            // first entry is chosen only if nothing is selected.
            if (found >= 0)
                box->setCurrentIndex(found);
            else if (box->currentIndex() < 0 && box->count() > 0)
                box->setCurrentIndex(0);
            break;
        }
        default:
            row.wftManualUpdateField->setText(slot.defaultValue);
            break;
        }
    }
}

void wManualUpdateFields::rearrangeUI(int width, bool arrangeInColumn)
{
    const int rowPx = px(kRowWidth);
    const int gap = px(kRowGap);
    setMinimumWidth(rowPx);
    resize(qMax(width, rowPx), height());
    // The last row on a line needs no gap after it, so one gap is added to the width before
    // dividing. At 742 pixels that is (742 + 6) / (368 + 6) = 2 rows a line; at 741 it is 1.
    const int perLine = arrangeInColumn ? 1 : qMax(1, (qMax(width, rowPx) + gap) / (rowPx + gap));
    // All frames leave the grid first, so that each one is then held in a single cell.
    for (int i = 0; i < kSlots; ++i)
        m_grid->removeWidget(m_rows[i].picFrame);
    int placed = 0;
    for (int i = 0; i < kSlots; ++i) {
        Row& row = m_rows[i];
        const bool used = i < m_slots.size() && !m_slots.at(i).column.isEmpty();
        row.picFrame->setMaximumWidth(arrangeInColumn ? QWIDGETSIZE_MAX : rowPx);
        // An unused row is put in the next free cell without advancing the count, so the next used
        // row shares that cell. Being hidden, it takes no room, and the used rows close up without
        // gaps.
        m_grid->addWidget(row.picFrame, placed / perLine, placed % perLine);
        if (used)
            ++placed;
    }
    adjustSize();
    // adjustSize fits the height but also changes the width, so the requested width is set again.
    resize(qMax(width, rowPx), height());
}

// The index must name an existing slot, since at() does not allow for a missing one; the caller
// checks this.
QString wManualUpdateFields::readValue(int index) const
{
    const Row& row = m_rows[index];
    switch (m_slots.at(index).inputKind) {
    case ikDateTime: {
        const QVariant value = row.wdtManualUpdateField->getValue();
        // The form every date column reads back, whatever the regional settings.
        return value.isValid() ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
    }
    case ikOpenList:
        return row.cboManualUpdateFieldCombo->currentText();
    case ikClosedList:
        return row.cboManualUpdateFieldList->currentText();
    case ikBoolean:
        // The shown choice is a display text; booleanValue turns it into the value that is handed
        // on.
        return booleanValue(row.cboManualUpdateFieldList->currentText());
    default:
        return row.wftManualUpdateField->getText();
    }
}

QStringList wManualUpdateFields::getManualUpdateFieldValues() const
{
    QStringList values;
    // The list has kSlots entries whatever is in use, so a value's position tells its slot. With
    // only slots 1 and 3 used, entry 1 is an empty text.
    for (int i = 0; i < kSlots; ++i)
        values << (i < m_slots.size() && !m_slots.at(i).column.isEmpty() ? readValue(i) : QString());
    return values;
}

void wManualUpdateFields::markLabel(int index, bool invalid)
{
    QLabel* label = m_rows[index].lblManualUpdateFieldName;
    QFont font = label->font();
    font.setBold(invalid);
    label->setFont(font);
    label->setStyleSheet(invalid ? QStringLiteral("color: red;") : QString());
}

bool wManualUpdateFields::isInputValid()
{
    const QList<int> missing = getMissingRequiredSlots(m_slots, getManualUpdateFieldValues());
    // Every used label is set again, which also clears the mark of a field filled in since the
    // last check. The missing list counts slots from 1, hence i + 1.
    for (int i = 0; i < kSlots && i < m_slots.size(); ++i)
        if (!m_slots.at(i).column.isEmpty())
            markLabel(i, missing.contains(i + 1));
    if (missing.isEmpty())
        return true;
    // One message covers all the missing fields; the marked labels show which they are.
    modMessages::showMsgManualUpdateFieldsRequired();
    return false;
}

QWidget* wManualUpdateFields::inputOf(int index) const
{
    const Row& row = m_rows[index];
    for (QWidget* input : {static_cast<QWidget*>(row.wftManualUpdateField), static_cast<QWidget*>(row.wdtManualUpdateField),
                           static_cast<QWidget*>(row.cboManualUpdateFieldCombo),
                           static_cast<QWidget*>(row.cboManualUpdateFieldList)})
        if (!input->isHidden())
            return input;
    return nullptr;
}

QList<QWidget*> wManualUpdateFields::getControls() const
{
    // Gives the shown inputs in slot order, without labels or frames.
    QList<QWidget*> controls;
    for (int i = 0; i < kSlots; ++i)
        if (!m_rows[i].picFrame->isHidden())
            if (QWidget* input = inputOf(i))
                controls << input;
    return controls;
}

void wManualUpdateFields::DrawBackground()
{
    if (!m_background)
        return;
    int top = 0, left = 0;
    const QPixmap picture = m_background(top, left);
    if (picture.isNull())
        return;
    for (const Row& row : m_rows) {
        // The offsets arrive in twips and the frame's position in pixels. A row at y = 40 with a
        // top offset of 1500 twips lies 40 + 100 = 140 pixels down the picture.
        const QPoint origin = row.picFrame->pos() + QPoint(px(left), px(top));
        QPalette palette = row.picFrame->palette();
        QBrush brush(picture);
        // Moving the brush back by that origin makes each row show the part of the picture beneath
        // it. The rows need their final places first, so this belongs after a rearrangement.
        brush.setTransform(QTransform::fromTranslate(-origin.x(), -origin.y()));
        palette.setBrush(QPalette::Window, brush);
        row.picFrame->setPalette(palette);
        row.picFrame->setAutoFillBackground(true);
    }
}

void wManualUpdateFields::setFocusToFirstControl()
{
    // The pointer is null before the first setup, when no slot is in use, or once the widget is
    // gone.
    if (m_firstInput)
        m_firstInput->setFocus();
}
