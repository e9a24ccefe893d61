/*
 * Plays flip-book animations on one clip: named frame lists are stored, one is selected, and while
 * it plays the updates show the frame that the elapsed time has reached. Playing and stopping by
 * name both go through select(), which loads that animation's rate, length and callback and shows
 * its first frame at once. From then on update() moves `frame` forward, and endPass() starts the
 * animation over or halts it. Scripts share the playback values through the member table, so these
 * can change between two updates.
 */
#include "game/components/gpu/GFrameAnimator.h"

#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

namespace {

/// One field of every record, as scripts see the animator's lists.
template <class Item, class Field>
ValueList column(const std::vector<Item>& records, const Field& field) {
    ValueList list;
    for (const Item& record : records) {
        list.push_back(toValue(std::invoke(field, record)));
    }
    return list;
}

/// Scripts give a callback and its arguments apart.
GFrameAnimator::Callback withArguments(const Value& callback, const Value& arguments) {
    // Nil gives an empty Callback, which update() and endPass() test for before they call.
    if (callback.isNil()) {
        return {};
    }
    const auto* function = callback.get<Function>();
    if (!function) {
        callback.reject("a function");
    }
    // The arguments are converted once, here, and every run of the callback passes that same list.
    return [call = *function, list = arguments.isNil() ? ValueList() : fromValue<ValueList>(arguments)] { call(list); };
}

} // namespace

GFrameAnimator::GFrameAnimator() : gpu(&platform().gpu()) {}

// The records are copied into the animator, so the span need only last for this call. A new
// animator given no records has no current animation, and its update() does nothing.
void GFrameAnimator::setUp(SceneNode* parent, std::span<const AnimationRecord> animArr) {
    if (parent) {
        parent->addChild(clip);
    }
    for (const AnimationRecord& record : animArr) {
        addAnimation(record.name, record.frames, record.repeat, record.frameRate);
    }
    if (!animArr.empty()) {
        stopAnimation(animArr.front().name);
    }
}

void GFrameAnimator::addAnimation(std::string name, std::vector<std::string> frames, bool repeat, int frameRate) {
    // Room for any of its animations, so that switching between them never allocates.
    currentAnimationName.reserve(name.size());
    clip.reserveFrames(frames.size());
    animations_.push_back({std::move(name), std::move(frames), repeat, frameRate});
}

void GFrameAnimator::removeAnimation(std::string_view name) {
    if (const auto found = std::ranges::find(animations_, name, &AnimationRecord::name); found != animations_.end()) {
        animations_.erase(found);
    }
}

void GFrameAnimator::playAnimation(std::string_view name, Callback onComplete) {
    // A repeated call while the animation plays also leaves its first `onComplete` in place. A
    // paused animation does not count as playing: this call restarts it from frame 0, while
    // resumeAnimation() goes on from where it stood.
    if (isPlay && name == currentAnimationName) {
        return;
    }
    if (select(name, std::move(onComplete))) {
        isPlay = true;
    }
}

// Without a name the clip keeps the frame it shows, and resumeAnimation() can go on from there. A
// known name replaces the selection and drops its completion callback.
void GFrameAnimator::stopAnimation(std::string_view name) {
    isPlay = false;
    if (!name.empty()) {
        select(name, {});
    }
}

void GFrameAnimator::pauseAnimation() {
    if (!currentAnimationName.empty()) {
        isPlay = false;
    }
}

void GFrameAnimator::resumeAnimation() {
    if (!currentAnimationName.empty()) {
        isPlay = true;
    }
}

void GFrameAnimator::update(double dt) {
    if (!isPlay) {
        return;
    }
    // With 3 frames, positions from 0 up to just below 3 show index 0, 1 or 2. At 3 or beyond the
    // pass is over and endPass() takes this update instead.
    if (frame < currentAnimationTotalFrames) {
        showFrame(toInt(frame));
    } else {
        endPass();
    }
    // Callbacks count from 1: at position 2.6 the clip shows index 2, and 3.6 finds number 3. At
    // 24 frames per second a step of 1/60 s adds 0.4, so one frame lasts two or three updates and
    // its callback runs in each. A step of 0.1 s adds 2.4, so some numbers are passed over.
    const auto due = std::ranges::find(frameCallbacks_, toInt(frame + 1), &FrameCallback::frameNumber);
    if (due != frameCallbacks_.end() && due->func) {
        Callback(due->func)(); // A copy: the callback may remove itself.
    }
    // Advancing last lets the first update after a selection show frame 0, however long `dt` is.
    frame += speed * dt;
}

void GFrameAnimator::addFrameCallback(int frameNumber, Callback func) {
    if (std::ranges::find(frameCallbacks_, frameNumber, &FrameCallback::frameNumber) == frameCallbacks_.end()) {
        frameCallbacks_.push_back({frameNumber, std::move(func)});
    }
}

void GFrameAnimator::removeFrameCallback(int frameNumber) {
    std::erase_if(frameCallbacks_, [&](const FrameCallback& entry) { return entry.frameNumber == frameNumber; });
}

