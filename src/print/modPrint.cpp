#include "print/modPrint.h"

#include "app/modApp.h"
#include "app/modCLShare.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "dialogs/modDialogs.h"
#include "document/clsDocument.h"
#include "print/clsPrintRuleVerifier.h"
#include "tracking/clsAdminResLocation.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

namespace modPrint {
namespace {
constexpr int kErrRuleTest = 1001;

// One rule of the list for the current record: isRule false for an item that is no rule.
bool isRuleTrue(const clsItemDesc& descriptor, clsWDORecordset& recordset, int locationId, bool& isRule)
{
    Q_UNUSED(descriptor);
    Q_UNUSED(recordset);
    Q_UNUSED(locationId);
    isRule = false;
    return true;
}
} // namespace

int getCurrentLocationID()
{
    const auto location = modApp::getCurrentLocation();
    return location ? location->getID() : 0;
}

std::shared_ptr<clsItemDescList> getEnabledPrintRules(const clsDocument* document)
{
    Q_UNUSED(document);
    return nullptr;
}

bool canRecordBePrinted(const clsItemDescList* ruleList, clsWDORecordset* recordset, int locationId,
                        QString& message)
{
    message.clear();
    if (!ruleList || !recordset || !recordset->isRecordsetOpen())
        return true;
    try {
        QStringList violated;
        for (int position = 1; position <= ruleList->getNumberOfItemDescs(); ++position) {
            const auto descriptor = ruleList->getItemDescAtPosition(position);
            if (!descriptor)
                continue;
            bool isRule = false;
            if (isRuleTrue(*descriptor, *recordset, locationId, isRule) || !isRule)
                continue;
            violated << descriptor->getName();
        }
        message = violated.join(QStringLiteral(", "));
        return violated.isEmpty();
    } catch (const std::exception& e) {
        modCLShare::reportError(QStringLiteral("modPrint.canRecordBePrinted"), kErrRuleTest, QString::fromUtf8(e.what()));
        return false;
    }
}

bool checkPrintRulesForCurrentRecord(clsDocument* document, QString& message)
{
    message.clear();
    if (!document)
        return true;
    const auto rules = getEnabledPrintRules(document);
    if (!rules)
        return true;
    const auto session = document->getWDOSession();
    return canRecordBePrinted(rules.get(), session ? session->getRecordset().get() : nullptr, getCurrentLocationID(),
                              message);
}

bool checkPrintRulesForMultipleRecords(const std::shared_ptr<clsDocument>& document,
                                       const QString& uniqueIdColumn, QList<QVariant>& failedPrintIDs)
{
    if (!document)
        return false;
    if (!document->isLinkedWithDB() || !getEnabledPrintRules(document.get()))
        return true;
    return modDialogs::showPrintRuleVerifyDialog(document, uniqueIdColumn, failedPrintIDs);
}

bool verifyPrintRulesHeadless(const std::shared_ptr<clsDocument>& document, const QString& uniqueIdColumn,
                              QList<QVariant>& failedPrintIDs)
{
    clsPrintRuleVerifier verifier;
    verifier.initialize(document, uniqueIdColumn);
    verifier.run();
    if (!verifier.isClosed())
        verifier.confirm();
    failedPrintIDs = verifier.getFailedPrintIDs();
    return verifier.getProceedWithPrint();
}

} // namespace modPrint
