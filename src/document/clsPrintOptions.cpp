/*
 * Keeps a document's job settings, carries them to and from tagged text, and moves the start cell
 * on after a job. Assigning and reading both go through the setters, so the lower limit on copies
 * holds whichever way a value arrives. The print rules live in an owned list that is filled or
 * emptied but never exchanged.
 */
#include "document/clsPrintOptions.h"

#include "document/clsDocument.h"
#include "platform/TaggedTextSerializer.h"
#include "render/clsDrawContext.h"
#include "util/clsItemDescList.h"

namespace {
const QString kCopies = QStringLiteral("Copies");
const QString kPrintDirection = QStringLiteral("PrintDirection");
const QString kStartPrintingAt = QStringLiteral("StartPrintingAt");
const QString kUpdateStart = QStringLiteral("UpdateStart");
const QString kEnablePrintRules = QStringLiteral("EnablePrintRules");
const QString kPrintRuleList = QStringLiteral("PrintRuleList");
const QString kCrLf = QStringLiteral("\r\n");
} // namespace

// A pointer from getPrintRuleList therefore stays valid as long as the options do.
clsPrintOptions::clsPrintOptions() : m_printRules(std::make_unique<clsItemDescList>()) {}

// Defined here because the owned list's class must be complete where it is deleted; the header
// only declares it.
clsPrintOptions::~clsPrintOptions() = default;

bool clsPrintOptions::updateStartPrintingAt(const clsDrawContext& context)
{
    if (!m_updateStart)
        return false;
    const clsDocument* document = context.getDocument();
    if (!document || !document->getPageSettings())
        return false;
    const int cell = context.getPrintContext().getCellCounter().getCurrent();
    const int cells = document->getPageSettings()->getLabelsPerPage();
    // Keeps the remainder below from dividing by 0.
    if (cells == 0)
        return false;
    // With 10 labels on a sheet, a last cell of 12 gives 3, and a last cell of 10 wraps round to
    // 1.
    m_startPrintingAt = cell % cells + 1;
    return true;
}

void clsPrintOptions::setPrintRuleList(const clsItemDescList* list)
{
    if (list)
        m_printRules->assignObject(list);
    else
        m_printRules->clearList();
}

bool clsPrintOptions::assignObject(const infPersistentObject& other)
{
    const auto* o = dynamic_cast<const clsPrintOptions*>(&other);
    if (!o)
        return false;
    setCopies(o->m_copies);
    setPrintDirection(o->m_printDirection);
    setStartPrintingAt(o->m_startPrintingAt);
    setUpdateStart(o->m_updateStart);
    setEnablePrintRules(o->m_enablePrintRules);
    setPrintRuleList(o->m_printRules.get());
    return true;
}

// isSameAs compares the texts made here, so a setting left out would also drop out of that
// comparison.
QString clsPrintOptions::writeObject() const
{
    const auto& s = TaggedTextSerializer::instance();
    const QStringList items{s.writeValue(kCopies, m_copies), s.writeValue(kPrintDirection, m_printDirection),
                            s.writeValue(kStartPrintingAt, m_startPrintingAt), s.writeBoolean(kUpdateStart, m_updateStart),
                            s.writeBoolean(kEnablePrintRules, m_enablePrintRules),
                            s.writeBlock(kPrintRuleList, m_printRules->writeObject())};
    return s.writeBlock(getSaveTag(), items.join(kCrLf));
}

bool clsPrintOptions::readObject(const QString& text)
{
    const auto& s = TaggedTextSerializer::instance();
    QString own = s.readBlock(text, getSaveTag());
    // Text without the surrounding block is taken as the items themselves.
    if (own.isEmpty())
        own = text;
    // The rules' own items may share names with the options': they are read apart.
    const QString rules = s.readBlock(own, kPrintRuleList);
    s.takeBlock(own, kPrintRuleList);
    // A missing number keeps the current value, while a missing switch is turned off.
    setCopies(s.readInt(own, kCopies, m_copies));
    setPrintDirection(s.readInt(own, kPrintDirection, m_printDirection));
    setStartPrintingAt(s.readInt(own, kStartPrintingAt, m_startPrintingAt));
    setUpdateStart(s.readBoolean(own, kUpdateStart, false));
    setEnablePrintRules(s.readBoolean(own, kEnablePrintRules, false));
    // Emptied first, so text without rules leaves none from before.
    m_printRules->clearList();
    if (!rules.trimmed().isEmpty())
        m_printRules->readObject(rules);
    return true;
}
