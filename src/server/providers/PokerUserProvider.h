#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IPokerUserProvider.h"

namespace qx::server {

class PokerUserProvider final : public Provider, public IPokerUserProvider {
public:
    static constexpr const char* NAME = "PokerUserProvider";
    static constexpr const char* DESTINATION = "poker_user_provider";
    static constexpr const char* ROOMS_TOPIC = "rooms";
    static constexpr const char* LOBBY_TABLES_TOPIC = "LobbyTables";

    explicit PokerUserProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    explicit PokerUserProvider(inject::Injector& injector)
        : PokerUserProvider(*injector.getInstance<runtime::IRuntime>()) {}

    RequestBuilder getMyUserInfo(const std::string& socialNetType, bool isMobile, const std::string& mobileOS,
                                 std::int32_t version,
                                 const std::optional<std::string>& referSocialId = std::nullopt,
                                 const std::optional<std::string>& email = std::nullopt) override;
    RequestBuilder updateSocialProfile(const nlohmann::json& user) override;
    RequestBuilder getUserProfile(const std::string& globalUserId) override;
    RequestBuilder getUserStatistics() override;
    RequestBuilder getUserAvatar(const std::string& globalUserId) override;
    RequestBuilder getUsersAvatarList(const std::string& globalUserIds) override;
    RequestBuilder getTopUserInfo(const std::string& globalUserId) override;
    RequestBuilder unlockUserSocial(const std::string& globalUserId) override;
    RequestBuilder changeNickname(const std::string& newNickName) override;
    RequestBuilder changeAnonymity(bool anonymous) override;
    RequestBuilder getTop(std::int32_t topId) override;
    RequestBuilder joinSocialGroup() override;
    RequestBuilder getTutorialGUIDs(std::uint32_t count) override;
    RequestBuilder updateTutorialStep(std::int32_t tutorialStep) override;
    RequestBuilder updateSocialFriends(const std::vector<std::string>& friendsSocialIds) override;
    RequestBuilder getSocialFriendsGlobalIds() override;
    RequestBuilder getPokerFriendsGlobalIds() override;
    RequestBuilder askForFriendship(const std::string& globalUserId) override;
    RequestBuilder acceptFriendship(const std::string& globalUserId) override;
    RequestBuilder declineFriendship(const std::string& globalUserId) override;
    RequestBuilder cancelFriendship(const std::string& globalUserId) override;
    RequestBuilder saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                           const std::string& socialNetType) override;
    RequestBuilder sendFriendInvitation(std::int32_t version, const std::string& userId,
                                        const std::string& message) override;
    RequestBuilder getPresentsConfig() override;
    RequestBuilder getUserPresents(const std::string& globalUserId) override;
    RequestBuilder sendPresent(const std::string& targetUserId, std::int32_t giftId,
                               const std::string& message, std::int32_t visibilityType) override;
    RequestBuilder sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                      const std::string& description, std::int32_t visibilityType) override;
    RequestBuilder deletePresent(const std::vector<std::int64_t>& giftIds) override;
    RequestBuilder getRespectStarConfig() override;
    RequestBuilder getUserRespects(const std::string& globalUserId, const std::string& targetUserId) override;
    RequestBuilder getAvailableRespects(const std::string& globalUserId) override;
    RequestBuilder sendRespect(const std::string& globalUserId, const std::string& receiverId) override;
    RequestBuilder buyRespects(std::int32_t amount, const std::string& globalUserId) override;
    RequestBuilder getAchievementsConfig() override;
    RequestBuilder getUserAchievements(const std::string& globalUserId) override;
    RequestBuilder getCollectionsConfig() override;
    RequestBuilder getUserCollections(const std::string& targetUserId) override;
    RequestBuilder exchangeCollectionToCurrency(std::int32_t collectionId) override;
    RequestBuilder getLevelsConfig() override;
    RequestBuilder getBonusConfig(const std::string& name) override;
    RequestBuilder collectBonus(const std::string& name) override;
    RequestBuilder getWheelOfFortunePrizes(const std::string& type) override;
    RequestBuilder wheelSpin(const std::string& type) override;
    RequestBuilder getAwardInfo() override;
    RequestBuilder awardUserForReview(const std::string& globalUserId) override;
    RequestBuilder getWallPostConfig() override;
    RequestBuilder obtainWallPostAward(const std::string& type) override;
    RequestBuilder getUserCurrencies(const std::string& globalUserId) override;
    RequestBuilder exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) override;
    RequestBuilder sendUserCurrency(const std::string& userId, std::int32_t currencyId) override;
    RequestBuilder getVIPOffersList() override;
    RequestBuilder becomeVIP(std::int32_t offerId, std::uint32_t currencyId) override;
    RequestBuilder sendUserWarning(const std::string& globalUserId) override;
    RequestBuilder sendUserNoFaceWarning(const std::string& globalUserId) override;
    RequestBuilder getMissedNotifications() override;
    RequestBuilder deleteNotification(std::int32_t notificationId) override;
    RequestBuilder updateToken(const std::string& socialNetType, const std::string& tokenMobile,
                               const std::string& mobileOS) override;
    RequestBuilder getMobileVersion() override;
    RequestBuilder getConfig() override;
    RequestBuilder getServerTime() override;
    RequestBuilder getMobileAssetsConfig(const std::string& subDirectory) override;
    RequestBuilder getMobileAsset(const std::string& subDirectory, const std::string& filePath) override;
    RequestBuilder recordLog(const std::string& globalUserId, const std::string& log) override;
    RequestBuilder updateUserResults(std::int32_t results, const std::string& locale) override;
    RequestBuilder differentReview(const std::string& event, const std::optional<std::string>& country,
                                   const std::optional<std::string>& ipAddress) override;
    ListenerBuilder acceptGiftListener() override;
    ListenerBuilder currencyUpdateListener() override;
    ListenerBuilder userBannedListener() override;
    ListenerBuilder getCollectionItemListener() override;
    ListenerBuilder comingFriendListener() override;
    ListenerBuilder invitingFriendListener() override;
    ListenerBuilder canceledFriendListener() override;
    ListenerBuilder ourSocialProfileUnlockedListener() override;
    ListenerBuilder friendsInstallAppListener() override;
    ListenerBuilder achievementProgressListener() override;
    ListenerBuilder levelProgressListener() override;
    ListenerBuilder friendOnlineChangeListener() override;
    ListenerBuilder VIPModelUpdateListener() override;
    ListenerBuilder onNotificationBonusListener() override;
    ListenerBuilder friendBoardChangeListener() override;
    ListenerBuilder availableRespectsUpdateListener() override;
    ListenerBuilder respectsUpdateListener() override;
    ListenerBuilder notificationVIPBonusListener() override;
    ListenerBuilder getCollectionFullListener() override;
    ListenerBuilder sngUserFinishTourneyListener() override;
    ListenerBuilder invalidSessionListener() override;
    ListenerBuilder onlineUsersListener() override;
    ListenerBuilder technicalWorksListener() override;
    ListenerBuilder topPlaceReceivedListener() override;
    ListenerBuilder sngKnockoutPlayerByUsListener() override;
    ListenerBuilder sngRegistrationUpdateStatusListener() override;
    ListenerBuilder sngRegistrationUpdateUsersListener() override;
    ListenerBuilder warningVideoBanUserListener() override;
    ListenerBuilder newPrivateMessageListener() override;
    ListenerBuilder mobileInstallAward() override;
    ListenerBuilder lobbyTablesListener() override;
    ListenerBuilder slotProgressListener() override;
    ListenerBuilder offerWallAwardListener() override;
    ListenerBuilder warningNoFaceVideoListener() override;
    SubscribeBuilder subscribeRoomUpdate() override;
    SubscribeBuilder subscribeLobbyTables() override;
    UnSubscribeBuilder unSubscribeLobbyTables() override;

