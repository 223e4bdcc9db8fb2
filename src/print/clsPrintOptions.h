#pragma once

#include "document/clsKeptSection.h"

// A document's print options (copies, print direction, start position, print rules). Until the
// print engine reads them, their stored text is kept as it is.
class clsPrintOptions : public clsKeptSection
{
public:
    QString getSaveTag() const override { return QStringLiteral("PrintOptions"); }
    QString getClassName() const override { return QStringLiteral("clsPrintOptions"); }
};
