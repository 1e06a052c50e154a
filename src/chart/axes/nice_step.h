#pragma once

namespace kyr {

// The next member of the step sequence ..., 0.1, 0.2, 0.5, 1, 2, 5, 10, 20, ... above x (x > 0);
// a step that is not in the sequence moves to the member above it (3 gives 5). Values that are
// not positive and finite come back unchanged.
double NextNiceStep(double x);

} // namespace kyr
