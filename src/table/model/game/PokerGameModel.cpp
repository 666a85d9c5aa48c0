/*
 * Joins the parts of one table: server records enter through the handlers, change the hand, the
 * players and the seats, and the resulting events are relayed to this model's listeners and to the
 * shared bus. initialize() must run first because it creates the sub-models; initGame() then binds
 * the table and makes the seats. The table getters throw while no table is bound. After destroy()
 * the handlers that would change the model return at once.
 */
#include "table/model/game/PokerGameModel.h"

#include <cmath>
#include <limits>

#include "core/errors/Error.h"
#include "core/utils/StringUtil.h"
#include "table/model/enums/GameEnums.h"
#include "table/model/evaluator/Combination.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"

namespace qx::table {
namespace {

// The table events that initGame() repeats on this model. The tourney tick is missing because
// addEventListener() hooks it up on demand.
constexpr std::string_view TABLE_EVENTS[] = {
    TableEventType::UPDATE_USERS_COUNT,     TableEventType::FRIENDS_AT_TABLE,
    TableEventType::UPDATE_STATUS,          TableEventType::UPDATE_BLINDS,
    TableEventType::TOURNEY_PLAYERS_UPDATE, TableEventType::TOURNEY_TABLES_INIT};

constexpr const char* NO_TOURNEY = "This is no tourney";
constexpr const char* NOT_TOURNEY_TYPE = "table model is not a Tourney type";

// Requests a logger as if T were its receiver, so the sub-models created by hand in initialize()
// each get one for their own type.
template <class T>
logging::LoggerPtr loggerOf(inject::Injector& injector) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(typeid(T)));
}

}  // namespace

