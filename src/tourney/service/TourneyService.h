#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/logging/ILogger.h"
#include "server/Result.h"
#include "server/operations/IRequest.h"
#include "table/session/game/SessionNeighbours.h"

namespace qx::server {
class IGameProvider;
class IPokerUserProvider;
class IResponder;
}  // namespace qx::server

namespace qx::tourney {

class ITourneyNotifications;
class ITourneyPopups;
class SnGTourneyGameService;

// The one gateway between the tourney feature and the server: every tourney request
// goes through it, and it binds the tourney pushes of an entered table to its game model.
// It keeps no state of its own beyond the handlers it must remove again.
class TourneyService final : public table::ITourneyService {
public:
    using Request = std::shared_ptr<server::IRequest>;
    using Responder = std::shared_ptr<server::IResponder>;

    struct Dependencies {
        std::shared_ptr<server::IGameProvider> game;
        std::shared_ptr<server::IPokerUserProvider> pokerUser;
        // Asked whether a game notification names the registered tourney.
        std::function<std::optional<int>()> registeredTableId;
        std::shared_ptr<ITourneyNotifications> notifications;  // none: no notifications
        std::shared_ptr<ITourneyPopups> popups;
        logging::LoggerPtr logger;
    };

    explicit TourneyService(Dependencies dependencies);
    ~TourneyService() override;

    Request getTourneyBlinds(std::int32_t tableId, Responder responder, double timeOut);
    Request registerSnG(std::int32_t tableId, Responder responder, double timeOut);
    Request deregisterSnG(std::int32_t tableId, Responder responder, double timeOut);
    Request validateRegistrationSnG(const std::string& targetUserId, Responder responder, double timeOut);
    Request getSnGTourneyPlayers(std::int32_t tableId, Responder responder, double timeOut);
    Request getSnGTourneyTables(std::int32_t tableId, Responder responder, double timeOut);
    Request getTimeStartTourney(std::int32_t tableId, Responder responder, double timeOut);
    Request takePlaceSitNGo(std::uint32_t tableId, Responder responder, double timeOut);

    void subscribeOnTourneyStatusTopic() override;
    void addSnGTourneyGameUpdateListeners(std::int32_t tableId,
                                          const std::shared_ptr<table::PokerGameModel>& model) override;
    void unSubscribeOnTourneyGameUpdate(std::int32_t tableId,
                                        const std::shared_ptr<table::PokerGameModel>& model) override;
    void addGameNotificationHandler() override;
    void removeOnGameNotification() override;
    void addSnGStatusHandler(const server::ResultHandler& handler);
    void removeSnGStatusHandler(const server::ResultHandler& handler);

    // Push 28 opens the finish popup once; the registration service may replace it.
    void addUserFinishTourneyListener();
    void removeUserFinishTourneyListener();

private:
    struct TableHandlers {
        server::ResultHandler status, playersCount, finished, knockout, knockoutByUs;
    };

    // The listener objects stay, empty.
    void removeTableHandlers(std::int32_t tableId);
    void onGameNotification(const server::Result& data);
    void onUserFinishTourney(const server::Result& data);

    Dependencies d_;
    std::map<std::int32_t, TableHandlers> tables_;
    server::ResultHandler gameNotification_;
    server::ResultHandler userFinish_;
};

}  // namespace qx::tourney
