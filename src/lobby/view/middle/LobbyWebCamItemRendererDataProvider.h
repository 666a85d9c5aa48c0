#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/events/ListenerGroup.h"
#include "theme/controls/BaseItemRendererDataProvider.h"
#include "theme/controls/IItemRendererDataProvider.h"
#include "video/service/StreamContract.h"
#include "video/stream/StreamInterfaces.h"

namespace qx {
class IQXEventDispatcher;
class UserApplicationModel;
class UserService;
}  // namespace qx
namespace qx::table::scene {
class ISeatPopups;
}
namespace qx::theme {
class PopupManager;
}
namespace qx::video {
class ILobbyVideoService;
}

namespace qx::lobby {

class ITourneyPopups;
class LobbyWebCamItemRenderer;

// What the tiles' logic talks to; any may be missing in a run without a server. Shared:
// a tile may leave the stage after the wall's mediator has gone.
struct WebCamTileLogicServices {
    std::shared_ptr<video::ILobbyVideoService> streams;
    std::shared_ptr<theme::PopupManager> popups;
    std::shared_ptr<IQXEventDispatcher> bus;
    std::shared_ptr<ITourneyPopups> tourneyPopups;
    // The player registry, the signed-in user (the respects left to give) and what a
    // seat's avatar menu opens.
    std::shared_ptr<UserService> users;
    std::shared_ptr<UserApplicationModel> me;
    std::shared_ptr<table::scene::ISeatPopups> seats;
};

// The logic of one tile: binds it to a stream by name, plays the stream while the tile
// shows and stops it when it hides, freezes it while a popup is open, and answers the
// tile's tap (the table) and its avatar menu (the player).
class LobbyWebCamItemRendererDataProvider final : public theme::IItemRendererDataProvider,
                                                  public theme::BaseItemRendererDataProvider,
                                                  public video::IStreamListener {
public:
    static constexpr const char* SIT_N_GO = "SIT_N_GO";
    static constexpr const char* REGULAR = "REGULAR";
    static constexpr double NON_REGULAR_BLIND_FACTOR = 100;

    explicit LobbyWebCamItemRendererDataProvider(WebCamTileLogicServices services);
    ~LobbyWebCamItemRendererDataProvider() override;

    void setRenderer(ui::IListItemRenderer& renderer) override;
    void commitData(const ui::ListItem& data) override;
    void dispose() override;

    const std::string& boundName() const { return name_; }

    void streamAddedHandler(video::VideoStream& stream) override;
    void streamPlayStartingHandler(video::VideoStream& stream) override;
    void streamPlayHandler(video::VideoStream& stream) override;
    void streamStopHandler(video::VideoStream& stream) override;
    void streamErrorHandler(video::VideoStream& stream, const EventData& data) override;
    void streamRemoveHandler(int index, const std::string& name) override;

private:
    bool isBound(const video::VideoStream& stream) const;
    std::optional<video::StreamContract> boundRecord() const;
    void onVisibility();
    void onTap();
    void onAvatarButton(const std::string& item);
    void updatePause();

    WebCamTileLogicServices services_;
    LobbyWebCamItemRenderer* renderer_ = nullptr;
    std::string name_;
    bool listening_ = false;
    events::ListenerGroup listeners_;
};

}  // namespace qx::lobby
