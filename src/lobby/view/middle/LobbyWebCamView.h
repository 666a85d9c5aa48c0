#pragma once

#include <memory>
#include <string>

#include "lobby/view/middle/LobbyWebCamItemRenderer.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "theme/popups/ViewEvents.h"

namespace qx::device {
class IClickFeedback;
}
namespace qx::locale {
class ILocaleUtil;
}
namespace qx::motion {
class Juggler;
}
namespace qx::theme {
class IItemRendererDataProviderFactory;
class LoadingBar;
}  // namespace qx::theme
namespace qx::ui {
class Label;
class List;
class ListCollection;
}  // namespace qx::ui
namespace qx::video {
class VideoStream;
}

namespace qx::lobby {

class LobbyWebCamButton;

// The lobby's webcam wall: a panel as wide as the stage that slides in from the right
// edge over the lobby, its tab always on screen, and a paged list of live tiles, four
// to a page. Closed, it stands one stage width to the right, less the inset.
class LobbyWebCamView final : public theme::AnnouncingGroup {
public:
    static constexpr int WEB_CAM_COUNT = 4;
    static constexpr const char* BUTTON_TRIGGERED = "button_triggered";
    static constexpr const char* ON_OPEN_PANEL = "on_open_panel";
    static constexpr const char* ON_CLOSE_PANEL = "on_close_panel";
    static constexpr const char* NO_STREAMS_KEY = "view.middleLobby.streams.noStreams";
    static constexpr const char* NO_STREAMS_STYLE = "theme_style_name_label_giant_bold_centered";
    static constexpr const char* SCROLL_BAR_STYLE =
        "theme_style_name_simple_horizontal_scrollbar_custom_list";
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double SNAP_SECONDS = 0.25;
    static constexpr double LIST_HEIGHT_SHARE = 0.8;
    static constexpr double GAP_SHP = 2;
    static constexpr double TILE_INSET_SHP = 5;

    struct Environment {
        double stageWidth = 0;
        double stageHeight = 320;
        double scaleFactor = 1;
        // LONG_IPHONE_INDENT on a long iOS screen, else 0.
        double inset = 0;
        const locale::ILocaleUtil* locale = nullptr;
        motion::Juggler* juggler = nullptr;
        device::IClickFeedback* feedback = nullptr;
        WebCamTileServices tiles;
    };

    LobbyWebCamView(double width, double height, Environment environment);
    ~LobbyWebCamView() override;
    inject::ViewClassChain viewClassChain() const override { return inject::viewClasses<LobbyWebCamView>(); }

    void toggleWebCamViewAnimated();
    void toggleWebCamViewForced();
    void addStream(const video::VideoStream& stream);
    void addStreamName(const std::string& name);
    void removeStreamByName(const std::string& name);
    void removeAllStreams();
    void checkStreamsAvailable();
    void updateLocale();
    void setItemRendererDataProviderFactory(theme::IItemRendererDataProviderFactory* factory) {
        factory_ = factory;
    }

    bool webCamViewVisible() const { return visible_; }
    // The closed position: one stage width less the inset.
    double closedX() const { return environment_.stageWidth - environment_.inset; }
    double openX() const { return environment_.inset; }
    LobbyWebCamButton& button() const { return *button_; }
    ui::List& list() const { return *list_; }
    const std::shared_ptr<ui::ListCollection>& collection() const { return collection_; }
    theme::LoadingBar& loadingBar() const { return *loading_; }
    // The no-streams label while it is on the panel, else none.
    ui::Label* noStreamsLabel() const;
    double tileWidth() const { return tileWidth_; }
    double pageWidth() const { return pageWidth_; }

private:
    double shp(double percent) const { return environment_.stageHeight / 100 * percent; }
    void toggle(bool animated);
    void closed();
    void hideNoStreams();
    void snapToPage();

    Environment environment_;
    bool visible_ = false;
    LobbyWebCamButton* button_ = nullptr;
    ui::List* list_ = nullptr;
    std::shared_ptr<ui::ListCollection> collection_;
    theme::LoadingBar* loading_ = nullptr;
    // Made on first need; parked off the panel while it is not shown.
    ui::Label* noStreams_ = nullptr;
    std::unique_ptr<ui::Label> parkedNoStreams_;
    bool noStreamsShown_ = false;
    theme::IItemRendererDataProviderFactory* factory_ = nullptr;
    std::unique_ptr<scene::TapGesture> tabTap_;
    double tileWidth_ = 0, tileHeight_ = 0, pageWidth_ = 0;
    inject::ScopedConnection scrollDone_;
};

}  // namespace qx::lobby