// Leaves the clip in the scene and keeps the speed, repeat flag and filtering; renew() resets
// those too.
void GFrameAnimator::destroy() {
    isPlay = false;
    currentAnimationName.clear();
    clip.setFrames({});
    animations_.clear();
    frameCallbacks_.clear();
    currentAnimationCallback = nullptr;
}

void GFrameAnimator::renew() {
    destroy();
    // Only the playback part is overwritten; destroy() has already emptied the private lists, and
    // `gpu` stays.
    static_cast<AnimatorPlayback&>(*this) = {};
    clip.resetLook();
    clip.removeFromParent();
}

// An unknown name leaves the selection and its position untouched. An animation with no frames has
// a total of 0, so each update that plays it goes straight to endPass().
bool GFrameAnimator::select(std::string_view name, Callback onComplete) {
    const auto found = std::ranges::find(animations_, name, &AnimationRecord::name);
    if (found == animations_.end()) {
        return false;
    }
    currentAnimationName = found->name;
    currentAnimationID = static_cast<int>(found - animations_.begin());
    currentAnimationTotalFrames = static_cast<int>(found->frames.size());
    currentAnimationCallback = std::move(onComplete);
    speed = found->frameRate;
    repeat = found->repeat;
    frame = 0;
    clip.setFrames(found->frames);
    showFrame(0);
    return true;
}

void GFrameAnimator::showFrame(int index) {
    clip.gotoAndStop(index);
    clip.setFiltering(filteringType);
}

void GFrameAnimator::endPass() {
    if (const Callback onComplete = currentAnimationCallback) { // A copy: it may start another animation.
        onComplete();
    }
    if (repeat) {
        // The part beyond the end is not carried over: position 3.2 of 3 frames becomes 0, not
        // 0.2.
        frame = 0;
    } else {
        isPlay = false;
    }
}

const MemberTable& GFrameAnimator::members() const {
    using Self = GFrameAnimator;
    const auto frameCount = [](const AnimationRecord& record) { return record.frames.size(); };
    const auto ofAnimations = [](auto field) {
        return [field](Self& self) { return column(self.animations_, field); };
    };
    const auto ofCallbacks = [](auto field) {
        return [field](Self& self) { return column(self.frameCallbacks_, field); };
    };
    const auto play = +[](Self& self, std::string_view name, const Value& callback, const Value& arguments) {
        self.playAnimation(name, withArguments(callback, arguments));
    };
    const auto addCallback = +[](Self& self, int frameNumber, const Value& callback, const Value& arguments) {
        self.addFrameCallback(frameNumber, withArguments(callback, arguments));
    };
    // Built on the first call and shared by all animators, so the getters take the instance as an
    // argument. The values after a method are its defaults for scripts; true and 24 repeat those
    // in the header and must be changed together with them.
    static const MemberTable table = Members<Self>("GFrameAnimator")
                                         .field("gpu", &Self::gpu)
                                         .field("clip", &Self::clip)
                                         .field("frame", &Self::frame)
                                         .field("speed", &Self::speed)
                                         .field("currentAnimationName", &Self::currentAnimationName)
                                         .field("currentAnimationID", &Self::currentAnimationID)
                                         .field("currentAnimationTotalFrames", &Self::currentAnimationTotalFrames)
                                         .field("currentAnimationCallback", &Self::currentAnimationCallback)
                                         .field("repeat", &Self::repeat)
                                         .field("isPlay", &Self::isPlay)
                                         .field("filteringType", &Self::filteringType)
                                         .readOnly("frameCallbackIDArr", ofCallbacks(&FrameCallback::frameNumber))
                                         .readOnly("frameCallbackFuncArr", ofCallbacks(&FrameCallback::func))
                                         .readOnly("animationNameArr", ofAnimations(&AnimationRecord::name))
                                         .readOnly("animationFramesIdArr", ofAnimations(&AnimationRecord::frames))
                                         .readOnly("animationFrameRateArr", ofAnimations(&AnimationRecord::frameRate))
                                         .readOnly("animationRepeatArr", ofAnimations(&AnimationRecord::repeat))
                                         .readOnly("animationTotalFramesArr", ofAnimations(frameCount))
                                         .method("addAnimation", &Self::addAnimation, true, 24)
                                         .method("removeAnimation", &Self::removeAnimation)
                                         .method("playAnimation", play, nullptr, nullptr)
                                         .method("stopAnimation", &Self::stopAnimation, "")
                                         .method("pauseAnimation", &Self::pauseAnimation)
                                         .method("resumeAnimation", &Self::resumeAnimation)
                                         .method("update", &Self::update)
                                         .method("addFrameCallback", addCallback, nullptr)
                                         .method("removeFrameCallback", &Self::removeFrameCallback)
                                         .method("destroy", &Self::destroy);
    return table;
}

std::unique_ptr<GFrameAnimator> createGFrameAnimator(SceneNode* parent, std::span<const AnimationRecord> animArr) {
    auto animator = std::make_unique<GFrameAnimator>();
    animator->setUp(parent, animArr);
    return animator;
}

} // namespace pelvorn
