#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// An ordered map of texts, name to value, as the directory search takes criteria and hands back
// entries. A name stands once; adding it again keeps the first value.
class NameValueMap
{
public:
    void add(const QString& name, const QString& value)
    {
        if (!hasName(name))
            m_pairs.append({name, value});
    }
    bool hasName(const QString& name) const { return indexOf(name) >= 0; }
    QString value(const QString& name) const
    {
        const int i = indexOf(name);
        return i >= 0 ? m_pairs.at(i).second : QString();
    }
    int count() const { return m_pairs.size(); }
    QString nameAt(int index) const { return m_pairs.at(index).first; }
    QString valueAt(int index) const { return m_pairs.at(index).second; }
    QStringList names() const
    {
        QStringList out;
        for (const auto& p : m_pairs)
            out << p.first;
        return out;
    }

private:
    // Attribute names compare without letter case, as the directory compares them.
    int indexOf(const QString& name) const
    {
        for (int i = 0; i < m_pairs.size(); ++i)
            if (m_pairs.at(i).first.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }
    QList<QPair<QString, QString>> m_pairs;
};
