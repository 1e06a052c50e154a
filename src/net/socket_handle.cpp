/*
 * Moves hand the descriptor over and leave -1 behind, so only one handle ever closes it.
 */
#include "net/socket_handle.h"

#include <unistd.h>

#include <utility>

namespace kyr {

TSocketHandle::TSocketHandle(TSocketHandle &&other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1))
{
}

TSocketHandle &TSocketHandle::operator=(TSocketHandle &&other) noexcept
{
    if (this != &other) {
        Close();
        m_descriptor = std::exchange(other.m_descriptor, -1);
    }
    return *this;
}

void TSocketHandle::Close()
{
    // Set to -1 before closing, so a second Close does nothing.
    if (m_descriptor >= 0)
        ::close(std::exchange(m_descriptor, -1));
}

} // namespace kyr
