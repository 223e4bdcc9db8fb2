#pragma once

#include "base/infPersistentObject.h"

#include <QList>

// The ordered list in which model classes keep their elements; positions are 1-based.
// Elements are shared: adding stores the caller's object, reads return it.
class clsArrayList : public infPersistentObject
{
public:
    using List = QList<PersistentPtr>;

    clsArrayList();

    bool append(const clsArrayList* other);
    bool add(const PersistentPtr& element);
    bool remove(int position);
    bool replace(int position, const PersistentPtr& element);
    bool addToTop(const PersistentPtr& element);
    bool addAfter(int position, const PersistentPtr& element);
    bool addBefore(int position, const PersistentPtr& element);
    bool bringToTop(int position);
    bool sendToBottom(int position);
    bool lowerPosition(int position);
    bool raisePosition(int position);
    bool movePosition(int from, int to);
    PersistentPtr getItem(int position) const;
    int getNumberOfItems() const;
    PersistentPtr getLastItem() const;
    PersistentPtr getFirstItem() const;
    void push(const PersistentPtr& element);
    PersistentPtr pop();
    void clear();
    void initializeObject();
    bool inBound(int position) const;
    // The inner collection itself, live; clear, readObject and assignObject install a new one.
    std::shared_ptr<List> getList() const { return m_list; }

    template <class T>
    std::shared_ptr<T> getItemAs(int position) const { return std::dynamic_pointer_cast<T>(getItem(position)); }

    QString getClassName() const override { return QStringLiteral("clsArrayList"); }
    QString getSaveTag() const override { return QStringLiteral("ArrayList"); }
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    bool assignObject(const infPersistentObject& other) override;
    bool assignObject(const clsArrayList* other);

private:
    std::shared_ptr<List> m_list;
};
