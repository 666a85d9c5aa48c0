/*
 * Declares the provider for the poker game: requests, push listeners and topic subscriptions, on
 * top of the shared code in Provider and behind IGameProvider. The two static helpers define how
 * topics are spelled, and the private numbers define which push a listener gets; the methods
 * combine the two. A caller normally subscribes to a topic and takes a listener for the same table
 * or room, in separate calls. The class adds no fields, so nothing here records what is
 * subscribed.
 */
#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IGameProvider.h"

namespace qx::server {

class GameProvider final : public Provider, public IGameProvider {
public:
    // Passed to Provider with DESTINATION by both constructors. ProviderManager refuses a second
    // provider of the same name, so the names of the providers must differ.
    static constexpr const char* NAME = "GameProvider";
    static constexpr const char* DESTINATION = "game_provider";
    // Used whole, with no id added, unlike the topics made by the two helpers below.
    static constexpr const char* TOURNEY_TOPIC = "tourneys";

    explicit GameProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    // The injector must already be able to supply the runtime: the result is dereferenced without
    // a check.
    explicit GameProvider(inject::Injector& injector)
        : GameProvider(*injector.getInstance<runtime::IRuntime>()) {}

    // Table 15 gives "GameTable_15". Public and static, so other code can build the same topic
    // without a provider.
    static std::string tableTopic(std::int32_t gameTableId) {
        return "GameTable_" + std::to_string(gameTableId);
    }
    // Order matters: "holdem", "cash" and "vip" give "holdem_cash_vip". The parts are not escaped,
    // so "a_b", "c", "d" and "a", "b_c", "d" both give "a_b_c_d", and an empty part leaves two
    // underscores together or one at an end.
    static std::string roomTopic(const std::string& pokerType, const std::string& gameType,
                                 const std::string& roomType) {
        return pokerType + "_" + gameType + "_" + roomType;
    }

    RequestBuilder getTableBlinds() override;
    RequestBuilder getTableTypes() override;
    // The 0 is used only when the call is made on a GameProvider. Through IGameProvider the
    // default written there applies, so the two should be kept equal.
    RequestBuilder getTables(const std::string& pokerType, const std::string& gameType,
                             const std::string& roomType, std::int32_t tableCount = 0) override;
    RequestBuilder getTablesByVideo(const std::string& pokerType, const std::string& gameType,
                                    const std::string& roomType, bool isVideo,
                                    std::int32_t tableCount = 0) override;
    RequestBuilder getTableByTableId(std::int32_t gameTableId) override;
    RequestBuilder getTableByGUID(const std::string& guid) override;
    RequestBuilder getTablesByListGUID(const std::string& globalUserIds) override;
    RequestBuilder getTableByCriteria(const std::string& pokerType, std::int32_t tableType,
                                      double amount) override;
    // Six flags in a row of the same type: the compiler can not catch two that are swapped. They
    // go in pairs, and setting both of a pair has the same effect as setting neither.
    RequestBuilder getTablesByCriteria(const std::string& pokerType, const std::string& gameType,
                                       bool isVideo, bool notVideo, bool fivePlaces, bool ninePlaces,
                                       bool standardTable, bool fastTable, double amount) override;
    RequestBuilder getBudgetTables(const std::string& pokerType, const std::string& gameType, bool isVideo,
                                   bool notVideo, double amount, std::int32_t tableCount) override;
    // Lists five flags before the amount and has no notVideo, so its arguments do not line up with
    // those of getTablesByCriteria.
    RequestBuilder takeActiveTablePlayer(const std::string& pokerType, const std::string& gameType,
                                         double gameTableId, bool isVideo, bool fivePlaces, bool ninePlaces,
                                         bool standardTable, bool fastTable, double amount,
                                         bool fastSit) override;
    RequestBuilder takeLookLikeTable(const std::string& pokerType, double gameTableId,
                                     std::int32_t placeCount, std::int32_t minAmount, std::int32_t maxAmount,
                                     bool isVideo) override;
    // Also differs from takeLookLikeTable in the place of the table id, which comes fourth here
    // and second there.
    RequestBuilder takeLookLikeTables(const std::string& pokerType, std::int32_t placeCount, bool isVideo,
                                      std::int32_t gameTableId, double minAmount, double maxAmount) override;

    RequestBuilder reservePlayer(std::int32_t index, std::int32_t gameTableId) override;
    RequestBuilder takePlayer(std::int32_t gameTableId, double amount) override;
    // Sent under another request name, "validateFreePlayer".
    RequestBuilder freePlayer(std::int32_t gameTableId) override;
    RequestBuilder movePlayerAway(std::int32_t gameTableId) override;
    RequestBuilder makePlayerActive(std::int32_t gameTableId) override;
    RequestBuilder doPlayerAction(std::int32_t gameTableId, double amount) override;
    RequestBuilder increasePlayerBalance(std::int32_t gameTableId, double amount) override;
    RequestBuilder showCards(bool show) override;
    RequestBuilder giveTipCroupier(std::int32_t gameTableId, const std::string& tagMessage) override;
    RequestBuilder definePlayersPlaces(std::int32_t gameTableId) override;

