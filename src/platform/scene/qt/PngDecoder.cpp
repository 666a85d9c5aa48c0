#include "platform/scene/qt/PngDecoder.h"

#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qx::scene {

namespace {

// Larger pictures are left to the image reader, which refuses them by its own
// allocation limit (256 MiB): a downloaded header must not make us allocate more.
constexpr std::uint32_t MAX_SIDE = 16384;
constexpr std::uint64_t MAX_PIXELS = 64ULL << 20;

constexpr std::uint8_t SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::size_t SIGNATURE_SIZE = 8, FRAME = 12, HEADER = 13;
constexpr std::uint8_t RGB = 2, RGBA = 6;
// Deflate gives at most 258 bytes for two bits of its stream.
constexpr std::size_t MAX_INFLATE_RATIO = 1032;

bool sizeTaken(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= MAX_SIDE && height <= MAX_SIDE &&
           std::uint64_t{width} * height <= MAX_PIXELS;
}

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

bool hasSignature(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= SIGNATURE_SIZE && std::memcmp(bytes.data(), SIGNATURE, SIGNATURE_SIZE) == 0;
}

struct Chunk {
    const std::uint8_t* type;
    const std::uint8_t* data;
    std::uint32_t length;
    bool sound;  // its check sum holds

    bool is(const char* name) const { return std::memcmp(type, name, 4) == 0; }
    // A lower-case first letter: a reader may skip it.
    bool ancillary() const { return (type[0] & 0x20) != 0; }
};

// The chunks after the signature, each framed and summed; false once one runs past the end.
template <class Visit>
bool forEachChunk(std::span<const std::uint8_t> bytes, Visit&& visit) {
    std::size_t at = SIGNATURE_SIZE;
    for (;;) {
        if (bytes.size() - at < FRAME) {
            return false;
        }
        const std::uint8_t* frame = bytes.data() + at;
        const std::uint32_t length = bigEndian(frame);
        if (length > bytes.size() - at - FRAME) {
            return false;
        }
        const Chunk chunk{frame + 4, frame + 8, length,
                          libdeflate_crc32(0, frame + 4, length + 4) == bigEndian(frame + 8 + length)};
        if (!visit(chunk)) {
            return true;
        }
        at += FRAME + length;
    }
}

// The kinds decoded here: 8-bit RGB or RGBA, deflate, standard filters, not interlaced.
bool headerTaken(const Chunk& chunk) {
    const std::uint8_t* d = chunk.data;
    return chunk.is("IHDR") && chunk.length == HEADER && d[8] == 8 && (d[9] == RGB || d[9] == RGBA) &&
           d[10] == 0 && d[11] == 0 && d[12] == 0 && sizeTaken(bigEndian(d), bigEndian(d + 4));
}

std::uint8_t paeth(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

#if defined(__SSE2__)
// One pixel of four bytes at a time, widened to 16 bits: the filters that read the pixel
// to the left run as a chain of pixels, the bytes of one pixel side by side.
__m128i load4(const std::uint8_t* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(v), _mm_setzero_si128());
}
void store4(std::uint8_t* p, __m128i v) {
    const std::int32_t out = _mm_cvtsi128_si32(_mm_packus_epi16(v, v));
    std::memcpy(p, &out, 4);
}
__m128i abs16(__m128i v) {
    const __m128i sign = _mm_srai_epi16(v, 15);
    return _mm_sub_epi16(_mm_xor_si128(v, sign), sign);
}
__m128i byteSum(__m128i a, __m128i b) {
    return _mm_and_si128(_mm_add_epi16(a, b), _mm_set1_epi16(0xff));
}

void averageRgba(std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* prior, std::size_t length) {
    __m128i left = _mm_setzero_si128();
    for (std::size_t i = 0; i < length; i += 4) {
        const __m128i up = load4(prior + i);
        const __m128i mean = _mm_srli_epi16(_mm_add_epi16(left, up), 1);
        left = byteSum(load4(in + i), mean);
        store4(out + i, left);
    }
}

void paethRgba(std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* prior, std::size_t length) {
    __m128i a = _mm_setzero_si128(), c = _mm_setzero_si128();
    for (std::size_t i = 0; i < length; i += 4) {
        const __m128i b = load4(prior + i);
        // p - a = b - c, p - b = a - c, p - c = (a - c) + (b - c)
        const __m128i pa = abs16(_mm_sub_epi16(b, c));
        const __m128i pb = abs16(_mm_sub_epi16(a, c));
        const __m128i pc = abs16(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
        // a when pa <= pb and pa <= pc, else b when pb <= pc, else c
        const __m128i takeA = _mm_andnot_si128(_mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc)),
                                               _mm_set1_epi16(-1));
        const __m128i takeB = _mm_andnot_si128(_mm_cmpgt_epi16(pb, pc), _mm_set1_epi16(-1));
        const __m128i bOrC = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
        const __m128i predictor = _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, bOrC));
        a = byteSum(load4(in + i), predictor);
        store4(out + i, a);
        c = b;
    }
}
#endif

