/*
 * Turns calls about poker tables, seats, tournaments and bonus games into requests, and builds the
 * listeners and subscriptions for their pushes. A request is a method name with a JSON body, both
 * written out here, and the key strings are what the server reads, so renaming a parameter must
 * leave them alone. Pushes are picked by a numeric key, in some cases narrowed by a topic from
 * tableTopic or roomTopic. Subscribing and listening are separate calls that meet only through an
 * equal topic string. No table or player state is held between calls.
 */
#include "server/providers/GameProvider.h"

namespace qx::server {

using nlohmann::json;

RequestBuilder GameProvider::getTableBlinds() {
    // The name sent is spelled "getTableBlindes", unlike the method; getTourneyBlinds below does
    // the same.
    return request("getTableBlindes");
}

RequestBuilder GameProvider::getTableTypes() {
    return request("getTableTypes");
}

RequestBuilder GameProvider::getTables(const std::string& pokerType, const std::string& gameType,
                                       const std::string& roomType, std::int32_t tableCount) {
    // All four keys are sent in every call, so a tableCount left at its default goes out as 0 and
    // is not omitted.
    return request("getTables", {{"pokerType", pokerType},
                                 {"gameType", gameType},
                                 {"roomType", roomType},
                                 {"tableCount", tableCount}});
}

RequestBuilder GameProvider::getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                              const std::string& roomType, bool isVideo,
                                              std::int32_t tableCount) {
    // Here isVideo is a plain yes or no that is sent even when false; getTablesByCriteria leaves
    // out a flag that is false.
    return request("getTablesByVideo", {{"pokerType", pokerType},
                                        {"gameType", gameType},
                                        {"roomType", roomType},
                                        {"isVideo", isVideo},
                                        {"tableCount", tableCount}});
}

RequestBuilder GameProvider::getTableByTableId(std::int32_t gameTableId) {
    return request("getTableByTableId", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTableByGUID(const std::string& guid) {
    return request("getTableByGUID", {{"guid", guid}});
}

// Several ids travel in one string. It is not split or checked here, so the caller must already
// have joined them in the form the server reads.
RequestBuilder GameProvider::getTablesByListGUID(const std::string& globalUserIds) {
    return request("getTablesByListGUID", {{"globalUserIds", globalUserIds}});
}

RequestBuilder GameProvider::getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                                double amount) {
    return request("getTableByCriteria",
                   {{"pokerType", pokerType}, {"tableType", tableType}, {"amount", amount}});
}

// The six flags work as three pairs of opposites, and only a pair with exactly one flag set adds a
// key. With isVideo true, notVideo false, fivePlaces and ninePlaces both true and the last two
// false, the body holds the three fixed keys and "isVideo": true, and nothing about places or
// speed.
RequestBuilder GameProvider::getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                                 bool isVideo, bool notVideo, bool fivePlaces,
                                                 bool ninePlaces, bool standardTable, bool fastTable,
                                                 double amount) {
    // A named object and not an inline list, because the lambda adds keys to it afterwards.
    json body{{"pokerType", pokerType}, {"gameType", gameType}, {"amount", amount}};
    // Both flags of a pair mean "either", which the server takes from neither.
    const auto pair = [&body](bool first, const char* firstKey, bool second, const char* secondKey) {
        if (first && second) {
            return;
        }
        // Past the check above at most one flag is set, so at most one of these two branches runs.
        // With neither set no key is added, the same result as with both.
        if (first) {
            body[firstKey] = true;
        }
        if (second) {
            body[secondKey] = true;
        }
    };
    // A flag and its key must stay side by side in these calls: the lambda can not notice a key
    // paired with the wrong flag.
    pair(isVideo, "isVideo", notVideo, "notVideo");
    pair(fivePlaces, "fivePlaces", ninePlaces, "ninePlaces");
    pair(standardTable, "standartTable", fastTable, "fastTable");
    // The body is not used again, so it is moved and not copied.
    return request("getTablesByCriteria", std::move(body));
}

// Unlike getTablesByCriteria, both video flags are sent as they are: true and true stays two true
// values in the body and is not reduced to no key.
RequestBuilder GameProvider::getBudgetTables(const std::string& pokerType, const std::string& gameType,
                                             bool isVideo, bool notVideo, double amount,
                                             std::int32_t tableCount) {
    return request("getBudgetTables", {{"pokerType", pokerType},
                                       {"gameType", gameType},
                                       {"isVideo", isVideo},
                                       {"notVideo", notVideo},
                                       {"amount", amount},
                                       {"tableCount", tableCount}});
}

