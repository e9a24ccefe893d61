#pragma once

#include "platform/services/overlays/Overlay.h"

namespace pelvorn {

/// One line on a plate at the top of the stage. It takes no input.
class Notice : public Overlay {
public:
    Notice(Stage& stage, std::string_view text) : Overlay(stage) {
        constexpr double WIDTH = 360;
        constexpr double HEIGHT = 48;
        constexpr double MARGIN = 14;
        const Rectangle plate{-WIDTH / 2, screen().y + MARGIN, WIDTH, HEIGHT};
        drawPlate(plate, HEIGHT / 2, overlay_color::PAPER, overlay_color::CORAL);
        addLabel(text, plate, {20, overlay_color::INK, TextAlign::Center});
    }
};

} // namespace pelvorn
