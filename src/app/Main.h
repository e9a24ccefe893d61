#pragma once

#include "game/Document.h"
#include "platform/stage/Bitmap.h"

namespace pelvorn {

class MyGame;

/// The application's document. It puts itself on the stage, shows the logo and the loading animation, creates the
/// game on its second frame, and ends it when the stage is asked to close.
class Main : public DisplayContainer, public Document {
public:
    Main();
    ~Main() override;

    std::unique_ptr<DisplayContainer> logo_sprite;
    Bitmap* logo_icon = nullptr;

    Bitmap loading_bmp{nullptr, true};
    std::vector<std::shared_ptr<PixelBuffer>> loading_image_arr;
    int loading_totalFrames = 8;
    int loading_currentFrame = -1;
    /// The animation's position in frames, and how far it moves per stage frame.
    double loading_frame = 0;
    double loading_frameSpeed = 0.16;
    bool loading_visible = false;

    void logoDestroy() override;
    void showLoading() override;
    void hideLoading() override;

    /// A smoothly scaled copy. The source's pixels are freed.
    static std::shared_ptr<PixelBuffer> getImageWithScale(PixelBuffer& image, double s);

private:
    void logoInit();
    void loadingInit();
    void loadingStep();
    void progress();
    void activate();
    void deactivate();
    void exit();
    static void keyDownListener(KeyEvent& event);
    static void keyUpListener(KeyEvent& event);

    /// Seconds that the logo shows alone.
    double logoTime = 0.001;
    double logoTimeCount = 0;
    std::vector<Connection> stageListeners_;
    Connection progressListener_;
    Connection loadingListener_;
    /// Last, so that the game goes while the document can still answer it.
    std::unique_ptr<MyGame> myGame;
};

} // namespace pelvorn