// Undoes a row's filter from in to out, which is in itself or starts before it (each byte is
// read before any is written over it); prior is the row above, unfiltered (zeros for the first).
bool unfilter(std::uint8_t filter, std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* prior,
              std::size_t length, std::size_t bpp) {
    switch (filter) {
        case 0:
            std::memmove(out, in, length);
            return true;
        case 1:
            for (std::size_t i = 0; i < length; ++i) {
                out[i] = static_cast<std::uint8_t>(in[i] + (i >= bpp ? out[i - bpp] : 0));
            }
            return true;
        case 2:
            for (std::size_t i = 0; i < length; ++i) {
                out[i] = static_cast<std::uint8_t>(in[i] + prior[i]);
            }
            return true;
        case 3:
#if defined(__SSE2__)
            if (bpp == 4) {
                averageRgba(out, in, prior, length);
                return true;
            }
#endif
            for (std::size_t i = 0; i < length; ++i) {
                const int left = i >= bpp ? out[i - bpp] : 0;
                out[i] = static_cast<std::uint8_t>(in[i] + ((left + prior[i]) >> 1));
            }
            return true;
        case 4:
#if defined(__SSE2__)
            if (bpp == 4) {
                paethRgba(out, in, prior, length);
                return true;
            }
#endif
            for (std::size_t i = 0; i < length; ++i) {
                const std::uint8_t left = i >= bpp ? out[i - bpp] : 0;
                const std::uint8_t corner = i >= bpp ? prior[i - bpp] : 0;
                out[i] = static_cast<std::uint8_t>(in[i] + paeth(left, prior[i], corner));
            }
            return true;
        default:
            return false;
    }
}

// R, G, B, A bytes become premultiplied ARGB32 (B, G, R, A bytes on a little-endian
// machine), in place, rounding as qPremultiply does: c * a / 255 as (t + (t >> 8) + 128) >> 8
// with t = c * a.
void premultiplyRgba(std::uint8_t* row, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i half = _mm_set1_epi16(0x80);
    const auto two = [&](__m128i rgba) {
        const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(rgba, 0xff), 0xff);
        const __m128i t = _mm_mullo_epi16(rgba, alpha);
        const __m128i scaled = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), half), 8);
        const __m128i kept =
            _mm_or_si128(_mm_and_si128(alphaLanes, rgba), _mm_andnot_si128(alphaLanes, scaled));
        // R and B change places: lanes 0 1 2 3 of each pixel become 2 1 0 3.
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(kept, 0xc6), 0xc6);
    };
    for (; x + 4 <= width; x += 4) {
        std::uint8_t* p = row + 4 * x;
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i out =
            _mm_packus_epi16(two(_mm_unpacklo_epi8(pixels, zero)), two(_mm_unpackhi_epi8(pixels, zero)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), out);
    }
#endif
    for (; x < width; ++x) {
        std::uint8_t* p = row + 4 * x;
        const QRgb pixel = qPremultiply(qRgba(p[0], p[1], p[2], p[3]));
        std::memcpy(p, &pixel, 4);
    }
}

void opaqueRgb(const std::uint8_t* from, std::uint8_t* to, int width) {
    for (int x = 0; x < width; ++x) {
        const QRgb pixel = qRgb(from[3 * x], from[3 * x + 1], from[3 * x + 2]);
        std::memcpy(to + 4 * x, &pixel, 4);
    }
}

void freeBuffer(void* buffer) {
    std::free(buffer);
}

// A picture's pixels, and how they go once its image lets go of them.
struct Pixels {
    std::uint8_t* data = nullptr;
    QImageCleanupFunction release = nullptr;
    void* info = nullptr;
};

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t HUGE_PAGE = std::size_t{2} << 20;

struct Mapping {
    void* at;
    std::size_t length;
};

void unmap(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->at, mapping->length);
    delete mapping;
}

