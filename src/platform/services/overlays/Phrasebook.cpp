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

std::shared_ptr<const PixelBuffer> Phrasebook::lettered(const std::string& key) const {
    std::shared_ptr<const PixelBuffer> picture = assets_.picture(fmt::format("service_{}_{}", language_, key));
    return picture ? picture : assets_.picture(fmt::format("service_{}_{}", FALLBACK, key));
}

} // namespace pelvorn
