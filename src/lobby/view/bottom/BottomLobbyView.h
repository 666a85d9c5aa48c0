#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/inject/Mediator.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/ViewEvents.h"

namespace qx {
namespace locale {
class ILocaleUtil;
}
namespace device {
class IAnalyticsTracker;
class IClickFeedback;
class IRewardedVideoAdsService;
}  // namespace device
namespace table {
class IMarketView;
}
namespace theme {
class PopupManager;
}
}  // namespace qx
namespace qx::scene {
class Image;
}
namespace qx::ui {
class IAssetManager;
}

namespace qx::lobby {

class IMarketOffers;
class IRewardedVideos;

// The rewarded-video button: the style's icon over the label, and while asked the
// lobby's chips picture beside the label, the pair centred.
class RewardedButton final : public ui::Button {
public:
    static constexpr const char* CHIPS_ICON = "reward_chips_icon";

    explicit RewardedButton(const ui::IAssetManager& lobbyAssets);
    bool isShowChipsIcon() const { return isShowChipsIcon_; }
    void setIsShowChipsIcon(bool show);
    scene::Image* chipsIcon() const { return chips_; }

protected:
    void draw() override;

private:
    const ui::IAssetManager& assets_;
    bool isShowChipsIcon_ = false;
    scene::Image* chips_ = nullptr;
};

// The lowest band: rewarded video (while offered), market, tops and settings in one row.
class BottomLobbyView final : public theme::AnnouncingGroup {
public:
    static constexpr const char* BUTTON_REWARDED_TRIGGERED = "button_rewarded_triggered";
    static constexpr const char* BUTTON_MARKET_TRIGGERED = "button_market_triggered";
    static constexpr const char* BUTTON_TOP_TRIGGERED = "button_top_triggered";
    static constexpr const char* BUTTON_SETTINGS_TRIGGERED = "button_settings_triggered";
    static constexpr const char* REWARDED_STYLE = "theme_style_name_button_lobby_rewarded";
    static constexpr const char* MARKET_STYLE = "theme_style_name_button_lobby_market";
    static constexpr const char* TOP_STYLE = "theme_style_name_button_lobby_top";
    static constexpr const char* SETTINGS_STYLE = "theme_style_name_button_lobby_settings";
    static constexpr double BUTTON_HEIGHT_SHARE = 0.6;
    static constexpr double NARROW_SHARE = 0.22;
    static constexpr double SETTINGS_SHARE = 0.3;
    // The narrowest row, as a multiple of the stage height: that of the 568 x 320 stage.
    static constexpr double MIN_ROW_ASPECT = 568.0 / 320.0;

    struct Environment {
        double stageHeight = 320;
        const ui::IAssetManager* lobbyAssets = nullptr;
        const locale::ILocaleUtil* locale = nullptr;
        device::IClickFeedback* feedback = nullptr;
    };

    BottomLobbyView(double width, double height, Environment environment);
    ~BottomLobbyView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<BottomLobbyView>(); }

    void addRewardedButton();
    void removeRewardedButton();
    void setButtonRewardedVideoIsEnabled(bool enabled);
    void setRewardedVideoButtonText(const std::string& text);
    void setRewardedVideoButtonIsShowChipsIcon(bool show);
    void updateLabels();

    RewardedButton* rewardedButton() const { return rewarded_; }
    ui::Button& marketButton() const { return *market_; }
    ui::Button& topButton() const { return *top_; }
    ui::Button& settingsButton() const { return *settings_; }
    ui::LayoutGroup& row() const { return *row_; }

protected:
    void draw() override;

private:
    ui::Button& addButton(const char* style, double share, const char* event, bool marketSound);
    // Gives a label that its share would cut the room the others leave (see the .cpp).
    void fitLabels();

    Environment environment_;
    double width_, height_;
    ui::LayoutGroup* row_ = nullptr;
    RewardedButton* rewarded_ = nullptr;
    ui::Button* market_ = nullptr;
    ui::Button* top_ = nullptr;
    ui::Button* settings_ = nullptr;
};

}  // namespace qx::lobby
