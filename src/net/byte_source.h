#pragma once

#include <chrono>
#include <cstddef>
#include <span>

namespace kyr {

// Where the bytes of a response come from: a connected socket in the program, a memory buffer in
// tests and fuzzing.
class TByteSource
{
public:
    virtual ~TByteSource() = default;

    // Waits at most `wait` for data, then stores up to into.size() bytes. Returns how many; 0 means
    // the peer has closed its side. Throws EHttpError when the wait passes without data or the
    // connection breaks.
    virtual std::size_t Receive(std::span<char> into, std::chrono::milliseconds wait) = 0;
};

} // namespace kyr
