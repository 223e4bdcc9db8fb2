/*
 * Watches the key events of this application through an event filter on the application object.
 * hook stores the settings and installs the filter; from then on eventFilter passes window-level
 * keys to filterKey, which translates them and asks processKeyPress. That tries the trap
 * combination first, then the blocked task-switch keys, then the capture of characters between a
 * begin and an end key. A return of true from the filter keeps the event from the window. One
 * object at a time is the active watch, held in g_target, and a new hook replaces it.
 */
#include "workstation/clsKeyboardHooks.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>

namespace {
// The one watch of the process.
QPointer<clsKeyboardHooks> g_target;

void removeWatch()
{
    // The application object may already be gone when a watch is destroyed late in shutdown.
    if (g_target && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(g_target);
    g_target = nullptr;
}
} // namespace

clsKeyboardHooks::~clsKeyboardHooks()
{
    // Another object may have taken over the watch since; that one must stay installed.
    if (g_target == this)
        removeWatch();
}

bool clsKeyboardHooks::isHooked() const { return g_target == this; }

void clsKeyboardHooks::hook(const QList<int>& trapKeys, bool blockOtherApps, bool interceptData, int interceptBegKey,
                            int interceptEndKey, const QString& interceptFilter)
{
    m_trapKeys = trapKeys;
    m_block = blockOtherApps;
    m_intercept = interceptData;
    m_begin = interceptBegKey;
    m_end = interceptEndKey;
    m_filter = interceptFilter;
    // A capture left half done under earlier settings is dropped.
    m_capturing = false;
    m_captured.clear();
    removeWatch();
    // Without an application object the settings are stored but isHooked stays false.
    if (auto* app = QCoreApplication::instance()) {
        app->installEventFilter(this);
        g_target = this;
    }
}

void clsKeyboardHooks::unhook() { removeWatch(); }

int clsKeyboardHooks::virtualKeyOf(int qtKey)
{
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return qtKey; // the same codes
    // The function keys are consecutive in both numberings: F4 lies 3 after F1 and gives 0x73.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return 0x70 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
    // Qt reports Shift+Tab as Backtab, so both count as the Tab key.
    case Qt::Key_Tab: case Qt::Key_Backtab: return vkTab;
    case Qt::Key_Shift: return vkShift;
    case Qt::Key_Control: return vkControl;
    case Qt::Key_Alt: return vkMenu;
    case Qt::Key_Escape: return vkEscape;
    case Qt::Key_Meta: case Qt::Key_Super_L: return vkLeftWindows;
    case Qt::Key_Super_R: return vkRightWindows;
    case Qt::Key_Return: case Qt::Key_Enter: return 0x0D;
    case Qt::Key_Space: return 0x20;
    case Qt::Key_Backspace: return 0x08;
    default: return 0;
    }
}

bool clsKeyboardHooks::isKeyDown(int virtualCode) const
{
    // Asks for the present modifier state, which also covers a modifier pressed while no event
    // reached this filter. Other keys are known only from m_down.
    const Qt::KeyboardModifiers mods = QGuiApplication::queryKeyboardModifiers();
    switch (virtualCode) {
    case vkControl: return mods & Qt::ControlModifier || m_down.contains(vkControl);
    case vkShift: return mods & Qt::ShiftModifier || m_down.contains(vkShift);
    case vkMenu: return mods & Qt::AltModifier || m_down.contains(vkMenu);
    default: return m_down.contains(virtualCode);
    }
}

