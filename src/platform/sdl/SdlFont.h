#pragma once

#include "platform/stage/Font.h"

#include <memory>

namespace pelvorn {

/// The embedded sans typeface. It needs no display, and opens nothing until it is first used.
class SdlFont : public Font {
public:
    SdlFont();
    ~SdlFont() override;

    double ascent() override;
    double lineHeight() override;
    double advance(char32_t character, bool bold) override;
    const Glyph& glyph(char32_t character, int size, bool bold) override;

private:
    class Faces;

    Faces& faces();

    std::unique_ptr<Faces> faces_;
};

} // namespace pelvorn
