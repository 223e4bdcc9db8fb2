#pragma once

#include "base/infPersistentObject.h"

// How the data center looks on a workstation: the welcome image's placement, the background
// colour and where it applies, and the on-screen keyboard. Stored as the block "WSAppearance".
class clsWSAppearance : public infPersistentObject
{
public:
    enum BackgroundImagePosition : int {
        bipStretch, bipTile, bipTopLeft, bipTopMiddle, bipTopRight, bipMiddleLeft, bipCenter, bipMiddleRight,
        bipBottomLeft, bipBottomMiddle, bipBottomRight
    };
    static constexpr int kWhite = 0xFFFFFF;

    void assignObject(const clsWSAppearance* other) { *this = other ? *other : clsWSAppearance(); }
    void setBackgroundImagePosition(int value) { m_position = value; }
    int getBackgroundImagePosition() const { return m_position; }
    // Red in the lowest byte, then green, then blue.
    void setBackgroundColor(int value) { m_color = value; }
    int getBackgroundColor() const { return m_color; }
    void setApplyBackgroundToAllScreens(bool value) { m_allScreens = value; }
    bool getApplyBackgroundToAllScreens() const { return m_allScreens; }
    void setAllowOnScreenKeyboard(bool value) { m_keyboard = value; }
    bool getAllowOnScreenKeyboard() const { return m_keyboard; }
    void setAllowHideOnscreenKeyboard(bool value) { m_hideKeyboard = value; }
    bool getAllowHideOnscreenKeyboard() const { return m_hideKeyboard; }

    QString getClassName() const override { return QStringLiteral("clsWSAppearance"); }
    QString getSaveTag() const override { return QStringLiteral("WSAppearance"); }
    QString writeObject() const override;
    bool readObject(const QString& text) override;
    bool assignObject(const infPersistentObject& other) override;

private:
    int m_position = bipStretch;
    int m_color = kWhite;
    bool m_allScreens = true;
    bool m_keyboard = false;
    bool m_hideKeyboard = true;
};
