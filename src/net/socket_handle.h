/*
 * A move-only wrapper in which -1 means no descriptor and the destructor closes whatever is held;
 * copies are deleted, so a descriptor never has two owners.
 */
#pragma once

namespace kyr {

// Owns a socket descriptor and closes it once.
class TSocketHandle
{
public:
    TSocketHandle() = default;
    explicit TSocketHandle(int descriptor) : m_descriptor(descriptor) {}
    ~TSocketHandle() { Close(); }

    TSocketHandle(TSocketHandle &&other) noexcept;
    TSocketHandle &operator=(TSocketHandle &&other) noexcept;
    TSocketHandle(const TSocketHandle &) = delete;
    TSocketHandle &operator=(const TSocketHandle &) = delete;

    int Descriptor() const { return m_descriptor; }
    bool IsOpen() const { return m_descriptor >= 0; }
    void Close();

private:
    int m_descriptor = -1;
};

} // namespace kyr
