/*
 * Shows one picture that changes its texture, grid and tint with the state. The setters store
 * their value and call refresh, which looks up the entry and the tint for state_ and hands them to
 * the base image.
 */
#include "platform/ui/ImageSkin.h"

namespace qx::ui {

ImageSkin::ImageSkin(std::shared_ptr<scene::Texture> defaultTexture) : scene::Image(defaultTexture) {
    default_.texture = std::move(defaultTexture);
    refresh();
}

void ImageSkin::setDefaultTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid) {
    // Read before refresh, which gives the picture its texture. Only a picture that showed none
    // takes the natural size; a later default texture does not resize it here.
    const bool first = !texture();
    default_ = {std::move(t), grid};
    refresh();
    if (first) {
        readjustSize();
    }
}

void ImageSkin::setSelectedTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid) {
    selected_ = {std::move(t), grid};
    refresh();
}

void ImageSkin::setDisabledTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid) {
    disabled_ = {std::move(t), grid};
    refresh();
}

void ImageSkin::setTextureForState(ButtonState state, std::shared_ptr<scene::Texture> t,
                                   std::optional<scene::Rect> grid) {
    byState_[state] = {std::move(t), grid};
    refresh();
}

void ImageSkin::setGrid(std::optional<scene::Rect> grid) {
    grid_ = grid;
    refresh();
}

void ImageSkin::setDefaultColor(scene::Color c) {
    defaultColor_ = c;
    refresh();
}

void ImageSkin::setSelectedColor(scene::Color c) {
    selectedColor_ = c;
    refresh();
}

void ImageSkin::setDisabledColor(scene::Color c) {
    disabledColor_ = c;
    refresh();
}

void ImageSkin::setColorForState(ButtonState state, scene::Color c) {
    colorByState_[state] = c;
    refresh();
}

void ImageSkin::setState(ButtonState state) {
    if (state != state_) {
        state_ = state;
        refresh();
    }
}

const ImageSkin::Entry* ImageSkin::entryFor(ButtonState state) const {
    // An entry with a null texture counts as unset, so setting null for a state brings the
    // fallback back.
    if (auto it = byState_.find(state); it != byState_.end() && it->second.texture) {
        return &it->second;
    }
    if (baseState(state) == ButtonState::Disabled && disabled_.texture) {
        return &disabled_;
    }
    // A disabled state without a disabled texture also gets here, and shows the selected texture
    // if it counts as selected.
    if (isSelectedState(state) && selected_.texture) {
        return &selected_;
    }
    // The result is never null, though the default's texture may be.
    return &default_;
}

std::shared_ptr<scene::Texture> ImageSkin::textureFor(ButtonState state) const {
    return entryFor(state)->texture;
}

scene::Color ImageSkin::colorFor(ButtonState state) const {
    // A tint set for a state can be replaced but not unset, unlike a texture.
    if (auto it = colorByState_.find(state); it != colorByState_.end()) {
        return it->second;
    }
    if (baseState(state) == ButtonState::Disabled && disabledColor_) {
        return *disabledColor_;
    }
    if (isSelectedState(state) && selectedColor_) {
        return *selectedColor_;
    }
    return defaultColor_.value_or(scene::Color::white());
}

void ImageSkin::refresh() {
    const Entry* e = entryFor(state_);
    setTexture(e->texture);
    // The grid goes with the chosen entry: a selected texture without one uses grid_, not the grid
    // given with the default texture.
    const auto grid = e->grid ? e->grid : grid_;
    if (grid != scale9Grid()) {
        setScale9Grid(grid);
    }
    setTint(colorFor(state_));
}

}  // namespace qx::ui
