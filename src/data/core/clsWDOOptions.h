#pragma once

#include "data/core/clsWDOCommandOptions.h"
#include "data/core/clsWDOConnectionOptions.h"
#include "data/core/clsWDORecordsetOptions.h"

#include <memory>

// The three option objects of a data session, handed out and taken in together.
class clsWDOOptions
{
public:
    clsWDOOptions();
    // Given none: the holder's part is reset to defaults and handed back through the argument.
    void setCommandOptions(std::shared_ptr<clsWDOCommandOptions>& command_options_);
    std::shared_ptr<clsWDOCommandOptions> getCommandOptions() const { return m_command; }
    void setConnectionOptions(std::shared_ptr<clsWDOConnectionOptions>& connection_options_);
    std::shared_ptr<clsWDOConnectionOptions> getConnectionOptions() const { return m_connection; }
    void setRecordsetOptions(std::shared_ptr<clsWDORecordsetOptions>& recordset_options_);
    std::shared_ptr<clsWDORecordsetOptions> getRecordsetOptions() const { return m_recordset; }
    void assignObject(const clsWDOOptions* wdo_options_);
    void destroyObject();

private:
    std::shared_ptr<clsWDOCommandOptions> m_command;
    std::shared_ptr<clsWDOConnectionOptions> m_connection;
    std::shared_ptr<clsWDORecordsetOptions> m_recordset;
};
