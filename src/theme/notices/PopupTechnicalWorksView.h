/*
 * Declares the maintenance notice with the measures its layout is computed from and read access to
 * the picture and text that createContent makes.
 */
#pragma once

#include "theme/notices/NoticePopupView.h"

namespace qx::scene {
class Image;
}

namespace qx::theme {

// The server goes into maintenance: a picture, the explanation and a button that only
// closes the notice.
class PopupTechnicalWorksView final : public NoticePopupView {
public:
    static constexpr double WIDTH_SHP = 110;
    static constexpr double HEIGHT_SHP = 60;
    static constexpr double PICTURE_LEFT_SHP = 3;
    // Taken of HEIGHT_SHP, the full popup height with its header.
    static constexpr double PICTURE_PERCENT_OF_HEIGHT = 60;
    // Taken of the main content's width, which is the panel without its view padding. Raising it
    // or the picture's share can push the text past the panel's right edge, as the two leave 1.3
    // shp free.
    static constexpr double TEXT_PERCENT_OF_WIDTH = 65;
    static constexpr double TEXT_RAISE_SHP = 5;
    static constexpr double BUTTON_WIDTH_SHP = 25;
    static constexpr double BUTTON_BOTTOM_SHP = 2;

    explicit PopupTechnicalWorksView(const PopupEnvironment& environment);

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTechnicalWorksView, NoticePopupView, BasePopupView, BasePopup>();
    }

    scene::Image* picture() const { return picture_; }
    ui::Label* description() const { return description_; }

private:
    void createContent() override;

    // Not owned: the main panel holds both nodes, and the pointers are null until createContent
    // has run.
    scene::Image* picture_ = nullptr;
    ui::Label* description_ = nullptr;
};

}  // namespace qx::theme
