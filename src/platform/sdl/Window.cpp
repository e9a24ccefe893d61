#include "platform/sdl/Window.h"

#include "platform/Platform.h"
#include "platform/gpu/Gpu.h"
#include "platform/sdl/FrameRenderer.h"
#include "platform/sdl/WindowCursor.h"
#include "platform/sdl/WindowInput.h"
#include "platform/sdl/WindowSize.h"
#include "platform/stage/Stage.h"
#include "platform/stage/StillBackground.h"
#include "platform/stage/TextField.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace pelvorn {

namespace {

void setHints() {
    // The stage makes a mouse of a finger and a finger of the mouse itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Left alone, SDL falls back on drivers that show nothing; they count only when asked for by name.
bool hasDisplay(const SdlSubsystem& video) {
    if (!video.isRunning()) {
        return false;
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* const wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return (wanted && wanted == driver) || (driver != "offscreen" && driver != "dummy" && driver != "evdev");
}

void takeDisplaySize(Settings& settings, const SDL_Rect& display) {
    if (display.w >= SMALLEST_STAGE.width && display.h >= SMALLEST_STAGE.height && display.w > display.h) {
        settings.stageWidth = display.w;
        settings.stageHeight = display.h;
    }
}

/// The edges of the frame that a window manager draws around a window, in pixels.
struct FrameEdges {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int width() const { return left + right; }
    int height() const { return top + bottom; }
};

/// Where a stage's window goes on a display, and how small it may be made.
struct Placing {
    SDL_Rect place;
    Extent smallest;
};

/// Centred in what of the display is free for it, with room for its frame where a window manager has told how large
/// that is.
Placing placeOn(int display, const SDL_Point& stage, const FrameEdges& frame) {
    SDL_Rect room{0, 0, stage.x, stage.y};
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 && SDL_GetDisplayBounds(display, &room) != 0) {
        room = {0, 0, stage.x, stage.y};
    }
    room = {room.x + frame.left, room.y + frame.top, std::max(room.w - frame.width(), 1),
            std::max(room.h - frame.height(), 1)};
    const WindowSize size = windowSizeFor({stage.x, stage.y}, {room.w, room.h});
    const Extent& opening = size.opening;
    return {
        {room.x + (room.w - opening.width) / 2, room.y + (room.h - opening.height) / 2, opening.width, opening.height},
        size.smallest};
}

/// A new window, and the smallest size that it is to keep to on its display.
struct OpenedWindow {
    SdlPointer<SDL_Window> window;
    Extent smallest;
};

/// Outside full screen, a stage larger than the display opens in a smaller window, drawn scaled into it.
OpenedWindow openWindow(Settings& settings) {
    SDL_Rect display{0, 0, settings.stageWidth, settings.stageHeight};
    SDL_GetDisplayBounds(0, &display);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (settings.fullscreen) {
        takeDisplaySize(settings, display);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const auto [place, smallest] = placeOn(0, {settings.stageWidth, settings.stageHeight}, {});
    return {SdlPointer<SDL_Window>(SDL_CreateWindow("Pelvorn", place.x, place.y, place.w, place.h, flags)), smallest};
}

/// The edges of the window's frame, where a window manager has told how large they are.
std::optional<FrameEdges> frameOf(SDL_Window& window) {
    FrameEdges frame;
    if (SDL_GetWindowBordersSize(&window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.width() + frame.height() == 0) {
        return std::nullopt;
    }
    return frame;
}

/// Where the stage's window goes on the display that it is on, with its frame.
Placing placeOnItsDisplay(SDL_Window& window, const SDL_Point& stage) {
    return placeOn(std::max(SDL_GetWindowDisplayIndex(&window), 0), stage, frameOf(window).value_or(FrameEdges{}));
}

/// Once the window is shown, a window manager may tell how large its frame is; the window then shrinks to fit with it.
void fitWithFrame(SDL_Window& window, const SDL_Point& stage) {
    if (!frameOf(window) || (SDL_GetWindowFlags(&window) & SDL_WINDOW_FULLSCREEN) != 0) {
        return;
    }
    const auto [place, smallest] = placeOnItsDisplay(window, stage);
    SDL_Point now{};
    SDL_GetWindowSize(&window, &now.x, &now.y);
    if (now.x != place.w || now.y != place.h) {
        SDL_SetWindowMinimumSize(&window, smallest.width, smallest.height);
        SDL_SetWindowSize(&window, place.w, place.h);
        SDL_SetWindowPosition(&window, place.x, place.y);
    }
}

/// A window manager keeps the window to its smallest size; without one, someone else may resize it below.
void keepToSmallestSize(SDL_Window& window) {
    Extent smallest;
    Extent now;
    SDL_GetWindowMinimumSize(&window, &smallest.width, &smallest.height);
    SDL_GetWindowSize(&window, &now.width, &now.height);
    if (now.width < smallest.width || now.height < smallest.height) {
        SDL_SetWindowSize(&window, std::max(now.width, smallest.width), std::max(now.height, smallest.height));
    }
}

/// An input method's pop-ups and on-screen keyboards belong only to a focused input line.
void followTextFocus(const Stage& stage) {
    const auto* field = dynamic_cast<const TextField*>(stage.focus());
    const bool wanted = field && field->isInput;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

} // namespace

class Window::State {
public:
    State(Settings& settings, Sync sync) : sync_(sync) {
        if (!hasDisplay(video_)) {
            throw WindowError("no display to open a window on");
        }
        auto [window, smallest] = openWindow(settings);
        window_ = std::move(window);
        renderer_.reset(window_ ? SDL_CreateRenderer(window_.get(), -1, 0) : nullptr);
        if (!renderer_) {
            throw WindowError(std::string("cannot open a window: ") + SDL_GetError());
        }
        // Only now: a renderer may make the window anew for the graphics card, and a new window has told the window
        // manager nothing.
        SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
        stageSize_ = {settings.stageWidth, settings.stageHeight};
        SDL_ShowWindow(window_.get());
        fitWithFrame(*window_, stageSize_);
        chooseSync();
    }

    SDL_Renderer* renderer() const { return renderer_.get(); }

    void pollEvents(Platform& platform) {
        Stage& stage = platform.stage();
        followTextFocus(stage);
        cursor_.update(stage.cursors(), platform.host().milliseconds());
        for (SDL_Event event; SDL_PollEvent(&event);) {
            notice(event);
            SDL_Point size;
            SDL_GetWindowSize(window_.get(), &size.x, &size.y);
            passToInput(event, letterbox(), {1.0 * size.x, 1.0 * size.y}, stage.input());
        }
    }

    /// Takes the platform's last frame, and tells whether the window shows anything else.
    bool takeFrame(Platform& platform) {
        std::swap(scene_, previousScene_);
        planScene(platform.gpu().drawList());
        const bool layerChanged = layer_.update(platform.stage());
        const bool requested = platform.stage().takeRefreshRequest();
        return layerChanged || requested || damaged_ || kept_.back || scene_ != previousScene_;
    }

    const Report& lastFrame() const { return report_; }

    void handOver() {
        draw();
        frameRenderer().handOver();
        handedOver_ = true;
    }

    void show() {
        if (std::exchange(handedOver_, false)) {
            SDL_RenderPresent(renderer_.get());
            damaged_ = false;
        }
    }

    PixelBuffer capture() {
        draw();
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
        PixelBuffer picture(size.x, size.y);
        SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, picture.pixels().data(),
                             size.x * static_cast<int>(sizeof(Pixel)));
        return picture;
    }

    void drawHiddenSprites(bool drawn) { hidden_ = drawn ? SpriteBatch::Hidden::Drawn : SpriteBatch::Hidden::LeftOut; }

private:
    FrameRenderer& frameRenderer() {
        if (!frameRenderer_) {
            frameRenderer_ = makeCardRenderer(*renderer_);
        }
        if (!frameRenderer_) {
            frameRenderer_ = makeProcessorRenderer(*renderer_, stageSize_.x, stageSize_.y);
        }
        return *frameRenderer_;
    }

    /// Where the renderer can keep a picture, what stands still at the back of the list comes from the picture.
    void planScene(const DrawList& list) {
        kept_ = {};
        const bool keeps = frameRenderer().keepsPictures();
        SDL_Point output{};
        SDL_GetRendererOutputSize(renderer_.get(), &output.x, &output.y);
        if (!keeps || output.x != outputSize_.x || output.y != outputSize_.y) {
            still_.forget();
            outputSize_ = output;
        }
        if (hidden_ == SpriteBatch::Hidden::Drawn || !keeps) {
            scene_.build(list, stageSize_.x, stageSize_.y, hidden_);
            report_ = {static_cast<int>(scene_.runs().size())};
            return;
        }
        const StillBackground::Plan plan = still_.plan(list, stageSize_.x, stageSize_.y);
        if (!plan.keep.empty()) {
            backScene_.build(plan.keep, stageSize_.x, stageSize_.y);
            kept_.back = &backScene_;
        }
        scene_.build(plan.front, stageSize_.x, stageSize_.y, SpriteBatch::Hidden::LeftOut,
                     plan.overPicture ? SpriteBatch::Under::KeptPicture : SpriteBatch::Under::Black);
        const bool standsIn = std::ranges::any_of(
            scene_.runs(), [](const QuadRun& run) { return run.source == QuadRun::Source::KeptPicture; });
        report_.drawCalls = static_cast<int>(scene_.runs().size());
        if (kept_.back) {
            report_.drawCalls += static_cast<int>(backScene_.runs().size()) - (standsIn ? 1 : 0);
        }
        report_.showedKeptPicture = standsIn && !kept_.back;
        report_.tookPicture = kept_.back != nullptr;
    }

    void draw() { frameRenderer().draw(scene_, layer_, letterbox(), kept_); }

    Letterbox letterbox() const {
        SDL_Point pixels = stageSize_;
        SDL_GetRendererOutputSize(renderer_.get(), &pixels.x, &pixels.y);
        return {stageSize_.x, stageSize_.y, pixels.x, pixels.y};
    }

    void notice(const SDL_Event& event) {
        if (event.type == SDL_RENDER_DEVICE_RESET) {
            frameRenderer_.reset();
            still_.forget();
        } else if (event.type == SDL_RENDER_TARGETS_RESET) {
            still_.forget();
        } else if (event.type != SDL_WINDOWEVENT) {
            return;
        } else if (event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            chooseSync();
            // Another display may have less room than the last.
            const Extent smallest = placeOnItsDisplay(*window_, stageSize_).smallest;
            SDL_SetWindowMinimumSize(window_.get(), smallest.width, smallest.height);
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            keepToSmallestSize(*window_);
        }
        damaged_ = true;
    }

    /// Waiting for a display that is slower than the stage would slow the game down.
    void chooseSync() {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
        // A display of 59.94 Hz may be reported as 59.
        const bool keepsUp = mode.refresh_rate >= Platform::FRAME_RATE - 1;
        SDL_RenderSetVSync(renderer_.get(), sync_ == Sync::VerticalBlank && keepsUp);
    }

    Sync sync_;
    SdlSubsystem video_{SDL_INIT_VIDEO};
    SdlPointer<SDL_Window> window_;
    SdlPointer<SDL_Renderer> renderer_;
    std::unique_ptr<FrameRenderer> frameRenderer_;
    WindowCursor cursor_;
    SDL_Point stageSize_{};
    SpriteBatch scene_;
    SpriteBatch previousScene_;
    StillBackground still_;
    SpriteBatch backScene_;
    FrameRenderer::KeptPicture kept_;
    SDL_Point outputSize_{};
    Report report_;
    DisplayLayer layer_;
    SpriteBatch::Hidden hidden_ = SpriteBatch::Hidden::LeftOut;
    /// The window was uncovered or resized since it was last drawn.
    bool damaged_ = true;
    /// A frame is with the card, to be shown.
    bool handedOver_ = false;
};

Window::Window(Settings& settings, Sync sync) {
    setHints();
    state_ = std::make_unique<State>(settings, sync);
}

Window::~Window() = default;

void Window::pollEvents(Platform& platform) {
    state_->pollEvents(platform);
}

void Window::present(Platform& platform) {
    handOver(platform);
    show();
}

bool Window::presentIfChanged(Platform& platform) {
    const bool changed = handOverIfChanged(platform);
    show();
    return changed;
}

void Window::handOver(Platform& platform) {
    state_->takeFrame(platform);
    state_->handOver();
}

bool Window::handOverIfChanged(Platform& platform) {
    const bool changed = state_->takeFrame(platform);
    if (changed) {
        state_->handOver();
    }
    return changed;
}

void Window::show() {
    state_->show();
}

SDL_Renderer* Window::renderer() const {
    return state_->renderer();
}

Window::Report Window::lastFrame() const {
    return state_->lastFrame();
}

void Window::drawHiddenSprites(bool drawn) {
    state_->drawHiddenSprites(drawn);
}

PixelBuffer Window::capture(Platform& platform) {
    state_->takeFrame(platform);
    return state_->capture();
}

} // namespace pelvorn
