#include <gtest/gtest.h>
#include <libdeflate.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Bitmap.h"
#include "platform/scene/Texture.h"
#include "platform/scene/qt/PngDecoder.h"
#include "platform/scene/qt/QtBridge.h"

namespace qx::scene {
namespace {

std::string encoded(const QImage& image, const char* format = "PNG") {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes.toStdString();
}

std::optional<QImage> decode(const std::string& bytes) {
    return decodePng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// Every alpha value against colours that round differently when premultiplied.
QImage gradient(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int a = (x * 37 + y * 11) % 256;
            image.setPixel(x, y, qRgba((x * 53) % 256, (y * 29) % 256, (x * y) % 256, a));
        }
    }
    return image;
}

QImage asTheReaderGivesIt(const std::string& bytes) {
    return QImage::fromData(QByteArray::fromStdString(bytes), "PNG")
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(PngDecoder, GivesTheReadersPixelsPremultiplied) {
    struct Case {
        const char* name;
        QImage image;
    };
    const Case cases[] = {
        {"straight alpha, every level", gradient(256, 7, QImage::Format_ARGB32)},
        {"odd width", gradient(33, 5, QImage::Format_ARGB32)},
        {"one pixel", gradient(1, 1, QImage::Format_ARGB32)},
        {"opaque (written as RGB)", gradient(19, 4, QImage::Format_RGB32)},
    };
    for (const Case& c : cases) {
        const std::string bytes = encoded(c.image);
        const std::optional<QImage> image = decode(bytes);
        ASSERT_TRUE(image.has_value()) << c.name;
        ASSERT_FALSE(image->isNull()) << c.name;
        EXPECT_EQ(image->format(), QImage::Format_ARGB32_Premultiplied) << c.name;
        EXPECT_EQ(*image, asTheReaderGivesIt(bytes)) << c.name;
    }
}

TEST(PngDecoder, ABrokenPngIsANullPictureAndOtherKindsAreLeftToTheReader) {
    const std::string good = encoded(gradient(64, 64, QImage::Format_ARGB32));
    std::string flipped = good;
    flipped[good.size() / 2] = static_cast<char>(flipped[good.size() / 2] ^ 0x5a);  // the chunk's CRC fails
    struct Broken {
        const char* name;
        std::string bytes;
    };
    for (const Broken& c :
         {Broken{"cut inside the pixels", good.substr(0, good.size() / 2)}, Broken{"a changed byte", flipped},
          Broken{"the signature only", good.substr(0, 8)}}) {
        const std::optional<QImage> image = decode(c.bytes);
        ASSERT_TRUE(image.has_value()) << c.name;
        EXPECT_TRUE(image->isNull()) << c.name;
    }

    QImage palette = gradient(8, 8, QImage::Format_ARGB32).convertToFormat(QImage::Format_Indexed8);
    QImage grey = gradient(8, 8, QImage::Format_RGB32).convertToFormat(QImage::Format_Grayscale8);
    for (const std::string& other : {encoded(palette), encoded(grey), encoded(grey, "BMP"), std::string()}) {
        EXPECT_FALSE(decode(other).has_value());
    }
}

std::uint32_t crc32Of(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32Of(type + data));
}

std::string zlibStream(const std::string& raw) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(6);
    std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    EXPECT_FALSE(out.empty());
    return out;
}

