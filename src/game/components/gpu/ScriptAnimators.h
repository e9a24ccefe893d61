#pragma once

#include "game/components/gpu/GFrameAnimator.h"

namespace pelvorn {

/// The animator factory as scripts call it. A script cannot own what it makes, so this lends it from a pool.
class ScriptAnimators {
public:
    /// `animArr` is nil or a list of tables with `name`, `frames`, `repeat` and `frameRate`. Null when the pool is
    /// used up.
    GFrameAnimator* createGFrameAnimator(SceneNode* parent, const Value& animArr);

protected:
    /// Takes them all off the scene and back into the pool.
    void dropScriptAnimators();

private:
    std::vector<std::unique_ptr<GFrameAnimator>> animators_;
    std::size_t lent_ = 0;
};

/// The animations that a script lists, each a table with `name`, `frames`, `repeat` and `frameRate`.
std::vector<AnimationRecord> animationRecordsOf(const Value& animArr);

} // namespace pelvorn
