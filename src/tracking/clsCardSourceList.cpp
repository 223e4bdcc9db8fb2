#include "tracking/clsCardSourceList.h"

#include "app/modCLShare.h"

bool clsCardSourceList::loadCardSources()
{
    modCLShare::writeLogLine(QStringLiteral("clsCardSourceList.loadCardSources: card sources are not built yet"), 0);
    return false;
}
