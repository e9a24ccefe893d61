/*
 * Switches between pictures by making the current frame's picture a child and removing the one
 * before it. The clip owns the pictures of all frames, shown or not, and the child list only
 * borrows them.
 */
#include "platform/stage/FrameClip.h"

#include "platform/script/Members.h"

#include <algorithm>

namespace pelvorn {

void FrameClip::addFrame(std::unique_ptr<DisplayObject> picture) {
    frames_.push_back(std::move(picture));
    // A clip without frames already stands at frame 1, so just the first picture has to be shown
    // on arrival.
    if (frames_.size() == 1) {
        showCurrentPicture();
    }
}

int FrameClip::totalFrames() const {
    return std::max(static_cast<int>(frames_.size()), 1);
}

void FrameClip::gotoAndStop(int frame) {
    frame = std::clamp(frame, 1, totalFrames());
    // The old picture must go while `currentFrame_` still leads to it.
    if (DisplayObject* picture = currentPicture(); picture && frame != currentFrame_) {
        removeChild(*picture);
    }
    currentFrame_ = frame;
    showCurrentPicture();
}

DisplayObject* FrameClip::currentPicture() const {
    return frames_.empty() ? nullptr : frames_[currentFrame_ - 1].get();
}

void FrameClip::showCurrentPicture() {
    // Adding a picture that is already shown would move it below the other children.
    if (DisplayObject* picture = currentPicture(); picture && picture->parent() != this) {
        addChildAt(*picture, 0);
    }
}

const MemberTable& FrameClip::members() const {
    static const MemberTable table = Members<FrameClip>("FrameClip", DisplayContainer::members())
                                         .readOnly("totalFrames", &FrameClip::totalFrames)
                                         .property("currentFrame", &FrameClip::currentFrame, &FrameClip::gotoAndStop)
                                         .method("gotoAndStop", &FrameClip::gotoAndStop);
    return table;
}

} // namespace pelvorn
