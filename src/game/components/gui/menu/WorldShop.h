#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

class ButtonHops;
class GuiSounds;
class MenuCoinCounter;
class WorldCarousel;
struct MenuButtons;

/// The bottom-centre button of the main menu: play for an open world; for a locked one its price, then a confirmation.
class WorldShop {
public:
    WorldShop(GuiScene& scene, GuiSounds& sounds, ButtonHops& hops, MenuButtons& buttons, WorldCarousel& carousel,
              MenuCoinCounter& coins, Score& score)
        : scene_(scene), sounds_(sounds), hops_(hops), buttons_(buttons), carousel_(carousel), coins_(coins),
          score_(score) {}

    SceneSprite* menu_worlds_open_btn = nullptr;

    void menu_openBtnInit();
    /// Shows play or the price, as fits the selected world.
    void menu_openBtnUpdate();
    void hide();
    void update();

    /// Swaps the price for the confirm button. False, with a hop of the coin counter, when the coins are too few.
    bool offer();
    /// Buys the selected world if it is still locked and still affordable: a cloud copy may have come since the offer.
    bool confirm();

    static const MemberTable& recordMembers();

private:
    /// Makes the coin counter hop when they do not.
    bool coinsSuffice();
    void buy(int world);

    GuiScene& scene_;
    GuiSounds& sounds_;
    ButtonHops& hops_;
    MenuButtons& buttons_;
    WorldCarousel& carousel_;
    MenuCoinCounter& coins_;
    Score& score_;
    SceneNode* menu_worlds_open_btn_node = nullptr;
    SceneNode* menu_worlds_open_price_node = nullptr;
    GlyphRow menu_worlds_open_number_sprites;
    Connection selectionListener_;
};

/// What every locked world is shown to cost.
constexpr int WORLD_PRICE = 999;

} // namespace pelvorn
