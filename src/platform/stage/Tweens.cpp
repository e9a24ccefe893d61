/*
 * Keeps a list of value changes and delayed calls, and moves each one on once per step(). Removing
 * only marks an entry as ended; step() erases the marked ones after its loop, so indexes hold
 * while setters and callbacks run. A tween reads its start value when its delay is over, not when
 * it is added.
 */
#include "platform/stage/Tweens.h"

#include "platform/Host.h"
#include "platform/stage/FrameClip.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

/// Seconds. Frame times that add up to a tween's length but for rounding end it.
constexpr double TIME_TOLERANCE = 1e-9;

double ease(Easing easing, double progress) {
    // The default curve is cubic: half of the time gives 1 - 0.5³ = 0.875 of the way.
    return easing == Easing::Linear ? progress : 1 - std::pow(1 - progress, 3);
}

} // namespace

Tweens::Tweens(const Host& host) : host_(host) {
    constexpr std::size_t USUAL_MOST = 32;
    tweens_.reserve(USUAL_MOST);
}

void Tweens::registerKinds(std::initializer_list<TweenKind> kinds) {
    for (const TweenKind kind : kinds) {
        kinds_.set(static_cast<std::size_t>(kind));
    }
}

Tweens::Tween& Tweens::add(HostObject& target, TweenOptions options) {
    Tween& tween = tweens_.emplace_back();
    tween.target = target.ref();
    tween.options = std::move(options);
    tween.countedUntil = host_.milliseconds();
    return tween;
}

void Tweens::tweenProperty(HostObject& target, std::string_view property, double value, TweenOptions options) {
    const Member* member = target.members().find(property);
    // All checks come before add(), so a refused property leaves no entry in the list.
    if (!member || !member->set) {
        throw MemberError("no field to tween: " + std::string(property));
    }
    const Value present = member->get(target.ref());
    if (!present.get<double>() && !present.get<std::int64_t>()) {
        present.reject("a number");
    }
    Tween& tween = add(target, std::move(options));
    tween.property = member;
    tween.to = value;
    tween.wholeNumbers = present.get<std::int64_t>() != nullptr;
}

void Tweens::tweenFrame(FrameClip& clip, int frame, TweenOptions options) {
    tweenProperty(clip, "currentFrame", frame, std::move(options));
}

void Tweens::delayedCall(HostObject& target, double delay, std::function<void()> callback) {
    // With no property and a time of 0, the entry ends in the first step that reaches the delay.
    add(target, {.delay = delay, .onComplete = std::move(callback)});
}

void Tweens::pauseAll() {
    for (Tween& tween : tweens_) {
        tween.paused = true;
    }
}

void Tweens::resumeAll() {
    for (Tween& tween : tweens_) {
        // Only a tween that was paused restarts its clock, which leaves the pause out of
        // `elapsed`. Doing so to a running one would lose the time since its last step.
        if (std::exchange(tween.paused, false)) {
            tween.countedUntil = host_.milliseconds();
        }
    }
}

void Tweens::removeAll() {
    for (Tween& tween : tweens_) {
        tween.ended = true;
    }
}

void Tweens::removeTweensOf(HostObject& target) {
    for (Tween& tween : tweens_) {
        tween.ended |= tween.target.object == &target;
    }
}

int Tweens::count() const {
    return static_cast<int>(std::ranges::count_if(tweens_, &Tween::isAlive));
}

void Tweens::step() {
    // By index, and only as far as the list reached: callbacks append to it.
    for (std::size_t i = 0, end = tweens_.size(); i < end; ++i) {
        // Asked anew for each entry, as a callback earlier in this loop may have ended or paused
        // it.
        if (tweens_[i].isAlive() && !tweens_[i].paused) {
            advance(tweens_[i]);
        }
    }
    std::erase_if(tweens_, std::not_fn(&Tween::isAlive));
}

void Tweens::advance(Tween& tween) {
    const double now = host_.milliseconds();
    tween.elapsed += tween.options.useFrames ? 1 : (now - tween.countedUntil) / 1000;
    tween.countedUntil = now;
    const double running = tween.elapsed - tween.options.delay;
    if (running < -TIME_TOLERANCE) {
        return;
    }
    // Negated so that a time of NaN ends the tween too. One that goes on has a time above 0, which
    // the division below relies on. As this is set before the callback, count() no longer includes
    // the tween there.
    tween.ended = !(running < tween.options.time - TIME_TOLERANCE);
    const auto onComplete = tween.ended ? std::move(tween.options.onComplete) : nullptr;
    const ObjectRef target = tween.target;

    // A setter or a callback may add tweens, which moves this one: it is not touched after either.
    if (tween.property) {
        const double from = startValueOf(tween);
        // The last step uses exactly 1, so the value lands on `to` whatever the frame times were.
        const double share = tween.ended ? 1 : ease(tween.options.easing, running / tween.options.time);
        const double value = std::lerp(from, tween.to, share);
        tween.property->set(target, {tween.wholeNumbers ? std::round(value) : value});
    }
    // The setter may have destroyed the target.
    if (onComplete && !target.isGone()) {
        onComplete();
    }
}

double Tweens::startValueOf(Tween& tween) {
    if (!tween.from) {
        // Ends what was added before this tween for the same field, even one still waiting for its
        // delay, and without its completion call. Tweens added later are left alone; they do the
        // same when they begin.
        for (Tween& earlier : std::span(tweens_.data(), &tween)) {
            earlier.ended |= earlier.target.object == tween.target.object && earlier.property == tween.property;
        }
        tween.from = tween.property->get(tween.target).toNumber();
    }
    return *tween.from;
}

} // namespace pelvorn
