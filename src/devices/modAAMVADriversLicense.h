#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class clsTokenValuePairList;

// Driver's-licence and ID-card text in the AAMVA layouts (the three magnetic-stripe tracks, or the
// PDF417 barcode's text) turned into values keyed by scanner field code, written in decimal. The
// first value for a code wins. Pure text work: no device, no message, no state.
namespace modAAMVADriversLicense {

// Empty text: none. Any other text: a list, perhaps empty.
std::unique_ptr<clsTokenValuePairList> parseMagStripeData(const QString& text);
std::unique_ptr<clsTokenValuePairList> parsePDF417Data(const QString& text);

std::unique_ptr<clsTokenValuePairList> parseTrack1(const QString& text);
std::unique_ptr<clsTokenValuePairList> parseTrack1Name(const QString& name);
std::unique_ptr<clsTokenValuePairList> parseTrack1Address(const QString& address);
std::unique_ptr<clsTokenValuePairList> parseTrack2(const QString& text, const QString& jurisdiction);
std::unique_ptr<clsTokenValuePairList> parseTrack2Dates(const QString& dates);
// The printed form of the licence digits of a jurisdiction; none when a segment is not a number.
std::optional<QString> rebuildLicenseNumber(const QString& digits, const QString& jurisdiction);
std::unique_ptr<clsTokenValuePairList> parseTrack3(const QString& text);
QStringList getPDF417DataElements(const QString& text);
std::unique_ptr<clsTokenValuePairList> parsePDF417DataElement(const QString& element);
QString formatPDF417Date(const QString& value);

} // namespace modAAMVADriversLicense
