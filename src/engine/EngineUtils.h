#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelvorn {

class Bitmap;
class DisplayContainer;
class DisplayObject;
class FrameClip;
class HostObject;
struct Rectangle;

/// Small services on the display list and on the tweens. What they schedule pauses and ends with all other tweens.
class EngineUtils {
public:
    EngineUtils() = delete;

    /// One frame at 24 frames per second, in milliseconds and in seconds.
    static constexpr double FRAMERATE_24 = 41.6;
    static constexpr double DIV_24 = 0.0416;

    static void removeChildren(DisplayContainer& container);
    static void removeDisplayNode(DisplayObject& object);
    /// Locked, neither the container nor anything in it receives the mouse.
    static void setLock(DisplayContainer& container, bool b);
    /// Frees the pixels of every bitmap in the container, at any depth.
    static void disposeAll(DisplayContainer& container);
    /// Nothing to do: memory is freed when its owner goes.
    static void freeMemoryGC() {}

    // A capture has the size of the clip's own bounds and lies at their corner; a clip scaled above 1 is cut off.

    /// Frame 1. A `w` or `h` above 0 replaces that side of the bounds, centred on the clip's origin.
    static std::unique_ptr<Bitmap> getBitmapFromFrameClip(FrameClip& clip, double w = -1, double h = -1);
    static std::unique_ptr<FrameClip> frameClip2BitmapFirstFrame(FrameClip& clip, bool optimizeSize = true);
    /// A new clip that holds the captures of all these frames as its children.
    static std::unique_ptr<FrameClip> frameClip2BitmapFrameRange(FrameClip& clip, int startFrame = 1, int endFrame = 1);
    /// An `endFrame` of -1 is the last frame.
    static std::vector<std::unique_ptr<Bitmap>> frameClip2Bitmaps(FrameClip& clip, int startFrame = 0,
                                                                  int endFrame = -1);
    /// Replaces the clip's children by their capture.
    static FrameClip& frameClip2BitmapFull(FrameClip& clip);
    /// Makes the rectangle a square whose side is the next power of two above its longer side, up to 4096.
    static void optimSize(Rectangle& rectangle);

    /// To the last and to the first frame, in as many stage frames as lie between.
    static void playForward(FrameClip& clip);
    static void playBackward(FrameClip& clip);
    /// At 24 frames per second; `k` stretches the time.
    static void playAnimation(FrameClip& clip, bool repeat = false, double k = 1);
    /// An `endFrame` of -1 is the last frame. `onComplete` runs at the end of every pass.
    static void playAnimationRange(FrameClip& clip, int startFrame = 1, int endFrame = -1, bool repeat = false,
                                   double k = 1, const std::function<void()>& onComplete = nullptr);
    /// Calls back after `delay` seconds, unless the target is gone by then.
    static void invoke(HostObject& target, double delay, std::function<void()> callback);

    /// Minutes, seconds and the first two digits of the milliseconds: 65432 gives "01:05:43".
    static std::string getTimeFormat(int milliseconds);
    /// The same with all digits of the milliseconds.
    static std::string getFullTimeFormat(int milliseconds);
    /// True for "true" and for numbers from 1 up.
    static bool str2bool(std::string_view text);
};

} // namespace pelvorn
