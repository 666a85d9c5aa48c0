/*
 * Covers a player's path through the game service: find a table, reserve and take a seat, act, and
 * follow the table through pushes. Requests, listeners and topic subscriptions are separate
 * builders tied together by the table id, or by the three room strings, so the same values must be
 * passed to a listener and to its subscription. The table mask used by the criteria search is a
 * sum of its bits: a fast nine-seat video table is 2 + 4 + 16 = 22. Virtual inheritance leaves a
 * class that implements several of these provider interfaces with one shared IProvider base.
 */
#pragma once

#include <cstdint>
#include <string>

#include "server/provider/IProvider.h"

namespace qx::server {

// The game service: table catalogue, seats and play, a table's game, sit-and-go
// tourneys, mini-games; its pushes and topics. Destination "game_provider".
// Table topic: "GameTable_" + id; room topic: pokerType_gameType_roomType.
class IGameProvider : public virtual IProvider {
public:
    // Table catalogue and finding a table.
    virtual RequestBuilder getTableBlinds() = 0;
    virtual RequestBuilder getTableTypes() = 0;
    // Default arguments of virtual methods come from the static type used in the call, so an
    // override that declares another default would make calls through the interface and through
    // the concrete class pass different counts.
    virtual RequestBuilder getTables(const std::string& pokerType, const std::string& gameType,
                                     const std::string& roomType, std::int32_t tableCount = 0) = 0;
    virtual RequestBuilder getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                            const std::string& roomType, bool isVideo,
                                            std::int32_t tableCount = 0) = 0;
    virtual RequestBuilder getTableByTableId(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getTableByGUID(const std::string& guid) = 0;
    // Takes the ids as one string, so the caller has to join them before the call.
    virtual RequestBuilder getTablesByListGUID(const std::string& globalUserIds) = 0;
    // tableType: the criteria's table mask (1 normal, 2 fast, 4 video, 8 five seats, 16 nine seats).
    virtual RequestBuilder getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                              double amount) = 0;
    // Of each pair of flags only the true ones are sent, and neither when both are.
    virtual RequestBuilder getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                               bool isVideo, bool notVideo, bool fivePlaces, bool ninePlaces,
                                               bool standardTable, bool fastTable, double amount) = 0;
    // Has the isVideo and notVideo pair but no flags for seats or speed, and tableCount has no
    // default, so the caller must choose a limit.
    virtual RequestBuilder getBudgetTables(const std::string& pokerType, const std::string& gameType,
                                           bool isVideo, bool notVideo, double amount,
                                           std::int32_t tableCount) = 0;
    // gameTableId -1: no particular table.
    virtual RequestBuilder takeActiveTablePlayer(const std::string& pokerType, const std::string& gameType,
                                                 double gameTableId, bool isVideo, bool fivePlaces,
                                                 bool ninePlaces, bool standardTable, bool fastTable,
                                                 double amount, bool fastSit) = 0;
    // The amounts are 32-bit integers here, so a double passed in loses its fraction and cannot
    // exceed 2147483647; takeLookLikeTables takes them as doubles. The table id is a double, which
    // holds any 32-bit id exactly.
    virtual RequestBuilder takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                             std::int32_t placeCount, std::int32_t minAmount,
                                             std::int32_t maxAmount, bool isVideo) = 0;
    // The order differs from takeLookLikeTable: place count and the video flag come before the
    // table id. Numbers and bool convert to one another implicitly, so a call copied from the
    // other method can compile with its values in the wrong places.
    virtual RequestBuilder takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount,
                                              bool isVideo, std::int32_t gameTableId, double minAmount,
                                              double maxAmount) = 0;

    // Seats and play.
    virtual RequestBuilder reservePlayer(std::int32_t index, std::int32_t gameTableId) = 0;
    // Carries an amount but no seat index; the index is given to reservePlayer, which in turn
    // carries no amount.
    virtual RequestBuilder takePlayer(std::int32_t gameTableId, double amount) = 0;
    virtual RequestBuilder freePlayer(std::int32_t gameTableId) = 0;
    virtual RequestBuilder movePlayerAway(std::int32_t gameTableId) = 0;
    virtual RequestBuilder makePlayerActive(std::int32_t gameTableId) = 0;
    // amount: -1 fold, 0 check, above 0 the chips put in.
    virtual RequestBuilder doPlayerAction(std::int32_t gameTableId, double amount) = 0;
    virtual RequestBuilder increasePlayerBalance(std::int32_t gameTableId, double amount) = 0;
    // Has no table id, unlike the other requests in this group.
    virtual RequestBuilder showCards(bool show) = 0;
    // tagMessage: "wish1" … "wish5".
    virtual RequestBuilder giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) = 0;
    virtual RequestBuilder definePlayersPlaces(std::int32_t gameTableId) = 0;

    // State of a table's game.
    virtual RequestBuilder getCurrentGame(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getGamePots(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getTablePlayers(std::int32_t gameTableId) = 0;
    // Addresses a player by guid rather than by table, as getPlayerCards does, while the three
    // requests above need the table id.
    virtual RequestBuilder getPlayerByGuid(const std::string& guid) = 0;
    virtual RequestBuilder getPlayerCards(const std::string& guid) = 0;

    // Sit-and-go tourneys, addressed by the id of their table.
    virtual RequestBuilder registerSitNGo(std::int32_t gameTableId) = 0;
    virtual RequestBuilder deregisterSitNGo(std::int32_t gameTableId) = 0;
    // Checks a user, not a table: it is the one sit-and-go request here without a table id.
    virtual RequestBuilder validateRegistrationSitNGo(const std::string& targetUserId) = 0;
    // The id is unsigned here and signed in the neighbouring requests, so a -1 used for "no table"
    // would arrive as 4294967295.
    virtual RequestBuilder takePlaceSitNGo(std::uint32_t gameTableId) = 0;
    virtual RequestBuilder getTourneyPlayers(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getTourneyTables(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getTimeStartTourney(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getTourneyBlinds(std::int32_t gameTableId) = 0;

    // Mini-games and currency.
    virtual RequestBuilder getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) = 0;
    virtual RequestBuilder getCombination(double bet, std::int32_t currencyId, bool vip) = 0;
    virtual RequestBuilder getWheelCombination(double bet, std::int32_t currencyId) = 0;
    // Names the currency by text, whereas the mini-games above take a numeric currency id.
    virtual RequestBuilder addCurrencyTemp(const std::string& currencyName, double amount) = 0;

    // Pushes.
    virtual ListenerBuilder gamePlayerUpdateListener(std::int32_t gameTableId) = 0;  // 1, table
    // Shares push number 2 with roomTablesUpdateListener; what sets them apart is the room topic,
    // which this one does not take.
    virtual ListenerBuilder globalTablesUpdateListener() = 0;                        // 2
    // The strings form the topic in the order poker type, game type, room type, joined by
    // underscores: "a", "b", "c" give "a_b_c". Another order names another topic.
    virtual ListenerBuilder roomTablesUpdateListener(const std::string& pokerType,
                                                     const std::string& gameType,
                                                     const std::string& roomType) = 0;          // 2, room
    virtual ListenerBuilder gameUpdateListener(std::int32_t gameTableId) = 0;                   // 3, table
    virtual ListenerBuilder gamePlayerCardsUpdateListener() = 0;                                // 4
    virtual ListenerBuilder sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) = 0;  // 5, table
    virtual ListenerBuilder gameNotificationListener() = 0;                                     // 6
    virtual ListenerBuilder sngPlayerFinishedTourneyListener(std::int32_t gameTableId) = 0;     // 7, table
    virtual ListenerBuilder sngKnockoutUserListener(std::int32_t gameTableId) = 0;              // 8, table
    virtual ListenerBuilder mobileURLListener() = 0;                                            // 9
    virtual ListenerBuilder sngStatusListener() = 0;                                            // 16
    virtual ListenerBuilder chipsTipListener() = 0;                                             // 17

    // Topics.
    virtual SubscribeBuilder subscribeOnGameTableTopic(std::int32_t gameTableId) = 0;
    // Counterpart of subscribeOnGameTableTopic despite the shorter name; give it the same id,
    // since 17 stands for "GameTable_17".
    virtual UnSubscribeBuilder unSubscribeOnGameTopic(std::int32_t gameTableId) = 0;
    virtual SubscribeBuilder subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                                   const std::string& roomType) = 0;
    // Needs the same three strings as the subscription, because they are what identifies the
    // topic.
    virtual UnSubscribeBuilder unSubscribeOnRoomUpdate(const std::string& pokerType,
                                                       const std::string& gameType,
                                                       const std::string& roomType) = 0;
    virtual SubscribeBuilder subscribeOnTourneyStatusTopic() = 0;
    virtual UnSubscribeBuilder unSubscribeOnTourneyStatusTopic() = 0;
};

}  // namespace qx::server
