#pragma once

#include "platform/stage/Geometry.h"

#include <string_view>

namespace pelvorn {

/// Where a notice stands on a page so that it covers none of its counters, buttons or titles, in the design points of
/// the notice board's `screen`.
Rectangle noticePlaceOn(std::string_view page, const Rectangle& screen);

} // namespace pelvorn