// A large picture on huge pages where the system gives them: a 16 MiB atlas then takes a few
// page faults instead of four thousand. The mapping ends at the last small page the pixels
// need, so no huge page is made for its tail.
Pixels hugePages(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    const std::size_t length = (size + page - 1) / page * page;
    auto mapping = std::make_unique<Mapping>();
    void* raw = mmap(nullptr, length + HUGE_PAGE, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) {
        return {};
    }
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + HUGE_PAGE - 1) & ~(std::uintptr_t{HUGE_PAGE} - 1);
    const std::uintptr_t end = start + length + HUGE_PAGE;
    if (aligned > start) {
        munmap(raw, aligned - start);
    }
    if (end > aligned + length) {
        munmap(reinterpret_cast<void*>(aligned + length), end - (aligned + length));
    }
    madvise(reinterpret_cast<void*>(aligned), length, MADV_HUGEPAGE);
    *mapping = {reinterpret_cast<void*>(aligned), length};
    return {reinterpret_cast<std::uint8_t*>(aligned), unmap, mapping.release()};
}
#endif

Pixels allocatePixels(std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (size >= HUGE_PAGE) {
        if (Pixels pixels = hugePages(size); pixels.data != nullptr) {
            return pixels;
        }
    }
#endif
    auto* data = static_cast<std::uint8_t*>(std::malloc(size));
    return {data, freeBuffer, data};
}

struct Decompressor {
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    ~Decompressor() {
        if (d) {
            libdeflate_free_decompressor(d);
        }
    }
    Decompressor() = default;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

// The stream must fill out exactly: fewer bytes are a picture cut short, more one that is not
// the size its header gives.
bool inflateInto(std::span<const std::uint8_t> stream, std::uint8_t* out, std::size_t size) {
    const Decompressor decompressor;
    return decompressor.d != nullptr &&
           libdeflate_zlib_decompress(decompressor.d, stream.data(), stream.size(), out, size, nullptr) ==
               LIBDEFLATE_SUCCESS;
}

// An RGBA picture is inflated into the image's own buffer, a byte more per row than the
// image needs (the rows' filter bytes); each row is then unfiltered into its place, up
// over those bytes, so no second copy of the pixels is ever made. A row is premultiplied once
// the row below it no longer needs its straight bytes.
QImage rgbaImage(std::span<const std::uint8_t> stream, int width, int height) {
    const std::size_t stride = std::size_t{4} * static_cast<std::size_t>(width);
    const std::size_t filtered = (stride + 1) * static_cast<std::size_t>(height);
    const Pixels pixels = allocatePixels(filtered);
    std::uint8_t* buffer = pixels.data;
    if (buffer == nullptr) {
        return {};
    }
    QImage image(buffer, width, height, static_cast<qsizetype>(stride), QImage::Format_ARGB32_Premultiplied,
                 pixels.release, pixels.info);
    if (image.isNull()) {
        pixels.release(pixels.info);
        return {};
    }
    if (!inflateInto(stream, buffer, filtered)) {
        return {};
    }
    const std::vector<std::uint8_t> zeros(stride, 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        const std::uint8_t filter = buffer[y * (stride + 1)];
        std::uint8_t* row = buffer + y * stride;
        if (!unfilter(filter, row, buffer + y * (stride + 1) + 1, y == 0 ? zeros.data() : row - stride,
                      stride, 4)) {
            return {};
        }
        if (y > 0) {
            premultiplyRgba(row - stride, width);
        }
    }
    premultiplyRgba(buffer + (static_cast<std::size_t>(height) - 1) * stride, width);
    return image;
}

QImage rgbImage(std::span<const std::uint8_t> stream, int width, int height) {
    const std::size_t length = std::size_t{3} * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> rows((length + 1) * static_cast<std::size_t>(height));
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || !inflateInto(stream, rows.data(), rows.size())) {
        return {};
    }
    const std::vector<std::uint8_t> zeros(length, 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        std::uint8_t* row = rows.data() + y * (length + 1) + 1;
        const std::uint8_t* prior = y == 0 ? zeros.data() : row - (length + 1);
        if (!unfilter(row[-1], row, row, prior, length, 3)) {
            return {};
        }
        opaqueRgb(row, image.scanLine(static_cast<int>(y)), width);
    }
    return image;
}

}  // namespace

