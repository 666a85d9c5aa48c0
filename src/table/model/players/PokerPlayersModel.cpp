/*
 * Keeps the list of players at the table, applies server records to them and relays some of their
 * events. A player made by PokerPlayerFactory has its seat index before it is passed to addPlayer,
 * which hooks up the relays; updatePlayer then finds it by user id. Changes run through the
 * player's own setters, so its listeners are told during the update. The signed-in user's player
 * is held both in the list and in mePokerPlayer_, and removal has to clear both.
 */
#include "table/model/players/PokerPlayersModel.h"

#include <algorithm>

#include "core/errors/ArgumentError.h"
#include "core/errors/Error.h"
#include "core/utils/StringUtil.h"
#include "table/model/events/TableEvents.h"

namespace qx::table {

PokerPlayersModel::PokerPlayersModel(std::shared_ptr<IPokerUserService> users,
                                     std::shared_ptr<ICardsFactory> cards, logging::LoggerPtr log)
    : users_(std::move(users)), cards_(std::move(cards)), log_(std::move(log)) {}

void PokerPlayersModel::addPlayer(const PokerPlayerModelPtr& player) {
    if (!player) {
        throw ArgumentError("Player is not valid");
    }
    // Compares user ids, not pointers, so a second model for a listed user is dropped as well.
    // This also keeps the relays from being attached twice.
    if (getPlayerByGUID(player->globalUserId())) {
        return;
    }
    if (users_->isApplicationGlobalUserId(player->globalUserId())) {
        mePokerPlayer_ = player;
    }
    log_->debug("add player: {0}", player->globalUserId());
    // The listener is stored inside the player, so a shared pointer captured here would make the
    // player keep itself alive. The weak one is locked for each event.
    const std::weak_ptr<PokerPlayerModel> weak = player;
    for (const auto type : {PokerPlayerEvent::UPDATE_AWAY_STATUS, PokerPlayerEvent::UPDATE_ACTION}) {
        player->addEventListener(type, [this, weak](events::Event& event) {
            if (auto p = weak.lock(); p && hasEventListener(event.type())) {
                PlayerModelEvent relay(event.type(), p);
                dispatchEvent(relay);
            }
        });
    }
    players_.push_back(player);
}

void PokerPlayersModel::removePlayer(const PokerPlayerModelPtr& player) {
    if (!player) {
        throw ArgumentError("Player is not valid");
    }
    const auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) {
        return;
    }
    if (mePokerPlayer_ == player) {
        mePokerPlayer_.reset();
    }
    log_->debug("remove player, guid: {0}", player->globalUserId());
    // Without this copy, erasing the entry could free the player before destroy is called on it.
    const PokerPlayerModelPtr keep = player;  // the argument may be the list's own entry
    players_.erase(it);
    keep->destroy();
}

void PokerPlayersModel::updatePlayer(const PokerPlayerContract& record) {
    const auto player = getPlayerByGUID(record.guid.value_or(""));
    if (!player) {
        log_->error("updatePlayer, player not found: {0}", record);
        return;
    }
    log_->debug("updatePlayer: {0}", record);
    // Checked first, so a bad code never leaves the player half-updated.
    if (!PokerPlayerStatus::isValid(record.status)) {
        throw Error("Invalid status value: " + std::to_string(record.status));
    }
    if (!PokerPlayerAction::isValid(record.action)) {
        throw ArgumentError("Invalid action value: " + std::to_string(record.action));
    }
    // Written as a negated comparison so that NaN is refused along with negative amounts.
    // commonBalance is not checked because its setter turns NaN into 0.
    if (!(record.bet >= 0) || !(record.balance >= 0)) {
        throw ArgumentError("Invalid player balance: " +
                            StringUtil::numberText(!(record.bet >= 0) ? record.bet : record.balance));
    }
    if (record.playerCards) {
        const CardContract& cards = *record.playerCards;
        // Cards are replaced only when the record has more of them than the player holds, or
        // brings values. With 2 cards held, a record of count 2 without values leaves the known
        // cards as they are, and so does a count of 0.
        if (static_cast<long long>(cards.count) > player->cardsCount() ||
            (cards.values && StringUtil::isTextValid(*cards.values))) {
            std::vector<int> values;
            cards_->createPlayerCardsFromContract(cards, values);
            player->setCardsValue(values);
        }
    }
    player->setStatus(record.status);
    player->setBet(record.bet);
    player->setBalance(record.balance);
    player->setCommonBalance(record.commonBalance);
    player->setAction(record.action);
    // RESERVED and FREE say nothing about being away, so the flag keeps its value for them.
    if (record.status == PokerPlayerStatus::AWAY) {
        player->setIsAway(true);
    } else if (record.status == PokerPlayerStatus::NEW || record.status == PokerPlayerStatus::ACTIVE) {
        player->setIsAway(false);
    }
}

void PokerPlayersModel::updateActiveIndex(int activeIndex) {
    const auto players = players_;  // a listener may change the list
    for (const auto& player : players) {
        // The index is unsigned and is widened before comparing, so an activeIndex of -1 matches
        // nobody and makes every player inactive. Players change in list order: when the turn
        // passes from a later entry to an earlier one, listeners briefly see both active.
        player->setIsActive(static_cast<long long>(player->index()) == activeIndex);
    }
}

PokerPlayerModelPtr PokerPlayersModel::getPlayerByIndex(long long index) const {
    for (const auto& player : players_) {
        if (static_cast<long long>(player->index()) == index) {
            return player;
        }
    }
    return nullptr;
}

PokerPlayerModelPtr PokerPlayersModel::getPlayerByGUID(std::string_view globalUserId) const {
    for (const auto& player : players_) {
        if (player->globalUserId() == globalUserId) {
            return player;
        }
    }
    return nullptr;
}

double PokerPlayersModel::getPlayersBetAmount() const {
    double sum = 0;
    for (const auto& player : players_) {
        sum += player->bet();
    }
    return sum;
}

bool PokerPlayersModel::anotherPlayerSitting() const {
    // While mePokerPlayer_ is null, any sitting player counts as another one.
    return std::any_of(players_.begin(), players_.end(),
                       [this](const auto& p) { return p != mePokerPlayer_ && p->isSitting(); });
}

void PokerPlayersModel::clear() {
    // Works on a copy because listeners run during the resets and may add or remove players. The
    // players stay listed.
    const auto players = players_;
    for (const auto& player : players) {
        player->clear();
    }
}

void PokerPlayersModel::destroy() {
    removeAllListeners();
    mePokerPlayer_.reset();
    // The list is emptied before the players are destroyed, so anything looking at it meanwhile
    // finds no half-destroyed player.
    auto players = std::move(players_);
    players_.clear();
    for (const auto& player : players) {
        player->destroy();
    }
}

PokerPlayerModelPtr PokerPlayerFactory::createPokerPlayerModelFromContract(
    const PokerPlayerContract& record) const {
    if (!record.guid || !IPokerUserService::isGlobalUserIdValid(*record.guid)) {
        return nullptr;
    }
    // The service may return no user, so the result can be null even for a valid guid; callers
    // must check it before addPlayer, which throws on null.
    auto user = users_->getOrCreateUserModel(*record.guid);
    if (!user) {
        return nullptr;
    }
    auto player = std::make_shared<PokerPlayerModel>(std::move(user), playerLog_());
    player->init(record);
    return player;
}

}  // namespace qx::table
