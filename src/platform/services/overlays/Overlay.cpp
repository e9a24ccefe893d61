/*
 * Gives the services' screens their common frame: a container at the stage's centre, scaled from
 * design points, with one shape for figures and text added above it. Mirroring takes two paths:
 * figures are flipped by the shape's negative scale, while text boxes and alignments go through
 * `placed`, so that letters stay readable. Callers therefore give unmirrored layout positions to
 * both. Figures paint over earlier ones, so the order of the drawing calls matters.
 */
#include "platform/services/overlays/Overlay.h"

#include "platform/Log.h"
#include "platform/stage/Bitmap.h"
#include "platform/stage/Stage.h"

#include <algorithm>

namespace pelvorn {

using namespace overlay_color;

namespace {

constexpr double DESIGN_WIDTH = 800;
constexpr double DESIGN_HEIGHT = 480;
/// Below this share of the size asked for, as with the game's own texts, a line is too small to read well.
constexpr double SMALLEST_SHARE = 0.6;

} // namespace

// The tighter side decides: a stage of 1600 x 1200 gives min(2, 2.5) = 2, and `screenOf` then
// spans 800 x 600 points, from -400, -300.
double Overlay::scaleOf(const Stage& stage) {
    return std::min(stage.stageWidth() / DESIGN_WIDTH, stage.stageHeight() / DESIGN_HEIGHT);
}

Rectangle Overlay::screenOf(const Stage& stage) {
    const double scale = scaleOf(stage);
    const double width = stage.stageWidth() / scale;
    const double height = stage.stageHeight() / scale;
    return {-width / 2, -height / 2, width, height};
}

Overlay::Overlay(Stage& stage, const Phrasebook& phrases)
    : phrases_(phrases), mirrored_(phrases.rightToLeft()), screen_(screenOf(stage)) {
    setPosition(stage.stageWidth() / 2.0, stage.stageHeight() / 2.0);
    scaleX = scaleY = scaleOf(stage);
    // Pointer input passes by an overlay unless `closeOnTap` turns it on.
    mouseEnabled = mouseChildren = false;
    figures_.scaleX = mirrored_ ? -1 : 1;
    // Added before any text, which keeps the figures underneath.
    addChild(figures_);
    stage.addChild(*this);
}

// `onTap` must not be empty. Its point is in the overlay's own points, which are not mirrored,
// unlike the figures.
void Overlay::closeOnTap(double dimming, std::function<void(Point)> onTap) {
    figures_.fillRect(screen_, {INK, dimming});
    modal = mouseEnabled = buttonMode = true;
    tapListener_ = onClick.connect([this, onTap = std::move(onTap)](const MouseEvent& event) {
        // Converted while the overlay is still on the stage, since the conversion depends on its
        // parents. The removal comes before `onTap`, so the handler finds the overlay gone and may
        // put up another.
        const Point tapped = globalToLocal({event.stageX, event.stageY});
        removeFromParent();
        onTap(tapped);
    });
}

// The edge is the same shape moved down by `PLATE_EDGE` and painted first, so the plate reaches 7
// points below `face`.
void Overlay::drawPlate(const Rectangle& face, double radius, std::uint32_t color, std::uint32_t edgeColor) {
    figures_.fillRoundRect({face.x, face.y + PLATE_EDGE, face.width, face.height}, radius, {edgeColor});
    figures_.fillRoundRect(face, radius, {color});
}

void Overlay::drawDisc(Point centre, double radius, std::uint32_t color, std::uint32_t edgeColor) {
    // The edge grows with the disc up to the plate's 7: a radius of 20 shows about 3.3 points.
    figures_.fillCircle({centre.x, centre.y + std::min(radius / 6, PLATE_EDGE)}, radius, {edgeColor});
    figures_.fillCircle(centre, radius, {color});
}

void Overlay::drawCloseButton(Point centre) {
    constexpr double ARM = 8;
    constexpr double STROKE = 5;
    drawDisc(centre, CLOSE_RADIUS, WHITE, DEEP_CORAL);
    for (const double slant : {-ARM, ARM}) {
        figures_.strokeLine({centre.x - ARM, centre.y - slant}, {centre.x + ARM, centre.y + slant}, STROKE, {CORAL});
    }
}

// A face of 360 x 48 gives up 8 points at each end and 6 above and below, leaving 344 x 36.
Rectangle Overlay::insideRoundEnds(const Rectangle& face) {
    const double side = face.height / 2 / 3;
    const double top = face.height / 8;
    return {face.x + side, face.y + top, face.width - 2 * side, face.height - 2 * top};
}

// A box from 10 to 30 lands at -30 to -10. Doing it twice gives the first box back, which is why
// `layoutOf` can use it the other way round.
Rectangle Overlay::placed(const Rectangle& box) const {
    return mirrored_ ? Rectangle{-box.right(), box.y, box.width, box.height} : box;
}

TextAlign Overlay::placed(TextAlign align) const {
    if (!mirrored_ || align == TextAlign::Center) {
        return align;
    }
    return align == TextAlign::Left ? TextAlign::Right : TextAlign::Left;
}

void Overlay::addLabel(std::string_view text, const Rectangle& layoutBox, const Lettering& lettering) {
    const Rectangle box = placed(layoutBox);
    TextField& label = adopt(std::make_unique<TextField>());
    label.selectable = false;
    label.fontSize = lettering.size;
    label.textColor = lettering.color;
    label.align = placed(lettering.align);
    label.bold = lettering.bold;
    label.setText(text.substr(0, text.find_first_of("\r\n")));
    // Sized to its text for a moment to learn the line's height, which depends on the font set
    // above; then fixed to the box's width, so that alignment and cutting follow the box.
    label.autoSize = true;
    const double height = label.bounds().height;
    label.autoSize = false;
    label.setSize(box.width, height);
    label.setPosition(box.x, box.y + (box.height - height) / 2);
}

void Overlay::addPhrase(const std::string& key, const Rectangle& layoutBox, const Lettering& lettering) {
    const Rectangle box = placed(layoutBox);
    auto white = phrases_.lettered(key);
    if (!white) {
        trace("The services have no word for {}", key);
        return;
    }
    const double asked = lettering.size / Phrasebook::LETTERED_SIZE;
    // Held to the box's width but not its height, and never larger than asked. A title of size 32
    // asks for 0.67; a picture 1200 wide in a box of 424 gets 0.35, less than 0.6 of that, so two
    // lines are tried.
    double scale = std::min(asked, box.width / white->width());
    // A line too long to read well at the size that the box leaves it is broken in two, where two lines come out
    // larger.
    if (scale < SMALLEST_SHARE * asked) {
        if (auto broken = phrases_.lettered(key, Phrasebook::Lines::Two)) {
            const double brokenScale = std::min({asked, box.width / broken->width(), box.height / broken->height()});
            if (brokenScale > scale) {
                white = std::move(broken);
                scale = brokenScale;
            }
        }
    }
    auto coloured = std::make_shared<PixelBuffer>(white->width(), white->height());
    // Keeps each pixel's alpha, and with it the smooth edges, and replaces the white by the
    // lettering's colour. It needs a buffer of its own because the phrasebook's picture is const.
    std::ranges::transform(white->pixels(), coloured->pixels().begin(),
                           [rgb = lettering.color & 0xFFFFFFU](Pixel pixel) { return (pixel & 0xFF000000U) | rgb; });
    Bitmap& word = adopt(std::make_unique<Bitmap>(std::move(coloured), true));
    const double width = white->width() * scale;
    word.scaleX = word.scaleY = scale;
    const TextAlign align = placed(lettering.align);
    const double left = align == TextAlign::Left    ? box.x
                        : align == TextAlign::Right ? box.right() - width
                                                    : box.x + (box.width - width) / 2;
    word.setPosition(left, box.y + (box.height - white->height() * scale) / 2);
}

} // namespace pelvorn
