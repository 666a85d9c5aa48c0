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

    IRequestBuilder& getMyUserInfo(const std::string& socialNetType, bool isMobile,
                                   const std::string& mobileOS, std::int32_t version,
                                   const std::optional<std::string>& referSocialId = std::nullopt,
                                   const std::optional<std::string>& email = std::nullopt) override;
    IRequestBuilder& updateSocialProfile(const nlohmann::json& user) override;
    IRequestBuilder& getUserProfile(const std::string& globalUserId) override;
    IRequestBuilder& getUserStatistics() override;
    IRequestBuilder& getUserAvatar(const std::string& globalUserId) override;
    IRequestBuilder& getUsersAvatarList(const std::string& globalUserIds) override;
    IRequestBuilder& getTopUserInfo(const std::string& globalUserId) override;
    IRequestBuilder& unlockUserSocial(const std::string& globalUserId) override;
    IRequestBuilder& changeNickname(const std::string& newNickName) override;
    IRequestBuilder& changeAnonymity(bool anonymous) override;
    IRequestBuilder& getTop(std::int32_t topId) override;
    IRequestBuilder& joinSocialGroup() override;
    IRequestBuilder& getTutorialGUIDs(std::uint32_t count) override;
    IRequestBuilder& updateTutorialStep(std::int32_t tutorialStep) override;
    IRequestBuilder& updateSocialFriends(const std::vector<std::string>& friendsSocialIds) override;
    IRequestBuilder& getSocialFriendsGlobalIds() override;
    IRequestBuilder& getPokerFriendsGlobalIds() override;
    IRequestBuilder& askForFriendship(const std::string& globalUserId) override;
    IRequestBuilder& acceptFriendship(const std::string& globalUserId) override;
    IRequestBuilder& declineFriendship(const std::string& globalUserId) override;
    IRequestBuilder& cancelFriendship(const std::string& globalUserId) override;
    IRequestBuilder& saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                             const std::string& socialNetType) override;
    IRequestBuilder& sendFriendInvitation(std::int32_t version, const std::string& userId,
                                          const std::string& message) override;
    IRequestBuilder& getPresentsConfig() override;
    IRequestBuilder& getUserPresents(const std::string& globalUserId) override;
    IRequestBuilder& sendPresent(const std::string& targetUserId, std::int32_t giftId,
                                 const std::string& message, std::int32_t visibilityType) override;
    IRequestBuilder& sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                        const std::string& description, double visibilityType) override;
    IRequestBuilder& deletePresent(const std::vector<std::int64_t>& giftIds) override;
    IRequestBuilder& getRespectStarConfig() override;
    IRequestBuilder& getUserRespects(const std::string& globalUserId,
                                     const std::string& targetUserId) override;
    IRequestBuilder& getAvailableRespects(const std::string& globalUserId) override;
    IRequestBuilder& sendRespect(const std::string& globalUserId, const std::string& receiverId) override;
    IRequestBuilder& buyRespects(std::int32_t amount, const std::string& globalUserId) override;
    IRequestBuilder& getAchievementsConfig() override;
    IRequestBuilder& getUserAchievements(const std::string& globalUserId) override;
    IRequestBuilder& getCollectionsConfig() override;
    IRequestBuilder& getUserCollections(const std::string& targetUserId) override;
    IRequestBuilder& exchangeCollectionToCurrency(std::int32_t collectionId) override;
    IRequestBuilder& getLevelsConfig() override;
    IRequestBuilder& getBonusConfig(const std::string& name) override;
    IRequestBuilder& collectBonus(const std::string& name) override;
    IRequestBuilder& getWheelOfFortunePrizes(const std::string& type) override;
    IRequestBuilder& wheelSpin(const std::string& type) override;
    IRequestBuilder& getAwardInfo() override;
    IRequestBuilder& awardUserForReview(const std::string& globalUserId) override;
    IRequestBuilder& getWallPostConfig() override;
    IRequestBuilder& obtainWallPostAward(const std::string& type) override;
    IRequestBuilder& getUserCurrencies(const std::string& globalUserId) override;
    IRequestBuilder& exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) override;
    IRequestBuilder& sendUserCurrency(const std::string& userId, std::int32_t currencyId) override;
    IRequestBuilder& getVIPOffersList() override;
    IRequestBuilder& becomeVIP(std::int32_t offerId, std::uint32_t currencyId) override;
    IRequestBuilder& sendUserWarning(const std::string& globalUserId) override;
    IRequestBuilder& sendUserNoFaceWarning(const std::string& globalUserId) override;
    IRequestBuilder& getMissedNotifications() override;
    IRequestBuilder& deleteNotification(std::int32_t notificationId) override;
    IRequestBuilder& updateToken(const std::string& socialNetType, const std::string& tokenMobile,
                                 const std::string& mobileOS) override;
    IRequestBuilder& getMobileVersion() override;
    IRequestBuilder& getConfig() override;
    IRequestBuilder& getServerTime() override;
    IRequestBuilder& getMobileAssetsConfig(const std::string& subDirectory) override;
    IRequestBuilder& getMobileAsset(const std::string& subDirectory, const std::string& filePath) override;
    IRequestBuilder& recordLog(const std::string& globalUserId, const std::string& log) override;
    IRequestBuilder& updateUserResults(std::int32_t results, const std::string& locale) override;
    IRequestBuilder& differentReview(const std::string& event, const std::string& country,
                                     const std::string& ipAddress) override;
    IListenerBuilder& acceptGiftListener() override;
    IListenerBuilder& currencyUpdateListener() override;
    IListenerBuilder& userBannedListener() override;
    IListenerBuilder& getCollectionItemListener() override;
    IListenerBuilder& comingFriendListener() override;
    IListenerBuilder& invitingFriendListener() override;
    IListenerBuilder& canceledFriendListener() override;
    IListenerBuilder& ourSocialProfileUnlockedListener() override;
    IListenerBuilder& friendsInstallAppListener() override;
    IListenerBuilder& achievementProgressListener() override;
    IListenerBuilder& levelProgressListener() override;
    IListenerBuilder& friendOnlineChangeListener() override;
    IListenerBuilder& VIPModelUpdateListener() override;
    IListenerBuilder& onNotificationBonusListener() override;
    IListenerBuilder& friendBoardChangeListener() override;
    IListenerBuilder& availableRespectsUpdateListener() override;
    IListenerBuilder& respectsUpdateListener() override;
    IListenerBuilder& notificationVIPBonusListener() override;
    IListenerBuilder& getCollectionFullListener() override;
    IListenerBuilder& sngUserFinishTourneyListener() override;
    IListenerBuilder& invalidSessionListener() override;
    IListenerBuilder& onlineUsersListener() override;
    IListenerBuilder& technicalWorksListener() override;
    IListenerBuilder& topPlaceReceivedListener() override;
    IListenerBuilder& sngKnockoutPlayerByUsListener() override;
    IListenerBuilder& sngRegistrationUpdateStatusListener() override;
    IListenerBuilder& sngRegistrationUpdateUsersListener() override;
    IListenerBuilder& warningVideoBanUserListener() override;
    IListenerBuilder& newPrivateMessageListener() override;
    IListenerBuilder& mobileInstallAward() override;
    IListenerBuilder& lobbyTablesListener() override;
    IListenerBuilder& slotProgressListener() override;
    IListenerBuilder& offerWallAwardListener() override;
    IListenerBuilder& warningNoFaceVideoListener() override;
    ISubscribeBuilder& subscribeRoomUpdate() override;
    ISubscribeBuilder& subscribeLobbyTables() override;
    IUnSubscribeBuilder& unSubscribeLobbyTables() override;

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