// The elapsed tourney time is NaN until the first tick, and the Hold'em helper is only a start
// value that initGame() replaces.
PokerGameModel::PokerGameModel(inject::Injector& injector)
    : Model(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      cardsFactory_(injector.getInstance<ICardsFactory>()),
      users_(injector.getInstance<IPokerUserService>()),
      combinationHelper_(std::make_unique<HoldemCombinationHelper>()),
      results_(std::make_unique<ResultService>()),
      tourneyTime_(std::numeric_limits<double>::quiet_NaN()) {}

// Covers a model released without destroy(): the tick callback captures this and must be gone
// before the object is. After destroy() the flag is false and the table null, so the block is
// skipped.
PokerGameModel::~PokerGameModel() {
    if (tickRegistered_ && table_) {
        if (auto* t = dynamic_cast<ITourneyTableModel*>(table_.get())) {
            t->removeTickListener(this);
        }
    }
    tableListeners_.clear();
}

void PokerGameModel::initialize() {
    inject::Injector& in = injector();
    game_ = std::make_unique<GameModel>(loggerOf<GameModel>(in));
    board_ = std::make_unique<BoardCardsModel>();
    // The logger callback holds the injector by reference, so the injector must outlive this
    // factory.
    playerFactory_ =
        std::make_unique<PokerPlayerFactory>(users_, [&in] { return loggerOf<PokerPlayerModel>(in); });
    places_ = std::make_unique<PlacesModel>(loggerOf<PlacesModel>(in));
    players_ = std::make_unique<PokerPlayersModel>(users_, cardsFactory_, loggerOf<PokerPlayersModel>(in));
    pots_ = std::make_unique<PotsModel>(loggerOf<PotsModel>(in));
    rewardQueue_ = std::make_unique<RewardQueueModel>(*this);

    relayHandEvents();
    for (const auto type : {PlaceEvent::RESERVED_PLACE, PlaceEvent::TAKE_PLACE, PlaceEvent::FREE_PLACE}) {
        places_->addEventListener(type, [this](events::Event& event) {
            if (!hasEventListener(event.type())) {
                return;
            }
            // The cast is unchecked and relies on places_ raising these types as DataEvent.
            // Without PlaceData the relay carries seat -1 and an empty user id.
            const auto* data = static_cast<DataEvent&>(event).dataAs<PlaceData>();
            PlaceEvent relay(event.type(), data ? data->index : -1,
                             data ? data->globalUserId : std::string());
            dispatchEvent(relay);
        });
    }
    for (const auto type : {PokerPlayerEvent::UPDATE_AWAY_STATUS, PokerPlayerEvent::UPDATE_ACTION}) {
        players_->addEventListener(type, [this](events::Event& event) {
            if (!hasEventListener(event.type())) {
                return;
            }
            // Also unchecked: players_ must raise these types as PlayerModelEvent with a player
            // set, since the pointer is used directly.
            const auto& player = static_cast<PlayerModelEvent&>(event).player();
            PokerPlayerEvent relay(event.type(), static_cast<int>(player->index()), player->globalUserId());
            dispatchEvent(relay);
        });
    }
}

// Yields null when no shared_ptr owns the model, for example while it is being destroyed.
PokerGameModelPtr PokerGameModel::self() {
    return weak_from_this().lock();
}

void PokerGameModel::relayToModel(std::string_view type) {
    if (hasEventListener(type)) {
        GameModelEvent event{std::string(type)};
        dispatchEvent(event);
    }
}

// Each hand event has its own relay; the bus copies carry the model, and those of
// "round_complete" and "finish_game" the hand record's own pot list.
void PokerGameModel::relayHandEvents() {
    game_->addEventListener(GameModelEvent::UPDATE_ACTIVE_INDEX, [this](events::Event&) {
        // The players learn of the active seat before the model's listeners, who may ask them
        // about it.
        players_->updateActiveIndex(game_->activeIndex());
        relayToModel(GameModelEvent::UPDATE_ACTIVE_INDEX);
    });
    // This event and FINISH_GAME go to the bus only; the other hand events are repeated on the
    // model as well.
    game_->addEventListener(GameModelEvent::GAME_START, [this](events::Event&) {
        bus_->dispatchEventClassWith<GameModelEvent>(GameModelEvent::GAME_START, self());
    });
    game_->addEventListener(GameModelEvent::ROUND_START, [this](events::Event&) {
        bus_->dispatchEventClassWith<GameModelEvent>(GameModelEvent::ROUND_START, self());
        relayToModel(GameModelEvent::ROUND_START);
    });
    game_->addEventListener(GameModelEvent::ROUND_COMPLETE, [this](events::Event&) {
        // Each player closes the round before anyone outside hears of it, so steps started by the
        // bus event meet players in their new state.
        for (const auto& player : pokerPlayers()) {
            player->completeRound();
        }
        if (bus_->hasEventListener(GameModelEvent::ROUND_COMPLETE)) {
            bus_->dispatchEventClassWith<GameModelEvent>(
                GameModelEvent::ROUND_COMPLETE, RoundCompleteData{self(), game_->pots(), game_->refund()});
        }
        relayToModel(GameModelEvent::ROUND_COMPLETE);
    });
    game_->addEventListener(GameModelEvent::FINISH_GAME, [this](events::Event&) {
        if (bus_->hasEventListener(GameModelEvent::FINISH_GAME)) {
            bus_->dispatchEventClassWith<GameModelEvent>(GameModelEvent::FINISH_GAME,
                                                         FinishGameData{self(), game_->pots()});
        }
    });
    game_->addEventListener(GameModelEvent::END_GAME, [this](events::Event&) {
        bus_->dispatchEventClassWith<GameModelEvent>(GameModelEvent::END_GAME, self());
        relayToModel(GameModelEvent::END_GAME);
    });
}

void PokerGameModel::initGame(std::shared_ptr<ITableModel> tableModel, bool isVIP) {
    // Checked before anything changes, so a refused table leaves the present binding as it was.
    if (!tableModel || !PlacesModel::isValidTablePlacesCount(tableModel->tablePlacesCount())) {
        throw Error("Invalid table places count");
    }
    // The listeners hang on the old table and are dropped before table_ lets go of it.
    tableListeners_.clear();
    table_ = std::move(tableModel);
    for (const auto type : TABLE_EVENTS) {
        tableListeners_.add(*table_, type, [this](events::Event& event) {
            if (hasEventListener(event.type())) {
                TableEventType relay(event.type(), false, true);
                dispatchEvent(relay);
                // A veto by a listener of the relay is handed back to the table's own event, so
                // whoever raised that one sees it.
                if (relay.isDefaultPrevented()) {
                    event.preventDefault();
                }
            }
        });
    }
    logger().debug("Init table: {0}", table_->id());
    actionRegularTimeInSeconds_ = table_->fast() ? 10 : 20;
    actionShowdownTimeInSeconds_ = 5;
    // The helper has to match the rules: Omaha deals four own cards, of which exactly two count,
    // while Hold'em deals two. It is chosen again at each binding.
    if (table_->pokerType() == PokerType::OMAHA.value()) {
        pocketCardsCount_ = 4;
        combinationHelper_ = std::make_unique<OmahaCombinationHelper>();
    } else {
        pocketCardsCount_ = 2;
        combinationHelper_ = std::make_unique<HoldemCombinationHelper>();
    }
    if (places_->placesCount() == 0) {  // the seats are made once per model
        places_->init(table_->tablePlacesCount());
    }
    isVIP_ = isVIP;
}

// Before a game the hand record and the players are kept, and only the board, pots, places,
// combinations and rewards are cleared; after a game the record and players are cleared too. The
// event comes last, so its listeners, such as RewardPlayersCommand, find the model already
// cleared.
void PokerGameModel::clearHand(HandClear moment) {
    const bool handEnded = moment == HandClear::AfterGame;
    board_->clear();
    pots_->clear();
    if (handEnded) {
        game_->clear();
        players_->clear();
    }
    places_->clear();
    combinationHelper_->clear();
    rewardQueue_->clear();
    const std::string_view type = handEnded ? PokerGameEvent::AFTER_GAME : PokerGameEvent::BEFORE_GAME;
    if (hasEventListener(type)) {
        PokerGameEvent event{std::string(type)};
        dispatchEvent(event);
    }
}

void PokerGameModel::destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    // Read before table_ is reset, because the log line and DESTROY_GAME still need it; it is 0 if
    // no table was bound.
    const int id = table_ ? table_->id() : 0;
    // The tick can be released only while table_ is still set.
    if (tickRegistered_ && table_ && table_->isTourney()) {
        if (auto* t = dynamic_cast<ITourneyTableModel*>(table_.get())) {
            t->removeTickListener(this);
        }
    }
    tickRegistered_ = false;
    tableListeners_.clear();
    table_.reset();
    game_->destroy();
    board_->destroy();
    pots_->destroy();
    players_->destroy();
    places_->destroy();
    combinationHelper_->clear();
    rewardQueue_->destroy();
    results_->clear();
    logger().debug("destroy: {0}", id);
    // Raised at the very end, so listeners get the table id from the event and can't ask the model
    // for its table any more.
    if (hasEventListener(PokerGameEvent::DESTROY_GAME)) {
        PokerGameEvent event{std::string(PokerGameEvent::DESTROY_GAME), id};
        dispatchEvent(event);
    }
}

