#pragma once

#include <QImage>
#include <QObject>

// A live camera: frames arrive while it runs; the last one can be taken at any moment.
class infVideoSource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~infVideoSource() override = default;
    virtual QString getName() const = 0;
    // False when the camera cannot be opened.
    virtual bool start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    // The latest frame; null when none has arrived.
    virtual QImage grabFrame() = 0;

signals:
    void frameChanged(const QImage& frame);
};
