#pragma once

#include "util/clsArrayList.h"
#include "util/clsTokenValuePair.h"
#include "base/infPersistentObject.h"

#include <QStringList>
#include <QVariantList>

#include <initializer_list>
#include <memory>
#include <utility>

// Ordered token/value pairs; tokens are found ignoring case, the first match from position 1.
// Positions are 1-based. Adding always stores a new pair: a pair handed in is never kept.
class clsTokenValuePairList : public infPersistentObject
{
public:
    using PairPtr = std::shared_ptr<clsTokenValuePair>;
    using Entry = std::pair<QString, QVariant>;

    clsTokenValuePairList() = default;
    // The pairs in order, under the default rule (a repeated token is dropped).
    clsTokenValuePairList(std::initializer_list<Entry> entries);
    // Copies hold pairs of their own.
    clsTokenValuePairList(const clsTokenValuePairList& other) { assignObject(&other); }
    clsTokenValuePairList& operator=(const clsTokenValuePairList& other)
    {
        assignObject(&other);
        return *this;
    }

    bool addTokenValuePair(const QString& token, const QVariant& value);
    bool addTokenValuePairObject(const clsTokenValuePair* pair);
    bool removeTokenValuePairAtIndex(int index) { return m_pairs.remove(index); }
    bool removeTokenValuePair(const QString& token);
    bool removeNullValuePairs();
    PairPtr getTokenValuePair(const QString& token) const;
    // None when no collection is given.
    std::unique_ptr<clsTokenValuePairList> getSublistForTokens(const QStringList* tokens) const;
    PairPtr getTokenValuePairAtIndex(int index) const { return m_pairs.getItemAs<clsTokenValuePair>(index); }
    int getNumberOfTokenValuePairs() const { return m_pairs.getNumberOfItems(); }
    QString getTokenAtIndex(int index) const;
    QVariant getValueAtIndex(int index) const;
    bool setValueAtIndex(int index, const QVariant& value);
    QVariant getValueForToken(const QString& token) const;
    bool setValueForToken(const QString& token, const QVariant& value);
    // With skipEmpty, pairs without a value are passed over.
    QStringList getTokens(bool skipEmpty) const;
    QVariantList getValues(bool skipEmpty) const;
    bool doesTokenExist(const QString& token) const { return findToken(token) > 0; }
    bool doesTokenValueListExist(const clsTokenValuePairList* other) const;
    bool clearTokenValuePairs();
    bool appendTokenValuePairList(const clsTokenValuePairList* other);
    void setAllowDuplicateTokens(bool allow) { m_allowDuplicateTokens = allow; }
    bool getAllowDuplicateTokens() const { return m_allowDuplicateTokens; }

    void assignObject(const clsTokenValuePairList* other);
    QString getClassName() const override { return QStringLiteral("clsTokenValuePairList"); }
    QString getSaveTag() const override { return QStringLiteral("TokenValuePairList"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

    // Read-only walk over the pairs as (token, value), for callers that only read them in order.
    class const_iterator
    {
    public:
        const_iterator(const clsTokenValuePairList* list, int index) : m_list(list), m_index(index) {}
        Entry operator*() const { return {m_list->getTokenAtIndex(m_index), m_list->getValueAtIndex(m_index)}; }
        const_iterator& operator++() { ++m_index; return *this; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const clsTokenValuePairList* m_list;
        int m_index;
    };
    const_iterator begin() const { return {this, 1}; }
    const_iterator end() const { return {this, getNumberOfTokenValuePairs() + 1}; }
    bool isEmpty() const { return getNumberOfTokenValuePairs() == 0; }

private:
    // Position of the first pair with the token; 0 when there is none.
    int findToken(const QString& token) const;

    bool m_allowDuplicateTokens = false;
    clsArrayList m_pairs;
};
