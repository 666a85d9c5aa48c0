#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/Mediator.h"
#include "theme/popups/BasePopupView.h"

namespace qx {
class IQXEventDispatcher;
class UserApplicationModel;
}  // namespace qx
namespace qx::theme {
class PopupManager;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::table {
class ITableCriteriaFactory;
}
namespace qx::ui {
class Button;
class Label;
}  // namespace qx::ui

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

// Go enters the tourney's table by the player's own id, taking the sit-and-go seat first.
class PopupTourneyComingViewMediator final : public inject::ViewMediator<PopupTourneyComingView> {
public:
    explicit PopupTourneyComingViewMediator(inject::Injector& injector);
    void initialize() override;

private:
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<locale::ILocaleUtil> locale_;
    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<table::ITableCriteriaFactory> criteria_;
    std::shared_ptr<UserApplicationModel> me_;
};

}  // namespace qx::tourney
