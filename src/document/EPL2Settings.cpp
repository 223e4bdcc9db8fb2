/*
 * Holds the ordered table of named EPL2 settings and limits copying to objects of the same class.
 * The accessors in the header read the values by position.
 */
#include "document/EPL2Settings.h"

#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(EPL2Settings);

EPL2Settings::EPL2Settings()
{
    // Called from this body, a virtual call already reaches this class's items(); from the base
    // constructor it would not.
    resetValues();
}

bool EPL2Settings::assignObject(const infPersistentObject& other)
{
    // An object of another settings class fails the cast, so the base copy is never started.
    return dynamic_cast<const EPL2Settings*>(&other) && clsLabelSettingsBlock::assignObject(other);
}

const QList<clsLabelSettingsBlock::Item>& EPL2Settings::items() const
{
    // The order is fixed by the accessors' indexes: CutPosition is the fifth entry and is read as
    // m_values[4].
    static const QList<Item> list{
        {QStringLiteral("GapOffset"), false, 0},
        {QStringLiteral("MarkHeight"), false, 0},
        {QStringLiteral("MarkOffset"), false, 0},
        {QStringLiteral("CutterInterval"), false, 1},
        {QStringLiteral("CutPosition"), false, 500},
        {QStringLiteral("ExtraFeed"), false, 0},
        {QStringLiteral("PrintMode"), false, 0},
        {QStringLiteral("PageMode"), false, 0},
        {QStringLiteral("PrintSpeed"), false, 1},
        {QStringLiteral("PrintDarkness"), false, 1},
        {QStringLiteral("PrintOrientation"), false, 0},
        {QStringLiteral("CutterOption"), false, 0},
        {QStringLiteral("TapToPrint"), true, 0},
        {QStringLiteral("TopOfFormBackup"), true, 0},
        {QStringLiteral("GapHeight"), false, 125},
    };
    return list;
}
