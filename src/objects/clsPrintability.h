#pragma once

#include "base/infPersistentObject.h"

#include <memory>

class clsWDOFilter;
class clsWDORecordset;

// When an object prints (criteria 0 always, 1 never, 2 when the current record matches the
// condition filter) and on which print panel (1 colour, 2 black (K), 3 ultraviolet).
class clsPrintability : public infPersistentObject
{
public:
    enum PrintCriteria : int { pcAlways = 0, pcNever = 1, pcWhenRecordMatches = 2 };
    enum PrintPanel : int { ppColour = 1, ppBlack = 2, ppUltraviolet = 3 };

    clsPrintability();

    int getPrintCriteria() const { return m_criteria; }
    void setPrintCriteria(int criteria) { m_criteria = criteria; }
    int getPrintPanel() const { return m_panel; }
    // 0 stores 1.
    void setPrintPanel(int panel) { m_panel = panel == 0 ? int(ppColour) : panel; }
    std::shared_ptr<clsWDOFilter> getConditionFilter() const { return m_filter; }
    std::shared_ptr<clsWDOFilter> getPrintCondition() const { return m_filter; }
    // Copies the filter in; none leaves the condition as it is.
    void setPrintCondition(const clsWDOFilter* filter);
    // True for criteria 0; for criteria 2 when the filter applies to the records' current row.
    bool isObjectPrintable(clsWDORecordset* records) const;

    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsPrintability* other) const;
    QString writeObject() const override;
    void writeObjectTo(QString& out) const override;
    bool readObject(const QString& text) override;
    bool readObjectView(const TaggedTextView& text) override;
    QString getSaveTag() const override { return QStringLiteral("Printability"); }
    QString getClassName() const override { return QStringLiteral("clsPrintability"); }

private:
    int m_criteria = pcAlways;
    std::shared_ptr<clsWDOFilter> m_filter;
    int m_panel = ppColour;
};