std::optional<QSize> checkPng(std::span<const std::uint8_t> bytes) {
    if (!hasSignature(bytes)) {
        return std::nullopt;
    }
    bool first = true;
    bool ended = false;
    bool taken = true;
    bool pixels = false;
    QSize size;
    const bool framed = forEachChunk(bytes, [&](const Chunk& chunk) {
        if (!chunk.sound) {
            taken = false;
        } else if (first) {
            taken = headerTaken(chunk);
            if (taken) {  // a shorter first chunk holds no size to read
                size = QSize(static_cast<int>(bigEndian(chunk.data)),
                             static_cast<int>(bigEndian(chunk.data + 4)));
            }
            first = false;
        } else if (chunk.is("tRNS") || chunk.is("PLTE")) {
            taken = false;  // transparency by key is left to the reader
        } else if (chunk.is("IDAT")) {
            pixels = true;
        } else if (chunk.is("IEND")) {
            ended = true;
        }
        return taken && !ended;
    });
    if (!framed || !taken || !ended || !pixels) {
        return std::nullopt;
    }
    return size;
}

namespace {

// What decodePng reads of a PNG's chunks before it inflates anything.
struct Layout {
    // As the PNG library reads: a critical chunk whose sum fails breaks the picture, an
    // ancillary one is skipped.
    enum class Outcome { Reading, Broken, Other, Ended } outcome = Outcome::Reading;
    std::uint8_t colour = 0;
    int width = 0, height = 0;
    std::vector<std::span<const std::uint8_t>> parts;  // the IDAT chunks' data
    std::size_t streamSize = 0;

    std::size_t rowBytes() const {
        return std::size_t{colour == RGBA ? 4u : 3u} * static_cast<std::size_t>(width);
    }
    // A picture read here whose stream may hold its rows.
    bool readable() const {
        // A header may ask for a gigabyte over a few bytes of stream: no allocation is made for
        // rows the stream cannot hold.
        return outcome == Outcome::Ended && !parts.empty() &&
               (rowBytes() + 1) * static_cast<std::size_t>(height) / MAX_INFLATE_RATIO <= streamSize;
    }
};

Layout readLayout(std::span<const std::uint8_t> bytes) {
    Layout layout;
    if (!hasSignature(bytes)) {
        layout.outcome = Layout::Outcome::Other;
        return layout;
    }
    using Outcome = Layout::Outcome;
    bool first = true;
    const bool framed = forEachChunk(bytes, [&](const Chunk& chunk) {
        if (!chunk.sound) {
            if (!chunk.ancillary()) {
                layout.outcome = Outcome::Broken;
            }
        } else if (first) {
            if (!chunk.is("IHDR") || chunk.length != HEADER) {
                layout.outcome = Outcome::Broken;
            } else if (!headerTaken(chunk)) {
                layout.outcome = Outcome::Other;
            } else {
                layout.width = static_cast<int>(bigEndian(chunk.data));
                layout.height = static_cast<int>(bigEndian(chunk.data + 4));
                layout.colour = chunk.data[9];
            }
            first = false;
        } else if (chunk.is("tRNS")) {
            layout.outcome = Outcome::Other;  // transparency by key is left to the reader
        } else if (chunk.is("IDAT")) {
            layout.parts.emplace_back(chunk.data, chunk.length);
            layout.streamSize += chunk.length;
        } else if (chunk.is("IEND")) {
            layout.outcome = Outcome::Ended;
        } else if (!chunk.ancillary() && !chunk.is("PLTE")) {
            layout.outcome = Outcome::Broken;  // a critical chunk no reader knows
        }
        return layout.outcome == Outcome::Reading;
    });
    if (!framed && layout.outcome != Outcome::Other) {
        layout.outcome = Outcome::Broken;
    }
    return layout;
}

}  // namespace

std::optional<QImage> decodePng(std::span<const std::uint8_t> bytes) {
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the rows are written as B, G, R, A bytes");
    const Layout layout = readLayout(bytes);
    if (layout.outcome == Layout::Outcome::Other) {
        return std::nullopt;
    }
    if (!layout.readable()) {
        return QImage();
    }
    // The stream is read whole: the parts are joined unless it came in one.
    std::vector<std::uint8_t> joined;
    std::span<const std::uint8_t> stream = layout.parts.front();
    if (layout.parts.size() > 1) {
        joined.reserve(layout.streamSize);
        for (const auto& part : layout.parts) {
            joined.insert(joined.end(), part.begin(), part.end());
        }
        stream = joined;
    }
    return layout.colour == RGBA ? rgbaImage(stream, layout.width, layout.height)
                                 : rgbImage(stream, layout.width, layout.height);
}

struct PngRows::State {
    std::shared_ptr<const std::uint8_t[]> bytes;  // the parts point into them
    std::vector<std::span<const std::uint8_t>> parts;
    std::size_t nextPart = 0;
    z_stream zlib{};
    bool ended = false;  // the stream's end was read
    int width = 0, height = 0;
    std::size_t stride = 0;
    QImage image;
    std::uint8_t* pixels = nullptr;
    std::vector<std::uint8_t> filtered, prior, current;  // a row as stored, the rows unfiltered
    int ready = 0;
    bool broken = false;

