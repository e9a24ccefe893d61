#pragma once

#include "platform/stage/Geometry.h"

#include <string_view>

namespace pelvorn {

/// Where a notice stands on a page so that it covers none of its counters, buttons or titles, in the design points of
/// the notice board's `screen`. `pagePoint` is the size of one of the page's points in the board's: the page keeps the
/// design's height on a stage a little narrower than the design, where the board already keeps its width.
Rectangle noticePlaceOn(std::string_view page, const Rectangle& screen, double pagePoint);

} // namespace pelvorn
