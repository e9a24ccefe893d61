#pragma once

#include "platform/stage/PixelBuffer.h"

namespace pelvorn {

class Stage;

/// The display list as one picture, as large as what it shows. Only what changes is painted anew.
class DisplayLayer {
public:
    /// Tells whether the picture or its place changed.
    bool update(const Stage& stage);

    /// Where the picture lies on the stage; empty while the display list shows nothing.
    const PixelArea& area() const { return area_; }
    const PixelBuffer& picture() const { return picture_; }
    /// The part of the picture that the last update painted.
    const PixelArea& repainted() const { return repainted_; }

private:
    /// How one object shows. The pointer is valid only in the update that made the record.
    struct Shown {
        const DisplayObject* object;
        std::uint64_t revision;
        Matrix matrix;
        double alpha;
        PixelArea area;

        bool operator==(const Shown&) const = default;
    };

    void collect(const Stage& stage);
    PixelArea changedArea() const;
    void repaint(const PixelArea& onStage);

    std::vector<Shown> shown_;
    std::vector<Shown> previous_;
    PixelArea area_;
    PixelArea repainted_;
    PixelBuffer picture_;
};

} // namespace pelvorn
