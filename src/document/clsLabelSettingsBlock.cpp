/*
 * Stores whole-number slots as one tagged block, driven by the table that items() supplies: slot i
 * of m_values belongs to entry i of that table. resetValues has to run before readObject, which
 * indexes the slots directly. Text of the block that matches no known key is kept and written
 * after the known items.
 */
#include "document/clsLabelSettingsBlock.h"

#include "platform/TaggedTextSerializer.h"

#include <QRegularExpression>

// Calls the pure virtual items(), so a derived constructor can use it but this class's own could
// not.
void clsLabelSettingsBlock::resetValues()
{
    m_values.clear();
    for (const Item& item : items())
        m_values.append(item.defaultValue);
}

QString clsLabelSettingsBlock::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    QStringList lines;
    const QList<Item>& list = items();
    for (int i = 0; i < list.size(); ++i)
        lines << (list[i].boolean ? s.writeBoolean(list[i].key, m_values.value(i) != 0)
                                  : s.writeValue(list[i].key, m_values.value(i)));
    if (!m_otherItems.isEmpty())
        lines << m_otherItems;
    return s.writeBlock(getSaveTag(), lines.join(QStringLiteral("\r\n")));
}

bool clsLabelSettingsBlock::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    const QString block = s.readBlock(text, getSaveTag());
    // Leaves before m_otherItems is touched, so a missing block keeps the unknown items read
    // earlier as well as the values.
    if (block.trimmed().isEmpty())
        return true;
    QString other = block;
    const QList<Item>& list = items();
    for (int i = 0; i < list.size(); ++i) {
        // The pattern also takes the line break after the item, so removed items leave no blank
        // lines behind.
        const QRegularExpression item(QStringLiteral("<%1>(.*?)</%1>(\\r?\\n)?").arg(QRegularExpression::escape(list[i].key)),
                                      QRegularExpression::DotMatchesEverythingOption
                                          | QRegularExpression::CaseInsensitiveOption);
        if (!item.match(block).hasMatch())
            continue;
        m_values[i] = list[i].boolean ? (s.readBoolean(block, list[i].key, m_values[i] != 0) ? 1 : 0)
                                      : s.readInt(block, list[i].key, m_values[i]);
        // Removes each occurrence of the key, so a duplicate is not written back as an unknown
        // item.
        other.remove(item);
    }
    m_otherItems = other.trimmed();
    return true;
}

bool clsLabelSettingsBlock::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsLabelSettingsBlock*>(&other);
    if (!o || o->getClassName() != getClassName())
        return false;
    m_values = o->m_values;
    m_otherItems = o->m_otherItems;
    return true;
}
