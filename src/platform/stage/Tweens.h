#pragma once

#include "platform/script/HostObject.h"

#include <bitset>
#include <initializer_list>
#include <optional>

namespace pelvorn {

class FrameClip;
class Host;

enum class Easing {
    /// Fast at first, then ever slower.
    Default,
    Linear
};

struct TweenOptions {
    /// `time` and `delay` are seconds, or stage frames with `useFrames`.
    double time = 0;
    double delay = 0;
    Easing easing = Easing::Default;
    bool useFrames = false;
    std::function<void()> onComplete = {};
};

/// The families of properties that an application declares it will tween.
enum class TweenKind { Color, CurveModifiers, Display, Filter, Sound, Text };

/// Changes values over time, once per stage frame. Even a tween of no length first acts in the next frame. A tween
/// whose target is destroyed is dropped without its completion call; callbacks may add and remove any tweens.
class Tweens {
public:
    explicit Tweens(const Host& host);

    void registerKinds(std::initializer_list<TweenKind> kinds);
    bool isRegistered(TweenKind kind) const { return kinds_.test(static_cast<std::size_t>(kind)); }

    /// Moves a numeric field of the target's member table, such as "alpha", to `value`. When it begins, it ends any
    /// earlier tween of that field. Throws `MemberError` when there is no such field.
    void tweenProperty(HostObject& target, std::string_view property, double value, TweenOptions options);
    void tweenFrame(FrameClip& clip, int frame, TweenOptions options);
    /// Calls back after `delay` seconds, if the target still exists.
    void delayedCall(HostObject& target, double delay, std::function<void()> callback);

    /// Holds the tweens that exist now; later ones run.
    void pauseAll();
    void resumeAll();
    void removeAll();
    void removeTweensOf(HostObject& target);
    int count() const;

    /// The platform calls this once per stage frame.
    void step();

private:
    struct Tween {
        ObjectRef target;
        /// Null for a delayed call.
        const Member* property = nullptr;
        double to = 0;
        bool wholeNumbers = false;
        TweenOptions options;
        /// Read when the delay is over.
        std::optional<double> from;
        double elapsed = 0;
        /// The clock, in milliseconds, up to which `elapsed` is counted.
        double countedUntil = 0;
        bool paused = false;
        bool ended = false;

        bool isAlive() const { return !ended && !target.isGone(); }
    };

    Tween& add(HostObject& target, TweenOptions options);
    void advance(Tween& tween);
    double startValueOf(Tween& tween);

    const Host& host_;
    std::vector<Tween> tweens_;
    std::bitset<static_cast<std::size_t>(TweenKind::Text) + 1> kinds_;
};

} // namespace pelvorn
