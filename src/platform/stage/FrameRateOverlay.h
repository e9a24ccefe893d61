#pragma once

#include "platform/stage/TextField.h"

namespace pelvorn {

class Stage;

/// The memory that the process holds, in bytes; 0 where the system does not tell.
double processMemoryBytes();

/// A small panel with the frame rate and the memory in use. It is hidden at first and costs nothing while hidden.
class FrameRateOverlay {
public:
    /// It counts the frames of `stage` and shows inside `attachmentPoint`.
    void attach(Stage& stage, DisplayContainer& attachmentPoint);
    void show();
    void hide();
    bool isShown() const { return counting_.isConnected(); }

private:
    void countFrame();
    void report(double framesPerSecond);

    Stage* stage_ = nullptr;
    DisplayHandle attachmentPoint_;
    TextField panel_;
    Connection counting_;
    int frames_ = 0;
    double countingSince_ = 0;
};

} // namespace pelvorn
