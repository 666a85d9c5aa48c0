#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/inject/Mediator.h"
#include "theme/popups/BasePopupView.h"

namespace qx::locale {
class ILocaleUtil;
}
namespace qx::theme {
class PopupManager;
}
namespace qx::ui {
class Button;
class Label;
}  // namespace qx::ui

namespace qx::lobby {

// Whether to leave the application: the question and "yes" / "no". A touch on the
// overlay closes it; the texts are read when it is built (a change of language destroys
// every popup, pooled ones included).
class PopupExitGameView final : public theme::BasePopupView {
public:
    static constexpr const char* ON_YES_BUTTON_TRIGGERED = "on_yes_button_triggered";
    static constexpr const char* ON_NO_BUTTON_TRIGGERED = "on_no_button_triggered";
    static constexpr double WIDTH_SHP = 70;
    static constexpr double HEIGHT_SHP = 40;
    static constexpr double BUTTON_WIDTH_SHP = 22;

    explicit PopupExitGameView(const theme::PopupEnvironment& environment);
    ~PopupExitGameView() override;

    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupExitGameView, theme::BasePopupView, theme::BasePopup>();
    }

    void onCreate() override;

    ui::Label* question() const { return question_; }
    ui::Button* yesButton() const { return yes_; }
    ui::Button* noButton() const { return no_; }

private:
    std::unique_ptr<ui::Button> makeButton(std::string_view key, const char* event);

    ui::Label* question_ = nullptr;
    ui::Button* yes_ = nullptr;
    ui::Button* no_ = nullptr;
};

}  // namespace qx::lobby
