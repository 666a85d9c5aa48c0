#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/logging/ILogger.h"
#include "core/time/DateTimer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/ListenerGroup.h"
#include "platform/inject/RelaxedEventMap.h"
#include "platform/motion/Juggler.h"
#include "platform/runtime/IRuntime.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/IPokerUserService.h"
#include "table/scene/screen/GameRoom.h"
#include "table/scene/screen/ScreenNeighbours.h"

namespace qx::table::scene {

// The logic of one room: the back-from-away button and its three minutes on the server
// clock, the croupier's thanks after a tip, respects between seats, the croupier
// menu's gifts and tips, and leaving a tourney table that went back to registration.
class GameRoomMediator final : public ScreenKeeper {
public:
    static constexpr double AWAY_MS = 3 * 60 * 1000;
    static constexpr double SPEECH_SECONDS = 4;
    static constexpr const char* DEALER_WISHES = "view.dealerWishes.";
    static constexpr const char* REGISTRATION = "REGISTRATION";
    static constexpr const char* SHOWDOWN = "SHOWDOWN";

    struct Services {
        events::IEventDispatcher& bus;
        inject::RelaxedEventMap& relaxed;
        const IPokerUserService& users;
        IRoomRequests& requests;
        IGameScreenPopups& popups;
        runtime::IRuntime& runtime;
        motion::Juggler& juggler;
        // Server now, milliseconds.
        std::function<double()> serverNow;
        // The setting "rebuy_on".
        std::function<bool()> rebuyOn;
        std::function<std::string(const std::string& key, const std::vector<std::string>& params)> phrase;
        logging::LoggerPtr logger;
    };

    GameRoomMediator(GameRoom& room, Services services);
    ~GameRoomMediator() override;

    const PokerGameModelPtr& game() const { return game_; }
    // "mm:ss" of a time left, 03:00 to 00:01.
    static std::string countDownText(double leftMs);

private:
    void takeGame(const PokerGameModelPtr& game);
    void forgetGame();
    bool isOwn(const std::string& globalUserId) const {
        return services_.users.isApplicationGlobalUserId(globalUserId);
    }
    bool ownIsAway() const;
    void startAway();
    void stopAway();
    void onTick(DateTimer& timer);
    void onSendTips(events::Event& event);
    void onRespect(events::Event& event);
    void onTipTouched();
    void onStatus(events::Event& event);

    GameRoom& room_;
    Services services_;
    PokerGameModelPtr game_;
    events::ListenerGroup bus_;  // bound to the bus
    events::ListenerId relaxedId_ = 0;
    std::vector<events::ScopedListener> gameListeners_;
    std::vector<events::ScopedListener> roomListeners_;
    std::unique_ptr<DateTimer> away_;
    sigc::connection tick_;
    std::shared_ptr<motion::DelayedCall> speechHide_;
};

}  // namespace qx::table::scene
