/*
 * Answers loads for the signed-in player from data already held and passes changes on to the
 * sub-models that keep them. A load getter dispatches its completion event on the model itself, or
 * falls back to the base class when it finds the data not ready. Requests go out through
 * eventDispatcher() instead, and a new nickname or anonymity flag is stored only when the listener
 * sent with the request is called. Updates to the sub-models and the friends list run in try
 * blocks, so a std::exception ends in the log and does not reach the caller.
 */
#include "users/profile/UserApplicationModel.h"

#include <stdexcept>

#include "core/time/CurrentDateTimeUtil.h"

namespace qx {

UserApplicationModel::UserApplicationModel(inject::Injector& injector) : UserBaseModel(injector) {}

// The base is set up first; the friends model is then built with a pointer to this player and gets
// its own injection. Run after destroy, this gives the same instance new parts, so pointers to the
// player held elsewhere stay valid.
void UserApplicationModel::initialize() {
    UserBaseModel::initialize();
    friends_ = std::make_unique<UserFriendsModel>(injector(), this);
    injector().injectInto(*friends_);
    ban_ = std::make_unique<BanVideoModel>();
    clock_ = injector().tryGetInstance<CurrentDateTimeUtil>();
}

void UserApplicationModel::destroy() {
    UserBaseModel::destroy();
    // The test allows for a player that was never initialized or is already emptied. From here
    // until the next initialize friends_ and ban_ are null, and the friend methods must not be
    // called.
    if (friends_) {
        friends_->destroy();
        friends_.reset();
    }
    ban_.reset();
    isFirstGameSession_ = false;
}

// No request is made: the event goes out before the call returns, so a caller must already be
// listening.
void UserApplicationModel::getAvatarModel() {
    dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USER_AVATAR_MODEL_RESULT);
}

void UserApplicationModel::getProfileModel() {
    dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_USER_PROFILE_MODEL_RESULT);
}

void UserApplicationModel::getFullUserProfile() {
    dispatchEventClassWith<UserEvent>(UserEvent::ON_GET_FULL_USER_PROFILE_RESULT);
}

// Ready data is answered within the call, anything else takes the base class's load. Callers
// should therefore listen first and not count on the answer coming later.
void UserApplicationModel::getAchievements() {
    if (achievementsModel().isReady()) {
        dispatchEventClassWith<UserEvent>(UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_COMPLETE);
    } else {
        UserBaseModel::getAchievements();
    }
}

void UserApplicationModel::getGifts() {
    if (giftsModel().isReady()) {
        dispatchEventClassWith<UserEvent>(UserEvent::ON_USER_GIFTS_RESPONSE_COMPLETE);
    } else {
        UserBaseModel::getGifts();
    }
}

void UserApplicationModel::getCollections() {
    if (collectionsModel().isReady()) {
        dispatchEventClassWith<UserEvent>(UserEvent::ON_USER_COLLECTIONS_RESPONSE_COMPLETE);
    } else {
        UserBaseModel::getCollections();
    }
}

void UserApplicationModel::getCurrencies() {
    if (currenciesModel().isReady()) {
        dispatchEventClassWith<UserEvent>(UserEvent::ON_USER_CURRENCIES_RESPONSE_COMPLETE);
    } else {
        UserBaseModel::getCurrencies();
    }
}

// Readiness is asked of the model itself here, not of a sub-model as in the getters above.
void UserApplicationModel::getRespects() {
    if (isReadyRespects()) {
        dispatchEventClassWith<UserEvent>(UserEvent::ON_USER_RESPECTS_RESPONSE_COMPLETE);
    } else {
        UserBaseModel::getRespects();
    }
}

// Throws where other users would be asked, and dispatches no error event, so a caller has to rule
// out the own player first.
void UserApplicationModel::unlockSocial() {
    throw Error("Unlock my user model!!!");
}

void UserApplicationModel::askForFriendship() {
    throw Error("askForFriendship error. This is my user");
}

void UserApplicationModel::changeNickName(const std::string& newNickName) {
    // An unchanged name sends no request, so the listener is not called either.
    if (newNickName == nickName()) {
        return;
    }
    // The listener uses shared_ptr's aliasing constructor: it points at this object's listener
    // interface but shares ownership with shared(), so the player stays alive as long as the
    // request data does.
    eventDispatcher().dispatchEventClassWith<UserEvent>(
        UserEvent::ON_USER_CHANGE_NICKNAME_REQUEST,
        ChangeNickNameData{newNickName, std::shared_ptr<IChangeNickNameListener>(shared(), this)});
}

void UserApplicationModel::changeAnonymity(bool anonymous) {
    // The flag is compared with allowOpenProfile as it stands, and onChangeAnonymityComplete
    // stores it the same way: while allowOpenProfile is true, passing true does nothing and
    // passing false sends a request.
    if (anonymous == profile().allowOpenProfile()) {
        return;
    }
    eventDispatcher().dispatchEventClassWith<UserEvent>(
        UserEvent::ON_USER_CHANGE_ANONYMITY_REQUEST,
        ChangeAnonymityData{anonymous, std::shared_ptr<IChangeAnonymityListener>(shared(), this)});
}

