/*
 * Declares an ordered list of distinct entries with the flags that go with it. The flags are
 * stored, compared or saved here but do not change how addListEntry behaves.
 */
#pragma once

#include "base/infPersistentObject.h"

#include <QStringList>

// The entries of one drop-down list and the rules for entering values.
class clsDropDownListProperties : public infPersistentObject
{
public:
    // Upper limit that addListEntry keeps, also while a document is read.
    static constexpr int kMaxListEntries = 5000;

    bool assignObject(const clsDropDownListProperties* other);
    bool assignObject(const infPersistentObject& other) override;
    // Trimmed; refused when present; the last entry gives way at the maximum.
    bool addListEntry(const QString& text);
    void clearList() { m_entries.clear(); }
    void removeListEntry(int position);
    // Refers to the member itself, so it follows later changes and must not outlive this object.
    const QStringList& getListEntries() const { return m_entries; }
    // Counts from 1, as removeListEntry does.
    QString getListEntry(int position) const;
    int getNumberOfListEntries() const { return int(m_entries.size()); }
    // The flag does not reorder m_entries; they stay in the order of adding.
    bool getSortListAlphabetically() const { return m_sortListAlphabetically; }
    void setSortListAlphabetically(bool value) { m_sortListAlphabetically = value; }
    bool getAllowNonListEntries() const { return m_allowNonListEntries; }
    void setAllowNonListEntries(bool value) { m_allowNonListEntries = value; }
    bool getAddNonListEntriesBackCompatOnly() const { return m_addNonListEntries; }
    void setAddNonListEntriesBackCompatOnly(bool value) { m_addNonListEntries = value; }
    int getMaxListEntries() const { return kMaxListEntries; }
    // Compares exactly, without trimming: " Red" is not found although addListEntry would store it
    // as "Red".
    bool doesListEntryExist(const QString& text) const { return m_entries.contains(text); }
    bool isSameAs(const clsDropDownListProperties* other) const;
    bool readObject(const QString& text) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("DropDownListProperties"); }
    QString getClassName() const override { return QStringLiteral("clsDropDownListProperties"); }

private:
    QStringList m_entries;
    bool m_sortListAlphabetically = false;
    bool m_allowNonListEntries = false;
    bool m_addNonListEntries = false;
};
