/*
 * Keeps token/value pairs in order and finds, compares, copies and saves them. Methods that take a
 * token get its position from findToken and pass it to their index counterparts, which answer for
 * a position without a pair. Single adds, appended lists, assigned lists and sublists go through
 * addTokenValuePair, where the rule on repeated tokens is applied, so that flag has to be set
 * before the pairs are added. Reading saved text fills the array list directly and does not apply
 * the rule.
 */
#include "util/clsTokenValuePairList.h"

#include "base/modCLShare.h"
#include "base/modClasses.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/recordset/AdoTypes.h"

#include <QDateTime>

RALLYON_REGISTER_CLASS(clsTokenValuePairList);

namespace {
// Booleans count as numbers here, so that valuesMatch compares them by value with the other
// numeric types.
bool isNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool: case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong:
    case QMetaType::ULongLong: case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long:
    case QMetaType::ULong: case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
    case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant& v)
{
    const int id = v.metaType().id();
    return id == QMetaType::QDateTime || id == QMetaType::QDate || id == QMetaType::QTime;
}

// A boolean counts as the number it stands for (true is -1), as values of any kind compare.
double numberOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    return v.toDouble();
}

// Values of any kind: numbers by value, texts with case respected, an empty value equal to 0 and
// the empty text, a number never equal to a text; a null value is never a difference.
bool valuesMatch(const QVariant& a, const QVariant& b)
{
    // Null is settled first, so it matches an empty value, a number or a text alike.
    if (Ado::isNullVariant(a) || Ado::isNullVariant(b))
        return true;
    // From here at least one side is empty. Empty matches 0, false and the empty text, but not 5,
    // "x" or a date.
    if (!a.isValid() || !b.isValid()) {
        const QVariant& other = a.isValid() ? a : b;
        if (!other.isValid())
            return true;
        if (isNumber(other))
            return numberOf(other) == 0.0;
        if (other.metaType().id() == QMetaType::QString)
            return other.toString().isEmpty();
        return false;
    }
    // One numeric side is enough to decide: 5 and the text "5" differ, while true and -1 match
    // because numberOf turns both into -1.0.
    if (isNumber(a) || isNumber(b))
        return isNumber(a) && isNumber(b) && numberOf(a) == numberOf(b);
    if (isDate(a) || isDate(b))
        return isDate(a) && isDate(b) && a.toDateTime() == b.toDateTime();
    return a.toString() == b.toString();
}
} // namespace

clsTokenValuePairList::clsTokenValuePairList(std::initializer_list<Entry> entries)
{
    for (const Entry& e : entries)
        addTokenValuePair(e.first, e.second);
}

