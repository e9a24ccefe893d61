#pragma once

#include "platform/stage/DisplayObject.h"

namespace pelvorn {

/// A container with frames, numbered from 1. The current frame's picture is its lowest child.
class FrameClip : public DisplayContainer {
public:
    /// Appends a frame; null makes an empty one.
    void addFrame(std::unique_ptr<DisplayObject> picture);

    /// At least 1: a clip without frames counts as one empty frame.
    int totalFrames() const;
    int currentFrame() const { return currentFrame_; }
    /// A number outside the clip gives the nearest frame.
    void gotoAndStop(int frame);

    const MemberTable& members() const override;

private:
    DisplayObject* currentPicture() const;
    void showCurrentPicture();

    std::vector<std::unique_ptr<DisplayObject>> frames_;
    int currentFrame_ = 1;
};

} // namespace pelvorn
