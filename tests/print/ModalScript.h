#pragma once

#include <QApplication>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <functional>

// Acts on the modal dialogs as they come up, one step each, in order.
class ModalScript : public QObject
{
public:
    QList<std::function<bool(QWidget*)>> steps; // true when the step acted on the dialog
    int done = 0;
    ModalScript()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && done < steps.size() && steps.at(done)(modal))
                ++done;
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};
