#include "server/providers/GameProvider.h"

namespace qx::server {

using nlohmann::json;

IRequestBuilder& GameProvider::getTableBlinds() {
    return request("getTableBlindes");
}

IRequestBuilder& GameProvider::getTableTypes() {
    return request("getTableTypes");
}

IRequestBuilder& GameProvider::getTables(const std::string& pokerType, const std::string& gameType,
                                         const std::string& roomType, std::int32_t tableCount) {
    return request("getTables", {{"pokerType", pokerType},
                                 {"gameType", gameType},
                                 {"roomType", roomType},
                                 {"tableCount", tableCount}});
}

IRequestBuilder& GameProvider::getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                                const std::string& roomType, bool isVideo,
                                                std::int32_t tableCount) {
    return request("getTablesByVideo", {{"pokerType", pokerType},
                                        {"gameType", gameType},
                                        {"roomType", roomType},
                                        {"isVideo", isVideo},
                                        {"tableCount", tableCount}});
}

IRequestBuilder& GameProvider::getTableByTableId(std::int32_t gameTableId) {
    return request("getTableByTableId", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTableByGUID(const std::string& guid) {
    return request("getTableByGUID", {{"guid", guid}});
}

IRequestBuilder& GameProvider::getTablesByListGUID(const std::string& globalUserIds) {
    return request("getTablesByListGUID", {{"globalUserIds", globalUserIds}});
}

IRequestBuilder& GameProvider::getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                                  double amount) {
    return request("getTableByCriteria",
                   {{"pokerType", pokerType}, {"tableType", tableType}, {"amount", amount}});
}

IRequestBuilder& GameProvider::getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                                   bool isVideo, bool notVideo, bool fivePlaces,
                                                   bool ninePlaces, bool standardTable, bool fastTable,
                                                   double amount) {
    json body{{"pokerType", pokerType}, {"gameType", gameType}, {"amount", amount}};
    // Both flags of a pair mean "either", which the server takes from neither.
    const auto pair = [&body](bool first, const char* firstKey, bool second, const char* secondKey) {
        if (first && second) {
            return;
        }
        if (first) {
            body[firstKey] = true;
        }
        if (second) {
            body[secondKey] = true;
        }
    };
    pair(isVideo, "isVideo", notVideo, "notVideo");
    pair(fivePlaces, "fivePlaces", ninePlaces, "ninePlaces");
    pair(standardTable, "standartTable", fastTable, "fastTable");
    return request("getTablesByCriteria", std::move(body));
}

IRequestBuilder& GameProvider::getBudgetTables(const std::string& pokerType, const std::string& gameType,
                                               bool isVideo, bool notVideo, double amount,
                                               std::int32_t tableCount) {
    return request("getBudgetTables", {{"pokerType", pokerType},
                                       {"gameType", gameType},
                                       {"isVideo", isVideo},
                                       {"notVideo", notVideo},
                                       {"amount", amount},
                                       {"tableCount", tableCount}});
}

IRequestBuilder& GameProvider::takeActiveTablePlayer(const std::string& pokerType,
                                                     const std::string& gameType, double gameTableId,
                                                     bool isVideo, bool fivePlaces, bool ninePlaces,
                                                     bool standardTable, bool fastTable, double amount,
                                                     bool fastSit) {
    return request("takeActiveTablePlayer", {{"pokerType", pokerType},
                                             {"gameType", gameType},
                                             {"gameTableId", gameTableId},
                                             {"isVideo", isVideo},
                                             {"fivePlaces", fivePlaces},
                                             {"ninePlaces", ninePlaces},
                                             {"standardTable", standardTable},
                                             {"fastTable", fastTable},
                                             {"amount", amount},
                                             {"fastSit", fastSit}});
}

IRequestBuilder& GameProvider::takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                                 std::int32_t placeCount, std::int32_t minAmount,
                                                 std::int32_t maxAmount, bool isVideo) {
    return request("takeLookLikeTable", {{"pokerType", pokerType},
                                         {"gameTableId", gameTableId},
                                         {"minAmount", minAmount},
                                         {"maxAmount", maxAmount},
                                         {"placeCount", placeCount},
                                         {"isVideo", isVideo}});
}

IRequestBuilder& GameProvider::takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount,
                                                  bool isVideo, std::int32_t gameTableId, double minAmount,
                                                  double maxAmount) {
    return request("takeLookLikeTables", {{"pokerType", pokerType},
                                          {"placeCount", placeCount},
                                          {"isVideo", isVideo},
                                          {"gameTableId", gameTableId},
                                          {"minAmount", minAmount},
                                          {"maxAmount", maxAmount}});
}

