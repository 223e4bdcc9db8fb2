#pragma once

#include "platform/DrawSurface.h"
#include "render/clsDrawContext.h"

#include <QImage>

#include <memory>

// A draw context on a white picture box (200 by 200 pixels at 100 dots per inch unless asked
// otherwise: 10 thousandths of an inch per pixel), for drawing tests that read pixels back.
struct DrawCanvas {
    std::shared_ptr<DrawSurface> surface;
    clsDrawContext context;

    explicit DrawCanvas(int width = 200, int height = 200, double dpi = 100)
        : surface(std::make_shared<DrawSurface>(width, height, dpi, dpi))
    {
        surface->backColor = 0xFFFFFF;
        surface->clear();
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, surface);
    }
    QImage image() { return surface->image(); }
    QRgb pixel(int x, int y) { return surface->image().pixel(x, y); }
    int countNotWhite(const QRect& area = {})
    {
        const QImage img = image();
        const QRect r = area.isNull() ? img.rect() : area;
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        return n;
    }
};
