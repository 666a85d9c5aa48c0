/*
 * Keeps what an image shows and how it fills its size; nothing is drawn here, a change only calls
 * invalidate() so that the node's revision moves. The derived images differ just in the fill and
 * grid their constructors hand to setFill().
 */
#include "platform/scene/Image.h"

namespace qx::scene {

void SizedNode::setSize(double w, double h) {
    if (w != width_ || h != height_) {
        width_ = w;
        height_ = h;
        sizeChanged();
        invalidate();
    }
}

// The SizedNode base is initialised before texture_, so the size is read before the move empties
// the pointer.
Image::Image(std::shared_ptr<Texture> texture)
    : SizedNode(texture ? texture->width() : 0, texture ? texture->height() : 0),
      texture_(std::move(texture)) {}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture != texture_) {
        texture_ = std::move(texture);
        invalidate();
    }
}

void Image::readjustSize() {
    if (texture_) {
        setSize(texture_->width(), texture_->height());
    }
}

std::optional<Rect> Image::effectiveGrid() const {
    if (grid_) {
        return grid_;
    }
    return texture_ ? texture_->scale9Grid() : std::nullopt;
}

void Image::setScale9Grid(std::optional<Rect> grid) {
    setFill(grid ? Fill::NineSlice : Fill::Stretch, grid);
}

// Mode and grid change together and without a comparison, so even a repeated value invalidates.
void Image::setFill(Fill fill, std::optional<Rect> grid) {
    fill_ = fill;
    grid_ = grid;
    invalidate();
}

// Zero, negative and NaN scales fail the first test and leave the old scale in place.
void Image::setTileScale(double s) {
    if (s > 0 && s != tileScale_) {
        tileScale_ = s;
        invalidate();
    }
}

void Image::setSmoothing(bool s) {
    if (s != smoothing_) {
        smoothing_ = s;
        invalidate();
    }
}

void Image::setEdgesOnPixels(bool on) {
    if (on != edgesOnPixels_) {
        edgesOnPixels_ = on;
        invalidate();
    }
}

NineSliceImage::NineSliceImage(std::shared_ptr<Texture> texture, Rect grid) : Image(std::move(texture)) {
    setFill(Fill::NineSlice, grid);
}

// The texture is copied to the base, not moved, because the body still reads its size. For a 100
// by 20 texture, horizontal with firstSize 30 and middleSize 40, the grid is {30, 0, 40, 20},
// which leaves 30 for the far end.
ThreeSliceImage::ThreeSliceImage(std::shared_ptr<Texture> texture, Direction direction, double firstSize,
                                 double middleSize)
    : Image(texture) {
    const double tw = texture ? texture->width() : 0, th = texture ? texture->height() : 0;
    if (direction == Direction::Horizontal) {
        setFill(Fill::ThreeSliceHorizontal, Rect{firstSize, 0, middleSize, th});
    } else {
        setFill(Fill::ThreeSliceVertical, Rect{0, firstSize, tw, middleSize});
    }
}

TiledImage::TiledImage(std::shared_ptr<Texture> texture) : Image(std::move(texture)) {
    setFill(Fill::Tile, {});
}

}  // namespace qx::scene