void UserApplicationModel::addReputation(double gain) {
    try {
        profile().addReputation(gain);
    } catch (const std::exception& e) {
        logger().error("add reputation error: {0}, gain: {1}", e.what(), gain);
    }
}

void UserApplicationModel::updateAchievementsProgress(const std::string& type, double progress, double gain) {
    try {
        achievementsModel().changeProgress(type, progress, gain);
    } catch (const std::exception& e) {
        logger().error("achievement progress update, error: {0}, contract: {1}", e.what(),
                       type + " " + StringUtil::numberText(progress) + " " + StringUtil::numberText(gain));
    }
}

void UserApplicationModel::deleteGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    try {
        giftsModel().deleteGift(gift);
    } catch (const std::exception& e) {
        // The gift may be null here, in which case id 0 is logged.
        logger().error("deleteGift error: {0}, giftModel: {1}", e.what(), gift ? gift->id() : 0);
    }
}

void UserApplicationModel::exchangeCollection(const std::shared_ptr<CollectionModel>& collection) {
    try {
        collectionsModel().exchangeCollection(collection);
    } catch (const std::exception& e) {
        logger().error("exchange collection error: {0}, collectionModel: {1}", e.what(),
                       collection ? collection->id() : 0);
    }
}

void UserApplicationModel::onCollectionItem(std::int32_t collectionId, std::int32_t itemId) {
    try {
        collectionsModel().addCollectionItem(collectionId, itemId);
    } catch (const std::exception& e) {
        // For collection 7 and item 3 the logged contract reads 7/3.
        logger().error("add collection item error, globalUserId: {0}, error: {1}, contract: {2}",
                       globalUserId(), e.what(), std::to_string(collectionId) + "/" + std::to_string(itemId));
    }
}

void UserApplicationModel::setVipModel(const UserVIPContract& record) {
    try {
        vipModel().setVipModel(record);
    } catch (const std::exception& e) {
        logger().error("set vip error: {0}: contract: {1}", e.what(), record);
    }
}

void UserApplicationModel::updateVipModel(const UserVIPContract& record) {
    try {
        vipModel().updateModel(record);
    } catch (const std::exception& e) {
        logger().error("update vip error: {0}: contract: {1}", e.what(), record);
    }
}

void UserApplicationModel::updateCurrency(std::int32_t id, double amount) {
    try {
        currenciesModel().update(id, amount);
    } catch (const std::exception& e) {
        logger().error("update currency error: {0}, id: {1}, amount: {2}", e.what(), id, amount);
    }
}

// Changes nothing in the model; the two ids just travel with the event.
void UserApplicationModel::becomeVIP(std::int32_t offerId, std::int32_t currencyId) {
    eventDispatcher().dispatchEventClassWith<UserEvent>(UserEvent::BECOME_VIP,
                                                        BecomeVIPData{offerId, currencyId});
}

void UserApplicationModel::addSocialFriend(const std::shared_ptr<UserFriendModel>& entry) {
    try {
        friends_->addSocialFriend(entry);
    } catch (const std::exception& e) {
        logger().error("addSocialFriend error: {0}, user: {1}", e.what(), entry ? entry->globalUserId() : "");
    }
}

void UserApplicationModel::addPokerFriend(const std::shared_ptr<UserFriendModel>& entry, bool confirmed) {
    try {
        friends_->addPokerFriend(entry, confirmed);
    } catch (const std::exception& e) {
        logger().error("addPokerFriend error: {0}, user: {1}, confirmed: {2}", e.what(),
                       entry ? entry->globalUserId() : "", confirmed);
    }
}

void UserApplicationModel::deleteFriend(const std::shared_ptr<UserFriendModel>& entry) {
    try {
        friends_->deleteFriend(entry);
    } catch (const std::exception& e) {
        logger().error("deleteFriend error: {0}, user: {1}", e.what(), entry ? entry->globalUserId() : "");
    }
}

void UserApplicationModel::cancelFriendship(const std::shared_ptr<UserBaseModel>& user) {
    try {
        // Takes a plain user, not a friend entry, and hands the id over separately; a null user
        // gives an empty id.
        friends_->cancelFriendship(user, user ? user->globalUserId() : std::string());
    } catch (const std::exception& e) {
        logger().error("cancelFriendship error: {0}, user: {1}", e.what(), user ? user->globalUserId() : "");
    }
}

bool UserApplicationModel::bannedForVideoBoard() const {
    // Without an end date or a synchronized clock the answer is false, so the player counts as not
    // banned until the server time is known.
    if (!ban_ || !ban_->tillDate || !clock_ || !clock_->isSynchronized()) {
        return false;
    }
    return ban_->isBanned(clock_->getServerDateTime());
}

}  // namespace qx
