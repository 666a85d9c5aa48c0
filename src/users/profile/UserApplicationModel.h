/*
 * Extends the common user model with what only the signed-in player has: a friends list, a video
 * ban, VIP access and requests to change the own identity. Much of the class is a thin front that
 * forwards to sub-models, so callers need not reach into them. It is also the listener for its own
 * nickname and anonymity requests, whose event data is declared after the class. The friends and
 * ban parts exist only between initialize and destroy.
 */
#pragma once

#include <memory>
#include <string>

#include "users/friends/UserFriendsModel.h"
#include "users/profile/BanVideoModel.h"
#include "users/profile/UserBaseModel.h"

namespace qx {

class CurrentDateTimeUtil;

// The signed-in player: one object for the whole run. Its own data is loaded at
// start-up, so several loads are answered at once; a logout empties and rebuilds
// its contents in place.
class UserApplicationModel final : public UserBaseModel,
                                   public IChangeNickNameListener,
                                   public IChangeAnonymityListener {
public:
    static constexpr int MIN_NICKNAME_LENGTH = 4;
    static constexpr int MAX_NICKNAME_LENGTH = 20;

    explicit UserApplicationModel(inject::Injector& injector);

    // Builds the friends and ban parts; the inline friend methods below dereference them without a
    // test, so this has to run first.
    void initialize() override;
    void destroy() override;

    void getAvatarModel() override;
    void getProfileModel() override;
    void getFullUserProfile() override;
    // This getter and the four after it answer at once when the data is ready and otherwise start
    // the base class's load.
    void getAchievements() override;
    void getGifts() override;
    void getCollections() override;
    void getCurrencies() override;
    void getRespects() override;
    // Refused for the own player.
    void unlockSocial() override;
    void askForFriendship() override;
    // The own player counts as online by definition, so a state set from outside is ignored.
    bool isOnline() const override { return true; }
    void setIsOnline(bool) override {}

    // Own profile and identity.
    void setProfileModel(const UserProfileContract* record) { profile().setProfileModel(record); }
    void changeNickName(const std::string& newNickName);
    void changeAnonymity(bool anonymous);
    // Called back when a nickname request completes; this is where the new name reaches the
    // profile.
    void onCompleteChangeNickName(const std::string& newNickName) override {
        profile().setNickName(newNickName);
    }
    void onChangeAnonymityComplete(bool anonymous) override { profile().setAllowOpenProfile(anonymous); }
    // Cleared by destroy, so it does not carry over a logout.
    bool isFirstGameSession() const { return isFirstGameSession_; }
    void setIsFirstGameSession(bool value) { isFirstGameSession_ = value; }
    bool freeNickChange() const { return freeNickChange_; }
    void setFreeNickChange(bool value) { freeNickChange_ = value; }

    // Updates the server pushes for the player; refusals are logged and swallowed.
    void addReputation(double gain);
    void updateAchievementsProgress(const std::string& type, double progress, double gain);
    void subscribeOnAcceptGift() { giftsModel().subscribeOnAcceptGift(); }
    void deleteGift(const std::shared_ptr<UserGiftItemModel>& gift);
    void exchangeCollection(const std::shared_ptr<CollectionModel>& collection);
    void onCollectionItem(std::int32_t collectionId, std::int32_t itemId);
    void setVipModel(const UserVIPContract& record);
    void updateVipModel(const UserVIPContract& record);
    void updateCurrency(std::int32_t id, double amount);

    // VIP details.
    const std::string& vipEndDate() const { return vipModel().endDate(); }
    std::uint32_t availableProfileCount() const { return vipModel().availableProfileCount(); }
    void setAvailableProfileCount(std::uint32_t value) { vipModel().setAvailableProfileCount(value); }
    bool availableProfileOpen() const { return vipModel().availableProfileOpen(); }
    // The caller should keep the returned connection: a sigc::connection does not disconnect when
    // it goes out of scope, so the callback stays attached until disconnect is called or the
    // signal goes.
    sigc::connection addUpdateVipListener(std::function<void()> callback) {
        return vipModel().updateVipStatusSignal().connect(std::move(callback));
    }
    void becomeVIP(std::int32_t offerId, std::int32_t currencyId);

    // Friends; the refusals of the list are logged and swallowed.
    void addSocialFriend(const std::shared_ptr<UserFriendModel>& entry);
    void addPokerFriend(const std::shared_ptr<UserFriendModel>& entry, bool confirmed);
    void deleteFriend(const std::shared_ptr<UserFriendModel>& entry);
    void cancelFriendship(const std::shared_ptr<UserBaseModel>& user);
    // Friendship is decided by global user id, so any model of the same user gives the same
    // answer.
    bool isUserFriend(const UserBaseModel& user) const { return friends_->isUserFriend(user.globalUserId()); }
    bool isUserSocialFriend(const UserBaseModel& user) const {
        return friends_->isUserSocialFriend(user.globalUserId());
    }
    bool isSittingFriendAtTable(std::int32_t tableId) const {
        return friends_->isSittingFriendAtTable(tableId);
    }
    std::shared_ptr<UserFriendModel> getFriendByGlobalUserId(const std::string& id) const {
        return friends_->getFriendByGlobalUserId(id);
    }
    // The reference must not be kept across a logout, because destroy releases the friends model.
    // friendsCopy returns a separate list, which suits a loop that adds or deletes friends.
    const UserFriendsModel::List& friends() const { return friends_->friends(); }
    UserFriendsModel::List friendsCopy() const { return friends_->friendsCopy(); }
    std::size_t friendsCount() const { return friends_->friendsCount(); }

    // Ban.
    bool bannedForVideoBoard() const;
    // Valid only between initialize and destroy; bannedForVideoBoard is the query that also copes
    // with a missing ban.
    BanVideoModel& banVideoModel() { return *ban_; }

private:
    // Owned here, and built with a pointer back to this player, so it must not outlive it.
    std::unique_ptr<UserFriendsModel> friends_;
    std::unique_ptr<BanVideoModel> ban_;
    // May be null, since it comes from tryGetInstance; bannedForVideoBoard then answers false.
    std::shared_ptr<CurrentDateTimeUtil> clock_;
    bool isFirstGameSession_ = false;
    bool freeNickChange_ = false;
};

// {newNickName, listener} of "on_user_change_nickname_request".
struct ChangeNickNameData {
    std::string newNickName;
    // Shares ownership with the player, so the answer can still be delivered after the sender has
    // returned.
    std::shared_ptr<IChangeNickNameListener> listener;
};
// {anonymous, listener} of "on_user_change_anonymity_request".
struct ChangeAnonymityData {
    // The value the profile will hold in allowOpenProfile once the change completes.
    bool anonymous = false;
    std::shared_ptr<IChangeAnonymityListener> listener;
};
// {offerId, currencyId} of "become_vip".
struct BecomeVIPData {
    std::int32_t offerId = 0;
    std::int32_t currencyId = 0;
};

}  // namespace qx
