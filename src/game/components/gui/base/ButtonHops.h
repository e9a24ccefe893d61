#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pelvorn {

class HostObject;
class InputSwitch;
class MemberTable;
class SceneNode;

/// A tapped button hops before it acts, and meanwhile the interface takes no input.
class ButtonHops {
public:
    using Action = std::function<void()>;

    explicit ButtonHops(InputSwitch& input) : input_(input) {}

    /// Starts a hop; `action`, which may be empty, runs on the 17th update. A node that is hopping starts over and
    /// keeps its first action.
    void addClickEffect(SceneNode& node, Action action);
    /// Ends the node's hop, if it has one, and runs its action.
    void removeClickEffect(SceneNode& node);
    void update();

    static const MemberTable& recordMembers();

private:
    std::ptrdiff_t indexOf(const SceneNode& node) const;
    /// Moves one hop; true when it is over.
    bool advance(std::size_t index);
    void finish(std::size_t index);

    InputSwitch& input_;
    /// Weak, because a script may set any node hopping, one of a world that is then cleared too.
    std::vector<std::weak_ptr<HostObject>> button_click_sprite_arr;
    std::vector<double> button_click_ydef_arr;
    std::vector<double> button_click_phase_arr;
    std::vector<Action> button_click_callback_arr;
};

} // namespace pelvorn
