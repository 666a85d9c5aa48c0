#include "platform/scene/qt/PngDecoder.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>

namespace qx::scene {

namespace {

// Larger pictures are left to the image reader, which refuses them by its own
// allocation limit (256 MiB): a downloaded header must not make us allocate more.
constexpr png_uint_32 MAX_SIDE = 16384;
constexpr std::uint64_t MAX_PIXELS = 64ULL << 20;

bool sizeTaken(png_uint_32 width, png_uint_32 height) {
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
           std::uint64_t{width} * height <= MAX_PIXELS;
}

struct Source {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (count > source->size - source->at) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// Errors come back through longjmp: only plain values live in the two functions
// that set the jump buffer, so no destructor is ever skipped.
void onError(png_structp png, png_const_charp) {
    std::longjmp(png_jmpbuf(png), 1);
}
void onWarning(png_structp, png_const_charp) {}

struct Header {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int depth = 0;
    int colour = 0;
    int interlace = 0;
};

bool readHeader(png_structp png, png_infop info, Header& header) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_info(png, info);
    png_get_IHDR(png, info, &header.width, &header.height, &header.depth, &header.colour, &header.interlace,
                 nullptr, nullptr);
    return true;
}

// Rows as B, G, R, A bytes (ARGB32 on a little-endian machine), premultiplied in place.
bool readRows(png_structp png, png_infop info, bool opaque, uchar* bits, qsizetype stride, int width,
              int height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_bgr(png);
    if (opaque) {
        png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    }
    png_read_update_info(png, info);
    for (int y = 0; y < height; ++y) {
        uchar* line = bits + y * stride;
        png_read_row(png, line, nullptr);
        if (!opaque) {
            auto* pixels = reinterpret_cast<QRgb*>(line);
            for (int x = 0; x < width; ++x) {
                pixels[x] = qPremultiply(pixels[x]);
            }
        }
    }
    png_read_end(png, nullptr);
    return true;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

}  // namespace

std::optional<QSize> checkPng(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t SIGNATURE = 8, FRAME = 12, HEADER = 13;
    if (bytes.size() < SIGNATURE || png_sig_cmp(bytes.data(), 0, SIGNATURE) != 0) {
        return std::nullopt;
    }
    std::size_t at = SIGNATURE;
    bool first = true;
    bool ended = false;
    bool pixels = false;
    QSize size;
    while (!ended) {
        if (bytes.size() - at < FRAME) {
            return std::nullopt;
        }
        const std::uint8_t* chunk = bytes.data() + at;
        const std::uint32_t length = bigEndian(chunk);
        if (length > bytes.size() - at - FRAME) {
            return std::nullopt;
        }
        const std::uint8_t* type = chunk + 4;
        const std::uint8_t* data = chunk + 8;
        const auto sum = static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), type, length + 4));
        if (sum != bigEndian(data + length)) {
            return std::nullopt;
        }
        const auto is = [type](const char* name) { return std::memcmp(type, name, 4) == 0; };
        if (first) {
            // The kinds decodePng reads: 8-bit RGB or RGBA, deflate, standard filters, not interlaced.
            if (!is("IHDR") || length != HEADER || data[8] != 8 || (data[9] != 2 && data[9] != 6) ||
                data[10] != 0 || data[11] != 0 || data[12] != 0) {
                return std::nullopt;
            }
            const std::uint32_t w = bigEndian(data), h = bigEndian(data + 4);
            if (!sizeTaken(w, h)) {
                return std::nullopt;
            }
            size = QSize(static_cast<int>(w), static_cast<int>(h));
            first = false;
        } else if (is("tRNS") || is("PLTE")) {
            return std::nullopt;  // transparency by key is left to the reader
        } else if (is("IDAT")) {
            pixels = true;
        } else if (is("IEND")) {
            ended = true;
        }
        at += FRAME + length;
    }
    if (!pixels) {
        return std::nullopt;
    }
    return size;
}

std::optional<QImage> decodePng(std::span<const std::uint8_t> bytes) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are read as B, G, R, A bytes");
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (png == nullptr) {
        return std::nullopt;
    }
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return std::nullopt;
    }
#ifdef PNG_IGNORE_ADLER32
    // Every chunk keeps its CRC check; the stream's own sum repeats it.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    Source source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &source, readBytes);

    std::optional<QImage> out;
    Header header;
    if (!readHeader(png, info, header)) {
        out = QImage();
    } else if (header.depth == 8 && header.interlace == PNG_INTERLACE_NONE &&
               (header.colour == PNG_COLOR_TYPE_RGB_ALPHA || header.colour == PNG_COLOR_TYPE_RGB) &&
               sizeTaken(header.width, header.height) && !png_get_valid(png, info, PNG_INFO_tRNS)) {
        const bool opaque = header.colour == PNG_COLOR_TYPE_RGB;
        // An opaque picture gets alpha 255, which premultiplies to itself.
        QImage image(static_cast<int>(header.width), static_cast<int>(header.height),
                     QImage::Format_ARGB32_Premultiplied);
        if (image.isNull() ||
            !readRows(png, info, opaque, image.bits(), image.bytesPerLine(), image.width(), image.height())) {
            image = QImage();
        }
        out = std::move(image);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

}  // namespace qx::scene
