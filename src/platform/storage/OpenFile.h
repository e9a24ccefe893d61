#pragma once

#include <utility>

namespace pelvorn {

/// Owns a file descriptor, and closes it when it goes. A negative number owns nothing.
class OpenFile {
public:
    explicit OpenFile(int descriptor = -1) : descriptor_(descriptor) {}
    OpenFile(OpenFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    /// Closes its own descriptor and takes the other's, which then owns nothing.
    OpenFile& operator=(OpenFile&& other) noexcept;
    ~OpenFile();

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    /// Owns it no more, for a caller that closes it itself.
    int release() { return std::exchange(descriptor_, -1); }

private:
    /// Closes its descriptor, if any, and owns nothing after.
    void close();

    int descriptor_;
};

} // namespace pelvorn