void PokerGameModel::onGameUpdate(const GameContractWrapper* contract) {
    if (destroyed_) {
        return;
    }
    if (contract == nullptr || !contract->game) {
        logger().error("invalid game update contract: {0}", contract ? "{}" : "null");
        return;
    }
    logger().debug("game update: {0}", *contract->game);
    // The remaining work happens in the relays, which run inside this call as update() raises its
    // events.
    game_->update(*contract->game);
}

void PokerGameModel::setPlayers(const std::vector<PokerPlayerContract>& pokerPlayers) {
    if (destroyed_) {
        return;
    }
    for (const auto& record : pokerPlayers) {
        const auto player = playerFactory_->createPokerPlayerModelFromContract(record);
        if (!player) {
            continue;
        }
        if (!isSeat(record.index)) {
            logger().error("invalid player index: {0}", record);
            continue;
        }
        players_->addPlayer(player);
        // A refused record is logged and the loop goes on, so one bad entry does not cost the rest
        // of the list.
        try {
            players_->updatePlayer(record);
        } catch (const std::exception& e) {
            logger().error("invalid player contract: {0}, {1}", record, e.what());
        }
    }
    // The active seat may have been known before its player was listed, so it is applied again to
    // the filled list.
    players_->updateActiveIndex(game_->activeIndex());
}

