/*
 * Checks that decodePicture gives a texture for a PNG within a side limit and a null pointer for
 * everything else tried here. Real pictures are made by saving a Bitmap and reading the file back;
 * broken ones are assembled byte by byte, with correct checksums, so that the checksum is not the
 * reason they are refused.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/scene/Bitmap.h"
#include "platform/scene/PictureDecoder.h"

namespace qx::scene {
namespace {

std::string encodedPng(int width, int height) {
    Bitmap b(width, height, Color::rgb(0x43A047));
    // One odd corner makes a flipped or shifted picture show.
    b.setPixel(0, 0, Color::rgb(0xE53935));
    // Of this process: ctest runs the cases side by side.
    const auto path = std::filesystem::temp_directory_path() /
                      ("qx_picture_decoder_" + std::to_string(::getpid()) + "_" + std::to_string(width) +
                       "x" + std::to_string(height) + ".png");
    // A fatal assertion cannot be used in a function that returns a value, so a failed save is
    // recorded and the code goes on.
    EXPECT_TRUE(b.savePng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// The CRC-32 that PNG chunks carry, worked bit by bit; it covers a chunk's type and data, not its
// length.
std::uint32_t pngCrc(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied without a branch.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

// PNG stores numbers high byte first: 100000 becomes 00 01 86 a0.
std::string bigEndian32(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A well-formed PNG signature and header claiming width x height, and no pixels.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The explicit length keeps the zero bytes, at which a plain literal would end.
    const std::string body =
        "IHDR" + bigEndian32(width) + bigEndian32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // 13 counts the data alone: two sizes of 4 bytes and 5 more, without the type.
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + body + bigEndian32(pngCrc(body));
}

// The span borrows the string, and callers pass temporaries, so the texture must not need these
// bytes later.
std::shared_ptr<Texture> decode(const std::string& bytes, int maxSide) {
    return decodePicture(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()),
                         maxSide);
}

TEST(PictureDecoder, DecodesAPictureWithinTheLimitAtOnePixelPerUnit) {
    // The longer side equals the limit, so the limit itself is still allowed.
    const std::shared_ptr<Texture> picture = decode(encodedPng(5, 3), 5);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->pixelWidth(), 5);
    EXPECT_EQ(picture->pixelHeight(), 3);
    EXPECT_DOUBLE_EQ(picture->scale(), 1);
    EXPECT_EQ(picture->toBitmap().pixel(0, 0), Color::rgb(0xE53935));
    EXPECT_EQ(picture->toBitmap().pixel(4, 2), Color::rgb(0x43A047));
}

TEST(PictureDecoder, RefusesWhatIsNoPictureOrTooLarge) {
    struct Case {
        const char* name;
        std::string bytes;
        int maxSide;
    };
    // The first two exceed the limit by one pixel on one side each, so both sides must be checked.
    const Case cases[] = {
        {"wider than the limit", encodedPng(5, 3), 4},
        {"taller than the limit", encodedPng(3, 5), 4},
        {"a header claiming a huge size", pngHeaderOnly(100000, 100000), 4096},
        {"a header without pixels", pngHeaderOnly(8, 8), 4096},
        {"a web page", "<html><body>not a picture</body></html>", 4096},
        {"no bytes", "", 4096},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(c.bytes, c.maxSide), nullptr);
    }
}

}  // namespace
}  // namespace qx::scene
