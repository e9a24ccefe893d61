#pragma once

#include "platform/Bytes.h"
#include "platform/EventQueue.h"

#include <string>

namespace pelvorn {

/// Reads the file at a relative address, counted from the working directory, and hands its bytes over in a later
/// frame unless `owner` is gone by then. A file that cannot be read gives a log line and no call.
/// Any other kind of address throws `std::invalid_argument` at once: nothing is ever fetched from a network.
void loadAddress(const std::string& address, const EventOwner& owner, std::function<void(Bytes)> onLoaded);

} // namespace pelvorn
