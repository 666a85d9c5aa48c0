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
    virtual IRequestBuilder& getTableBlinds() = 0;
    virtual IRequestBuilder& getTableTypes() = 0;
    virtual IRequestBuilder& getTables(const std::string& pokerType, const std::string& gameType,
                                       const std::string& roomType, std::int32_t tableCount = 0) = 0;
    virtual IRequestBuilder& getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                              const std::string& roomType, bool isVideo,
                                              std::int32_t tableCount = 0) = 0;
    virtual IRequestBuilder& getTableByTableId(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getTableByGUID(const std::string& guid) = 0;
    virtual IRequestBuilder& getTablesByListGUID(const std::string& globalUserIds) = 0;
    // tableType: the criteria's table mask (1 normal, 2 fast, 4 video, 8 five seats, 16 nine seats).
    virtual IRequestBuilder& getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                                double amount) = 0;
    // Of each pair of flags only the true ones are sent, and neither when both are.
    virtual IRequestBuilder& getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                                 bool isVideo, bool notVideo, bool fivePlaces,
                                                 bool ninePlaces, bool standardTable, bool fastTable,
                                                 double amount) = 0;
    virtual IRequestBuilder& getBudgetTables(const std::string& pokerType, const std::string& gameType,
                                             bool isVideo, bool notVideo, double amount,
                                             std::int32_t tableCount) = 0;
    // gameTableId -1: no particular table.
    virtual IRequestBuilder& takeActiveTablePlayer(const std::string& pokerType, const std::string& gameType,
                                                   double gameTableId, bool isVideo, bool fivePlaces,
                                                   bool ninePlaces, bool standardTable, bool fastTable,
                                                   double amount, bool fastSit) = 0;
    virtual IRequestBuilder& takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                               std::int32_t placeCount, std::int32_t minAmount,
                                               std::int32_t maxAmount, bool isVideo) = 0;
    virtual IRequestBuilder& takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount,
                                                bool isVideo, std::int32_t gameTableId, double minAmount,
                                                double maxAmount) = 0;

    // Seats and play.
    virtual IRequestBuilder& reservePlayer(std::int32_t index, std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& takePlayer(std::int32_t gameTableId, double amount) = 0;
    virtual IRequestBuilder& freePlayer(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& movePlayerAway(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& makePlayerActive(std::int32_t gameTableId) = 0;
    // amount: -1 fold, 0 check, above 0 the chips put in.
    virtual IRequestBuilder& doPlayerAction(std::int32_t gameTableId, double amount) = 0;
    virtual IRequestBuilder& increasePlayerBalance(std::int32_t gameTableId, double amount) = 0;
    virtual IRequestBuilder& showCards(bool show) = 0;
    // tagMessage: "wish1" … "wish5".
    virtual IRequestBuilder& giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) = 0;
    virtual IRequestBuilder& definePlayersPlaces(std::int32_t gameTableId) = 0;

    // State of a table's game.
    virtual IRequestBuilder& getCurrentGame(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getGamePots(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getTablePlayers(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getPlayerByGuid(const std::string& guid) = 0;
    virtual IRequestBuilder& getPlayerCards(const std::string& guid) = 0;

    // Sit-and-go tourneys, addressed by the id of their table.
    virtual IRequestBuilder& registerSitNGo(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& deregisterSitNGo(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& validateRegistrationSitNGo(const std::string& targetUserId) = 0;
    virtual IRequestBuilder& takePlaceSitNGo(std::uint32_t gameTableId) = 0;
    virtual IRequestBuilder& getTourneyPlayers(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getTourneyTables(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getTimeStartTourney(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getTourneyBlinds(std::int32_t gameTableId) = 0;

    // Mini-games and currency.
    virtual IRequestBuilder& getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) = 0;
    virtual IRequestBuilder& getCombination(double bet, std::int32_t currencyId, bool vip) = 0;
    virtual IRequestBuilder& getWheelCombination(double bet, std::int32_t currencyId) = 0;
    virtual IRequestBuilder& addCurrencyTemp(const std::string& currencyName, double amount) = 0;

    // Pushes.
    virtual IListenerBuilder& gamePlayerUpdateListener(std::int32_t gameTableId) = 0;  // 1, table
    virtual IListenerBuilder& globalTablesUpdateListener() = 0;                        // 2
    virtual IListenerBuilder& roomTablesUpdateListener(const std::string& pokerType,
                                                       const std::string& gameType,
                                                       const std::string& roomType) = 0;          // 2, room
    virtual IListenerBuilder& gameUpdateListener(std::int32_t gameTableId) = 0;                   // 3, table
    virtual IListenerBuilder& gamePlayerCardsUpdateListener() = 0;                                // 4
    virtual IListenerBuilder& sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) = 0;  // 5, table
    virtual IListenerBuilder& gameNotificationListener() = 0;                                     // 6
    virtual IListenerBuilder& sngPlayerFinishedTourneyListener(std::int32_t gameTableId) = 0;     // 7, table
    virtual IListenerBuilder& sngKnockoutUserListener(std::int32_t gameTableId) = 0;              // 8, table
    virtual IListenerBuilder& mobileURLListener() = 0;                                            // 9
    virtual IListenerBuilder& sngStatusListener() = 0;                                            // 16
    virtual IListenerBuilder& chipsTipListener() = 0;                                             // 17

    // Topics.
    virtual ISubscribeBuilder& subscribeOnGameTableTopic(std::int32_t gameTableId) = 0;
    virtual IUnSubscribeBuilder& unSubscribeOnGameTopic(std::int32_t gameTableId) = 0;
    virtual ISubscribeBuilder& subscribeOnRoomUpdate(const std::string& pokerType,
                                                     const std::string& gameType,
                                                     const std::string& roomType) = 0;
    virtual IUnSubscribeBuilder& unSubscribeOnRoomUpdate(const std::string& pokerType,
                                                         const std::string& gameType,
                                                         const std::string& roomType) = 0;
    virtual ISubscribeBuilder& subscribeOnTourneyStatusTopic() = 0;
    virtual IUnSubscribeBuilder& unSubscribeOnTourneyStatusTopic() = 0;
};

}  // namespace qx::server
