#include "data/schema/clsWDOSchema.h"

#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "platform/TaggedTextSerializer.h"

clsWDOSchema::clsWDOSchema() : m_catalog(std::make_shared<clsWDOXCatalog>())
{
    m_catalog->eveGetActiveSchema.connect([this](clsWDOSchema*& schema) { schema = this; });
    m_catalog->eveError.connect([this](const QString& text) {
        m_error = text;
        eveError.raise(text);
    });
    m_catalog->eveFree.connect([this]() { eveFree.raise(); });
    m_catalog->eveTableRenamed.connect([this](const QString& a, const QString& b) { eveTableRenamed.raise(a, b); });
    m_catalog->eveColumnRenamed.connect(
        [this](const QString& t, const QString& a, const QString& b) { eveColumnRenamed.raise(t, a, b); });
}

clsWDOSchema::~clsWDOSchema() = default;

clsWDOConnection* clsWDOSchema::getActiveConnection() const
{
    clsWDOConnection* connection = nullptr;
    eveGetActiveConnection.raise(connection);
    return connection;
}

std::shared_ptr<AdoCatalog> clsWDOSchema::getAdoCatalog() const
{
    clsWDOConnection* connection = getActiveConnection();
    if (!connection || !connection->isConnectionOpen())
        return nullptr;
    return std::make_shared<AdoCatalog>(connection->getAdoConnection());
}

bool clsWDOSchema::synchronize()
{
    clsWDOConnection* connection = getActiveConnection();
    if (connection && connection->isConnectionOpen()) {
        const AdoDialect& dialect = connection->getAdoConnection()->dialect();
        m_literals.setDialect(dialect);
        m_literals.setIdentifierPrefix(dialect.identifierPrefix());
        m_literals.setIdentifierSuffix(dialect.identifierSuffix());
        if (connection->getActiveAddress())
            m_literals.setDBType(connection->getActiveAddress()->getDBType());
    }
    m_catalog->synchronize();
    eveModified.raise();
    return true;
}

void clsWDOSchema::resetCatalog() { m_catalog->synchronize(); }

void clsWDOSchema::assignObject(const clsWDOSchema* schema_)
{
    if (!schema_ || schema_ == this)
        return;
    m_literals.assignObject(&schema_->m_literals);
}

bool clsWDOSchema::isSameAs(const clsWDOSchema* schema_) const { return schema_ != nullptr; }

void clsWDOSchema::readObject(const QString&) {}

QString clsWDOSchema::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), QString());
}

QString clsWDOSchema::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}
