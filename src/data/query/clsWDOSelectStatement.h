/*
 * Holds one SELECT query as four parts and offers it as SQL text, as a target for renames and
 * schema updates, and as a persistent object. The getters hand out the live parts, so a change
 * made through them changes the statement itself. What the parts need from the connection they
 * reach through getActiveCommand: clsWDOSelectTableChoice, for one, asks it for literals,
 * catalogue and database kind while building its text. The holder therefore installs the request
 * before it asks for SQL.
 */
#pragma once

#include "data/query/clsWDOSelectColumnChoice.h"
#include "data/query/clsWDOSelectFilterChoice.h"
#include "data/query/clsWDOSelectSortChoice.h"
#include "data/query/clsWDOSelectTableChoice.h"
#include "data/query/infWDOActiveCommand.h"
#include "base/infPersistentObject.h"

#include <functional>
#include <memory>

class clsWDOSchema;

// The SELECT query of a linked-table command, built from its column, table, filter and sort
// choices, in three variants: to execute, to validate (never true) and to compare.
class clsWDOSelectStatement : public infPersistentObject
{
public:
    // The holder answers the statement's request for its active command.
    using ActiveCommandRequest = std::function<infWDOActiveCommand*()>;

    clsWDOSelectStatement();
    // The parts answer their owner through handlers bound to this object: never copied.
    clsWDOSelectStatement(const clsWDOSelectStatement&) = delete;
    clsWDOSelectStatement& operator=(const clsWDOSelectStatement&) = delete;

    // Copy construction and assignment are deleted, so this is the way to carry one statement's
    // content into another.
    void assignObject(const clsWDOSelectStatement* other);
    void setSelectColumnChoice(const clsWDOSelectColumnChoice* choice);
    std::shared_ptr<clsWDOSelectColumnChoice> getSelectColumnChoice() const { return m_columnChoice; }
    void setSelectTableChoice(const clsWDOSelectTableChoice* choice);
    // The shared pointer keeps the part alive for the caller even after the statement is gone.
    std::shared_ptr<clsWDOSelectTableChoice> getSelectTableChoice() const { return m_tableChoice; }
    void setSelectFilterChoice(const clsWDOSelectFilterChoice* choice);
    std::shared_ptr<clsWDOSelectFilterChoice> getSelectFilterChoice() const { return m_filterChoice; }
    void setSelectSortChoice(const clsWDOSelectSortChoice* choice);
    std::shared_ptr<clsWDOSelectSortChoice> getSelectSortChoice() const { return m_sortChoice; }

    // A new request replaces the former one; whatever it captures must stay valid for as long as
    // the statement can call it.
    void setActiveCommandRequest(ActiveCommandRequest request) { m_activeCommandRequest = std::move(request); }
    // The result may be null; clsWDOSelectTableChoice tests for that and answers with an empty
    // text or a null list.
    infWDOActiveCommand* getActiveCommand() const;

    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    bool synchronize(clsWDOSchema* schema);
    bool isFilterOrSortOn() const { return isFilterOn() || isSortOn(); }
    // A choice other than fcAllRecords counts as a filter, whatever its condition holds. The part
    // is used unchecked, so m_filterChoice must be set.
    bool isFilterOn() const { return m_filterChoice->getFilterChoice() != fcAllRecords; }
    bool clearFilter();
    bool isSortOn() const;
    bool isSameAs(const clsWDOSelectStatement* other) const;
    // The texts; with binds every value is a placeholder collected in text order.
    QString getSQLQuery(const clsWDOLiterals* literals, clsWDOBoundValues* binds = nullptr) const;
    QString getSQLQueryForValidation(const clsWDOLiterals* literals, clsWDOBoundValues* binds = nullptr) const;
    QString getSQLQueryForComparison(const clsWDOLiterals* literals) const;
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    QString getClassName() const override { return QStringLiteral("clsWDOSelectStatement"); }
    QString getSaveTag() const override { return QStringLiteral("SelectStatement"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString buildSQLQuery(const clsWDOLiterals* literals, const QString& extraCondition, bool replaceConstants,
                          clsWDOBoundValues* binds) const;
    bool filter_choice_eveIsFilterRunnable(clsWDOFilter& filter);

    std::shared_ptr<clsWDOSelectColumnChoice> m_columnChoice;
    std::shared_ptr<clsWDOSelectTableChoice> m_tableChoice;
    std::shared_ptr<clsWDOSelectFilterChoice> m_filterChoice;
    std::shared_ptr<clsWDOSelectSortChoice> m_sortChoice;
    QString m_error;
    ActiveCommandRequest m_activeCommandRequest;
};
