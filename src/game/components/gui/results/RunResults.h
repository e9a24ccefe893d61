#pragma once

#include "game/components/gui/base/GlyphRow.h"
#include "game/components/gui/base/GuiScene.h"
#include "game/components/logic/Score.h"

namespace pelvorn {

struct MenuButtons;

/// The numbers of the level-failed page: the run's kills, the record with what the run added to it, and the
/// leaderboard's top score.
class RunResults {
public:
    RunResults(GuiScene& scene, const MenuButtons& buttons, const Score& score)
        : scene_(scene), buttons_(buttons), score_(score) {}

    void menu_killCounterInit();
    void initRecord();
    void initTopScore();

    void menu_killCounterUpdate();
    void menu_killRecordCounterUpdate();
    void menu_killRecordDistUpdate();
    /// The row is empty until this is first called.
    void menu_topKillRecordUpdate(std::int64_t topKillRecord);

    void show();
    void hide();
    /// One update of a new record's blink.
    void update();

    static const MemberTable& recordMembers();

private:
    GuiScene& scene_;
    const MenuButtons& buttons_;
    const Score& score_;
    SceneNode* menu_kill_node_node = nullptr;
    SceneNode* menu_kill_node = nullptr;
    GlyphRow menu_kill_number_sprites;
    /// Holds the record and its gain, which blink together.
    SceneNode* menu_killRecord_node_node = nullptr;
    SceneNode* menu_killRecord_node = nullptr;
    GlyphRow menu_killRecord_number_sprites;
    SceneNode* menu_killRecord_dist_node = nullptr;
    GlyphRow menu_killRecord_dist_number_sprites;
    double menu_killRecord_animPhase = 0;
    SceneNode* menu_topKillRecord_node = nullptr;
    GlyphRow menu_topKillRecord_number_sprites;
};

} // namespace pelvorn
