#pragma once

#include <QImage>
#include <QString>

namespace kyr {

class TChart;
struct TSeriesGalleryEntry;

// The small charts of the gallery and the type icons of the editor: a chart without legend, axis
// labels or bevels, whose sample series a type prepares through its gallery hook.

// Makes `chart` a miniature captioned `caption` (no caption: no title either).
void PrepareMiniature(TChart &chart, const QString &caption, bool view3D);
// Adds the samples of a gallery entry: two series of a type (one of a type that needs no axes,
// such as the pie) prepared as its sub-style `style`, or two lines and the series a function
// calculates from them.
void AddGallerySamples(TChart &chart, const TSeriesGalleryEntry &entry, int style = 0);
// The entry's miniature at `size` x `size` pixels, without title and axes, for lists of series.
QImage GalleryPicture(const TSeriesGalleryEntry &entry, int size);

} // namespace kyr
