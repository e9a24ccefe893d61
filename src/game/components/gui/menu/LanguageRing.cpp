/*
 * Turns a ring of language pictures by pointer, fling or easing, and keeps the chosen language
 * equal in the interface and in the progress. The ring's position and the selection are separate:
 * dragging moves `menu_lang_pos` only, while a tap changes `menu_lang_selectId` only. Each path
 * ends in `menuLangUpdatePosition`, which notes the nearest item, aims the ring and places the
 * sprites. `menuLangInit` has to come first, because placing reads one sprite per language.
 */
#include "game/components/gui/menu/LanguageRing.h"

#include "game/Themes.h"
#include "game/components/gui/base/GuiMath.h"
#include "game/components/gui/base/PointerDrag.h"
#include "platform/Log.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

constexpr int COUNT = lang_names.size();
// Each language beyond 14 adds 11 per cent, so 16 of them give 1.22 and a radius of 465 * 1.22 =
// 567.3.
constexpr double STRETCH = 1 + (COUNT - 14) * 0.11;
constexpr double FALLOFF_STRETCH = 1.1;
constexpr double UNSELECTED_ALPHA = 0.5;
constexpr double SMALLEST_SCALE = 0.5;
constexpr double FLING_DAMPING = 0.98;

} // namespace

LanguageRing::LanguageRing(GuiScene& scene, PointerDrag& drag, Progress& progress)
    : scene_(scene), drag_(drag), progress_(progress), menu_lang_names(lang_names.begin(), lang_names.end()),
      menu_lang_num(COUNT), menu_lang_xstep(1.0 / COUNT) {}

// Sprites are made in the order of `menu_lang_names`, so one index serves both lists; `choose`
// turns a sprite's index straight into a language code.
void LanguageRing::menuLangInit() {
    selectSavedLanguage();
    menu_lang_node = scene_.createNode(0, 0, scene_.menu_node);
    menu_lang_sprites.clear();
    for (const std::string& code : menu_lang_names) {
        menu_lang_sprites.push_back(
            scene_.createSprite("gui_atlas_lang_" + code, 0, 0, menu_lang_node, GuiScene::SHOWN));
    }
    // These scale the members in place, so each further call would stretch the ring again.
    menu_lang_radius *= STRETCH;
    menu_lang_alpha_mul = menu_lang_alpha_mul * STRETCH * FALLOFF_STRETCH;
    menu_lang_scale_mul = menu_lang_scale_mul * STRETCH * FALLOFF_STRETCH;
    centreSelection();
}

bool LanguageRing::followProgress() {
    // A copy, because the next call overwrites `lang`.
    const std::string shown = lang;
    selectSavedLanguage();
    if (lang == shown) {
        return false;
    }
    centreSelection();
    return true;
}

// An empty saved language keeps the current one, and a code that is not in the list falls back to
// index 0. The result is written back to the progress, so both sides agree even after a fallback.
void LanguageRing::selectSavedLanguage() {
    const std::string_view saved = shownLanguage(progress_.lang.empty() ? lang : progress_.lang);
    const auto found = std::ranges::find(menu_lang_names, saved);
    menu_lang_selectId = found == menu_lang_names.end() ? 0 : static_cast<int>(found - menu_lang_names.begin());
    progress_.lang = lang = menu_lang_names[menu_lang_selectId];
}

void LanguageRing::centreSelection() {
    // Positions are in whole turns, and the ring turns backwards to bring a later item to the
    // centre: with 16 languages, item 4 needs -4/16 = -0.25.
    menu_lang_pos = -menu_lang_selectId * menu_lang_xstep;
    menuLangUpdatePosition();
}

void LanguageRing::menuLangUpdatePosition() {
    if (const int nearest = ring().nearest(); nearest != menu_lang_id) {
        trace("###LANG_ID {} {}", nearest, menu_lang_pos);
        menu_lang_id = nearest;
    }
    ring().aim();
    placeItems();
}

