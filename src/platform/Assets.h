#pragma once

#include "platform/Bytes.h"

#include <map>
#include <memory>
#include <string>

namespace pelvorn {

class PixelBuffer;
class SoundClip;

/// The files inside the executable, by name. An unknown name gives nothing.
class Assets {
public:
    ByteView bytes(std::string_view name) const;
    /// Decoded anew on every call.
    std::shared_ptr<PixelBuffer> picture(std::string_view name) const;
    /// The same clip on every call.
    std::shared_ptr<const SoundClip> sound(std::string_view name);

private:
    std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> sounds_;
};

} // namespace pelvorn
