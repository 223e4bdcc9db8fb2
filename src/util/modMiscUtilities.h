#pragma once

#include <QString>
#include <QStringList>

// Helpers that windows and controls share: help topics,
// rectangle and page-navigation arithmetic, pattern-picker places and scroll values.
namespace modMiscUtilities {

// Help commands.
constexpr int kHelpContext = static_cast<int>(0x80000007u);
constexpr int kHelpContents = static_cast<int>(0x80000002u);
constexpr int kHelpIndex = static_cast<int>(0x80000003u);
constexpr int kHelpSearch = static_cast<int>(0x80000004u);

// Opens the local help (at the topic where it can); a missing help file is not an error.
void showHelpTopic(int topic, int command);
// The help context ID of a window, by its object name, from the topic map "helpTopics.map"
// beside the help file (lines "<window name>=<context ID>"); 0 when none.
int getHelpContextIDForFormName(const QString& windowName);

bool isValidHandle(qint32 handle);

struct Rect {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;
};
// Right and bottom are inclusive; a size that overflows 32 bits gives 0.
qint32 getRectWidth(const Rect& rect);
qint32 getRectHeight(const Rect& rect);

void getPageNavigationFlags(int currentPage, int pageCount, bool& isFirst, bool& isLast);

// The pattern picker lists patterns 5, 0, 1, 2, 3, 4 and shows pattern 6 as pattern 0.
int getPatternListPlace(int patternValue);
int getPatternForListPlace(int place);

// A key press in the send-keys notation: "+" Shift (bit 1), "^" Ctrl (bit 2), "%" Alt (bit 4),
// then the key's name in braces ("+^{A}", "{ENTER}").
QString getSendKeysText(int keyCode, int shiftState);

qint32 getScrollValueToShowControl(float controlTop, float controlHeight, float contentTop, float viewHeight,
                                   qint32 margin, qint32 currentValue, qint32 minimum, qint32 maximum);

// The computers on the network that run the built-in server instance, found through the ODBC
// driver manager's server browse; empty when the browse finds none or cannot run.
QStringList getBuiltInServerComputers();
// The computer names in a browse output: the entries of its "Server={...}" list that end in a
// backslash and the instance name (compared ignoring case), without that ending.
QStringList getBuiltInServerComputersFromBrowse(const QString& browseOutput);

} // namespace modMiscUtilities
