#pragma once

#include <QApplication>
#include <QTimer>

#include <functional>

// Plays the user in the next modal dialog of type T once it shows. A failed check inside the
// answer leaves the dialog open: it is closed then, so the test can go on and report.
template <class T>
void answerDialog(std::function<void(T&)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
    poll->start();
}