std::uint8_t paethOf(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return static_cast<std::uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// The image's rows, each filtered with the filter its row number picks from filters, as
// the bytes of a PNG whose stream comes in parts of at most part bytes (each followed by an
// empty one with emptyParts).
std::string filteredPng(const QImage& image, bool alpha, const std::vector<int>& filters, std::size_t part,
                        bool emptyParts = false) {
    const int bpp = alpha ? 4 : 3;
    const std::size_t length = static_cast<std::size_t>(image.width()) * bpp;
    std::string raw;
    std::vector<std::uint8_t> prior(length, 0), row(length);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int channels[4] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            for (int k = 0; k < bpp; ++k) {
                row[static_cast<std::size_t>(x) * bpp + k] = static_cast<std::uint8_t>(channels[k]);
            }
        }
        const int filter = filters[static_cast<std::size_t>(y) % filters.size()];
        raw += static_cast<char>(filter);
        for (std::size_t i = 0; i < length; ++i) {
            const int a = i >= static_cast<std::size_t>(bpp) ? row[i - bpp] : 0;
            const int b = prior[i];
            const int c = i >= static_cast<std::size_t>(bpp) ? prior[i - bpp] : 0;
            const int predictor = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paethOf(a, b, c)
                                                : 0;
            raw += static_cast<char>(row[i] - predictor);
        }
        prior = row;
    }
    const std::string ihdr = bigEndian(static_cast<std::uint32_t>(image.width())) +
                             bigEndian(static_cast<std::uint32_t>(image.height())) +
                             std::string{8, static_cast<char>(alpha ? 6 : 2), 0, 0, 0};
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("tEXt", "Comment\0x");
    const std::string stream = zlibStream(raw);
    for (std::size_t at = 0; at < stream.size(); at += part) {
        png += chunk("IDAT", stream.substr(at, part));
        if (emptyParts) {
            png += chunk("IDAT", "");
        }
    }
    return png + chunk("IEND", "");
}

// Each of the five row filters, alone and mixed, undone exactly as the reader does it, at
// widths that end part way through the processor's words, and in a picture large enough
// for pixels of its own mapping.
TEST(PngDecoder, UndoesEveryRowFilterAsTheReaderDoes) {
    struct Case {
        const char* name;
        std::vector<int> filters;
        int width;
        int height;
        bool alpha;
        std::size_t part;
    };
    const Case cases[] = {
        {"none", {0}, 17, 11, true, 1 << 20},
        {"sub", {1}, 17, 11, true, 1 << 20},
        {"up", {2}, 17, 11, true, 1 << 20},
        {"average", {3}, 17, 11, true, 1 << 20},
        {"paeth", {4}, 17, 11, true, 1 << 20},
        {"mixed, one byte per part", {4, 3, 2, 1, 0}, 9, 11, true, 1},
        {"one pixel wide", {4, 3, 1}, 1, 11, true, 1 << 20},
        {"opaque, mixed", {0, 1, 2, 3, 4}, 13, 11, false, 7},
        {"opaque, paeth", {4}, 1, 11, false, 1 << 20},
        {"over two MiB of pixels", {4, 1, 2, 3}, 1031, 520, true, 8192},
    };
    for (const Case& c : cases) {
        const QImage image = gradient(c.width, c.height, QImage::Format_ARGB32);
        const std::string bytes = filteredPng(image, c.alpha, c.filters, c.part);
        const std::optional<QImage> decoded = decode(bytes);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        ASSERT_FALSE(decoded->isNull()) << c.name;
        EXPECT_EQ(*decoded, asTheReaderGivesIt(bytes)) << c.name;
    }
}

// A stream that holds fewer or more rows than the header gives, or a filter no reader
// knows, is a broken picture.
TEST(PngDecoder, AStreamThatDoesNotFitItsHeaderIsBroken) {
    const QImage image = gradient(6, 4, QImage::Format_ARGB32);
    const std::string good = filteredPng(image, true, {4}, 1 << 20);
    ASSERT_FALSE(decode(good)->isNull());
    const auto withHeight = [&](std::uint32_t height) {
        std::string bytes = good;
        const std::string ihdr = bigEndian(6) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
        return bytes.replace(8, 25, chunk("IHDR", ihdr));
    };
    struct Broken {
        const char* name;
        std::string bytes;
    };
    for (const Broken& c : {Broken{"rows missing", withHeight(5)}, Broken{"a row left over", withHeight(3)},
                            Broken{"far more rows than the stream can hold", withHeight(16384)},
                            Broken{"filter 5", filteredPng(image, true, {5}, 1 << 20)}}) {
        const std::optional<QImage> decoded = decode(c.bytes);
        ASSERT_TRUE(decoded.has_value()) << c.name;
        EXPECT_TRUE(decoded->isNull()) << c.name;
    }
}

