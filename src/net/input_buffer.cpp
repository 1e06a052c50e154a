#include "net/input_buffer.h"

#include "net/http_limits.h"

namespace kyr {

void TInputBuffer::Clear()
{
    bytes_.clear();
    readPosition_ = 0;
}

std::size_t TInputBuffer::ReceiveFrom(TByteSource &source, std::chrono::milliseconds wait)
{
    bytes_.remove(0, readPosition_);
    readPosition_ = 0;

    const qsizetype oldSize = bytes_.size();
    bytes_.resize(oldSize + kHttpRecvBufferSize);
    std::size_t received = 0;
    try {
        received = source.Receive(std::span<char>(bytes_.data() + oldSize, size_t(kHttpRecvBufferSize)), wait);
    } catch (...) {
        bytes_.resize(oldSize);
        throw;
    }
    bytes_.resize(oldSize + qsizetype(received));
    return received;
}

} // namespace kyr