// Sends each flag with its value, false ones included. There is no notVideo here, so isVideo false
// is the only way to say it.
RequestBuilder GameProvider::takeActiveTablePlayer(const std::string& pokerType, const std::string& gameType,
                                                   double gameTableId, bool isVideo, bool fivePlaces,
                                                   bool ninePlaces, bool standardTable, bool fastTable,
                                                   double amount, bool fastSit) {
    // The table id is a double in this call and becomes a JSON floating-point number: 42 is
    // written as 42.0.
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

// Takes a fractional table id and whole amounts, the reverse of takeLookLikeTables below. The
// order of the arguments differs too, and numbers convert silently, so a call can not be switched
// from one to the other by changing the name alone.
RequestBuilder GameProvider::takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                               std::int32_t placeCount, std::int32_t minAmount,
                                               std::int32_t maxAmount, bool isVideo) {
    return request("takeLookLikeTable", {{"pokerType", pokerType},
                                         {"gameTableId", gameTableId},
                                         {"minAmount", minAmount},
                                         {"maxAmount", maxAmount},
                                         {"placeCount", placeCount},
                                         {"isVideo", isVideo}});
}

RequestBuilder GameProvider::takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount,
                                                bool isVideo, std::int32_t gameTableId, double minAmount,
                                                double maxAmount) {
    // Amounts keep their fraction here: a minAmount of 0.5 stays 0.5, while the 32-bit parameter
    // of takeLookLikeTable would cut it to 0.
    return request("takeLookLikeTables", {{"pokerType", pokerType},
                                          {"placeCount", placeCount},
                                          {"isVideo", isVideo},
                                          {"gameTableId", gameTableId},
                                          {"minAmount", minAmount},
                                          {"maxAmount", maxAmount}});
}

