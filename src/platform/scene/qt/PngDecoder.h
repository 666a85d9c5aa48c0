#pragma once

// For platform adapters only: the packs' PNG pictures read straight into the
// renderer's pixel format.

#include <QImage>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace qx::scene {

// An 8-bit RGB or RGBA PNG, not interlaced, as premultiplied ARGB: the rows are
// written once into the image the renderer draws, with no second copy converted
// from a straight one. Pixels equal the image reader's followed by a conversion.
// nullopt when the bytes are another kind of picture (the caller's reader takes
// those); a null image for a PNG of that kind that is broken.
std::optional<QImage> decodePng(std::span<const std::uint8_t> bytes);

// The size of a PNG that decodePng reads, once every chunk's check sum holds and
// the stream ends where it should: what can be known without inflating the pixels.
// nullopt for another kind of picture or a broken one.
std::optional<QSize> checkPng(std::span<const std::uint8_t> bytes);

// An RGBA PNG that decodePng reads, inflated from its top a few rows at a time: a draw
// that needs only the top rows (a font page's common glyphs) does not wait for the rest.
// The rows equal decodePng's. Not safe from two threads at once.
class PngRows {
public:
    // nullptr for another kind of picture (RGB ones too) or one whose chunks are broken:
    // decodePng then decides. The bytes are kept until the last row.
    static std::unique_ptr<PngRows> open(std::shared_ptr<const std::uint8_t[]> bytes, std::size_t size);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    // The whole picture's size; its rows from ready() on are not written yet.
    const QImage& image() const;
    // Where the image's pixels are: rows past ready() may be written there by whoever
    // completes the picture while another thread draws the rows above them.
    std::uint8_t* pixels() const;
    int ready() const;
    // Inflates the rows above row count (all of them past the last). False once the
    // stream turns out broken: the rows already ready are then all there ever is.
    bool readTo(int count);

private:
    struct State;
    explicit PngRows(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace qx::scene