std::shared_ptr<const std::uint8_t[]> sharedBytes(const std::string& bytes) {
    auto shared = std::make_shared<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), shared.get());
    return shared;
}

// Read from the top a few rows at a time, a picture's rows equal the whole decode's, for
// every row filter, streams split anywhere (empty parts too), and steps of one row up to past the end.
TEST(PngRows, GivesTheWholeDecodesRowsFewAtATime) {
    struct Case {
        const char* name;
        std::vector<int> filters;
        int width;
        int height;
        std::size_t part;
        int step;
        bool emptyParts = false;
    };
    const Case cases[] = {
        {"every filter, a row at a time", {0, 1, 2, 3, 4}, 17, 11, 1 << 20, 1},
        {"paeth, one byte per part", {4}, 9, 7, 1, 3},
        {"one pixel wide", {4, 3, 1}, 1, 11, 5, 2},
        {"all at once", {2, 4}, 13, 6, 1 << 20, 100},
        {"over two MiB of pixels", {4, 1, 2, 3}, 1031, 520, 8192, 97},
        {"an empty part after each byte", {1, 4}, 5, 4, 1, 1, true},
        {"an empty part after the whole stream", {0, 2}, 6, 5, 1 << 20, 2, true},
    };
    for (const Case& c : cases) {
        const std::string bytes = filteredPng(gradient(c.width, c.height, QImage::Format_ARGB32), true,
                                              c.filters, c.part, c.emptyParts);
        const QImage whole = *decode(bytes);
        const std::unique_ptr<PngRows> rows = PngRows::open(sharedBytes(bytes), bytes.size());
        ASSERT_NE(rows, nullptr) << c.name;
        EXPECT_EQ(rows->image().size(), whole.size()) << c.name;
        for (int asked = c.step; rows->ready() < c.height; asked += c.step) {
            ASSERT_TRUE(rows->readTo(asked)) << c.name << " to row " << asked;
            ASSERT_EQ(rows->ready(), std::min(asked, c.height)) << c.name;
            for (int y = 0; y < rows->ready(); ++y) {
                ASSERT_EQ(0, std::memcmp(rows->image().constScanLine(y), whole.constScanLine(y),
                                         static_cast<std::size_t>(whole.bytesPerLine())))
                    << c.name << " row " << y;
            }
        }
    }
}

// A stream that ends before the picture, runs past it or holds a filter no reader knows
// stops the rows there; another kind of picture is left to the whole decode.
TEST(PngRows, StopsWhereTheStreamBreaksAndLeavesOtherKindsToTheWholeDecode) {
    const QImage image = gradient(6, 4, QImage::Format_ARGB32);
    const std::string good = filteredPng(image, true, {4}, 1 << 20);
    const auto withHeight = [&](std::uint32_t height) {
        std::string bytes = good;
        const std::string ihdr = bigEndian(6) + bigEndian(height) + std::string{8, 6, 0, 0, 0};
        return bytes.replace(8, 25, chunk("IHDR", ihdr));
    };
    struct Broken {
        const char* name;
        std::string bytes;
        int ready;  // rows given before the fault shows
    };
    for (const Broken& c :
         {Broken{"rows missing", withHeight(5), 4}, Broken{"a row left over", withHeight(3), 2},
          Broken{"filter 5", filteredPng(image, true, {5}, 1 << 20), 0}}) {
        const std::unique_ptr<PngRows> rows = PngRows::open(sharedBytes(c.bytes), c.bytes.size());
        ASSERT_NE(rows, nullptr) << c.name;
        EXPECT_FALSE(rows->readTo(100)) << c.name;
        EXPECT_EQ(rows->ready(), c.ready) << c.name;
        EXPECT_FALSE(rows->readTo(100)) << c.name << ": stays broken";
    }
    for (const std::string& other :
         {filteredPng(image, false, {1}, 1 << 20), withHeight(16384), good.substr(0, good.size() - 4)}) {
        EXPECT_EQ(PngRows::open(sharedBytes(other), other.size()), nullptr);
    }
}

