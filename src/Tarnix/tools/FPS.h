#pragma once

#include "platform/stage/TextField.h"

namespace pelvorn {

/// A line of text with the frame rate and the memory in use. It counts while it is on the stage.
class FPS : public DisplayContainer {
public:
    explicit FPS(int framesPerReading = 1);

    /// How many frames one reading spans.
    int updateTime;
    TextField label;

private:
    void countFrame();

    int frames_ = 0;
    double startMilliseconds_ = 0;
    Connection added_;
    Connection removed_;
    Connection counting_;
};

} // namespace pelvorn
