#pragma once

#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "social/commands/LogoutNeighbours.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/leave/LeaveNeighbours.h"

namespace qx {
class RateUsData;
}
namespace qx::inject {
class DirectCommandMap;
}
namespace qx::theme {
class PopupManager;
}

namespace qx::lobby {

// What the table session asks of the lobby: its creation, its asset sets' release and
// the popup an entry came from.
class LobbyService final : public table::ILobbyService,
                           public table::ICreateLobby,
                           public table::IEntryPointPopups {
public:
    explicit LobbyService(inject::Injector& injector);
    ~LobbyService() override;

    void createLobby() override;
    void createLobby(table::StepDone done) override;
    void disposeLobbyAssets() override;
    void disposeMiniGamesAssets() override;
    void showPopup(const std::string& popupClass, EventData data) override;

private:
    std::shared_ptr<inject::DirectCommandMap> commands_;
    std::shared_ptr<theme::PopupManager> popups_;
    logging::LoggerPtr log_;
};

// The run's rate-us state as the table session and the logout see it.
class RateUsService final : public table::IRateUs, public social::IRateUsData {
public:
    explicit RateUsService(inject::Injector& injector);
    bool checkShowByPokerLevel() const override;
    void setIsShowRateUs(bool value) override;
    void openRateUsPopup() override;

private:
    std::shared_ptr<RateUsData> data_;
    std::shared_ptr<theme::PopupManager> popups_;
    logging::LoggerPtr log_;
};

}  // namespace qx::lobby
