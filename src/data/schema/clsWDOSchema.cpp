#include "data/schema/clsWDOSchema.h"

#include "app/modCLShare.h"
#include "data/core/clsWDOConnection.h"
#include "data/core/clsWDOXCatalog.h"
#include "data/kinds/HelperUtilities.h"
#include "data/query/clsWDOSchemaJoin.h"
#include "data/query/modWDOTableSources.h"
#include "platform/TaggedTextSerializer.h"

#include <QComboBox>
#include <QListWidget>

#include <exception>

clsWDOSchema::clsWDOSchema()
    : m_catalog(std::make_shared<clsWDOXCatalog>()), m_joinSources(std::make_shared<clsWDOSchemaJoinList>())
{
    m_catalog->eveGetActiveSchema.connect([this](clsWDOSchema*& schema) { schema = this; });
    m_catalog->eveError.connect([this](const QString& text) {
        m_error = text;
        eveError.raise(text);
    });
    m_catalog->eveFree.connect([this]() { eveFree.raise(); });
    m_catalog->eveTableAdded.connect([this](const QString& table) { eveTableAdded.raise(table); });
    m_catalog->eveTableDeleted.connect([this](const QString& table) { eveTableDeleted.raise(table); });
    m_catalog->eveTableRenamed.connect([this](const QString& oldName, const QString& newName) {
        if (m_joinSources)
            m_joinSources->renameTable(oldName, newName);
        eveTableRenamed.raise(oldName, newName);
    });
    m_catalog->eveColumnAdded.connect([this](const QString& t, const QString& c) { eveColumnAdded.raise(t, c); });
    m_catalog->eveColumnDeleted.connect([this](const QString& t, const QString& c) { eveColumnDeleted.raise(t, c); });
    m_catalog->eveColumnRenamed.connect([this](const QString& table, const QString& oldName, const QString& newName) {
        if (m_joinSources)
            m_joinSources->renameColumn(table, oldName, newName);
        eveColumnRenamed.raise(table, oldName, newName);
    });
}

clsWDOSchema::~clsWDOSchema() = default;

clsWDOConnection* clsWDOSchema::getActiveConnection() const
{
    clsWDOConnection* connection = nullptr;
    eveGetActiveConnection.raise(connection);
    return connection;
}

void clsWDOSchema::resetCatalog() { m_adoCatalog.reset(); }

void clsWDOSchema::setJoinSources(const clsWDOSchemaJoinList* joins)
{
    const clsWDOSchemaJoinList empty;
    m_joinSources->assignObject(joins ? joins : &empty);
}

void clsWDOSchema::setCatalog(const clsWDOXCatalog* catalog) { m_catalog->assignObject(catalog); }

void clsWDOSchema::setLiterals(const clsWDOLiterals* literals)
{
    const clsWDOLiterals fresh;
    m_literals.assignObject(literals ? literals : &fresh);
}

std::shared_ptr<AdoCatalog> clsWDOSchema::getAdoCatalog() const
{
    clsWDOConnection* connection = getActiveConnection();
    if (!connection || !connection->isConnectionOpen())
        return nullptr;
    if (m_adoCatalog && m_adoCatalog->activeConnection() == connection->getAdoConnection())
        return m_adoCatalog;
    return std::make_shared<AdoCatalog>(connection->getAdoConnection());
}

bool clsWDOSchema::isTableAJoin(const QString& name) const
{
    return TableTypeUtilities::isJoinNameCandidate(name) && m_joinSources && m_joinSources->doesJoinExist(name);
}

std::shared_ptr<clsWDOXTableList> clsWDOSchema::getWDOXTableList(const QString& tableName)
{
    auto catalogTables = m_catalog->getWDOXTableList();
    if (isTableAJoin(tableName)) {
        auto join = m_joinSources->getJoinByName(tableName);
        return join ? join->getWDOXTableList(catalogTables.get()) : nullptr;
    }
    auto tables = std::make_shared<clsWDOXTableList>();
    if (catalogTables)
        tables->addTable(catalogTables->getTable(tableName).get());
    return tables;
}

