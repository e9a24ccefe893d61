#pragma once

#include "game/components/gui/base/GuiScene.h"

namespace pelvorn {

struct MenuButtons;

/// What the rate-us page says and shows around its buttons.
class RateUsPanel {
public:
    RateUsPanel(GuiScene& scene, const MenuButtons& buttons) : scene_(scene), buttons_(buttons) {}

    void menu_rateUsInit();
    /// Places the two texts, whose sizes depend on the language.
    void menu_rateUsUpdate();
    /// `prefix` is what the texture identifiers of a language's text pictures begin with.
    void setTexts(const std::string& prefix);
    void setShown(bool shown);

    static const MemberTable& recordMembers();

private:
    GuiScene& scene_;
    const MenuButtons& buttons_;
    SceneSprite* menu_rateus_txt_sprite = nullptr;
    SceneSprite* menu_rateus_problems_txt_sprite = nullptr;
    SceneSprite* menu_rateus_hero_sprite = nullptr;
    SceneSprite* menu_rateus_stars_sprite = nullptr;
};

} // namespace pelvorn
