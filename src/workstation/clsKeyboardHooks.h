#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

class QKeyEvent;

// The keyboard watch of the data center: raises eveTrap for a held key combination, swallows the
// keys that switch tasks, and captures scanner input framed by a begin and an end character,
// handing it over as one eveInterceptedData instead of letting the keys reach a window. It sees
// only the keys typed into this program's own windows: it filters the application's key events
// and installs nothing system-wide. Keys are named by their PC virtual-key codes.
class clsKeyboardHooks : public QObject
{
    Q_OBJECT
public:
    enum VirtualKey : int {
        vkTab = 0x09, vkShift = 0x10, vkControl = 0x11, vkMenu = 0x12, vkEscape = 0x1B, vkLeftWindows = 0x5B,
        vkRightWindows = 0x5C, vkF4 = 0x73
    };

    explicit clsKeyboardHooks(QObject* parent = nullptr) : QObject(parent) {}
    ~clsKeyboardHooks() override;

    // Keeps the settings, clears the capture and takes the watch over (one per process).
    void hook(const QList<int>& trapKeys, bool blockOtherApps, bool interceptData, int interceptBegKey,
              int interceptEndKey, const QString& interceptFilter);
    // Ends the watch, whichever object holds it.
    void unhook();
    // Decides about one key-down; true when it was dealt with, keyConsumed when no window may see it.
    bool processKeyPress(int virtualCode, int asciiCode, bool altDown, bool& keyConsumed);

    // The virtual-key code of a key event's key; 0 when it has none.
    static int virtualKeyOf(int qtKey);
    bool isHooked() const;

signals:
    void eveTrap();
    void eveInterceptedData(const QString& intercepted_data_);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(QKeyEvent* key);
    bool isKeyDown(int virtualCode) const;
    bool intercept(int asciiCode, bool& keyConsumed);

    QList<int> m_trapKeys;
    bool m_block = false;
    bool m_intercept = false;
    int m_begin = 0;
    int m_end = 0;
    QString m_filter;
    bool m_capturing = false;
    QString m_captured;
    QDateTime m_lastKey;
    QSet<int> m_down;
    int m_pendingKeyUp = 0;
};
