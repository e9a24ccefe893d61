#pragma once

#include "platform/stage/PixelBuffer.h"
#include "platform/stage/RichText.h"
#include "platform/stage/TextStyle.h"

namespace pelvorn {

class Font;

/// What part of a text a box shows.
struct TextView {
    double width = 0;
    double height = 0;
    /// From 0.
    int firstLine = 0;
    /// The character that the caret stands before, when there is a caret.
    std::optional<std::size_t> caret;
};

/// A text broken into lines. Lengths are in the text field's own units.
class TextLayout {
public:
    /// The gap between the box and its text, on every side.
    static constexpr double GUTTER = 2;

    TextLayout(RichText text, const TextStyle& style, double boxWidth, Font& font);

    int lineCount() const { return static_cast<int>(lines_.size()); }
    double lineHeight() const;
    double width() const;
    double height() const { return lineCount() * lineHeight(); }

    /// The letters and the caret on a transparent picture of the box, with `scale` pixels to a unit.
    PixelBuffer render(const TextView& view, double scale) const;

private:
    struct Line {
        std::size_t first;
        std::size_t end;
        double width;
    };

    double advanceAt(std::size_t index) const;
    double widthOf(std::size_t first, std::size_t end) const;
    std::size_t endOfLine(std::size_t first, double room) const;
    double startOf(const Line& line, const TextView& view) const;
    void renderLine(PixelBuffer& picture, const Line& line, double top, const TextView& view, double scale) const;

    RichText text_;
    TextStyle style_;
    Font& font_;
    std::vector<Line> lines_;
};

} // namespace pelvorn