    ~State() { inflateEnd(&zlib); }

    // Once the bytes in hand are used up, the next part that has any: false when none is left.
    // An empty part is skipped (it may stand anywhere, the whole decode joins them).
    bool feed() {
        while (zlib.avail_in == 0) {
            if (nextPart == parts.size()) {
                return false;
            }
            zlib.next_in = const_cast<Bytef*>(parts[nextPart].data());
            zlib.avail_in = static_cast<uInt>(parts[nextPart].size());
            ++nextPart;
        }
        return true;
    }

    // The next row as stored (its filter byte first) into filtered.
    bool inflateRow() {
        zlib.next_out = filtered.data();
        zlib.avail_out = static_cast<uInt>(filtered.size());
        while (zlib.avail_out > 0) {
            if (ended) {
                return false;  // the stream ends before the picture does
            }
            if (!feed()) {
                return false;
            }
            const int status = inflate(&zlib, Z_NO_FLUSH);
            if (status == Z_STREAM_END) {
                ended = true;
            } else if (status != Z_OK) {
                return false;
            }
        }
        return true;
    }

    // After the last row, the stream must end: more rows are a picture of another size.
    bool endsHere() {
        std::uint8_t extra = 0;
        while (!ended) {
            zlib.next_out = &extra;
            zlib.avail_out = 1;
            if (!feed()) {
                return false;
            }
            const int status = inflate(&zlib, Z_NO_FLUSH);
            if (zlib.avail_out == 0 || (status != Z_OK && status != Z_STREAM_END)) {
                return false;
            }
            ended = status == Z_STREAM_END;
        }
        return true;
    }
};

std::unique_ptr<PngRows> PngRows::open(std::shared_ptr<const std::uint8_t[]> bytes, std::size_t size) {
    if (!bytes) {
        return nullptr;
    }
    Layout layout = readLayout(std::span(bytes.get(), size));
    if (layout.colour != RGBA || !layout.readable() ||
        std::any_of(layout.parts.begin(), layout.parts.end(),
                    [](const auto& part) { return part.size() > std::numeric_limits<uInt>::max(); })) {
        return nullptr;
    }
    auto state = std::make_unique<State>();
    if (inflateInit(&state->zlib) != Z_OK) {
        return nullptr;
    }
    state->bytes = std::move(bytes);
    state->parts = std::move(layout.parts);
    state->width = layout.width;
    state->height = layout.height;
    state->stride = layout.rowBytes();
    const Pixels pixels = allocatePixels(state->stride * static_cast<std::size_t>(state->height));
    if (pixels.data == nullptr) {
        return nullptr;
    }
    state->image = QImage(pixels.data, state->width, state->height, static_cast<qsizetype>(state->stride),
                          QImage::Format_ARGB32_Premultiplied, pixels.release, pixels.info);
    if (state->image.isNull()) {
        pixels.release(pixels.info);
        return nullptr;
    }
    state->pixels = pixels.data;
    state->filtered.resize(state->stride + 1);
    state->prior.assign(state->stride, 0);
    state->current.resize(state->stride);
    return std::unique_ptr<PngRows>(new PngRows(std::move(state)));
}

PngRows::PngRows(std::unique_ptr<State> state) : state_(std::move(state)) {}

PngRows::~PngRows() = default;

const QImage& PngRows::image() const {
    return state_->image;
}

std::uint8_t* PngRows::pixels() const {
    return state_->pixels;
}

int PngRows::ready() const {
    return state_->ready;
}

bool PngRows::readTo(int count) {
    State& s = *state_;
    count = std::min(count, s.height);
    while (!s.broken && s.ready < count) {
        if (!s.inflateRow() ||
            !unfilter(s.filtered[0], s.current.data(), s.filtered.data() + 1, s.prior.data(), s.stride, 4)) {
            s.broken = true;
            break;
        }
        std::uint8_t* row = s.pixels + static_cast<std::size_t>(s.ready) * s.stride;
        std::memcpy(row, s.current.data(), s.stride);
        premultiplyRgba(row, s.width);
        s.prior.swap(s.current);
        if (s.ready + 1 == s.height && !s.endsHere()) {
            s.broken = true;
            break;
        }
        ++s.ready;
    }
    return !s.broken;
}

}  // namespace qx::scene
