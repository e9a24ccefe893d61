/*
 * Breaks a text into lines once, on construction, and later draws any run of those lines into a
 * picture of the box. Each line is a half-open range of character indexes with its width, and the
 * measuring and the drawing both go through advanceAt(), so the caret and the letters agree with
 * the breaks. Positions stay in the field's units as doubles and become pixels only when something
 * is drawn.
 */
#include "platform/stage/TextLayout.h"

#include "platform/Numbers.h"
#include "platform/stage/Font.h"
#include "platform/stage/PixelMath.h"

#include <cmath>

namespace pelvorn {

using namespace pixel_math;

namespace {

constexpr int BLANKS_PER_TAB = 4;

// Halves go away from zero: 2.5 gives 3, and -2.5 gives -3.
int nearestPixel(double position) {
    return toInt<std::int16_t>(std::round(position));
}

void stamp(PixelBuffer& picture, const Glyph& glyph, int penX, int baseline, std::uint32_t color) {
    const int left = penX + glyph.left;
    const int top = baseline + glyph.top;
    const PixelArea area = PixelArea{left, top, left + glyph.width, top + glyph.height}.clipped(picture.area());
    const auto pixels = picture.pixels();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            // Indexed from the unclipped corner, so a glyph that starts at x = -2 shows its
            // columns from 2 on.
            const unsigned coverage = glyph.coverage[(y - top) * glyph.width + x - left];
            blendInto(pixels[y * picture.width() + x], scale(color | OPAQUE, coverage));
        }
    }
}

} // namespace

TextLayout::TextLayout(RichText text, const TextStyle& style, double boxWidth, Font& font)
    : text_(std::move(text)), style_(style), font_(font) {
    // Without word wrap no width exceeds the room, and only a newline ends a line.
    const double room = style.wordWrap ? boxWidth - 2 * GUTTER : std::numeric_limits<double>::infinity();
    // The `<=` gives an empty text one empty line, and a text that ends in a newline a last empty
    // one; width() needs at least one line.
    for (std::size_t first = 0; first <= text_.size();) {
        const std::size_t end = endOfLine(first, room);
        lines_.push_back({first, end, widthOf(first, end)});
        // The newline or blank at a break belongs to neither line. A character that was merely cut
        // off must start the next line, or it would be lost.
        const bool brokeInsideWord = end < text_.size() && text_[end].code != '\n' && text_[end].code != ' ';
        first = brokeInsideWord ? end : end + 1;
    }
}

double TextLayout::lineHeight() const {
    return std::max(std::ceil(font_.lineHeight() * style_.fontSize), 1.0);
}

double TextLayout::width() const {
    return std::ceil(std::ranges::max(lines_, {}, &Line::width).width);
}

double TextLayout::advanceAt(std::size_t index) const {
    const RichCharacter& character = text_[index];
    const bool bold = style_.bold || character.bold;
    // Controls take no room, except that a tab is always four blanks wide, wherever it stands in
    // the line.
    if (character.code < ' ') {
        return character.code == '\t' ? BLANKS_PER_TAB * font_.advance(' ', bold) * style_.fontSize : 0;
    }
    return font_.advance(character.code, bold) * style_.fontSize;
}

double TextLayout::widthOf(std::size_t first, std::size_t end) const {
    double width = 0;
    for (std::size_t i = first; i < end; ++i) {
        width += advanceAt(i);
    }
    return width;
}

// Returns the index where the line stops, not included. With a room of 20 and 6 units a character,
// "ab cde" overflows at "c" and stops at the blank, index 2.
std::size_t TextLayout::endOfLine(std::size_t first, double room) const {
    std::optional<std::size_t> lastBlank;
    std::size_t end = first;
    for (double width = 0; end < text_.size() && text_[end].code != '\n'; ++end) {
        if (text_[end].code == ' ') {
            lastBlank = end;
        }
        width += advanceAt(end);
        // The first character is accepted even when it is too wide, so that the constructor's loop
        // moves on.
        if (width > room && end > first) {
            return lastBlank.value_or(end);
        }
    }
    return end;
}

double TextLayout::startOf(const Line& line, const TextView& view) const {
    const double room = view.width - 2 * GUTTER;
    if (line.width > room) {
        // A line that is too long moves left as far as the caret needs.
        const bool hasCaret = view.caret && *view.caret >= line.first && *view.caret <= line.end;
        // Puts the caret at the right gutter once it would pass it: with a room of 96 and the
        // caret 120 units in, the line starts at 2 - 24 = -22.
        return GUTTER + (hasCaret ? std::min(room - widthOf(line.first, *view.caret), 0.0) : 0);
    }
    // The part of the spare room that goes to the left: a centred line of 40 in a room of 96
    // starts at 2 + 28 = 30.
    const double share = style_.align == TextAlign::Left ? 0 : style_.align == TextAlign::Center ? 0.5 : 1;
    return GUTTER + share * (room - line.width);
}

PixelBuffer TextLayout::render(const TextView& view, double scale) const {
    PixelBuffer picture(toInt(std::ceil(view.width * scale)), toInt(std::ceil(view.height * scale)));
    double top = GUTTER;
    for (int line = view.firstLine; line < lineCount() && top < view.height; ++line) {
        renderLine(picture, lines_[line], top, view, scale);
        top += lineHeight();
    }
    return picture;
}

void TextLayout::renderLine(PixelBuffer& picture, const Line& line, double top, const TextView& view,
                            double scale) const {
    const int size = nearestPixel(style_.fontSize * scale);
    const int baseline = nearestPixel((top + font_.ascent() * style_.fontSize) * scale);
    // The pen is never rounded itself, only each glyph's place, so rounding errors do not add up
    // along the line.
    double pen = startOf(line, view);
    for (std::size_t i = line.first; pen < view.width; pen += advanceAt(i++)) {
        if (view.caret == i) {
            picture.fillRect({pen * scale, top * scale, std::ceil(scale), lineHeight() * scale},
                             style_.textColor | OPAQUE);
        }
        // Tested after the caret, which may stand behind the last character, and before text_[i],
        // since the end may be the text's size.
        if (i == line.end) {
            break;
        }
        if (const RichCharacter& character = text_[i]; character.code > ' ') {
            stamp(picture, font_.glyph(character.code, size, style_.bold || character.bold), nearestPixel(pen * scale),
                  baseline, character.color.value_or(style_.textColor));
        }
    }
}

} // namespace pelvorn
