/*
 * Holds the ordered table of named ZPL II settings and limits copying to objects of the same
 * class. The accessors in the header read the values by position.
 */
#include "document/ZPL2Settings.h"

#include "base/modClasses.h"

RALLYON_REGISTER_CLASS(ZPL2Settings);

ZPL2Settings::ZPL2Settings()
{
    // Runs here and not in the base constructor, where a virtual call would not yet reach this
    // class's items().
    resetValues();
}

bool ZPL2Settings::assignObject(const infPersistentObject& other)
{
    // The cast comes first, so an EPL2 block, whose positions mean other settings, is refused
    // before the base copies.
    return dynamic_cast<const ZPL2Settings*>(&other) && clsLabelSettingsBlock::assignObject(other);
}

const QList<clsLabelSettingsBlock::Item>& ZPL2Settings::items() const
{
    // Entry order must follow the accessors' indexes: PauseAfterCut is the eleventh entry and is
    // read as m_values[10].
    static const QList<Item> list{
        {QStringLiteral("PrintMode"), false, 0},
        {QStringLiteral("PageMode"), false, 0},
        {QStringLiteral("PrintSpeed"), false, 1},
        {QStringLiteral("SlewSpeed"), false, 1},
        {QStringLiteral("BackfeedSpeed"), false, 1},
        {QStringLiteral("PrintDarkness"), false, 1},
        {QStringLiteral("PrintOrientation"), false, 0},
        {QStringLiteral("FeedMode"), false, 0},
        {QStringLiteral("PauseMode"), false, 0},
        {QStringLiteral("PauseInterval"), false, 0},
        {QStringLiteral("PauseAfterCut"), true, 0},
        {QStringLiteral("CutterMode"), false, 1},
        {QStringLiteral("CutterInterval"), false, 0},
        {QStringLiteral("BackfeedMode"), false, 0},
        {QStringLiteral("BackfeedPercentage"), false, 0},
        {QStringLiteral("TopAdjustment"), false, 0},
        {QStringLiteral("TearOffAdjustment"), false, 0},
    };
    return list;
}
