/*
 * Turns the server's video-ban pushes into a stored ban, a prompt and a request to leave the seat,
 * and passes on complaints about a player's video. start() subscribes to both pushes and to newly
 * created games, and follow() keeps game_ on the current game until that game is destroyed.
 * onBan() reads game_, so a push can only free a seat while a game is followed. stop() undoes
 * start(), after which start() can subscribe again.
 */
#include "video/service/VideoBanService.h"

#include "base/ApplicationEvent.h"
#include "core/errors/DataError.h"
#include "core/logging/NullLogger.h"
#include "core/time/Date.h"
#include "core/time/TimeUtil.h"
#include "server/IResponder.h"
#include "server/providers/IMediaProvider.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "video/service/LocalisedPrompt.h"

namespace qx::video {

namespace {
constexpr const char* kIconWarning = "prompt_iconWarning";
}  // namespace

VideoBanService::VideoBanService(Dependencies dependencies)
    : deps_(std::move(dependencies)), log_(deps_.logger ? deps_.logger : logging::NullLogger::shared()) {
    // Both handlers capture this, so they first check a flag they hold weakly. Once the destructor
    // has set it to false or released it, a late push does nothing instead of reaching a destroyed
    // object.
    std::weak_ptr<bool> alive = alive_;
    banHandler_ = [this, alive](const server::Result& r) {
        if (auto live = alive.lock(); live && *live) {
            onBan(r);
        }
    };
    cancelHandler_ = [this, alive](const server::Result&) {
        auto live = alive.lock();
        if (live && *live && deps_.banModel) {
            deps_.banModel->cancel();
        }
    };
}

// The flag goes down before stop(), so a push that comes while the listeners are being taken off
// is already ignored.
VideoBanService::~VideoBanService() {
    *alive_ = false;
    stop();
}

// Moves the single DESTROY_GAME listener from the old game to the new one; null only lets the old
// game go.
void VideoBanService::follow(table::PokerGameModelPtr game) {
    // The id was issued by the old game, so it has to be removed there before game_ is
    // overwritten.
    if (game_ && destroyListener_ != 0) {
        game_->removeEventListener(table::PokerGameEvent::DESTROY_GAME, destroyListener_);
    }
    destroyListener_ = 0;
    game_ = std::move(game);
    if (game_) {
        destroyListener_ = game_->addEventListener(table::PokerGameEvent::DESTROY_GAME,
                                                   [this](events::Event&) { follow(nullptr); });
    }
}

// Needs only the provider, so it works on an instance that was never started.
void VideoBanService::claimVideoUser(const std::string& globalUserId, std::int32_t tableId,
                                     const std::string& reason, const std::string& screenshot,
                                     std::shared_ptr<server::IResponder> responder) {
    deps_.provider.claimVideoUser(globalUserId, tableId, reason, screenshot)
        .addResponder(std::move(responder))
        .execute();
}

void VideoBanService::start() {
    // A non-zero id means the bus listener is in place, so repeated starts do not add a second
    // one.
    if (createListener_ == 0) {
        createListener_ = deps_.bus.addEventListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
            if (const auto* q = dynamic_cast<QXEvent*>(&e)) {
                if (const auto* game = q->data().get<table::PokerGameModelPtr>()) {
                    follow(*game);
                }
            }
        });
        // A game created before this subscription sent its event too early to be heard, so it is
        // fetched once here.
        if (deps_.currentGame) {
            follow(deps_.currentGame());
        }
    }
    // A lost connection takes the providers' listeners with it, so every start puts
    // the same handlers on the listeners the providers hold now (a handler already
    // there is not added twice).
    banListener_.emplace(deps_.provider.bannedForVideoBoard());
    // The result class is set so that onBan() can read the push body as a BanVideoGameContract.
    banListener_->setResultClassType<BanVideoGameContract>().addResultHandler(banHandler_).execute();
    cancelListener_.emplace(deps_.provider.cancelVideoBan());
    cancelListener_->addResultHandler(cancelHandler_).execute();
}

// Zeroed ids and emptied optionals mark what is already gone, so a second call finds nothing left
// to remove.
void VideoBanService::stop() {
    follow(nullptr);
    if (createListener_ != 0) {
        deps_.bus.removeEventListener(ApplicationEvent::CREATE_GAME, createListener_);
        createListener_ = 0;
    }
    if (banListener_) {
        banListener_->destroy();
        banListener_.reset();
    }
    if (cancelListener_) {
        cancelListener_->destroy();
        cancelListener_.reset();
    }
}

// Picks one of three prompts: a readable end date gives the reason prompt, a body without one
// gives warning 1, and no body gives warning 2. For example, a ban whose banEndDate cannot be
// parsed leaves end empty, so warning 1 is shown and the ban model stays as it was.
void VideoBanService::onBan(const server::Result& result) {
    const auto* ban = result.get<BanVideoGameContract>();
    std::optional<std::int64_t> end;
    if (ban && ban->banEndDate) {
        try {
            end = toMilliseconds(TimeUtil::parseDateFromISO8601(*ban->banEndDate));
        } catch (const std::exception&) {
            // An end that cannot be read counts as none.
            log_->warn("banEndDate unreadable: {0}", *ban->banEndDate);
        }
    }
    std::string key;
    std::vector<std::string> parameters;
    if (ban && end) {
        if (deps_.banModel) {
            deps_.banModel->setTillDate(*end);
            deps_.banModel->setBanReasonTag(ban->banReasonTag);
        }
        key = "prompt.videoBan.reasonBannedForVideoBoard";
        // The end of the ban fills "{0}" and the phrase for the reason tag fills "{1}". Without a
        // formatter the end appears as plain epoch milliseconds.
        parameters = {deps_.formatDateTime ? deps_.formatDateTime(*end) : std::to_string(*end),
                      deps_.locale.getPhrase("view.chat.reasonsViolation." + ban->banReasonTag)};
    } else if (ban) {
        key = "prompt.videoBan.warningBannedForVideoBoard1";
    } else {
        key = "prompt.videoBan.warningBannedForVideoBoard2";
    }
    // A prompt that throws is only logged, because the popup and the seat below must still be
    // dealt with.
    try {
        if (deps_.prompts) {
            showLocalisedPrompt(*deps_.prompts, deps_.locale, key, kIconWarning, parameters);
        }
    } catch (const std::exception& e) {
        log_->warn("ban prompt not shown: {0}", std::string(e.what()));
    }
    if (game_ && game_->videoTable()) {
        if (deps_.closeBuyInPopup) {
            deps_.closeBuyInPopup();
        }
        // The popup is closed for an onlooker too, but leaving is requested only when the game has
        // an own player.
        if (game_->mePokerPlayerNotNull()) {
            deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_LEAVE_PLACE, game_);
        }
    }
}

// Unlike onBan(), this asks for the seat to be left at tables without video as well, and shows no
// prompt.
void VideoBanService::bannedForGame() {
    if (game_ && game_->mePokerPlayerNotNull()) {
        deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_LEAVE_PLACE, game_);
    }
}

}  // namespace qx::video