IRequestBuilder& GameProvider::reservePlayer(std::int32_t index, std::int32_t gameTableId) {
    return request("reservePlayer", {{"index", index}, {"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::takePlayer(std::int32_t gameTableId, double amount) {
    return request("takePlayer", {{"gameTableId", gameTableId}, {"amount", amount}});
}

IRequestBuilder& GameProvider::freePlayer(std::int32_t gameTableId) {
    return request("validateFreePlayer", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::movePlayerAway(std::int32_t gameTableId) {
    return request("movePlayerAway", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::makePlayerActive(std::int32_t gameTableId) {
    return request("makePlayerActive", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::doPlayerAction(std::int32_t gameTableId, double amount) {
    return request("doPlayerAction", {{"gameTableId", gameTableId}, {"amount", amount}});
}

IRequestBuilder& GameProvider::increasePlayerBalance(std::int32_t gameTableId, double amount) {
    return request("increasePlayerBalance", {{"gameTableId", gameTableId}, {"amount", amount}});
}

IRequestBuilder& GameProvider::showCards(bool show) {
    return request("showCards", {{"show", show}});
}

IRequestBuilder& GameProvider::giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) {
    return request("giveTipCroupier", {{"gameTableId", gameTableId}, {"tagMessage", tagMessage}});
}

IRequestBuilder& GameProvider::definePlayersPlaces(std::int32_t gameTableId) {
    return request("definePlayersPlaces", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getCurrentGame(std::int32_t gameTableId) {
    return request("getCurrentGame", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getGamePots(std::int32_t gameTableId) {
    return request("getGamePots", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTablePlayers(std::int32_t gameTableId) {
    return request("getTablePlayers", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getPlayerByGuid(const std::string& guid) {
    return request("getPlayerByGuid", {{"guid", guid}});
}

IRequestBuilder& GameProvider::getPlayerCards(const std::string& guid) {
    return request("getPlayerCards", {{"targetUserId", guid}});
}

IRequestBuilder& GameProvider::registerSitNGo(std::int32_t gameTableId) {
    return request("registerSitNGo", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::deregisterSitNGo(std::int32_t gameTableId) {
    return request("deregisterSitNGo", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::validateRegistrationSitNGo(const std::string& targetUserId) {
    return request("validateRegistrationSitNGo", {{"targetUserId", targetUserId}});
}

IRequestBuilder& GameProvider::takePlaceSitNGo(std::uint32_t gameTableId) {
    return request("takePlaceSitNGo", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTourneyPlayers(std::int32_t gameTableId) {
    return request("getTourneyPlayers", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTourneyTables(std::int32_t gameTableId) {
    return request("getTourneyTables", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTimeStartTourney(std::int32_t gameTableId) {
    return request("getTimeStartTourney", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getTourneyBlinds(std::int32_t gameTableId) {
    return request("getTourneyBlindes", {{"gameTableId", gameTableId}});
}

IRequestBuilder& GameProvider::getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) {
    return request("getColorOfCard", {{"bet", bet}, {"currencyId", currencyId}, {"color", color}});
}

IRequestBuilder& GameProvider::getCombination(double bet, std::int32_t currencyId, bool vip) {
    return request("getCombination", {{"bet", bet}, {"currencyId", currencyId}, {"vip", vip}});
}

IRequestBuilder& GameProvider::getWheelCombination(double bet, std::int32_t currencyId) {
    return request("getWheelCombination", {{"bet", bet}, {"currencyId", currencyId}});
}

IRequestBuilder& GameProvider::addCurrencyTemp(const std::string& currencyName, double amount) {
    return request("addCurrencyTemp", {{"currency", currencyName}, {"amount", amount}});
}

IListenerBuilder& GameProvider::gamePlayerUpdateListener(std::int32_t gameTableId) {
    return getListener(PLAYER_UPDATE, tableTopic(gameTableId));
}

IListenerBuilder& GameProvider::globalTablesUpdateListener() {
    return getListener(TABLE_UPDATE);
}

IListenerBuilder& GameProvider::roomTablesUpdateListener(const std::string& pokerType,
                                                         const std::string& gameType,
                                                         const std::string& roomType) {
    return getListener(TABLE_UPDATE, roomTopic(pokerType, gameType, roomType));
}

IListenerBuilder& GameProvider::gameUpdateListener(std::int32_t gameTableId) {
    return getListener(GAME_UPDATE, tableTopic(gameTableId));
}

IListenerBuilder& GameProvider::gamePlayerCardsUpdateListener() {
    return getListener(PLAYER_CARDS);
}

IListenerBuilder& GameProvider::sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) {
    return getListener(TOURNEY_PLAYERS_COUNT, tableTopic(gameTableId));
}

IListenerBuilder& GameProvider::gameNotificationListener() {
    return getListener(GAME_NOTIFICATION);
}

IListenerBuilder& GameProvider::sngPlayerFinishedTourneyListener(std::int32_t gameTableId) {
    return getListener(PLAYER_FINISHED_TOURNEY, tableTopic(gameTableId));
}

IListenerBuilder& GameProvider::sngKnockoutUserListener(std::int32_t gameTableId) {
    return getListener(KNOCKOUT_USER, tableTopic(gameTableId));
}

IListenerBuilder& GameProvider::mobileURLListener() {
    return getListener(MOBILE_URL);
}

IListenerBuilder& GameProvider::sngStatusListener() {
    return getListener(SIT_N_GO_STATUS);
}

IListenerBuilder& GameProvider::chipsTipListener() {
    return getListener(CHIPS_TIP);
}

ISubscribeBuilder& GameProvider::subscribeOnGameTableTopic(std::int32_t gameTableId) {
    return subscribe(tableTopic(gameTableId));
}

IUnSubscribeBuilder& GameProvider::unSubscribeOnGameTopic(std::int32_t gameTableId) {
    return unSubscribe(tableTopic(gameTableId));
}

ISubscribeBuilder& GameProvider::subscribeOnRoomUpdate(const std::string& pokerType,
                                                       const std::string& gameType,
                                                       const std::string& roomType) {
    return subscribe(roomTopic(pokerType, gameType, roomType));
}

IUnSubscribeBuilder& GameProvider::unSubscribeOnRoomUpdate(const std::string& pokerType,
                                                           const std::string& gameType,
                                                           const std::string& roomType) {
    return unSubscribe(roomTopic(pokerType, gameType, roomType));
}

ISubscribeBuilder& GameProvider::subscribeOnTourneyStatusTopic() {
    return subscribe(TOURNEY_TOPIC);
}

IUnSubscribeBuilder& GameProvider::unSubscribeOnTourneyStatusTopic() {
    return unSubscribe(TOURNEY_TOPIC);
}

}  // namespace qx::server
