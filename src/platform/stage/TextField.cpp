/*
 * Keeps the text as one UTF-8 source string, plain or HTML, and derives the layout, measurements
 * and picture from it on demand. Changes to the text raise `version_`, and `layout()` builds anew
 * when the revision of version, style and width differs from the one it last laid out. Scroll
 * position and caret are stored unchecked and clamped when read, against the text as it then
 * stands. Typing and editing keys change the text through `replace`, which alone emits `onChange`.
 */
#include "platform/stage/TextField.h"

#include "platform/Platform.h"
#include "platform/script/Members.h"
#include "platform/stage/Painter.h"
#include "platform/stage/RichText.h"
#include "platform/stage/Stage.h"
#include "platform/stage/TextLayout.h"
#include "platform/stage/Utf8.h"

#include <algorithm>
#include <cmath>

namespace pelvorn {

namespace {

constexpr double GUTTERS = 2 * TextLayout::GUTTER;
constexpr int LINES_PER_NOTCH = 3;
/// Letters are drawn sharp up to this magnification, and stretched beyond it.
constexpr double MAX_TEXT_SCALE = 8;

// The last entry that matches decides, and each "^" switches between allowing and refusing. With
// "a-z^q", "q" is first allowed by the range and then refused by the single entry, while "b" stays
// allowed. A leading "^" starts with everything allowed, so "^0-9" refuses digits only.
bool isAllowed(char32_t character, std::u32string_view restriction) {
    bool allowed = restriction.empty() || restriction.front() == '^';
    bool allowing = true;
    for (std::size_t i = 0; i < restriction.size(); ++i) {
        if (restriction[i] == '^') {
            allowing = !allowing;
            continue;
        }
        const char32_t first = restriction[i];
        // A "-" with nothing after it is no range and stands for itself.
        if (i + 2 < restriction.size() && restriction[i + 1] == '-') {
            i += 2;
        }
        if (character >= first && character <= restriction[i]) {
            allowed = allowing;
        }
    }
    return allowed;
}

} // namespace

TextField::TextField()
    : wheel_(onMouseWheel.connect(
          [this](const MouseEvent& event) { setScrollV(toInt(scrollV() - 1.0 * event.delta * LINES_PER_NOTCH)); })) {}

TextField::~TextField() = default;

std::string TextField::text() const {
    if (!isHtml_) {
        return withLineFeeds(source_);
    }
    std::u32string characters;
    for (const RichCharacter& character : parseHtml(source_, condenseWhite)) {
        characters += character.code;
    }
    return encodeUtf8(characters);
}

std::string TextField::htmlText() const {
    return isHtml_ ? source_ : escapeHtml(source_);
}

// Raises the version even for an equal text, and puts the caret at the end.
void TextField::setSource(std::string_view source, bool isHtml) {
    source_ = source;
    isHtml_ = isHtml;
    caret_ = std::string::npos;
    ++version_;
}

void TextField::setText(std::string_view text) {
    setSource(text, false);
}

void TextField::setHtmlText(std::string_view html) {
    setSource(html, true);
}

// The caret stays where it is, unless it stands for the end, which moves along with the text.
void TextField::appendText(std::string_view text) {
    if (isHtml_) {
        source_ += escapeHtml(text);
    } else {
        source_ += text;
    }
    ++version_;
}

void TextField::appendHtml(std::string_view html) {
    // Plain text is escaped into HTML first, so that its own "<" and "&" still show as characters
    // once the source is parsed.
    if (!isHtml_) {
        setHtmlText(htmlText());
    }
    source_ += html;
    ++version_;
}

// The height of the box is not part of the state, so changing it costs no new layout. The
// reference holds only until the next call that finds a change.
const TextLayout& TextField::layout() const {
    if (const auto wanted = layoutRevision_({version_, *this, width_}); wanted != laidOut_) {
        layout_ = std::make_unique<TextLayout>(isHtml_ ? parseHtml(source_, condenseWhite) : parsePlainText(source_),
                                               *this, width_, platform().host().font());
        laidOut_ = wanted;
    }
    return *layout_;
}

double TextField::textWidth() const {
    return layout().width();
}

double TextField::textHeight() const {
    return layout().height();
}

int TextField::numLines() const {
    return layout().lineCount();
}

// The line that is first when the last one is just in view: 10 lines with room for 4 give 10 - 4 +
// 1 = 7. At least one line counts as shown, however low the box.
int TextField::maxScrollV() const {
    const int linesShown = std::max(toInt((bounds().height - GUTTERS) / layout().lineHeight()), 1);
    return std::max(numLines() - linesShown + 1, 1);
}

int TextField::scrollV() const {
    return std::clamp(scrollV_, 1, maxScrollV());
}

void TextField::scrollToEnd() {
    // Clamping at each read turns this into the last position, also after more text is appended,
    // until another position is set.
    scrollV_ = std::numeric_limits<int>::max();
}

std::size_t TextField::caret() const {
    return std::min(caret_, decodeUtf8(text()).size());
}

std::optional<std::size_t> TextField::visibleCaret() const {
    return isInput && platform().stage().focus() == this ? std::optional(caret()) : std::nullopt;
}

// `first` must not lie past the end when something is inserted, or the string's `replace` throws;
// callers take it from `caret()`, which is clamped. HTML becomes plain text here and loses its
// mark-up.
void TextField::replace(std::size_t first, std::size_t count, std::u32string_view inserted) {
    std::u32string characters = decodeUtf8(text());
    // Deleting at the end changes nothing, so it must not emit `onChange`.
    if (inserted.empty() && first >= characters.size()) {
        return;
    }
    setText(encodeUtf8(characters.replace(first, count, inserted)));
    // Must follow `setText`, which moves the caret to the end, and precede the signal, so that
    // listeners find the new text and caret together.
    caret_ = first + inserted.size();
    onChange.emit();
}

void TextField::type(std::string_view typed) {
    const std::u32string rules = decodeUtf8(restriction);
    std::u32string accepted = decodeUtf8(typed);
    // Control characters are dropped even without a restriction; line breaks come in through
    // `edit`, which checks `multiline`.
    std::erase_if(accepted, [&](char32_t character) { return character < ' ' || !isAllowed(character, rules); });
    if (isInput && !accepted.empty()) {
        replace(caret(), 0, accepted);
    }
}

void TextField::edit(int keyCode) {
    if (!isInput) {
        return;
    }
    const std::size_t at = caret();
    if (keyCode == key_code::BACKSPACE && at > 0) {
        replace(at - 1, 1, {});
    } else if (keyCode == key_code::DELETE) {
        replace(at, 1, {});
    } else if (keyCode == key_code::ENTER && multiline) {
        replace(at, 0, U"\n");
    } else if (keyCode == key_code::LEFT && at > 0) {
        caret_ = at - 1;
    } else if (keyCode == key_code::RIGHT) {
        // May lie one past the end, which `caret()` clamps.
        caret_ = at + 1;
    } else if (keyCode == key_code::HOME) {
        caret_ = 0;
    } else if (keyCode == key_code::END) {
        caret_ = std::string::npos;
    }
}

// With `autoSize` the height follows the text, and the width does too unless `wordWrap` needs a
// fixed one to break lines at. The layout uses `width_`, never these bounds, so the two do not
// call each other in a circle.
Rectangle TextField::bounds() const {
    if (!autoSize) {
        return {0, 0, width_, height_};
    }
    return {0, 0, wordWrap ? width_ : textWidth() + GUTTERS, textHeight() + GUTTERS};
}

void TextField::paint(const Painter& painter) const {
    const Rectangle box = bounds();
    if (background) {
        painter.fillPolygon(cornersOf(box), {backgroundColor});
    }
    // The letters are made at the size they show at and put on whole pixels, which keeps them sharp.
    const Matrix& placed = painter.matrix();
    // The length of the transformed x axis, so rotation does not change it. At a magnification of
    // 12 the letters are made at 8, and the matrix below stretches them by the remaining 12 / 8 =
    // 1.5.
    const double scale = std::min(std::hypot(placed.a, placed.b), MAX_TEXT_SCALE);
    // Written so that NaN is turned away as well as zero.
    if (!(scale > 0)) {
        return;
    }
    const PixelBuffer letters = layout().render({box.width, box.height, scrollV() - 1, visibleCaret()}, scale);
    painter
        .through({placed.a / scale, placed.b / scale, placed.c / scale, placed.d / scale, std::round(placed.tx),
                  std::round(placed.ty)})
        .smoothed()
        .drawPixels(letters.pixels(), letters.width(), letters.height());
}

std::uint64_t TextField::revision() const {
    const int firstLine = scrollV(); // Brings `laidOut_` up to date.
    return pictureRevision_({laidOut_, height_, firstLine, visibleCaret()});
}

const MemberTable& TextField::members() const {
    static const MemberTable table = Members<TextField>("TextField", DisplayObject::members())
                                         .property("text", &TextField::text, &TextField::setText)
                                         .property("htmlText", &TextField::htmlText, &TextField::setHtmlText)
                                         .property("scrollV", &TextField::scrollV, &TextField::setScrollV)
                                         .field("textColor", &TextField::textColor)
                                         .field("fontSize", &TextField::fontSize)
                                         .field("background", &TextField::background)
                                         .field("backgroundColor", &TextField::backgroundColor)
                                         .field("multiline", &TextField::multiline)
                                         .field("wordWrap", &TextField::wordWrap)
                                         .field("selectable", &TextField::selectable)
                                         .readOnly("numLines", &TextField::numLines)
                                         .readOnly("maxScrollV", &TextField::maxScrollV)
                                         .method("appendText", &TextField::appendText);
    return table;
}

} // namespace pelvorn
