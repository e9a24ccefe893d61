#pragma once

#include "platform/services/overlays/Overlay.h"

#include <algorithm>

namespace pelvorn {

/// A phrase on a plate. It takes no input.
class Notice : public Overlay {
public:
    /// `word` is a key of the phrasebook; `place`, in design points, is what the plate covers on the screen, its lower
    /// edge included, whichever way the language runs.
    Notice(Stage& stage, const Phrasebook& phrases, const std::string& word, const Rectangle& place)
        : Overlay(stage, phrases), place_(place) {
        const Rectangle layout = layoutOf(place);
        const Rectangle face{layout.x, layout.y, layout.width, layout.height - PLATE_EDGE};
        drawPlate(face, std::min(face.height / 2, ROUNDING), overlay_color::PAPER, overlay_color::CORAL);
        addPhrase(word, insideRoundEnds(face), {TEXT_SIZE, overlay_color::INK, TextAlign::Center});
    }

    /// In the middle at the top of the screen, as wide as a line of a phrase.
    static Rectangle atTheTop(const Rectangle& screen) { return {-WIDTH / 2, screen.y + MARGIN, WIDTH, HEIGHT}; }

    /// What the plate covers, in stage pixels.
    Rectangle shownPlate() const { return matrix().boundsOf(place_); }

    static constexpr double WIDTH = 360;
    /// A face of 48, and the lower edge.
    static constexpr double HEIGHT = 48 + PLATE_EDGE;
    static constexpr double MARGIN = 14;

private:
    static constexpr double TEXT_SIZE = 20;
    /// A face of one line is round at its ends; a taller one keeps these corners.
    static constexpr double ROUNDING = 24;

    Rectangle place_;
};

} // namespace pelvorn
