#pragma once

#include <QString>

// One group of the label-template database: its name and description.
class clsGroupInfo
{
public:
    clsGroupInfo();
    void setName(const QString& name) { m_name = name; }
    QString getName() const { return m_name; }
    void setDescription(const QString& description) { m_description = description; }
    QString getDescription() const { return m_description; }
    void assignObject(const clsGroupInfo* other);

private:
    QString m_name;
    QString m_description;
};
