/*
 * Maps object type codes to concrete classes and builds objects from them. Each creator is stored
 * under its class name in one shared table, so a class has to register before createConcreteObject
 * can find it. Name and save tag lookups both go through classOf, which first folds the older text
 * codes into the text field code.
 */
#include "objects/modDesignObjectTypes.h"

#include <QHash>

namespace modDesignObjectTypes {

namespace {
struct ConcreteClass {
    const char* className;
    const char* saveTag;
};

ConcreteClass classOf(int code)
{
    switch (getStoredType(code)) {
    case otLine: return {"clsLine", "Line"};
    case otRectangle:
    case otRectangleSecond: return {"clsRectangle", "Rectangle"};
    case otEllipse: return {"clsEllipse", "Ellipse"};
    case otImage:
    case otDatabaseImage:
    case otPromptedImage: return {"clsImage", "ImageObject"};
    case otBarcode: return {"clsBarcode", "Barcode"};
    case otObjectGroup: return {"clsObjectGroup", "ObjectGroup"};
    case otBarcode2d: return {"clsBarcode2d", "Barcode2d"};
    case otTextField: return {"clsTextField", "TextField"};
    // Empty strings rather than null pointers, because hasConcreteClass reads the first character.
    default: return {"", ""};
    }
}

QHash<QString, Creator>& creators()
{
    // A local static is built on first use, so registrars that run during the static
    // initialization of other source files find the table ready.
    static QHash<QString, Creator> registered;
    return registered;
}
}

bool isOlderTextKind(int code)
{
    return code == 5 || code == 6 || code == 8 || code == 10 || code == 12 || code == 13;
}

int getStoredType(int code) { return isOlderTextKind(code) ? int(otTextField) : code; }
bool hasConcreteClass(int code) { return *classOf(code).className != '\0'; }
QString getConcreteClassName(int code) { return QString::fromLatin1(classOf(code).className); }
QString getConcreteSaveTag(int code) { return QString::fromLatin1(classOf(code).saveTag); }

int getImageKind(int code)
{
    switch (code) {
    case otImage: return ikPicture;
    case otDatabaseImage: return ikDatabaseImage;
    case otPromptedImage: return ikPromptedImage;
    default: return -1;
    }
}

void registerConcreteClass(const QString& className, Creator creator)
{
    creators().insert(className, std::move(creator));
}

DesignObjectPtr createConcreteObject(int code)
{
    const auto it = creators().constFind(getConcreteClassName(code));
    if (!hasConcreteClass(code) || it == creators().constEnd())
        return nullptr;
    DesignObjectPtr object = it.value()();
    // Codes 4, 9 and 15 share clsImage, so the kind tells them apart: code 9 sets kind 4.
    if (object && getImageKind(code) >= 0)
        object->setImageType(getImageKind(code));
    return object;
}

} // namespace modDesignObjectTypes
