/*
 * Flattens the display list into one picture and repaints only the box around what differs from
 * the update before. Each update collects a record per object with a picture on the stage and
 * compares the list with the previous one. It then either allocates a new picture or clears and
 * redraws the changed part.
 */
#include "platform/stage/DisplayLayer.h"

#include "platform/stage/Painter.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace pelvorn {

bool DisplayLayer::update(const Stage& stage) {
    previous_.swap(shown_);
    collect(stage);
    repainted_ = {};
    if (shown_ == previous_) {
        return false;
    }
    PixelArea all;
    for (const Shown& shown : shown_) {
        all = all.united(shown.area);
    }
    // The new area is stored before the repaint, which subtracts its corner to get from stage to
    // picture coordinates.
    if (std::exchange(area_, all) != all) {
        picture_ = PixelBuffer(all.width(), all.height());
        repaint(all);
    } else {
        repaint(changedArea());
    }
    return true;
}

void DisplayLayer::collect(const Stage& stage) {
    const PixelArea whole{0, 0, stage.stageWidth(), stage.stageHeight()};
    shown_.clear();
    forEachShown(stage, {}, 1, [&](const DisplayObject& object, const Matrix& matrix, double alpha) {
        const std::uint64_t revision = object.revision();
        if (revision == 0) {
            return;
        }
        if (const auto area = PixelArea::around(matrix.boundsOf(object.bounds())).clipped(whole); !area.isEmpty()) {
            shown_.push_back({&object, revision, matrix, alpha, area});
        }
    });
}

PixelArea DisplayLayer::changedArea() const {
    PixelArea changed;
    // Records are compared by index, so an object inserted at the bottom shifts those above it,
    // and their areas count as changed too. A slot missing from one list has an empty area and
    // adds nothing.
    for (std::size_t i = 0; i < std::max(shown_.size(), previous_.size()); ++i) {
        const Shown now = i < shown_.size() ? shown_[i] : Shown{};
        const Shown before = i < previous_.size() ? previous_[i] : Shown{};
        if (now != before) {
            changed = changed.united(now.area).united(before.area);
        }
    }
    return changed;
}

void DisplayLayer::repaint(const PixelArea& onStage) {
    const auto inPicture = [this](const PixelArea& area) {
        return PixelArea{area.left - area_.left, area.top - area_.top, area.right - area_.left,
                         area.bottom - area_.top};
    };
    repainted_ = inPicture(onStage).clipped(picture_.area());
    picture_.fillRect(repainted_.rect(), 0);
    // Unchanged objects that meet the cleared part must be painted again too, in list order, or
    // they would lose their pixels there.
    for (const Shown& shown : shown_) {
        if (const PixelArea clip = inPicture(shown.area).clipped(repainted_); !clip.isEmpty()) {
            shown.object->paint(
                Painter(picture_, clip, Matrix(shown.matrix).translate(-area_.left, -area_.top), shown.alpha));
        }
    }
}

} // namespace pelvorn
