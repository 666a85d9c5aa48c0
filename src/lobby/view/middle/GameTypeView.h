#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/inject/Mediator.h"
#include "platform/scene/Geometry.h"
#include "platform/ui/controls/Button.h"
#include "theme/popups/ViewEvents.h"

namespace qx {
class IQXEventDispatcher;
namespace locale {
class IDeviceService;
class ILocaleUtil;
}  // namespace locale
namespace device {
class IAnalyticsTracker;
class IClickFeedback;
}  // namespace device
namespace table {
class IMarketView;
class RoomModel;
class ISnGTourneyGameService;
class ITableCriteriaFactory;
class RoomService;
}  // namespace table
namespace theme {
class PopupManager;
}
namespace scene {
class TouchEvent;
}
namespace ui {
class IAssetManager;
class ScrollContainer;
class Slider;
}  // namespace ui
class ICurrencyService;
}  // namespace qx

namespace qx::lobby {

class ITourneyPopups;

// One picture button of the strip: the three-slice callout behind, the lobby atlas's
// icon, the label in upper case. A tap sends a bubbling event named by its icon.
class GameTypeButton final : public ui::Button {
public:
    static constexpr const char* SELECT_TABLE_ICON = "gameTypeButton_iconSelectTable";
    static constexpr const char* VIDEO_TABLE_ICON = "gameTypeButton_iconVideoTable";
    static constexpr const char* PLAY_NOW_ICON = "gameTypeButton_iconPlayNow";
    static constexpr const char* FORTUNE_ICON = "gameTypeButton_iconMiniGames";
    static constexpr const char* TOURNEY_ICON = "gameTypeButton_iconTourney";
    static constexpr const char* STYLE = "theme_style_name_button_game_type_label";
    static constexpr double ICON_HEIGHT_SHARE = 0.6;

    GameTypeButton(double width, double height, std::string iconType, const ui::IAssetManager& lobbyAssets);
    const std::string& iconType() const { return iconType_; }
    // The label in upper case by the rules of the language.
    void setLabelIn(const std::string& text, const std::string& languageCode);

private:
    std::string iconType_;
};

// The middle band: the five buttons in a horizontal scroller 1.08 times the band's
// height; a row wider than the screen gets the slider that follows the scroll both
// ways, a narrower one is centred and does not scroll.
class GameTypeView final : public theme::AnnouncingGroup {
public:
    static constexpr double SCROLLER_HEIGHT_SHARE = 1.08;
    static constexpr double BUTTON_ASPECT = 1.588;
    static constexpr double GAP_SHP = 2;
    static constexpr double SLIDER_WIDTH_SHARE = 0.25;
    static constexpr double SLIDER_HEIGHT_SHP = 3;
    static constexpr double SLIDER_INSET_SHARE = 0.05;
    static constexpr const char* SLIDER_STYLE = "theme_style_name_slider_game_type";
    // How far a finger may wander on the slider and still tap the tile beneath.
    static constexpr double TAP_SLOP = 8;
    static constexpr std::array<const char*, 5> ICONS{
        GameTypeButton::SELECT_TABLE_ICON, GameTypeButton::VIDEO_TABLE_ICON, GameTypeButton::PLAY_NOW_ICON,
        GameTypeButton::FORTUNE_ICON, GameTypeButton::TOURNEY_ICON};
    static constexpr std::array<const char*, 5> LABEL_KEYS{
        "view.middleLobby.selectTable", "view.middleLobby.videoTable", "view.middleLobby.playNow",
        "view.middleLobby.fortune", "view.middleLobby.tourney"};

    struct Environment {
        double stageWidth = 0;
        double stageHeight = 320;
        double scaleFactor = 1;
        const ui::IAssetManager* lobbyAssets = nullptr;
        const locale::ILocaleUtil* locale = nullptr;
        const locale::IDeviceService* device = nullptr;
    };

    GameTypeView(double height, Environment environment);
    ~GameTypeView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<GameTypeView>(); }

    void updateLabels();

    GameTypeButton& button(std::size_t index) const { return *buttons_.at(index); }
    GameTypeButton* buttonFor(const std::string& iconType) const;
    ui::ScrollContainer& scroller() const { return *scroller_; }
    ui::Slider* slider() const { return slider_; }

private:
    double shp(double percent) const { return environment_.stageHeight / 100 * percent; }
    void addSlider(double rowWidth);
    void onSliderTouch(scene::TouchEvent& e);

    Environment environment_;
    ui::ScrollContainer* scroller_ = nullptr;
    ui::Slider* slider_ = nullptr;
    std::array<GameTypeButton*, 5> buttons_{};
    bool following_ = false;
    struct SliderTap {
        int id = 0;
        scene::Point start;
    };
    std::optional<SliderTap> sliderTap_;
};

}  // namespace qx::lobby
