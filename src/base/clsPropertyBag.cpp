/*
 * Keeps property values by key and judges them against the default that the caller passes with
 * each call. Writing drops a value equal to its default, so a later read must bring a default of
 * its own to get an answer. Separately, lists are packed into one text and unpacked again by a
 * matching pair of escape rules.
 */
#include "base/clsPropertyBag.h"

namespace {
bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.metaType() == b.metaType())
        return a == b;
    // Values of different types are compared in the default's type, so the text "5" equals the
    // number 5; a failed conversion counts as different.
    QVariant converted = a;
    return converted.convert(b.metaType()) && converted == b;
}
}

QVariant clsPropertyBag::readProperty(const QString& key, const QVariant& defaultValue) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd() || !found->isValid())
        return defaultValue;
    if (!defaultValue.isValid() || found->metaType() == defaultValue.metaType())
        return *found;
    // A stored text must read wholly as the default's type; "12abc" is no number.
    QVariant value = *found;
    if (!value.canConvert(defaultValue.metaType()) || !value.convert(defaultValue.metaType()))
        return defaultValue;
    // Qt converts nearly any non-empty text to true, so without this check a stored "maybe" would
    // read as true instead of giving the default.
    if (found->typeId() == QMetaType::QString && defaultValue.typeId() == QMetaType::Bool) {
        const QString text = found->toString().trimmed().toLower();
        if (text != u"true" && text != u"false" && text != u"1" && text != u"0")
            return defaultValue;
    }
    return value;
}

void clsPropertyBag::writeProperty(const QString& key, const QVariant& value, const QVariant& defaultValue)
{
    if (defaultValue.isValid() && sameValue(value, defaultValue))
        m_values.remove(key);
    else
        m_values.insert(key, value);
}

QString clsPropertyBag::joinList(const QStringList& items)
{
    QStringList escaped;
    for (QString item : items) {
        // Backslashes must be doubled first; done after the commas, this would also double the
        // escaping backslashes and the commas would split items again.
        item.replace(u'\\', QStringLiteral("\\\\"));
        item.replace(u',', QStringLiteral("\\,"));
        escaped.append(item);
    }
    return escaped.join(u',');
}

QStringList clsPropertyBag::splitText(const QString& text)
{
    QStringList items;
    if (text.isEmpty())
        return items;
    QString item;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A backslash at the very end has nothing to escape and is kept as an ordinary character.
        if (c == u'\\' && i + 1 < text.size()) {
            item.append(text.at(++i));
        } else if (c == u',') {
            items.append(item);
            item.clear();
        } else {
            item.append(c);
        }
    }
    items.append(item);
    return items;
}
