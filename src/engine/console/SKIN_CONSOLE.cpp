/*
 * Lays out and runs the console's view: a text area, an input line and a completion list below the
 * panel. `init` must come before showing, as it stores the parent container and the submit
 * callback. Visibility rests on two things, whether the view is in its container and whether `y`
 * equals `-h`, the hidden position. The typed text leaves through the callback, while the arrow
 * keys move a selection through the list and copy the chosen row into the input line.
 */
#include "engine/console/SKIN_CONSOLE.h"

#include "engine/console/ConsoleTheme.h"
#include "platform/Platform.h"
#include "platform/stage/Stage.h"
#include "platform/stage/Tweens.h"

#include <cmath>

namespace pelvorn {

namespace {

namespace theme = console_theme;

constexpr std::string_view LINE_BREAK = "<br></br>";
// A quarter of the limit at most, so the newest line still fits whole into the half that
// `dropOldestLines` keeps.
constexpr std::size_t MAX_LINE_BYTES = SKIN_CONSOLE::MAX_AREA_BYTES / 4;

/// At most `MAX_LINE_BYTES` of the line, ending on a whole UTF-8 character.
std::string_view shortened(std::string_view line) {
    const auto continuesCharacter = [line](std::size_t i) { return (line[i] & 0xC0) == 0x80; };
    std::size_t length = std::min(line.size(), MAX_LINE_BYTES);
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a character's
    // first byte; inside a 3-byte character that drops one or two bytes more. The check against
    // the line's size avoids reading past the end of a line that is short enough.
    while (length > 0 && length < line.size() && continuesCharacter(length)) {
        --length;
    }
    return line.substr(0, length);
}

void drawPlate(Shape& shape, const Rectangle& place, Ink ink) {
    shape.clear();
    shape.fillRoundRect({0, 0, place.width, place.height}, theme::CORNER_RADIUS, ink);
    shape.setPosition(place.x, place.y);
}

void placeField(TextField& field, const Rectangle& place) {
    field.setPosition(place.x, place.y);
    field.setSize(place.width, place.height);
}

} // namespace

SKIN_CONSOLE::SKIN_CONSOLE() {
    static_cast<TextStyle&>(text_area) = theme::AREA_TEXT;
    static_cast<TextStyle&>(text_input) = theme::INPUT_TEXT;
    text_input.isInput = true;
    text_area.selectable = false; // A click on the text leaves the keyboard with the input line.

    list_mc.addChild(list_mc.bg_mc);
    list_mc.addChild(list_mc.sel_mc);
    list_mc.addChild(list_mc.container_mc);
    addChild(background_mc);
    addChild(text_area);
    addChild(inputback_mc);
    addChild(text_input);
    addChild(list_mc);
}

void SKIN_CONSOLE::init(DisplayContainer& viewContainer, SubmitCallback onSubmit) {
    container = &viewContainer;
    callback_submit = std::move(onSubmit);
    area_tf.condenseWhite = true;
    input_tf.condenseWhite = true;
    keyListener_ = input_tf.onKeyDown.connect([this](KeyEvent& event) { handleKey(event); });
    input_tf.restriction = "^`"; // The key that toggles the console.
    clearArea();
    clearInput();
    clearList();
    hide();
    updatePosition();
}

void SKIN_CONSOLE::show() {
    isShow = true;
    if (!isInContainer()) {
        container->addChild(*this);
        slideTo(0, speedIn, nullptr);
    }
    platform().stage().setFocus(&input_tf);
}

// Runs twice for one hiding: the first call starts the slide, and the slide's end calls again,
// when `y` equals `-h` and the view is removed. The exact comparison depends on the slide ending
// at the very value it was given.
void SKIN_CONSOLE::hide() {
    isShow = false;
    if (!isInContainer()) {
        y = -h;
        return;
    }
    if (y == -h) {
        // Hidden in the frame it was shown, it has a slide-in waiting.
        platform().tweens().removeTweensOf(*this);
        removeFromParent();
    } else {
        slideTo(-h, speedOut, [this] { hide(); });
    }
    platform().stage().setFocus(nullptr);
}

void SKIN_CONSOLE::toggle() {
    isShow ? hide() : show();
}

void SKIN_CONSOLE::slideTo(double targetY, double speed, std::function<void()> onArrival) {
    // The time grows with the distance, and a larger `speed` means a slower slide: 0.05 over 240
    // pixels takes 0.05 * 240 * 0.01 = 0.12 seconds.
    const double seconds = speed * std::abs(targetY - y) * 0.01;
    platform().tweens().tweenProperty(*this, "y", targetY,
                                      {.time = seconds, .easing = Easing::Linear, .onComplete = std::move(onArrival)});
}

void SKIN_CONSOLE::setWidth(double width) {
    w = width;
    updatePosition();
}

void SKIN_CONSOLE::setHeight(double height) {
    h = height;
    updatePosition();
}

void SKIN_CONSOLE::updatePosition() {
    background_mc.clear();
    background_mc.fillRect({0, 0, w, h}, theme::PANEL);
    background_mc.fillRect({0, h - theme::EDGE_HEIGHT, w, theme::EDGE_HEIGHT}, theme::ACCENT);

    // With a height of 240 and a border of 8, the area is 240 - 16 - 24 = 200 high and reaches
    // from 8 to 208; the input line follows down to 232, which leaves the border free below it.
    const Rectangle area{border_size, border_size, w - 2 * border_size, h - 2 * border_size - theme::INPUT_HEIGHT};
    const Rectangle inputLine{area.x, area.bottom(), area.width, theme::INPUT_HEIGHT};
    placeField(area_tf, area);
    placeField(input_tf, inputLine);
    drawPlate(inputback_mc, inputLine, theme::INPUT);
    list_mc.setPosition(list_y_offset, h + list_y_offset);
    // A hidden view must follow a new height, because `hide` compares `y` with `-h` and the next
    // slide starts from there.
    if (!isInContainer()) {
        y = -h;
    }
}

void SKIN_CONSOLE::clearArea() {
    area_tf.setHtmlText(title_str);
    // The title is part of the area's text and so counts towards the limit.
    areaBytes_ = title_str.size();
}

void SKIN_CONSOLE::addToArea(std::string_view text) {
    const std::string_view line = shortened(text);
    area_tf.appendHtml(line);
    area_tf.appendHtml(LINE_BREAK);
    // Adding up the appended bytes spares fetching the field's whole text for each line; the count
    // is set anew when lines are dropped.
    areaBytes_ += line.size() + LINE_BREAK.size();
    if (areaBytes_ > MAX_AREA_BYTES) {
        dropOldestLines();
    }
    area_tf.scrollToEnd();
}

/// Half at a time, so that a full console does not copy its text for every line.
void SKIN_CONSOLE::dropOldestLines() {
    const std::string html = area_tf.htmlText();
    // The inner `min` keeps the unsigned subtraction from wrapping when the text is shorter than
    // half the limit. For 1000 bytes and a limit of 900 the excess is 550, and the text is cut
    // after the first line break found from there, so it begins with a whole line. The search
    // counts on the break that `addToArea` has just appended.
    const std::size_t excess = html.size() - std::min(html.size(), MAX_AREA_BYTES / 2);
    const std::string_view kept = std::string_view(html).substr(html.find(LINE_BREAK, excess) + LINE_BREAK.size());
    area_tf.setHtmlText(kept);
    areaBytes_ = kept.size();
}

void SKIN_CONSOLE::clearInput() {
    input_tf.setText("");
    // Signalled by hand so that listeners take note of the empty line and drop their completions.
    input_tf.onChange.emit();
}

void SKIN_CONSOLE::submit() {
    callback_submit(input_tf.text());
}

void SKIN_CONSOLE::handleKey(KeyEvent& event) {
    switch (event.keyCode) {
    case key_code::ENTER:
        submit();
        return;
    case key_code::DOWN:
        listDown();
        break;
    case key_code::UP:
        listUp();
        break;
    // Left and right do nothing but still have their default action prevented; Enter and the other
    // keys return before that.
    case key_code::LEFT:
    case key_code::RIGHT:
        break;
    default:
        return;
    }
    event.preventDefault();
}

void SKIN_CONSOLE::clearList() {
    // The rows are owned here, so this destroys them; `updateList` then takes back a selection
    // that points past the end.
    items_.clear();
    updateList();
}

void SKIN_CONSOLE::addItemToList(std::string_view text) {
    list_mc.container_mc.addChild(*items_.emplace_back(std::make_unique<COMMAND_ITEM>(text)));
    updateList();
}

void SKIN_CONSOLE::updateList() {
    const auto rowY = [this](int row) { return row * list_item_h + border_size; };
    for (int i = 0; i < itemCount(); ++i) {
        items_[i]->setPosition(border_size, rowY(i));
    }
    if (sel_id >= itemCount()) {
        sel_id = -1;
    }
    // Measured after the rows have been placed, since the plate behind them is sized from these
    // bounds.
    const Rectangle items = list_mc.container_mc.bounds();
    drawPlate(list_mc.bg_mc, {0, 0, items.width + 2 * border_size, items.height + 2 * border_size}, theme::PANEL);
    // Without a selection the row is -1 and the plate lies above the first row, but it is made
    // invisible below.
    drawPlate(list_mc.sel_mc, {border_size, rowY(sel_id), items.width, list_item_h}, theme::SELECTION);
    list_mc.visible = !items_.empty();
    list_mc.sel_mc.visible = sel_id >= 0;
}

void SKIN_CONSOLE::moveSelection(int step) {
    if (items_.empty()) {
        return;
    }
    // -1 stands for the typed text and is one stop in the cycle. With three rows, going down
    // passes 0, 1, 2 and -1, while going up from -1 gives -2, which wraps to 2.
    sel_id += step;
    if (sel_id >= itemCount()) {
        sel_id = -1;
    } else if (sel_id < -1) {
        sel_id = itemCount() - 1;
    }
    input_tf.setText(sel_id == -1 ? temp_str : items_[sel_id]->label.text());
    updateList();
}

} // namespace pelvorn
