#pragma once

#include <QWidget>

class QGridLayout;
class QPushButton;

// The data center's on-screen keyboard: a grid of keys that type into whatever has the focus,
// for touch-screen desks without a keyboard. The keys never take the focus themselves.
class wOnScreenKeyboard : public QWidget
{
    Q_OBJECT
public:
    explicit wOnScreenKeyboard(QWidget* parent = nullptr);

    // The key with that caption ("A", "1", "Space", "Backspace", "Enter", "Shift"); none if absent.
    QPushButton* key(const QString& caption) const;
    bool isShifted() const { return m_shift; }

private:
    void press(const QString& caption);
    void send(int key, const QString& text);
    void updateCaptions();

    QGridLayout* m_grid = nullptr;
    QList<QPushButton*> m_keys;
    bool m_shift = false;
};
