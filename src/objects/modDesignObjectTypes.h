#pragma once

#include "objects/infDesignObject.h"

#include <functional>

// The object type codes of design objects and the concrete class each creates, the property codes
// exchanged with them, and the creators that the concrete classes register.
namespace modDesignObjectTypes {

enum ObjectType : int {
    otLine = 0,
    otRectangle = 1,
    otEllipse = 2,
    otRectangleSecond = 3,
    otImage = 4,
    otOldText = 5,        // older text kinds: 5, 6, 8, 10, 12 and 13 become text fields
    otOldCounterText = 6,
    otBarcode = 7,
    otOldDBFieldText = 8,
    otDatabaseImage = 9,
    otObjectGroup = 11,
    otPromptedImage = 15,
    otBarcode2d = 16,
    otFillInField = 24,   // the fill-in fields inside objects, in getObjectsOfType
    otTextField = 25,
};

enum ImageKind : int { ikPicture = 0, ikDatabaseImage = 4, ikPromptedImage = 5 };

enum Property : int {
    prLineColor = 0,      // gradient start colour with a gradient fill; font or fore colour
    prFillColor = 1,      // gradient end colour with a gradient fill; back colour
    prLinePattern = 2,
    prFillPattern = 3,
    prAngle = 5,
    prFontSize = 6,
    prFontName = 7,
    prAngleEditor = 8,    // read only: 0 angle dial, 1 whole degrees in a spin box
    prLineWidth = 9,
    prVariableFields = 10,
    prPropertiesApplied = 11, // set only: recompute the bounds from the content
    prGradientFill = 12,  // read only
    prMask = 13,          // read only
    prStraightText = 14,  // read only
    prPrintPanel = 15,    // kept by the wrapper
};

bool isOlderTextKind(int code);
// The code a wrapper keeps for a code: 25 for the older text kinds, else the code itself.
int getStoredType(int code);
// True for the codes that name a concrete class (0 to 4, the older text kinds, 7, 9, 11, 15, 16, 25).
bool hasConcreteClass(int code);
// The class, save tag and identifier of a code's concrete class; empty for other codes.
QString getConcreteClassName(int code);
QString getConcreteSaveTag(int code);
// The image kind that a code sets on its image (-1 for codes that create no image).
int getImageKind(int code);

using Creator = std::function<DesignObjectPtr()>;
// Registers the creator of a concrete class under its class name.
void registerConcreteClass(const QString& className, Creator creator);
// A new, empty concrete object for the code, its image kind set; none for a code without a class
// and for a class this build does not hold yet.
DesignObjectPtr createConcreteObject(int code);

template <class T>
struct ConcreteRegistrar {
    explicit ConcreteRegistrar(const QString& className)
    {
        registerConcreteClass(className, [] { return std::make_shared<T>(); });
    }
};

} // namespace modDesignObjectTypes

// Registers a concrete design object class with the wrapper's creators when the library loads.
#define RALLYON_REGISTER_DESIGN_OBJECT(T) \
    static const modDesignObjectTypes::ConcreteRegistrar<T> rallyonDesignObject_##T(QStringLiteral(#T))
