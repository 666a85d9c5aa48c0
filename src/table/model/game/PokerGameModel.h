#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/Model.h"
#include "platform/events/ListenerGroup.h"
#include "table/model/cards/BoardCardsModel.h"
#include "table/model/cards/ICardsFactory.h"
#include "table/model/evaluator/ICombinationHelper.h"
#include "table/model/game/EntryGamePointData.h"
#include "table/model/game/GameModel.h"
#include "table/model/players/PlaceModel.h"
#include "table/model/players/PokerPlayersModel.h"
#include "table/model/pots/PotsModel.h"
#include "table/model/records/PlayerContracts.h"
#include "table/model/records/TourneyContracts.h"
#include "table/model/results/ResultService.h"
#include "table/model/rewards/RewardModel.h"
#include "table/model/table/ITableModel.h"

namespace qx::table {

class PokerGameModel;
using PokerGameModelPtr = std::shared_ptr<PokerGameModel>;

// The data of the bus copies of "round_complete" and "finish_game". `pots` is
// the hand record's own list, refilled in place by later records.
struct RoundCompleteData {
    PokerGameModelPtr pokerGameModel;
    PotContractListPtr pots;
    std::optional<PotContract> refund;
};
struct FinishGameData {
    PokerGameModelPtr pokerGameModel;
    PotContractListPtr pots;
};
// The data of "send_tips".
struct SendTipsData {
    std::string nickName;
    int index = 0;
    std::string tag;
};
// The data of "new_combination".
struct NewCombinationData {
    std::string nameTag;
    std::vector<int> cards;
};
// The data of "put_board_cards".
struct PutBoardCardsData {
    bool animate = false;
};
// The data of "refund_chips" and "refund_pot_to_croupier".
struct RefundChipsData {
    int index = 0;
    PotContract refund;
};
struct RefundPotToCroupierData {
    double delay = 0;  // seconds from now
    int number = 0;
};

// The receivers of the table's pushes, as the game service registers them.
class IGameUpdateListener {
public:
    virtual ~IGameUpdateListener() = default;
    virtual void onGameUpdate(const GameContractWrapper* contract) = 0;
};
class IGamePlayerUpdateListener {
public:
    virtual ~IGamePlayerUpdateListener() = default;
    virtual void onPlayerUpdate(const UpdatePokerPlayerContract* contract) = 0;
};
class IGamePlayerCardsUpdateListener {
public:
    virtual ~IGamePlayerCardsUpdateListener() = default;
    virtual void onPlayerCardsUpdate(const UpdatePokerPlayerCardContract* contract) = 0;
};
class IGameTipsSendListener {
public:
    virtual ~IGameTipsSendListener() = default;
    virtual void onTipsChipsPlayer(const TipsChipsDealerContract* contract) = 0;
};
class ITourneyGameUpdateListener {
public:
    virtual ~ITourneyGameUpdateListener() = default;
    virtual void onChangeTourneyPlayersCount(const TourneyPlayersCountContract& contract) = 0;
    virtual void onPlayerFinishedTourney(const FinishTourneyContract& contract) = 0;
    virtual void onKnockoutUser(const KnockoutUserContract& contract) = 0;
    virtual void onTourneyStatusHandler(const TourneyStatusContract& contract) = 0;
    virtual void onKnockoutUserByUs(const KnockoutUserContract& contract) = 0;
};

// The client's picture of one entered table: its description, the current hand,
// players and seats, board, pots, award queue and result log. It applies the
// server's records and relays the hand's events on the application-wide
// dispatcher (where the hand-flow sequences run) and on itself (for the views).
// Held by shared_ptr (the bus copies of the hand events carry it); one per
// entered table, never reused.
class PokerGameModel : public Model,
                       public std::enable_shared_from_this<PokerGameModel>,
                       public IGameUpdateListener,
                       public IGamePlayerUpdateListener,
                       public IGamePlayerCardsUpdateListener,
                       public IGameTipsSendListener,
                       public ITourneyGameUpdateListener {
public:
    static constexpr double MIN_DEPOSIT = 4000;

    explicit PokerGameModel(inject::Injector& injector);
    ~PokerGameModel() override;

    // The resets between hands: at the start of a hand the hand record and the
    // players stay; at its end they are cleared too.
    enum class HandClear { BeforeGame, AfterGame };

    void initialize() override;
    // Error "Invalid table places count" for a seat count other than 2, 5, 9.
    void initGame(std::shared_ptr<ITableModel> tableModel, bool isVIP);
    // Then "clear_before_game" or "clear_after_game" on the model.
    void clearHand(HandClear moment);
    void destroy() override;
    bool tableNotNull() const { return table_ != nullptr; }

    // Receivers.
    void onGameUpdate(const GameContractWrapper* contract) override;
    void setPlayers(const std::vector<PokerPlayerContract>& pokerPlayers);
    void onPlayerUpdate(const UpdatePokerPlayerContract* contract) override;
    void onPlayerCardsUpdate(const UpdatePokerPlayerCardContract* contract) override;
    void onTipsChipsPlayer(const TipsChipsDealerContract* contract) override;
    void onChangeTourneyPlayersCount(const TourneyPlayersCountContract& contract) override;
    void onPlayerFinishedTourney(const FinishTourneyContract& contract) override;
    void onKnockoutUser(const KnockoutUserContract& contract) override;
    void onTourneyStatusHandler(const TourneyStatusContract& contract) override;
    void onKnockoutUserByUs(const KnockoutUserContract& contract) override;

    // Table facts; Error "table is not bound" without a table.
    const std::shared_ptr<ITableModel>& table() const { return table_; }
    int tableId() const;
    std::string tableName() const;
    double minDeposit() const;
    double maxDeposit() const;
    int minBlind() const;
    // Tourney tables only (Error "table model is not a Tourney type").
    void setMinBlind(int blind);
    int maxBlind() const { return minBlind() * 2; }
    bool videoTable() const;
    int usersCount() const;
    bool isTourney() const;
    std::string tourneyStatus() const;
    void setTourneyStatus(const std::string& status);
    int tourneyTimeLimit() const;
    std::string tourneyPrizes() const;
    double tourneyStartDateTime() const;
    void setTourneyStartDateTime(double epochMs);
    double tourneyTime() const { return tourneyTime_; }

    // Hand facts.
    const GameModel& game() const { return *game_; }
    // The pots of a table's snapshot, for the running hand.
    void updateGamePots(const std::optional<std::vector<PotContract>>& pots) { game_->updatePots(pots); }
    bool isGameValid() const { return !destroyed_; }
    int gameId() const { return game_->id(); }
    int dealerIndex() const { return game_->dealerIndex(); }
    std::string currentRound() const { return game_->currentRound().value_or(""); }
    double biggestBet() const { return game_->biggestBet(); }
    double lastRaise() const { return game_->lastRaise(); }
    std::string startDate() const { return game_->startDate().value_or(""); }
    std::string endDate() const { return game_->endDate().value_or(""); }
    bool roundEnd() const { return game_->roundEnd(); }

    // Players and seats.
    const std::vector<PokerPlayerModelPtr>& pokerPlayers() const { return players_->players(); }
    const PokerPlayersModel& playersModel() const { return *players_; }
    const PlacesModel& placesModel() const { return *places_; }
    int placesCount() const { return places_->placesCount(); }
    // Error "Index is invalid: <i>, placesCount <n>" outside the seats.
    const PlaceModel& getPlaceByIndex(long long index) const { return places_->getPlaceByIndex(index); }
    PlaceModel& getPlaceByIndex(long long index) { return places_->getPlaceByIndex(index); }
    PokerPlayerModelPtr getPlayerByIndex(long long index) const { return players_->getPlayerByIndex(index); }
    PokerPlayerModelPtr getPlayerByGUID(std::string_view guid) const {
        return players_->getPlayerByGUID(guid);
    }
    void addPlayerToPlace(const PokerPlayerModelPtr& player) { places_->addPlayer(player); }
    void getPlayerOffSeat(const PokerPlayerModelPtr& player) { places_->getPlayerOffSeat(player); }
    bool anotherPlayerSitting() const { return players_->anotherPlayerSitting(); }
    const PokerPlayerModelPtr& mePokerPlayer() const { return players_->mePokerPlayer(); }
    bool mePokerPlayerNotNull() const { return mePokerPlayer() != nullptr; }
    bool mePokerPlayerIsSitting() const { return mePokerPlayer() && mePokerPlayer()->isSitting(); }
    bool mePokerPlayerIsParticipant() const;
    // The own best hand with the board as it lies now, as "new_combination" names it;
    // none while the own player takes no part or holds hidden cards.
    std::optional<NewCombinationData> ownCombination();
    // These need an own player (Error "own player is none" without one).
    bool mePokerPlayerIsActive() const { return me().isActive(); }
    double mePokerPlayerBalance() const { return me().balance(); }
    void setMePokerPlayerBalance(double value) { me().setBalance(value); }
    double mePokerPlayerCommonBalance() const { return me().commonBalance(); }
    int mePokerPlayerIndex() const { return static_cast<int>(me().index()); }
    int mePokerPlayerStatus() const { return me().status(); }
    bool isMePokerPlayerHasInvalidCardsModel() const;
    bool isEnoughPlayersForShowdown() const;
    bool doesEverybodyMuck() const;
    double getFutureBank() const;
    void sendGiftAllPlayersAtTableWithOutMePlayer(const std::shared_ptr<UserGiftItemModel>& gift);

    // Board and pots.
    void updateBoardCards(const std::optional<std::string>& cards);
    bool updateCardsRequired() const;
    const std::vector<int>& boardCards() const { return board_->cards(); }
    const BoardCardsModel& boardModel() const { return *board_; }
    const PotsModel& potsModel() const { return *pots_; }
    PotsModel& potsModel() { return *pots_; }

    // Per table.
    double actionRegularTimeInSeconds() const { return actionRegularTimeInSeconds_; }
    double actionShowdownTimeInSeconds() const { return actionShowdownTimeInSeconds_; }
    unsigned pocketCardsCount() const { return pocketCardsCount_; }
    ICombinationHelper& combinationHelper() { return *combinationHelper_; }
    RewardQueueModel& rewardPlayerModel() { return *rewardQueue_; }
    ICardsFactory& cardsFactory() { return *cardsFactory_; }
    const std::optional<EntryGamePointData>& entryPointData() const { return entryPointData_; }
    void setEntryPointData(std::optional<EntryGamePointData> data) { entryPointData_ = std::move(data); }
    double autoReBuyAmount() const { return autoReBuyAmount_; }
    void setAutoReBuyAmount(double value) { autoReBuyAmount_ = value; }
    bool isAutoReBuy() const { return isAutoReBuy_; }
    void setIsAutoReBuy(bool value) { isAutoReBuy_ = value; }
    double delayReBuyAmount() const { return delayReBuyAmount_; }
    void setDelayReBuyAmount(double value) { delayReBuyAmount_ = value; }
    bool isVIPLayout() const { return isVIP_; }

    // Result log.
    sigc::signal<void(const ReportPtr&)>& oneReport() { return results_->oneReport(); }
    const std::vector<ReportPtr>& reports() const { return results_->reports(); }
    void addRefundReport(std::string nickName, double refundAmount);
    void addReportRound(std::string nickName, double rewardAmount, std::string comboNameTag);

    // The tourney clock follows the listeners of "tourney_time_limit_tick".
    events::ListenerId addEventListener(std::string_view type, events::Listener listener,
                                        int priority = 0) override;
    void removeEventListener(std::string_view type, events::ListenerId id) override;

private:
    // One of this table's seats (a record's -1 is none).
    bool isSeat(long long index) const {
        return PlacesModel::isValidPlaceIndex(index) && index < places_->placesCount();
    }
    const PokerPlayerModel& me() const;
    PokerPlayerModel& me() { return const_cast<PokerPlayerModel&>(std::as_const(*this).me()); }
    // The bound tourney table; Error `error` at any other table.
    const ITourneyTableModel& tourney(const char* error) const;
    ITourneyTableModel& tourney(const char* error) {
        return const_cast<ITourneyTableModel&>(std::as_const(*this).tourney(error));
    }
    const ITableModel& boundTable() const;
    PokerGameModelPtr self();
    void relayHandEvents();
    void relayToModel(std::string_view type);
    void onTick(double elapsedMs);

    std::shared_ptr<IQXEventDispatcher> bus_;
    std::shared_ptr<ICardsFactory> cardsFactory_;
    std::shared_ptr<IPokerUserService> users_;
    std::unique_ptr<PokerPlayerFactory> playerFactory_;
    std::shared_ptr<ITableModel> table_;
    std::unique_ptr<GameModel> game_;
    std::unique_ptr<PokerPlayersModel> players_;
    std::unique_ptr<PlacesModel> places_;
    std::unique_ptr<BoardCardsModel> board_;
    std::unique_ptr<PotsModel> pots_;
    double actionRegularTimeInSeconds_ = 20;
    double actionShowdownTimeInSeconds_ = 5;
    unsigned pocketCardsCount_ = 2;
    std::unique_ptr<ICombinationHelper> combinationHelper_;
    std::unique_ptr<RewardQueueModel> rewardQueue_;
    std::unique_ptr<ResultService> results_;
    std::optional<EntryGamePointData> entryPointData_;
    double tourneyTime_;
    double autoReBuyAmount_ = 0;
    bool isAutoReBuy_ = false;
    double delayReBuyAmount_ = 0;
    bool isVIP_ = false;
    bool destroyed_ = false;
    bool tickRegistered_ = false;
    events::ListenerGroup tableListeners_;  // on table_
};

}  // namespace qx::table
