/*
 * Loads a user's achievements, gifts and collections, then applies later changes to the loaded
 * lists. The three models share one load path: startLoad is given the model itself as listener,
 * and the complete or error handler clears inFlight_ and replies. Success also replaces the list
 * and sets isReady_, while a null list is turned into an error. Later changes edit the list or its
 * shared objects first and raise their event afterwards, so a handler that reads the model finds
 * the new state.
 */
#include "users/rewards/UserRewardsModels.h"

#include <algorithm>
#include <cmath>

#include "core/errors/ArgumentError.h"

namespace qx {

void UserAchievements::getAchievements() {
    startLoad(inFlight_, UserEvent::GET_USER_ACHIEVEMENTS,
              UserRequestData<IGetUserAchievementsListener>{nullptr, ownerId(), shared_from_this()});
}

void UserAchievements::onGetUserAchievementsComplete(
    const std::vector<std::shared_ptr<AchievementsBundle>>* list) {
    inFlight_ = false;
    // The error handler sends the reply for this case, so the return keeps a second, successful
    // reply from following it.
    if (list == nullptr) {
        onGetUserAchievementsError(Error(INVALID_DATA));
        return;
    }
    list_ = *list;
    // Set before the reply, so that a receiver asking isReady() already gets true.
    isReady_ = true;
    reply(UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_COMPLETE);
}

// Leaves list_ and isReady_ alone: after a failed reload the earlier list is still there.
void UserAchievements::onGetUserAchievementsError(const Error& error) {
    inFlight_ = false;
    logger().error("get user achievements error, globalUserId: {0}, error: {1}", ownerId(), error.what());
    reply(UserEvent::ON_USER_ACHIEVEMENTS_RESPONSE_ERROR);
}

void UserAchievements::changeProgress(const std::string& type, double newProgress, double gain) {
    // Comparisons with NaN are false, so a NaN gain would slip past the range test below, match no
    // level and look like a finished achievement.
    if (std::isnan(newProgress) || std::isnan(gain)) {
        throw ArgumentError("values is NaN");
    }
    const auto bundle = getAchievementsBundleByType(type);
    if (!bundle) {
        throw Error("Invalid achievement type: " + type);
    }
    // A push lower than the stored progress is out of date and is dropped without an error, before
    // its gain is looked at.
    if (bundle->progress() > newProgress) {
        return;
    }
    // The level before the push is worked out from the gain, not from the stored progress. A push
    // of 12 with gain 5 means the user stood at 7. A result of 0 is accepted, as in a first push
    // of 5 with gain 5.
    const double prevProgress = newProgress - gain;
    if (prevProgress < 0) {
        throw ArgumentError("prevProgress must be more than 0");
    }
    const auto levelBefore = bundle->getLevelAchievementByProgress(prevProgress);
    if (!levelBefore) {
        logger().debug("prev level achievement not found. All achievement are finished: {0}", type);
        return;
    }
    bundle->setProgress(newProgress);
    // Read after setProgress, because the current level follows from the stored progress. With
    // goals 10, 50 and 100, a push of 60 with gain 55 moves from the level of goal 10 to that of
    // goal 100, and only the level of goal 50 is announced.
    const auto current = bundle->getCurrentLevelAchievement();
    std::shared_ptr<AchievementModel> completed;
    // Relies on progressId rising along the list; a current level whose id is not higher counts as
    // no level gained.
    if (current && current->progressId > levelBefore->progressId) {
        completed = bundle->getPrevLevelAchievement();
    } else if (!current) {
        // No current level means this push passed the last goal. The list can't be empty here,
        // since levelBefore was found in it.
        completed = bundle->getLastLevelAchievement();
    }
    if (completed) {
        raise(UserEvent::ON_USER_NEW_ACHIEVEMENT, NewAchievementData{completed});
    }
}

std::shared_ptr<AchievementsBundle> UserAchievements::getAchievementsBundleByType(
    const std::string& type) const {
    for (const auto& b : list_) {
        if (b->type() == type) {
            return b;
        }
    }
    return nullptr;
}

std::shared_ptr<AchievementsBundle> UserAchievements::getAchievementsBundleById(std::int32_t id) const {
    for (const auto& b : list_) {
        if (b->id() == id) {
            return b;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<AchievementsBundle>> UserAchievements::filterAchievements(
    const std::vector<std::shared_ptr<AchievementsBundle>>& list, const std::string& realm) {
    // Types to leave out. A realm not named below leaves this empty, so the whole list is
    // returned.
    std::vector<std::string> left;
    if (realm == "GUEST" || realm == "GOOGLE_PLAY") {
        left = {"typeGroup", "typeCompanySoul"};
    } else if (realm == "FB_MOBILE") {
        left = {"typeGroup"};
    }
    std::vector<std::shared_ptr<AchievementsBundle>> out;
    for (const auto& b : list) {
        if (std::find(left.begin(), left.end(), b->type()) == left.end()) {
            // Only the pointer is copied: the result shares its bundles with the given list.
            out.push_back(b);
        }
    }
    return out;
}

void UserAchievements::destroy() {
    UserSubModel::destroy();
    list_.clear();
}

void UserGiftsModel::getGifts() {
    startLoad(inFlight_, UserEvent::GET_USER_GIFTS,
              UserRequestData<IGetUserGiftsListener>{nullptr, ownerId(), shared_from_this()});
}

void UserGiftsModel::onGetUserGiftsComplete(const std::vector<std::shared_ptr<UserGiftItemModel>>* list) {
    inFlight_ = false;
    if (list == nullptr) {
        // A refused answer still ends the load with a reply, so nobody waits for ever.
        onGetUserGiftsError(Error(INVALID_RESULT));
        return;
    }
    // Takes the list as it comes: the duplicate check on ids is made only in addGift.
    list_ = *list;
    isReady_ = true;
    reply(UserEvent::ON_USER_GIFTS_RESPONSE_COMPLETE);
}

void UserGiftsModel::onGetUserGiftsError(const Error& error) {
    inFlight_ = false;
    logger().error("get gifts error, globalUserId: {0}, message: {1}", ownerId(), error.what());
    reply(UserEvent::ON_USER_GIFTS_RESPONSE_ERROR);
}

void UserGiftsModel::sendGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    // The model passes itself as listener, and onSendGiftComplete then adds the gift it is given
    // to this list.
    dispatchRequest(UserEvent::SEND_GIFT, SendGiftData{ownerShared(), gift, shared_from_this()});
}

void UserGiftsModel::subscribeOnAcceptGift() {
    dispatchRequest(UserEvent::SUBSCRIBE_ON_ACCEPT_GIFT,
                    std::shared_ptr<IAcceptGiftListener>(shared_from_this()));
}

void UserGiftsModel::addGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    if (!gift) {
        throw Error("Invalid gift");
    }
    // Keeps ids unique among added gifts, since getGiftById returns the first match.
    if (getGiftById(gift->id())) {
        throw Error("Gift already added");
    }
    list_.push_back(gift);
    raise(UserEvent::ON_GIFT_ADDED, GiftData{gift});
}

void UserGiftsModel::deleteGift(const std::shared_ptr<UserGiftItemModel>& gift) {
    // Matches by pointer, not by id: a separate object with the same id is not found and leads to
    // the throw.
    const auto it = std::find(list_.begin(), list_.end(), gift);
    if (!gift || it == list_.end()) {
        throw Error("User gift for delete is not found");
    }
    // Erased before the event and the request go out, so code reacting to either no longer finds
    // the gift in the list.
    list_.erase(it);
    raise(UserEvent::DELETE_USER_GIFT, gift);
    dispatchRequest(UserEvent::DELETE_USER_GIFT, gift);
}

std::shared_ptr<UserGiftItemModel> UserGiftsModel::getGiftById(std::int64_t id) const {
    for (const auto& g : list_) {
        if (g->id() == id) {
            return g;
        }
    }
    return nullptr;
}

// True only for the very object in the list; use getGiftById to test for an id.
bool UserGiftsModel::isUserGift(const std::shared_ptr<UserGiftItemModel>& gift) const {
    return std::find(list_.begin(), list_.end(), gift) != list_.end();
}

void UserGiftsModel::destroy() {
    UserSubModel::destroy();
    list_.clear();
}

void UserCollectionsModel::getCollections() {
    startLoad(inFlight_, UserEvent::GET_USER_COLLECTIONS,
              UserRequestData<IGetUserCollectionsListener>{ownerShared(), ownerId(), shared_from_this()});
}

void UserCollectionsModel::onGetUserCollectionsComplete(
    const std::vector<std::shared_ptr<CollectionModel>>* list) {
    inFlight_ = false;
    if (list == nullptr) {
        onGetUserCollectionsError(Error("Invalid collections result"));
        return;
    }
    list_ = *list;
    isReady_ = true;
    reply(UserEvent::ON_USER_COLLECTIONS_RESPONSE_COMPLETE);
}

void UserCollectionsModel::onGetUserCollectionsError(const Error& error) {
    inFlight_ = false;
    logger().error("get collections error, globalUserId: {0}, message: {1}", ownerId(), error.what());
    reply(UserEvent::ON_USER_COLLECTIONS_RESPONSE_ERROR);
}

void UserCollectionsModel::exchangeCollection(const std::shared_ptr<CollectionModel>& collection) {
    // The null test must come first, as the second half dereferences the pointer. No item is taken
    // here; that waits for onExchangeCollectionComplete.
    if (!collection || !collection->isAllCollected()) {
        throw Error("Collection is not full");
    }
    dispatchRequest(UserEvent::ON_EXCHANGE_COLLECTIONS,
                    ExchangeCollectionData{shared_from_this(), collection});
}

void UserCollectionsModel::onExchangeCollectionComplete(const std::shared_ptr<CollectionModel>& collection) {
    for (const auto& item : collection->items()) {
        // Takes one of each item, so amounts 3, 1 and 2 become 2, 0 and 1. The guard is needed
        // because removeOne throws at 0, which would stop the loop halfway.
        if (item->amount() > 0) {
            item->removeOne();
        }
    }
    raise(UserEvent::ON_EXCHANGE_COLLECTIONS_COMPLETE, CollectionIdData{collection->id()});
}

void UserCollectionsModel::onExchangeCollectionError(const std::shared_ptr<CollectionModel>& collection) {
    raise(UserEvent::ON_EXCHANGE_COLLECTIONS_ERROR, collection);
}

void UserCollectionsModel::addCollectionItem(std::int32_t collectionId, std::int32_t itemId) {
    const auto collection = getCollectionById(collectionId);
    if (!collection) {
        throw Error("Collection id is not valid: " + std::to_string(collectionId));
    }
    const auto item = collection->getCollectionItemById(itemId);
    if (!item) {
        throw Error("User collectionModel item id is not valid: " + std::to_string(itemId));
    }
    item->addOne();
    raise(UserEvent::ON_COLLECTION_ITEM_ADDED, CollectionItemData{collection, item});
    // Checked after the count has gone up, so the item that fills the last gap raises both events,
    // the added one first. The second carries no item, as it concerns the whole collection.
    if (collection->isAllCollected()) {
        raise(UserEvent::ON_COLLECTION_FULL_COMPLETED, CollectionItemData{collection, nullptr});
    }
}

std::shared_ptr<CollectionModel> UserCollectionsModel::getCollectionById(std::int32_t id) const {
    for (const auto& c : list_) {
        if (c->id() == id) {
            return c;
        }
    }
    return nullptr;
}

void UserCollectionsModel::destroy() {
    // The base is torn down before the list is dropped. Collections that others still hold through
    // a shared pointer live on.
    UserSubModel::destroy();
    list_.clear();
}

}  // namespace qx
