#include "data/core/clsWDOOptions.h"

clsWDOOptions::clsWDOOptions()
    : m_command(std::make_shared<clsWDOCommandOptions>()),
      m_connection(std::make_shared<clsWDOConnectionOptions>()),
      m_recordset(std::make_shared<clsWDORecordsetOptions>())
{
}

void clsWDOOptions::setCommandOptions(std::shared_ptr<clsWDOCommandOptions>& o)
{
    if (!o) {
        *m_command = clsWDOCommandOptions();
        o = std::make_shared<clsWDOCommandOptions>();
        return;
    }
    m_command->assignObject(o.get());
}

void clsWDOOptions::setConnectionOptions(std::shared_ptr<clsWDOConnectionOptions>& o)
{
    if (!o) {
        *m_connection = clsWDOConnectionOptions();
        o = std::make_shared<clsWDOConnectionOptions>();
        return;
    }
    m_connection->assignObject(o.get());
}

void clsWDOOptions::setRecordsetOptions(std::shared_ptr<clsWDORecordsetOptions>& o)
{
    if (!o) {
        *m_recordset = clsWDORecordsetOptions();
        o = std::make_shared<clsWDORecordsetOptions>();
        return;
    }
    m_recordset->assignObject(o.get());
}

void clsWDOOptions::assignObject(const clsWDOOptions* other)
{
    if (!other)
        return;
    m_command->assignObject(other->m_command.get());
    m_connection->assignObject(other->m_connection.get());
    m_recordset->assignObject(other->m_recordset.get());
}

void clsWDOOptions::destroyObject()
{
    m_command.reset();
    m_connection.reset();
    m_recordset.reset();
}
