#include "print/clsTemplateDB.h"

#include "app/modCLShare.h"

bool clsTemplateDB::loadDB()
{
    modCLShare::writeLogLine(QStringLiteral("clsTemplateDB.loadDB: the label-template database is not built yet"), 0);
    return false;
}
