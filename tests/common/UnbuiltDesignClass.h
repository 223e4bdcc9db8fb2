#pragma once

#include "objects/barcode2d/clsBarcode2d.h"
#include "objects/modDesignObjectTypes.h"

// Stands for a design object class that a build does not hold (the 2D barcode's, as builds
// without it had): while it lives, objects of that kind are created without a concrete object.
class UnbuiltDesignClass
{
public:
    UnbuiltDesignClass() { hide(); }
    ~UnbuiltDesignClass()
    {
        modDesignObjectTypes::registerConcreteClass(QStringLiteral("clsBarcode2d"),
                                                    [] { return std::make_shared<clsBarcode2d>(); });
    }
    UnbuiltDesignClass(const UnbuiltDesignClass&) = delete;
    UnbuiltDesignClass& operator=(const UnbuiltDesignClass&) = delete;

    static void hide()
    {
        modDesignObjectTypes::registerConcreteClass(QStringLiteral("clsBarcode2d"), [] { return DesignObjectPtr(); });
    }
};