    RequestBuilder getCurrentGame(std::int32_t gameTableId) override;
    RequestBuilder getGamePots(std::int32_t gameTableId) override;
    RequestBuilder getTablePlayers(std::int32_t gameTableId) override;
    RequestBuilder getPlayerByGuid(const std::string& guid) override;
    RequestBuilder getPlayerCards(const std::string& guid) override;

    RequestBuilder registerSitNGo(std::int32_t gameTableId) override;
    RequestBuilder deregisterSitNGo(std::int32_t gameTableId) override;
    RequestBuilder validateRegistrationSitNGo(const std::string& targetUserId) override;
    // Unsigned, unlike deregisterSitNGo and registerSitNGo, so an id passed from one to the other
    // is converted.
    RequestBuilder takePlaceSitNGo(std::uint32_t gameTableId) override;
    RequestBuilder getTourneyPlayers(std::int32_t gameTableId) override;
    RequestBuilder getTourneyTables(std::int32_t gameTableId) override;
    RequestBuilder getTimeStartTourney(std::int32_t gameTableId) override;
    RequestBuilder getTourneyBlinds(std::int32_t gameTableId) override;

    RequestBuilder getColorOfCard(double bet, std::int32_t currencyId, std::int32_t color) override;
    RequestBuilder getCombination(double bet, std::int32_t currencyId, bool vip) override;
    RequestBuilder getWheelCombination(double bet, std::int32_t currencyId) override;
    RequestBuilder addCurrencyTemp(const std::string& currencyName, double amount) override;

    ListenerBuilder gamePlayerUpdateListener(std::int32_t gameTableId) override;
    // The variant without a topic; the next one limits the same kind of push to a single room.
    ListenerBuilder globalTablesUpdateListener() override;
    ListenerBuilder roomTablesUpdateListener(const std::string& pokerType, const std::string& gameType,
                                             const std::string& roomType) override;
    ListenerBuilder gameUpdateListener(std::int32_t gameTableId) override;
    ListenerBuilder gamePlayerCardsUpdateListener() override;
    ListenerBuilder sngTourneyGamePlayersUpdateListener(std::int32_t gameTableId) override;
    ListenerBuilder gameNotificationListener() override;
    ListenerBuilder sngPlayerFinishedTourneyListener(std::int32_t gameTableId) override;
    ListenerBuilder sngKnockoutUserListener(std::int32_t gameTableId) override;
    ListenerBuilder mobileURLListener() override;
    ListenerBuilder sngStatusListener() override;
    ListenerBuilder chipsTipListener() override;

    // Needed for the topic only: it returns a subscription builder and installs no listener.
    SubscribeBuilder subscribeOnGameTableTopic(std::int32_t gameTableId) override;
    UnSubscribeBuilder unSubscribeOnGameTopic(std::int32_t gameTableId) override;
    SubscribeBuilder subscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                           const std::string& roomType) override;
    // Takes the strings again because the provider does not keep them from the subscription.
    UnSubscribeBuilder unSubscribeOnRoomUpdate(const std::string& pokerType, const std::string& gameType,
                                               const std::string& roomType) override;
    SubscribeBuilder subscribeOnTourneyStatusTopic() override;
    UnSubscribeBuilder unSubscribeOnTourneyStatusTopic() override;

private:
    // These keys select the kind of push and are matched by value, so a new one must take a free
    // number and the old ones must keep theirs. They are private: outside code goes through the
    // listener methods.
    static constexpr std::int32_t PLAYER_UPDATE = 1;
    static constexpr std::int32_t TABLE_UPDATE = 2;
    static constexpr std::int32_t GAME_UPDATE = 3;
    static constexpr std::int32_t PLAYER_CARDS = 4;
    static constexpr std::int32_t TOURNEY_PLAYERS_COUNT = 5;
    static constexpr std::int32_t GAME_NOTIFICATION = 6;
    static constexpr std::int32_t PLAYER_FINISHED_TOURNEY = 7;
    static constexpr std::int32_t KNOCKOUT_USER = 8;
    static constexpr std::int32_t MOBILE_URL = 9;
    // The values jump from 9 to 16 here; the numbers are not an index and need not be continuous.
    static constexpr std::int32_t SIT_N_GO_STATUS = 16;
    static constexpr std::int32_t CHIPS_TIP = 17;
};

}  // namespace qx::server
