#pragma once

#include "platform/stage/Cursors.h"
#include "platform/stage/DisplayObject.h"
#include "platform/stage/Input.h"

namespace pelvorn {

enum class StageScaleMode { ShowAll, NoScale };
enum class StageAlign { Center, TopLeft };
enum class StageQuality { Low, High };

/// The root of the display list and the source of frames and input. As a display object it also has `onKeyDown`,
/// `onKeyUp`, `onMouseDown`, `onMouseUp` and `onMouseOver`, which hear of events anywhere on it.
class Stage : public DisplayContainer {
public:
    /// The application's wishes for a screen that changes size. Here the stage keeps its launch size and the window
    /// scales the whole picture, so all of them look the same.
    StageScaleMode scaleMode = StageScaleMode::ShowAll;
    StageAlign align = StageAlign::Center;
    StageQuality quality = StageQuality::High;

    Signal<> onEnterFrame;
    /// These two strictly alternate, beginning with a deactivation.
    Signal<> onActivate, onDeactivate;
    Signal<> onResize;
    /// The user asks to close the application.
    Signal<> onClose;
    Signal<> onMouseLeave;
    Signal<const TouchEvent&> onTouchBegin, onTouchMove, onTouchEnd;

    Stage(int width, int height, ScenePointer& scene);
    ~Stage() override;

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    double mouseX() const { return input_.mousePosition().x; }
    double mouseY() const { return input_.mousePosition().y; }

    Input& input() { return input_; }
    Cursors& cursors() { return cursors_; }

    /// The object that keys go to first; null when there is none or it is not on the stage.
    DisplayObject* focus() const;
    void setFocus(DisplayObject* object) { focus_ = object; }

    /// Has the window show the picture after the current events, changed or not.
    void requestRefresh() { refreshRequested_ = true; }
    bool takeRefreshRequest() { return std::exchange(refreshRequested_, false); }

    const MemberTable& members() const override;

private:
    int width_;
    int height_;
    Input input_;
    Cursors cursors_;
    DisplayHandle focus_;
    bool refreshRequested_ = false;
};

} // namespace pelvorn
