#pragma once

namespace kyr {

// Owns a socket descriptor and closes it once.
class TSocketHandle
{
public:
    TSocketHandle() = default;
    explicit TSocketHandle(int descriptor) : descriptor_(descriptor) {}
    ~TSocketHandle() { Close(); }

    TSocketHandle(TSocketHandle &&other) noexcept;
    TSocketHandle &operator=(TSocketHandle &&other) noexcept;
    TSocketHandle(const TSocketHandle &) = delete;
    TSocketHandle &operator=(const TSocketHandle &) = delete;

    int Descriptor() const { return descriptor_; }
    bool IsOpen() const { return descriptor_ >= 0; }
    void Close();

private:
    int descriptor_ = -1;
};

} // namespace kyr
