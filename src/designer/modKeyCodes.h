#pragma once

// The canvas's key codes (the numbers the designer's key procedures compare).
namespace modKeyCodes {
enum KeyCode : int {
    kcBack = 8, kcTab = 9, kcReturn = 13, kcShift = 16, kcControl = 17, kcMenu = 18, kcEscape = 27, kcSpace = 32,
    kcPageUp = 33, kcPageDown = 34, kcEnd = 35, kcHome = 36, kcLeft = 37, kcUp = 38, kcRight = 39, kcDown = 40,
    kcInsert = 45, kcDelete = 46, kc0 = 48, kcA = 65, kcZ = 90, kcApps = 93, kcAdd = 107, kcSubtract = 109,
};
inline bool isArrow(int key) { return key >= kcLeft && key <= kcDown; }
} // namespace modKeyCodes
