#pragma once

#include <QtGlobal>

#include <memory>

class DrawSurface;

// The render target of every drawing: a picture box (screen, preview, thumbnail, off-screen
// bitmap) or the printer, the surface itself, and the spooler handle of an open raw job to a
// thermal label printer (0 when none is open; the raw job sets and clears it).
class clsDrawDevice
{
public:
    enum DeviceType : int { dtPictureBox = 0, dtPrinter = 1 };

    void assignObject(const clsDrawDevice& other);
    // The surface; for a printer device without one, the application's current printer.
    std::shared_ptr<DrawSurface> getDeviceObject() const;
    void setDeviceObject(int deviceType, std::shared_ptr<DrawSurface> deviceObject);
    int getDeviceType() const { return m_deviceType; }
    void setDeviceType(int deviceType) { m_deviceType = deviceType; }
    qintptr getHPrinter() const { return m_hPrinter; }
    void setHPrinter(qintptr handle) { m_hPrinter = handle; }

private:
    int m_deviceType = dtPictureBox;
    std::shared_ptr<DrawSurface> m_deviceObject;
    qintptr m_hPrinter = 0;
};
