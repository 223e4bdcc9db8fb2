#include "objects/clsRTFCtrlPts.h"

#include "platform/TaggedTextSerializer.h"

clsRTFCtrlPts::clsRTFCtrlPts() { makeCorners(); }

void clsRTFCtrlPts::makeCorners()
{
    m_points = std::make_shared<clsControlPoints>();
    for (int i = 0; i < 4; ++i)
        m_points->add(std::make_shared<clsPoint>());
}

bool clsRTFCtrlPts::assignObject(const clsRTFCtrlPts* other)
{
    if (!other)
        return false;
    for (int i = 1; i <= 4; ++i) {
        const PointPtr mine = m_points->getPoint(i);
        const PointPtr theirs = other->m_points->getPoint(i);
        if (mine && theirs)
            mine->assignObject(theirs.get());
    }
    return true;
}

bool clsRTFCtrlPts::assignObject(const infPersistentObject& other)
{
    return assignObject(dynamic_cast<const clsRTFCtrlPts*>(&other));
}

QString clsRTFCtrlPts::writeObject() const
{
    return TaggedTextSerializer::instance().writeBlock(getSaveTag(), m_points->writeObject() + QStringLiteral("\r\n"));
}

bool clsRTFCtrlPts::readObject(const QString& text)
{
    m_points->readObject(text);
    if (m_points->getNumberOfPoints() != 4)
        makeCorners();
    return true;
}
