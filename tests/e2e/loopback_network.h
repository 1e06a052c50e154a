#pragma once

#include <string>

namespace kyr::e2e {

// Moves this process into a network namespace of its own in which only loopback is up, so
// that neither it nor anything it starts can send a packet beyond this machine. Needs root;
// returns false and says why when it cannot be done.
bool EnterLoopbackOnlyNetwork(std::string &whyNot);

} // namespace kyr::e2e
