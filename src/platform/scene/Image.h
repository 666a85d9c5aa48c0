#pragma once

#include <memory>
#include <optional>

#include "platform/scene/SizedNode.h"
#include "platform/scene/Texture.h"

namespace qx::scene {

// A texture drawn over the image's size. How it fills the size: stretched (or
// nine-sliced when the texture carries a grid), nine-sliced by the image's own
// grid, three-sliced along one axis, or tiled at the texture's size.
class Image : public SizedNode {
public:
    enum class Fill { Stretch, NineSlice, ThreeSliceHorizontal, ThreeSliceVertical, Tile };

    explicit Image(std::shared_ptr<Texture> texture = nullptr);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Keeps the current size; readjustSize() takes the texture's.
    void setTexture(std::shared_ptr<Texture> texture);
    void readjustSize();

    Fill fill() const { return fill_; }
    // The grid in use (own, else the texture's), in texture units.
    std::optional<Rect> effectiveGrid() const;
    const std::optional<Rect>& scale9Grid() const { return grid_; }
    // Nine-slice by this grid (nullopt: back to the texture's own grid or stretching).
    void setScale9Grid(std::optional<Rect> grid);
    // Size of one tile in stage units is the texture's size times this.
    double tileScale() const { return tileScale_; }
    void setTileScale(double s);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool s);
    // Upright and stretched, it covers the device pixels from the one nearest its left
    // (top) edge to the one nearest its right (bottom) edge, so pieces laid edge to edge
    // meet without a gap or an overlap at any scale.
    bool edgesOnPixels() const { return edgesOnPixels_; }
    void setEdgesOnPixels(bool on);

protected:
    void setFill(Fill fill, std::optional<Rect> grid);

private:
    std::shared_ptr<Texture> texture_;
    Fill fill_ = Fill::Stretch;
    std::optional<Rect> grid_;
    double tileScale_ = 1;
    bool smoothing_ = true;
    bool edgesOnPixels_ = false;
};

// Corners keep their size, edges stretch one way, the centre both ways.
class NineSliceImage : public Image {
public:
    NineSliceImage(std::shared_ptr<Texture> texture, Rect grid);
};

// Two ends that keep their proportions and a middle that stretches, along one axis.
// firstSize and middleSize are in texture units along that axis.
class ThreeSliceImage : public Image {
public:
    enum class Direction { Horizontal, Vertical };
    ThreeSliceImage(std::shared_ptr<Texture> texture, Direction direction, double firstSize,
                    double middleSize);
};

// Repeats the texture at its own size over the image's size.
class TiledImage : public Image {
public:
    explicit TiledImage(std::shared_ptr<Texture> texture);
};

}  // namespace qx::scene