// A valid guid at an occupied seat updates the player there, a valid guid at an empty seat brings
// in a new or moved player, and a record without a valid guid frees its seat. Example: a user
// listed at seat 2 arrives with index 5 while seat 5 is empty; seat 2 is given up, the old entry
// is removed and a new player is made for seat 5.
void PokerGameModel::onPlayerUpdate(const UpdatePokerPlayerContract* contract) {
    if (destroyed_) {
        return;
    }
    if (contract == nullptr || !contract->player) {
        logger().error("invalid player update contract: {0}", "null");
        return;
    }
    const PokerPlayerContract& record = *contract->player;
    logger().debug("player update contract: {0}", record);
    try {
        const auto atIndex = players_->getPlayerByIndex(record.index);
        if (record.guid && IPokerUserService::isGlobalUserIdValid(*record.guid)) {
            if (atIndex) {
                players_->updatePlayer(record);
                // A seat given up here ahead of the server's answer comes back while the
                // server still seats the player (a tourney keeps its players until they are out).
                if (atIndex->globalUserId() == *record.guid &&
                    places_->getPlaceByIndex(record.index).isFree()) {
                    places_->addPlayer(atIndex);
                }
                return;
            }
            // Checked before the move below: a record without a seat (-1) unseats nobody.
            if (!isSeat(record.index)) {
                logger().error("invalid player index: {0}", record);
                return;
            }
            // A listed user at another seat has moved: its old seat goes first.
            if (const auto moved = players_->getPlayerByGUID(*record.guid)) {
                places_->getPlayerOffSeat(moved);
                players_->removePlayer(moved);
            }
            const auto player = playerFactory_->createPokerPlayerModelFromContract(record);
            if (!player) {
                return;
            }
            players_->addPlayer(player);
            try {
                players_->updatePlayer(record);
            } catch (...) {
                // Never half-made: a refused record leaves no player behind.
                players_->removePlayer(player);
                throw;
            }
            // Seated only after the record was accepted, so the catch above has no seat to undo.
            places_->addPlayer(player);
        } else if (atIndex) {
            places_->getPlayerOffSeat(atIndex);
            players_->removePlayer(atIndex);
        }
    } catch (const std::exception& e) {
        logger().error("player update refused: {0}, {1}", record, e.what());
    }
}

void PokerGameModel::onPlayerCardsUpdate(const UpdatePokerPlayerCardContract* contract) {
    if (destroyed_) {
        return;
    }
    if (contract == nullptr || !contract->player) {
        logger().error("onPlayerCardsUpdate: {0}", "null");
        return;
    }
    const auto& record = *contract->player;
    logger().debug("onPlayerCardsUpdate: {0}", record);
    const auto player = players_->getPlayerByIndex(record.index);
    if (!player) {
        logger().error("onPlayerCardsUpdate, player not found: {0}", record);
        return;
    }
    // A record without cards leaves the player's present cards as they are.
    if (record.playerCards) {
        std::vector<int> cards;
        cardsFactory_->createPlayerCardsFromContract(*record.playerCards, cards);
        player->setCardsValue(cards);
    }
}

void PokerGameModel::onTipsChipsPlayer(const TipsChipsDealerContract* contract) {
    if (destroyed_) {
        return;
    }
    if (contract == nullptr || !contract->senderGuid || !StringUtil::isTextValid(*contract->senderGuid)) {
        logger().error(" player send tips chips contract: {0}",
                       contract ? records::toJson(*contract) : nlohmann::json(nullptr));
        return;
    }
    // Tips are announced only for a sender listed at this table, and on the bus rather than on the
    // model.
    if (const auto player = players_->getPlayerByGUID(*contract->senderGuid)) {
        GameEvent event{std::string(GameEvent::SEND_TIPS),
                        SendTipsData{player->nickName(), static_cast<int>(player->index()),
                                     contract->tagNotification.value_or("")}};
        bus_->dispatchEvent(event);
    }
}

void PokerGameModel::onChangeTourneyPlayersCount(const TourneyPlayersCountContract& contract) {
    if (destroyed_) {
        return;
    }
    logger().debug("contract: {0}", contract.playersCount);
    // Throws Error at a table that is no tourney, so the caller must be ready for that; nothing is
    // caught here.
    tourney(NO_TOURNEY).setUsersCount(contract.playersCount);
}

void PokerGameModel::onPlayerFinishedTourney(const FinishTourneyContract& contract) {
    if (destroyed_) {
        return;
    }
    // Called for its check alone: it throws unless a tourney table is bound. The result is not
    // needed.
    tourney(NO_TOURNEY);
    // The report needs the nickname, so a player no longer listed gets no entry.
    if (const auto player = players_->getPlayerByGUID(contract.guid.value_or(""))) {
        results_->addPlayerFinishedReport(player->nickName(), contract.tourneyPosition,
                                          contract.tourneyPrize);
    }
}

