/*
 * Runs the application's document from the logo to the end of the game. The constructor puts it on
 * the stage, connects its listeners, and shows the logo and the loading animation. Two frame
 * listeners then work side by side: one moves the animation, the other waits out the logo's time,
 * disconnects itself and creates the game. From then on focus changes are passed to the game, and
 * so is a request to close. The logo and the animation stay until logoDestroy and hideLoading are
 * called, at the latest on exit.
 */
#include "app/Main.h"

#include "game/MyGame.h"
#include "game/Timing.h"
#include "game/components/logic/StageMetrics.h"
#include "platform/Assets.h"
#include "platform/Platform.h"
#include "platform/stage/Shape.h"
#include "platform/stage/Stage.h"

#include <fmt/core.h>

namespace pelvorn {

namespace {

constexpr std::uint32_t BRAND_COLOR = 0xFF5452;
constexpr const char* LogoTexture = "logo_big";
/// The logo and the loading frames are embedded four times as large as they show.
constexpr double PICTURE_SCALE = 0.25;
/// In points from the top left corner.
constexpr double LOADING_INSET = 10;

std::shared_ptr<PixelBuffer> loadScaled(std::string_view name) {
    const auto picture = platform().assets().picture(name);
    // A picture that is not found gives null, which ends up in the bitmap or the list of frames as
    // it is.
    return picture ? Main::getImageWithScale(*picture, PICTURE_SCALE) : nullptr;
}

} // namespace

Main::Main() {
    Stage& stage = platform().stage();
    stage.addChild(*this);
    stage.scaleMode = StageScaleMode::NoScale;
    stage.align = StageAlign::TopLeft;
    // Connected before anyone else, these hear of the focus first and keep every key from the rest of the game.
    stageListeners_.push_back(stage.onDeactivate.connect([this] { deactivate(); }));
    stageListeners_.push_back(stage.onActivate.connect([this] { activate(); }));
    stageListeners_.push_back(stage.onKeyDown.connect(keyDownListener));
    stageListeners_.push_back(stage.onKeyUp.connect(keyUpListener));
    stageListeners_.push_back(stage.onClose.connect([this] { exit(); }));
    logoInit();
    loadingInit();
    Main::showLoading();
    progressListener_ = stage.onEnterFrame.connect([this] { progress(); });
}

Main::~Main() = default;

void Main::logoDestroy() {
    // The icon belongs to the sprite, so the plain pointer is cleared before its owner goes.
    logo_icon = nullptr;
    logo_sprite.reset();
}

void Main::showLoading() {
    // A second call while the animation shows neither restarts it nor connects another listener.
    if (std::exchange(loading_visible, true)) {
        return;
    }
    Stage& stage = platform().stage();
    loading_frame = 0;
    loading_bmp.setPosition(LOADING_INSET * stage.stageWidth() / DESIGN_WIDTH,
                            LOADING_INSET * stage.stageHeight() / DESIGN_HEIGHT);
    addChild(loading_bmp);
    loadingListener_ = stage.onEnterFrame.connect([this] { loadingStep(); });
}

void Main::hideLoading() {
    loading_visible = false;
    loading_bmp.removeFromParent();
    loadingListener_.disconnect();
}

std::shared_ptr<PixelBuffer> Main::getImageWithScale(PixelBuffer& image, double s) {
    auto scaled = std::make_shared<PixelBuffer>(toInt(image.width() * s), toInt(image.height() * s));
    scaled->draw(image, Matrix().scale(s, s), Sampling::Best);
    // Freed only after the draw has read it; the caller's picture is of no use afterwards.
    image.dispose();
    return scaled;
}

void Main::logoInit() {
    const double width = platform().stage().stageWidth();
    const double height = platform().stage().stageHeight();
    logo_sprite = std::make_unique<DisplayContainer>();
    logo_sprite->adopt(std::make_unique<Shape>()).fillRect({0, 0, width, height}, {BRAND_COLOR});
    logo_icon = &logo_sprite->adopt(std::make_unique<Bitmap>(loadScaled(LogoTexture), true));
    logo_icon->setPosition((width - logo_icon->width()) * 0.5, (height - logo_icon->height()) * 0.5);
    addChild(*logo_sprite);
}

void Main::loadingInit() {
    for (int number = 1; number <= loading_totalFrames; ++number) {
        loading_image_arr.push_back(loadScaled(fmt::format("loading_big_frame{}", number)));
    }
}

void Main::loadingStep() {
    loading_frame += loading_frameSpeed;
    // At 0.16 a step, 8 frames take about 50 stage frames. Subtracting the total instead of
    // setting 0 keeps the fraction, so the pace stays even across the wrap.
    if (loading_frame >= loading_totalFrames) {
        loading_frame -= loading_totalFrames;
    }
    // Most steps stay on the same picture. The index starts at -1, so the first step puts one into
    // the bitmap, which is empty until then.
    if (const int index = toInt(loading_frame); index != loading_currentFrame) {
        loading_currentFrame = index;
        loading_bmp.pixelBuffer = loading_image_arr[index];
    }
}

void Main::progress() {
    if (countSeconds(logoTimeCount, logoTime)) {
        return;
    }
    // Disconnected before the game is made, so that no later frame makes a second one.
    progressListener_.disconnect();
    myGame = std::make_unique<MyGame>();
    myGame->awake();
    addChild(*myGame);
}

void Main::activate() {
    // The focus can change while the logo still shows and there is no game yet.
    if (myGame) {
        myGame->activate();
    }
}

void Main::deactivate() {
    if (myGame) {
        myGame->deactivate();
    }
}

void Main::exit() {
    stageListeners_.clear();
    // Closing during the logo must not leave a later frame to create the game.
    progressListener_.disconnect();
    logoDestroy();
    hideLoading();
    // A game that exists is left to end itself; before that, the platform is told to exit with 0.
    if (myGame) {
        myGame->exit();
    } else {
        platform().exit(0);
    }
}

void Main::keyDownListener(KeyEvent& event) {
    event.preventDefault();
    event.stopImmediatePropagation();
}

void Main::keyUpListener(KeyEvent& event) {
    keyDownListener(event);
}

} // namespace pelvorn
