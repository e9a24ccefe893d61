#pragma once

#include <string_view>

namespace pelvorn {

/// Whether a match of the regular expression begins at the name's first character. Nothing is ever tried twice, so no
/// pattern takes long. An invalid one, one with a back-reference, or one of more than 256 characters matches nothing;
/// only the first 63 characters of the name are looked at.
bool beginsWithPattern(std::string_view name, std::string_view pattern);

} // namespace pelvorn
