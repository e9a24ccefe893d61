#pragma once

#include "platform/gpu/SceneNode.h"

namespace pelvorn {

class Gpu;

struct AnimationRecord {
    std::string name;
    /// Texture identifiers; one that names no texture is a blank frame.
    std::vector<std::string> frames;
    bool repeat = true;
    int frameRate = 24;
};

/// Where an animator stands in its playback. These are the values of a new one.
struct AnimatorPlayback {
    using Callback = std::function<void()>;

    /// The position within the current animation, in frames; its whole part is the frame shown.
    double frame = 0;
    /// Frames per second.
    double speed = 1;
    /// Clear it to make `playAnimation` restart the animation that is playing.
    std::string currentAnimationName;
    int currentAnimationID = -1;
    int currentAnimationTotalFrames = -1;
    Callback currentAnimationCallback;
    bool repeat = false;
    bool isPlay = false;
    Filtering filteringType = Filtering::Nearest;
};

/// Plays named flip-book animations on one clip. Its owner places the clip and calls `update`.
class GFrameAnimator : public HostObject, public AnimatorPlayback {
public:
    Gpu* gpu;
    SceneClip clip;

    GFrameAnimator();

    /// The work of `createGFrameAnimator`.
    void setUp(SceneNode* parent, std::span<const AnimationRecord> animArr);
    /// Of two animations with one name, the first is found.
    void addAnimation(std::string name, std::vector<std::string> frames, bool repeat = true, int frameRate = 24);
    void removeAnimation(std::string_view name);

    /// Does nothing for an unknown name or the one that is playing. `onComplete` runs at the end of every pass.
    void playAnimation(std::string_view name, Callback onComplete = {});
    /// Stops; with a known name, on the first frame of that animation.
    void stopAnimation(std::string_view name = "");
    void pauseAnimation();
    void resumeAnimation();
    /// `dt` is in seconds.
    void update(double dt);

    /// `func` runs on every update that shows frame `frameNumber`, counted from 1, of any animation.
    void addFrameCallback(int frameNumber, Callback func);
    void removeFrameCallback(int frameNumber);

    void destroy();
    /// Makes it again as a new one, its clip off the scene, so that a pool can lend it to another owner.
    void renew();

    const MemberTable& members() const override;

private:
    struct FrameCallback {
        int frameNumber;
        Callback func;
    };

    bool select(std::string_view name, Callback onComplete);
    void showFrame(int index);
    void endPass();

    std::vector<AnimationRecord> animations_;
    std::vector<FrameCallback> frameCallbacks_;
};

/// An animator under `parent`, if one is given, that stands on the first frame of the first of its animations.
std::unique_ptr<GFrameAnimator> createGFrameAnimator(SceneNode* parent = nullptr,
                                                     std::span<const AnimationRecord> animArr = {});

} // namespace pelvorn
