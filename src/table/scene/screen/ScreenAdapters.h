#pragma once

#include <memory>

#include "platform/inject/DirectCommandMap.h"
#include "server/providers/IGameProvider.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::table::scene {

// "definePlayersPlaces" through the game provider; the reply's "places" when it is a text.
class GameProviderStaffRequests final : public IStaffRequests {
public:
    explicit GameProviderStaffRequests(std::shared_ptr<server::IGameProvider> provider)
        : provider_(std::move(provider)) {}
    void definePlayersPlaces(int gameTableId,
                             std::function<void(const std::optional<std::string>& places)> result) override;

private:
    std::shared_ptr<server::IGameProvider> provider_;
};

// The room's acts as the table session's commands, run with the game as their payload.
class DirectRoomRequests final : public IRoomRequests {
public:
    explicit DirectRoomRequests(inject::DirectCommandMap& commands) : commands_(commands) {}
    void movePlayerBack(const PokerGameModelPtr& game) override;
    void sendTips(const PokerGameModelPtr& game) override;

private:
    inject::DirectCommandMap& commands_;
};

}  // namespace qx::table::scene
