/*
 * Judges the address during the call itself, but reads the file in an event posted for the owner,
 * so only a bad address reaches the caller as an exception.
 */
#include "platform/storage/AddressLoader.h"

#include "platform/Log.h"
#include "platform/Platform.h"
#include "platform/storage/ReadFile.h"

#include <stdexcept>

namespace pelvorn {

namespace {

bool isLocalAndRelative(std::string_view address) {
    // Only a colon before the first separator makes a scheme: "a/b:c" passes, "C:\a" does not. A
    // leading separator leaves this empty, which refuses absolute paths.
    const std::string_view firstSegment = address.substr(0, address.find_first_of("/\\"));
    const bool hasScheme = firstSegment.find(':') != std::string_view::npos;
    return !firstSegment.empty() && !hasScheme && address.find('\0') == std::string_view::npos;
}

} // namespace

void loadAddress(const std::string& address, const EventOwner& owner, std::function<void(Bytes)> onLoaded) {
    if (!isLocalAndRelative(address)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a local relative address", address));
    }
    platform().events().post(owner, [address, onLoaded = std::move(onLoaded)] {
        if (auto bytes = readFile(address)) {
            onLoaded(std::move(*bytes));
        } else {
            trace("\"{}\" cannot be read", address);
        }
    });
}

} // namespace pelvorn
