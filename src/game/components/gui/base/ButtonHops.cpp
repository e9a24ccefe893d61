/*
 * Keeps each hop as one entry at the same index in four parallel lists: node, resting y, phase and
 * action. A click adds an entry and reports hopping to the `InputSwitch`; `update` then lifts the
 * nodes by their phase, takes out the entries that are over and runs their actions. An entry must
 * be added to or erased from all four lists together, or the indices stop matching.
 */
#include "game/components/gui/base/ButtonHops.h"

#include "game/components/gui/base/InputSwitch.h"
#include "platform/gpu/SceneNode.h"
#include "platform/script/Members.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pelvorn {

namespace {

using std::numbers::pi;

constexpr double HOP_HEIGHT = 8;
constexpr double START_PHASE = pi / 4;
constexpr double LANDING_PHASE = 2 * pi;
constexpr double END_PHASE = 2.2 * pi;
constexpr double HOP_SPEED = 0.4;

// The height shrinks to nothing at the landing, and the absolute value turns the sine's lower half
// into a second, smaller hop. At the starting phase the lift is 8 * 7/8 * 0.707, about 4.95.
double liftAt(double phase) {
    return phase < LANDING_PHASE ? std::abs(HOP_HEIGHT * (1 - phase / LANDING_PHASE) * std::sin(phase)) : 0;
}

// Null once the node is gone; its hop still runs its time and its action. The cast holds because
// only `addClickEffect` fills the list, from a `SceneNode`.
SceneNode* nodeOf(const std::weak_ptr<HostObject>& link) {
    return static_cast<SceneNode*>(link.lock().get());
}

template <class... Lists>
void eraseAt(std::size_t index, Lists&... lists) {
    (lists.erase(lists.begin() + static_cast<std::ptrdiff_t>(index)), ...);
}

} // namespace

void ButtonHops::addClickEffect(SceneNode& node, Action action) {
    input_.setHopping(true);
    if (const auto index = indexOf(node); index >= 0) {
        // The resting y is left alone: the node may be in the air, and its present y would become
        // the new rest. From phase 0 the hop ends on the 19th update.
        button_click_phase_arr[index] = 0;
        return;
    }
    button_click_sprite_arr.push_back(node.ref().owner);
    button_click_ydef_arr.push_back(node.y);
    button_click_phase_arr.push_back(START_PHASE);
    button_click_callback_arr.push_back(std::move(action));
}

void ButtonHops::removeClickEffect(SceneNode& node) {
    if (const auto index = indexOf(node); index >= 0) {
        finish(index);
    }
}

void ButtonHops::update() {
    // An action may start hops, which wait for the next update, and may end others.
    std::size_t index = 0;
    for (std::size_t due = button_click_sprite_arr.size(); due > 0 && index < button_click_sprite_arr.size(); --due) {
        if (advance(index)) {
            // The next entry slides into this index, so the index must stay.
            finish(index);
        } else {
            ++index;
        }
    }
}

std::ptrdiff_t ButtonHops::indexOf(const SceneNode& node) const {
    const auto found = std::ranges::find(button_click_sprite_arr, &node, nodeOf);
    return found == button_click_sprite_arr.end() ? -1 : found - button_click_sprite_arr.begin();
}

bool ButtonHops::advance(std::size_t index) {
    const double phase = button_click_phase_arr[index];
    if (SceneNode* node = nodeOf(button_click_sprite_arr[index])) {
        node->y = button_click_ydef_arr[index] - liftAt(phase);
    }
    button_click_phase_arr[index] += HOP_SPEED;
    // Judged by the phase before the step: the 16th update sees 6.79, the 17th 7.19, past the end
    // at 6.91. The lift is 0 from the 15th on, so the node is at rest by then.
    return phase > END_PHASE;
}

void ButtonHops::finish(std::size_t index) {
    // Moved out before the erase destroys the entry, and run last, because the action may itself
    // change the lists. The switch is set before it runs, so a hop that the action starts is not
    // reported as over.
    const Action action = std::move(button_click_callback_arr[index]);
    eraseAt(index, button_click_sprite_arr, button_click_ydef_arr, button_click_phase_arr, button_click_callback_arr);
    input_.setHopping(!button_click_sprite_arr.empty());
    if (action) {
        action();
    }
}

const MemberTable& ButtonHops::recordMembers() {
    const auto nodes = [](const ButtonHops& hops) {
        std::vector<SceneNode*> list(hops.button_click_sprite_arr.size());
        std::ranges::transform(hops.button_click_sprite_arr, list.begin(), nodeOf);
        return list;
    };
    static const MemberTable table = Members<ButtonHops>("ButtonHops")
                                         .readOnly("button_click_sprite_arr", nodes)
                                         .readOnly("button_click_ydef_arr", &ButtonHops::button_click_ydef_arr)
                                         .readOnly("button_click_phase_arr", &ButtonHops::button_click_phase_arr)
                                         .readOnly("button_click_callback_arr", &ButtonHops::button_click_callback_arr)
                                         .method("addClickEffect", &ButtonHops::addClickEffect, nullptr)
                                         .method("removeClickEffect", &ButtonHops::removeClickEffect);
    return table;
}

} // namespace pelvorn
