#include "platform/services/overlays/Phrasebook.h"

#include "platform/Assets.h"
#include "platform/stage/PixelBuffer.h"

#include <fmt/format.h>

namespace pelvorn {

namespace {

constexpr const char* FALLBACK = "en";

} // namespace

void Phrasebook::setLanguage(std::string code) {
    language_ = std::move(code);
}

bool Phrasebook::rightToLeft() const {
    return language_ == "ar";
}

std::shared_ptr<const PixelBuffer> Phrasebook::lettered(const std::string& key, Lines lines) const {
    // A word of the language that does not break is not broken in English instead.
    const bool known = !assets_.bytes(fmt::format("service_{}_{}", language_, key)).empty();
    return assets_.picture(
        fmt::format("{}_{}_{}", lines == Lines::One ? "service" : "service2", known ? language_ : FALLBACK, key));
}

} // namespace pelvorn
