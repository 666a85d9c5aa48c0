/*
 * Supplies one table for model tests: fake collaborators, a manual clock, command maps and a
 * PokerGameModel wired together by an injector. A test feeds JSON through deliver() or its
 * shortcuts, which decode it and hand the record to the model; events of the model and the bus
 * come back as timestamped lines. The listeners also play the scene, answering animated boards and
 * awards after a delay on the same clock, so the runtime must be advanced for a hand to move on.
 * Player requests are merely recorded, and the test answers their responders itself.
 */
#pragma once

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EventDataOf.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "core/time/DelayedCall.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/HandFlowSteps.h"
#include "table/model/flow/HandSequences.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table::test {

class FakeUser final : public IUserBaseModel {
public:
    // The nickname is built from the member id_, since the parameter has been moved from by then;
    // id_ must stay declared before nick_ for this to work.
    explicit FakeUser(std::string id) : id_(std::move(id)), nick_("nick_" + id_) {}
    const std::string& globalUserId() const override { return id_; }
    const std::string& nickName() const override { return nick_; }
    void addGift(const std::shared_ptr<UserGiftItemModel>&) override { ++gifts; }
    int gifts = 0;

private:
    std::string id_, nick_;
};

class FakeUsers final : public IPokerUserService {
public:
    std::string me = "me";
    std::shared_ptr<IUserBaseModel> getOrCreateUserModel(const std::string& id) override {
        // A new object for each call, even for the same id, so gifts counted on one are not seen
        // on another.
        return std::make_shared<FakeUser>(id);
    }
    bool isApplicationGlobalUserId(std::string_view id) const override { return id == me; }
    std::string applicationGlobalUserId() const override { return me; }
};

// A table description; with `tourney` set it is a tourney table whose clock ticks
// once at every registration (when started) and then every second of `clock`.
class FakeTable : public events::EventDispatcher, public ITourneyTableModel {
public:
    int places = 5;
    std::string type = "HOLDEM";
    bool isVideo = false;
    bool tourney = false;
    int tableId = 77;
    int users = 0;
    int blind = 50;
    double stack = 0;
    bool friendSitting = false;
    std::string tourneyStatusValue = "REGISTRATION";
    // NaN means no start time: started() is then false and nothing ticks.
    double start = std::numeric_limits<double>::quiet_NaN();
    // Not owned and used by the destructor, so the runtime must outlive the table. When null,
    // now() stays 0 and no timer is started.
    runtime::IRuntime* clock = nullptr;
    std::map<const void*, TickHandler> ticks;

    // The interval's callback captures this table, so the timer must not outlive it.
    ~FakeTable() override { stopClock(); }
    int id() const override { return tableId; }
    std::string name() const override { return "table"; }
    int minBlind() const override { return blind; }
    double minDeposit() const override { return 4000; }
    double maxDeposit() const override { return 20000; }
    std::string pokerType() const override { return type; }
    std::string gameType() const override { return tourney ? "SIT_N_GO" : "REGULAR"; }
    bool fast() const override { return false; }
    bool video() const override { return isVideo; }
    int usersCount() const override { return users; }
    int placesCount() const override { return places; }
    int tablePlacesCount() const override { return places; }
    double averageStack() const override { return stack; }
    void setAverageStack(double value) override { stack = value; }
    bool isTourney() const override { return tourney; }
    bool isFriendSitting() const override { return friendSitting; }
    void setIsFriendSitting(bool value) override { friendSitting = value; }
    // Makes an unexpected clone visible at once instead of handing out a second table.
    std::unique_ptr<ITableModel> clone() const override { throw std::logic_error("not cloned in tests"); }
    void destroy() override { removeAllListeners(); }

