/*
 * Holds what a user has achieved, received and collected, in three models that also act as
 * listeners for their own requests. The small structs carry the data of those requests and of the
 * events raised after a change. They are filled by position in braces, so reordering their fields
 * means changing the places that build them. Each model hands out shared objects and a reference
 * to its live list, so callers see later changes, and iterators into that list must not be kept
 * across a load or destroy.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "users/UserListeners.h"
#include "users/UserSubModel.h"
#include "users/rewards/AchievementsBundle.h"
#include "users/rewards/CollectionModel.h"
#include "users/rewards/UserGiftItemModel.h"

namespace qx {

struct CollectionItemPrizeContract;

// {gift, user, listener} of "send_gift".
struct SendGiftData {
    // The owner of the gifts model that sends the request.
    std::shared_ptr<UserBaseModel> user;
    std::shared_ptr<UserGiftItemModel> gift;
    // The gifts model itself; the shared pointer keeps it alive for as long as this data exists.
    std::shared_ptr<ISendGiftListener> listener;
};
// {gift} of "on_gift_added".
struct GiftData {
    std::shared_ptr<UserGiftItemModel> gift;
};
// {listener, collectionModel} of "on_exchange_collections".
struct ExchangeCollectionData {
    // The collections model itself, which is told of success or failure through its two exchange
    // handlers.
    std::shared_ptr<IExchangeCollectionListener> listener;
    std::shared_ptr<CollectionModel> collectionModel;
};
// {collectionModel, collectionItemModel} of the won-item announcements.
struct CollectionItemData {
    std::shared_ptr<CollectionModel> collectionModel;
    // Null when the event says that the whole collection is full, so a handler must test it before
    // use.
    std::shared_ptr<CollectionItemModel> collectionItemModel;
};
// {id} of "on_exchange_collections_complete".
struct CollectionIdData {
    // Id of the exchanged collection. The matching error event carries the collection pointer
    // instead of this struct.
    std::int32_t id = 0;
};
// {prevAchievement} of "on_user_new_achievement".
struct NewAchievementData {
    // The level just completed: the one before the new current level, or the last one when no goal
    // is left.
    std::shared_ptr<AchievementModel> prevAchievement;
};

// The user's achievement bundles.
class UserAchievements final : public UserSubModel,
                               public IGetUserAchievementsListener,
                               public std::enable_shared_from_this<UserAchievements> {
public:
    static constexpr const char* INVALID_DATA = "Invalid user achievements data";

    // The object must be owned by a shared_ptr before getAchievements is called, because that uses
    // shared_from_this.
    UserAchievements(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    void getAchievements();
    void onGetUserAchievementsComplete(const std::vector<std::shared_ptr<AchievementsBundle>>* list) override;
    void onGetUserAchievementsError(const Error& error) override;
    // Applies a progress push; at most one announcement per call.
    void changeProgress(const std::string& type, double newProgress, double gain);
    // Returns null for an unknown type, which changeProgress turns into an error.
    std::shared_ptr<AchievementsBundle> getAchievementsBundleByType(const std::string& type) const;
    std::shared_ptr<AchievementsBundle> getAchievementsBundleById(std::int32_t id) const;
    // The list without the types the sign-in realm does not offer; the given list is untouched.
    static std::vector<std::shared_ptr<AchievementsBundle>> filterAchievements(
        const std::vector<std::shared_ptr<AchievementsBundle>>& list, const std::string& realm);
    const std::vector<std::shared_ptr<AchievementsBundle>>& achievementsBundle() const { return list_; }
    bool isReady() const { return isReady_; }

    void destroy() override;

private:
    std::vector<std::shared_ptr<AchievementsBundle>> list_;
    // Passed to startLoad and cleared by both reply handlers, so a load that ends either way
    // leaves it false.
    bool inFlight_ = false;
    // Becomes true at the first successful load and stays true when a later one fails.
    bool isReady_ = false;
};

// The gifts the user received.
class UserGiftsModel final : public UserSubModel,
                             public IGetUserGiftsListener,
                             public ISendGiftListener,
                             public IAcceptGiftListener,
                             public std::enable_shared_from_this<UserGiftsModel> {
public:
    static constexpr const char* INVALID_RESULT = "Invalid gifts result";

    UserGiftsModel(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    void getGifts();
    void onGetUserGiftsComplete(const std::vector<std::shared_ptr<UserGiftItemModel>>* list) override;
    void onGetUserGiftsError(const Error& error) override;
    void sendGift(const std::shared_ptr<UserGiftItemModel>& gift);
    // Goes through addGift, so a null gift or an id already in the list throws out of this
    // callback.
    void onSendGiftComplete(const std::shared_ptr<UserGiftItemModel>& gift) override { addGift(gift); }
    // Has the same effect as a completed send: the gift joins the list and ON_GIFT_ADDED is
    // raised.
    void onAcceptGift(const std::shared_ptr<UserGiftItemModel>& gift) override { addGift(gift); }
    void subscribeOnAcceptGift();
    // Throws "Gift already added" for an id the list holds.
    void addGift(const std::shared_ptr<UserGiftItemModel>& gift);
    // Throws "User gift for delete is not found" for a gift not in the list.
    void deleteGift(const std::shared_ptr<UserGiftItemModel>& gift);
    std::shared_ptr<UserGiftItemModel> getGiftById(std::int64_t id) const;
    bool isUserGift(const std::shared_ptr<UserGiftItemModel>& gift) const;
    // The live list, not a copy: addGift and deleteGift can invalidate iterators into it, so copy
    // it before changing gifts in a loop.
    const std::vector<std::shared_ptr<UserGiftItemModel>>& gifts() const { return list_; }
    bool isReady() const { return isReady_; }

    void destroy() override;

private:
    std::vector<std::shared_ptr<UserGiftItemModel>> list_;
    bool inFlight_ = false;
    bool isReady_ = false;
};

// The user's collections.
class UserCollectionsModel final : public UserSubModel,
                                   public IGetUserCollectionsListener,
                                   public IExchangeCollectionListener,
                                   public std::enable_shared_from_this<UserCollectionsModel> {
public:
    UserCollectionsModel(inject::Injector& injector, UserBaseModel* owner) : UserSubModel(injector, owner) {}

    void getCollections();
    void onGetUserCollectionsComplete(const std::vector<std::shared_ptr<CollectionModel>>* list) override;
    void onGetUserCollectionsError(const Error& error) override;
    // Throws "Collection is not full" for a collection with an item missing.
    void exchangeCollection(const std::shared_ptr<CollectionModel>& collection);
    // Changes the collection it is given, without looking it up in the list; the pointer must not
    // be null.
    void onExchangeCollectionComplete(const std::shared_ptr<CollectionModel>& collection) override;
    // Takes no items away, so the collection stays as it was and can be offered again.
    void onExchangeCollectionError(const std::shared_ptr<CollectionModel>& collection) override;
    // Both ids must be known, or it throws before any count changes.
    void addCollectionItem(std::int32_t collectionId, std::int32_t itemId);
    std::shared_ptr<CollectionModel> getCollectionById(std::int32_t id) const;
    const std::vector<std::shared_ptr<CollectionModel>>& collections() const { return list_; }
    bool isReady() const { return isReady_; }

    void destroy() override;

private:
    // Shares its collections with the list given at load, so a changed item amount shows through
    // both.
    std::vector<std::shared_ptr<CollectionModel>> list_;
    bool inFlight_ = false;
    bool isReady_ = false;
};

}  // namespace qx
