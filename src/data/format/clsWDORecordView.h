/*
 * Holds the presentation settings of a record view as three shared parts plus a few flags, and
 * offers callers one place to reach them. Most column calls go straight to the attributes list, so
 * its rules apply here too: positions count from 1, and 0 means the column is not there. The
 * getters return the live parts, so a change made through such a pointer changes the view itself.
 * Setters for the parts copy their argument's contents instead of keeping the pointer.
 */
#pragma once

#include "data/format/clsDropDownLists.h"
#include "data/format/clsWDOColumnAttributesList.h"
#include "base/clsBoundingBox.h"
#include "base/infPersistentObject.h"

#include <QStringList>
#include <QVariant>

#include <memory>

// A forward declaration is enough, because the class only stores a weak pointer to the command and
// passes shared ones through.
class clsWDOCommand;

// How the records of one data session are shown and entered: the column attributes, the
// drop-down lists they use and the layout settings of the single-record screen.
class clsWDORecordView : public infPersistentObject
{
public:
    clsWDORecordView();

    // The computed default of a new record's column; no value when the view lacks the column.
    QVariant getDefaultValue(const QString& columnName) const;
    // Besides being stored, this flag decides whether isSameAs looks at the preview bounds.
    void setUseDefaultPositions(bool value) { m_useDefaultPositions = value; }
    bool getUseDefaultPositions() const { return m_useDefaultPositions; }
    void renameTable(const QString& oldTableName, const QString& newTableName);
    void renameColumn(const QString& tableName, const QString& oldColumnName, const QString& newColumnName);
    // False while a synchronisation is running (no re-entry) and for no columns.
    bool synchronize(const clsWDOXColumnList* columns);
    // Returns false for null and changes nothing; assigning a view to itself succeeds without
    // copying.
    bool assignObject(const clsWDORecordView* other);
    bool assignObject(const infPersistentObject& other) override;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("RecordView"); }
    QString getClassName() const override { return QStringLiteral("clsWDORecordView"); }
    // Copies the lists; none empties the view's lists.
    void setDropDownLists(const clsDropDownLists* lists);
    std::shared_ptr<clsDropDownLists> getDropDownLists() const { return m_dropDownLists; }
    // Shared with the view, not a copy: reordering or clearing this list acts on the view
    // directly.
    std::shared_ptr<clsWDOColumnAttributesList> getColumnAttributesList() const { return m_columnAttributesList; }
    // Null when the view lacks the column; otherwise the stored element, so edits take effect at
    // once.
    clsWDOColumnAttributesList::Ptr getColumnAttributes(const QString& columnName) const
    {
        return m_columnAttributesList->getColumnAttributes(columnName);
    }
    clsWDOColumnAttributesList::Ptr getColumnAttributesAtIndex(int position) const
    {
        return m_columnAttributesList->getColumnAttriubtesAtIndex(position);
    }
    bool doesColumnExistInColumnAttributesList(const QString& columnName) const
    {
        return m_columnAttributesList->doesColumnExistInColumnAttributesList(columnName);
    }
    bool areScannerFieldsSet() const { return m_columnAttributesList->areScannerFieldsSet(); }
    bool isSameAs(const clsWDORecordView* other) const;
    // Compares the column attributes alone, while isSameAs adds the drop-down lists and layout
    // settings and ends with this test.
    bool areColumnAttributesListSame(const clsWDOColumnAttributesList* list) const
    {
        return m_columnAttributesList->isSameAs(list);
    }
    bool areColWidthsDefined() const { return m_columnAttributesList->areColWidthsDefined(); }
    QString peekErrorMessage() const { return m_errorMessage; }
    // Returns the message and clears it, so a second call gives an empty string; peekErrorMessage
    // leaves it in place.
    QString readErrorMessage();
    bool swapColumnPositions(const QString& name1, const QString& name2)
    {
        return m_columnAttributesList->swapColumnPositions(name1, name2);
    }
    bool repositionColumnByName(const QString& columnName, int newPosition);
    // Both positions are 1-based; the first column is 1, not 0.
    bool repositionColumn(int position, int newPosition)
    {
        return m_columnAttributesList->repositionColumn(position, newPosition);
    }
    void repositionColumnBounds(const QString& columnName, int left, int top, int width, int height)
    {
        m_columnAttributesList->repositionColumnBounds(columnName, left, top, width, height);
    }
    clsWDOXColumnList::Ptr getOrderedColumnList(const clsWDOXColumnList::Ptr& columns) const
    {
        return m_columnAttributesList->getOrderedColumnList(columns);
    }
    clsWDOXColumnList::Ptr getVisibleColumnList(const clsWDOXColumnList::Ptr& columns) const
    {
        return m_columnAttributesList->getVisibleColumnList(columns);
    }
    // Shows exactly the named columns.
    void adjustVisibleColumns(const QStringList& names);
    // The data session's command; held, never used here.
    void setActiveCommand(const std::shared_ptr<clsWDOCommand>& command) { m_activeCommand = command; }
    // Null once the command has been destroyed elsewhere or if none was set, so test the result
    // before use.
    std::shared_ptr<clsWDOCommand> getActiveCommand() const { return m_activeCommand.lock(); }
    void setShowDesignPreview(bool value) { m_showDesignPreview = value; }
    bool getShowDesignPreview() const { return m_showDesignPreview; }
    std::shared_ptr<clsBoundingBox> getPreviewBounds() const { return m_previewBounds; }
    void setPreviewBounds(const clsBoundingBox* box);
    // Changes the existing box in place, so holders of getPreviewBounds see the new values. The
    // last two arguments are width and height, not right and bottom.
    void setPreviewDimensions(int left, int top, int width, int height)
    {
        m_previewBounds->setBounds(left, top, width, height);
    }
    // Gives 0 for a column the view does not have, so check for it before using the result as a
    // position.
    int getColumnAttributePosition(const QString& columnName) const
    {
        return m_columnAttributesList->getColumnAttributePosition(columnName);
    }

private:
    std::shared_ptr<clsWDOColumnAttributesList> m_columnAttributesList;
    std::shared_ptr<clsBoundingBox> m_previewBounds;
    std::shared_ptr<clsDropDownLists> m_dropDownLists;
    QString m_errorMessage;
    bool m_showDesignPreview = true;
    // Starts as true, the same value readObject falls back to when the text lacks the flag; keep
    // the two in step. The same holds for m_showDesignPreview.
    bool m_useDefaultPositions = true;
    // True only while synchronize runs; a nested call sees it and returns false without touching
    // the list.
    bool m_busy = false;
    // Weak, so the view does not keep the command alive.
    std::weak_ptr<clsWDOCommand> m_activeCommand;
};
