#include "net/memory_byte_source.h"

#include "net/http_error.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kyr {

TMemoryByteSource::TMemoryByteSource(QByteArray bytes, qsizetype piece, TAtEnd atEnd)
    : bytes_(std::move(bytes)), piece_(std::max<qsizetype>(piece, 1)), atEnd_(atEnd)
{
}

std::size_t TMemoryByteSource::Receive(std::span<char> into, std::chrono::milliseconds)
{
    const qsizetype count = std::min({piece_, bytes_.size() - position_, qsizetype(into.size())});
    if (count == 0 && atEnd_ == TAtEnd::Stall)
        throw EHttpError("Read timed out");
    std::memcpy(into.data(), bytes_.constData() + position_, size_t(count));
    position_ += count;
    return size_t(count);
}

} // namespace kyr
