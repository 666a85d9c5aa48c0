#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "server/operations/Builders.h"
#include "server/records/Record.h"
#include "server/session/Neighbours.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::server {
class IMediaProvider;
class IResponder;
}  // namespace qx::server

namespace qx::theme {
class IPromptManager;
}

namespace qx::video {

// The body of the ban push.
struct BanVideoGameContract {
    std::string reason;
    std::optional<std::string> banEndDate;
    std::string banReasonTag;

    static constexpr auto fields() {
        using R = BanVideoGameContract;
        namespace r = server::records;
        return std::tuple{r::field("reason", &R::reason).mayBeAbsent(),
                          r::field("banEndDate", &R::banEndDate),
                          r::field("banReasonTag", &R::banReasonTag).mayBeAbsent()};
    }
};

// The signed-in user's video-board ban (the user models' BanVideoModel).
class IBanVideoModel {
public:
    virtual ~IBanVideoModel() = default;
    virtual void setTillDate(std::int64_t epochMs) = 0;
    virtual void setBanReasonTag(const std::string& tag) = 0;
    // Clears both.
    virtual void cancel() = 0;
};

// The session's neighbour (start, bannedForGame), and a stop.
class IVideoBanService : public server::IVideoBanService {
public:
    virtual void stop() = 0;
};

// Complaints about a player's video: sends "claimVideoUser" with the given responder.
class IVideoClaimService {
public:
    virtual ~IVideoClaimService() = default;
    virtual void claimVideoUser(const std::string& globalUserId, std::int32_t tableId,
                                const std::string& reason, const std::string& screenshot,
                                std::shared_ptr<server::IResponder> responder) = 0;
};

// Video bans from the game server: the ban push (prompt, ban record, buy-in popup
// closed and seat left at a video table) and the push that lifts a ban. Follows the
// current table's game from "create_game" to its "destroy_game". The shell maps the
// complaints to an instance of their own, which is never started.
class VideoBanService final : public IVideoBanService, public IVideoClaimService {
public:
    struct Dependencies {
        IQXEventDispatcher& bus;
        server::IMediaProvider& provider;
        std::shared_ptr<IBanVideoModel> banModel;
        std::shared_ptr<theme::IPromptManager> prompts;
        locale::ILocaleUtil& locale;
        // The local short date and time of an instant.
        std::function<std::string(std::int64_t)> formatDateTime;
        // Closes the buy-in popup if it is open.
        std::function<void()> closeBuyInPopup;
        // The game of the current table, as the last "create_game" left it (none: null).
        std::function<table::PokerGameModelPtr()> currentGame;
        logging::LoggerPtr logger;
    };

    explicit VideoBanService(Dependencies dependencies);
    ~VideoBanService() override;

    void start() override;
    void stop() override;
    void bannedForGame() override;
    void claimVideoUser(const std::string& globalUserId, std::int32_t tableId, const std::string& reason,
                        const std::string& screenshot,
                        std::shared_ptr<server::IResponder> responder) override;
    const table::PokerGameModelPtr& followedGame() const { return game_; }

private:
    void follow(table::PokerGameModelPtr game);
    void onBan(const server::Result& result);

    Dependencies deps_;
    logging::LoggerPtr log_;
    table::PokerGameModelPtr game_;
    events::ListenerId destroyListener_ = 0;
    events::ListenerId createListener_ = 0;
    std::optional<server::ListenerBuilder> banListener_;
    std::optional<server::ListenerBuilder> cancelListener_;
    server::ResultHandler banHandler_;
    server::ResultHandler cancelHandler_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace qx::video