// The seat index comes before the table id. Both are 32-bit integers, so swapped arguments would
// compile without a warning.
RequestBuilder GameProvider::reservePlayer(std::int32_t index, std::int32_t gameTableId) {
    return request("reservePlayer", {{"index", index}, {"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::takePlayer(std::int32_t gameTableId, double amount) {
    return request("takePlayer", {{"gameTableId", gameTableId}, {"amount", amount}});
}

RequestBuilder GameProvider::freePlayer(std::int32_t gameTableId) {
    // The request is named "validateFreePlayer", not after the method; searching for the method
    // name will not find it on the wire.
    return request("validateFreePlayer", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::movePlayerAway(std::int32_t gameTableId) {
    return request("movePlayerAway", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::makePlayerActive(std::int32_t gameTableId) {
    return request("makePlayerActive", {{"gameTableId", gameTableId}});
}

// The body has no field that names an action: besides the table, the amount is all the caller can
// express. It is passed on without a range check, so zero and negative values reach the server as
// well.
RequestBuilder GameProvider::doPlayerAction(std::int32_t gameTableId, double amount) {
    return request("doPlayerAction", {{"gameTableId", gameTableId}, {"amount", amount}});
}

RequestBuilder GameProvider::increasePlayerBalance(std::int32_t gameTableId, double amount) {
    return request("increasePlayerBalance", {{"gameTableId", gameTableId}, {"amount", amount}});
}

// Carries only the flag and no table id, unlike the other seat calls around it.
RequestBuilder GameProvider::showCards(bool show) {
    return request("showCards", {{"show", show}});
}

RequestBuilder GameProvider::giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) {
    return request("giveTipCroupier", {{"gameTableId", gameTableId}, {"tagMessage", tagMessage}});
}

RequestBuilder GameProvider::definePlayersPlaces(std::int32_t gameTableId) {
    return request("definePlayersPlaces", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getCurrentGame(std::int32_t gameTableId) {
    return request("getCurrentGame", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getGamePots(std::int32_t gameTableId) {
    return request("getGamePots", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTablePlayers(std::int32_t gameTableId) {
    return request("getTablePlayers", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getPlayerByGuid(const std::string& guid) {
    return request("getPlayerByGuid", {{"guid", guid}});
}

RequestBuilder GameProvider::getPlayerCards(const std::string& guid) {
    // The guid is sent as "targetUserId", while getPlayerByGuid just above sends it as "guid".
    return request("getPlayerCards", {{"targetUserId", guid}});
}

RequestBuilder GameProvider::registerSitNGo(std::int32_t gameTableId) {
    return request("registerSitNGo", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::deregisterSitNGo(std::int32_t gameTableId) {
    return request("deregisterSitNGo", {{"gameTableId", gameTableId}});
}

// Asks about a user and not about a table, so it takes an id string where its neighbours take a
// table number.
RequestBuilder GameProvider::validateRegistrationSitNGo(const std::string& targetUserId) {
    return request("validateRegistrationSitNGo", {{"targetUserId", targetUserId}});
}

// The only table id here that is unsigned. A negative value converted to it wraps round: -1 would
// be sent as 4294967295.
RequestBuilder GameProvider::takePlaceSitNGo(std::uint32_t gameTableId) {
    return request("takePlaceSitNGo", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTourneyPlayers(std::int32_t gameTableId) {
    return request("getTourneyPlayers", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTourneyTables(std::int32_t gameTableId) {
    return request("getTourneyTables", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTimeStartTourney(std::int32_t gameTableId) {
    return request("getTimeStartTourney", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getTourneyBlinds(std::int32_t gameTableId) {
    return request("getTourneyBlindes", {{"gameTableId", gameTableId}});
}

RequestBuilder GameProvider::getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) {
    return request("getColorOfCard", {{"bet", bet}, {"currencyId", currencyId}, {"color", color}});
}

// The three bonus game calls share "bet" and "currencyId" and differ in the rest: a colour, a vip
// flag, or nothing more.
RequestBuilder GameProvider::getCombination(double bet, std::int32_t currencyId, bool vip) {
    return request("getCombination", {{"bet", bet}, {"currencyId", currencyId}, {"vip", vip}});
}

RequestBuilder GameProvider::getWheelCombination(double bet, std::int32_t currencyId) {
    return request("getWheelCombination", {{"bet", bet}, {"currencyId", currencyId}});
}

RequestBuilder GameProvider::addCurrencyTemp(const std::string& currencyName, double amount) {
    // The parameter is currencyName but the key is "currency", and it holds a name, not the
    // numeric id of the calls above.
    return request("addCurrencyTemp", {{"currency", currencyName}, {"amount", amount}});
}

// Receives the pushes of one table: the key picks the kind of push and the topic picks the table.
// For table 15 that is PLAYER_UPDATE on "GameTable_15".
ListenerBuilder GameProvider::gamePlayerUpdateListener(std::int32_t gameTableId) {
    return getListener(PLAYER_UPDATE, tableTopic(gameTableId));
}

// Shares its key with roomTablesUpdateListener and differs only in giving no topic.
ListenerBuilder GameProvider::globalTablesUpdateListener() {
    return getListener(TABLE_UPDATE);
}

ListenerBuilder GameProvider::roomTablesUpdateListener(const std::string& pokerType,
                                                       const std::string& gameType,
                                                       const std::string& roomType) {
    // The topic is built as in subscribeOnRoomUpdate, so the three strings must be equal in both
    // calls, letter case included.
    return getListener(TABLE_UPDATE, roomTopic(pokerType, gameType, roomType));
}

ListenerBuilder GameProvider::gameUpdateListener(std::int32_t gameTableId) {
    return getListener(GAME_UPDATE, tableTopic(gameTableId));
}

// Takes no table id, so a handler can not tell from the listener which table the cards belong to.
ListenerBuilder GameProvider::gamePlayerCardsUpdateListener() {
    return getListener(PLAYER_CARDS);
}

// Uses the topic of the table itself and not TOURNEY_TOPIC, like the two other tournament
// listeners that take a table id.
ListenerBuilder GameProvider::sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) {
    return getListener(TOURNEY_PLAYERS_COUNT, tableTopic(gameTableId));
}

ListenerBuilder GameProvider::gameNotificationListener() {
    return getListener(GAME_NOTIFICATION);
}

ListenerBuilder GameProvider::sngPlayerFinishedTourneyListener(std::int32_t gameTableId) {
    return getListener(PLAYER_FINISHED_TOURNEY, tableTopic(gameTableId));
}

ListenerBuilder GameProvider::sngKnockoutUserListener(std::int32_t gameTableId) {
    return getListener(KNOCKOUT_USER, tableTopic(gameTableId));
}

ListenerBuilder GameProvider::mobileURLListener() {
    return getListener(MOBILE_URL);
}

// Chosen by key alone; the "tourneys" topic is named only in the subscribe and unsubscribe methods
// at the end.
ListenerBuilder GameProvider::sngStatusListener() {
    return getListener(SIT_N_GO_STATUS);
}

ListenerBuilder GameProvider::chipsTipListener() {
    return getListener(CHIPS_TIP);
}

// One subscription names the topic that all the listeners with a table id use, so it need not be
// repeated for each kind of push.
SubscribeBuilder GameProvider::subscribeOnGameTableTopic(std::int32_t gameTableId) {
    return subscribe(tableTopic(gameTableId));
}

// The counterpart of subscribeOnGameTableTopic in spite of the shorter name: both build the topic
// with tableTopic.
UnSubscribeBuilder GameProvider::unSubscribeOnGameTopic(std::int32_t gameTableId) {
    return unSubscribe(tableTopic(gameTableId));
}

SubscribeBuilder GameProvider::subscribeOnRoomUpdate(const std::string& pokerType,
                                                     const std::string& gameType,
                                                     const std::string& roomType) {
    return subscribe(roomTopic(pokerType, gameType, roomType));
}

// Must be given the same three values as the subscription. Leaving a room after the filter has
// changed therefore needs the old values, not the current ones.
UnSubscribeBuilder GameProvider::unSubscribeOnRoomUpdate(const std::string& pokerType,
                                                         const std::string& gameType,
                                                         const std::string& roomType) {
    return unSubscribe(roomTopic(pokerType, gameType, roomType));
}

// A fixed topic without an id, so it is one subscription for all tournaments and not one for each
// table.
SubscribeBuilder GameProvider::subscribeOnTourneyStatusTopic() {
    return subscribe(TOURNEY_TOPIC);
}

UnSubscribeBuilder GameProvider::unSubscribeOnTourneyStatusTopic() {
    return unSubscribe(TOURNEY_TOPIC);
}

}  // namespace qx::server
