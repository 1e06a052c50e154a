#pragma once

#include <QString>

namespace kyr {

// What a series needs from an axis it is drawn against: the conversions between values
// and pixels on the scale of the last layout, and the axis' own label text.
class TSeriesAxis
{
public:
    virtual bool Horizontal() const = 0;
    virtual bool Inverted() const = 0;
    virtual int ValueToPixel(double value) const = 0;
    virtual double PixelToValue(int pixel) const = 0;
    // The value as this axis labels it.
    virtual QString LabelText(double value) const = 0;

protected:
    ~TSeriesAxis() = default;
};

} // namespace kyr
