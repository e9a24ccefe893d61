#include "platform/stage/Png.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include <png.h>

namespace pelvorn {

namespace {

/// The order of a `Pixel`'s bytes in memory.
constexpr png_uint_32 PIXEL_FORMAT = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

/// libpng's full reader, because the simple one cannot skip zlib's checksum. That takes a third of the time of loading
/// a world, and covers nothing that the chunks' own checksums do not.
class PngReader {
public:
    explicit PngReader(ByteView file) : rest_(file) {}
    PngReader(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    bool readInto(PixelBuffer& picture) {
        // libpng reports an error by jumping back here, so nothing below may hold an object with a destructor.
        if (!info_ || setjmp(png_jmpbuf(png_)) != 0) {
            return false;
        }
        png_set_read_fn(png_, this, readBytes);
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_set_user_limits(png_, PixelBuffer::MAX_SIDE, PixelBuffer::MAX_SIDE);
        png_read_info(png_, info_);
        picture = PixelBuffer(static_cast<int>(png_get_image_width(png_, info_)),
                              static_cast<int>(png_get_image_height(png_, info_)));
        askForPixels();
        readRows(picture);
        return true;
    }

private:
    static void readBytes(png_structp png, png_bytep target, std::size_t count) {
        ByteView& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
        if (count > rest.size()) {
            png_error(png, "cut short");
        }
        std::copy_n(rest.begin(), count, target);
        rest = rest.subspan(count);
    }

    void askForPixels() {
        png_set_expand(png_);
        png_set_scale_16(png_);
        png_set_gray_to_rgb(png_);
        if constexpr (PIXEL_FORMAT == PNG_FORMAT_BGRA) {
            png_set_bgr(png_);
            png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        } else {
            png_set_swap_alpha(png_);
            png_set_add_alpha(png_, 0xFF, PNG_FILLER_BEFORE);
        }
    }

    void readRows(PixelBuffer& picture) {
        const std::span<Pixel> pixels = picture.pixels();
        const int passes = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        for (int pass = 0; pass < passes; ++pass) {
            for (std::size_t start = 0; start < pixels.size(); start += picture.width()) {
                png_read_row(png_, reinterpret_cast<png_bytep>(&pixels[start]), nullptr);
            }
        }
    }

    ByteView rest_;
    png_structp png_ = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp png, png_const_charp) { png_longjmp(png, 1); },
        [](png_structp, png_const_charp) {});
    png_infop info_ = png_create_info_struct(png_);
};

} // namespace

std::shared_ptr<PixelBuffer> decodePng(ByteView file) {
    auto picture = std::make_shared<PixelBuffer>();
    return PngReader(file).readInto(*picture) ? picture : nullptr;
}

Bytes encodePng(const PixelBuffer& picture) {
    PngImage png;
    png.width = picture.width();
    png.height = picture.height();
    png.format = PIXEL_FORMAT;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    Bytes file(size);
    if (picture.area().isEmpty() ||
        !png_image_write_to_memory(&png, file.data(), &size, 0, picture.pixels().data(), 0, nullptr)) {
        throw std::runtime_error("the picture cannot be written as PNG");
    }
    file.resize(size);
    return file;
}

} // namespace pelvorn
