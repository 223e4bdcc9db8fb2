#pragma once

#include "platform/recordset/clsEventQueue.h"
#include "util/clsItemDescList.h"

#include <QString>

class clsWDOCommand;
class clsWDOXColumnList;

// The automatic field updates of a data session: for each event (print, check-in, check-out,
// tardy, registration) a switch and an ordered list of rules. Each list entry names the column it
// changes and holds its clsAutoUpdate; the rules run in list order.
class clsWDOAutoUpdates
{
public:
    enum Event : int { evPrint = 0, evCheckIn = 1, evCheckOut = 2, evTardy = 3, evRegistration = 4 };
    static constexpr int kEvents = 5;

    void setActiveCommand(clsWDOCommand* command) { m_command = command; }
    clsWDOCommand* getActiveCommand() const { return m_command; }
    // Copies the switches and the lists (entries and rules copied); none changes nothing.
    void assignObject(const clsWDOAutoUpdates* other);

    bool getAutoUpdateOn(int event) const { return valid(event) && m_on[event]; }
    void setAutoUpdateOn(int event, bool on)
    {
        if (valid(event))
            m_on[event] = on;
    }
    // The held list itself; callers may change it in place.
    clsItemDescList& getAutoUpdateList(int event) { return m_lists[valid(event) ? event : 0]; }
    // Copies the given list in. None is ignored for print, check-in and check-out and empties the
    // tardy and registration lists.
    void setAutoUpdateList(int event, const clsItemDescList* list);

    void setAutoUpdateOnPrint(bool on) { setAutoUpdateOn(evPrint, on); }
    bool getAutoUpdateOnPrint() const { return getAutoUpdateOn(evPrint); }
    void setAutoUpdateOnCheckIn(bool on) { setAutoUpdateOn(evCheckIn, on); }
    bool getAutoUpdateOnCheckIn() const { return getAutoUpdateOn(evCheckIn); }
    void setAutoUpdateOnCheckOut(bool on) { setAutoUpdateOn(evCheckOut, on); }
    bool getAutoUpdateOnCheckOut() const { return getAutoUpdateOn(evCheckOut); }
    void setAutoUpdateOnTardy(bool on) { setAutoUpdateOn(evTardy, on); }
    bool getAutoUpdateOnTardy() const { return getAutoUpdateOn(evTardy); }
    void setAutoUpdateOnRegistration(bool on) { setAutoUpdateOn(evRegistration, on); }
    bool getAutoUpdateOnRegistration() const { return getAutoUpdateOn(evRegistration); }
    void setAutoUpdateOnPrintList(const clsItemDescList* l) { setAutoUpdateList(evPrint, l); }
    clsItemDescList& getAutoUpdateOnPrintList() { return m_lists[evPrint]; }
    void setAutoUpdateOnCheckInList(const clsItemDescList* l) { setAutoUpdateList(evCheckIn, l); }
    clsItemDescList& getAutoUpdateOnCheckInList() { return m_lists[evCheckIn]; }
    void setAutoUpdateOnCheckOutList(const clsItemDescList* l) { setAutoUpdateList(evCheckOut, l); }
    clsItemDescList& getAutoUpdateOnCheckOutList() { return m_lists[evCheckOut]; }
    void setAutoUpdateOnTardyList(const clsItemDescList* l) { setAutoUpdateList(evTardy, l); }
    clsItemDescList& getAutoUpdateOnTardyList() { return m_lists[evTardy]; }
    void setAutoUpdateOnRegistrationList(const clsItemDescList* l) { setAutoUpdateList(evRegistration, l); }
    clsItemDescList& getAutoUpdateOnRegistrationList() { return m_lists[evRegistration]; }

    // Renames the table or column part of the column names in all lists; false when a list failed.
    bool renameTable(const QString& oldTable, const QString& newTable);
    bool renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    bool renameTableForAutoUpdateList(clsItemDescList* list, const QString& oldTable, const QString& newTable);
    bool renameColumnForAutoUpdateList(clsItemDescList* list, const QString& table, const QString& oldColumn,
                                       const QString& newColumn);
    // Drops the rules whose column is not in the list. No list, or a list without columns (the
    // table could not be read), keeps every rule: a failed open must not cost the user the rules.
    bool synchronize(const clsWDOXColumnList* columns);
    bool synchronizeAutoUpdateLists(const clsWDOXColumnList* columns);
    bool synchronizeAutoUpdateList(clsItemDescList* list, const clsWDOXColumnList* columns);

    bool isSameAs(const clsWDOAutoUpdates* other) const { return other && other->writeObject() == writeObject(); }
    QString getSaveTag() const { return QStringLiteral("WDOAutoUpdates"); }
    // The content of the own block; an empty text changes nothing.
    void readObject(const QString& buffer);
    QString writeObject() const;
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage()
    {
        const QString text = m_error;
        m_error.clear();
        return text;
    }

private:
    static bool valid(int event) { return event >= 0 && event < kEvents; }

    clsWDOCommand* m_command = nullptr;
    bool m_on[kEvents] = {false, false, false, false, false};
    clsItemDescList m_lists[kEvents];
    clsEventQueue m_busy;
    QString m_error;
};
