/*
 * Holds a drawing's target, falling back on the application's current printer for a printer device
 * without a surface.
 */
#include "render/clsDrawDevice.h"

#include "platform/DrawSurface.h"

void clsDrawDevice::assignObject(const clsDrawDevice& other)
{
    m_deviceType = other.m_deviceType;
    // Through the getter, so the copy keeps the printer current at copying time.
    m_deviceObject = other.getDeviceObject();
    m_hPrinter = other.m_hPrinter;
}

std::shared_ptr<DrawSurface> clsDrawDevice::getDeviceObject() const
{
    if (!m_deviceObject && m_deviceType == dtPrinter)
        return DrawSurface::currentPrinter();
    return m_deviceObject;
}

void clsDrawDevice::setDeviceObject(int deviceType, std::shared_ptr<DrawSurface> deviceObject)
{
    m_deviceType = deviceType;
    m_deviceObject = std::move(deviceObject);
}
