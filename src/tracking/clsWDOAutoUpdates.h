#pragma once

#include <QString>

class clsWDOCommand;
class clsWDOXColumnList;

// The automatic field-update rule lists of a data session (least form): its saved block is
// kept as read and written back unchanged; the rules themselves come with the action rules.
class clsWDOAutoUpdates
{
public:
    void setActiveCommand(clsWDOCommand* command) { m_command = command; }
    void assignObject(const clsWDOAutoUpdates* other)
    {
        if (other && other != this)
            m_block = other->m_block;
    }
    void renameTable(const QString&, const QString&) {}
    void renameColumn(const QString&, const QString&, const QString&) {}
    bool synchronize(const clsWDOXColumnList* columns) { return columns != nullptr; }
    bool isSameAs(const clsWDOAutoUpdates* other) const { return other && other->m_block == m_block; }
    QString getSaveTag() const { return QStringLiteral("WDOAutoUpdates"); }
    void readObject(const QString& buffer);
    QString writeObject() const;

private:
    clsWDOCommand* m_command = nullptr;
    QString m_block;
};
