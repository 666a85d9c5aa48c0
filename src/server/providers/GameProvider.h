#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IGameProvider.h"

namespace qx::server {

class GameProvider final : public Provider, public IGameProvider {
public:
    static constexpr const char* NAME = "GameProvider";
    static constexpr const char* DESTINATION = "game_provider";
    static constexpr const char* TOURNEY_TOPIC = "tourneys";

    explicit GameProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    explicit GameProvider(inject::Injector& injector)
        : GameProvider(*injector.getInstance<runtime::IRuntime>()) {}

    static std::string tableTopic(std::int32_t gameTableId) {
        return "GameTable_" + std::to_string(gameTableId);
    }
    static std::string roomTopic(const std::string& pokerType, const std::string& gameType,
                                 const std::string& roomType) {
        return pokerType + "_" + gameType + "_" + roomType;
    }

    IRequestBuilder& getTableBlinds() override;
    IRequestBuilder& getTableTypes() override;
    IRequestBuilder& getTables(const std::string& pokerType, const std::string& gameType,
                               const std::string& roomType, std::int32_t tableCount = 0) override;
    IRequestBuilder& getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                      const std::string& roomType, bool isVideo,
                                      std::int32_t tableCount = 0) override;
    IRequestBuilder& getTableByTableId(std::int32_t gameTableId) override;
    IRequestBuilder& getTableByGUID(const std::string& guid) override;
    IRequestBuilder& getTablesByListGUID(const std::string& globalUserIds) override;
    IRequestBuilder& getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                        double amount) override;
    IRequestBuilder& getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                         bool isVideo, bool notVideo, bool fivePlaces, bool ninePlaces,
                                         bool standardTable, bool fastTable, double amount) override;
    IRequestBuilder& getBudgetTables(const std::string& pokerType, const std::string& gameType, bool isVideo,
                                     bool notVideo, double amount, std::int32_t tableCount) override;
    IRequestBuilder& takeActiveTablePlayer(const std::string& pokerType, const std::string& gameType,
                                           double gameTableId, bool isVideo, bool fivePlaces, bool ninePlaces,
                                           bool standardTable, bool fastTable, double amount,
                                           bool fastSit) override;
    IRequestBuilder& takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                       std::int32_t placeCount, std::int32_t minAmount,
                                       std::int32_t maxAmount, bool isVideo) override;
    IRequestBuilder& takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount, bool isVideo,
                                        std::int32_t gameTableId, double minAmount,
                                        double maxAmount) override;

    IRequestBuilder& reservePlayer(std::int32_t index, std::int32_t gameTableId) override;
    IRequestBuilder& takePlayer(std::int32_t gameTableId, double amount) override;
    IRequestBuilder& freePlayer(std::int32_t gameTableId) override;
    IRequestBuilder& movePlayerAway(std::int32_t gameTableId) override;
    IRequestBuilder& makePlayerActive(std::int32_t gameTableId) override;
    IRequestBuilder& doPlayerAction(std::int32_t gameTableId, double amount) override;
    IRequestBuilder& increasePlayerBalance(std::int32_t gameTableId, double amount) override;
    IRequestBuilder& showCards(bool show) override;
    IRequestBuilder& giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) override;
    IRequestBuilder& definePlayersPlaces(std::int32_t gameTableId) override;

    IRequestBuilder& getCurrentGame(std::int32_t gameTableId) override;
    IRequestBuilder& getGamePots(std::int32_t gameTableId) override;
    IRequestBuilder& getTablePlayers(std::int32_t gameTableId) override;
    IRequestBuilder& getPlayerByGuid(const std::string& guid) override;
    IRequestBuilder& getPlayerCards(const std::string& guid) override;

    IRequestBuilder& registerSitNGo(std::int32_t gameTableId) override;
    IRequestBuilder& deregisterSitNGo(std::int32_t gameTableId) override;
    IRequestBuilder& validateRegistrationSitNGo(const std::string& targetUserId) override;
    IRequestBuilder& takePlaceSitNGo(std::uint32_t gameTableId) override;
    IRequestBuilder& getTourneyPlayers(std::int32_t gameTableId) override;
    IRequestBuilder& getTourneyTables(std::int32_t gameTableId) override;
    IRequestBuilder& getTimeStartTourney(std::int32_t gameTableId) override;
    IRequestBuilder& getTourneyBlinds(std::int32_t gameTableId) override;

    IRequestBuilder& getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) override;
    IRequestBuilder& getCombination(double bet, std::int32_t currencyId, bool vip) override;
    IRequestBuilder& getWheelCombination(double bet, std::int32_t currencyId) override;
    IRequestBuilder& addCurrencyTemp(const std::string& currencyName, double amount) override;

    IListenerBuilder& gamePlayerUpdateListener(std::int32_t gameTableId) override;
    IListenerBuilder& globalTablesUpdateListener() override;
    IListenerBuilder& roomTablesUpdateListener(const std::string& pokerType, const std::string& gameType,
                                               const std::string& roomType) override;
    IListenerBuilder& gameUpdateListener(std::int32_t gameTableId) override;
    IListenerBuilder& gamePlayerCardsUpdateListener() override;
    IListenerBuilder& sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) override;
    IListenerBuilder& gameNotificationListener() override;
    IListenerBuilder& sngPlayerFinishedTourneyListener(std::int32_t gameTableId) override;
    IListenerBuilder& sngKnockoutUserListener(std::int32_t gameTableId) override;
    IListenerBuilder& mobileURLListener() override;
    IListenerBuilder& sngStatusListener() override;
    IListenerBuilder& chipsTipListener() override;

    ISubscribeBuilder& subscribeOnGameTableTopic(std::int32_t gameTableId) override;
    IUnSubscribeBuilder& unSubscribeOnGameTopic(std::int32_t gameTableId) override;
    ISubscribeBuilder& subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                             const std::string& roomType) override;
    IUnSubscribeBuilder& unSubscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                                 const std::string& roomType) override;
    ISubscribeBuilder& subscribeOnTourneyStatusTopic() override;
    IUnSubscribeBuilder& unSubscribeOnTourneyStatusTopic() override;

private:
    static constexpr std::int32_t PLAYER_UPDATE = 1;
    static constexpr std::int32_t TABLE_UPDATE = 2;
    static constexpr std::int32_t GAME_UPDATE = 3;
    static constexpr std::int32_t PLAYER_CARDS = 4;
    static constexpr std::int32_t TOURNEY_PLAYERS_COUNT = 5;
    static constexpr std::int32_t GAME_NOTIFICATION = 6;
    static constexpr std::int32_t PLAYER_FINISHED_TOURNEY = 7;
    static constexpr std::int32_t KNOCKOUT_USER = 8;
    static constexpr std::int32_t MOBILE_URL = 9;
    static constexpr std::int32_t SIT_N_GO_STATUS = 16;
    static constexpr std::int32_t CHIPS_TIP = 17;
};

}  // namespace qx::server
