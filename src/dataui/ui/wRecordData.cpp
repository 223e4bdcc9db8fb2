/*
 * Builds a form with a text box for each column the user can fill, moves values between the boxes
 * and a record, and saves them. The session is not kept: methods ask the host for it when they
 * need it. buildBoxes sets up the boxes, types and lists on which reading, checking and saving
 * rely, so initializeControl or setCurrentRecordPosition has to come first. Binary columns have no
 * box; their values wait in m_held and join the typed ones in readFieldNamesAndValuesFromUI. The
 * record action then decides how executeSave writes, and m_position names the record the form
 * stands on.
 */
#include "dataui/ui/wRecordData.h"

#include "base/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/format/clsDBColumnFormatting.h"
#include "data/format/clsWDORecordView.h"
#include "data/query/modWDOUpdateFormula.h"
#include "data/schema/clsWDOXColumn.h"
#include "data/schema/clsWDOXColumnList.h"
#include "data/session/clsWDOSession.h"
#include "platform/recordset/AdoConnection.h"
#include "platform/recordset/AdoTypes.h"
#include "text/modL10.h"
#include "util/clsSelectionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QDateTime>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QVBoxLayout>

wRecordData::wRecordData(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("wRecordData"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* inner = new QWidget(scroll);
    m_fields = new QFormLayout(inner);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
}

// The host fills the reference while the signal is being emitted, so its slot must be connected
// directly. With no slot connected the result is null, which callers treat as having no session.
// The cast is needed because signals are not const.
std::shared_ptr<clsWDOSession> wRecordData::getSession() const
{
    std::shared_ptr<clsWDOSession> session;
    emit const_cast<wRecordData*>(this)->eveGetWDOSession(session);
    return session;
}

void wRecordData::initializeControl(int recordAction)
{
    // Set before buildBoxes, which reads it to decide on read-only boxes and visible change boxes.
    // The held bytes and the position are dropped so that nothing of an earlier record reaches the
    // next save.
    m_recordAction = recordAction;
    m_held.clear();
    m_position = 0;
    buildBoxes();
    if (recordAction == raNew)
        reapplyDefaults(false);
}

// With blanksOnly, boxes holding text are left alone; otherwise each column with a default is
// overwritten. A column without a default keeps its text either way. setText does not count as
// typing, so no change box gets ticked.
void wRecordData::reapplyDefaults(bool blanksOnly)
{
    const auto session = getSession();
    const auto view = session ? session->getRecordView() : nullptr;
    if (!view)
        return;
    for (const auto& [name, box] : std::as_const(m_boxes)) {
        if (blanksOnly && !box->text().trimmed().isEmpty())
            continue;
        const QString value = defaultText(name);
        if (!value.isEmpty())
            box->setText(value);
    }
}

namespace {
// Midnight is taken as a date without a time: 5 March 2024 at 00:00 gives "2024-03-05", at 14:30
// it gives "2024-03-05 14:30:00". typedValue accepts both forms.
QString formText(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (value.typeId() == QMetaType::QDateTime) {
        const QDateTime moment = value.toDateTime();
        return moment.time() == QTime(0, 0) ? moment.date().toString(QStringLiteral("yyyy-MM-dd"))
                                            : moment.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    return value.toString();
}
} // namespace

// Date defaults come typed from their formula and are shown in the form's own text, which the form
// reads back whatever the region's date format.
QString wRecordData::defaultText(const QString& column) const
{
    const auto session = getSession();
    const auto view = session ? session->getRecordView() : nullptr;
    const auto attributes = view ? view->getColumnAttributes(column) : nullptr;
    if (!attributes)
        return {};
    // Only a date column whose default has an update formula takes this path. If the formula
    // yields something other than a date, the plain default text below is used.
    if (AdoTypeUtilities::isDateType(m_types.value(column, Ado::adVarWChar)) && attributes->getDefaultValueUpdateFormula() != ufNone) {
        const QVariant value = modWDOUpdateFormula::getUpdatedValue(
            attributes->getDefaultValueUpdateFormula(), [attributes] { return attributes->getDefaultValue(); }, QVariant());
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return formText(value);
    }
    return attributes->getUpdatedDefaultValue();
}

// Switches the existing boxes to another action without rebuilding them, so their text stays. For
// raDuplicate, m_position must still name the source record, since its binary values are read from
// there.
void wRecordData::reconfigureUIForRecordAction(int recordAction)
{
    m_recordAction = recordAction;
    for (const auto& [name, box] : std::as_const(m_boxes))
        box->setReadOnly(recordAction == raView);
    // A read-only text box alone would still let the user pick an entry from the drop-down list.
    for (const auto& [combo, open] : std::as_const(m_lists))
        combo->setEnabled(recordAction != raView);
    // Nothing is marked for updating until the user changes or ticks a field.
    for (QCheckBox* change : std::as_const(m_changes)) {
        change->setChecked(false);
        change->setVisible(recordAction == raMultipleEdit);
    }
    applyFieldVisibility();
    if (recordAction == raDuplicate) {
        // The copy takes the pictures and other stored bytes of the record it was made from.
        const auto session = getSession();
        const auto rs = session ? session->getRecordset() : nullptr;
        m_held.clear();
        // Position 0 means that the form stands on no record, and then nothing is held.
        if (rs && m_position > 0 && rs->setAbsolutePosition(m_position, false))
            for (auto it = m_types.cbegin(); it != m_types.cend(); ++it)
                if (AdoTypeUtilities::isBinaryType(it.value())) {
                    // Read for this row: the list may have left the stored bytes out.
                    const QVariant v = rs->getFieldValue(it.key());
                    if (!v.isNull() && !v.toByteArray().isEmpty())
                        m_held.insert(it.key(), v);
                }
    }
}

QCheckBox* wRecordData::fieldChange(const QString& column) const
{
    // The keys carry the schema's spelling and a map lookup is case-sensitive, so the keys are
    // compared one by one; "name" finds "Name".
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it)
        if (it.key().compare(column, Qt::CaseInsensitive) == 0)
            return it.value();
    return nullptr;
}

QList<QWidget*> wRecordData::getControls() const { return findChildren<QWidget*>(); }

void wRecordData::setFocusToFirstControl()
{
    if (!m_boxes.isEmpty())
        m_boxes.first().second->setFocus();
}

QLineEdit* wRecordData::fieldBox(const QString& column) const
{
    for (const auto& [name, box] : m_boxes)
        if (name.compare(column, Qt::CaseInsensitive) == 0)
            return box;
    return nullptr;
}

QComboBox* wRecordData::fieldList(const QString& column) const
{
    for (auto it = m_lists.cbegin(); it != m_lists.cend(); ++it)
        if (it.key().compare(column, Qt::CaseInsensitive) == 0)
            return it.value().first;
    return nullptr;
}

// The field with its change box, shown only while several records are edited; typing ticks it.
void wRecordData::addFieldRow(const QString& name, QWidget* field, QLineEdit* box)
{
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    field->setParent(row);
    line->addWidget(field, 1);
    auto* change = new QCheckBox(row);
    change->setObjectName(name + QStringLiteral("_change"));
    change->setToolTip(modL10::translate(QStringLiteral("Update this field in every selected record")));
    change->setVisible(m_recordAction == raMultipleEdit);
    line->addWidget(change);
    // textEdited fires for the user's typing but not for setText, so loading a record ticks
    // nothing. The change box as context ends the connection when the row is deleted.
    connect(box, &QLineEdit::textEdited, change, [this, change] {
        if (m_recordAction == raMultipleEdit)
            change->setChecked(true);
    });
    m_changes.insert(name, change);
    m_rows.insert(name, row);
    // Field and change box share one widget, so hiding the layout row hides both together with the
    // label.
    m_fields->addRow(name, row);
}

void wRecordData::applyFieldVisibility()
{
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        bool visible = true;
        // With no slot connected the row stays visible. Hiding affects the layout only: the box
        // remains in m_boxes, and its value is still checked and read.
        emit eveGetFieldVisibility(it.key(), visible);
        m_fields->setRowVisible(it.value(), visible);
    }
}