    std::string status() const override { return tourneyStatusValue; }
    // Announces real changes only, and after storing, so that a listener which reads status() sees
    // the new value.
    void setStatus(const std::string& status) override {
        if (status != tourneyStatusValue) {
            tourneyStatusValue = status;
            raise("update_status");
        }
    }
    int timeLimit() const override { return 600; }
    std::string prizes() const override { return "100,50"; }
    double startDateTime() const override { return start; }
    // Compared with the manual clock's milliseconds since start, so tests give times on that
    // scale. It raises no event and ticks nothing itself; handlers notice at the next tick.
    void setStartDateTime(double epochMs) override { start = epochMs; }
    void setUsersCount(int count) override {
        if (count != users) {
            users = count;
            raise("update_users_count");
        }
    }
    void setMinBlind(int value) override { blind = value; }
    // Once started() holds, registering calls every registered handler at once, not just the new
    // one. If there is a clock, one interval serves all owners and is created even before the
    // start time; its ticks do nothing until started() holds.
    void addTickListener(const void* owner, TickHandler handler) override {
        ticks[owner] = std::move(handler);
        if (started()) {
            tick();
        }
        if (timer_ == runtime::kNoTimer && clock != nullptr) {
            timer_ = clock->setInterval(1000, [this] { tick(); });
        }
    }
    void removeTickListener(const void* owner) override {
        ticks.erase(owner);
        if (ticks.empty()) {
            stopClock();
        }
    }

private:
    double now() const { return clock ? static_cast<double>(clock->millisecondsSinceStart()) : 0; }
    // True from less than one second before the start: with start at 5000 it is false at 4000 and
    // true at 4001. A handler can therefore get a negative time, such as -500 at 4500.
    bool started() const { return !std::isnan(start) && start - now() < 1000; }
    void tick() {
        if (!started()) {
            return;
        }
        // Works on a copy because a handler may remove itself or others while it runs, which would
        // upset the iteration over ticks. A handler removed during the pass is still called in it.
        const auto handlers = ticks;
        for (const auto& [owner, handler] : handlers) {
            handler(now() - start);
        }
    }
    // May be called when no timer runs: the id is reset to kNoTimer, so a second call does
    // nothing.
    void stopClock() {
        if (timer_ != runtime::kNoTimer && clock != nullptr) {
            clock->clearTimer(timer_);
        }
        timer_ = runtime::kNoTimer;
    }
    void raise(const char* eventType) {
        events::Event event{std::string(eventType)};
        dispatchEvent(event);
    }
    runtime::TimerId timer_ = runtime::kNoTimer;
};

class FakeActions final : public IPlayerActionService {
public:
    std::vector<ActionResponder> cardRequests, actionRequests;
    std::vector<double> amounts;
    // Amount and responder are stored at the same index, and nothing is answered until a test
    // calls the responder.
    void doPlayerAction(int, double amount, ActionResponder responder, int) override {
        amounts.push_back(amount);
        actionRequests.push_back(std::move(responder));
    }
    void getPlayerCards(const std::string&, ActionResponder responder, int) override {
        cardRequests.push_back(std::move(responder));
    }
    // The seat and stack calls are not the hand flow's.
    void increasePlayerBalance(int, double, ActionResponder) override {}
    void showCards(bool) override {}
    void movePlayerAway(int, ActionResponder) override {}
    void movePlayerBack(int, ActionResponder) override {}
    void reservePlayer(int, int, ActionResponder) override {}
    void takePlayer(std::uint32_t, double, ActionResponder) override {}
    void freePlayer(std::uint32_t, ActionResponder) override {}
    void getPlayerByGuid(const std::string&, ActionResponder, int) override {}
    void sendTips(std::uint32_t, const std::string&) override {}
};

// The fixture maps this one object to both interfaces, so calls holds their entries in one common
// order.
class FakeServices final : public IHandFlowServices, public ICurrencyService {
public:
    std::vector<std::string> calls;
    void reBuy(const std::shared_ptr<PokerGameModel>&) override { calls.push_back("reBuy"); }
    void getUserStatistics() override { calls.push_back("statistics"); }
    // Answers on the spot with success and leaves no entry in calls, as does the next method.
    void getTourneyBlinds(const std::shared_ptr<PokerGameModel>&, Done done) override { done(true); }
    void getTimeStartTourney(const std::shared_ptr<PokerGameModel>&, Done done) override { done(true); }
    void prepareVideoService(const std::shared_ptr<PokerGameModel>&) override { calls.push_back("video"); }
    void checkConnectionStatusOnVideoGame(const std::shared_ptr<PokerGameModel>&) override {
        calls.push_back("connection");
    }
    void startDeactivateWatch(double) override { calls.push_back("deactivateWatch"); }
    void trySendNotEnoughChipsEvent(const std::string& type) override { calls.push_back(type); }
};

// What a drawn table brings to the fixture: its clock (the scene's frames).
struct DrawnTableParts {
    // Null means that the fixture runs on its own clock.
    runtime::ManualRuntime* clock = nullptr;
};

// One entered table on ManualRuntime with the hand events mapped, a scene that
// answers the board (after 300 ms) and the awards (after 3.5 s), and a log of
// every event on the bus and on the model with its time.
class TableFixture {
public:
    // Declared first, so it is destroyed last: the keeper, the table and the delayed call are all
    // given the runtime.
    runtime::ManualRuntime ownRuntime;
    // Members must use this reference and not ownRuntime, otherwise a fixture given a drawn
    // table's clock would run on two clocks.
    runtime::ManualRuntime& runtime;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<FakeUsers> users = std::make_shared<FakeUsers>();
    std::shared_ptr<FakeActions> actions = std::make_shared<FakeActions>();
    std::shared_ptr<FakeServices> services = std::make_shared<FakeServices>();
    std::shared_ptr<FakeTable> table = std::make_shared<FakeTable>();
    // The keeper and the two maps are built from the members above them, so this order of
    // declaration matters.
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commandMap{*bus, injector, keeper};
    inject::DirectCommandMap direct{injector, keeper};
    std::shared_ptr<PokerGameModel> model;
    std::vector<std::string> events;
    // When false, animated boards and awards are logged but not answered, and the test has to
    // answer them itself to move the hand on. It is read at each event, so a test can switch it
    // midway.
    bool sceneAnswers = true;
    // Adds the data of the bus copies to their lines (pots, refund seat).
    bool busDetail = false;

