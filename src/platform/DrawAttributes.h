#pragma once

// What a drawing is for: the print panel being drawn (0 all panels, 1 colour, 2 black (K),
// 3 ultraviolet), whether every panel is drawn regardless, and whether hidden layers draw (the
// layers window's thumbnails).
class DrawAttributes
{
public:
    enum PrintPanel : int { ppAllPanels = 0, ppColour = 1, ppBlack = 2, ppUltraviolet = 3 };

    int getCurrentPrintPanel() const { return m_currentPanel; }
    void setCurrentPrintPanel(int panel) { m_currentPanel = panel; }
    bool getDrawAllPanels() const { return m_drawAllPanels; }
    void setDrawAllPanels(bool value) { m_drawAllPanels = value; }
    bool getDrawHiddenLayers() const { return m_drawHiddenLayers; }
    void setDrawHiddenLayers(bool value) { m_drawHiddenLayers = value; }

private:
    int m_currentPanel = ppAllPanels;
    bool m_drawAllPanels = false;
    bool m_drawHiddenLayers = false;
};
