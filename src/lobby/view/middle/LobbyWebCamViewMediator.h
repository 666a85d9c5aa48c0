#pragma once

#include <memory>

#include "lobby/view/middle/LobbyWebCamItemRendererDataProvider.h"
#include "lobby/view/middle/LobbyWebCamView.h"
#include "platform/inject/Mediator.h"
#include "platform/inject/ScopedConnection.h"
#include "theme/controls/IItemRendererDataProvider.h"

namespace qx {
class IQXEventDispatcher;
}
namespace qx::device {
class IAnalyticsTracker;
}

namespace qx::lobby {

// The wall's logic: opens and closes it by its tab, lists the streams the lobby video
// service announces, connects while it is open, closes it at once when the network
// state changes or the application is deactivated, and makes the tiles' logic.
class LobbyWebCamViewMediator final : public inject::ViewMediator<LobbyWebCamView>,
                                      public theme::IItemRendererDataProviderFactory {
public:
    static constexpr const char* OPEN_VIDEO_PANEL = "open_video_panel";

    explicit LobbyWebCamViewMediator(inject::Injector& injector);
    ~LobbyWebCamViewMediator() override;
    void initialize() override;
    void destroy() override;

    std::unique_ptr<theme::IItemRendererDataProvider> createItemRendererDataProvider(
        std::string_view kind = {}) override;

private:
    void closeForced();

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<video::ILobbyVideoService> streams_;
    std::shared_ptr<device::IAnalyticsTracker> analytics_;
    std::shared_ptr<theme::PopupManager> popups_;
    std::shared_ptr<ITourneyPopups> tourneyPopups_;
    std::shared_ptr<UserService> users_;
    std::shared_ptr<UserApplicationModel> me_;
    std::shared_ptr<table::scene::ISeatPopups> seats_;
    inject::ScopedConnection deactivated_;
};

}  // namespace qx::lobby
