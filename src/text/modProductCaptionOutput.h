#pragma once

#include <QString>
#include <QVariant>

// The captions of the chart view, the notification e-mail settings, the record filter dialogs,
// the record screen and import settings, the devices, templates, barcodes and the designer's
// About item.
namespace modProductCaption {

// Chart titles 8 to 11 of the report center.
QString captionRegistrationsByDate();
QString captionRegistrationsByHour();
QString captionCardsPrintedByDate();
QString captionCardsPrintedByHour();

// E-mail. The instructions of the notification dialog: kind 0 to 4 (check-in, check-out,
// absent, tardy, registration); any other kind gives empty text.
QString captionEmailNotificationInstructions(int notificationKind, bool calendarInvitation);
QString captionRecipientFromDatabaseField();
QString captionEmailFieldLabel();
QVariant captionEmailNotificationSetupNote();

// Filters, alerts and action rules.
QString captionSelectEntities();
QString captionEntitiesMatchingFilter();
QString captionEntitiesPlural();
// Ends with two line breaks and "Error: "; the editor appends the command's error text.
QString captionFilterNotValid();
QString captionBlank();

// Record screen and import settings.
QVariant captionImageLoaded();
// True (a null value counts as false): the cardholder wording; otherwise the label with its mnemonic.
QString captionMapImportFields(const QVariant& forCardholders);

// Devices.
QString captionTouchscreenSignature();
QString captionRiskFactor();
QString captionDatabaseFieldHeader();
QString captionScannerFieldHeader();

// Templates, barcodes and the designer.
QString captionLabelSizeTitle();
QString captionPageSizeTitle();
// 0 "Standard", 1 "Extended"; any other code an empty value.
QVariant captionBarcodeStyleName(int styleCode);
QString captionAboutProduct();

} // namespace modProductCaption
