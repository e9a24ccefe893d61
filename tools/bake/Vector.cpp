/*
 * Turns SVG markup into pictures with librsvg and cairo, and text into SVG path data with Pango
 * and cairo. renderSvg draws on a cairo surface and converts its premultiplied pixels to the
 * straight alpha of Image. outlineText lays text out, gathers all its lines in one cairo path and
 * returns that path with its box, ready to be placed in markup for renderSvg.
 */
#include "bake/Vector.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace pelvorn::bake {

namespace {

// Ties a C library's object to its release function. Null is allowed, for unique_ptr then releases
// nothing. Locals go in reverse order, so a cairo context is released before the surface it was
// made from.
template <auto release, typename T>
auto own(T* object) {
    return std::unique_ptr<T, decltype([](T* owned) { release(owned); })>(object);
}

void throwIfSet(GError* error) {
    if (error != nullptr) {
        const auto owned = own<g_error_free>(error);
        throw std::runtime_error(fmt::format("bad SVG: {}", owned->message));
    }
}

// Divides each channel by alpha, rounding to nearest: 0x80400000 has alpha 128 and red 64, so red
// becomes (64 * 255 + 64) / 128 = 128. Alpha 0 returns early, as it cannot be divided by.
Pixel fromPremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0) {
        return {};
    }
    const auto channel = [&](int shift) {
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

void copySurface(cairo_surface_t* surface, Image& image) {
    // Cairo may hold back drawing until the flush. Rows are a stride apart, which can be more than
    // the width, and each pixel is a 32-bit word in the machine's byte order, so it is copied
    // whole and split by shifts.
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface);
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface)) {
        for (int x = 0; x < image.width(); ++x) {
            std::uint32_t argb = 0;
            std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
            image.put(x, y, fromPremultiplied(argb));
        }
    }
}

std::string pathData(const cairo_path_t& path) {
    std::string data;
    // A header's length counts itself and its points, so a curve is 4 entries: header and three
    // points. Cairo numbers its types move, line, curve, close from 0, which makes them indexes
    // into "MLCZ".
    for (int i = 0; i < path.num_data; i += path.data[i].header.length) {
        data += "MLCZ"[path.data[i].header.type];
        for (int point = 1; point < path.data[i].header.length; ++point) {
            data += fmt::format("{:.2f} {:.2f} ", path.data[i + point].point.x, path.data[i + point].point.y);
        }
    }
    return data;
}

/// Unhinted, so that the machine's font settings have no say in the shapes.
void setUp(PangoLayout* layout, const TextStyle& style) {
    PangoContext* context = pango_layout_get_context(layout);
    const auto options = own<cairo_font_options_destroy>(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options.get());
    pango_context_set_round_glyph_positions(context, FALSE);
    pango_context_set_language(context, pango_language_from_string(style.language.c_str()));

    const auto font = own<pango_font_description_free>(pango_font_description_from_string(style.font.c_str()));
    // An absolute size does not depend on the screen's resolution; 16 pixels are 16 * 1024 = 16384
    // Pango units.
    pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

} // namespace

Image renderSvg(int width, int height, std::string_view elements) {
    Image image(width, height);
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">{}</svg>)", width, height, elements);
    GError* error = nullptr;
    const auto handle = own<g_object_unref>(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    // The handle is null after an error, so this has to come before it is used.
    throwIfSet(error);

    const auto surface = own<cairo_surface_destroy>(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const auto cairo = own<cairo_destroy>(cairo_create(surface.get()));
    // The viewport has the document's own size, so one SVG unit stays one pixel.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
    throwIfSet(error);
    copySurface(surface.get(), image);
    return image;
}

TextOutline outlineText(const std::string& text, const TextStyle& style) {
    // Also refuses a zero byte inside the text, at which pango_layout_set_text would stop.
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr) == FALSE) {
        throw std::runtime_error("a text is not UTF-8");
    }
    // Unbounded, for cairo leaves out of a path the glyphs that lie far outside a bounded surface.
    const auto surface = own<cairo_surface_destroy>(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    const auto cairo = own<cairo_destroy>(cairo_create(surface.get()));
    const auto layout = own<g_object_unref>(pango_cairo_create_layout(cairo.get()));
    setUp(layout.get(), style);
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout.get(), static_cast<int>(style.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD);
    }
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    // Pango would otherwise draw a placeholder box for the character.
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
        throw std::runtime_error(fmt::format("no font has a glyph for every character of \"{}\"", text));
    }

    const int lines = pango_layout_get_line_count(layout.get());
    for (int i = 0; i < lines; ++i) {
        PangoLayoutLine* line = pango_layout_get_line_readonly(layout.get(), i);
        PangoRectangle ink{};
        pango_layout_line_get_extents(line, &ink, nullptr);
        // Centres the ink, not the advance width: ink from 1024 and 10240 wide has its middle at
        // 6144 units, so the line starts at x = -6. With size 16 and leading 1.25, baselines are
        // 20 pixels apart.
        cairo_move_to(cairo.get(), -(ink.x + ink.width / 2.0) / PANGO_SCALE, i * style.leading * style.size);
        pango_cairo_layout_line_path(cairo.get(), line);
    }
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_fill_extents(cairo.get(), &left, &top, &right, &bottom);
    return {
        pathData(*own<cairo_path_destroy>(cairo_copy_path(cairo.get()))), left, top, right - left, bottom - top, lines};
}

} // namespace pelvorn::bake

/// Fontconfig links its lasting tables by offsets, which the leak sanitizer cannot follow.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
