#include "platform/SpecialCharacterTable.h"

namespace SpecialCharacterTable {

int getCharacterCode(const QString& name)
{
    static const char* const names[] = {"NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
                                        "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
                                        "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
    for (int code = 0; code < 32; ++code)
        if (name.compare(QLatin1String(names[code]), Qt::CaseInsensitive) == 0)
            return code;
    if (name.compare(QLatin1String("DEL"), Qt::CaseInsensitive) == 0)
        return 127;
    return -1;
}

} // namespace SpecialCharacterTable
