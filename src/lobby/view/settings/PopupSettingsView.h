#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/inject/Mediator.h"
#include "theme/popups/PopupMultiView.h"

namespace qx::theme {
class PopupManager;
}
namespace qx::ui {
class Button;
}
namespace qx::scene {
class Image;
}

namespace qx::lobby {

struct LobbyAssets;

// The opening data: a page type, or none for the account page.
struct SettingsPopupData {
    std::optional<std::string> openPage;
};

// The settings popup: account, media and game pages behind icon tabs (and, on the
// desktop, the simulator's page), with the help button at the header's left end.
class PopupSettingsView final : public theme::PopupMultiView {
public:
    static constexpr const char* HELP_TRIGGERED = "help_triggered";
    static constexpr const char* TEST_GAME_CAPTION = "popups.settings.testGame.caption";
    static constexpr double WIDTH_SHP = 110;
    static constexpr double HEIGHT_SHP = 70;

    explicit PopupSettingsView(const theme::PopupEnvironment& environment);
    ~PopupSettingsView() override;
    inject::ViewClassChain viewClassChain() const override {
        return inject::viewClasses<PopupSettingsView, theme::PopupMultiView, theme::BasePopupView,
                                   theme::BasePopup>();
    }
    // The desktop's fourth tab, added once.
    void addTestGameTab();

    ui::Button& helpButton() const { return *help_; }
    using BasePopupView::sidePanelTabBarSelectedIndex;

private:
    ui::Button* help_ = nullptr;
    scene::Image* delimiter_ = nullptr;
    bool testGame_ = false;
};

}  // namespace qx::lobby