// A held pointer drives the ring directly. After release the fling goes on, losing 2 per cent of
// its speed per update (10, 9.8, 9.604), and only when it has died down does the ring ease to
// rest. With no pointer down and the animation off, nothing is placed anew.
void LanguageRing::update() {
    if (drag_.isMouseDown) {
        drag_.followY();
        turnBy(drag_.mouseVel);
    } else if (!menu_lang_pos_animEnabled) {
        return;
    } else if (drag_.isFlinging()) {
        turnBy(drag_.mouseVel);
        drag_.setVelocity(drag_.mouseVel * FLING_DAMPING);
    } else {
        ring().ease();
    }
    menuLangUpdatePosition();
}

// An item that is not one of the ring's sprites changes nothing and gives false. The selection is
// not centred here, unlike in `followProgress`; the positions are updated so that the new item
// brightens and the old one fades.
bool LanguageRing::choose(const SceneNode* item) {
    const auto found = std::ranges::find(menu_lang_sprites, item);
    if (found == menu_lang_sprites.end()) {
        return false;
    }
    const int previous = std::exchange(menu_lang_selectId, static_cast<int>(found - menu_lang_sprites.begin()));
    progress_.lang = lang = menu_lang_names[menu_lang_selectId];
    menuLangUpdatePosition();
    return menu_lang_selectId != previous;
}

Ring LanguageRing::ring() {
    return {menu_lang_pos, menu_lang_pos_target, menu_lang_pos_animEnabled, menu_lang_xstep, COUNT};
}

void LanguageRing::turnBy(double pixels) {
    // Uses the same length by which `placeItems` multiplies an offset, so that the items keep pace
    // with the pointer.
    menu_lang_pos += scene_.frame.turnsFor(pixels, scene_.frame.stage.stageCenterY + menu_lang_radius);
}

void LanguageRing::placeItems() {
    for (int index = 0; index < COUNT; ++index) {
        const double offset = ring().offsetOf(index);
        const double strength = index == menu_lang_selectId ? 1 : UNSELECTED_ALPHA;
        // Far items stop shrinking at half size, while their alpha may go down to 0. With a fade
        // of 0.4 the selected item shows at 0.6 and another at 0.5 * 0.6 = 0.3; a fade above 1
        // would turn negative without the clamp.
        const double scale = std::max(SMALLEST_SCALE, 1 - Ring::shrink(offset, menu_lang_scale_mul));
        SceneSprite& item = *menu_lang_sprites[index];
        item.y = offset * (scene_.frame.stage.stageCenterY + menu_lang_radius);
        item.alpha = std::max(0.0, strength * (1 - Ring::fade(offset, menu_lang_alpha_mul)));
        item.setScale(scale, scale);
    }
}

const MemberTable& LanguageRing::recordMembers() {
    // `menu_lang_sprites_nodes` is a second name for the same list as `menu_lang_sprites`.
    static const MemberTable table = Members<LanguageRing>("LanguageRing")
                                         .field("lang", &LanguageRing::lang)
                                         .field("menu_lang_names", &LanguageRing::menu_lang_names)
                                         .field("menu_lang_selectId", &LanguageRing::menu_lang_selectId)
                                         .field("menu_lang_id", &LanguageRing::menu_lang_id)
                                         .field("menu_lang_num", &LanguageRing::menu_lang_num)
                                         .field("menu_lang_xstep", &LanguageRing::menu_lang_xstep)
                                         .field("menu_lang_pos", &LanguageRing::menu_lang_pos)
                                         .field("menu_lang_pos_target", &LanguageRing::menu_lang_pos_target)
                                         .field("menu_lang_pos_animEnabled", &LanguageRing::menu_lang_pos_animEnabled)
                                         .field("menu_lang_radius", &LanguageRing::menu_lang_radius)
                                         .field("menu_lang_alpha_mul", &LanguageRing::menu_lang_alpha_mul)
                                         .field("menu_lang_scale_mul", &LanguageRing::menu_lang_scale_mul)
                                         .field("menu_lang_node", &LanguageRing::menu_lang_node)
                                         .field("menu_lang_sprites", &LanguageRing::menu_lang_sprites)
                                         .field("menu_lang_sprites_nodes", &LanguageRing::menu_lang_sprites)
                                         .method("menuLangInit", &LanguageRing::menuLangInit)
                                         .method("menuLangUpdatePosition", &LanguageRing::menuLangUpdatePosition);
    return table;
}

} // namespace pelvorn
