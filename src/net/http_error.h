#pragma once

#include <stdexcept>

namespace kyr {

// Any failure of a monitor exchange: a bad address, resolve, connect, send, read, or a response the
// program does not accept. Callers only tell success from failure; the text helps when debugging.
class EHttpError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace kyr
