#include "tracking/clsCardSourceList.h"

#include "app/modCLShare.h"
#include "platform/AppLogger.h"

bool clsCardSourceList::loadCardSources()
{
    modCLShare::writeLogLine(QStringLiteral("clsCardSourceList.loadCardSources: card sources are not built yet"), llInfo);
    return false;
}
