/*
 * A popup as wide as a share of the stage, displaying a texture handed over by its opener in an
 * area that exists from onCreate on.
 */
#pragma once

#include <memory>

#include "platform/inject/Mediator.h"
#include "theme/popups/BasePopupView.h"

namespace qx::scene {
class Texture;
}
namespace qx::theme {
class ImageContainer;
}

namespace qx::profile {

struct ProfileServices;

// {contentTexture}: a picture the opener holds; it stays the opener's.
struct ScreenshotData {
    std::shared_ptr<scene::Texture> contentTexture;
};

// A screenshot enlarged; any touch closes it.
class PopupScreenshotView final : public theme::BasePopupView {
public:
    // Share of the stage width: a stage 1600 wide gives a popup 1120 wide.
    static constexpr double WIDTH_SHARE = 0.7;
    static constexpr double HEIGHT_SHP = 82.5;
    static constexpr double PICTURE_SHARE = 0.95;

    PopupScreenshotView(const theme::PopupEnvironment& environment, double stageWidth);
    // Derives the width from the height as for a 16:9 stage: a height of 900 gives 1600.
    explicit PopupScreenshotView(const theme::PopupEnvironment& environment)
        : PopupScreenshotView(environment, environment.stageHeight * 16 / 9) {}
    ~PopupScreenshotView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupScreenshotView, BasePopupView, BasePopup>();
    }

    void onCreate() override;
    void onStop() override;
    void setTexture(const std::shared_ptr<scene::Texture>& texture);
    theme::ImageContainer& picture() const { return *picture_; }

private:
    // Null until onCreate; picture() dereferences it without a test.
    theme::ImageContainer* picture_ = nullptr;
};

}  // namespace qx::profile
