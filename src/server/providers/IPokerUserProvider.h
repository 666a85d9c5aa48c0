/*
 * Gathers what concerns a user outside the table: requests fetch or change data, listeners receive
 * numbered pushes, and two topics have subscription builders. A request and a related push are
 * independent builders, so asking for currencies does not by itself listen for later changes. Push
 * numbers count within one provider: 1 is an accepted gift here, but a player update in the game
 * provider and obtained currency in billing. Ids come as text, 32-bit or 64-bit numbers depending
 * on the method, so check each signature before passing one on.
 */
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
    virtual RequestBuilder getMyUserInfo(const std::string& socialNetType, bool isMobile,
                                         const std::string& mobileOS, std::int32_t version,
                                         const std::optional<std::string>& referSocialId = std::nullopt,
                                         const std::optional<std::string>& email = std::nullopt) = 0;
    // user: the social profile record as its JSON object.
    virtual RequestBuilder updateSocialProfile(const nlohmann::json& user) = 0;
    virtual RequestBuilder getUserProfile(const std::string& globalUserId) = 0;
    // Has no user id parameter, so a caller cannot pick whose statistics to ask for;
    // getUserProfile does take one.
    virtual RequestBuilder getUserStatistics() = 0;
    virtual RequestBuilder getUserAvatar(const std::string& globalUserId) = 0;
    // The ids come already packed into one string, unlike updateSocialFriends, which takes a
    // vector.
    virtual RequestBuilder getUsersAvatarList(const std::string& globalUserIds) = 0;
    virtual RequestBuilder getTopUserInfo(const std::string& globalUserId) = 0;
    virtual RequestBuilder unlockUserSocial(const std::string& globalUserId) = 0;
    virtual RequestBuilder changeNickname(const std::string& newNickName) = 0;
    virtual RequestBuilder changeAnonymity(bool anonymous) = 0;
    virtual RequestBuilder getTop(std::int32_t topId) = 0;
    virtual RequestBuilder joinSocialGroup() = 0;
    // The count is unsigned: a negative value such as -1 would convert to 4294967295.
    virtual RequestBuilder getTutorialGUIDs(std::uint32_t count) = 0;
    virtual RequestBuilder updateTutorialStep(std::int32_t tutorialStep) = 0;

    // Friends.
    virtual RequestBuilder updateSocialFriends(const std::vector<std::string>& friendsSocialIds) = 0;
    virtual RequestBuilder getSocialFriendsGlobalIds() = 0;
    // Separate from getSocialFriendsGlobalIds: social network friends and poker friends are two
    // lists, each with its own request.
    virtual RequestBuilder getPokerFriendsGlobalIds() = 0;
    virtual RequestBuilder askForFriendship(const std::string& globalUserId) = 0;
    // Accepting, declining and cancelling each name the other user by global id; there is no
    // invitation id to keep.
    virtual RequestBuilder acceptFriendship(const std::string& globalUserId) = 0;
    virtual RequestBuilder declineFriendship(const std::string& globalUserId) = 0;
    virtual RequestBuilder cancelFriendship(const std::string& globalUserId) = 0;
    // One string despite the plural name, followed by the network type, which is also a string, so
    // the order matters.
    virtual RequestBuilder saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                                   const std::string& socialNetType) = 0;
    virtual RequestBuilder sendFriendInvitation(std::int32_t version, const std::string& userId,
                                                const std::string& message) = 0;

    // Gifts.
    virtual RequestBuilder getPresentsConfig() = 0;
    virtual RequestBuilder getUserPresents(const std::string& globalUserId) = 0;
    // Addresses one user by text id, whereas sendSeveralPresent addresses a table by number.
    virtual RequestBuilder sendPresent(const std::string& targetUserId, std::int32_t giftId,
                                       const std::string& message, std::int32_t visibilityType) = 0;
    // The table id and the present id are both 32-bit integers side by side; a swapped call
    // compiles and names another table and another gift.
    virtual RequestBuilder sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                              const std::string& description,
                                              std::int32_t visibilityType) = 0;
    // Takes 64-bit ids, wider than the 32-bit giftId of sendPresent, so do not store them in an
    // int32 on the way. Several gifts can go in one call.
    virtual RequestBuilder deletePresent(const std::vector<std::int64_t>& giftIds) = 0;

    // Respects.
    virtual RequestBuilder getRespectStarConfig() = 0;
    // The two ids are both strings and have different roles, so keep the order: the user first,
    // then the target.
    virtual RequestBuilder getUserRespects(const std::string& globalUserId,
                                           const std::string& targetUserId) = 0;
    virtual RequestBuilder getAvailableRespects(const std::string& globalUserId) = 0;
    virtual RequestBuilder sendRespect(const std::string& globalUserId, const std::string& receiverId) = 0;
    // The amount comes first here, while the other requests in this group start with a user id
    // where they take one.
    virtual RequestBuilder buyRespects(std::int32_t amount, const std::string& globalUserId) = 0;

    // Achievements, collections and levels.
    virtual RequestBuilder getAchievementsConfig() = 0;
    virtual RequestBuilder getUserAchievements(const std::string& globalUserId) = 0;
    virtual RequestBuilder getCollectionsConfig() = 0;
    virtual RequestBuilder getUserCollections(const std::string& targetUserId) = 0;
    virtual RequestBuilder exchangeCollectionToCurrency(std::int32_t collectionId) = 0;
    virtual RequestBuilder getLevelsConfig() = 0;

    // Bonuses, wheel of fortune and awards.
    virtual RequestBuilder getBonusConfig(const std::string& name) = 0;
    // Takes a bonus name just as getBonusConfig does, so reading a bonus and collecting it are two
    // calls that must use the same name.
    virtual RequestBuilder collectBonus(const std::string& name) = 0;
    virtual RequestBuilder getWheelOfFortunePrizes(const std::string& type) = 0;
    // The type chooses the wheel here and in getWheelOfFortunePrizes; pass the same one to both so
    // that the prizes shown belong to the wheel being spun.
    virtual RequestBuilder wheelSpin(const std::string& type) = 0;
    virtual RequestBuilder getAwardInfo() = 0;
    virtual RequestBuilder awardUserForReview(const std::string& globalUserId) = 0;
    virtual RequestBuilder getWallPostConfig() = 0;
    virtual RequestBuilder obtainWallPostAward(const std::string& type) = 0;

    // Currencies and VIP.
    virtual RequestBuilder getUserCurrencies(const std::string& globalUserId) = 0;
    // Amount first, then the currency asked for: 500 coins into currency 3 is (500, 3). The
    // swapped call compiles too, but means 3 coins into currency 500.
    virtual RequestBuilder exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) = 0;
    // Carries the receiver and the currency but no amount, so the caller cannot set how much is
    // sent.
    virtual RequestBuilder sendUserCurrency(const std::string& userId, std::int32_t currencyId) = 0;
    virtual RequestBuilder getVIPOffersList() = 0;
    virtual RequestBuilder becomeVIP(std::int32_t offerId, std::uint32_t currencyId) = 0;

    // Warnings, notifications and the push token.
    virtual RequestBuilder sendUserWarning(const std::string& globalUserId) = 0;
    virtual RequestBuilder sendUserNoFaceWarning(const std::string& globalUserId) = 0;
    virtual RequestBuilder getMissedNotifications() = 0;
    // Removes one notification per call, unlike deletePresent, which takes a list.
    virtual RequestBuilder deleteNotification(std::int32_t notificationId) = 0;
    // Three strings in a row: network type, push token, mobile system. The compiler cannot tell
    // them apart.
    virtual RequestBuilder updateToken(const std::string& socialNetType, const std::string& tokenMobile,
                                       const std::string& mobileOS) = 0;

    // Application, configuration and reports.
    virtual RequestBuilder getMobileVersion() = 0;
    virtual RequestBuilder getConfig() = 0;
    virtual RequestBuilder getServerTime() = 0;
    virtual RequestBuilder getMobileAssetsConfig(const std::string& subDirectory) = 0;
    // The file path is passed apart from its subdirectory, the same subdirectory value that
    // getMobileAssetsConfig takes.
    virtual RequestBuilder getMobileAsset(const std::string& subDirectory, const std::string& filePath) = 0;
    virtual RequestBuilder recordLog(const std::string& globalUserId, const std::string& log) = 0;
    virtual RequestBuilder updateUserResults(std::int32_t results, const std::string& locale) = 0;
    // The optionals let a caller tell an absent country or address from an empty one. They have no
    // defaults, so an absent value must be passed explicitly as std::nullopt.
    virtual RequestBuilder differentReview(const std::string& event,
                                           const std::optional<std::string>& country,
                                           const std::optional<std::string>& ipAddress) = 0;

    // Pushes, none on a topic. Replayed by their callers (fromCache): 14, 19, 38, 41.
    virtual ListenerBuilder acceptGiftListener() = 0;                   // 1
    virtual ListenerBuilder currencyUpdateListener() = 0;               // 2
    virtual ListenerBuilder userBannedListener() = 0;                   // 3
    // The numbers beside these listeners have gaps; 6 follows 3 here. They name the push, not the
    // position in the list, so a listener added between others must not shift them.
    virtual ListenerBuilder getCollectionItemListener() = 0;            // 6
    virtual ListenerBuilder comingFriendListener() = 0;                 // 7
    virtual ListenerBuilder invitingFriendListener() = 0;               // 8
    virtual ListenerBuilder canceledFriendListener() = 0;               // 9
    virtual ListenerBuilder ourSocialProfileUnlockedListener() = 0;     // 11
    virtual ListenerBuilder friendsInstallAppListener() = 0;            // 12
    // The replay of this push is requested where the listener is used, not in this declaration, so
    // a new caller that needs the earlier value has to ask for it with fromCache.
    virtual ListenerBuilder achievementProgressListener() = 0;          // 14
    virtual ListenerBuilder levelProgressListener() = 0;                // 15
    virtual ListenerBuilder friendOnlineChangeListener() = 0;           // 17
    virtual ListenerBuilder VIPModelUpdateListener() = 0;               // 18
    virtual ListenerBuilder onNotificationBonusListener() = 0;          // 19
    virtual ListenerBuilder friendBoardChangeListener() = 0;            // 20
    // Push 21 is about the respects still available to give, while 22 below is about respects
    // themselves; a view that shows both needs both listeners.
    virtual ListenerBuilder availableRespectsUpdateListener() = 0;      // 21
    virtual ListenerBuilder respectsUpdateListener() = 0;               // 22
    virtual ListenerBuilder notificationVIPBonusListener() = 0;         // 23
    virtual ListenerBuilder getCollectionFullListener() = 0;            // 26
    // Takes no table id, unlike sngPlayerFinishedTourneyListener in the game provider, which hears
    // push 7 on one table's topic.
    virtual ListenerBuilder sngUserFinishTourneyListener() = 0;         // 28
    // One of the session notices, along with the ban in push 3 and technical works in push 31.
    virtual ListenerBuilder invalidSessionListener() = 0;               // 29
    virtual ListenerBuilder onlineUsersListener() = 0;                  // 30
    virtual ListenerBuilder technicalWorksListener() = 0;               // 31
    virtual ListenerBuilder topPlaceReceivedListener() = 0;             // 32
    // Not tied to a table, whereas the game provider's sngKnockoutUserListener hears push 8 on a
    // table topic.
    virtual ListenerBuilder sngKnockoutPlayerByUsListener() = 0;        // 33
    virtual ListenerBuilder sngRegistrationUpdateStatusListener() = 0;  // 34
    virtual ListenerBuilder sngRegistrationUpdateUsersListener() = 0;   // 35
    virtual ListenerBuilder warningVideoBanUserListener() = 0;          // 36
    // The chat provider has no listener for new private messages, so a chat screen needs this
    // provider as well.
    virtual ListenerBuilder newPrivateMessageListener() = 0;            // 37
    virtual ListenerBuilder mobileInstallAward() = 0;                   // 38
    // Subscribing to the lobby topic is a separate builder, subscribeLobbyTables; creating this
    // listener does not stand in for it.
    virtual ListenerBuilder lobbyTablesListener() = 0;                  // 39
    virtual ListenerBuilder slotProgressListener() = 0;                 // 40
    virtual ListenerBuilder offerWallAwardListener() = 0;               // 41
    virtual ListenerBuilder warningNoFaceVideoListener() = 0;           // 42

    // Topics.
    virtual SubscribeBuilder subscribeRoomUpdate() = 0;
    virtual SubscribeBuilder subscribeLobbyTables() = 0;
    // Pairs with subscribeLobbyTables and takes no id, since there is a single "LobbyTables"
    // topic.
    virtual UnSubscribeBuilder unSubscribeLobbyTables() = 0;
};

}  // namespace qx::server
