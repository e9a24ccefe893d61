#include "platform/services/overlays/Phrasebook.h"

#include "platform/Assets.h"
#include "platform/stage/PixelBuffer.h"

#include <fmt/format.h>

namespace pelvorn {

namespace {

constexpr const char* FALLBACK = "en";

} // namespace

void Phrasebook::setLanguage(std::string code) {
    if (code != language_) {
        language_ = std::move(code);
        pictures_.clear();
    }
}

bool Phrasebook::rightToLeft() const {
    return language_ == "ar";
}

std::shared_ptr<const PixelBuffer> Phrasebook::lettered(const std::string& key) const {
    if (const auto known = pictures_.find(key); known != pictures_.end()) {
        return known->second;
    }
    std::shared_ptr<const PixelBuffer> picture = assets_.picture(fmt::format("service_{}_{}", language_, key));
    if (!picture) {
        picture = assets_.picture(fmt::format("service_{}_{}", FALLBACK, key));
    }
    return pictures_.emplace(key, std::move(picture)).first->second;
}

} // namespace pelvorn
