#pragma once

#include "platform/recordset/AdoTypes.h"

#include <QString>

#include <memory>
#include <optional>

class AdoField;
class clsWDOLiterals;

// What a new column needs when the catalogue creates it on a server.
struct WDOXColumnDefinition {
    QString name;
    int type = 0;              // ADO data type
    int definedSize = -1;      // -1: the type takes no size
    bool nullable = true;
    int precision = -1;        // -1: not an exact decimal
    int numericScale = -1;
    bool autoIncrement = false;
    std::optional<int> seed;   // unset: the server's own start value
    int increment = 1;
};

// One column of a data source: name (possibly table.column), ADO type, defined size,
// auto-number flag and key type (0 none, or an Ado::KeyType), and the settings
// used when an auto-number column is created. Shared by reference; lists keep copies.
class clsWDOXColumn
{
public:
    using Ptr = std::shared_ptr<clsWDOXColumn>;

    clsWDOXColumn() = default;

    // Copies name, type, size, auto-number flag and key type; the creation settings stay.
    void assignObject(const clsWDOXColumn* other);

    void setColumnName(const QString& name);
    QString getColumnName() const { return m_columnName; }
    void setColumnType(int type) { m_columnType = type; }
    int getColumnType() const { return m_columnType; }
    void setColumnSize(int size) { m_columnSize = size; }
    int getColumnSize() const { return m_columnSize; }
    void setIsAutoNumber(bool value) { m_isAutoNumber = value; }
    bool getIsAutoNumber() const { return m_isAutoNumber; }
    void setKeyType(int keyType) { m_keyType = keyType; }
    int getKeyType() const { return m_keyType; }
    void setCustomizeAutoNumber(bool value) { m_customizeAutoNumber = value; }
    bool getCustomizeAutoNumber() const { return m_customizeAutoNumber; }
    void setSeed(int seed) { m_seed = seed; }
    int getSeed() const { return m_seed; }
    void setIncrement(int increment) { m_increment = increment; }
    int getIncrement() const { return m_increment; }

    // The name as table name and column name, each one identifier even when it holds a dot.
    void setQualifiedColumnName(const QString& tableName, const QString& columnName);
    // The table part when the name was built from a table and a column; empty otherwise.
    QString getQualifyingTableName() const { return m_tableName; }

    bool isPrimaryKey() const { return m_keyType == Ado::adKeyPrimary; }
    bool isUniqueKey() const { return m_keyType == Ado::adKeyUnique; }
    bool isBinary() const;

    void renameTable(const QString& oldTableName, const QString& newTableName);
    void renameColumn(const QString& tableName, const QString& oldColumnName, const QString& newColumnName);

    // Fills the descriptor from a fetched field; an unsupported type becomes -1.
    void setFromFieldInfo(const QString& name, int adoType, int definedSize, bool isAutoIncrement);
    // The same from a field of an open recordset; no field changes nothing.
    void setFromADOField(const AdoField* field);
    // The column to create; none for an auto-number column when the server cannot generate values.
    std::optional<WDOXColumnDefinition> getADOXColumn(bool serverSupportsAutoIncrement = true) const;

    Ptr getColumnWithTableNamePrefixed(const QString& tableName) const;
    bool isValid() const;
    // Same name (case ignored), type, size and auto-number flag.
    bool isSameAs(const clsWDOXColumn* other) const;
    // The name quoted for SQL text with the source's identifier quotes.
    QString getSQLString(const clsWDOLiterals* literals) const;

private:
    QString m_columnName;
    QString m_tableName; // set only when the name is known to be table "." column
    int m_columnType = 0;
    int m_columnSize = 0;
    bool m_isAutoNumber = false;
    int m_keyType = 0;
    bool m_customizeAutoNumber = false;
    int m_seed = 1;
    int m_increment = 1;
};
