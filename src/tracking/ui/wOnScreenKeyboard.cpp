/*
 * Builds a grid of push buttons and turns their clicks into key events for the widget that has the
 * focus. A click runs press(), which either toggles m_shift or hands a key code and text to
 * send(). Captions are stored untranslated in the keyCaption property, so press() and key() work
 * the same whatever text updateCaptions() puts on the buttons.
 */
#include "tracking/ui/wOnScreenKeyboard.h"

#include "text/modL10.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

namespace {
const QStringList kRows{QStringLiteral("1234567890-"), QStringLiteral("QWERTYUIOP@"), QStringLiteral("ASDFGHJKL'."),
                        QStringLiteral("ZXCVBNM,/_")};
} // namespace

wOnScreenKeyboard::wOnScreenKeyboard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ctlQuendelKeyboard1"));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(4, 4, 4, 4);
    m_grid->setSpacing(3);
    const auto add = [this](const QString& caption, int row, int column, int span) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QStringLiteral("key") + caption);
        // Without this a click would move the focus to the button, and send() would deliver the
        // key to it instead of the field being filled.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        b->setMinimumSize(24, 18);
        b->setProperty("keyCaption", caption);
        connect(b, &QPushButton::clicked, this, [this, caption] { press(caption); });
        m_grid->addWidget(b, row, column, 1, span);
        m_keys << b;
    };
    // A character key spans two columns and odd rows start one column in, which staggers them: Q
    // (row 1, c 0) sits at column 1, W at 3.
    for (int r = 0; r < kRows.size(); ++r)
        for (int c = 0; c < kRows.at(r).size(); ++c)
            add(kRows.at(r).at(c), r, c * 2 + (r % 2), 2);
    add(QStringLiteral("Backspace"), 0, 23, 3);
    add(QStringLiteral("Enter"), 2, 23, 3);
    add(QStringLiteral("Shift"), 3, 21, 5);
    add(QStringLiteral("Space"), 4, 6, 12);
    updateCaptions();
}

QPushButton* wOnScreenKeyboard::key(const QString& caption) const
{
    for (QPushButton* b : m_keys)
        if (b->property("keyCaption").toString() == caption)
            return b;
    return nullptr;
}

void wOnScreenKeyboard::press(const QString& caption)
{
    if (caption == QLatin1String("Shift")) {
        m_shift = !m_shift;
        updateCaptions();
    } else if (caption == QLatin1String("Backspace")) {
        send(Qt::Key_Backspace, QString());
    } else if (caption == QLatin1String("Enter")) {
        send(Qt::Key_Return, QStringLiteral("\r"));
    } else if (caption == QLatin1String("Space")) {
        send(Qt::Key_Space, QStringLiteral(" "));
    } else {
        const QString text = m_shift ? caption : caption.toLower();
        send(QKeySequence(caption).isEmpty() ? 0 : QKeySequence(caption)[0].key(), text);
        // Shift holds for one character: the A key after Shift sends "A" and drops it. Space,
        // Enter and Backspace leave it on.
        if (m_shift) {
            m_shift = false;
            updateCaptions();
        }
    }
}

void wOnScreenKeyboard::send(int key, const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        return;
    // The modifiers stay empty even for a capital; the text carries the case.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

void wOnScreenKeyboard::updateCaptions()
{
    for (QPushButton* b : m_keys) {
        const QString caption = b->property("keyCaption").toString();
        if (caption.size() == 1)
            b->setText(m_shift ? caption : caption.toLower());
        else
            b->setText(modL10::translate(caption));
    }
}
