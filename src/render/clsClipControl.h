#pragma once

#include <QRegion>

class DrawSurface;

// Confines the drawing on one surface to a region for a while: it keeps the clip in force, sets
// the new one (combined with the old one when asked), can shift it, and puts the old one back,
// also when it ends. Regions are in the surface's pixels. Confinements that nest each use their
// own control and are undone in reverse order. The surface must outlive an active control.
class clsClipControl
{
public:
    // Region combine modes: 1 intersection, 2 union, 3 exclusive or, 4 difference, 5 copy.
    enum CombineMode : int { cmAnd = 1, cmOr = 2, cmXor = 3, cmDiff = 4, cmCopy = 5 };
    // 0 the clip of the surface's device context; 1 the surface's window (every caller passes 0).
    enum ClipTarget : int { ctDeviceContext = 0, ctWindow = 1 };

    clsClipControl() = default;
    ~clsClipControl();
    clsClipControl(const clsClipControl&) = delete;
    clsClipControl& operator=(const clsClipControl&) = delete;

    // Restores what this control set before, then clips to the region (combined with the clip in
    // force by the mode, unless the mode is copy or nothing was in force). False for no surface or
    // an empty region; the surface then stays as it was.
    bool setClipRegion(DrawSurface* device, int clipTarget, const QRegion& region, int combineMode);
    // Puts back the clip that was in force (none removes clipping) unless setting changed nothing.
    void restoreClipRegion();
    // Shifts the clip in force by pixels.
    void moveLogicalClipRegion(qint32 dx, qint32 dy);
    // Shifts the clip in force by lengths in the surface's logical units.
    void moveDeviceClipRegion(double dx, double dy);

    bool isActive() const { return m_device != nullptr; }

private:
    DrawSurface* m_device = nullptr;
    int m_target = ctDeviceContext;
    bool m_hadSaved = false;
    QRegion m_saved;
    QRegion m_new;
};