void PokerGameModel::onKnockoutUser(const KnockoutUserContract& contract) {
    if (destroyed_) {
        return;
    }
    results_->addKnockoutRound(contract.nickNameWinner.value_or(""), contract.nickName.value_or(""),
                               contract.knockoutBonus);
}

void PokerGameModel::onTourneyStatusHandler(const TourneyStatusContract& contract) {
    if (destroyed_) {
        return;
    }
    ITourneyTableModel& t = tourney(NO_TOURNEY);
    // The record names its table, and a status meant for another one is ignored. Its id is a
    // double, hence the cast.
    if (contract.tableId == static_cast<double>(t.id())) {
        logger().debug("tourney status contract: {0}", contract.tourneyStatus.value_or(""));
        t.setStatus(contract.tourneyStatus.value_or(""));
    }
}

// Passes the record straight to the bus without touching the model's own report, which
// onKnockoutUser() fills.
void PokerGameModel::onKnockoutUserByUs(const KnockoutUserContract& contract) {
    bus_->dispatchEventClassWith<TourneyEvent>(TourneyEvent::ON_KNOCKOUT_PLAYER, contract);
}

// The getters below go through here, so before initGame() and after destroy() they throw instead
// of reading through a null pointer.
const ITableModel& PokerGameModel::boundTable() const {
    if (!table_) {
        throw Error("table is not bound");
    }
    return *table_;
}

// Three things must hold: a table is bound, it reports being a tourney, and it really has the
// tourney interface. The caller supplies the error text.
const ITourneyTableModel& PokerGameModel::tourney(const char* error) const {
    const auto* t =
        table_ && table_->isTourney() ? dynamic_cast<const ITourneyTableModel*>(table_.get()) : nullptr;
    if (t == nullptr) {
        throw Error(error);
    }
    return *t;
}

int PokerGameModel::tableId() const {
    return boundTable().id();
}
std::string PokerGameModel::tableName() const {
    return boundTable().name();
}
double PokerGameModel::minDeposit() const {
    return boundTable().minDeposit();
}
double PokerGameModel::maxDeposit() const {
    return boundTable().maxDeposit();
}
int PokerGameModel::minBlind() const {
    return boundTable().minBlind();
}
bool PokerGameModel::videoTable() const {
    return boundTable().video();
}
int PokerGameModel::usersCount() const {
    return boundTable().usersCount();
}
bool PokerGameModel::isTourney() const {
    return boundTable().isTourney();
}

void PokerGameModel::setMinBlind(int blind) {
    tourney(NOT_TOURNEY_TYPE).setMinBlind(blind);
}
std::string PokerGameModel::tourneyStatus() const {
    return tourney(NOT_TOURNEY_TYPE).status();
}
void PokerGameModel::setTourneyStatus(const std::string& status) {
    tourney(NOT_TOURNEY_TYPE).setStatus(status);
}
int PokerGameModel::tourneyTimeLimit() const {
    return tourney(NOT_TOURNEY_TYPE).timeLimit();
}
std::string PokerGameModel::tourneyPrizes() const {
    return tourney(NOT_TOURNEY_TYPE).prizes();
}
double PokerGameModel::tourneyStartDateTime() const {
    return tourney(NOT_TOURNEY_TYPE).startDateTime();
}
void PokerGameModel::setTourneyStartDateTime(double epochMs) {
    tourney(NOT_TOURNEY_TYPE).setStartDateTime(epochMs);
}

// For code that can't go on without the own player; it throws when there is none. Where a missing
// player is normal, test mePokerPlayer() instead.
const PokerPlayerModel& PokerGameModel::me() const {
    if (!mePokerPlayer()) {
        throw Error("own player is none");
    }
    return *mePokerPlayer();
}

// Holding cards is not enough: a player who has folded no longer takes part even if the cards are
// still there.
bool PokerGameModel::mePokerPlayerIsParticipant() const {
    const auto& me = mePokerPlayer();
    return me && me->cardsCount() > 0 && me->action() != PokerPlayerAction::FOLD;
}

// Gives nothing when the own player is not in the hand or when the combination is unknown, as with
// hidden cards. Otherwise the result holds the tag and the combination's cards in ascending order.
std::optional<NewCombinationData> PokerGameModel::ownCombination() {
    if (!mePokerPlayerIsParticipant()) {
        return std::nullopt;
    }
    Combination combo = combinationHelper_->getCombination(mePokerPlayer()->cards(), boardCards());
    if (!combo.isKnown()) {
        return std::nullopt;
    }
    combo.sortComboCards(Combination::ASCENDING_SORT);
    return NewCombinationData{std::string(combo.comboNameTag()), combo.getComboCards()};
}