// A font page drawn a glyph at a time is inflated only as far down as its glyphs go; the
// rest comes with the next glyphs a few rows further each, with a whole decode (an ahead
// thread's) that leaves the rows drawn in place, or with a glyph far below (inflated whole
// then, which ends sooner), and the page ends with the image reader's pixels each way.
TEST(PngRows, APageDrawnFromItsTopIsInflatedAsFarAsItsGlyphsGo) {
    const QImage picture = gradient(64, 200, QImage::Format_ARGB32);
    const std::string bytes = filteredPng(picture, true, {4, 1, 2, 3, 0}, 300);
    const QImage expected = asTheReaderGivesIt(bytes);
    struct Case {
        const char* name;
        std::vector<Rect> then;  // glyphs drawn next; none: an ahead thread decodes the rest
        bool inPlace;
    };
    const Case cases[] = {
        {"glyphs a few rows further each",
         {{0, 60, 64, 20}, {0, 110, 64, 20}, {0, 150, 64, 20}, {0, 180, 64, 20}},
         true},
        {"the rest decoded ahead", {}, true},
        {"a glyph far below", {{0, 150, 64, 50}}, false},
    };
    for (const Case& c : cases) {
        const std::shared_ptr<Texture> page = Texture::fromEncoded(
            std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        const std::shared_ptr<Texture> glyph = Texture::region(page, Rect{10, 20, 12, 16});
        const QImage& drawn = glyph->impl().rowsImage();
        const uchar* pixels = drawn.constBits();
        EXPECT_FALSE(page->decoded()) << c.name;
        EXPECT_LT(page->impl().readyRows.load(), 60) << c.name << ": rows far below the glyph inflated";
        EXPECT_EQ(drawn.copy(10, 20, 12, 16), expected.copy(10, 20, 12, 16)) << c.name;
        for (const Rect& next : c.then) {
            const QImage& more = Texture::region(page, next)->impl().rowsImage();
            const QRect box(static_cast<int>(next.x), static_cast<int>(next.y), static_cast<int>(next.width),
                            static_cast<int>(next.height));
            EXPECT_EQ(more.copy(box), expected.copy(box)) << c.name;
        }
        if (c.then.empty()) {
            page->decode();
        }
        EXPECT_TRUE(page->decoded()) << c.name;
        EXPECT_EQ(page->impl().rowsImage(), expected) << c.name;
        if (c.inPlace) {
            EXPECT_EQ(page->impl().rootImage().constBits(), pixels)
                << c.name << ": the pixels drawn stay in place";
        }
        EXPECT_EQ(page->impl().encoded, nullptr) << c.name << ": the bytes go once decoded";
    }
}

// A page whose stream breaks below the rows drawn first ends drawn as nothing, as a page
// decoded whole at once is.
TEST(PngRows, APageBrokenBelowTheRowsDrawnFirstEndsAsAWholeBrokenOne) {
    const QImage picture = gradient(8, 40, QImage::Format_ARGB32);
    std::vector<int> filters(40, 2);
    filters[30] = 5;
    const std::string bytes = filteredPng(picture, true, filters, 1 << 20);
    ASSERT_TRUE(decode(bytes)->isNull());
    const std::shared_ptr<Texture> page =
        Texture::fromEncoded(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    Texture::region(page, Rect{0, 0, 8, 4})->impl().rowsImage();
    EXPECT_FALSE(page->decoded());
    const QImage& image = Texture::region(page, Rect{0, 32, 8, 8})->impl().rowsImage();
    EXPECT_TRUE(page->decoded());
    QImage nothing(8, 40, QImage::Format_ARGB32_Premultiplied);
    nothing.fill(Qt::transparent);
    EXPECT_EQ(image, nothing);
}

// A first chunk shorter than a header, at the very end of the bytes: nothing past them is read.
TEST(PngDecoder, AHeaderChunkTooShortIsReadNoFurtherThanItsBytes) {
    for (const std::string& data : {std::string(), std::string("ab")}) {
        const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", data);
        const std::vector<std::uint8_t> bytes(png.begin(), png.end());
        EXPECT_FALSE(checkPng(bytes).has_value()) << data.size();
        const std::optional<QImage> decoded = decodePng(bytes);
        ASSERT_TRUE(decoded.has_value()) << data.size();
        EXPECT_TRUE(decoded->isNull()) << data.size();
    }
}

// Every picture of the generated packs (atlases at each scale, font pages) decodes to the
// pixels the image reader gives it, premultiplied: the art drawn stays byte for byte the same.
TEST(PngDecoder, GivesThePacksPicturesTheReadersPixels) {
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"assets/texture", "assets/font"}) {
        const std::filesystem::path root = std::filesystem::path(QX_BINARY_DIR) / folder;
        if (!std::filesystem::exists(root)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() == ".png") {
                files.push_back(entry.path());
            }
        }
    }
    ASSERT_FALSE(files.empty()) << "no generated packs below " << QX_BINARY_DIR;
    bool ownMapping = false;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::optional<QImage> decoded = decode(bytes);
        ASSERT_TRUE(decoded.has_value()) << file;
        ASSERT_FALSE(decoded->isNull()) << file;
        EXPECT_EQ(*decoded, asTheReaderGivesIt(bytes)) << file;
        ownMapping = ownMapping || decoded->sizeInBytes() >= (qsizetype{2} << 20);
    }
    EXPECT_TRUE(ownMapping) << "no picture large enough for a mapping of its own";
}

