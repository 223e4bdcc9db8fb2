/*
 * Turns numeric field codes into the names under which the passport reader's library may report
 * them, and keeps one display switch as tagged text. The name table is constant and shared by all
 * instances, so the risk factor flag is the only state an object holds and the only thing saved.
 * Names for a code are meant to be asked for by rising index from 0, with an empty string marking
 * the end.
 */
#include "devices/AssureTecReaderSettings.h"

#include "platform/TaggedTextSerializer.h"

#include <QHash>
#include <QStringList>

namespace {
const QString kDisplayRiskFactor = QStringLiteral("DisplayRiskFactor");

// The library's names of each field, the usual one first.
const QHash<int, QStringList>& fieldIds()
{
    // Built on the first call and then reused. Order inside a list matters, because index 0 is
    // tried first. A name can belong to several codes ("Document Number" stands under 23, 26 and
    // 35), so the table cannot be turned round to find a code from a name.
    static const QHash<int, QStringList> ids{
        {0, {"Address Line 1", "Address", "Address 1"}},
        {1, {"Address Line 2", "Address 2"}},
        {2, {"Address Line 3", "Address 3"}},
        {3, {"Address Line 4", "Address 4"}},
        {4, {"Address Line 5", "Address 5"}},
        {5, {"Address Line 6", "Address 6"}},
        {6, {"Audit Information", "Audit"}},
        {7, {"Address City", "City"}},
        {8, {"License Class", "Class"}},
        {9, {"Address County", "County"}},
        {10, {"Issuing State Name", "Issuing Country", "Country"}},
        {11, {"Issuing State Name", "Country (Long)"}},
        {12, {"Issuing State Code", "Country (Short)"}},
        {13, {"CSC"}},
        {14, {"Birth Date", "Date of Birth"}},
        {15, {"Document Class Name", "Document Type"}},
        {16, {"Duplicate"}},
        {17, {"Endorsements"}},
        {18, {"Expiration Date", "Expiration"}},
        {19, {"Eye Color"}},
        {20, {"Fee"}},
        {21, {"Hair Color"}},
        {22, {"Height"}},
        {23, {"Document Number", "ID"}},
        {24, {"Address Country", "Country"}},
        {25, {"Issue Date"}},
        {26, {"License Number", "Document Number"}},
        {27, {"Full Name"}},
        {28, {"Given Name", "First Name"}},
        {29, {"Middle Name"}},
        {30, {"Surname", "Last Name"}},
        {31, {"Name Suffix", "Suffix"}},
        {32, {"Nationality Code", "Nationality"}},
        {33, {"Nationality Name", "Nationality (Long)"}},
        {34, {"Original"}},
        {35, {"Passport Number", "Document Number"}},
        {36, {"Personal Number"}},
        {37, {"Restrictions", "Restriction"}},
        {38, {"Sex"}},
        {39, {"Side"}},
        {40, {"Signature Number"}},
        {41, {"Social Security Number"}},
        {42, {"Address State", "State"}},
        {43, {"Text Line 1"}},
        {44, {"Text Line 2"}},
        {45, {"Text Line 3"}},
        {46, {"Type"}},
        {47, {"Version"}},
        {48, {"Weight"}},
        {49, {"Address Postal Code", "Postal Code"}},
        {50, {"Document Image"}},
        {51, {"Photo"}},
        {52, {"Signature"}},
        {53, {"Name Prefix", "Prefix"}},
    };
    return ids;
}
} // namespace

QString AssureTecReaderSettings::writeSettings() const
{
    return TaggedTextSerializer::instance().writeBoolean(kDisplayRiskFactor, m_displayRiskFactor);
}

void AssureTecReaderSettings::readSettings(const QString& text)
{
    // The fallback is a fixed false and not the current flag, so reading replaces whatever was set
    // before.
    m_displayRiskFactor = TaggedTextSerializer::instance().readBoolean(text, kDisplayRiskFactor, false);
}

QString AssureTecReaderSettings::getFieldId(int fieldCode, int index) const
{
    // Both lookups fall back to an empty value: code 10 gives "Country" at index 2 and nothing at
    // index 3, and an unknown code such as 54 gives nothing at any index.
    return fieldIds().value(fieldCode).value(index);
}
