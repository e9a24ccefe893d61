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
/// around the stage's centre, and scaled so that 800 x 480 of them fit. Labels draw over figures. In a language that
/// runs from the right, the whole layout is mirrored, though not the letters.
class Overlay : public DisplayContainer {
public:
    /// The whole stage, in design points.
    static Rectangle screenOf(const Stage& stage);
    /// Stage pixels per design point.
    static double scaleOf(const Stage& stage);

protected:
    struct Lettering {
        double size;
        std::uint32_t color;
        TextAlign align = TextAlign::Left;
        bool bold = true;
    };

    static constexpr double CLOSE_RADIUS = 20;
    /// How far a plate's darker lower edge shows below its face.
    static constexpr double PLATE_EDGE = 7;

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
    /// A word of the phrasebook in the player's language, placed like a label. Where it does not fit the box it is made
    /// smaller, or broken into two lines where one would be too small to read, so that none of it is cut.
    void addPhrase(const std::string& key, const Rectangle& box, const Lettering& lettering);
    /// Where a phrase may stand on a plate whose ends are round: clear of the ends, where the plate curves away, and of
    /// its top and bottom.
    static Rectangle insideRoundEnds(const Rectangle& face);
    /// The layout's name for a place on the screen, which in a language that runs from the right lies mirrored.
    Rectangle layoutOf(const Rectangle& onTheScreen) const { return placed(onTheScreen); }

private:
    /// From the layout's side to the side that the language starts on.
    Rectangle placed(const Rectangle& box) const;
    TextAlign placed(TextAlign align) const;

    const Phrasebook& phrases_;
    bool mirrored_;
    Rectangle screen_;
    Shape figures_;
    Connection tapListener_;
};

} // namespace pelvorn