// A downloaded header may ask for any size: one beyond the reader's own allocation
// limit is left to the reader (which refuses it) instead of being allocated here.
TEST(PngDecoder, AHeaderAskingForAHugePictureIsLeftToTheReader) {
    const auto header = [](std::uint32_t width, std::uint32_t height) {
        const std::string ihdr =
            bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
        return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) +
               chunk("IDAT", std::string(16, '\0')) + chunk("IEND", "");
    };
    for (const auto& [width, height] : {std::pair{16384u, 16384u}, std::pair{16384u, 4097u}}) {
        const std::string bytes = header(width, height);
        EXPECT_FALSE(decode(bytes).has_value()) << width << "x" << height;
        EXPECT_FALSE(checkPng(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())))
            << width << "x" << height;
    }
    const std::string small = header(64, 64);
    EXPECT_TRUE(checkPng(std::span(reinterpret_cast<const std::uint8_t*>(small.data()), small.size())));
}

// A texture read from a file holds the file's bytes until its pixels are wanted; a
// file cut short or changed in place is refused when it is read, not when it is drawn.
TEST(PngDecoder, AFileIsCheckedWhenReadAndDecodedWhenFirstWanted) {
    const auto path =
        std::filesystem::temp_directory_path() / ("qx_png_decoder_" + std::to_string(::getpid()) + ".png");
    const auto write = [&](const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    const QImage image = gradient(40, 24, QImage::Format_ARGB32);
    const std::string good = encoded(image);

    write(good);
    const std::shared_ptr<Texture> texture = Texture::fromFile(path.string(), 2);
    EXPECT_EQ(texture->pixelWidth(), 40);
    EXPECT_EQ(texture->pixelHeight(), 24);
    EXPECT_DOUBLE_EQ(texture->width(), 20);
    EXPECT_NE(texture->impl().encoded, nullptr);
    const std::shared_ptr<Texture> region = Texture::region(texture, Rect{8, 4, 16, 8});
    EXPECT_EQ(texture->impl().image.isNull(), true) << "a region needs no pixels";
    EXPECT_EQ(region->toBitmap().impl().image, asTheReaderGivesIt(good).copy(8, 4, 16, 8));
    EXPECT_EQ(texture->impl().encoded, nullptr) << "the bytes go once decoded";

    std::string changed = good;
    changed[good.size() / 2] = static_cast<char>(changed[good.size() / 2] ^ 0x5a);
    for (const std::string& broken : {good.substr(0, good.size() - 20), changed}) {
        write(broken);
        EXPECT_THROW(Texture::fromFile(path.string(), 1), TextureError);
    }
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace qx::scene
