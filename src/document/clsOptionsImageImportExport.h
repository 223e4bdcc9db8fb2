#pragma once

#include "document/clsKeptSection.h"

// A document's image import and export options. Until the options are built, their stored text is
// kept as it is.
class clsOptionsImageImportExport : public clsKeptSection
{
public:
    QString getSaveTag() const override { return QStringLiteral("OptionsImageExport"); }
    QString getClassName() const override { return QStringLiteral("clsOptionsImageImportExport"); }
};
