#pragma once

#include "theme/notices/NoticePopupView.h"

namespace qx::scene {
class Image;
}

namespace qx::theme {

// The account was opened elsewhere: a picture, the explanation and the button that
// leads to a new sign-in.
class PopupDestroySession final : public NoticePopupView {
public:
    static constexpr double WIDTH_SHP = 80;
    static constexpr double HEIGHT_SHP = 50;
    static constexpr double TEXT_RAISE_SHP = 4;
    static constexpr double BUTTON_WIDTH_SHP = 16;

    explicit PopupDestroySession(const PopupEnvironment& environment);

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupDestroySession, NoticePopupView, BasePopupView, BasePopup>();
    }

    scene::Image* icon() const { return icon_; }
    ui::Label* description() const { return description_; }

private:
    void createContent() override;

    scene::Image* icon_ = nullptr;
    ui::Label* description_ = nullptr;
};

}  // namespace qx::theme
