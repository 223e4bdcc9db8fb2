#pragma once

#include "platform/recordset/clsEventQueue.h"

#include <QFont>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class RichTextBox;
class clsCompositeField;
class clsDocument;
class clsPropertyBag;
class wFilteredRTB;

// The editor of a composite text: fixed text with field tags and, where the host allows them,
// special tags, in a filtered box, with "+ Field" to insert a new variable field through its
// dialog and "Edit" to change the field whose tag is selected. It edits its own copy of the
// host's composite field and keeps the field list in step with the tags while the user types,
// pastes and deletes: a tag typed again gets its field back from the clipboard store.
class wCompositeText : public QWidget
{
    Q_OBJECT
public:
    // What the editor is used for; it decides which fields the Insert menu offers.
    enum Usage : int { cuGeneral = 0, cuAgreement = 1, cuEmail = 2, cuCalendarReminder = 3 };

    explicit wCompositeText(QWidget* parent = nullptr);
    ~wCompositeText() override;

    // Design-time properties, most kept in the box; each setter reports its key through
    // propertyChanged.
    bool getEnabledState() const { return m_enabled; }
    void setEnabledState(bool enabled);
    bool getLocked() const;
    void setLocked(bool locked);
    QFont getBoxFont() const;
    void setBoxFont(const QFont& font);
    quint32 getBackColor() const;
    void setBackColor(quint32 colour);
    int getScrollBars() const;
    void setScrollBars(int mode);
    bool getMultiLine() const;
    void setMultiLine(bool multiLine);
    QString getToolTipText() const;
    void setToolTipText(const QString& text);
    int getMaxLength() const;
    void setMaxLength(int length);
    bool getAllowSCTag() const;
    void setAllowSCTag(bool allow);
    bool getAllowVFTag() const;
    void setAllowVFTag(bool allow);
    bool getIsRTF() const;
    void setIsRTF(bool isRtf);
    int getInputCharset() const;
    void setInputCharset(int filterType);
    QString getCustomCharset() const;
    void setCustomCharset(const QString& charset);
    bool getShowInsertSymbol() const { return m_showInsertSymbol; }
    void setShowInsertSymbol(bool show);

    // The host's store of the design-time properties: read in the order of the keys, each
    // written with the default with which it is read.
    void readProperties(const clsPropertyBag& bag);
    void writeProperties(clsPropertyBag& bag) const;

    // Loads a copy of the field (none keeps what the editor holds).
    void initializeValues(const clsCompositeField* field, clsDocument* document, int usage = cuGeneral);
    // Copies the edited field into the given one.
    void readValues(clsCompositeField& field);
    QString readCompositeText() const;
    // Replaces the text; the field list is not touched.
    void writeCompositeText(const QString& text);
    bool isBlank() const;
    void insertText(const QString& text);
    void clearText();
    // Hosts call it after their data source changed; the editor keeps nothing that depends on it.
    void refreshUI() {}
    bool containsTags() const { return containsVFTags() || containsSCTags(); }
    // From the field list, not from the text.
    bool containsVFTags() const;
    bool containsSCTags() const;
    RichTextBox* getRtbBox();
    clsEventQueue& getEventQueue() { return m_queue; }
    clsEventQueue& getRtfEventQueue();
    void executeSelectionChange();
    // The editor's own composite field.
    clsCompositeField* getCompositeField() const { return m_field.get(); }
    QList<QWidget*> getControls() const;

    // Inserts a new field of the type (1 database, 2 serial number, 3 date, 4 time, 5 fill-in,
    // 7 barcode, 8 two-dimensional barcode) through its dialog.
    void insertVFItem(int fieldType);
    // Opens the dialog of the field whose tag is selected.
    void editSelectedField();

    wFilteredRTB* wFilteredRTB1 = nullptr;
    QPushButton* cmdInsertVF = nullptr;
    QPushButton* cmdEditVF = nullptr;
    QLabel* lblNotes = nullptr;
    QMenu* mnuInsert = nullptr;
    QAction* mnuInsertDatabaseField = nullptr;
    QAction* mnuInsertSerialNumber = nullptr;
    QAction* mnuInsertDate = nullptr;
    QAction* mnuInsertTime = nullptr;
    QAction* mnuInsertFillInField = nullptr;
    QAction* mnuInsertBarcode = nullptr;
    QAction* mnuInsert2dBarcode = nullptr;
    QAction* mnuInsertSep = nullptr;
    QAction* mnuInsertSpecialCharacter = nullptr;
    QAction* mnuInsertSymbol = nullptr;
    QAction* mnuInsertTab = nullptr;
    QTimer* TmrMenuHelper = nullptr;

signals:
    void propertyChanged(const QString& key);
    void eveEnterPressed();
    // For hosts that subscribe; the editor itself raises neither.
    void eveDatabaseSourceChanged();
    void eveDatabaseError(bool problem);
    void eveKeyDown(int& keyCode, int& shift);
    void eveSelectionChanged();
    void eveTextChanged();

private:
    void refreshInsertMenu();
    void refreshEditButton();
    void synchronizeFieldList();
    void applyEnabledState(bool enabled);
    void insertSpecialCharacter();
    void insertSymbol();
    void insertTab();
    void pickField(int fieldType);
    void copyDescriptorsToClipboard();

    clsEventQueue m_queue;
    std::unique_ptr<clsCompositeField> m_field;
    clsDocument* m_document = nullptr;
    int m_usage = cuGeneral;
    int m_pendingFieldType = 0;
    bool m_showInsertSymbol = false;
    bool m_enabled = true;
};