// One box per column of the record view; a column the database numbers itself takes none.
void wRecordData::buildBoxes()
{
    // removeRow deletes the widgets of the row, so the containers pointing to them must be emptied
    // before anything else uses them.
    while (m_fields->rowCount() > 0)
        m_fields->removeRow(0);
    m_boxes.clear();
    m_changes.clear();
    m_rows.clear();
    m_types.clear();
    m_lists.clear();
    const auto session = getSession();
    const auto columns = session ? session->getWDOXColumnList() : nullptr;
    if (!columns)
        return;
    const auto view = session->getRecordView();
    for (const QString& name : columns->getColumnNames()) {
        const auto column = columns->getColumn(name);
        if (!column || column->getIsAutoNumber())
            continue;
        // Recorded before binary columns are skipped, because duplicating and loadColValPairs find
        // those columns through m_types.
        m_types.insert(name, column->getColumnType());
        if (AdoTypeUtilities::isBinaryType(column->getColumnType()))
            continue;
        const auto attributes = view ? view->getColumnAttributes(name) : nullptr;
        // A drop-down list needs the entry type, a text formatting and a list found under the
        // formatting's list name. If one of them is missing, the column gets a plain text box.
        const auto text = attributes && attributes->getDataEntryType() == detDropDownList && attributes->getColumnFormatting()
                              ? attributes->getColumnFormatting()->getTextFormatting()
                              : nullptr;
        const auto lists = view ? view->getDropDownLists() : nullptr;
        const auto list = text && lists ? lists->getDropDownListDesc(text->getDropDownListName()) : nullptr;
        QLineEdit* box = nullptr;
        if (list) {
            // The list is editable so that its text box reads and takes values like any other.
            auto* combo = new QComboBox(this);
            combo->setObjectName(name);
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            const auto* properties = list->getDropDownListProperties().get();
            QStringList entries = properties ? properties->getListEntries() : QStringList();
            if (properties && properties->getSortListAlphabetically())
                entries.sort(Qt::CaseInsensitive);
            // Added after sorting so that the blank entry stays on top. The list starts on it, so
            // a new record does not take the first real entry as its value.
            combo->addItem(QString());
            combo->addItems(entries);
            combo->setCurrentIndex(0);
            combo->setEnabled(m_recordAction != raView);
            box = combo->lineEdit();
            // The flag tells whether free text is allowed; a list without properties counts as
            // open.
            m_lists.insert(name, {combo, !properties || properties->getAllowNonListEntries()});
            addFieldRow(name, combo, box);
        } else {
            box = new QLineEdit(this);
            box->setObjectName(name);
            if (AdoTypeUtilities::isDateType(column->getColumnType()))
                box->setPlaceholderText(QStringLiteral("yyyy-MM-dd"));
            addFieldRow(name, box, box);
        }
        box->setReadOnly(m_recordAction == raView);
        m_boxes.append({name, box});
    }
    applyFieldVisibility();
}

