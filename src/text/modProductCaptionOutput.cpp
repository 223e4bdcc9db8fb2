/*
 * Supplies captions for charts, e-mail notifications, filters, imports, devices and barcodes.
 * Plain texts go straight to translation, while texts with nouns in braces first take the
 * edition's nouns. Where a caption is put together from parts, the joining is done before the
 * lookup, so the whole sentence is translated as one; the colon of the e-mail field label is the
 * exception and is added afterwards.
 */
#include "text/modProductCaptionOutput.h"

#include "base/modProductLabel.h"
#include "text/modL10.h"
#include "text/modProductCaption.h"

namespace modProductCaption {

namespace {
QString tr(const QString& text, const QVariantList& args = {}) { return modL10::translate(text, args); }
// There is no argument list here, since the captions that use this helper have nouns in braces but
// no <ST> marks.
QString trNouns(const char* text) { return modL10::translate(fillEditionNouns(QString::fromUtf8(text))); }
} // namespace

QString captionRegistrationsByDate() { return tr(QStringLiteral("Registrations By Date")); }
QString captionRegistrationsByHour() { return tr(QStringLiteral("Registrations By Hour")); }
QString captionCardsPrintedByDate() { return trNouns("{Cards} Printed By Date"); }
QString captionCardsPrintedByHour() { return trNouns("{Cards} Printed By Hour"); }

// Joins a lead, an ending chosen by kind and the sentence about the server settings. Kind 0
// without a calendar invitation begins "The software can send an e-mail notification when a person
// checks in." Five kinds and two leads make ten different texts for the translator, so changing
// one fragment changes the lookup text of several.
QString captionEmailNotificationInstructions(int notificationKind, bool calendarInvitation)
{
    const QString settings = QStringLiteral("The e-mail server must be configured in the Quendel Server Settings.");
    QString ending;
    switch (notificationKind) {
    case 0: ending = QStringLiteral("when a person checks in. ") + settings; break;
    case 1: ending = QStringLiteral("when a person checks out. ") + settings; break;
    case 2: ending = QStringLiteral("when a person is marked absent. ") + settings; break;
    case 3: ending = QStringLiteral("when a person is marked tardy. ") + settings; break;
    case 4: ending = QStringLiteral("when the <ST> task has completed. ") + settings; break;
    // An unknown kind leaves here, before the lead is built, so no half sentence reaches the
    // translator.
    default: return {};
    }
    const QString lead = QStringLiteral("The software can send an e-mail ")
                         + (calendarInvitation ? QStringLiteral("calendar reminder ") : QStringLiteral("notification "));
    // Only the ending of kind 4 has an <ST> mark, so only that call passes the registration task's
    // caption.
    return notificationKind == 4 ? tr(lead + ending, {captionTaskName(1)}) : tr(lead + ending);
}

QString captionRecipientFromDatabaseField() { return tr(QStringLiteral("Get recipient's e-mail address from a database field")); }
// The colon stays out of the looked-up text, so the translation entry is the bare "E-mail Field".
QString captionEmailFieldLabel() { return tr(QStringLiteral("E-mail Field")) + QLatin1Char(':'); }

QVariant captionEmailNotificationSetupNote()
{
    return tr(QStringLiteral("E-mail notifications may be sent when actions occur such as when people arrive, or e-mails can "
                             "be sent that contain information generated in the Report Center. Configure the e-mail server "
                             "below."));
}

QString captionSelectEntities() { return trNouns("Select {Entities}"); }
QString captionEntitiesMatchingFilter() { return trNouns("{Entities} Matching Following Filter"); }
QString captionEntitiesPlural() { return trNouns("{Entities}"); }

QString captionFilterNotValid()
{
    // The line breaks and "Error: " belong to the text that is looked up, so a translation entry
    // has to carry them as well.
    return tr(QStringLiteral("The filter is not valid. Please review the specified parameters and comparisons.\r\n\r\nError: "));
}

QString captionBlank() { return tr(QStringLiteral("Blank")); }
QVariant captionImageLoaded() { return tr(QStringLiteral("Image Loaded")); }

QString captionMapImportFields(const QVariant& forCardholders)
{
    // The ampersand, the asterisk and the colon are part of the second text and of its lookup.
    return forCardholders.toBool() ? tr(QStringLiteral("Map cardholder database fields to import database fields"))
                                   : tr(QStringLiteral("&Map existing database fields to import database fields*:"));
}

QString captionTouchscreenSignature() { return tr(QStringLiteral("Touchscreen Signature")); }
QString captionRiskFactor() { return tr(QStringLiteral("Risk Factor")); }
QString captionDatabaseFieldHeader() { return tr(QStringLiteral("Database Field")); }
QString captionScannerFieldHeader() { return tr(QStringLiteral("Scanner Field")); }
QString captionLabelSizeTitle() { return tr(QStringLiteral("Label")); }
QString captionPageSizeTitle() { return tr(QStringLiteral("Page")); }

QVariant captionBarcodeStyleName(int styleCode)
{
    if (styleCode == 0)
        return tr(QStringLiteral("Standard"));
    if (styleCode == 1)
        return tr(QStringLiteral("Extended"));
    // The value is invalid here, not an empty string, so a caller can test it with isValid.
    return {};
}

// The product label is passed as an argument, which keeps the translated sentence independent of
// the product's name.
QString captionAboutProduct() { return tr(QStringLiteral("About <ST>"), {modProductLabel::getProductLabel()}); }

} // namespace modProductCaption
