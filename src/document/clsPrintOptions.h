#pragma once

#include "base/infPersistentObject.h"

#include <memory>

class clsDrawContext;
class clsItemDescList;

// A document's job settings: copies of each record, the order labels fill a sheet, the cell the
// first sheet starts at and whether it advances after each job, and the print rules.
class clsPrintOptions : public infPersistentObject
{
public:
    enum PrintDirection : int { pdAcrossThenDown = 0, pdDownThenAcross = 1 };

    clsPrintOptions();
    ~clsPrintOptions() override;

    // Below 1 stores 1.
    void setCopies(int copies) { m_copies = copies < 1 ? 1 : copies; }
    int getCopies() const { return m_copies; }
    void setPrintDirection(int direction) { m_printDirection = direction; }
    int getPrintDirection() const { return m_printDirection; }
    // Stored as given; the job arithmetic keeps it on the sheet.
    void setStartPrintingAt(int cell) { m_startPrintingAt = cell; }
    int getStartPrintingAt() const { return m_startPrintingAt; }
    // With UpdateStart on, the start cell becomes the cell after the last one the job printed;
    // true when it changed.
    bool updateStartPrintingAt(const clsDrawContext& context);
    void setUpdateStart(bool value) { m_updateStart = value; }
    bool getUpdateStart() const { return m_updateStart; }
    void setEnablePrintRules(bool value) { m_enablePrintRules = value; }
    bool getEnablePrintRules() const { return m_enablePrintRules; }
    // Copies the rules in; none empties them.
    void setPrintRuleList(const clsItemDescList* list);
    clsItemDescList* getPrintRuleList() const { return m_printRules.get(); }

    bool assignObject(const infPersistentObject& other) override;
    bool isSameAs(const clsPrintOptions* other) const { return other && other->writeObject() == writeObject(); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    QString getSaveTag() const override { return QStringLiteral("PrintOptions"); }
    QString getClassName() const override { return QStringLiteral("clsPrintOptions"); }

private:
    int m_copies = 1;
    int m_printDirection = pdAcrossThenDown;
    int m_startPrintingAt = 1;
    bool m_updateStart = false;
    bool m_enablePrintRules = false;
    std::unique_ptr<clsItemDescList> m_printRules;
};
