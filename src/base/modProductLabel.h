/*
 * Declares getters that each return a QString by value; two of them are given the product code to
 * answer for, while the others take no argument and leave that choice to their implementation.
 */
#pragma once

#include <QString>

// Product names, captions and the addresses of the maker's web pages.
namespace modProductLabel {
QString productLabelForCode(int productCode);
QString getProductLabel();
QString getApplicationTitle();
QString getCompactProductLabel();
QString getDesignFilesCaption();
QString getCompanyFilesCaption();
QString getDesignerProductLabel();
QString getDesignerExecutableName();
QString getProductFamilyName(int productCode);
QString getProgramCredit();
QString getCompanyAddressText();
QString getWebSiteAddress();
QString getProductHomePage();
QString getContactAddress();
QString getUpdatesPageAddress();
QString getDownloadsPageAddress();
QString getVersionFileAddress();
QString getServerUpgradePageAddress();
}
