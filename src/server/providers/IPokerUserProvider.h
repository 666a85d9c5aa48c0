#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/provider/IProvider.h"

namespace qx::server {

// The user service: own user, profiles, ratings, friends, gifts, respects,
// achievements, collections, levels, bonuses, currencies, VIP, notifications,
// the version check; the session notices (pushes 3, 29, 31); the topics "rooms"
// and "LobbyTables". Destination "poker_user_provider".
class IPokerUserProvider : public virtual IProvider {
public:
    // Own user, profiles and ratings.
    // "version" only above 0; "referSocialId" only when it holds more than blanks;
    // "email" always, null when none.
    virtual IRequestBuilder& getMyUserInfo(const std::string& socialNetType, bool isMobile,
                                           const std::string& mobileOS, std::int32_t version,
                                           const std::optional<std::string>& referSocialId = std::nullopt,
                                           const std::optional<std::string>& email = std::nullopt) = 0;
    // user: the social profile record as its JSON object.
    virtual IRequestBuilder& updateSocialProfile(const nlohmann::json& user) = 0;
    virtual IRequestBuilder& getUserProfile(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getUserStatistics() = 0;
    virtual IRequestBuilder& getUserAvatar(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getUsersAvatarList(const std::string& globalUserIds) = 0;
    virtual IRequestBuilder& getTopUserInfo(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& unlockUserSocial(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& changeNickname(const std::string& newNickName) = 0;
    virtual IRequestBuilder& changeAnonymity(bool anonymous) = 0;
    virtual IRequestBuilder& getTop(std::int32_t topId) = 0;
    virtual IRequestBuilder& joinSocialGroup() = 0;
    virtual IRequestBuilder& getTutorialGUIDs(std::uint32_t count) = 0;
    virtual IRequestBuilder& updateTutorialStep(std::int32_t tutorialStep) = 0;

    // Friends.
    virtual IRequestBuilder& updateSocialFriends(const std::vector<std::string>& friendsSocialIds) = 0;
    virtual IRequestBuilder& getSocialFriendsGlobalIds() = 0;
    virtual IRequestBuilder& getPokerFriendsGlobalIds() = 0;
    virtual IRequestBuilder& askForFriendship(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& acceptFriendship(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& declineFriendship(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& cancelFriendship(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                                     const std::string& socialNetType) = 0;
    virtual IRequestBuilder& sendFriendInvitation(std::int32_t version, const std::string& userId,
                                                  const std::string& message) = 0;

    // Gifts.
    virtual IRequestBuilder& getPresentsConfig() = 0;
    virtual IRequestBuilder& getUserPresents(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& sendPresent(const std::string& targetUserId, std::int32_t giftId,
                                         const std::string& message, std::int32_t visibilityType) = 0;
    virtual IRequestBuilder& sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                                const std::string& description, double visibilityType) = 0;
    virtual IRequestBuilder& deletePresent(const std::vector<std::int64_t>& giftIds) = 0;

    // Respects.
    virtual IRequestBuilder& getRespectStarConfig() = 0;
    virtual IRequestBuilder& getUserRespects(const std::string& globalUserId,
                                             const std::string& targetUserId) = 0;
    virtual IRequestBuilder& getAvailableRespects(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& sendRespect(const std::string& globalUserId, const std::string& receiverId) = 0;
    virtual IRequestBuilder& buyRespects(std::int32_t amount, const std::string& globalUserId) = 0;

    // Achievements, collections and levels.
    virtual IRequestBuilder& getAchievementsConfig() = 0;
    virtual IRequestBuilder& getUserAchievements(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getCollectionsConfig() = 0;
    virtual IRequestBuilder& getUserCollections(const std::string& targetUserId) = 0;
    virtual IRequestBuilder& exchangeCollectionToCurrency(std::int32_t collectionId) = 0;
    virtual IRequestBuilder& getLevelsConfig() = 0;

    // Bonuses, wheel of fortune and awards.
    virtual IRequestBuilder& getBonusConfig(const std::string& name) = 0;
    virtual IRequestBuilder& collectBonus(const std::string& name) = 0;
    virtual IRequestBuilder& getWheelOfFortunePrizes(const std::string& type) = 0;
    virtual IRequestBuilder& wheelSpin(const std::string& type) = 0;
    virtual IRequestBuilder& getAwardInfo() = 0;
    virtual IRequestBuilder& awardUserForReview(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getWallPostConfig() = 0;
    virtual IRequestBuilder& obtainWallPostAward(const std::string& type) = 0;

    // Currencies and VIP.
    virtual IRequestBuilder& getUserCurrencies(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) = 0;
    virtual IRequestBuilder& sendUserCurrency(const std::string& userId, std::int32_t currencyId) = 0;
    virtual IRequestBuilder& getVIPOffersList() = 0;
    virtual IRequestBuilder& becomeVIP(std::int32_t offerId, std::uint32_t currencyId) = 0;

    // Warnings, notifications and the push token.
    virtual IRequestBuilder& sendUserWarning(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& sendUserNoFaceWarning(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& getMissedNotifications() = 0;
    virtual IRequestBuilder& deleteNotification(std::int32_t notificationId) = 0;
    virtual IRequestBuilder& updateToken(const std::string& socialNetType, const std::string& tokenMobile,
                                         const std::string& mobileOS) = 0;

    // Application, configuration and reports.
    virtual IRequestBuilder& getMobileVersion() = 0;
    virtual IRequestBuilder& getConfig() = 0;
    virtual IRequestBuilder& getServerTime() = 0;
    virtual IRequestBuilder& getMobileAssetsConfig(const std::string& subDirectory) = 0;
    virtual IRequestBuilder& getMobileAsset(const std::string& subDirectory, const std::string& filePath) = 0;
    virtual IRequestBuilder& recordLog(const std::string& globalUserId, const std::string& log) = 0;
    virtual IRequestBuilder& updateUserResults(std::int32_t results, const std::string& locale) = 0;
    virtual IRequestBuilder& differentReview(const std::string& event, const std::string& country,
                                             const std::string& ipAddress) = 0;

    // Pushes, none on a topic. Replayed by their callers (fromCache): 14, 19, 38, 41.
    virtual IListenerBuilder& acceptGiftListener() = 0;                   // 1
    virtual IListenerBuilder& currencyUpdateListener() = 0;               // 2
    virtual IListenerBuilder& userBannedListener() = 0;                   // 3
    virtual IListenerBuilder& getCollectionItemListener() = 0;            // 6
    virtual IListenerBuilder& comingFriendListener() = 0;                 // 7
    virtual IListenerBuilder& invitingFriendListener() = 0;               // 8
    virtual IListenerBuilder& canceledFriendListener() = 0;               // 9
    virtual IListenerBuilder& ourSocialProfileUnlockedListener() = 0;     // 11
    virtual IListenerBuilder& friendsInstallAppListener() = 0;            // 12
    virtual IListenerBuilder& achievementProgressListener() = 0;          // 14
    virtual IListenerBuilder& levelProgressListener() = 0;                // 15
    virtual IListenerBuilder& friendOnlineChangeListener() = 0;           // 17
    virtual IListenerBuilder& VIPModelUpdateListener() = 0;               // 18
    virtual IListenerBuilder& onNotificationBonusListener() = 0;          // 19
    virtual IListenerBuilder& friendBoardChangeListener() = 0;            // 20
    virtual IListenerBuilder& availableRespectsUpdateListener() = 0;      // 21
    virtual IListenerBuilder& respectsUpdateListener() = 0;               // 22
    virtual IListenerBuilder& notificationVIPBonusListener() = 0;         // 23
    virtual IListenerBuilder& getCollectionFullListener() = 0;            // 26
    virtual IListenerBuilder& sngUserFinishTourneyListener() = 0;         // 28
    virtual IListenerBuilder& invalidSessionListener() = 0;               // 29
    virtual IListenerBuilder& onlineUsersListener() = 0;                  // 30
    virtual IListenerBuilder& technicalWorksListener() = 0;               // 31
    virtual IListenerBuilder& topPlaceReceivedListener() = 0;             // 32
    virtual IListenerBuilder& sngKnockoutPlayerByUsListener() = 0;        // 33
    virtual IListenerBuilder& sngRegistrationUpdateStatusListener() = 0;  // 34
    virtual IListenerBuilder& sngRegistrationUpdateUsersListener() = 0;   // 35
    virtual IListenerBuilder& warningVideoBanUserListener() = 0;          // 36
    virtual IListenerBuilder& newPrivateMessageListener() = 0;            // 37
    virtual IListenerBuilder& mobileInstallAward() = 0;                   // 38
    virtual IListenerBuilder& lobbyTablesListener() = 0;                  // 39
    virtual IListenerBuilder& slotProgressListener() = 0;                 // 40
    virtual IListenerBuilder& offerWallAwardListener() = 0;               // 41
    virtual IListenerBuilder& warningNoFaceVideoListener() = 0;           // 42

    // Topics.
    virtual ISubscribeBuilder& subscribeRoomUpdate() = 0;
    virtual ISubscribeBuilder& subscribeLobbyTables() = 0;
    virtual IUnSubscribeBuilder& unSubscribeLobbyTables() = 0;
};

}  // namespace qx::server
