#pragma once

#include "base/infPersistentObject.h"

#include <QList>
#include <QString>
#include <QVector>

// The common part of the label-printer option blocks kept inside a "Printer" block: whole-number
// and Boolean values, each under its own key. readObject takes the whole "Printer" text and reads
// only its own block; a missing block or key leaves the value as it was. Items of the block that
// this build does not know are written back as they were read.
class clsLabelSettingsBlock : public infPersistentObject
{
public:
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsLabelSettingsBlock& other) const { return writeObject() == other.writeObject(); }

protected:
    struct Item {
        QString key;
        bool boolean = false;
        qint32 defaultValue = 0;
    };
    // The values in slot order.
    virtual const QList<Item>& items() const = 0;
    void resetValues();

    QVector<qint32> m_values;

private:
    QString m_otherItems;
};
