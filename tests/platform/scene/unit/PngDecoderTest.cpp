#include <gtest/gtest.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <string>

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
