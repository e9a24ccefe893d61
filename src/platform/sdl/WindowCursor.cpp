/*
 * Each call sets the pointer's visibility, picks either the stage's own picture or a system
 * cursor, and builds a new SDL cursor only when the name or the picture's revision has changed.
 */
#include "platform/sdl/WindowCursor.h"

#include "platform/Numbers.h"
#include "platform/stage/Cursors.h"

#include <algorithm>

namespace pelvorn {

namespace {

SDL_Cursor* systemCursor(std::string_view name) {
    if (name == "button") {
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    }
    if (name == "hand") { // The dragging hand; SDL's nearest is the four-way arrow.
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_SIZEALL);
    }
    return SDL_CreateSystemCursor(name == "ibeam" ? SDL_SYSTEM_CURSOR_IBEAM : SDL_SYSTEM_CURSOR_ARROW);
}

SDL_Cursor* pictureCursor(const PixelBuffer& picture, Point hotSpot) {
    // The surface borrows the picture's pixels without copying, so the picture must outlive it;
    // SDL copies them when it makes the cursor.
    const SdlPointer<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(picture.pixels().data()), picture.width(), picture.height(), 32,
        picture.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_ARGB8888));
    // SDL refuses a hot spot outside the picture: on one 32 pixels wide, an x of 40 becomes 31.
    return SDL_CreateColorCursor(surface.get(), std::clamp(toInt(hotSpot.x), 0, picture.width() - 1),
                                 std::clamp(toInt(hotSpot.y), 0, picture.height() - 1));
}

} // namespace

void WindowCursor::update(const Cursors& cursors, double now) {
    SDL_ShowCursor(cursors.isVisible() ? SDL_ENABLE : SDL_DISABLE);
    const CursorData* data = cursors.find(cursors.shown());
    const PixelBuffer* picture = data ? data->frameAt(now) : nullptr;
    const std::uint64_t revision = picture && !picture->area().isEmpty() ? picture->revision() : 0;
    if (name_ == cursors.shown() && revision_ == revision) {
        return;
    }
    name_ = cursors.shown();
    revision_ = revision;
    SdlPointer<SDL_Cursor> next(revision != 0 ? pictureCursor(*picture, data->hotSpot) : systemCursor(name_));
    // The new cursor is set before the assignment frees the old one, so the cursor in use is never
    // the one freed.
    SDL_SetCursor(next.get());
    cursor_ = std::move(next);
}

} // namespace pelvorn
