/*
 * Listens to one game model and pushes its state into the table view. bindGame attaches the
 * listeners and then applies the current state once; from there each event leads to a fresh look
 * at the model instead of a running tally. Awards take a longer path: their models are completed
 * with seat indexes first, then handed to the view. The view is held by reference and has to
 * outlive the mediator.
 */
#include "table/scene/table/NewTableViewMediator.h"

#include <algorithm>
#include <string>
#include <utility>

#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/model/rewards/RewardModel.h"
#include "table/scene/table/NewTableView.h"

namespace qx::table::scene {
namespace {

constexpr const char* SHOWDOWN = "SHOWDOWN";
constexpr const char* REGISTRATION_FINISH = "REGISTRATION_FINISH";

video::AvatarMenuItem item(const char* name, const char* style) {
    video::AvatarMenuItem made;
    made.name = name;
    made.styleName = style;
    return made;
}

}  // namespace

NewTableViewMediator::NewTableViewMediator(NewTableView& view, Services services)
    : view_(view), services_(std::move(services)) {}

// The handlers capture this and listen to model_, so they are detached before the members go.
NewTableViewMediator::~NewTableViewMediator() {
    listeners_.clear();
}

// Without a user service nobody counts as the application's own user.
bool NewTableViewMediator::isOwn(const std::string& globalUserId) const {
    return services_.users && services_.users->isApplicationGlobalUserId(globalUserId);
}

void NewTableViewMediator::bindGame(std::shared_ptr<PokerGameModel> model) {
    // A null model is ignored without using up the single binding, so a later call can still bind.
    if (model_ || !model) {
        return;
    }
    model_ = std::move(model);
    auto on = [this](std::string_view type, std::function<void(events::Event&)> handler) {
        listeners_.emplace_back(*model_, type, std::move(handler));
    };
    // The menu is refreshed as well because its chips entry depends on the current round.
    on(GameModelEvent::ROUND_START, [this](events::Event&) {
        waitingCheck();
        updateCroupierMenu();
    });
    on(GameModelEvent::END_GAME, [this](events::Event&) { waitingCheck(); });
    on(PokerGameEvent::AFTER_GAME, [this](events::Event&) { view_.afterEndGame(); });
    on(PokerGameEvent::REFUND_CHIPS, [this](events::Event& e) {
        const auto* event = dynamic_cast<PokerGameEvent*>(&e);
        const auto* data = event ? event->data().get<RefundChipsData>() : nullptr;
        const auto& places = view_.places();
        // The sign is tested before the cast, and the bound is the number of drawn seats: with six
        // seats, indexes 0 to 5 pass. A view that has no seats yet ignores the refund.
        if (data && data->index >= 0 && std::size_t(data->index) < places.size()) {
            view_.refund(data->refund, places[data->index]->seatPoint(), model_->potsModel().potsLength());
        }
    });
    on(PokerGameEvent::REWARD, [this](events::Event& e) {
        const auto* event = dynamic_cast<PokerGameEvent*>(&e);
        const auto* data = event ? event->data().get<RewardData>() : nullptr;
        if (!data) {
            return;
        }
        // This has to come first: it writes the winners' and losers' seat indexes into the same
        // models the view receives.
        prepareReward(data->rewardModels);
        view_.reward(data->rewardModels, data->completeCallback);
    });
    on(PlaceEvent::TAKE_PLACE, [this](events::Event&) {
        waitingCheck();
        updateCroupierMenu();
    });
    // The banner is rechecked when the user's own seat is freed. When somebody else leaves, the
    // menu changes at once and the banner stays until another event rechecks it.
    on(PlaceEvent::FREE_PLACE, [this](events::Event& e) {
        const auto* event = dynamic_cast<PlaceEvent*>(&e);
        if (event && isOwn(event->globalUserId())) {
            waitingCheck();
        }
        updateCroupierMenu();
    });
    on(TableEventType::UPDATE_BLINDS,
       [this](events::Event&) { view_.setBlinds(model_->minBlind(), 2LL * model_->minBlind()); });
    on(TableEventType::UPDATE_STATUS, [this](events::Event& e) {
        // The room refuses a tourney gone back to registration before anybody else.
        if (!e.isDefaultPrevented()) {
            waitingCheck();
        }
    });
    // Events report changes alone, so what the model already holds has to be applied by hand once.
    view_.setBlinds(model_->minBlind(), model_->maxBlind());
    updateCroupierMenu();
    // A table view made again (the window took another shape) keeps the banner of a player
    // who waits alone.
    waitingCheck();
}

// The user has to be seated for the banner to show. A tourney then goes by its status, any other
// table by whether somebody else sits: the user with one seated opponent gives false, the user
// among empty or standing entries gives true.
void NewTableViewMediator::waitingCheck() {
    bool wait = false;
    const bool tourney = model_ && model_->isTourney();
    if (model_ && model_->mePokerPlayerNotNull() && model_->mePokerPlayerIsSitting()) {
        if (tourney) {
            wait = model_->tourneyStatus() == REGISTRATION_FINISH;
        } else {
            const auto& me = model_->mePokerPlayer();
            const auto& players = model_->pokerPlayers();
            wait = std::none_of(players.begin(), players.end(),
                                [&me](const auto& p) { return p && p != me && p->isSitting(); });
        }
    }
    waiting_ = wait;
    // There is no early return when the answer is unchanged, because onLanguageChanged relies on
    // showWaiting being called again for a banner already up.
    if (wait) {
        view_.showWaiting(tourney ? TOURNEY_PROMO : SIMPLE_PROMO, {tourney ? "2" : "1"});
    } else {
        view_.hideWaiting();
    }
}

void NewTableViewMediator::updateCroupierMenu() {
    // The flag, not an empty list, marks the first call, since both entries may rightly be removed
    // later. The full list made here is trimmed by the tests below.
    if (!menuMade_) {
        menuMade_ = true;
        items_ = {item(SEND_GIFTS, "theme_style_name_button_avatar_gift"),
                  item(SEND_CHIPS, "theme_style_name_button_avatar_respect")};
    }
    const auto& me = model_ ? model_->mePokerPlayer() : nullptr;
    bool otherSits = false;
    if (model_) {
        for (const auto& p : model_->pokerPlayers()) {
            otherSits = otherSits || (p && p != me && p->isSitting());
        }
    }
    // The chips entry goes away during the showdown even though the user still sits.
    const bool meSits = model_ && model_->mePokerPlayerIsSitting() && model_->currentRound() != SHOWDOWN;
    // The search is repeated for each use because insert and erase invalidate earlier iterators.
    auto has = [this](const char* name) {
        return std::find_if(items_.begin(), items_.end(), [name](const auto& i) { return i.name == name; });
    };
    if (otherSits && has(SEND_GIFTS) == items_.end()) {
        items_.insert(items_.begin(), item(SEND_GIFTS, "theme_style_name_button_avatar_gift"));
    } else if (!otherSits && has(SEND_GIFTS) != items_.end()) {
        items_.erase(has(SEND_GIFTS));
    }
    if (meSits && has(SEND_CHIPS) == items_.end()) {
        // Chips belong after gifts: with gifts present the position is 1, and with an empty list
        // it is min(1, 0) = 0.
        items_.insert(items_.begin() + std::min<std::size_t>(1, items_.size()),
                      item(SEND_CHIPS, "theme_style_name_button_avatar_respect"));
    } else if (!meSits && has(SEND_CHIPS) != items_.end()) {
        items_.erase(has(SEND_CHIPS));
    }
    view_.croupierAvatarMenu(items_);
}

// Logs the rewards, then completes the first one alone: it gets the winners' seats, the showdown
// flag and the losers' seats.
void NewTableViewMediator::prepareReward(const std::vector<std::shared_ptr<RewardModel>>& rewards) {
    for (const auto& reward : rewards) {
        if (services_.logger) {
            services_.logger->debug("Reward: " + reward->toString() +
                                    ", winners count: " + std::to_string(reward->winners().size()));
        }
    }
    if (rewards.empty() || !rewards.front()) {
        return;
    }
    auto& first = *rewards.front();
    const auto placeCount = view_.places().size();
    std::vector<std::string> winners;
    for (const auto& winner : first.winners()) {
        const auto& player = winner->pokerPlayerModel();
        if (!player) {
            continue;
        }
        // The id is noted before the seat is checked, so a winner who has already left is still
        // kept out of the losers below.
        winners.push_back(player->globalUserId());
        const auto index = player->index();
        // The bound is tested first, so getPlaceByIndex is not asked for a seat beyond those
        // drawn. A winner whose place is free keeps the place index it came with.
        if (index < placeCount && !model_->getPlaceByIndex(index).isFree()) {
            winner->setPlaceIndex(index);
        }
    }
    if (first.winners().size() == 1 && model_->currentRound() == SHOWDOWN) {
        const auto& only = first.winners().front()->pokerPlayerModel();
        const auto& players = model_->pokerPlayers();
        // True when everybody but the single winner has folded: two folded opponents give true,
        // one who called gives false. Empty entries do not count against it.
        first.setAllOpponentsFoldAtShowDown(std::all_of(
            players.begin(), players.end(),
            [&only](const auto& p) { return !p || p == only || p->action() == PokerPlayerAction::FOLD; }));
    }
    // Losers are active players who did not win and whose place is still taken. With active
    // players at 2 and 4 and the winner at 2, the list gains 4.
    for (const auto& player : model_->pokerPlayers()) {
        if (!player || player->status() != PokerPlayerStatus::ACTIVE ||
            std::find(winners.begin(), winners.end(), player->globalUserId()) != winners.end()) {
            continue;
        }
        const auto index = player->index();
        if (index < placeCount && !model_->getPlaceByIndex(index).isFree()) {
            first.loserPlaceIndexes().push_back(index);
        }
    }
}

}  // namespace qx::table::scene
