/*
 * Callback interfaces through which a load or a user action hands its outcome back, so the sender
 * needs no knowledge of the concrete receiver. The currency load shows the path: a model puts
 * itself as listener into the request's event data, the command takes it out and calls it when the
 * answer is there. Lists and records come as pointers to const, so a receiver reads them and
 * copies what it wants to keep.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/errors/Error.h"
#include "users/records/UserContracts.h"

namespace qx {

// Forward declarations are enough here, since these types appear only behind pointers, references
// and template arguments. An implementation that reads a list's elements includes the full type
// itself.
struct Currency;
class AchievementsBundle;
class CollectionModel;
class UserGiftItemModel;

// What the load commands call back when they end; each exactly once per load.

class IGetUserAvatarListener {
public:
    // Virtual, so that an implementation can be destroyed through a pointer to its interface; the
    // same holds for the other interfaces below.
    virtual ~IGetUserAvatarListener() = default;
    virtual void onGetUserAvatarComplete(const UserAvatarContract* record) = 0;
    virtual void onGetUserAvatarError(const Error& error) = 0;
};

class IGetUserProfileListener {
public:
    virtual ~IGetUserProfileListener() = default;
    virtual void onGetUserProfileComplete(const UserProfileContract* record) = 0;
    // Social attributes arrive by their own callback, separate from the profile record, so an
    // implementation has to cope with either one alone.
    virtual void onGetSocialAttributesComplete(const SocialAttributesContract* attributes) = 0;
    virtual void onGetUserProfileError(const Error& error) = 0;
};

class IGetFullUserProfileListener {
public:
    virtual ~IGetFullUserProfileListener() = default;
    // Carries no data: the receiver learns only that the load has ended.
    virtual void onGetFullUserProfileComplete() = 0;
    virtual void onGetFullUserProfileError(const Error& error) = 0;
};

class IUnlockUserSocialListener {
public:
    virtual ~IUnlockUserSocialListener() = default;
    virtual void onUnlockSocialComplete(const SocialAttributesContract* attributes) = 0;
    virtual void onUnlockSocialError(const Error& error) = 0;
    // The two getters run the other way: the sender asks the listener whom the unlock is for. They
    // return references, so the strings must live in the implementation and not in a temporary.
    virtual const std::string& globalUserId() const = 0;
    virtual const std::string& nickName() const = 0;
};

class IGetUserCurrencyListener {
public:
    virtual ~IGetUserCurrencyListener() = default;
    // nullptr: the answer held no list.
    virtual void onGetUserCurrencyComplete(const std::vector<Currency>* currencies) = 0;
    virtual void onGetUserCurrencyError(const Error& error) = 0;
};

class IGetUserRespectsListener {
public:
    virtual ~IGetUserRespectsListener() = default;
    // UserRespectsModel checks the amount itself: NaN or a negative number is turned into its
    // error path.
    virtual void onGetUserRespectsComplete(double amount) = 0;
    virtual void onGetUserRespectsError(const Error& error) = 0;
};

class IGetUserAvailableRespectsListener {
public:
    virtual ~IGetUserAvailableRespectsListener() = default;
    virtual void onGetUserAvailableRespectsComplete(double amount) = 0;
    virtual void onGetUserAvailableRespectsError(const Error& error) = 0;
};

class IGetUserAchievementsListener {
public:
    virtual ~IGetUserAchievementsListener() = default;
    virtual void onGetUserAchievementsComplete(
        const std::vector<std::shared_ptr<AchievementsBundle>>* list) = 0;
    virtual void onGetUserAchievementsError(const Error& error) = 0;
};

class IGetUserGiftsListener {
public:
    virtual ~IGetUserGiftsListener() = default;
    virtual void onGetUserGiftsComplete(const std::vector<std::shared_ptr<UserGiftItemModel>>* list) = 0;
    virtual void onGetUserGiftsError(const Error& error) = 0;
};

// Has only a success callback; a failed sending is not told through this interface.
class ISendGiftListener {
public:
    virtual ~ISendGiftListener() = default;
    virtual void onSendGiftComplete(const std::shared_ptr<UserGiftItemModel>& gift) = 0;
};

class IAcceptGiftListener {
public:
    virtual ~IAcceptGiftListener() = default;
    virtual void onAcceptGift(const std::shared_ptr<UserGiftItemModel>& gift) = 0;
};

class IGetUserCollectionsListener {
public:
    virtual ~IGetUserCollectionsListener() = default;
    virtual void onGetUserCollectionsComplete(const std::vector<std::shared_ptr<CollectionModel>>* list) = 0;
    virtual void onGetUserCollectionsError(const Error& error) = 0;
};

class IExchangeCollectionListener {
public:
    virtual ~IExchangeCollectionListener() = default;
    virtual void onExchangeCollectionComplete(const std::shared_ptr<CollectionModel>& collection) = 0;
    // The failure hands back the collection instead of an Error, so the receiver knows which
    // exchange failed but not why.
    virtual void onExchangeCollectionError(const std::shared_ptr<CollectionModel>& collection) = 0;
};

class IChangeNickNameListener {
public:
    virtual ~IChangeNickNameListener() = default;
    virtual void onCompleteChangeNickName(const std::string& newNickName) = 0;
};

class IChangeAnonymityListener {
public:
    virtual ~IChangeAnonymityListener() = default;
    virtual void onChangeAnonymityComplete(bool anonymous) = 0;
};

}  // namespace qx
