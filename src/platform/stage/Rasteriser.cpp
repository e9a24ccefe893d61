#include "platform/stage/Rasteriser.h"

#include "platform/Numbers.h"
#include "platform/stage/PixelMath.h"

#include <cmath>
#include <utility>

namespace pelvorn {

using namespace pixel_math;

namespace {

using Tap = Rasteriser::Tap;

/// Graphics cards place corners to this fraction of a pixel.
constexpr double SUBPIXELS = 256;

/// The first pixel whose centre lies at or past an edge.
int firstPixelFrom(double edge) {
    return toInt(std::ceil(std::round(edge * SUBPIXELS) / SUBPIXELS - 0.5));
}

/// One axis of a quad: which atlas pixels each target pixel along it reads.
struct Axis {
    Axis(double near, double far, double nearTexel, double farTexel, int atlasSize, Filtering filtering)
        : begin(firstPixelFrom(near)), end(firstPixelFrom(far)), step((farTexel - nearTexel) / (far - near)),
          origin(nearTexel + (0.5 - near) * step), lastTexel(atlasSize - 1), linear(filtering == Filtering::Linear) {}

    Tap tapAt(int pixel) const {
        const double position = std::clamp(origin + pixel * step - (linear ? 0.5 : 0), 0.0, 1.0 * lastTexel);
        const int texel = toInt(position);
        return {texel, std::min(texel + 1, lastTexel), linear ? toInt<unsigned>((position - texel) * FULL_WEIGHT) : 0};
    }

    int begin;
    int end;
    double step;
    double origin;
    int lastTexel;
    bool linear;
};

void sampleNearest(std::span<const Tap> columns, const Pixel* row, Pixel* samples) {
    for (const Tap& column : columns) {
        *samples++ = row[column.first];
    }
}

void premultiplyAll(std::span<Pixel> samples) {
    for (Pixel& sample : samples) {
        sample = alphaOf(sample) == 0 ? 0 : premultiply(sample);
    }
}

void sampleLinear(std::span<const Tap> columns, const Pixel* upper, const Pixel* lower, unsigned down, Pixel* samples) {
    for (const Tap& column : columns) {
        const Pixel a = upper[column.first];
        const Pixel b = upper[column.second];
        const Pixel c = lower[column.first];
        const Pixel d = lower[column.second];
        *samples++ = alphaOf(a | b | c | d) == 0 ? 0
                                                 : mix(mix(premultiply(a), premultiply(b), column.weight),
                                                       mix(premultiply(c), premultiply(d), column.weight), down);
    }
}

void tint(std::span<Pixel> samples, const Quad& quad) {
    if ((quad.red & quad.green & quad.blue & quad.alpha) == 255) {
        return;
    }
    for (Pixel& sample : samples) {
        const auto channel = [sample](int shift, unsigned factor) {
            return scaleLanes((sample >> shift) & 0xFF, factor) << shift;
        };
        if (sample != 0) {
            sample = channel(24, quad.alpha) | channel(16, quad.red) | channel(8, quad.green) | channel(0, quad.blue);
        }
    }
}

void blendRow(std::span<const Pixel> samples, Pixel* target) {
    for (const Pixel sample : samples) {
        if (sample >= OPAQUE) {
            *target = sample;
        } else if (sample != 0) {
            *target = over(sample, *target);
        }
        ++target;
    }
}

} // namespace

void Rasteriser::draw(const SpriteBatch& scene, const DisplayLayer& layer, const PixelTarget& target) {
    columns_.resize(target.width);
    samples_.resize(target.width);
    for (int y = 0; y < target.height && !scene.coversStage(); ++y) {
        std::fill_n(target.row(y), target.width, OPAQUE);
    }
    for (const QuadRun& run : scene.runs()) {
        // Only a window keeps a picture of earlier frames; this draws each frame whole.
        if (run.source != QuadRun::Source::Atlas) {
            continue;
        }
        for (const Quad& quad : scene.quadsOf(run)) {
            drawQuad(quad, run, target);
        }
    }

    const PixelArea& area = layer.area();
    const std::span samples = std::span(samples_).first(area.width());
    for (int y = 0; y < area.height(); ++y) {
        std::ranges::copy(layer.picture().pixels().subspan(y * samples.size(), samples.size()), samples.begin());
        premultiplyAll(samples);
        blendRow(samples, target.row(area.top + y) + area.left);
    }
}

void Rasteriser::drawQuad(const Quad& quad, const QuadRun& run, const PixelTarget& target) {
    const PixelBuffer& atlas = *run.atlas->picture;
    if (atlas.area().isEmpty()) {
        return;
    }
    const Axis across(quad.left, quad.right, quad.u0, quad.u1, atlas.width(), run.filtering);
    const Axis down(quad.top, quad.bottom, quad.v0, quad.v1, atlas.height(), run.filtering);
    const std::span columns = std::span(columns_).first(across.end - across.begin);
    const std::span samples = std::span(samples_).first(columns.size());
    int x = across.begin;
    std::ranges::generate(columns, [&] { return across.tapAt(x++); });
    const auto atlasRow = [texels = atlas.pixels().data(), &atlas](std::ptrdiff_t y) {
        return texels + y * atlas.width();
    };

    int sampledRow = -1;
    for (int y = down.begin; y < down.end; ++y) {
        const Tap row = down.tapAt(y);
        if (down.linear) {
            sampleLinear(columns, atlasRow(row.first), atlasRow(row.second), row.weight, samples.data());
            tint(samples, quad);
        } else if (std::exchange(sampledRow, row.first) != row.first) {
            sampleNearest(columns, atlasRow(row.first), samples.data());
            if (run.blended) {
                premultiplyAll(samples);
            }
            tint(samples, quad);
        }
        if (run.blended) {
            blendRow(samples, target.row(y) + across.begin);
        } else {
            std::ranges::copy(samples, target.row(y) + across.begin);
        }
    }
}

} // namespace pelvorn
