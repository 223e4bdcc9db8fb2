/*
 * Translates between the names, codes and descriptions of the ASCII control characters. Codes 0 to
 * 31 index two parallel tables, while DEL at 127 lies apart from that run and is handled
 * separately in each function.
 */
#include "platform/SpecialCharacterTable.h"

namespace SpecialCharacterTable {

namespace {
// The position is the character code, so the order must not change: entry 29 is GS, and entry 29
// of kDescriptions is Group Separator.
const char* const kNames[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                              "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                              "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
const char* const kDescriptions[] = {
    "Null", "Start of Heading", "Start of Text", "End of Text", "End of Transmission", "Enquiry", "Acknowledge", "Bell",
    "Backspace", "Horizontal Tab", "Line Feed", "Vertical Tab", "Form Feed", "Carriage Return", "Shift Out", "Shift In",
    "Data Link Escape", "Device Control 1", "Device Control 2", "Device Control 3", "Device Control 4",
    "Negative Acknowledge", "Synchronous Idle", "End of Transmission Block", "Cancel", "End of Medium", "Substitute",
    "Escape", "File Separator", "Group Separator", "Record Separator", "Unit Separator"};
constexpr int kDelete = 127;
}

int getCharacterCode(const QString& name)
{
    for (int code = 0; code < 32; ++code)
        if (name.compare(QLatin1String(kNames[code]), Qt::CaseInsensitive) == 0)
            return code;
    if (name.compare(QLatin1String("DEL"), Qt::CaseInsensitive) == 0)
        return kDelete;
    // Zero cannot mean unknown, as it is the code of NUL.
    return -1;
}

// Code 32, the space, is already outside the table.
bool isSpecialChar(int code) { return (code >= 0 && code < 32) || code == kDelete; }

QString getCharacterName(int code)
{
    if (code >= 0 && code < 32)
        return QLatin1String(kNames[code]);
    return code == kDelete ? QStringLiteral("DEL") : QString();
}

QString getCharacterDescription(int code)
{
    if (code >= 0 && code < 32)
        return QLatin1String(kDescriptions[code]);
    return code == kDelete ? QStringLiteral("Delete") : QString();
}

} // namespace SpecialCharacterTable
