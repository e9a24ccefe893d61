/*
 * Builds the kill, record and top-score counters as nodes under the menu node, then redraws their
 * glyph rows on request. The three init methods must run first, because drawing, showing and
 * hiding dereference node pointers that start out null. The run's numbers are read through a
 * reference to the score at each redraw, while the top score is passed in by the caller. `show`
 * rewinds the blink and redraws the run's numbers, and `update` then moves the blink on by one
 * step per call.
 */
#include "game/components/gui/results/RunResults.h"

#include "game/components/gui/menu/MenuButtons.h"
#include "platform/script/Members.h"

#include <cmath>
#include <numbers>

namespace pelvorn {

namespace {

constexpr double KILLS_Y = 34;
constexpr double RECORD_Y = -70;
/// From the centre of the leaderboard button.
constexpr double GAIN_OFFSET = 32;
constexpr double TOP_SCORE_LIFT = 50;
// Three full turns of the cosine. At 0.4 a step the blink takes 48 updates, and its last phase,
// 18.8, has a positive cosine, so the record is left visible.
constexpr double BLINK_END = 6 * std::numbers::pi;
constexpr double BLINK_SPEED = 0.4;

} // namespace

void RunResults::menu_killCounterInit() {
    // The outer node carries the position and is the one that `show` and `hide` switch; the inner
    // one holds the glyphs and is created shown, since nothing here switches it later.
    menu_kill_node_node = scene_.createNode(0, KILLS_Y, scene_.menu_node);
    menu_kill_node = scene_.createNode(0, 0, menu_kill_node_node, GuiScene::SHOWN);
    menu_kill_number_sprites.build(scene_, *menu_kill_node, glyph_styles::RUN_KILLS);
}

void RunResults::initRecord() {
    menu_killRecord_node_node = scene_.createNode(0, RECORD_Y, scene_.menu_node);
    menu_killRecord_node = scene_.createNode(0, 0, menu_killRecord_node_node, GuiScene::SHOWN);
    menu_killRecord_number_sprites.build(scene_, *menu_killRecord_node, glyph_styles::RECORD);
    // Created without the shown flag, because `show` decides for each run whether there is a gain
    // to display.
    menu_killRecord_dist_node = scene_.createNode(0, 0, menu_killRecord_node_node);
    menu_killRecord_dist_number_sprites.build(scene_, *menu_killRecord_dist_node, glyph_styles::GAIN);
}

void RunResults::initTopScore() {
    // Reads the button's y once, so the button must exist by now and a later vertical move is not
    // followed. Its x is read again at every redraw.
    menu_topKillRecord_node = scene_.createNode(0, buttons_.menu_highscore_btn->y - TOP_SCORE_LIFT, scene_.menu_node);
    menu_topKillRecord_number_sprites.build(scene_, *menu_topKillRecord_node, glyph_styles::TOP_SCORE);
}

void RunResults::menu_killCounterUpdate() {
    menu_kill_number_sprites.drawCentred(GlyphText(score_.killCount), glyph_styles::RUN_KILLS);
}

void RunResults::menu_killRecordCounterUpdate() {
    menu_killRecord_number_sprites.drawCentred(GlyphText(score_.killRecord, '-', '-'), glyph_styles::RECORD);
    menu_killRecordDistUpdate();
}

void RunResults::menu_killRecordDistUpdate() {
    const SceneNode& button = *buttons_.menu_highscore_btn;
    const SceneNode& group = *menu_killRecord_node_node;
    menu_killRecord_dist_number_sprites.draw(GlyphText(score_.killRecordDist, '+'), glyph_styles::GAIN);
    // The node is a child of the group, so the group's position is subtracted. With the group at y
    // -70 and the button at y 10, the local y is 112, which puts the label at 42, or 32 from the
    // button.
    menu_killRecord_dist_node->setPosition(button.x + GAIN_OFFSET - group.x, button.y + GAIN_OFFSET - group.y);
}

void RunResults::menu_topKillRecordUpdate(std::int64_t topKillRecord) {
    menu_topKillRecord_number_sprites.drawCentred(GlyphText(topKillRecord, GlyphFont::FIRST_PLACE),
                                                  glyph_styles::TOP_SCORE, buttons_.menu_highscore_btn->x);
}

void RunResults::show() {
    setVisible({menu_kill_node_node, menu_killRecord_node_node, menu_topKillRecord_node}, true);
    // An old record shows no gain. The text is still redrawn below, but stays hidden.
    menu_killRecord_dist_node->visible = score_.killRecordNew;
    menu_killRecord_animPhase = 0;
    menu_killCounterUpdate();
    menu_killRecordCounterUpdate();
}

void RunResults::hide() {
    setVisible({menu_kill_node_node, menu_killRecord_node_node, menu_killRecord_dist_node, menu_topKillRecord_node},
               false);
}

void RunResults::update() {
    if (score_.killRecordNew && menu_killRecord_animPhase < BLINK_END) {
        // Visible while the cosine is positive: phases 0 to 1.2 show the record, 1.6 to 4.4 hide
        // it, and 4.8 shows it again.
        menu_killRecord_node_node->visible = std::cos(menu_killRecord_animPhase) > 0;
        menu_killRecord_animPhase += BLINK_SPEED;
    }
}

const MemberTable& RunResults::recordMembers() {
    static const MemberTable table =
        Members<RunResults>("RunResults")
            .field("menu_kill_node_node", &RunResults::menu_kill_node_node)
            .field("menu_kill_node", &RunResults::menu_kill_node)
            .field("menu_kill_number_sprites", &RunResults::menu_kill_number_sprites)
            .field("menu_killRecord_node_node", &RunResults::menu_killRecord_node_node)
            .field("menu_killRecord_node", &RunResults::menu_killRecord_node)
            .field("menu_killRecord_number_sprites", &RunResults::menu_killRecord_number_sprites)
            .field("menu_killRecord_dist_node", &RunResults::menu_killRecord_dist_node)
            .field("menu_killRecord_dist_number_sprites", &RunResults::menu_killRecord_dist_number_sprites)
            .field("menu_killRecord_animPhase", &RunResults::menu_killRecord_animPhase)
            .field("menu_topKillRecord_node", &RunResults::menu_topKillRecord_node)
            .field("menu_topKillRecord_number_sprites", &RunResults::menu_topKillRecord_number_sprites)
            .method("menu_killCounterInit", &RunResults::menu_killCounterInit)
            .method("menu_killCounterUpdate", &RunResults::menu_killCounterUpdate)
            .method("menu_killRecordCounterUpdate", &RunResults::menu_killRecordCounterUpdate)
            .method("menu_killRecordDistUpdate", &RunResults::menu_killRecordDistUpdate)
            .method("menu_topKillRecordUpdate", &RunResults::menu_topKillRecordUpdate);
    return table;
}

} // namespace pelvorn
