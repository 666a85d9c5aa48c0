#pragma once

#include "platform/inject/StageTree.h"
#include "platform/ui/UiFwd.h"
#include "theme/popups/BasePopupView.h"

namespace qx::tourney {

// The registered tourney is about to start: its one button takes the player there.
class PopupTourneyComingView final : public theme::BasePopupView {
public:
    static constexpr const char* GO_BUTTON_TRIGGERED = "go_button_triggered";
    static constexpr double WIDTH_SHP = 80;
    static constexpr double HEIGHT_SHP = 50;
    static constexpr double BUTTON_WIDTH_SHP = 30;

    explicit PopupTourneyComingView(const theme::PopupEnvironment& environment);
    ~PopupTourneyComingView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupTourneyComingView, theme::BasePopupView, theme::BasePopup>();
    }

    void onCreate() override;
    void updateLabels();

    ui::Label* promo() const { return promo_; }
    ui::Button* goButton() const { return go_; }

private:
    ui::Label* promo_ = nullptr;
    ui::Button* go_ = nullptr;
};

}  // namespace qx::tourney