// The result says that the key was dealt with; keyConsumed says whether it is also kept from the
// window. A capture ended by a pause returns true with keyConsumed false.
bool clsKeyboardHooks::processKeyPress(int virtualCode, int asciiCode, bool altDown, bool& keyConsumed)
{
    keyConsumed = false;
    if (!m_trapKeys.isEmpty()) {
        bool all = true;
        // An entry of -1 is an unused place and always fits. With vkControl and 65 in the list,
        // pressing A while Control is held emits eveTrap; the order of pressing does not matter.
        for (int key : m_trapKeys)
            all = all && (key == -1 || key == virtualCode || isKeyDown(key));
        if (all) {
            emit eveTrap();
            keyConsumed = true;
            return true;
        }
    }
    if (m_block) {
        const bool ctrl = isKeyDown(vkControl);
        const bool taskSwitch = (virtualCode == vkEscape && (ctrl || altDown))
                             || (altDown && (virtualCode == vkTab || virtualCode == vkF4))
                             || virtualCode == vkLeftWindows || virtualCode == vkRightWindows;
        if (taskSwitch) {
            keyConsumed = true;
            return true;
        }
    }
    if (m_intercept)
        return intercept(asciiCode, keyConsumed);
    return false;
}

bool clsKeyboardHooks::intercept(int c, bool& keyConsumed)
{
    const QDateTime now = Clock::currentDateTime();
    if (m_capturing) {
        // Counted in whole seconds from the last key, not from the start, so a long capture goes
        // on as long as keys keep coming. The absolute value also ends it when the clock is set
        // back.
        if (qAbs(m_lastKey.secsTo(now)) >= 2) {
            // A pause ends the capture: this key goes to the window.
            m_capturing = false;
            m_captured.clear();
            keyConsumed = false;
            return true;
        }
        m_lastKey = now;
    }
    // A begin key within a capture starts it afresh and discards what was collected.
    if (c == m_begin) {
        m_capturing = true;
        m_captured.clear();
        m_lastKey = now;
        keyConsumed = true;
        return true;
    }
    if (c == m_end && m_capturing) {
        // The data is copied and the state reset before the signal, so a receiver that calls back
        // in finds the capture finished.
        const QString data = m_captured;
        m_capturing = false;
        m_captured.clear();
        keyConsumed = true;
        emit eveInterceptedData(data);
        return true;
    }
    if (m_capturing) {
        if (c > 0 && c <= 255) {
            const QChar ch = QChar::fromLatin1(char(c));
            // Characters outside the filter go to the window without ending the capture. With %
            // and ? as begin and end and digits as filter, typing %12a3? emits "123" and lets the
            // a through.
            if (m_filter.contains(ch)) {
                m_captured += ch;
                keyConsumed = true;
                return true;
            }
        }
    }
    return false;
}

bool clsKeyboardHooks::eventFilter(QObject* watched, QEvent* event)
{
    // A key reaches this program's window first, then its focused control and their parents:
    // it is decided once, at the window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) && watched->isWindowType())
        return filterKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

bool clsKeyboardHooks::filterKey(QKeyEvent* key)
{
    {
        const QEvent* event = key;
        const int vk = virtualKeyOf(key->key());
        if (event->type() == QEvent::KeyRelease) {
            // Holding a key down produces repeated releases. They follow the swallowed press but
            // leave the state alone, as the key is still down.
            if (key->isAutoRepeat())
                return m_pendingKeyUp != 0 && m_pendingKeyUp == vk;
            m_down.remove(vk);
            // The window never saw the press, so it must not see the release either. A code of 0
            // means nothing is pending, hence keys without a code are not matched here.
            if (m_pendingKeyUp != 0 && m_pendingKeyUp == vk) {
                m_pendingKeyUp = 0;
                return true;
            }
            return false;
        }
        // Recorded before the decision, so that isKeyDown already counts this key.
        if (vk != 0)
            m_down.insert(vk);
        // One character from the key, none for a dead key's pair or a key without one.
        const QString text = key->text();
        const int ascii = text.size() == 1 ? text.at(0).unicode() : 0;
        bool consumed = false;
        const bool dealt = processKeyPress(vk, ascii, key->modifiers() & Qt::AltModifier, consumed);
        if (dealt && consumed) {
            m_pendingKeyUp = vk;
            return true;
        }
        // The press was let through, so its release must go through as well.
        if (dealt)
            m_pendingKeyUp = 0;
    }
    return false;
}