// Walks the list from position 1, so a lookup costs time in proportion to its length, and with
// repeated tokens the later ones are not reached.
int clsTokenValuePairList::findToken(const QString& token) const
{
    const int n = getNumberOfTokenValuePairs();
    for (int i = 1; i <= n; ++i) {
        const auto pair = getTokenValuePairAtIndex(i);
        if (pair && pair->getToken().compare(token, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

bool clsTokenValuePairList::addTokenValuePair(const QString& token, const QVariant& value)
{
    // The search ignores case, so after "Name" an added "NAME" is refused and the first value
    // stays.
    if (!m_allowDuplicateTokens && findToken(token) > 0)
        return false;
    return m_pairs.add(std::make_shared<clsTokenValuePair>(token, value));
}

bool clsTokenValuePairList::addTokenValuePairObject(const clsTokenValuePair* pair)
{
    return pair && addTokenValuePair(pair->getToken(), pair->getValue());
}

bool clsTokenValuePairList::removeTokenValuePair(const QString& token)
{
    const int i = findToken(token);
    // The position is tested first, so an unknown token answers false without touching the list.
    return i > 0 && m_pairs.remove(i);
}

bool clsTokenValuePairList::removeNullValuePairs()
{
    // Goes from the last pair to the first, because a removal moves the later pairs down. With
    // pairs 2 and 3 both empty, a forward walk would remove 2, find the old 3 now at 2 and step
    // past it.
    for (int i = getNumberOfTokenValuePairs(); i >= 1; --i) {
        const auto pair = getTokenValuePairAtIndex(i);
        if (!pair || pair->isValueEmpty())
            m_pairs.remove(i);
    }
    return true;
}

clsTokenValuePairList::PairPtr clsTokenValuePairList::getTokenValuePair(const QString& token) const
{
    return getTokenValuePairAtIndex(findToken(token));
}

// The sublist follows the order of the requested tokens and takes their spelling. A token not
// found here still gets a pair, holding empty text, and a token requested twice appears once
// because the new list has the default rule.
std::unique_ptr<clsTokenValuePairList> clsTokenValuePairList::getSublistForTokens(const QStringList* tokens) const
{
    if (!tokens)
        return nullptr;
    auto sublist = std::make_unique<clsTokenValuePairList>();
    for (const QString& token : *tokens)
        sublist->addTokenValuePair(token, getValueForToken(token));
    return sublist;
}

QString clsTokenValuePairList::getTokenAtIndex(int index) const
{
    const auto pair = getTokenValuePairAtIndex(index);
    return pair ? pair->getToken() : QString();
}

QVariant clsTokenValuePairList::getValueAtIndex(int index) const
{
    const auto pair = getTokenValuePairAtIndex(index);
    // A position without a pair gives empty text, not an invalid value. By the value alone a
    // missing token thus looks like one that holds empty text; doesTokenExist tells them apart.
    return pair ? pair->getValue() : QVariant(QString());
}

bool clsTokenValuePairList::setValueAtIndex(int index, const QVariant& value)
{
    const auto pair = getTokenValuePairAtIndex(index);
    if (!pair)
        return false;
    pair->setValue(value);
    return true;
}

QVariant clsTokenValuePairList::getValueForToken(const QString& token) const
{
    return getValueAtIndex(findToken(token));
}

bool clsTokenValuePairList::setValueForToken(const QString& token, const QVariant& value)
{
    return setValueAtIndex(findToken(token), value);
}

QStringList clsTokenValuePairList::getTokens(bool skipEmpty) const
{
    QStringList tokens;
    for (int i = 1; i <= getNumberOfTokenValuePairs(); ++i)
        if (const auto pair = getTokenValuePairAtIndex(i); pair && !(skipEmpty && pair->isValueEmpty()))
            tokens << pair->getToken();
    return tokens;
}

// Uses the same filter as getTokens, so with the same skipEmpty the two results line up entry by
// entry.
QVariantList clsTokenValuePairList::getValues(bool skipEmpty) const
{
    QVariantList values;
    for (int i = 1; i <= getNumberOfTokenValuePairs(); ++i)
        if (const auto pair = getTokenValuePairAtIndex(i); pair && !(skipEmpty && pair->isValueEmpty()))
            values << pair->getValue();
    return values;
}

// Tells whether the pairs of the other list are all matched here; further pairs in this list do
// not matter. With A=1 and B=2 here, a list holding only a=1 is found. An absent or empty list
// answers false, and for a repeated token the first value here is the one compared.
bool clsTokenValuePairList::doesTokenValueListExist(const clsTokenValuePairList* other) const
{
    if (!other || other->getNumberOfTokenValuePairs() == 0)
        return false;
    for (int i = 1; i <= other->getNumberOfTokenValuePairs(); ++i) {
        const auto pair = other->getTokenValuePairAtIndex(i);
        if (!pair) {
            modCLShare::reportError(QStringLiteral("clsTokenValuePairList.doesTokenValueListExist"), 91,
                                    QStringLiteral("Object variable not set"));
            return false;
        }
        if (!valuesMatch(getValueForToken(pair->getToken()), pair->getValue()))
            return false;
    }
    return true;
}

bool clsTokenValuePairList::clearTokenValuePairs()
{
    m_pairs.clear();
    return true;
}

// A pair refused as a repeat is passed over without notice: appending A=9 and C=3 to a list with
// A=1 that allows no repeats leaves A=1, adds C=3 and answers true.
bool clsTokenValuePairList::appendTokenValuePairList(const clsTokenValuePairList* other)
{
    if (!other)
        return false;
    // A list appended to itself adds each of its pairs once.
    const int n = other->getNumberOfTokenValuePairs();
    for (int i = 1; i <= n; ++i)
        addTokenValuePairObject(other->getTokenValuePairAtIndex(i).get());
    return true;
}

void clsTokenValuePairList::assignObject(const clsTokenValuePairList* other)
{
    // Must come before the clearing below, which would otherwise empty the source as well.
    if (other == this)
        return;
    // The rule is taken over before the pairs, or repeated tokens that the source allows would be
    // dropped while appending. With no source the rule stays as it is and the list ends up empty.
    if (other)
        m_allowDuplicateTokens = other->m_allowDuplicateTokens;
    clearTokenValuePairs();
    appendTokenValuePairList(other);
}

bool clsTokenValuePairList::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsTokenValuePairList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

QString clsTokenValuePairList::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(), s.writeBoolean(QStringLiteral("AllowDuplicateTokens"), m_allowDuplicateTokens)
                                          + m_pairs.writeObject());
}

bool clsTokenValuePairList::readObject(const QString& text)
{
    // Empty text counts as success and leaves the present pairs and the rule untouched.
    if (text.isEmpty())
        return true;
    const auto& s = TaggedTextSerializer::instance();
    m_allowDuplicateTokens = s.readBoolean(text, QStringLiteral("AllowDuplicateTokens"), false);
    return m_pairs.readObject(s.readBlock(text, m_pairs.getSaveTag()));
}
