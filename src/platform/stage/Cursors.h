#pragma once

#include "platform/stage/PixelBuffer.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace pelvorn {

/// A cursor made of pictures.
struct CursorData {
    std::vector<std::shared_ptr<PixelBuffer>> frames;
    /// Frames per second; 0 shows the first.
    double frameRate = 0;
    Point hotSpot;

    /// The frame to show at a time of the clock; null when there is none.
    const PixelBuffer* frameAt(double milliseconds) const;
};

/// The mouse cursor. Built in are "arrow", "button", "hand", "ibeam" and "auto", which follows what is under it.
class Cursors {
public:
    void registerCursor(const std::string& name, CursorData data);
    /// When it was current, "auto" takes over.
    void unregisterCursor(std::string_view name);
    /// Null for a name that was not registered.
    const CursorData* find(std::string_view name) const;

    /// A name that is neither built in nor registered is ignored.
    void setCurrent(std::string_view name);
    const std::string& current() const { return current_; }

    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    bool isVisible() const { return visible_; }

    /// The built-in cursor that suits what is under the mouse; the stage keeps it up to date.
    void suggest(std::string_view name) { suggested_ = name; }
    /// The cursor that the window shows: the suggested one in place of "auto" and the built-in arrow.
    std::string_view shown() const;

private:
    std::map<std::string, CursorData, std::less<>> registered_;
    std::string current_ = "auto";
    std::string suggested_ = "arrow";
    bool visible_ = true;
};

} // namespace pelvorn
