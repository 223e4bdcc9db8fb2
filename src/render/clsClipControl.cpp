/*
 * Sets a temporary clip on a surface's painter and puts the former one back. setClipRegion records
 * the clip in force before it replaces it, restoreClipRegion works from that record, and the
 * destructor calls it for a control that is still active. A null m_device marks the control as
 * inactive.
 */
#include "render/clsClipControl.h"

#include "base/modCLShare.h"
#include "platform/DrawSurface.h"
#include "platform/MeasuringUnits.h"

#include <QPainter>

namespace {
QRegion combined(const QRegion& first, const QRegion& second, int mode)
{
    switch (mode) {
    case clsClipControl::cmAnd: return first.intersected(second);
    case clsClipControl::cmOr: return first.united(second);
    case clsClipControl::cmXor: return first.xored(second);
    case clsClipControl::cmDiff: return first.subtracted(second);
    default: return second;
    }
}
}

clsClipControl::~clsClipControl() { restoreClipRegion(); }

bool clsClipControl::setClipRegion(DrawSurface* device, int clipTarget, const QRegion& region, int combineMode)
{
    // Comes first, so that the clip saved below is the outer one and not one this control set
    // earlier.
    restoreClipRegion();
    if (!device || region.isEmpty())
        return false;
    QPainter* dc = device->painter();
    if (!dc) {
        modCLShare::reportError(QStringLiteral("clsClipControl.setClipRegion"), 91,
                                QStringLiteral("Object variable not set"));
        return false;
    }
    m_device = device;
    m_target = clipTarget;
    m_new = region;
    m_hadSaved = dc->hasClipping();
    // Without clipping in force there is nothing to combine with, so the region is used as it is
    // in every mode.
    if (m_hadSaved) {
        m_saved = dc->clipRegion();
        if (combineMode != cmCopy)
            m_new = combined(m_saved, region, combineMode);
    }
    dc->setClipRegion(m_new, Qt::ReplaceClip);
    return true;
}

void clsClipControl::restoreClipRegion()
{
    if (m_device) {
        if (QPainter* dc = m_device->painter()) {
            // Equal regions: setting the clip changed nothing, so nothing is put back.
            if (!(m_hadSaved && m_saved == m_new)) {
                if (m_hadSaved)
                    dc->setClipRegion(m_saved, Qt::ReplaceClip);
                else
                    dc->setClipping(false);
            }
        }
    }
    // Clearing the device makes a second restore, such as the destructor's, do nothing.
    m_device = nullptr;
    m_hadSaved = false;
    m_saved = QRegion();
    m_new = QRegion();
}

// Does nothing if the control is inactive, the combined region came out empty (an intersection
// without overlap) or the target is not the device context.
void clsClipControl::moveLogicalClipRegion(qint32 dx, qint32 dy)
{
    if (!m_device || m_new.isEmpty() || m_target != ctDeviceContext)
        return;
    if (QPainter* dc = m_device->painter(); dc && dc->hasClipping())
        dc->setClipRegion(dc->clipRegion().translated(dx, dy), Qt::ReplaceClip);
}

void clsClipControl::moveDeviceClipRegion(double dx, double dy)
{
    if (!m_device || m_new.isEmpty() || m_target != ctDeviceContext)
        return;
    moveLogicalClipRegion(MeasuringUnits::horizontalLengthToDeviceUnits(m_device, dx),
                          MeasuringUnits::verticalLengthToDeviceUnits(m_device, dy));
}
