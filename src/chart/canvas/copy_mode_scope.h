#pragma once

#include <QPainter>

namespace kyr {

// Draws in plain copy mode while it lives: fills, text and pictures ignore the pen's raster operation,
// which only pen strokes and outlined shapes use.
class CopyModeScope
{
public:
    explicit CopyModeScope(QPainter &painter) : m_painter(painter), m_mode(painter.compositionMode())
    {
        m_painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    ~CopyModeScope() { m_painter.setCompositionMode(m_mode); }
    CopyModeScope(const CopyModeScope &) = delete;
    CopyModeScope &operator=(const CopyModeScope &) = delete;

private:
    QPainter &m_painter;
    QPainter::CompositionMode m_mode;
};

} // namespace kyr
