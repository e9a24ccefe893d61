/*
 * Keeps picture cursors by name and settles which cursor name is shown. The current name is always
 * built in or registered, because selection ignores other names and unregistering the current one
 * falls back to "auto".
 */
#include "platform/stage/Cursors.h"

#include "platform/Numbers.h"

#include <algorithm>
#include <array>

namespace pelvorn {

namespace {

constexpr std::string_view AUTO = "auto";
constexpr std::array<std::string_view, 5> BUILT_IN{AUTO, "arrow", "button", "hand", "ibeam"};

} // namespace

const PixelBuffer* CursorData::frameAt(double milliseconds) const {
    // The frames repeat: 2500 ms at 2 frames per second gives 5, and with 3 frames 5 % 3 picks
    // index 2.
    return frames.empty() ? nullptr : frames[toInt<std::size_t>(milliseconds * frameRate / 1000) % frames.size()].get();
}

void Cursors::registerCursor(const std::string& name, CursorData data) {
    registered_[name] = std::move(data);
}

void Cursors::unregisterCursor(std::string_view name) {
    if (const auto found = registered_.find(name); found != registered_.end()) {
        if (current_ == name) {
            current_ = AUTO;
        }
        // Erases by iterator, because `name` may be a view of `current_`, which has just been
        // overwritten.
        registered_.erase(found);
    }
}

const CursorData* Cursors::find(std::string_view name) const {
    const auto found = registered_.find(name);
    return found == registered_.end() ? nullptr : &found->second;
}

void Cursors::setCurrent(std::string_view name) {
    if (find(name) || std::ranges::count(BUILT_IN, name) > 0) {
        current_ = name;
    }
}

std::string_view Cursors::shown() const {
    // An "arrow" that was registered is shown itself, not the suggestion.
    const bool isPlain = current_ == AUTO || (current_ == "arrow" && !find(current_));
    return isPlain ? suggested_ : current_;
}

} // namespace pelvorn
