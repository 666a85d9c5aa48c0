#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/scene/Geometry.h"

namespace qx::scene {

// A pixel canvas in memory: the renderer's image target, snapshots and the
// source of run-time textures.
class Bitmap {
public:
    struct Impl;
    Bitmap();
    Bitmap(int width, int height, Color fill = Color::transparent());
    ~Bitmap();
    Bitmap(const Bitmap& other);
    Bitmap& operator=(const Bitmap& other);
    Bitmap(Bitmap&&) noexcept;
    Bitmap& operator=(Bitmap&&) noexcept;

    int width() const;
    int height() const;
    bool isNull() const;
    void fill(Color color);
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);

    // A copy of width x height straight (not premultiplied) RGBA pixels, rows
    // without padding; a buffer of another size gives a null bitmap.
    static Bitmap fromRgba(int width, int height, std::span<const std::uint8_t> rgba);

    bool savePng(const std::string& path) const;
    static std::optional<Bitmap> loadPng(const std::string& path);

    struct Difference {
        int maxChannelDelta = 0;
        long differingPixels = 0;  // pixels beyond the tolerance
        bool sameSize = true;
    };
    // Channel-wise comparison; a pixel differs when any channel is off by more than tolerance.
    static Difference compare(const Bitmap& a, const Bitmap& b, int tolerance);

    Impl& impl() { return *impl_; }
    const Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::scene
