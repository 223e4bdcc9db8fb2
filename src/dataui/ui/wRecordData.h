#pragma once

#include "util/clsTokenValuePairList.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class clsSelectionList;
class clsWDORecordset;
class clsWDOSession;

// The record screen in its least form: one box per column of the record view of its host's data
// session, for a new record (action 0), an edit of the current record (1), a read-only view (2),
// an edit of several records (3: only the fields whose change box is ticked are written) or a new
// record filled from the current one (4).
// A drop-down-list column gets a list of its entries; date columns read and show the form's own
// text (yyyy-MM-dd, with the time when there is one). Binary columns take no box: their values
// arrive through loadColValPairs and are held until the save. The screen keeps no session: it asks
// its host every time.
class wRecordData : public QWidget
{
    Q_OBJECT
public:
    enum RecordAction : int { raNew = 0, raEdit = 1, raView = 2, raMultipleEdit = 3, raDuplicate = 4 };

    explicit wRecordData(QWidget* parent = nullptr);

    void initializeControl(int recordAction);
    void reconfigureUIForRecordAction(int recordAction);
    int getRecordAction() const { return m_recordAction; }
    void setFocusToFirstControl();
    QList<QWidget*> getControls() const;

    // The form's column/value pairs: the typed text of every box (empty text as no value, numbers
    // and dates in their column's kind) and the held binary values.
    clsTokenValuePairList readFieldNamesAndValuesFromUI() const;
    // Puts values into the form; a pair with an empty value never overwrites what the form holds.
    void loadColValPairs(const clsTokenValuePairList& pairs);
    // A detached one-row recordset holding the form's values; null when the view has no columns.
    std::unique_ptr<clsWDORecordset> getFilledRecord() const;
    // Moves the session to the record with these values and shows it for editing.
    bool findMatchingRecord(clsTokenValuePairList* columnValues, bool moveToFirstMatch, bool exactMatch,
                            bool showMultipleMatches);
    // Puts the record view's default values into the boxes; with blanksOnly, only into empty ones.
    void reapplyDefaults(bool blanksOnly);

    // Typed values that fit their columns; reason receives the first that does not.
    bool isInputValid(QString* reason) const;
    // Validates and writes the form: a new record, or the records of the selection when editing.
    // The host's log row follows through eveRecordSaved. With the card number excluded, that
    // column is left out of the values.
    bool executeSave(const clsSelectionList* updateRecords, bool onWatchListButAllowed, bool excludeAcsCardNumber,
                     const QString& acsCardNumberField);
    // Moves the session to the record at the position and shows its values; false when there is
    // no such record.
    bool setCurrentRecordPosition(int position);
    // The absolute position of the record the form stands on (after a save, the saved one).
    int getCurrentRecordPosition() const { return m_position; }
    // The text box of a column (for a list, its edit box); null when the column has none.
    QLineEdit* fieldBox(const QString& column) const;
    // The list of a drop-down-list column; null for other columns.
    QComboBox* fieldList(const QString& column) const;
    // The box that marks a column for updating in an edit of several records; null when none.
    QCheckBox* fieldChange(const QString& column) const;

signals:
    void eveGetWDOSession(std::shared_ptr<clsWDOSession>& session);
    // After a save attempt: the host writes the event-log row (action "Add" or "Edit").
    void eveRecordSaved(int recordAction, bool saved, bool onWatchListButAllowed);
    // Asked for each field whenever the form is built or its action changes; starts true.
    void eveGetFieldVisibility(const QString& fieldName, bool& isVisible);

private:
    std::shared_ptr<clsWDOSession> getSession() const;
    void buildBoxes();
    void addFieldRow(const QString& name, QWidget* field, QLineEdit* box);
    void applyFieldVisibility();
    QVariant typedValue(const QString& column, const QString& text, bool* ok) const;
    // A column's default as the form shows it.
    QString defaultText(const QString& column) const;

    int m_recordAction = raNew;
    int m_position = 0;
    QFormLayout* m_fields = nullptr;
    QList<QPair<QString, QLineEdit*>> m_boxes;
    QMap<QString, QCheckBox*> m_changes;
    QMap<QString, QWidget*> m_rows;
    QMap<QString, int> m_types;
    // Lists by column, with whether they accept text that is not among their entries.
    QMap<QString, QPair<QComboBox*, bool>> m_lists;
    QMap<QString, QVariant> m_held;
};
