#pragma once

#include "base/infPersistentObject.h"

#include <QVariant>

// One token and one value of any kind (text, number, date, boolean, empty or null).
class clsTokenValuePair : public infPersistentObject
{
public:
    clsTokenValuePair() = default;
    clsTokenValuePair(const QString& token, const QVariant& value) : m_token(token), m_value(value) {}

    void setToken(const QString& token) { m_token = token; }
    QString getToken() const { return m_token; }
    void setValue(const QVariant& value) { m_value = value; }
    QVariant getValue() const { return m_value; }
    // The pair carries no value (empty, null or empty text): lists pass it over when asked to.
    bool isValueEmpty() const;

    QString getClassName() const override { return QStringLiteral("clsTokenValuePair"); }
    QString getSaveTag() const override { return QStringLiteral("TokenValuePair"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    QString m_token;
    QVariant m_value;
};
