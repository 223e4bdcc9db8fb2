/*
 * Decides whether an object prints, and stores that decision as a criterion, a condition filter
 * and a panel number. The filter is created with the object and afterwards only changed in place,
 * so pointers handed out by the getters keep showing the current condition. Only the
 * record-matching criterion consults the filter, but copying, comparing and storing include it in
 * every case.
 */
#include "objects/clsPrintability.h"

#include "base/modGeometryText.h"
#include "data/core/clsWDORecordset.h"
#include "data/query/clsWDOFilter.h"
#include "platform/TaggedTextSerializer.h"
#include "platform/TaggedTextWriter.h"

namespace {
const QString kCriteria = QStringLiteral("PrintCriteria");
const QString kPanel = QStringLiteral("PrintPanel");
const QString kInKPanel = QStringLiteral("PrintInKPanel");
const QString kCrLf = QStringLiteral("\r\n");
}

clsPrintability::clsPrintability() : m_filter(std::make_shared<clsWDOFilter>()) {}

bool clsPrintability::isObjectPrintable(clsWDORecordset* records) const
{
    switch (m_criteria) {
    case pcAlways: return true;
    // Without records there is no row to match, so the object does not print. The default branch
    // covers the never criterion and also unknown numbers, which reading stores unchecked.
    case pcWhenRecordMatches: return records && records->doesFilterApplyToCurrentRow(m_filter.get());
    default: return false;
    }
}

bool clsPrintability::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsPrintability*>(&other);
    if (!o)
        return false;
    m_criteria = o->m_criteria;
    m_filter->assignObject(*o->m_filter);
    m_panel = o->m_panel;
    return true;
}

QString clsPrintability::writeObject() const { return writtenText(); }

void clsPrintability::writeObjectTo(QString& out) const
{
    const QString tag = getSaveTag();
    TaggedTextWriter::openBlock(out, tag);
    TaggedTextWriter::appendValue(out, kCriteria, m_criteria);
    m_filter->writeObjectTo(out);
    TaggedTextWriter::appendCrLf(out);
    TaggedTextWriter::appendValue(out, kPanel, m_panel);
    // Older readers know only the K-panel flag, so the K panel is written both ways.
    if (m_panel == ppBlack) {
        TaggedTextWriter::appendCrLf(out);
        TaggedTextWriter::appendBoolean(out, kInKPanel, true);
    }
    TaggedTextWriter::closeBlock(out, tag);
}

bool clsPrintability::readObject(const QString& text) { return readObjectView(TaggedTextView(text)); }

bool clsPrintability::readObjectView(const TaggedTextView& text)
{
    // The filter's own items are read from its block alone; the printability's outside it.
    TaggedTextView own = text.readBlock(getSaveTag());
    if (own.isEmpty())
        own = text;
    const TaggedTextView filter = own.takeBlock(m_filter->getSaveTag());
    // A missing criterion leaves the present one, whereas a missing panel below falls back to
    // colour.
    if (const auto v = modGeometryText::readWholeNumber(own, kCriteria))
        m_criteria = *v;
    // When present, the K flag takes precedence over the panel number. The writer adds it only for
    // panel 2, so panel 3 is restored through its number, and a stored number 0 becomes 1 in
    // setPrintPanel.
    if (own.hasTag(kInKPanel))
        m_panel = own.readBoolean(kInKPanel, false) ? int(ppBlack) : int(ppColour);
    else
        setPrintPanel(own.readInt(kPanel, ppColour));
    if (!filter.isEmpty())
        m_filter->readObjectView(filter);
    return true;
}

void clsPrintability::setPrintCondition(const clsWDOFilter* filter)
{
    if (filter)
        m_filter->assignObject(*filter);
}

bool clsPrintability::isSameAs(const clsPrintability* other) const
{
    // The filters must match even for criteria that never consult them, so two objects that print
    // alike can still count as different.
    return other && other->m_criteria == m_criteria && other->m_panel == m_panel
        && m_filter->isSameAs(other->m_filter.get());
}
