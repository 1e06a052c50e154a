#pragma once

namespace kyr {

// A mouse drag over the plot: whether it is under way, the corner where it began and the
// corner where the mouse is now.
class TZoomPanning
{
public:
    bool Active() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    int StartX() const { return m_startX; }
    int StartY() const { return m_startY; }
    int EndX() const { return m_endX; }
    int EndY() const { return m_endY; }
    void SetStart(int x, int y)
    {
        m_startX = x;
        m_startY = y;
    }
    void SetEnd(int x, int y)
    {
        m_endX = x;
        m_endY = y;
    }

    // Starts a drag with both corners at (x, y).
    void Activate(int x, int y)
    {
        m_active = true;
        SetStart(x, y);
        SetEnd(x, y);
    }
    // Swaps the corners' coordinates so that StartX <= EndX and StartY <= EndY.
    void OrderCorners();

private:
    bool m_active = false;
    int m_startX = 0;
    int m_startY = 0;
    int m_endX = 0;
    int m_endY = 0;
};

} // namespace kyr
