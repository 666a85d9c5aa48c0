#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/scene/Image.h"
#include "platform/ui/controls/ButtonState.h"

namespace qx::ui {

// Something whose look follows its owner's state (skins, icons).
class IStateObserver {
public:
    virtual ~IStateObserver() = default;
    virtual void setState(ButtonState state) = 0;
};

// One picture whose texture, tint and nine-slice grid follow the state. For a state
// without its own texture: the disabled texture in a disabled state, the selected
// texture in a selected state, else the default. Tints likewise. A texture's grid is
// its own (given with it), else the skin's grid, else the texture's bound grid.
class ImageSkin : public scene::Image, public IStateObserver {
public:
    explicit ImageSkin(std::shared_ptr<scene::Texture> defaultTexture = nullptr);

    void setDefaultTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid = {});
    void setSelectedTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid = {});
    void setDisabledTexture(std::shared_ptr<scene::Texture> t, std::optional<scene::Rect> grid = {});
    void setTextureForState(ButtonState state, std::shared_ptr<scene::Texture> t,
                            std::optional<scene::Rect> grid = {});
    // The grid of every texture that has none of its own.
    void setGrid(std::optional<scene::Rect> grid);

    void setDefaultColor(scene::Color c);
    void setSelectedColor(scene::Color c);
    void setDisabledColor(scene::Color c);
    void setColorForState(ButtonState state, scene::Color c);

    void setState(ButtonState state) override;
    ButtonState state() const { return state_; }
    // The texture and tint it shows in a state.
    std::shared_ptr<scene::Texture> textureFor(ButtonState state) const;
    scene::Color colorFor(ButtonState state) const;

private:
    struct Entry {
        std::shared_ptr<scene::Texture> texture;
        std::optional<scene::Rect> grid;
    };
    const Entry* entryFor(ButtonState state) const;
    void refresh();

    Entry default_, selected_, disabled_;
    std::map<ButtonState, Entry> byState_;
    std::optional<scene::Rect> grid_;
    std::optional<scene::Color> defaultColor_, selectedColor_, disabledColor_;
    std::map<ButtonState, scene::Color> colorByState_;
    ButtonState state_ = ButtonState::Up;
};

}  // namespace qx::ui
