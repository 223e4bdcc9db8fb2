#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window for the controls under test, shown and active, with a second box that takes the focus
// when a control is left. open() in a test's init, close() in its cleanup.
class ControlWindow
{
public:
    void open()
    {
        m_window = new QWidget;
        new QVBoxLayout(m_window);
        m_other = new QLineEdit(m_window);
        m_window->layout()->addWidget(m_other);
    }
    void close()
    {
        delete m_window;
        m_window = nullptr;
    }
    QLineEdit* other() const { return m_other; }

    // The control placed in the window, which is then shown and active.
    template <class Control>
    Control* place()
    {
        auto* control = new Control(m_window);
        m_window->layout()->addWidget(control);
        m_window->show();
        QApplication::setActiveWindow(m_window);
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(m_window);
        return control;
    }

private:
    QWidget* m_window = nullptr;
    QLineEdit* m_other = nullptr;
};
