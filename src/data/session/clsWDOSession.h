#pragma once

#include "data/core/clsWDOAddress.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOCommand.h"

#include <QString>

#include <memory>

// A data session (least form): where the data lives, the open connection, the command and the
// current rows, kept wired and brought up to date in that order by fetchRecords.
class clsWDOSession
{
public:
    clsWDOSession();
    ~clsWDOSession();
    clsWDOSession(const clsWDOSession&) = delete;
    clsWDOSession& operator=(const clsWDOSession&) = delete;

    std::shared_ptr<clsWDOAddress> getAddress() const { return m_address; }
    void setAddress(const clsWDOAddress* address_) { m_address->assignObject(address_); }
    clsWDOConnection* getConnection() const { return m_connection.get(); }
    clsWDOCommand* getCommand() const { return m_command.get(); }
    clsWDORecordset* getRecordset() const { return m_recordset.get(); }

    // Address, connection, command and rows, in that order; false with the error text kept.
    bool fetchRecords(bool skip_binary_);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

private:
    std::shared_ptr<clsWDOAddress> m_address;
    std::unique_ptr<clsWDOConnection> m_connection;
    std::unique_ptr<clsWDOCommand> m_command;
    std::unique_ptr<clsWDORecordset> m_recordset;
    QString m_error;
};
