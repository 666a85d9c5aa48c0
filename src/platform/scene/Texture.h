#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scene/Geometry.h"

namespace qx::scene {

class Bitmap;

class TextureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Pixels drawn by the renderer, shared by every image that shows them (hold it in
// a shared_ptr; it goes when the last holder lets go). A texture is either a whole
// picture or a region of another one (an atlas entry, a font glyph). Sizes are in
// stage units: pixels divided by the scale factor.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    struct Impl;
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any format the image reader knows). Throws TextureError.
    static std::shared_ptr<Texture> fromFile(const std::string& path, double scale = 1);
    static std::shared_ptr<Texture> fromEncoded(std::span<const std::uint8_t> data, double scale = 1);
    static std::shared_ptr<Texture> fromBitmap(const Bitmap& bitmap, double scale = 1);
    static std::shared_ptr<Texture> solid(int pixelWidth, int pixelHeight, Color color, double scale = 1);
    // A sub-rectangle of parent, in the parent's pixels. frame (in pixels, origin at the
    // region's top left, usually negative) gives the untrimmed size of a trimmed region.
    // A rotated region is stored turned a quarter clockwise in the parent, so its
    // stored box is region.height x region.width.
    static std::shared_ptr<Texture> region(const std::shared_ptr<Texture>& parent, Rect pixels,
                                           std::optional<Rect> frame = {}, bool rotated = false);

    // Logical size (the untrimmed frame when there is one).
    double width() const;
    double height() const;
    // Pixels that hold content.
    int pixelWidth() const;
    int pixelHeight() const;
    double scale() const;
    // Trim frame in stage units: where the content sits inside the logical box is
    // (-frame.x, -frame.y).
    const std::optional<Rect>& frame() const;

    // A nine-slice grid bound to the texture (stage units): every image of this
    // texture without a grid of its own stretches only the grid's middle.
    const std::optional<Rect>& scale9Grid() const;
    void setScale9Grid(std::optional<Rect> grid);

    // Variants, made once and kept with this texture.
    std::shared_ptr<Texture> tinted(Color color);
    std::shared_ptr<Texture> desaturated();
    // Gaussian-like blur; the result has radius units of margin added on every side.
    std::shared_ptr<Texture> blurred(double radius);
    // Turned a quarter clockwise.
    std::shared_ptr<Texture> rotated90();

    // A picture read from a PNG keeps only its file's bytes until its pixels are first
    // wanted. decode() inflates them now; it may run on another thread while the loop
    // draws the texture: the loop then waits for it, raised to the loop's priority, rather
    // than inflating the picture again (where it cannot be raised, the loop decodes the
    // picture itself and the first to end gives the pixels).
    void decode() const;
    bool decoded() const;

    // The content as a new bitmap (for tests and tools).
    Bitmap toBitmap() const;

    const Impl& impl() const { return *impl_; }
    Impl& impl() { return *impl_; }

private:
    explicit Texture(std::unique_ptr<Impl> impl);
    friend struct TextureFactory;
    std::unique_ptr<Impl> impl_;
    std::map<std::string, std::shared_ptr<Texture>> variants_;
};

}  // namespace qx::scene
