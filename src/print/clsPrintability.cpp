/*
 * Decides whether an object goes on the print for the current record, and saves, loads, copies and
 * compares that rule. A criteria number picks the case, a filter is consulted for the record case,
 * and a panel number travels along with them without affecting the answer here.
 */
#include "print/clsPrintability.h"

#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "objects/modGeometryText.h"
#include "platform/TaggedTextSerializer.h"

namespace {
const QString kCriteria = QStringLiteral("PrintCriteria");
const QString kPanel = QStringLiteral("PrintPanel");
const QString kCrLf = QStringLiteral("\r\n");
}

clsPrintability::clsPrintability() : m_filter(std::make_shared<clsWDOFilter>()) {}

bool clsPrintability::isObjectPrintable(clsWDORecordset* records) const
{
    switch (m_criteria) {
    case pcAlways: return true;
    case pcWhenRecordMatches: return records && records->doesFilterApplyToCurrentRow(m_filter.get());
    // A criteria number outside the two cases above, such as one loaded from a saved text, keeps
    // the object off the print.
    default: return false;
    }
}

bool clsPrintability::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsPrintability*>(&other);
    if (!o)
        return false;
    m_criteria = o->m_criteria;
    // The filter's content is copied into this object's own filter, so the two can be edited apart
    // afterwards.
    m_filter->assignObject(*o->m_filter);
    m_panel = o->m_panel;
    return true;
}

QString clsPrintability::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    return s.writeBlock(getSaveTag(),
                        s.writeValue(kCriteria, m_criteria) + m_filter->writeObject() + kCrLf + s.writeValue(kPanel, m_panel));
}

bool clsPrintability::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    // The filter's own items are read from its block alone; the printability's outside it.
    QString own = s.readBlock(text, getSaveTag());
    if (own.isEmpty())
        own = text;
    const QString filter = s.takeBlock(own, m_filter->getSaveTag());
    // An item absent from the text leaves the current value as it was.
    if (const auto v = modGeometryText::readWholeNumber(own, kCriteria))
        m_criteria = *v;
    if (const auto v = modGeometryText::readWholeNumber(own, kPanel))
        setPrintPanel(*v);
    if (!filter.isEmpty())
        m_filter->readObject(filter);
    return true;
}

bool clsPrintability::isSameAs(const clsPrintability* other) const
{
    return other && other->m_criteria == m_criteria && other->m_panel == m_panel
        && m_filter->isSameAs(other->m_filter.get());
}
