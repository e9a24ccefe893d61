#pragma once

#include "platform/services/overlays/Overlay.h"

namespace pelvorn {

/// A phrase on a plate at the top of the stage. It takes no input.
class Notice : public Overlay {
public:
    /// `word` is a key of the phrasebook.
    Notice(Stage& stage, const Phrasebook& phrases, const std::string& word) : Overlay(stage, phrases) {
        constexpr double WIDTH = 360;
        constexpr double HEIGHT = 48;
        constexpr double MARGIN = 14;
        const Rectangle plate{-WIDTH / 2, screen().y + MARGIN, WIDTH, HEIGHT};
        drawPlate(plate, HEIGHT / 2, overlay_color::PAPER, overlay_color::CORAL);
        addPhrase(word, insideRoundEnds(plate), {20, overlay_color::INK, TextAlign::Center});
    }
};

} // namespace pelvorn
