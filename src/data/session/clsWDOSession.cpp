#include "data/session/clsWDOSession.h"

clsWDOSession::clsWDOSession()
    : m_address(std::make_shared<clsWDOAddress>()),
      m_connection(std::make_unique<clsWDOConnection>()),
      m_command(std::make_unique<clsWDOCommand>()),
      m_recordset(std::make_unique<clsWDORecordset>())
{
    m_connection->setActiveAddress(m_address);
    m_command->setActiveConnection(m_connection.get());
    m_recordset->setActiveCommand(m_command.get());
    m_connection->eveError.connect([this](const QString& text) { m_error = text; });
    m_command->eveError.connect([this](const QString& text) { m_error = text; });
    m_recordset->eveError.connect([this](const QString& text) { m_error = text; });
}

clsWDOSession::~clsWDOSession()
{
    m_recordset.reset();
    m_command.reset();
    m_connection.reset();
}

bool clsWDOSession::fetchRecords(bool skip_binary_)
{
    bool modified = false;
    m_address->synchronizeAddress(modified);
    if (!m_connection->synchronizeConnection(modified))
        return false;
    if (!m_command->synchronizeCommand(modified))
        return false;
    return m_recordset->synchronizeRecordset(skip_binary_);
}

QString clsWDOSession::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}
