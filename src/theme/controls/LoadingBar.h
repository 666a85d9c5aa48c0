#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Image.h"
#include "platform/ui/Control.h"
#include "platform/ui/IAssetManager.h"
#include "platform/ui/layout/Layout.h"
#include "theme/popups/ILoadingBar.h"

namespace qx::motion {
class Juggler;
class Tween;
}  // namespace qx::motion

namespace qx::theme {

// The turning spinner. Square at every size; its natural size is its texture's. The
// picture is a child of the bar only while it turns, so a hidden bar draws nothing.
class LoadingBar : public ui::Control, public ILoadingBar {
public:
    static constexpr std::string_view DIRECTION_RIGHT = "direction_right";
    static constexpr std::string_view DIRECTION_LEFT = "direction_left";
    static constexpr const char* TEXTURE_NAME = "loading_bar";

    explicit LoadingBar(const ui::IAssetManager& mainAssets);
    ~LoadingBar() override;

    void show();
    void hide();
    bool isShowing() const { return showing_; }
    // The popup frame's names for the same.
    void start() override { show(); }
    void stop() override { hide(); }
    bool isRunning() const override { return showing_; }

    // Centres the bar in an anchor-laid-out parent (one datum shared by every bar).
    void centeredLayoutData();
    static const std::shared_ptr<ui::AnchorLayoutData>& sharedCenteredLayoutData();

    // Both sides always take the same value; unequal ones are refused.
    void setSize(double width, double height);
    void setSize(double side) { setSize(side, side); }
    void setWidth(double w) override;
    void setHeight(double h) override;

    double timeRotation() const { return timeRotation_; }
    void setTimeRotation(double seconds);
    const std::string& direction() const { return direction_; }
    void setDirection(std::string_view direction);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    // Swaps the picture's texture at once, keeping the measured size.
    void setTexture(std::shared_ptr<scene::Texture> texture);

    // The spinner's picture (also while it is not on the bar), for tests and owners.
    scene::Image* picture() const { return picture_; }
    bool isTurning() const { return turning_ != nullptr; }

protected:
    void initialize() override;
    void draw() override;

private:
    void restart();
    void stopTurning();
    void sideChanged(double side);

    std::shared_ptr<scene::Texture> texture_;
    std::unique_ptr<scene::Image> parked_;  // the picture while it is off the bar
    scene::Image* picture_ = nullptr;
    motion::Juggler* clock_ = nullptr;
    std::shared_ptr<motion::Tween> turning_;
    std::string direction_{DIRECTION_RIGHT};
    std::uint32_t color_ = 0x00FFFF;
    double timeRotation_ = 0.5;
    bool showing_ = false;
};

}  // namespace qx::theme
