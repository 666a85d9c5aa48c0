#include "server/providers/PokerUserProvider.h"

#include "core/utils/StringUtil.h"

namespace qx::server {

using nlohmann::json;

RequestBuilder PokerUserProvider::getMyUserInfo(const std::string& socialNetType, bool isMobile,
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

RequestBuilder PokerUserProvider::updateSocialProfile(const json& user) {
    return request("updateSocialProfile", {{"user", user}});
}

RequestBuilder PokerUserProvider::getUserProfile(const std::string& globalUserId) {
    return request("getStrangeUserInfo", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::getUserStatistics() {
    return request("getUserStatistics");
}

RequestBuilder PokerUserProvider::getUserAvatar(const std::string& globalUserId) {
    return request("getUserAvatar", {{"strangeUserID", globalUserId}, {"isSecure", true}});
}

RequestBuilder PokerUserProvider::getUsersAvatarList(const std::string& globalUserIds) {
    return request("getUsersAvatarList", {{"globalUserIds", globalUserIds}});
}

RequestBuilder PokerUserProvider::getTopUserInfo(const std::string& globalUserId) {
    return request("getTopUserInfo", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::unlockUserSocial(const std::string& globalUserId) {
    return request("openUserProfile", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::changeNickname(const std::string& newNickName) {
    return request("changeNickname", {{"nickName", newNickName}});
}

RequestBuilder PokerUserProvider::changeAnonymity(bool anonymous) {
    return request("changeAnonymity", {{"anonymous", anonymous}});
}

RequestBuilder PokerUserProvider::getTop(std::int32_t topId) {
    return request("getTop", {{"topId", topId}});
}

RequestBuilder PokerUserProvider::joinSocialGroup() {
    return request("joinSocialGroup");
}

RequestBuilder PokerUserProvider::getTutorialGUIDs(std::uint32_t count) {
    return request("getTutorialGUIDs", {{"count", count}});
}

RequestBuilder PokerUserProvider::updateTutorialStep(std::int32_t tutorialStep) {
    return request("updateTutorialStep", {{"tutorialStep", tutorialStep}});
}

RequestBuilder PokerUserProvider::updateSocialFriends(const std::vector<std::string>& friendsSocialIds) {
    json ids = json::array();
    for (const auto& id : friendsSocialIds) {
        ids.push_back(id);
    }
    return request("updateSocialFriends", {{"friendsSocialIds", std::move(ids)}});
}

RequestBuilder PokerUserProvider::getSocialFriendsGlobalIds() {
    return request("getSocialFriendsGlobalIds");
}

RequestBuilder PokerUserProvider::getPokerFriendsGlobalIds() {
    return request("getPokerFriendsGlobalIds");
}

RequestBuilder PokerUserProvider::askForFriendship(const std::string& globalUserId) {
    return request("askForFriendship", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::acceptFriendship(const std::string& globalUserId) {
    return request("acceptFriendship", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::declineFriendship(const std::string& globalUserId) {
    return request("declineFriendship", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::cancelFriendship(const std::string& globalUserId) {
    return request("cancelFriendship", {{"strangeUserID", globalUserId}});
}

RequestBuilder PokerUserProvider::saveInvitedSocialFriend(const std::string& invitedSocialIds,
                                                          const std::string& socialNetType) {
    return request("saveInvitedSocialFriend",
                   {{"invitedFriendSocialId", invitedSocialIds}, {"socialNetType", socialNetType}});
}

RequestBuilder PokerUserProvider::sendFriendInvitation(std::int32_t version, const std::string& userId,
                                                       const std::string& message) {
    return request("sendFriendInvitation", {{"version", version}, {"userId", userId}, {"message", message}});
}

RequestBuilder PokerUserProvider::getPresentsConfig() {
    return request("getPresentsConfig");
}

RequestBuilder PokerUserProvider::getUserPresents(const std::string& globalUserId) {
    return request("getUserPresents", {{"targetUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::sendPresent(const std::string& targetUserId, std::int32_t giftId,
                                              const std::string& message, std::int32_t visibilityType) {
    return request("sendPresent", {{"targetUserId", targetUserId},
                                   {"presentId", giftId},
                                   {"description", message},
                                   {"visibilityType", visibilityType}});
}

RequestBuilder PokerUserProvider::sendSeveralPresent(std::int32_t tableId, std::int32_t presentId,
                                                     const std::string& description,
                                                     std::int32_t visibilityType) {
    return request("sendSeveralPresent", {{"gameTableId", tableId},
                                          {"presentId", presentId},
                                          {"description", description},
                                          {"visibilityType", visibilityType}});
}

RequestBuilder PokerUserProvider::deletePresent(const std::vector<std::int64_t>& giftIds) {
    json ids = json::array();
    for (const auto id : giftIds) {
        ids.push_back(id);
    }
    return request("deletePresent", {{"userPresentIds", std::move(ids)}});
}

RequestBuilder PokerUserProvider::getRespectStarConfig() {
    return request("getRespectStarConfig");
}

RequestBuilder PokerUserProvider::getUserRespects(const std::string& globalUserId,
                                                  const std::string& targetUserId) {
    return request("getUserRespects", {{"globalUserId", globalUserId}, {"targetUserId", targetUserId}});
}

RequestBuilder PokerUserProvider::getAvailableRespects(const std::string& globalUserId) {
    return request("getAvailableRespects", {{"globalUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::sendRespect(const std::string& globalUserId,
                                              const std::string& receiverId) {
    return request("sendRespect", {{"globalUserId", globalUserId}, {"receiverId", receiverId}});
}

RequestBuilder PokerUserProvider::buyRespects(std::int32_t amount, const std::string& globalUserId) {
    return request("buyRespects", {{"amount", amount}, {"globalUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::getAchievementsConfig() {
    return request("getAchievementsConfig");
}

RequestBuilder PokerUserProvider::getUserAchievements(const std::string& globalUserId) {
    return request("getUserAchievements", {{"targetUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::getCollectionsConfig() {
    return request("getCollectionsConfig");
}

RequestBuilder PokerUserProvider::getUserCollections(const std::string& targetUserId) {
    return request("getUserCollections", {{"targetUserId", targetUserId}});
}

RequestBuilder PokerUserProvider::exchangeCollectionToCurrency(std::int32_t collectionId) {
    return request("exchangeCollectionToCurrency", {{"collectionId", collectionId}});
}

RequestBuilder PokerUserProvider::getLevelsConfig() {
    return request("getLevelsConfig");
}

RequestBuilder PokerUserProvider::getBonusConfig(const std::string& name) {
    return request("getBonusConfig", {{"bonusName", name}});
}

RequestBuilder PokerUserProvider::collectBonus(const std::string& name) {
    return request("collectBonus", {{"bonusName", name}});
}

RequestBuilder PokerUserProvider::getWheelOfFortunePrizes(const std::string& type) {
    return request("getWheelOfFortunePrizes", {{"type", type}});
}

RequestBuilder PokerUserProvider::wheelSpin(const std::string& type) {
    return request("wheelSpin", {{"type", type}});
}

RequestBuilder PokerUserProvider::getAwardInfo() {
    return request("getAwardInfo");
}

RequestBuilder PokerUserProvider::awardUserForReview(const std::string& globalUserId) {
    return request("awardUserForReview", {{"globalUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::getWallPostConfig() {
    return request("getWallPostConfig");
}

RequestBuilder PokerUserProvider::obtainWallPostAward(const std::string& type) {
    return request("obtainWallPostAward", {{"type", type}});
}

RequestBuilder PokerUserProvider::getUserCurrencies(const std::string& globalUserId) {
    return request("getUserCurrencies", {{"targetUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::exchangeCurrency(double coinsAmount, std::uint32_t requestedCurrencyId) {
    return request("exchangeCurrency", {{"amount", coinsAmount}, {"currencyId", requestedCurrencyId}});
}

RequestBuilder PokerUserProvider::sendUserCurrency(const std::string& userId, std::int32_t currencyId) {
    return request("sendUserCurrency", {{"targetUserId", userId}, {"currencyId", currencyId}});
}

RequestBuilder PokerUserProvider::getVIPOffersList() {
    return request("getVIPOffersList");
}

RequestBuilder PokerUserProvider::becomeVIP(std::int32_t offerId, std::uint32_t currencyId) {
    return request("becomeVIP", {{"offerId", offerId}, {"currencyId", currencyId}});
}

RequestBuilder PokerUserProvider::sendUserWarning(const std::string& globalUserId) {
    return request("sendUserWarning", {{"targetUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::sendUserNoFaceWarning(const std::string& globalUserId) {
    return request("sendUserNoFaceWarning", {{"targetUserId", globalUserId}});
}

RequestBuilder PokerUserProvider::getMissedNotifications() {
    return request("getMissedNotifications");
}

RequestBuilder PokerUserProvider::deleteNotification(std::int32_t notificationId) {
    return request("deleteNotification", {{"id", notificationId}});
}

RequestBuilder PokerUserProvider::updateToken(const std::string& socialNetType,
                                              const std::string& tokenMobile, const std::string& mobileOS) {
    return request("updateToken", {{"socialNetType", socialNetType},
                                   {"isMobile", true},
                                   {"tokenMobile", tokenMobile},
                                   {"mobileOS", mobileOS}});
}

RequestBuilder PokerUserProvider::getMobileVersion() {
    return request("getMobileVersion");
}

RequestBuilder PokerUserProvider::getConfig() {
    return request("getConfig");
}

RequestBuilder PokerUserProvider::getServerTime() {
    return request("getServerTime");
}

RequestBuilder PokerUserProvider::getMobileAssetsConfig(const std::string& subDirectory) {
    return request("getMobileAssetsConfig", {{"subDirectory", subDirectory}});
}

RequestBuilder PokerUserProvider::getMobileAsset(const std::string& subDirectory,
                                                 const std::string& filePath) {
    return request("getMobileAsset", {{"subDirectory", subDirectory}, {"filePath", filePath}});
}

RequestBuilder PokerUserProvider::recordLog(const std::string& globalUserId, const std::string& log) {
    return request("recordLog", {{"globalUserId", globalUserId}, {"log", log}});
}

RequestBuilder PokerUserProvider::updateUserResults(std::int32_t results, const std::string& locale) {
    return request("updateUserResults", {{"results", results}, {"locale", locale}});
}

RequestBuilder PokerUserProvider::differentReview(const std::string& event,
                                                  const std::optional<std::string>& country,
                                                  const std::optional<std::string>& ipAddress) {
    // Either may be unknown: sent as null.
    auto orNull = [](const std::optional<std::string>& text) {
        return text ? nlohmann::json(*text) : nlohmann::json();
    };
    return request("differentReview",
                   {{"event", event}, {"country", orNull(country)}, {"ipAddress", orNull(ipAddress)}});
}

ListenerBuilder PokerUserProvider::acceptGiftListener() {
    return getListener(ACCEPT_GIFT);
}
ListenerBuilder PokerUserProvider::currencyUpdateListener() {
    return getListener(CURRENCY_UPDATE);
}
ListenerBuilder PokerUserProvider::userBannedListener() {
    return getListener(USER_BANNED);
}
ListenerBuilder PokerUserProvider::getCollectionItemListener() {
    return getListener(GET_COLLECTION_ITEM);
}
ListenerBuilder PokerUserProvider::comingFriendListener() {
    return getListener(COMING_FRIEND);
}
ListenerBuilder PokerUserProvider::invitingFriendListener() {
    return getListener(INVITING_FRIEND);
}
ListenerBuilder PokerUserProvider::canceledFriendListener() {
    return getListener(CANCELED_FRIEND);
}
ListenerBuilder PokerUserProvider::ourSocialProfileUnlockedListener() {
    return getListener(OUR_SOCIAL_PROFILE_UNLOCKED);
}
ListenerBuilder PokerUserProvider::friendsInstallAppListener() {
    return getListener(FRIENDS_INSTALL_APP);
}
ListenerBuilder PokerUserProvider::achievementProgressListener() {
    return getListener(ACHIEVEMENT_PROGRESS);
}
ListenerBuilder PokerUserProvider::levelProgressListener() {
    return getListener(LEVEL_PROGRESS);
}
ListenerBuilder PokerUserProvider::friendOnlineChangeListener() {
    return getListener(UPDATE_ONLINE_FRIENDS);
}
ListenerBuilder PokerUserProvider::VIPModelUpdateListener() {
    return getListener(VIP_MODEL_UPDATE);
}
ListenerBuilder PokerUserProvider::onNotificationBonusListener() {
    return getListener(NOTIFICATION_BONUS);
}
ListenerBuilder PokerUserProvider::friendBoardChangeListener() {
    return getListener(UPDATE_BOARD_CHANGE_FRIENDS);
}
ListenerBuilder PokerUserProvider::availableRespectsUpdateListener() {
    return getListener(RESPECTS_UPDATE);
}
ListenerBuilder PokerUserProvider::respectsUpdateListener() {
    return getListener(RESPECTS_RECEIVE);
}
ListenerBuilder PokerUserProvider::notificationVIPBonusListener() {
    return getListener(NOTIFICATION_VIP_BONUS);
}
ListenerBuilder PokerUserProvider::getCollectionFullListener() {
    return getListener(ALL_COLLECTION_ITEMS_GATHERED);
}
ListenerBuilder PokerUserProvider::sngUserFinishTourneyListener() {
    return getListener(USER_FINISH_TOURNAMENT);
}
ListenerBuilder PokerUserProvider::invalidSessionListener() {
    return getListener(INVALID_SESSION);
}
ListenerBuilder PokerUserProvider::onlineUsersListener() {
    return getListener(GAME_UPDATE);
}
ListenerBuilder PokerUserProvider::technicalWorksListener() {
    return getListener(TECHNICAL_WORK);
}
ListenerBuilder PokerUserProvider::topPlaceReceivedListener() {
    return getListener(TOP_PLACE_RECEIVED);
}
ListenerBuilder PokerUserProvider::sngKnockoutPlayerByUsListener() {
    return getListener(KNOCKOUT_USER);
}
ListenerBuilder PokerUserProvider::sngRegistrationUpdateStatusListener() {
    return getListener(SNG_REGISTRATION_UPDATE_STATUS);
}
ListenerBuilder PokerUserProvider::sngRegistrationUpdateUsersListener() {
    return getListener(SNG_REGISTRATION_UPDATE_USERS);
}
ListenerBuilder PokerUserProvider::warningVideoBanUserListener() {
    return getListener(USER_WARNING_VIDEO_BAN);
}
ListenerBuilder PokerUserProvider::newPrivateMessageListener() {
    return getListener(NEW_PRIVATE_MESSAGE);
}
ListenerBuilder PokerUserProvider::mobileInstallAward() {
    return getListener(MOBILE_INSTALL_AWARD);
}
ListenerBuilder PokerUserProvider::lobbyTablesListener() {
    return getListener(LOBBY_TABLES);
}
ListenerBuilder PokerUserProvider::slotProgressListener() {
    return getListener(SLOT_PROGRESS);
}
ListenerBuilder PokerUserProvider::offerWallAwardListener() {
    return getListener(OFFERWALL_AWARD);
}
ListenerBuilder PokerUserProvider::warningNoFaceVideoListener() {
    return getListener(NO_FACE_VIDEO);
}

SubscribeBuilder PokerUserProvider::subscribeRoomUpdate() {
    return subscribe(ROOMS_TOPIC);
}

SubscribeBuilder PokerUserProvider::subscribeLobbyTables() {
    return subscribe(LOBBY_TABLES_TOPIC);
}

UnSubscribeBuilder PokerUserProvider::unSubscribeLobbyTables() {
    return unSubscribe(LOBBY_TABLES_TOPIC);
}

}  // namespace qx::server
