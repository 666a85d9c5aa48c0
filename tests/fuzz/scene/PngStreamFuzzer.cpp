// PNGs whose chunks are framed and summed as a writer would, so that the inputs reach the
// inflating and unfiltering instead of stopping at a check sum; what goes wrong is chosen
// by the input: header fields (sizes that overflow, kinds left to the reader), rows of any
// filter byte, a stream cut short, split or padded, a chunk's length or sum broken, chunks
// left out or added. Nothing may crash or overrun; a picture the check takes decodes to
// the size it gave or to a null picture; a picture decoded here has the pixels the
// image reader gives for the same bytes; and read from its top in steps its rows are
// the whole decode's.
#include <libdeflate.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/scene/qt/PngDecoder.h"

using namespace qx::scene;

namespace {

// The input, read from its front; zeros once it runs out.
struct Input {
    const std::uint8_t* data;
    std::size_t size;

    std::uint8_t byte() {
        if (size == 0) {
            return 0;
        }
        --size;
        return *data++;
    }
    std::uint32_t word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            value = value << 8 | byte();
        }
        return value;
    }
    std::string rest() {
        std::string out(reinterpret_cast<const char*>(data), size);
        size = 0;
        return out;
    }
};

void putWord(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>(value >> shift);
    }
}

void putChunk(std::string& out, const char* type, const std::string& data, bool breakSum) {
    putWord(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    const auto sum = static_cast<std::uint32_t>(libdeflate_crc32(0, body.data(), body.size()));
    putWord(out, breakSum ? ~sum : sum);
}

std::string compressed(const std::string& raw, int level) {
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    if (compressor == nullptr) {
        return {};
    }
    std::string out(libdeflate_zlib_compress_bound(compressor, raw.size()), '\0');
    out.resize(libdeflate_zlib_compress(compressor, raw.data(), raw.size(), out.data(), out.size()));
    libdeflate_free_compressor(compressor);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input in{data, size};
    const std::uint8_t flags = in.byte();
    const std::uint8_t more = in.byte();
    std::string header;
    // Small sides most of the time, so that the stream can fill them; any side otherwise.
    const bool anySize = (flags & 0x80) != 0;
    putWord(header, anySize ? in.word() : 1 + in.byte() % 64);
    putWord(header, anySize ? in.word() : 1 + in.byte() % 64);
    const std::uint8_t kind = in.byte();
    // Mostly 8-bit RGB or RGBA, deflate, standard filters, not interlaced; any fields otherwise.
    if ((kind & 0x80) != 0) {
        header += static_cast<char>(in.byte());
        header += static_cast<char>(in.byte());
        header += static_cast<char>(in.byte());
        header += static_cast<char>(in.byte());
        header += static_cast<char>(in.byte());
    } else {
        header += std::string{8, static_cast<char>((kind & 1) != 0 ? 6 : 2), 0, 0, 0};
    }
    const std::uint8_t part = in.byte();
    const std::uint8_t cut = in.byte();
    std::string stream = in.rest();
    // The rest is the rows (a filter byte and the row's bytes each) to compress, or a stream as it is.
    if ((flags & 1) != 0) {
        stream = compressed(stream, 1 + (flags >> 1 & 7));
    }
    if ((more & 1) != 0 && !stream.empty()) {
        stream.resize(stream.size() - std::min<std::size_t>(stream.size(), cut));  // cut short
    }
    if ((more & 2) != 0) {
        stream.append(cut, static_cast<char>(part));  // bytes after the stream's end
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    putChunk(png, "IHDR", header, (more & 4) != 0);
    if ((more & 8) != 0) {
        putChunk(png, "tEXt", std::string("Comment\0x", 9), (more & 0x10) != 0);
    }
    if ((kind & 0x40) != 0) {
        putChunk(png, (kind & 0x20) != 0 ? "tRNS" : "PLTE", std::string(6, '\x40'), false);
    }
    const std::size_t step = 1 + part % 4 * 997;
    for (std::size_t at = 0; at < stream.size() || at == 0; at += step) {
        putChunk(png, "IDAT", stream.substr(std::min(at, stream.size()), step), (more & 0x20) != 0);
        if (stream.empty()) {
            break;
        }
    }
    if ((more & 0x40) == 0) {
        putChunk(png, "IEND", "", false);
    }
    if ((more & 0x80) != 0 && png.size() > 33) {
        // A length that runs past the end, in the first chunk after the header.
        png[33] = static_cast<char>(0x7f);
    }

    const std::span bytes(reinterpret_cast<const std::uint8_t*>(png.data()), png.size());
    const std::optional<QSize> checked = checkPng(bytes);
    const std::optional<QImage> image = decodePng(bytes);
    if (checked && image && !image->isNull() && image->size() != *checked) {
        std::abort();
    }
    // Read from the top in steps the input picks: the rows it gives are the whole decode's.
    auto shared = std::make_shared<std::uint8_t[]>(png.size());
    std::copy(png.begin(), png.end(), shared.get());
    if (const std::unique_ptr<PngRows> rows = PngRows::open(shared, png.size())) {
        if (checked && rows->image().size() != *checked) {
            std::abort();
        }
        const int step = 1 + cut % 16;
        int asked = step;
        while (rows->readTo(asked) && rows->ready() < rows->image().height()) {
            asked += step;
        }
        if (image && !image->isNull()) {
            for (int y = 0; y < rows->ready(); ++y) {
                if (std::memcmp(rows->image().constScanLine(y), image->constScanLine(y),
                                static_cast<std::size_t>(image->bytesPerLine())) != 0) {
                    std::abort();
                }
            }
        }
    }
    if (image && !image->isNull()) {
        const QImage read =
            QImage::fromData(QByteArray(png.data(), static_cast<qsizetype>(png.size())), "PNG")
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (!read.isNull() && read != *image) {
            std::abort();
        }
    }
    return 0;
}