clsWDOXColumnList::Ptr clsWDOSchema::getWDOXColumnList(const QString& tableName, bool prefixTableNames)
{
    auto tables = getWDOXTableList(tableName);
    if (!tables)
        return nullptr;
    bool prefix = prefixTableNames;
    return tables->getWDOXColumnList(this, prefix);
}

void clsWDOSchema::fillBoxWithTablesForCategory(QWidget* box, int category, const QString& selectedName, int dbType)
{
    try {
        if (!box)
            return;
        if (auto* combo = qobject_cast<QComboBox*>(box))
            combo->clear();
        else if (auto* list = qobject_cast<QListWidget*>(box))
            list->clear();
        const bool joinSelected = isTableAJoin(selectedName);
        const QString selectedTable = joinSelected ? QString() : selectedName;
        const QString selectedJoin = joinSelected ? selectedName : QString();
        if (category >= tcatTables && category <= tcatStoredQueries) {
            m_catalog->appendBoxWithTableNamesForTableType(box, TableTypeUtilities::getTableTypeOfCategory(category),
                                                           selectedTable, false, dbType);
            return;
        }
        if (category == tcatCustomJoins) {
            // Join names, the join to select chosen (case ignored), else the first.
            int selectIndex = -1;
            QStringList names;
            for (int i = 1; i <= m_joinSources->getNumberOfJoins(); ++i) {
                auto desc = m_joinSources->getJoinItemDescAtIndex(i);
                if (!desc)
                    continue;
                if (desc->getName().compare(selectedJoin, Qt::CaseInsensitive) == 0 && !selectedJoin.isEmpty())
                    selectIndex = int(names.size());
                names << desc->getName();
            }
            if (auto* combo = qobject_cast<QComboBox*>(box)) {
                for (const QString& n : names)
                    combo->addItem(n, tcatCustomJoins);
                combo->setCurrentIndex(selectIndex >= 0 ? selectIndex : (names.isEmpty() ? -1 : 0));
            } else if (auto* list = qobject_cast<QListWidget*>(box)) {
                for (const QString& n : names) {
                    auto* item = new QListWidgetItem(n, list);
                    item->setData(Qt::UserRole, tcatCustomJoins);
                }
                list->setCurrentRow(selectIndex >= 0 ? selectIndex : (names.isEmpty() ? -1 : 0));
            }
            return;
        }
        m_catalog->appendBoxWithTableNames(box, selectedTable, true, dbType);
        for (int i = 1; i <= m_joinSources->getNumberOfJoins(); ++i) {
            auto desc = m_joinSources->getJoinItemDescAtIndex(i);
            if (!desc)
                continue;
            const QString text = modWDOTableSources::addTableTypePrefix(desc->getName(), tcatCustomJoins);
            const bool select = !selectedJoin.isEmpty() && desc->getName().compare(selectedJoin, Qt::CaseInsensitive) == 0;
            if (auto* combo = qobject_cast<QComboBox*>(box)) {
                combo->addItem(text, tcatCustomJoins);
                if (select)
                    combo->setCurrentIndex(combo->count() - 1);
            } else if (auto* list = qobject_cast<QListWidget*>(box)) {
                auto* item = new QListWidgetItem(text, list);
                item->setData(Qt::UserRole, tcatCustomJoins);
                if (select)
                    list->setCurrentItem(item);
            }
        }
        if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->currentIndex() < 0 && combo->count() > 0)
            combo->setCurrentIndex(0);
        if (auto* list = qobject_cast<QListWidget*>(box); list && list->currentRow() < 0 && list->count() > 0)
            list->setCurrentRow(0);
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsWDOSchema.fillBoxWithTablesForCategory"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

void clsWDOSchema::fillBoxWithAsciiColumnsForTable(QWidget* box, const QString& selectedColumn,
                                                   const QString& tableName)
{
    try {
        if (!box)
            return;
        auto columns = getWDOXColumnList(tableName, false);
        auto ascii = columns ? columns->getAsciiColumnList() : std::make_shared<clsWDOXColumnList>();
        int select = 0;
        if (auto* combo = qobject_cast<QComboBox*>(box)) {
            combo->clear();
            combo->addItem(QString());
            for (const auto& column : ascii->columns())
                combo->addItem(column->getColumnName(), column->getColumnType());
            if (!selectedColumn.isEmpty())
                select = combo->findText(selectedColumn, Qt::MatchFixedString);
            combo->setCurrentIndex(select);
        } else if (auto* list = qobject_cast<QListWidget*>(box)) {
            list->clear();
            list->addItem(QString());
            for (const auto& column : ascii->columns()) {
                auto* item = new QListWidgetItem(column->getColumnName(), list);
                item->setData(Qt::UserRole, column->getColumnType());
            }
            if (!selectedColumn.isEmpty()) {
                select = -1;
                for (int i = 0; i < list->count(); ++i)
                    if (list->item(i)->text().compare(selectedColumn, Qt::CaseInsensitive) == 0) {
                        select = i;
                        break;
                    }
            }
            list->setCurrentRow(select);
        }
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsWDOSchema.fillBoxWithAsciiColumnsForTable"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
    }
}

bool clsWDOSchema::doesTableExist(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    if (isTableAJoin(name))
        return true;
    auto tables = m_catalog->getWDOXTableList();
    return tables && tables->doesTableExist(name);
}

int clsWDOSchema::getTableTypeCategory(const QString& name)
{
    if (name.trimmed().isEmpty())
        return tcatTables;
    if (isTableAJoin(name))
        return tcatCustomJoins;
    auto tables = m_catalog->getWDOXTableList();
    auto table = tables ? tables->getTable(name) : nullptr;
    return table ? TableTypeUtilities::getCategoryOfTableType(table->getTableType()) : tcatTables;
}

bool clsWDOSchema::containsTables()
{
    return m_catalog->containsTables() || m_joinSources->containsJoins();
}

bool clsWDOSchema::isSameAs(const clsWDOSchema* schema) const
{
    return schema && m_joinSources->isSameAs(schema->m_joinSources.get()) && m_literals.isSameAs(&schema->m_literals);
}

QString clsWDOSchema::readErrorMessage()
{
    const QString text = m_error;
    m_error.clear();
    return text;
}

void clsWDOSchema::assignObject(const clsWDOSchema* schema)
{
    if (!schema || schema == this)
        return;
    setJoinSources(schema->m_joinSources.get());
    setAutoUpdate(schema->m_autoUpdate);
    setCatalog(schema->m_catalog.get());
    setLiterals(&schema->m_literals);
}

bool clsWDOSchema::synchronizeCatalog()
{
    try {
        clsWDOConnection* connection = getActiveConnection();
        if (!connection || !connection->isConnectionOpen())
            return false;
        m_adoCatalog = std::make_shared<AdoCatalog>(connection->getAdoConnection());
        m_catalog->synchronize();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsWDOSchema.synchronizeCatalog"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool clsWDOSchema::isCatalogConnected() const
{
    clsWDOConnection* connection = getActiveConnection();
    return connection && connection->isConnectionOpen() && m_adoCatalog && m_adoCatalog->activeConnection();
}

bool clsWDOSchema::synchronizeComponents()
{
    try {
        if (isCatalogConnected())
            m_literals.synchronize(getActiveConnection());
        m_joinSources->synchronize(this, m_catalog->getWDOXTableList().get());
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("clsWDOSchema.synchronizeComponents"), modCLShare::kErrRuntime,
                                QString::fromUtf8(e.what()));
        return false;
    }
}

bool clsWDOSchema::synchronize()
{
    if (m_busy.isBusy())
        return false;
    clsEventLock lock(m_busy);
    if (!synchronizeCatalog() || !synchronizeComponents())
        return false;
    if (m_lastSynchronized && isSimilarAs(m_lastSynchronized.get()))
        return true;
    if (!m_lastSynchronized)
        m_lastSynchronized = std::make_unique<clsWDOSchema>();
    m_lastSynchronized->assignObject(this);
    eveModified.raise();
    return true;
}

void clsWDOSchema::readObject(const QString& text)
{
    if (text.isEmpty())
        return;
    // The join list finds its own blocks inside the schema's text.
    m_joinSources->readObject(text);
}

QString clsWDOSchema::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_joinSources->writeObject());
}