private:
    static constexpr std::int32_t ACCEPT_GIFT = 1;
    static constexpr std::int32_t CURRENCY_UPDATE = 2;
    static constexpr std::int32_t USER_BANNED = 3;
    static constexpr std::int32_t GET_COLLECTION_ITEM = 6;
    static constexpr std::int32_t COMING_FRIEND = 7;
    static constexpr std::int32_t INVITING_FRIEND = 8;
    static constexpr std::int32_t CANCELED_FRIEND = 9;
    static constexpr std::int32_t OUR_SOCIAL_PROFILE_UNLOCKED = 11;
    static constexpr std::int32_t FRIENDS_INSTALL_APP = 12;
    static constexpr std::int32_t ACHIEVEMENT_PROGRESS = 14;
    static constexpr std::int32_t LEVEL_PROGRESS = 15;
    static constexpr std::int32_t UPDATE_ONLINE_FRIENDS = 17;
    static constexpr std::int32_t VIP_MODEL_UPDATE = 18;
    static constexpr std::int32_t NOTIFICATION_BONUS = 19;
    static constexpr std::int32_t UPDATE_BOARD_CHANGE_FRIENDS = 20;
    static constexpr std::int32_t RESPECTS_UPDATE = 21;
    static constexpr std::int32_t RESPECTS_RECEIVE = 22;
    static constexpr std::int32_t NOTIFICATION_VIP_BONUS = 23;
    static constexpr std::int32_t ALL_COLLECTION_ITEMS_GATHERED = 26;
    static constexpr std::int32_t USER_FINISH_TOURNAMENT = 28;
    static constexpr std::int32_t INVALID_SESSION = 29;
    static constexpr std::int32_t GAME_UPDATE = 30;
    static constexpr std::int32_t TECHNICAL_WORK = 31;
    static constexpr std::int32_t TOP_PLACE_RECEIVED = 32;
    static constexpr std::int32_t KNOCKOUT_USER = 33;
    static constexpr std::int32_t SNG_REGISTRATION_UPDATE_STATUS = 34;
    static constexpr std::int32_t SNG_REGISTRATION_UPDATE_USERS = 35;
    static constexpr std::int32_t USER_WARNING_VIDEO_BAN = 36;
    static constexpr std::int32_t NEW_PRIVATE_MESSAGE = 37;
    static constexpr std::int32_t MOBILE_INSTALL_AWARD = 38;
    static constexpr std::int32_t LOBBY_TABLES = 39;
    static constexpr std::int32_t SLOT_PROGRESS = 40;
    static constexpr std::int32_t OFFERWALL_AWARD = 41;
    static constexpr std::int32_t NO_FACE_VIDEO = 42;
};

}  // namespace qx::server
