/*
 * Keeps the respect stars, sends the respects requests and applies two server pushes: the count
 * the player can still give, and the respects a user has received. setRespectsConfig fills two
 * parallel lists, and the star lookups find an entry in the first and return its partner from the
 * second for avatars. The push for the remaining count also advances availableUpdates_, which
 * SendRespectCommand compares to tell whether the server has reported since it lowered the count.
 */
#include "rewards/service/respects/RespectsService.h"

#include "rewards/RewardsCommand.h"
#include "rewards/RewardsNeighbours.h"
#include "users/UserEvent.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx::rewards {

// The handlers capture this object, so it must stay in place while pushes can arrive.
RespectsService::RespectsService(Services services) : s_(std::move(services)) {
    available_ = server::ResultHandler([this](const server::Result& r) { onAvailableRespectsUpdate(r); });
    received_ = server::ResultHandler([this](const server::Result& r) { onRespectsUpdate(r); });
}

// Falls back to an empty id when there is no player model, so building a request never
// dereferences a null pointer.
std::string RespectsService::myId() const {
    return s_.me ? s_.me->globalUserId() : std::string();
}

void RespectsService::loadRespectsConfig(double timeOut, std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getRespectStarConfig().setResultClassType<RespectsConfigContract>().timeOut(timeOut);
    });
}

void RespectsService::setRespectsConfig(const RespectsConfigContract* record) {
    if (record == nullptr || !record->respectStars || record->respectStars->empty()) {
        return;
    }
    // Replaces the storage behind the pointers getRespectStar returns, so such a pointer must not
    // be kept across a new configuration.
    stars_ = *record->respectStars;
    // Rebuilt together with stars_, in the same order: getRespectStarModel uses an index from one
    // list in the other.
    avatarStars_.clear();
    for (const auto& star : stars_) {
        avatarStars_.push_back(std::make_shared<video::RespectModel>(
            video::RespectModel{static_cast<double>(star.respectsAmount), star.iconUrl}));
    }
    configReady_ = true;
}

// Finds the first star that needs more than the count and returns the one before it, which
// requires ascending amounts. With stars at 10, 50 and 100, a count of 9 gives none, 10 gives the
// first, 60 gives the second and 500 gives the last. The result points into stars_.
const RespectModel* RespectsService::getRespectStar(std::int32_t count) const {
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        if (stars_[i].respectsAmount > count) {
            return i == 0 ? nullptr : &stars_[i - 1];
        }
    }
    return stars_.empty() ? nullptr : &stars_.back();
}

std::shared_ptr<video::RespectModel> RespectsService::getRespectStarModel(double respectsAmount) const {
    // NaN stands for an unknown amount and must be caught before the cast, since converting it to
    // an integer is undefined. Other amounts lose their fraction, so 9.9 counts as 9.
    if (std::isnan(respectsAmount)) {
        return nullptr;
    }
    const RespectModel* star = getRespectStar(static_cast<std::int32_t>(respectsAmount));
    // Subtracting the start of stars_ gives the star's index; the second star gives 1 and so
    // avatarStars_[1].
    return star == nullptr ? nullptr : avatarStars_[static_cast<std::size_t>(star - stars_.data())];
}

void RespectsService::getUserRespects(const std::string& targetUserId, double timeOut,
                                      std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getUserRespects(myId(), targetUserId)
            .setResultClassType<UserRespectsContract>()
            .timeOut(timeOut);
    });
}

void RespectsService::getAvailableRespects(std::shared_ptr<server::IResponder> responder, double timeOut) {
    sendRequest(s_.provider, responder, [&](server::IPokerUserProvider& p) {
        return p.getAvailableRespects(myId()).setResultClassType<UserAvailableRespectsContract>().timeOut(
            timeOut);
    });
}

void RespectsService::buyRespects(std::int32_t coins, std::shared_ptr<server::IResponder> responder,
                                  double timeOut) {
    sendRequest(s_.provider, responder,
                [&](server::IPokerUserProvider& p) { return p.buyRespects(coins, myId()).timeOut(timeOut); });
}

// Sets neither a result type nor a time-out; SendRespectCommand treats any result as success
// without reading it.
void RespectsService::sendRespect(const std::string& receiverId,
                                  std::shared_ptr<server::IResponder> responder) {
    sendRequest(s_.provider, responder,
                [&](server::IPokerUserProvider& p) { return p.sendRespect(myId(), receiverId); });
}

void RespectsService::subscribeOnAvailableRespectsUpdate() {
    if (!s_.provider) {
        return;
    }
    s_.provider->availableRespectsUpdateListener()
        .addResultHandler(available_)
        .setResultClassType<UserAvailableRespectsContract>()
        .execute();
}

void RespectsService::subscribeOnRespectsUpdate() {
    if (!s_.provider) {
        return;
    }
    s_.provider->subscribeRoomUpdate().execute();
    s_.provider->respectsUpdateListener()
        .addResultHandler(received_)
        .setResultClassType<GameRespectsContract>()
        .execute();
}

void RespectsService::onAvailableRespectsUpdate(const server::Result& result) {
    const auto* record = result.get<UserAvailableRespectsContract>();
    if (record == nullptr) {
        s_.logger->error("available respects update, invalid contract: {0}", result.toString());
        return;
    }
    // Counted for each readable push, even if the amount is unchanged or there is no player model,
    // because what matters is that the server has reported.
    ++availableUpdates_;
    if (s_.me) {
        s_.me->updateAvailableRespectsAmount(record->amount);
    }
}

void RespectsService::onRespectsUpdate(const server::Result& result) {
    const auto* record = result.get<GameRespectsContract>();
    if (record == nullptr) {
        s_.logger->error("respects update, invalid contract: {0}", result.toString());
        return;
    }
    // A push about a user the client does not hold ends here, with no event and no notification.
    if (!s_.users || !s_.users->hasUser(record->receiverId)) {
        return;
    }
    // The retain is paired with the release below, so every path added between them must still
    // reach the release.
    if (auto receiver = s_.users->retainUser(record->receiverId)) {
        receiver->updateRespects(record->receiverRespectsAmount);
        s_.users->releaseUser(receiver.get());
    }
    // Dispatched after the receiver's count is updated, so listeners that read the user see the
    // new amount. It goes out for any known receiver, not just the player.
    s_.bus->dispatchEventClassWith<UserEvent>(UserEvent::RESPECT_RECEIVED, *record);
    if (s_.users->isApplicationGlobalUserId(record->receiverId) && s_.notifications) {
        // Only the player's own respects are announced. The sender may not be known yet, so a
        // model is created if needed; without one the notification is left out.
        if (auto sender = s_.users->getOrCreateUserBaseModel(record->senderId)) {
            s_.notifications->addRespectReceived(sender, *record);
        }
    }
}

}  // namespace qx::rewards
