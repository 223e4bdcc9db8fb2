#include "print/clsTemplateDB.h"

#include "base/modCLShare.h"
#include "platform/AppLogger.h"

bool clsTemplateDB::loadDB()
{
    modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: the label-template database is not built yet"), llInfo);
    return false;
}