// Blank text gives a null value with ok true, so an empty field is valid for every type. ok turns
// false only for text that does not fit the column, and it must not be null.
QVariant wRecordData::typedValue(const QString& column, const QString& text, bool* ok) const
{
    *ok = true;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QVariant();
    const int type = m_types.value(column, Ado::adVarWChar);
    if (AdoTypeUtilities::isBooleanType(type)) {
        // Case does not matter: "Yes" gives true, while "2" is refused.
        const QString l = t.toLower();
        if (l == QLatin1String("true") || l == QLatin1String("yes") || l == QLatin1String("1"))
            return true;
        if (l == QLatin1String("false") || l == QLatin1String("no") || l == QLatin1String("0"))
            return false;
        *ok = false;
        return {};
    }
    if (AdoTypeUtilities::isDecimalType(type)) {
        // The C locale reads "3.5" the same way whatever the region's decimal sign.
        const double v = QLocale::c().toDouble(t, ok);
        return *ok ? QVariant(v) : QVariant();
    }
    if (AdoTypeUtilities::isNumericType(type)) {
        // Whole numbers only: "12.5" is refused, not rounded.
        const qlonglong v = t.toLongLong(ok);
        return *ok ? QVariant(v) : QVariant();
    }
    if (AdoTypeUtilities::isDateType(type)) {
        // The first format that fits the whole text wins. "3/4/2024" is therefore 4 March, and a
        // date without a time becomes midnight.
        for (const QString& format : {QStringLiteral("yyyy-MM-dd"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
                                      QStringLiteral("yyyy-MM-ddTHH:mm:ss"), QStringLiteral("M/d/yyyy"),
                                      QStringLiteral("M/d/yyyy h:mm:ss AP")}) {
            const QDateTime d = QDateTime::fromString(t, format);
            if (d.isValid())
                return d;
        }
        *ok = false;
        return {};
    }
    // The untrimmed text is returned, so spaces around a text value are kept.
    return text;
}

clsTokenValuePairList wRecordData::readFieldNamesAndValuesFromUI() const
{
    clsTokenValuePairList pairs;
    if (m_recordAction == raView)
        return pairs;
    for (const auto& [name, box] : m_boxes) {
        bool ok = true;
        const QVariant v = typedValue(name, box->text(), &ok);
        // Text that does not fit is passed on as typed; refusing it is the task of isInputValid. A
        // blank box still contributes a pair with a null value, which lets executeSave tell an
        // emptied field from an absent one.
        pairs.addTokenValuePair(name, ok ? v : QVariant(box->text()));
    }
    for (auto it = m_held.cbegin(); it != m_held.cend(); ++it)
        pairs.addTokenValuePair(it.key(), it.value());
    return pairs;
}

// Pairs count from 1. Empty values are skipped, so they do not wipe what a box already shows. A
// column without a box is held under the schema's spelling if m_types knows it, and any other
// token is ignored.
void wRecordData::loadColValPairs(const clsTokenValuePairList& pairs)
{
    for (int i = 1; i <= pairs.getNumberOfTokenValuePairs(); ++i) {
        const QString token = pairs.getTokenAtIndex(i);
        const QVariant value = pairs.getValueAtIndex(i);
        const bool empty = value.isNull() || (value.typeId() == QMetaType::QByteArray ? value.toByteArray().isEmpty()
                                                                                       : value.toString().isEmpty());
        if (empty)
            continue;
        if (QLineEdit* box = fieldBox(token)) {
            box->setText(value.typeId() == QMetaType::QDateTime ? value.toDateTime().toString(QStringLiteral("yyyy-MM-dd"))
                                                                : value.toString());
        } else {
            for (auto it = m_types.cbegin(); it != m_types.cend(); ++it)
                if (it.key().compare(token, Qt::CaseInsensitive) == 0)
                    m_held.insert(it.key(), value);
        }
    }
}

// Returns null without a recordset, columns or an empty row to fill. Null values are skipped, so
// the row keeps what it came with. In raView no pairs are read and the row comes back unfilled.
std::unique_ptr<clsWDORecordset> wRecordData::getFilledRecord() const
{
    const auto session = getSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    if (!rs || m_types.isEmpty())
        return nullptr;
    auto row = rs->getDisconnectedEmptyRow();
    if (!row)
        return nullptr;
    const clsTokenValuePairList pairs = readFieldNamesAndValuesFromUI();
    for (int i = 1; i <= pairs.getNumberOfTokenValuePairs(); ++i) {
        QVariant v = pairs.getValueAtIndex(i);
        if (!v.isNull())
            row->setFieldValue(pairs.getTokenAtIndex(i), v);
    }
    return row;
}

bool wRecordData::findMatchingRecord(clsTokenValuePairList* columnValues, bool moveToFirstMatch, bool exactMatch,
                                     bool showMultipleMatches)
{
    Q_UNUSED(moveToFirstMatch);
    const auto session = getSession();
    if (!session || !columnValues)
        return false;
    bool cancelled = false, multiple = false;
    // On failure the boxes, the held bytes and the position stay as they were.
    if (!session->findMatchingRecord(columnValues, exactMatch, showMultipleMatches, false, cancelled, multiple))
        return false;
    const auto rs = session->getRecordset();
    // Taken from the recordset so that a following edit writes to the record found here.
    m_position = rs ? rs->getAbsolutePosition() : 0;
    m_held.clear();
    for (const auto& [name, box] : std::as_const(m_boxes)) {
        const QVariant v = rs ? rs->getFetchedFieldValue(name) : QVariant();
        box->setText(v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd")) : v.toString());
    }
    return true;
}

bool wRecordData::isInputValid(QString* reason) const
{
    // Stops at the first field that fails, and reason, which may be null, names that field. Blank
    // boxes pass both checks.
    for (const auto& [name, box] : m_boxes) {
        bool ok = true;
        typedValue(name, box->text(), &ok);
        if (!ok) {
            if (reason)
                *reason = modL10::translate(QStringLiteral("The value of <ST> does not fit the field."), {name});
            return false;
        }
        // A closed list takes only its own entries.
        const auto list = m_lists.constFind(name);
        // MatchFixedString ignores case, so "red" is accepted for the entry "Red"; the box keeps
        // the spelling typed.
        const QString typed = box->text().trimmed();
        if (list != m_lists.cend() && !list->second && !typed.isEmpty()
            && list->first->findText(typed, Qt::MatchFixedString) < 0) {
            if (reason)
                *reason = modL10::translate(QStringLiteral("The value of <ST> is not one of its list's entries."), {name});
            return false;
        }
    }
    return true;
}

// Invalid input shows a message and raises no signal; a missing recordset raises eveRecordSaved
// with false and shows no message. Beyond these two checks the signal is raised in every case,
// after a message if the save failed.
bool wRecordData::executeSave(const clsSelectionList* updateRecords, bool onWatchListButAllowed, bool excludeAcsCardNumber,
                              const QString& acsCardNumberField)
{
    QString reason;
    if (!isInputValid(&reason)) {
        modCLShare::showMessage(reason, modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), false);
        return false;
    }
    const auto session = getSession();
    const auto rs = session ? session->getRecordset() : nullptr;
    if (!rs) {
        emit eveRecordSaved(m_recordAction, false, onWatchListButAllowed);
        return false;
    }
    clsTokenValuePairList values = readFieldNamesAndValuesFromUI();
    // Without the null pairs, a new record sets only the columns that were filled in.
    values.removeNullValuePairs();
    if (excludeAcsCardNumber && !acsCardNumberField.isEmpty())
        values.removeTokenValuePair(acsCardNumberField);
    // Stays false for an action that no branch below handles, such as raView, which then ends as a
    // failed save.
    bool saved = false;
    if (m_recordAction == raMultipleEdit) {
        // Without selected records this is false, so the loop does not run and the failure message
        // follows.
        saved = updateRecords && updateRecords->getNumberOfItems() > 0;
        clsTokenValuePairList marked;
        // Read afresh because values has lost its null pairs, and a ticked field that was emptied
        // must still be written.
        const clsTokenValuePairList typed = readFieldNamesAndValuesFromUI();
        for (int i = 1; i <= typed.getNumberOfTokenValuePairs(); ++i) {
            // Binary columns have no change box, so the lookup gives null and held bytes are not
            // spread over the selected records.
            const QCheckBox* change = m_changes.value(typed.getTokenAtIndex(i));
            if (change && change->isChecked())
                marked.addTokenValuePair(typed.getTokenAtIndex(i), typed.getValueAtIndex(i));
        }
        if (excludeAcsCardNumber && !acsCardNumberField.isEmpty())
            marked.removeTokenValuePair(acsCardNumberField);
        // Each marked field, emptied or not, is written into every selected record.
        for (int n = 1; saved && !marked.isEmpty() && n <= updateRecords->getNumberOfItems(); ++n)
            saved = rs->editRecord(updateRecords->getItem(n), &marked, nullptr);
        if (saved) {
            m_position = updateRecords->getFirstSelectedItem();
            rs->setAbsolutePosition(m_position, false);
        }
    } else if (m_recordAction == raNew || m_recordAction == raDuplicate) {
        // Only a successful addition moves m_position, so after a failure the form still refers to
        // the record it had.
        saved = rs->addRecord(&values, nullptr);
        if (saved)
            m_position = rs->getAbsolutePosition();
    } else if (m_recordAction == raEdit) {
        // The registration edits the one record the form stands on; its selection names it alone.
        Q_UNUSED(updateRecords);
        saved = rs->editRecord(m_position, &values, nullptr);
        // Done whether or not the edit succeeded, so that the recordset stands on the form's
        // record again.
        rs->setAbsolutePosition(m_position, false);
    }
    if (!saved) {
        // The recordset's own message comes first; the session's is used only when that one is
        // empty.
        QString why = rs->peekErrorMessage();
        if (why.isEmpty())
            why = session->peekErrorMessage();
        modCLShare::showMessage(QStringLiteral("The record could not be saved.\r\n\r\n<ST>"),
                                modCLShare::vbOKOnly | modCLShare::vbExclamation, QString(), true,
                                {AdoConnection::maskPassword(why)});
    }
    emit eveRecordSaved(m_recordAction, saved, onWatchListButAllowed);
    return saved;
}

// False means no linked session or a position the recordset did not accept; the form is then
// unchanged.
bool wRecordData::setCurrentRecordPosition(int position)
{
    const auto session = getSession();
    const auto rs = session && session->isLinked() ? session->getRecordset() : nullptr;
    if (!rs || !rs->setAbsolutePosition(position, false))
        return false;
    // Lets a position be set before initializeControl has been called; existing boxes are reused.
    if (m_boxes.isEmpty())
        buildBoxes();
    m_position = position;
    // Held bytes belong to the record shown before and must not be saved into this one.
    m_held.clear();
    for (const auto& [name, box] : std::as_const(m_boxes)) {
        // The time is kept, so "2024-03-05 14:30:00" goes through typedValue and back into the
        // record without losing its hour.
        const QVariant v = rs->getFetchedFieldValue(name);
        // Dates in the form the boxes read back.
        box->setText(v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                                               : v.toString());
    }
    return true;
}
