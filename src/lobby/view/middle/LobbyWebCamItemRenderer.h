#pragma once

#include <sigc++/connection.h>

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"
#include "platform/inject/ScopedConnection.h"
#include "theme/controls/CustomListItemRenderer.h"
#include "video/stream/VideoStream.h"

namespace qx::format {
class NumberFormatterUtil;
}
namespace qx {
class PriorityKeyDownEventDispatcher;
}
namespace qx::media {
class VideoDisplay;
}
namespace qx::runtime {
class IRuntime;
}
namespace qx::scene {
class Image;
class LongPressGesture;
class TapGesture;
}  // namespace qx::scene
namespace qx::theme {
class LoadingBar;
}
namespace qx::ui {
class IAssetManager;
class Label;
}  // namespace qx::ui
namespace qx::video {
class AvatarMenu;
class VideoFrame;
struct VideoFrameServices;
}  // namespace qx::video

namespace qx::lobby {

// What every tile draws and listens with.
struct WebCamTileServices {
    double stageHeight = 320;
    const ui::IAssetManager* mainAssets = nullptr;
    runtime::IRuntime* runtime = nullptr;
    // None: the tile has no video area (a run without video).
    video::VideoFrameServices* video = nullptr;
    PriorityKeyDownEventDispatcher* keys = nullptr;
    // The run's amount formatter, which follows the language.
    format::NumberFormatterUtil* amounts = nullptr;
};

// One tile of the wall: the table's name and minimum blind over the live video, the
// player's nickname under it. It plays only while it stands more than VISIBLE_MARGIN
// inside its list: tested every frame while the list rests, and cleared at once by a
// scroll step that takes it out. A tap triggers it; a long press opens the avatar menu.
class LobbyWebCamItemRenderer final : public theme::CustomListItemRenderer, public events::EventDispatcher {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* AVATAR_BUTTON_TRIGGERED = "avatar_button_triggered";
    static constexpr const char* CHANGE_VISIBILITY_EVENT = "change_visibility_event";
    static constexpr const char* INVALIDATION_FLAG_PAUSE = "pause";
    static constexpr double VISIBLE_MARGIN = 5;
    static constexpr double HEADER_SHARE = 0.15;
    static constexpr double VIDEO_SHARE = 0.7;
    static constexpr std::int64_t LONG_PRESS_MS = 800;
    static constexpr double MENU_BUTTON_SIZE = 30;
    static constexpr int BLIND_DIGITS = 3;

    LobbyWebCamItemRenderer(const WebCamTileServices& services, double width, double height);
    ~LobbyWebCamItemRenderer() override;

    void showStream(const video::StreamRawData& stream);
    void clearStream();
    void setTableName(const std::string& text);
    void setTableMinBlind(double amount);
    void setNickName(const std::string& text);
    // The video picture object of the frame, or none.
    media::VideoDisplay* claimVideoData() const;

    bool isShowing() const { return showing_; }
    bool pauseVideo() const { return pause_; }
    void setPauseVideo(bool pause);
    void hideAvatarMenu();
    video::AvatarMenu* avatarMenu() const { return menu_.get(); }
    // Opens the avatar menu as a long press does.
    void openAvatarMenu();

    // Inside the list by more than the margin on both sides.
    bool isVisibleInList() const;
    void setOwner(ui::List* owner) override;
    void setData(const ui::ListItem& item) override;

    ui::Label& tableName() const { return *tableName_; }
    ui::Label& tableMinBlind() const { return *blind_; }
    ui::Label& nickName() const { return *nickname_; }
    theme::LoadingBar& loadingBar() const { return *loading_; }
    video::VideoFrame* videoFrame() const { return frame_; }

protected:
    void draw() override;

private:
    void setShowing(bool showing);
    void onFrame();
    void onScroll();
    void layoutHeader();

    WebCamTileServices services_;
    double width_, height_;
    bool showing_ = false;
    bool pause_ = false;
    ui::Label* tableName_ = nullptr;
    ui::Label* blind_ = nullptr;
    scene::Image* chips_ = nullptr;
    ui::Label* nickname_ = nullptr;
    video::VideoFrame* frame_ = nullptr;
    theme::LoadingBar* loading_ = nullptr;
    scene::Node* menuAnchor_ = nullptr;
    std::unique_ptr<video::AvatarMenu> menu_;
    events::ScopedListener menuTriggered_;
    std::unique_ptr<scene::TapGesture> tap_;
    std::unique_ptr<scene::LongPressGesture> press_;
    sigc::connection frames_, stageIn_, stageOut_;
    inject::ScopedConnection scrolled_;
};

}  // namespace qx::lobby
