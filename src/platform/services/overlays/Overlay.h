#pragma once

#include "platform/services/overlays/Phrasebook.h"
#include "platform/stage/Shape.h"
#include "platform/stage/TextField.h"

namespace pelvorn {

/// The colours of the services' screens, as 0xRRGGBB.
namespace overlay_color {
inline constexpr std::uint32_t CORAL = 0xFF5452;
inline constexpr std::uint32_t DEEP_CORAL = 0xC93338;
inline constexpr std::uint32_t GOLD = 0xFFCB3D;
inline constexpr std::uint32_t DEEP_GOLD = 0xDB9116;
inline constexpr std::uint32_t INK = 0x2B2033;
inline constexpr std::uint32_t FADED_INK = 0x8B7D86;
inline constexpr std::uint32_t PAPER = 0xFFF7EE;
inline constexpr std::uint32_t DEEP_PAPER = 0xD9C3B4;
inline constexpr std::uint32_t STRIPE = 0xFBE8DA;
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
} // namespace overlay_color

/// Something of the services' that shows on top of the stage from its construction on. It is laid out in design points
/// around the stage's centre, and scaled so that 800 x 480 of them fit. Labels draw over figures.
class Overlay : public DisplayContainer {
protected:
    struct Lettering {
        double size;
        std::uint32_t color;
        TextAlign align = TextAlign::Left;
        bool bold = true;
    };

    Overlay(Stage& stage, const Phrasebook& phrases);

    /// The whole stage, in design points.
    const Rectangle& screen() const { return screen_; }
    Shape& figures() { return figures_; }

    /// Dims the stage and takes all pointer input until a tap, which closes the overlay. `onTap` gets its position.
    void closeOnTap(double dimming, std::function<void(Point)> onTap);
    /// A rounded plate with a darker lower edge, as the game's buttons have.
    void drawPlate(const Rectangle& face, double radius, std::uint32_t color, std::uint32_t edgeColor);
    void drawDisc(Point centre, double radius, std::uint32_t color, std::uint32_t edgeColor);
    void drawCloseButton(Point centre);
    /// One line of plain text, in the middle of the box's height and cut off at its sides.
    void addLabel(std::string_view text, const Rectangle& box, const Lettering& lettering);
    /// A word of the phrasebook in the player's language, placed like a label and made smaller where it is too wide.
    void addPhrase(const std::string& key, const Rectangle& box, const Lettering& lettering);

private:
    const Phrasebook& phrases_;
    Rectangle screen_;
    Shape figures_;
    Connection tapListener_;
};

} // namespace pelvorn