bool PokerGameModel::isMePokerPlayerHasInvalidCardsModel() const {
    const PokerPlayerModel& player = me();
    // The count is tested first because front() on an empty list is undefined. Only the first card
    // is looked at, and a missing own player makes me() throw.
    return player.cardsCount() == 0 || player.cards().front() == -1;
}

bool PokerGameModel::isEnoughPlayersForShowdown() const {
    int count = 0;
    for (const auto& p : pokerPlayers()) {
        // Each comparison adds 0 or 1. Of three players with one folded and one waiting only 1
        // counts, so there is no showdown.
        count += p->action() != PokerPlayerAction::FOLD && p->action() != PokerPlayerAction::WAITING;
    }
    return count > 1;
}

bool PokerGameModel::doesEverybodyMuck() const {
    int count = 0;
    for (const auto& p : pokerPlayers()) {
        // Unlike the count above, waiting players are included here. With four players, one folded
        // and two mucking, 1 remains and the result is true.
        count += p->action() != PokerPlayerAction::FOLD && p->action() != PokerPlayerAction::MUCK;
    }
    return count <= 1;
}

double PokerGameModel::getFutureBank() const {
    // Bets not yet collected count as well: 30 in bets and 100 in pots make 130.
    return players_->getPlayersBetAmount() + pots_->potsAmount();
}

void PokerGameModel::sendGiftAllPlayersAtTableWithOutMePlayer(
    const std::shared_ptr<UserGiftItemModel>& gift) {
    for (const auto& p : pokerPlayers()) {
        // The own player is recognised by pointer, not by id. Without an own player, everyone
        // sitting gets the gift.
        if (p->isSitting() && p != mePokerPlayer()) {
            p->addGift(gift);
        }
    }
}

void PokerGameModel::updateBoardCards(const std::optional<std::string>& cards) {
    // A missing text counts as an empty one, here and in updateCardsRequired(), so both treat it
    // as a board without cards.
    board_->updateCards(cards.value_or(""));
}

bool PokerGameModel::updateCardsRequired() const {
    return board_->updateCardsRequired(game_->cards().value_or(""));
}

void PokerGameModel::addRefundReport(std::string nickName, double refundAmount) {
    results_->addRefundReport(std::move(nickName), refundAmount);
}

void PokerGameModel::addReportRound(std::string nickName, double rewardAmount, std::string comboNameTag) {
    results_->addReportRound(std::move(nickName), rewardAmount, std::move(comboNameTag));
}

events::ListenerId PokerGameModel::addEventListener(std::string_view type, events::Listener listener,
                                                    int priority) {
    const auto id = Model::addEventListener(type, std::move(listener), priority);
    // The tourney table is asked for ticks only once someone listens for them. This needs a bound
    // tourney table at the moment of the call, since initGame() does not look for earlier tick
    // listeners.
    if (type == TableEventType::TOURNEY_TIME_LIMIT_TICK && table_ && table_->isTourney() && !destroyed_) {
        if (auto* t = dynamic_cast<ITourneyTableModel*>(table_.get())) {
            tickRegistered_ = true;
            t->addTickListener(this, [this](double elapsedMs) { onTick(elapsedMs); });
        }
    }
    return id;
}

void PokerGameModel::removeEventListener(std::string_view type, events::ListenerId id) {
    // The base removes the listener first; otherwise hasEventListener() below would still find it
    // and the tick would never be released. While other tick listeners remain, the table goes on
    // ticking.
    Model::removeEventListener(type, id);
    if (type == TableEventType::TOURNEY_TIME_LIMIT_TICK && tickRegistered_ && table_ && table_->isTourney() &&
        !hasEventListener(type)) {
        if (auto* t = dynamic_cast<ITourneyTableModel*>(table_.get())) {
            tickRegistered_ = false;
            t->removeTickListener(this);
        }
    }
}

void PokerGameModel::onTick(double elapsedMs) {
    // Stored before the event goes out, because the event carries only its type and not the
    // elapsed time.
    tourneyTime_ = elapsedMs;
    TableEventType event{std::string(TableEventType::TOURNEY_TIME_LIMIT_TICK)};
    dispatchEvent(event);
}

}  // namespace qx::table
