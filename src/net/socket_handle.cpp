#include "net/socket_handle.h"

#include <unistd.h>

#include <utility>

namespace kyr {

TSocketHandle::TSocketHandle(TSocketHandle &&other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1))
{
}

TSocketHandle &TSocketHandle::operator=(TSocketHandle &&other) noexcept
{
    if (this != &other) {
        Close();
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

void TSocketHandle::Close()
{
    if (descriptor_ >= 0)
        ::close(std::exchange(descriptor_, -1));
}

} // namespace kyr
