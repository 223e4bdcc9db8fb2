/*
 * Creates, copies, compares and stores the settings of a record view, and leaves work on single
 * columns to the attributes list it holds. Copying, comparing, writing and reading each cover the
 * same five settings: column attributes, drop-down lists, preview bounds and two flags. A new
 * setting therefore has to be added to all four. The error message, the busy flag and the active
 * command are run-time state and stay out of them.
 */
#include "data/format/clsWDORecordView.h"

#include "data/format/modFormatIO.h"
#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(clsWDORecordView);

// The three parts are created once here and afterwards filled in place, never replaced, which is
// why the other methods use them without a null check.
clsWDORecordView::clsWDORecordView()
    : m_columnAttributesList(std::make_shared<clsWDOColumnAttributesList>()),
      m_previewBounds(std::make_shared<clsBoundingBox>()),
      m_dropDownLists(std::make_shared<clsDropDownLists>())
{
    m_previewBounds->setBounds(0, 0, 0, 0);
}

QVariant clsWDORecordView::getDefaultValue(const QString& columnName) const
{
    auto attributes = m_columnAttributesList->getColumnAttributes(columnName);
    if (!attributes)
        return {};
    return attributes->getUpdatedDefaultValue();
}

void clsWDORecordView::renameTable(const QString& oldTableName, const QString& newTableName)
{
    m_columnAttributesList->renameTable(oldTableName, newTableName);
}

void clsWDORecordView::renameColumn(const QString& tableName, const QString& oldColumnName,
                                    const QString& newColumnName)
{
    m_columnAttributesList->renameColumn(tableName, oldColumnName, newColumnName);
}

bool clsWDORecordView::synchronize(const clsWDOXColumnList* columns)
{
    if (m_busy)
        return false;
    // Clears the flag on each way out, an exception included; otherwise one failed run would make
    // later calls return false. It must come after the test above, which would else see its own
    // flag.
    struct BusyLock {
        bool& flag;
        explicit BusyLock(bool& f) : flag(f) { flag = true; }
        ~BusyLock() { flag = false; }
    } lock(m_busy);
    return m_columnAttributesList->synchronize(columns);
}

bool clsWDORecordView::assignObject(const clsWDORecordView* other)
{
    if (!other)
        return false;
    if (other == this)
        return true;
    // Copies contents into the existing parts, so pointers already handed out by the getters see
    // the new values.
    m_columnAttributesList->assignObject(other->m_columnAttributesList.get());
    setDropDownLists(other->m_dropDownLists.get());
    m_showDesignPreview = other->m_showDesignPreview;
    setPreviewBounds(other->m_previewBounds.get());
    m_useDefaultPositions = other->m_useDefaultPositions;
    return true;
}

bool clsWDORecordView::assignObject(const infPersistentObject& other)
{
    // The cast gives null for an object of another class, and the pointer overload turns that into
    // false.
    return assignObject(dynamic_cast<const clsWDORecordView*>(&other));
}

void clsWDORecordView::setDropDownLists(const clsDropDownLists* lists)
{
    const clsDropDownLists empty;
    m_dropDownLists->assignObject(lists ? lists : &empty);
}

void clsWDORecordView::setPreviewBounds(const clsBoundingBox* box)
{
    const clsBoundingBox defaults;
    m_previewBounds->assignObject(box ? box : &defaults);
}

bool clsWDORecordView::isSameAs(const clsWDORecordView* other) const
{
    if (!other)
        return false;
    if (m_useDefaultPositions != other->m_useDefaultPositions || m_showDesignPreview != other->m_showDesignPreview)
        return false;
    // Bounds count only when default positions are off: two views with the flag on and widths 0
    // and 300 can still be the same.
    if (!m_useDefaultPositions && !m_previewBounds->isSameAs(other->m_previewBounds.get()))
        return false;
    if (!m_dropDownLists->isSameAs(other->m_dropDownLists.get()))
        return false;
    return areColumnAttributesListSame(other->m_columnAttributesList.get());
}

QString clsWDORecordView::readErrorMessage()
{
    const QString message = m_errorMessage;
    m_errorMessage.clear();
    return message;
}

bool clsWDORecordView::repositionColumnByName(const QString& columnName, int newPosition)
{
    // An unknown name becomes position 0, which lies outside the 1-based range, and is passed on
    // as such.
    return repositionColumn(getColumnAttributePosition(columnName), newPosition);
}

void clsWDORecordView::adjustVisibleColumns(const QStringList& names)
{
    const int count = m_columnAttributesList->getNumberOfItems();
    // Each column is set, not just the named ones: with columns A, B, C and names A, C, B gets
    // hidden. An empty list hides them all. The name comparison is case-sensitive.
    for (int i = 1; i <= count; ++i)
        if (auto attributes = m_columnAttributesList->getColumnAttriubtesAtIndex(i))
            attributes->setIsVisible(names.contains(attributes->getColumnName()));
}

QString clsWDORecordView::writeObject() const
{
    const auto& s = modFormatIO::serializer();
    // The tag names here must match those in readObject.
    return s.writeBlock(getSaveTag(), m_columnAttributesList->writeObject() + m_dropDownLists->writeObject()
                                          + s.writeBlock(QStringLiteral("PreviewBounds"), m_previewBounds->writeObject())
                                          + s.writeBoolean(QStringLiteral("UseDefaultPositions"), m_useDefaultPositions)
                                          + s.writeBoolean(QStringLiteral("ShowDesignPreview"), m_showDesignPreview));
}

bool clsWDORecordView::readObject(const QString& text)
{
    // Empty text counts as success and leaves the view as it was.
    if (text.isEmpty())
        return true;
    const auto& s = modFormatIO::serializer();
    m_columnAttributesList->readObject(s.readBlock(text, m_columnAttributesList->getSaveTag()));
    m_dropDownLists->readObject(s.readTaggedBlock(text, m_dropDownLists->getSaveTag()));
    const QString bounds = s.readBlock(text, QStringLiteral("PreviewBounds"));
    // Without stored bounds the current ones stay, whereas a missing flag below is read as true,
    // its initial value.
    if (!bounds.isEmpty())
        m_previewBounds->readObject(bounds);
    m_useDefaultPositions = s.readBoolean(text, QStringLiteral("UseDefaultPositions"), true);
    m_showDesignPreview = s.readBoolean(text, QStringLiteral("ShowDesignPreview"), true);
    return true;
}
