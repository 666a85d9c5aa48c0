/*
 * Sends the friends requests to the poker-user provider and turns its friends pushes into changes
 * of the player's list and notifications. Requests go straight through, apart from a check in
 * askForFriendship and declineFriendship that can hold one back. Replies go to the caller's
 * responder, if there is one, while pushes arrive at four handlers built in the constructor and
 * registered by initializeSubscriptions(), which has to be called before any push is handled. Both
 * sides meet in the shared UserApplicationModel: an entry listed after a request is what a later
 * push looks up by id.
 */
#include "users/friends/FriendsService.h"

#include "users/friends/UserFriendModel.h"
#include "users/neighbours/Neighbours.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"

namespace qx {

FriendsService::FriendsService(Services services)
    : services_(std::move(services)), provider_(services_.provider), log_(services_.log) {
    // Built once and kept as members, so every call of initializeSubscriptions() registers the
    // same four handlers. They capture this and must not be called once the service is gone.
    online_ = server::ResultHandler([this](const server::Result& r) { onFriendOnlineChange(r); });
    coming_ = server::ResultHandler([this](const server::Result& r) { onComingFriend(r); });
    inviting_ = server::ResultHandler([this](const server::Result& r) { onInvitingFriend(r); });
    canceled_ = server::ResultHandler([this](const server::Result& r) { onCanceledFriend(r); });
}

void FriendsService::updateSocialFriends(const std::vector<std::string>& ids,
                                         std::shared_ptr<server::IResponder> responder) {
    provider_->updateSocialFriends(ids).addResponder(std::move(responder)).execute();
}

void FriendsService::getSocialFriendsGlobalIds(std::shared_ptr<server::IResponder> responder) {
    provider_->getSocialFriendsGlobalIds()
        .addResponder(std::move(responder))
        .setResultClassType<SocialFriendsGlobalIdsContract>()
        .execute();
}

void FriendsService::getPokerFriendsGlobalIds(std::shared_ptr<server::IResponder> responder) {
    provider_->getPokerFriendsGlobalIds()
        .addResponder(std::move(responder))
        .setResultClassType<PokerFriendsGlobalIdsContract>()
        .execute();
}

bool FriendsService::askForFriendship(const std::string& globalUserId,
                                      std::shared_ptr<server::IResponder> responder) {
    // A listed user blocks the request whether confirmed or not, so asking twice sends only once
    // after the first reply has listed him. The responder is not called in that case; the caller
    // has to act on false.
    if (services_.me->getFriendByGlobalUserId(globalUserId)) {
        log_->error("friend already ask for friend ship, {0}", globalUserId);
        return false;
    }
    provider_->askForFriendship(globalUserId).addResponder(std::move(responder)).timeOut(10).execute();
    return true;
}

void FriendsService::acceptFriendship(const std::string& globalUserId) {
    provider_->acceptFriendship(globalUserId).execute();
}

void FriendsService::declineFriendship(const std::string& globalUserId) {
    // The id may come from a command that was given none, so it is tested before anything is sent.
    if (!UserService::isGlobalUserIdValid(globalUserId)) {
        log_->error("decline, invalid global user id: {0}", globalUserId);
        return;
    }
    provider_->declineFriendship(globalUserId).execute();
}

void FriendsService::cancelFriendship(const std::string& globalUserId) {
    provider_->cancelFriendship(globalUserId)
        .addErrorHandler([log = log_](const server::OperationError& e) {
            log->error("onCancelFriendshipErrorHandler error: {0}", e.what());
        })
        .execute();
}

void FriendsService::initializeSubscriptions() {
    provider_->friendOnlineChangeListener()
        .addResultHandler(online_)
        .setResultClassType<UserOnlineChangeContract>()
        .execute();
    provider_->comingFriendListener()
        .addResultHandler(coming_)
        .setResultClassType<UserAvatarContract>()
        .execute();
    provider_->invitingFriendListener()
        .addResultHandler(inviting_)
        .setResultClassType<UserBasicContract>()
        .execute();
    provider_->canceledFriendListener()
        .addResultHandler(canceled_)
        .setResultClassType<UserBasicContract>()
        .execute();
}

void FriendsService::onFriendOnlineChange(const server::Result& result) {
    const auto* record = result.get<UserOnlineChangeContract>();
    const std::string id = record && record->globalUserId ? *record->globalUserId : std::string();
    // Only listed friends are updated. Unlike GetUsersOnlineInfoCommand, this can also set a
    // friend offline.
    if (const auto entry = services_.me->getFriendByGlobalUserId(id)) {
        entry->setIsOnline(record->isOnline);
    } else {
        log_->warn("user friend not found (change online): {0}", id);
    }
}

void FriendsService::onComingFriend(const server::Result& result) {
    const auto* record = result.get<UserAvatarContract>();
    // The requester is normally not a friend yet, so an entry is created if needed. It goes only
    // to the notification; AcceptFriendshipCommand lists it if the player agrees.
    const auto entry = services_.users->getOrCreateUserFriendModel(
        record && record->globalUserId ? *record->globalUserId : std::string());
    if (!entry) {
        log_->error("cannot create user friend model (onComingFriendHandler), contract {0}",
                    result.toString());
        return;
    }
    services_.notifications->addAskOurFriendship(entry);
}

void FriendsService::onInvitingFriend(const server::Result& result) {
    const auto* record = result.get<UserBasicContract>();
    const std::string id = record && record->globalUserId ? *record->globalUserId : std::string();
    // The entry must already be listed, which AskForFriendshipCommand does after a successful
    // request. An unknown id is logged and nothing is created.
    const auto entry = services_.me->getFriendByGlobalUserId(id);
    if (!entry) {
        log_->error("user friend not found (on inviting friend): contract {0}", result.toString());
        return;
    }
    // Set before the hand-over, since invitingFriendship expects an entry that is already
    // confirmed.
    entry->setConfirmed(true);
    services_.invitingFriendship(entry);
}

void FriendsService::onCanceledFriend(const server::Result& result) {
    const auto* record = result.get<UserBasicContract>();
    const std::string id = record && record->globalUserId ? *record->globalUserId : std::string();
    const auto& me = services_.me;
    if (const auto entry = me->getFriendByGlobalUserId(id)) {
        me->deleteFriend(entry);
    }
    // Runs whether or not a friend was found: someone who withdraws a request the player has not
    // answered may be in no list, yet still have a notification showing.
    services_.notifications->removeAskOurFriendship(id);
}

}  // namespace qx
