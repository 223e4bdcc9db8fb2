/*
 * Decides how a document is sent to the printer, prints rich text with a signature, and checks
 * records against print rules. The rule test, the current location and the updates after printing
 * come from functions installed from outside, so they must be set before their answers mean
 * anything. Rule checks fetch the enabled rule list from the document's options and run each item
 * through the installed test. Checking several records is left to a verification dialog, or to the
 * verifier run directly when no window is wanted.
 */
#include "print/modPrint.h"

#include "base/infPrintTarget.h"
#include "base/modCLShare.h"
#include "base/modDialogs.h"
#include "data/core/clsWDORecordset.h"
#include "data/session/clsWDOSession.h"
#include "document/clsDocument.h"
#include "document/clsEditHistory.h"
#include "document/clsPrintOptions.h"
#include "document/clsPrinterSettings.h"
#include "platform/DrawSurface.h"
#include "print/clsPrintRuleVerifier.h"
#include "util/clsItemDesc.h"
#include "util/clsItemDescList.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextDocument>

#include <cmath>
#include <exception>
#include <memory>

namespace modPrint {
namespace {
constexpr int kErrRuleTest = 1001;

// The installed functions live in function-local statics, created on first use. A setter called
// while another source file's globals are being initialised therefore finds its target ready,
// whatever the order.
RuleTest& ruleTest()
{
    static RuleTest test;
    return test;
}

std::function<int()>& currentLocationProvider()
{
    static std::function<int()> provider;
    return provider;
}

PrintUpdatesProvider& printUpdatesProvider()
{
    static PrintUpdatesProvider provider;
    return provider;
}

// One rule of the list for the current record: isRule false for an item that is no rule.
// A rule that cannot be evaluated counts as broken.
bool isRuleTrue(const clsItemDesc& descriptor, clsWDORecordset& recordset, int locationId, bool& isRule)
{
    const auto item = descriptor.getItem();
    // Without an item or an installed test there is no verdict. That gives isRule false and a
    // result of true, which the caller skips.
    const std::optional<bool> verdict =
        item && ruleTest() ? ruleTest()(*item, recordset, locationId) : std::optional<bool>();
    isRule = verdict.has_value();
    return !verdict || *verdict;
}
} // namespace

void setRuleTest(RuleTest test) { ruleTest() = std::move(test); }
void setCurrentLocationProvider(std::function<int()> provider) { currentLocationProvider() = std::move(provider); }
void setPrintUpdatesProvider(PrintUpdatesProvider provider) { printUpdatesProvider() = std::move(provider); }

// The result is an empty function when no provider is installed, so test it before calling it.
RecordPrintedUpdate getPrintUpdates(const clsWDOSession& session)
{
    return printUpdatesProvider() ? printUpdatesProvider()(session) : RecordPrintedUpdate();
}

int getCurrentLocationID() { return currentLocationProvider() ? currentLocationProvider()() : 0; }

// The returned pointer shares ownership of the options object while pointing at its list, so the
// options stay alive as long as the caller holds it.
std::shared_ptr<clsItemDescList> getEnabledPrintRules(const clsDocument* document)
{
    const auto options = document ? document->getPrintOptions() : nullptr;
    if (!options || !options->getEnablePrintRules() || !options->getPrintRuleList())
        return nullptr;
    // The options own their list; the caller gets it without taking it over.
    return std::shared_ptr<clsItemDescList>(options, options->getPrintRuleList());
}

bool needsBitmapMode(const clsDocument* document)
{
    return document
        && (document->isTranslucent() || document->isPropertyTrue(opGradientFill)
            || document->isPropertyTrue(opMaskedImage));
}

bool getPrintModeFlags(const clsDocument* document, bool& sendBitmap, bool& mirror)
{
    // Both flags are cleared first, so a caller that ignores a false result still reads defined
    // values.
    sendBitmap = false;
    mirror = false;
    const auto settings = document ? document->getPrinterSettings() : nullptr;
    if (!settings)
        return false;
    // A translucent document in automatic mode gives sendBitmap true and mirror false. Native mode
    // reaches the default and leaves both false.
    switch (settings->getPrintMode()) {
    case clsPrinterSettings::pmAutomatic: sendBitmap = needsBitmapMode(document); break;
    case clsPrinterSettings::pmBitmap: sendBitmap = true; break;
    case clsPrinterSettings::pmInvertedBitmap:
        sendBitmap = true;
        mirror = true;
        break;
    default: break;
    }
    return true;
}

bool isNativeCommandMode(const clsDocument* document)
{
    const auto settings = document ? document->getPrinterSettings() : nullptr;
    return settings && settings->getPrintMode() == clsPrinterSettings::pmNative && needsBitmapMode(document);
}

void setBitmapPrintMode(clsDocument* document)
{
    const auto settings = document ? document->getPrinterSettings() : nullptr;
    if (!settings)
        return;
    settings->setPrintMode(clsPrinterSettings::pmBitmap);
    if (const auto history = document->getDocumentHistory())
        history->markChanged();
}

bool initializePrinter(infPrintTarget* printer)
{
    if (!printer)
        return false;
    // A job that is already open is reused and only gets a new page.
    if (!printer->isJobOpen() && !printer->startJob(QStringLiteral("Document")))
        return false;
    // A failure here leaves the job open; printTextDocumentWithSignature aborts it for that
    // reason.
    return printer->startPage();
}

bool printTextDocumentWithSignature(infPrintTarget* printer, const QTextDocument* text, const QImage& signature)
{
    if (!printer || !text)
        return false;
    if (!initializePrinter(printer)) {
        printer->abortJob();
        return false;
    }
    const auto surface = printer->getSurface();
    QPainter* painter = surface ? surface->painter() : nullptr;
    if (!painter) {
        printer->abortJob();
        return false;
    }
    // One inch of margin on every side, in the device's pixels.
    const double dpiX = surface->dotsPerInchX();
    const double dpiY = surface->dotsPerInchY();
    // At 300 dots per inch on a surface of 2550 by 3300 pixels, the area starts at 300, 300 and
    // measures 1950 by 2700.
    const QRectF area(dpiX, dpiY, surface->pixelWidth() - 2 * dpiX, surface->pixelHeight() - 2 * dpiY);
    if (area.width() <= 0 || area.height() <= 0) {
        printer->abortJob();
        return false;
    }
    // Layout settings change the document, so they are made on a clone and the caller's text stays
    // as it was.
    std::unique_ptr<QTextDocument> copy(text->clone());
    // Ties the layout to the printer's resolution; otherwise fonts would be measured for another
    // device and the page breaks would not fit the area.
    copy->documentLayout()->setPaintDevice(painter->device());
    copy->setPageSize(area.size());
    const int pages = std::max(1, copy->pageCount());
    for (int page = 0; page < pages; ++page) {
        // The first page was opened by initializePrinter, so only later ones end a page and start
        // another.
        if (page > 0 && !(printer->endPage() && printer->startPage())) {
            printer->abortJob();
            return false;
        }
        QPainter* p = printer->getSurface()->painter();
        p->save();
        // Shifts the wanted slice of the text to the top margin. With a top of 300 and a height of
        // 2700, page index 1 moves by -2400, so text at 2700 lands at 300.
        p->translate(area.left(), area.top() - page * area.height());
        const QRectF clip(0, page * area.height(), area.width(), area.height());
        copy->drawContents(p, clip);
        p->restore();
    }
    if (!signature.isNull()) {
        // The bottom of the text on the last page.
        const double used = copy->documentLayout()->documentSize().height() - (pages - 1) * area.height();
        // The cap keeps the start within the text area. With 600 pixels used and a top of 300, the
        // signature starts at 900.
        double y = area.top() + std::min(used, area.height());
        // Dots per metre times 0.0254 gives dots per inch; an image without a resolution is taken
        // as 96.
        const double imageDpiX = signature.dotsPerMeterX() > 0 ? signature.dotsPerMeterX() * 0.0254 : 96.0;
        const double imageDpiY = signature.dotsPerMeterY() > 0 ? signature.dotsPerMeterY() * 0.0254 : 96.0;
        // Keeps the image's physical size: 192 pixels at 96 per inch become 600 at 300 per inch,
        // both two inches.
        const QSizeF size(signature.width() * dpiX / imageDpiX, signature.height() * dpiY / imageDpiY);
        // On a page 3300 pixels high with a 300 pixel margin, a signature may end at 3000 at the
        // latest.
        if (y + size.height() > surface->pixelHeight() - dpiY) {
            if (!(printer->endPage() && printer->startPage())) {
                printer->abortJob();
                return false;
            }
            y = dpiY;
        }
        printer->getSurface()->painter()->drawImage(QRectF(QPointF(dpiX, y), size), signature);
    }
    if (!printer->endPage() || !printer->endJob()) {
        printer->abortJob();
        return false;
    }
    return true;
}

// Without rules or an open recordset there is nothing to refuse, so the answer is true with an
// empty message. Otherwise every position is visited, counting from 1, so the message names all
// violated rules and not just the first.
bool canRecordBePrinted(const clsItemDescList* ruleList, clsWDORecordset* recordset, int locationId,
                        QString& message)
{
    message.clear();
    if (!ruleList || !recordset || !recordset->isRecordsetOpen())
        return true;
    QStringList violated;
    for (int position = 1; position <= ruleList->getNumberOfItemDescs(); ++position) {
        const auto descriptor = ruleList->getItemDescAtPosition(position);
        if (!descriptor)
            continue;
        bool isRule = false;
        // isRule is filled in by the call on the left, so it must be tested after it.
        if (isRuleTrue(*descriptor, *recordset, locationId, isRule) || !isRule)
            continue;
        violated << descriptor->getName();
    }
    message = violated.join(QStringLiteral(", "));
    return violated.isEmpty();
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
    // rules stays in scope through this call and keeps the list alive behind the raw pointer.
    // Without a session the recordset is null and the record passes.
    return canRecordBePrinted(rules.get(), session ? session->getRecordset().get() : nullptr, getCurrentLocationID(),
                              message);
}

// A null document stops printing here, whereas the check of the current record lets it pass. When
// no check is needed, failedPrintIDs keeps what it held.
bool checkPrintRulesForMultipleRecords(const std::shared_ptr<clsDocument>& document,
                                       const QString& uniqueIdColumn, QList<QVariant>& failedPrintIDs)
{
    if (!document)
        return false;
    if (!document->isLinkedWithDB() || !getEnabledPrintRules(document.get()))
        return true;
    return modDialogs::showPrintRuleVerifyDialog(document, uniqueIdColumn, failedPrintIDs);
}

// The order matters: the verifier is initialised, run, then confirmed unless the run has already
// closed it. Only after that are the failed IDs and the decision read.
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
