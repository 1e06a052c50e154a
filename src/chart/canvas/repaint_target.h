#pragma once

namespace kyr {

// What a style object or chart element knows about whoever owns it: that it can be asked to draw
// again. Series, axes, the chart panel and framed shapes implement it; pens, brushes, fonts and
// gradients call it after a real change of one of their properties.
class TChartRepaintTarget
{
public:
    virtual void RequestRepaint() = 0;

protected:
    ~TChartRepaintTarget() = default;
};

// The setters' rule: store a value only when it differs, and then ask the owner to repaint.
// Answers whether the value changed.
template <typename T>
bool ChangeAndRepaint(TChartRepaintTarget &target, T &field, const T &value)
{
    if (field == value)
        return false;
    field = value;
    target.RequestRepaint();
    return true;
}

} // namespace kyr
