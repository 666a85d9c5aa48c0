#include "server/providers/PokerUserProvider.h"

#include "core/utils/StringUtil.h"

namespace qx::server {

using nlohmann::json;

IRequestBuilder& PokerUserProvider::getMyUserInfo(const std::string& socialNetType, bool isMobile,
                                                  const std::string& mobileOS, std::int32_t version,
                                                  const std::optional<std::string>& referSocialId,
                                                  const std::optional<std::string>& email) {
    json body{{"socialNetType", socialNetType},
              {"isMobile", isMobile},
              {"mobileOS", mobileOS},
              {"email", email ? json(*email) : json(nullptr)}};
    if (version > 0) {
        body["version"] = version;
    }
    if (referSocialId && StringUtil::isTextValid(*referSocialId)) {
        body["referSocialId"] = *referSocialId;
    }
    return request("getMyUserInfo", std::move(body));
}

IRequestBuilder& PokerUserProvider::updateSocialProfile(const json& user) {
    return request("updateSocialProfile", {{"user", user}});
}

IRequestBuilder& PokerUserProvider::getUserProfile(const std::string& globalUserId) {
    return request("getStrangeUserInfo", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::getUserStatistics() {
    return request("getUserStatistics");
}

IRequestBuilder& PokerUserProvider::getUserAvatar(const std::string& globalUserId) {
    return request("getUserAvatar", {{"strangeUserID", globalUserId}, {"isSecure", true}});
}

IRequestBuilder& PokerUserProvider::getUsersAvatarList(const std::string& globalUserIds) {
    return request("getUsersAvatarList", {{"globalUserIds", globalUserIds}});
}

IRequestBuilder& PokerUserProvider::getTopUserInfo(const std::string& globalUserId) {
    return request("getTopUserInfo", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::unlockUserSocial(const std::string& globalUserId) {
    return request("openUserProfile", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::changeNickname(const std::string& newNickName) {
    return request("changeNickname", {{"nickName", newNickName}});
}

IRequestBuilder& PokerUserProvider::changeAnonymity(bool anonymous) {
    return request("changeAnonymity", {{"anonymous", anonymous}});
}

IRequestBuilder& PokerUserProvider::getTop(std::int32_t topId) {
    return request("getTop", {{"topId", topId}});
}

IRequestBuilder& PokerUserProvider::joinSocialGroup() {
    return request("joinSocialGroup");
}

IRequestBuilder& PokerUserProvider::getTutorialGUIDs(std::uint32_t count) {
    return request("getTutorialGUIDs", {{"count", count}});
}

IRequestBuilder& PokerUserProvider::updateTutorialStep(std::int32_t tutorialStep) {
    return request("updateTutorialStep", {{"tutorialStep", tutorialStep}});
}

IRequestBuilder& PokerUserProvider::updateSocialFriends(const std::vector<std::string>& friendsSocialIds) {
    json ids = json::array();
    for (const auto& id : friendsSocialIds) {
        ids.push_back(id);
    }
    return request("updateSocialFriends", {{"friendsSocialIds", std::move(ids)}});
}

IRequestBuilder& PokerUserProvider::getSocialFriendsGlobalIds() {
    return request("getSocialFriendsGlobalIds");
}

IRequestBuilder& PokerUserProvider::getPokerFriendsGlobalIds() {
    return request("getPokerFriendsGlobalIds");
}

IRequestBuilder& PokerUserProvider::askForFriendship(const std::string& globalUserId) {
    return request("askForFriendship", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::acceptFriendship(const std::string& globalUserId) {
    return request("acceptFriendship", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::declineFriendship(const std::string& globalUserId) {
    return request("declineFriendship", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::cancelFriendship(const std::string& globalUserId) {
    return request("cancelFriendship", {{"strangeUserID", globalUserId}});
}

IRequestBuilder& PokerUserProvider::saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                                            const std::string& socialNetType) {
    return request("saveInvitedSocialFriend",
                   {{"invitedFriendSocialId", invitedSocialIds}, {"socialNetType", socialNetType}});
}

IRequestBuilder& PokerUserProvider::sendFriendInvitation(std::int32_t version, const std::string& userId,
                                                         const std::string& message) {
    return request("sendFriendInvitation", {{"version", version}, {"userId", userId}, {"message", message}});
}

IRequestBuilder& PokerUserProvider::getPresentsConfig() {
    return request("getPresentsConfig");
}

IRequestBuilder& PokerUserProvider::getUserPresents(const std::string& globalUserId) {
    return request("getUserPresents", {{"targetUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::sendPresent(const std::string& targetUserId, std::int32_t giftId,
                                                const std::string& message, std::int32_t visibilityType) {
    return request("sendPresent", {{"targetUserId", targetUserId},
                                   {"presentId", giftId},
                                   {"description", message},
                                   {"visibilityType", visibilityType}});
}

IRequestBuilder& PokerUserProvider::sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                                       const std::string& description,
                                                       double visibilityType) {
    return request("sendSeveralPresent", {{"gameTableId", tableId},
                                          {"presentId", presentId},
                                          {"description", description},
                                          {"visibilityType", visibilityType}});
}

IRequestBuilder& PokerUserProvider::deletePresent(const std::vector<std::int64_t>& giftIds) {
    json ids = json::array();
    for (const auto id : giftIds) {
        ids.push_back(id);
    }
    return request("deletePresent", {{"userPresentIds", std::move(ids)}});
}

IRequestBuilder& PokerUserProvider::getRespectStarConfig() {
    return request("getRespectStarConfig");
}

IRequestBuilder& PokerUserProvider::getUserRespects(const std::string& globalUserId,
                                                    const std::string& targetUserId) {
    return request("getUserRespects", {{"globalUserId", globalUserId}, {"targetUserId", targetUserId}});
}

IRequestBuilder& PokerUserProvider::getAvailableRespects(const std::string& globalUserId) {
    return request("getAvailableRespects", {{"globalUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::sendRespect(const std::string& globalUserId,
                                                const std::string& receiverId) {
    return request("sendRespect", {{"globalUserId", globalUserId}, {"receiverId", receiverId}});
}

IRequestBuilder& PokerUserProvider::buyRespects(std::int32_t amount, const std::string& globalUserId) {
    return request("buyRespects", {{"amount", amount}, {"globalUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::getAchievementsConfig() {
    return request("getAchievementsConfig");
}

IRequestBuilder& PokerUserProvider::getUserAchievements(const std::string& globalUserId) {
    return request("getUserAchievements", {{"targetUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::getCollectionsConfig() {
    return request("getCollectionsConfig");
}

IRequestBuilder& PokerUserProvider::getUserCollections(const std::string& targetUserId) {
    return request("getUserCollections", {{"targetUserId", targetUserId}});
}

IRequestBuilder& PokerUserProvider::exchangeCollectionToCurrency(std::int32_t collectionId) {
    return request("exchangeCollectionToCurrency", {{"collectionId", collectionId}});
}

IRequestBuilder& PokerUserProvider::getLevelsConfig() {
    return request("getLevelsConfig");
}

IRequestBuilder& PokerUserProvider::getBonusConfig(const std::string& name) {
    return request("getBonusConfig", {{"bonusName", name}});
}

IRequestBuilder& PokerUserProvider::collectBonus(const std::string& name) {
    return request("collectBonus", {{"bonusName", name}});
}

IRequestBuilder& PokerUserProvider::getWheelOfFortunePrizes(const std::string& type) {
    return request("getWheelOfFortunePrizes", {{"type", type}});
}

IRequestBuilder& PokerUserProvider::wheelSpin(const std::string& type) {
    return request("wheelSpin", {{"type", type}});
}

IRequestBuilder& PokerUserProvider::getAwardInfo() {
    return request("getAwardInfo");
}

IRequestBuilder& PokerUserProvider::awardUserForReview(const std::string& globalUserId) {
    return request("awardUserForReview", {{"globalUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::getWallPostConfig() {
    return request("getWallPostConfig");
}

IRequestBuilder& PokerUserProvider::obtainWallPostAward(const std::string& type) {
    return request("obtainWallPostAward", {{"type", type}});
}

IRequestBuilder& PokerUserProvider::getUserCurrencies(const std::string& globalUserId) {
    return request("getUserCurrencies", {{"targetUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) {
    return request("exchangeCurrency", {{"amount", coinsAmount}, {"currencyId", requestedCurrencyId}});
}

IRequestBuilder& PokerUserProvider::sendUserCurrency(const std::string& userId, std::int32_t currencyId) {
    return request("sendUserCurrency", {{"targetUserId", userId}, {"currencyId", currencyId}});
}

IRequestBuilder& PokerUserProvider::getVIPOffersList() {
    return request("getVIPOffersList");
}

IRequestBuilder& PokerUserProvider::becomeVIP(std::int32_t offerId, std::uint32_t currencyId) {
    return request("becomeVIP", {{"offerId", offerId}, {"currencyId", currencyId}});
}

IRequestBuilder& PokerUserProvider::sendUserWarning(const std::string& globalUserId) {
    return request("sendUserWarning", {{"targetUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::sendUserNoFaceWarning(const std::string& globalUserId) {
    return request("sendUserNoFaceWarning", {{"targetUserId", globalUserId}});
}

IRequestBuilder& PokerUserProvider::getMissedNotifications() {
    return request("getMissedNotifications");
}

IRequestBuilder& PokerUserProvider::deleteNotification(std::int32_t notificationId) {
    return request("deleteNotification", {{"id", notificationId}});
}

IRequestBuilder& PokerUserProvider::updateToken(const std::string& socialNetType,
                                                const std::string& tokenMobile, const std::string& mobileOS) {
    return request("updateToken", {{"socialNetType", socialNetType},
                                   {"isMobile", true},
                                   {"tokenMobile", tokenMobile},
                                   {"mobileOS", mobileOS}});
}

IRequestBuilder& PokerUserProvider::getMobileVersion() {
    return request("getMobileVersion");
}

IRequestBuilder& PokerUserProvider::getConfig() {
    return request("getConfig");
}

IRequestBuilder& PokerUserProvider::getServerTime() {
    return request("getServerTime");
}

IRequestBuilder& PokerUserProvider::getMobileAssetsConfig(const std::string& subDirectory) {
    return request("getMobileAssetsConfig", {{"subDirectory", subDirectory}});
}

IRequestBuilder& PokerUserProvider::getMobileAsset(const std::string& subDirectory,
                                                   const std::string& filePath) {
    return request("getMobileAsset", {{"subDirectory", subDirectory}, {"filePath", filePath}});
}

IRequestBuilder& PokerUserProvider::recordLog(const std::string& globalUserId, const std::string& log) {
    return request("recordLog", {{"globalUserId", globalUserId}, {"log", log}});
}

IRequestBuilder& PokerUserProvider::updateUserResults(std::int32_t results, const std::string& locale) {
    return request("updateUserResults", {{"results", results}, {"locale", locale}});
}

IRequestBuilder& PokerUserProvider::differentReview(const std::string& event, const std::string& country,
                                                    const std::string& ipAddress) {
    return request("differentReview", {{"event", event}, {"country", country}, {"ipAddress", ipAddress}});
}

IListenerBuilder& PokerUserProvider::acceptGiftListener() {
    return getListener(ACCEPT_GIFT);
}
IListenerBuilder& PokerUserProvider::currencyUpdateListener() {
    return getListener(CURRENCY_UPDATE);
}
IListenerBuilder& PokerUserProvider::userBannedListener() {
    return getListener(USER_BANNED);
}
IListenerBuilder& PokerUserProvider::getCollectionItemListener() {
    return getListener(GET_COLLECTION_ITEM);
}
IListenerBuilder& PokerUserProvider::comingFriendListener() {
    return getListener(COMING_FRIEND);
}
IListenerBuilder& PokerUserProvider::invitingFriendListener() {
    return getListener(INVITING_FRIEND);
}
IListenerBuilder& PokerUserProvider::canceledFriendListener() {
    return getListener(CANCELED_FRIEND);
}
IListenerBuilder& PokerUserProvider::ourSocialProfileUnlockedListener() {
    return getListener(OUR_SOCIAL_PROFILE_UNLOCKED);
}
IListenerBuilder& PokerUserProvider::friendsInstallAppListener() {
    return getListener(FRIENDS_INSTALL_APP);
}
IListenerBuilder& PokerUserProvider::achievementProgressListener() {
    return getListener(ACHIEVEMENT_PROGRESS);
}
IListenerBuilder& PokerUserProvider::levelProgressListener() {
    return getListener(LEVEL_PROGRESS);
}
IListenerBuilder& PokerUserProvider::friendOnlineChangeListener() {
    return getListener(UPDATE_ONLINE_FRIENDS);
}
IListenerBuilder& PokerUserProvider::VIPModelUpdateListener() {
    return getListener(VIP_MODEL_UPDATE);
}
IListenerBuilder& PokerUserProvider::onNotificationBonusListener() {
    return getListener(NOTIFICATION_BONUS);
}
IListenerBuilder& PokerUserProvider::friendBoardChangeListener() {
    return getListener(UPDATE_BOARD_CHANGE_FRIENDS);
}
IListenerBuilder& PokerUserProvider::availableRespectsUpdateListener() {
    return getListener(RESPECTS_UPDATE);
}
IListenerBuilder& PokerUserProvider::respectsUpdateListener() {
    return getListener(RESPECTS_RECEIVE);
}
IListenerBuilder& PokerUserProvider::notificationVIPBonusListener() {
    return getListener(NOTIFICATION_VIP_BONUS);
}
IListenerBuilder& PokerUserProvider::getCollectionFullListener() {
    return getListener(ALL_COLLECTION_ITEMS_GATHERED);
}
IListenerBuilder& PokerUserProvider::sngUserFinishTourneyListener() {
    return getListener(USER_FINISH_TOURNAMENT);
}
IListenerBuilder& PokerUserProvider::invalidSessionListener() {
    return getListener(INVALID_SESSION);
}
IListenerBuilder& PokerUserProvider::onlineUsersListener() {
    return getListener(GAME_UPDATE);
}
IListenerBuilder& PokerUserProvider::technicalWorksListener() {
    return getListener(TECHNICAL_WORK);
}
IListenerBuilder& PokerUserProvider::topPlaceReceivedListener() {
    return getListener(TOP_PLACE_RECEIVED);
}
IListenerBuilder& PokerUserProvider::sngKnockoutPlayerByUsListener() {
    return getListener(KNOCKOUT_USER);
}
IListenerBuilder& PokerUserProvider::sngRegistrationUpdateStatusListener() {
    return getListener(SNG_REGISTRATION_UPDATE_STATUS);
}
IListenerBuilder& PokerUserProvider::sngRegistrationUpdateUsersListener() {
    return getListener(SNG_REGISTRATION_UPDATE_USERS);
}
IListenerBuilder& PokerUserProvider::warningVideoBanUserListener() {
    return getListener(USER_WARNING_VIDEO_BAN);
}
IListenerBuilder& PokerUserProvider::newPrivateMessageListener() {
    return getListener(NEW_PRIVATE_MESSAGE);
}
IListenerBuilder& PokerUserProvider::mobileInstallAward() {
    return getListener(MOBILE_INSTALL_AWARD);
}
IListenerBuilder& PokerUserProvider::lobbyTablesListener() {
    return getListener(LOBBY_TABLES);
}
IListenerBuilder& PokerUserProvider::slotProgressListener() {
    return getListener(SLOT_PROGRESS);
}
IListenerBuilder& PokerUserProvider::offerWallAwardListener() {
    return getListener(OFFERWALL_AWARD);
}
IListenerBuilder& PokerUserProvider::warningNoFaceVideoListener() {
    return getListener(NO_FACE_VIDEO);
}

ISubscribeBuilder& PokerUserProvider::subscribeRoomUpdate() {
    return subscribe(ROOMS_TOPIC);
}

ISubscribeBuilder& PokerUserProvider::subscribeLobbyTables() {
    return subscribe(LOBBY_TABLES_TOPIC);
}

IUnSubscribeBuilder& PokerUserProvider::unSubscribeLobbyTables() {
    return unSubscribe(LOBBY_TABLES_TOPIC);
}

}  // namespace qx::server