    explicit TableFixture(bool mapHandEvents = true, std::string pokerType = "HOLDEM", int places = 5,
                          DrawnTableParts drawn = {})
        : runtime(drawn.clock ? *drawn.clock : ownRuntime) {
        // Kind, seats and clock are set before initGame(), because the model takes its seat count
        // from the table there.
        table->type = std::move(pokerType);
        table->places = places;
        table->clock = &runtime;
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        injector.map<ICardsFactory>().toValue(std::make_shared<CardsFactory>());
        injector.map<IPokerUserService>().toValue(users);
        injector.map<IPlayerActionService>().toValue(actions);
        injector.map<IHandFlowServices>().toValue(services);
        injector.map<ICurrencyService>().toValue(services);
        injector.map<IPotsFactory>().toValue(std::make_shared<PotsFactory>());
        injector.map<IDelayedCall>().toValue(std::make_shared<DelayedCall>(runtime));
        injector.map<inject::DirectCommandMap>().toValue(direct);
        injector.map<PokerGameModelWrapper>().toSingleton();
        model = injector.instantiate<PokerGameModel>();
        model->initGame(table, false);
        if (mapHandEvents) {
            mapHand();
        }
        // Comes after initGame(), so events raised while the model is being set up are not in the
        // log.
        listen();
    }

    // Can also be called later by a test that built the fixture with mapHandEvents false, for
    // instance after the entry.
    void mapHand() {
        commandMap.map<GameModelEvent>("game_start").toCommand<GameStartCommand>();
        commandMap.map<GameModelEvent>("round_start").toCommand<RoundStartCommand>();
        commandMap.map<GameModelEvent>("round_complete").toCommand<RoundCompleteCommand>();
        commandMap.map<GameModelEvent>("finish_game").toCommand<FinishGameCommand>();
        commandMap.map<GameModelEvent>("end_game").toCommand<EndGameCommand>();
    }

    // The table entry as the session runs it; false when it failed.
    bool enter() {
        bool entered = false;
        direct.map<InitGameCommand>()
            .withPayload<PokerGameModel>(model)
            .withCompleteCallback([&entered](const inject::CommandOutcome& o) { entered = o.success; })
            .execute();
        return entered;
    }

    void note(const std::string& text) {
        events.push_back(std::to_string(runtime.millisecondsSinceStart()) + " " + text);
    }

    void listen() {
        // Several types exist on both the bus and the model; the prefixes "bus:" and "model:" keep
        // their lines apart.
        for (const char* type :
             {"game_start", "round_start", "round_complete", "finish_game", "end_game", "send_tips"}) {
            bus->addEventListener(
                type, [this](events::Event& e) { note("bus:" + e.type() + busData(e)); }, 100);
        }
        for (const char* type :
             {"update_active_index", "round_start", "round_complete", "end_game", "clear_before_game",
              "clear_after_game", "destroy_game", "collect_bets", "refund_chips", "refund_cards_to_deck",
              "refund_pot_to_croupier", "add_pots", "add_all_pots", "reserved_place", "take_place",
              "free_place", "update_action", "update_away_status"}) {
            model->addEventListener(type, [this](events::Event& e) {
                std::string text = "model:" + e.type();
                // A place event adds its seat, as in "model:take_place 2", and a refund to the
                // croupier adds the number in its data; other types stay bare.
                if (const auto* p = dynamic_cast<PlaceEvent*>(&e)) {
                    text += " " + std::to_string(p->index());
                } else if (const auto* r = dataOf<RefundPotToCroupierData>(e)) {
                    text += " " + std::to_string(r->number);
                }
                note(text);
            });
        }
        model->addEventListener("new_combination", [this](events::Event& e) {
            note("model:new_combination " + dataOf<NewCombinationData>(e)->nameTag);
        });
        model->addEventListener("put_board_cards", [this](events::Event& e) {
            const bool animate = dataOf<PutBoardCardsData>(e)->animate;
            note(std::string("model:put_board_cards ") + (animate ? "animate" : "still"));
            // A board put without animation gets no answer. An animated one logged at 1000 is
            // answered at 1300, through the model's own event.
            if (animate && sceneAnswers) {
                runtime.setTimeout(300, [this] {
                    GameEvent answer{std::string(GameEvent::ON_PUT_BOARD_CARDS_COMPLETE)};
                    model->dispatchEvent(answer);
                });
            }
        });
        model->addEventListener("reward", [this](events::Event& e) {
            const auto& data = dataOf<RewardData>(e);
            std::string text = "model:reward";
            // One group for pot 0 won by "me" gives "model:reward pot0
            // me=common.cardCombinations.quads"; further winners and pots are appended in order.
            for (const auto& r : data->rewardModels) {
                text += " pot" + std::to_string(r->potModel()->number());
                for (const auto& w : r->winners()) {
                    text += " " + w->pokerPlayerModel()->globalUserId() + "=" + w->comboNameTag();
                }
            }
            note(text);
            if (sceneAnswers) {
                // Both are copied out of the event data, because the timer runs long after the
                // event and its data may be gone.
                auto continuation = data->completeCallback;
                auto groups = data->rewardModels;
                runtime.setTimeout(3500, [continuation, groups] {
                    // The balances are paid before the continuation, so whatever follows in the
                    // hand sees the new stacks.
                    for (const auto& g : groups) {
                        g->updatePlayersBalance();
                    }
                    continuation();
                });
            }
        });
    }

