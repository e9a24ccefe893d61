/*
 * Turns frames of a clip into bitmaps, plays clips by tweening their frame number, and helps with
 * display lists, time texts and flags. Captures first move the clip to a frame, then measure and
 * draw it, and they leave it stopped there. Playback derives its duration from the distance
 * between the clip's current frame and the target, so where the clip stands beforehand matters.
 */
#include "engine/EngineUtils.h"

#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Platform.h"
#include "platform/stage/Bitmap.h"
#include "platform/stage/FrameClip.h"
#include "platform/stage/Tweens.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

constexpr int LAST_FRAME = -1;

// The clip is moved before it is measured, since its bounds are those of the frame it shows.
Rectangle boundsAt(FrameClip& clip, int frame) {
    clip.gotoAndStop(frame);
    return clip.bounds();
}

std::unique_ptr<Bitmap> capture(const FrameClip& clip, const Rectangle& bounds, Sampling sampling) {
    auto picture = std::make_shared<PixelBuffer>(toInt(bounds.width), toInt(bounds.height));
    // The shift brings the corner of the bounds to the picture's origin: at scale 1 and with an x
    // of -20, what lies at -20 lands in column 0. Setting the bitmap's position to the same corner
    // then undoes the shift.
    picture->draw(clip, Matrix().translate(-bounds.x, -bounds.y).scale(clip.scaleX, clip.scaleY), sampling);
    auto bitmap = std::make_unique<Bitmap>(std::move(picture));
    bitmap->setPosition(bounds.x, bounds.y);
    return bitmap;
}

std::unique_ptr<Bitmap> captureFrame(FrameClip& clip, int frame) {
    // Arguments are evaluated before the call, so the clip already shows the frame when `capture`
    // draws it.
    return capture(clip, boundsAt(clip, frame), Sampling::Nearest);
}

std::vector<std::unique_ptr<Bitmap>> captureFrames(FrameClip& clip, int startFrame, int endFrame) {
    std::vector<std::unique_ptr<Bitmap>> bitmaps;
    // The end is limited to the clip's last frame; a start beyond the end gives an empty list.
    for (int frame = startFrame; frame <= std::min(endFrame, clip.totalFrames()); ++frame) {
        bitmaps.push_back(captureFrame(clip, frame));
    }
    return bitmaps;
}

double framesUntil(const FrameClip& clip, int frame) {
    // The distance has no sign, so playing backward from frame 10 to frame 1 also gets a positive
    // time, 9.
    return std::abs(static_cast<double>(frame) - clip.currentFrame());
}

void playInStageFrames(FrameClip& clip, int frame) {
    // With `useFrames` the time counts stage frames, not seconds, so the clip advances at whatever
    // rate the stage runs.
    platform().tweens().tweenFrame(clip, frame, {.time = framesUntil(clip, frame), .useFrames = true});
}

void playAt24(FrameClip& clip, int frame, double k, std::function<void()> onComplete) {
    // A target 24 frames away takes 24 * 0.0416 = 0.9984 seconds when `k` is 1, and twice that
    // when it is 2.
    const double seconds = framesUntil(clip, frame) * EngineUtils::DIV_24 * k;
    platform().tweens().tweenFrame(clip, frame,
                                   {.time = seconds, .easing = Easing::Linear, .onComplete = std::move(onComplete)});
}

std::string atLeastTwoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

} // namespace

void EngineUtils::removeChildren(DisplayContainer& container) {
    container.removeAllChildren();
}

void EngineUtils::removeDisplayNode(DisplayObject& object) {
    object.removeFromParent();
}

void EngineUtils::setLock(DisplayContainer& container, bool b) {
    container.mouseEnabled = !b;
    container.mouseChildren = !b;
}

void EngineUtils::disposeAll(DisplayContainer& container) {
    for (DisplayObject* child : container.children()) {
        // Only the pixels go; the bitmap itself stays in the list. Containers are searched in
        // turn, which is how nested bitmaps are reached.
        if (auto* bitmap = dynamic_cast<Bitmap*>(child); bitmap && bitmap->pixelBuffer) {
            bitmap->pixelBuffer->dispose();
            trace("->disposed!");
        } else if (auto* inner = dynamic_cast<DisplayContainer*>(child)) {
            disposeAll(*inner);
        }
    }
}

std::unique_ptr<Bitmap> EngineUtils::getBitmapFromFrameClip(FrameClip& clip, double w, double h) {
    Rectangle bounds = boundsAt(clip, 1);
    if (w > 0) {
        // A `w` of 100 gives an x from -50 to 50, whatever the clip's own bounds are; the default
        // of -1 keeps the measured side.
        bounds.width = w;
        bounds.x = -w / 2;
    }
    if (h > 0) {
        bounds.height = h;
        bounds.y = -h / 2;
    }
    return capture(clip, bounds, Sampling::Smooth);
}

