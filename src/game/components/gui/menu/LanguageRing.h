#pragma once

#include "game/components/gui/base/GuiScene.h"
#include "game/components/gui/base/Ring.h"
#include "game/components/logic/Progress.h"

namespace pelvorn {

struct PointerDrag;

/// The pause page's upright ring of languages. A tap selects one wherever it stands; a fling slows down gradually.
class LanguageRing {
public:
    LanguageRing(GuiScene& scene, PointerDrag& drag, Progress& progress);

    /// The code whose text atlas the interface shows.
    std::string lang = "en";
    int menu_lang_selectId = 0;
    SceneNode* menu_lang_node = nullptr;
    std::vector<SceneSprite*> menu_lang_sprites;

    /// Starts on the saved language, or on English when that is none of ours; the progress takes the same.
    void menuLangInit();
    /// After a load, turns to the progress's language. True when that is another than the one shown.
    bool followProgress();
    void menuLangUpdatePosition();
    /// One update of the pause page.
    void update();
    /// Makes the item's language that of the interface and of the progress. True when it is another than before.
    bool choose(const SceneNode* item);

    static const MemberTable& recordMembers();

private:
    Ring ring();
    void selectSavedLanguage();
    void centreSelection();
    void turnBy(double pixels);
    void placeItems();

    GuiScene& scene_;
    PointerDrag& drag_;
    Progress& progress_;
    const std::vector<std::string> menu_lang_names;
    /// The item nearest the centre, which need not be the selected one.
    int menu_lang_id = 0;
    int menu_lang_num;
    double menu_lang_xstep;
    double menu_lang_pos = 0;
    double menu_lang_pos_target = 0;
    bool menu_lang_pos_animEnabled = false;
    /// These three suit a ring of 14 items, and are stretched to the real number when it is built.
    double menu_lang_radius = 465;
    double menu_lang_alpha_mul = 40;
    double menu_lang_scale_mul = 4;
};

} // namespace pelvorn