    std::string busData(events::Event& e) const {
        if (!busDetail) {
            return {};
        }
        // The data types are tried in turn. A completed round with one pot and a refund to seat 3
        // gives " pots=1 refund=3"; without a refund the text is "none".
        if (const auto* d = dataOf<RoundCompleteData>(e)) {
            return " pots=" + std::to_string(d->pots->size()) +
                   " refund=" + (d->refund ? d->refund->playerIndexes.value_or("") : std::string("none"));
        }
        if (const auto* d = dataOf<FinishGameData>(e)) {
            return " pots=" + std::to_string(d->pots->size());
        }
        if (const auto* d = dataOf<PokerGameModelPtr>(e)) {
            // Compares the pointers, so another model with equal contents is still "other".
            return *d == model ? " model" : " other";
        }
        return {};
    }

    // The player must already be in the model, since the listener is attached to that one player
    // object and does not follow the guid to a later one.
    void watchPlayer(const std::string& guid) {
        const auto player = model->getPlayerByGUID(guid);
        player->addEventListener("distribute_pocket_cards", [this, guid](events::Event& e) {
            const auto* d = dataOf<DistributePocketCardsData>(e);
            // The delay is in seconds and is written in whole milliseconds; the 0.5 rounds, so a
            // product of 149.9999 gives 150 and not 149.
            note("deal " + guid + " card=" + std::to_string(d->card) +
                 " delay=" + std::to_string(static_cast<int>(d->delay * 1000 + 0.5)));
        });
    }

    // A body read as the game provider reads it: the problems logged, nothing
    // when the body cannot be read as T (the push is then not delivered).
    template <class T>
    std::optional<T> read(const nlohmann::json& body) {
        records::DecodeReport report;
        auto record = records::decode<T>(body, report);
        if (!report.clean()) {
            log->warn("read with defaults: {0}", report.summary());
        }
        return record;
    }

    // A record as the providers deliver it: g a game push, p a player push, c a
    // player-cards push, l the players list; other kinds are not records.
    void deliver(char kind, const nlohmann::json& body) {
        switch (kind) {
            case 'g':
                if (const auto wrapper = read<GameContractWrapper>(body)) {
                    // The record is a local of this case, so the pointer is valid for the length
                    // of the call and no longer.
                    model->onGameUpdate(&*wrapper);
                }
                break;
            case 'p':
                if (const auto update = read<UpdatePokerPlayerContract>(body)) {
                    model->onPlayerUpdate(&*update);
                }
                break;
            case 'c':
                if (const auto update = read<UpdatePokerPlayerCardContract>(body)) {
                    model->onPlayerCardsUpdate(&*update);
                }
                break;
            case 'l':
                if (const auto list = read<PokerPlayersContract>(body)) {
                    // A list record without players still reaches the model, as an empty list,
                    // unlike a body that cannot be read.
                    model->setPlayers(list->players.value_or(std::vector<PokerPlayerContract>{}));
                }
                break;
            default:
                break;
        }
    }
    // Takes the whole body including the outer "game" key. Text that is not valid JSON makes
    // parse() throw, so a typo stops the test instead of being skipped.
    void push(const std::string& json) { deliver('g', nlohmann::json::parse(json)); }
    void pushPlayer(const std::string& json) { deliver('p', nlohmann::json::parse(json)); }
    void pushCards(const std::string& json) { deliver('c', nlohmann::json::parse(json)); }
    void players(const std::string& json) { deliver('l', nlohmann::json::parse(json)); }
};

}  // namespace qx::table::test