std::unique_ptr<FrameClip> EngineUtils::frameClip2BitmapFirstFrame(FrameClip& clip, bool optimizeSize) {
    Rectangle bounds = boundsAt(clip, 1);
    if (optimizeSize) {
        // Only the size grows while the corner stays, so the added space lies to the right of and
        // below the drawing.
        optimSize(bounds);
    }
    auto holder = std::make_unique<FrameClip>();
    holder->adopt(capture(clip, bounds, Sampling::Smooth));
    return holder;
}

std::unique_ptr<FrameClip> EngineUtils::frameClip2BitmapFrameRange(FrameClip& clip, int startFrame, int endFrame) {
    auto holder = std::make_unique<FrameClip>();
    for (auto& bitmap : captureFrames(clip, startFrame, endFrame)) {
        holder->adopt(std::move(bitmap));
    }
    return holder;
}

std::vector<std::unique_ptr<Bitmap>> EngineUtils::frameClip2Bitmaps(FrameClip& clip, int startFrame, int endFrame) {
    return captureFrames(clip, startFrame, endFrame == LAST_FRAME ? clip.totalFrames() : endFrame);
}

FrameClip& EngineUtils::frameClip2BitmapFull(FrameClip& clip) {
    const int passes = clip.numChildren();
    for (int frame = 1; frame <= passes; ++frame) {
        auto bitmap = captureFrame(clip, frame);
        removeChildren(clip);
        clip.adopt(std::move(bitmap));
    }
    return clip;
}

void EngineUtils::optimSize(Rectangle& rectangle) {
    constexpr int LARGEST = 4096;
    const int side = toInt(std::max(rectangle.width, rectangle.height));
    int power = 2;
    // The power ends up strictly above the side: 100 gives 128, but 128 gives 256. It stops at
    // 4096, and a longer side, such as 5000, is then kept as it is by the `max` below.
    while (power <= side && power < LARGEST) {
        power *= 2;
    }
    rectangle.width = rectangle.height = std::max(side, power);
}

void EngineUtils::playForward(FrameClip& clip) {
    playInStageFrames(clip, clip.totalFrames());
}

void EngineUtils::playBackward(FrameClip& clip) {
    playInStageFrames(clip, 1);
}

void EngineUtils::playAnimation(FrameClip& clip, bool repeat, double k) {
    // The first pass starts at the clip's current frame and may therefore be shorter than the
    // repeats, which rewind first. The clip is captured by reference and has to outlive the tween.
    playAt24(clip, clip.totalFrames(), k, [&clip, repeat, k] {
        if (repeat) {
            clip.gotoAndStop(0);
            playAnimation(clip, repeat, k);
        }
    });
}

void EngineUtils::playAnimationRange(FrameClip& clip, int startFrame, int endFrame, bool repeat, double k,
                                     const std::function<void()>& onComplete) {
    clip.gotoAndStop(startFrame);
    // The callback is captured by copy, because the caller's function may be gone when the pass
    // ends.
    playAt24(clip, endFrame == LAST_FRAME ? clip.totalFrames() : endFrame, k, [=, &clip] {
        // The next pass is set up before the callback runs, so when repeating, the callback finds
        // the clip already sent back to `startFrame`.
        if (repeat) {
            playAnimationRange(clip, startFrame, endFrame, repeat, k, onComplete);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void EngineUtils::invoke(HostObject& target, double delay, std::function<void()> callback) {
    platform().tweens().delayedCall(target, delay, std::move(callback));
}

std::string EngineUtils::getTimeFormat(int milliseconds) {
    constexpr std::size_t DIGITS_KEPT = 2;
    const std::string full = getFullTimeFormat(milliseconds);
    // The cut is counted from the last colon because minutes are not limited to two digits:
    // 6000000 gives "100:00:00".
    return full.substr(0, full.rfind(':') + 1 + DIGITS_KEPT);
}

std::string EngineUtils::getFullTimeFormat(int milliseconds) {
    const int seconds = milliseconds / 1000;
    return fmt::format("{}:{}:{}", atLeastTwoDigits(seconds / 60), atLeastTwoDigits(seconds % 60),
                       atLeastTwoDigits(milliseconds % 1000));
}

bool EngineUtils::str2bool(std::string_view text) {
    // Text that is not a number counts as 0 and is therefore false.
    return text == "true" || toInt(parseNumber(text).value_or(0)) > 0;
}

} // namespace pelvorn
