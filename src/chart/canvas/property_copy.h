#pragma once

class QObject;

namespace kyr {

// Copies every published property of `target` (the stored, writable Q_PROPERTYs below QObject's own)
// from the property of the same name on `source`, where the source has one. Properties holding an
// owned sub-object (a pen, a font, ...) are copied by their setter, which copies the values into the
// target's own object.
void CopyPublishedProperties(const QObject &source, QObject &target);

} // namespace kyr
