#pragma once

// Which side of a design a drawing is of (0 front, 1 back) and whether side backgrounds are drawn.
class DesignContext
{
public:
    enum DesignSide : int { dsFront = 0, dsBack = 1 };

    int getDesignSide() const { return m_side; }
    void setDesignSide(int side) { m_side = side; }
    bool getDrawBackground() const { return m_drawBackground; }
    void setDrawBackground(bool value) { m_drawBackground = value; }

private:
    int m_side = dsFront;
    // Drawings that print keep this: the side background prints with the card.
    bool m_drawBackground = true;
};
