/*
 * Drives the entry to a game table by dispatching the enter event on the bus and then playing the
 * server by hand, with replies, subscription results or manual time. An entry runs through a table
 * lookup, a topic subscription and snapshot requests, and the tests stop it at different points to
 * check requests, prompts, overlay events and calls to neighbouring services. The enter event has
 * no mapping while an entry runs, so the tests read a restored mapping as its end. An entry must
 * be finished before the next one is dispatched, or the second has no effect. The tests of the
 * player's table lookup run their commands directly, and the last test checks the mappings without
 * the fixture.
 */
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "base/TransitionEvent.h"
#include "table/session/SessionFixture.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EntryCommands.h"
#include "table/session/entry/TableSessionMappings.h"
#include "table/session/restore/RestoreCommands.h"
#include "table/session/rooms/RoomService.h"
#include "table/session/simulator/SimulateGameCommand.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class EntryTest : public ::testing::Test, public SessionFixture {
protected:
    std::vector<std::string> screen;

    EntryTest() {
        mapEnterGame(commands);
        // Show and hide go into one list in the order they are dispatched, so a test can check
        // both that the overlay came first and that each event came once.
        for (const char* type : {TransitionEvent::SHOW_TRANSITION, TransitionEvent::HIDE_TRANSITION}) {
            bus->addEventListener(type, [this](events::Event& e) { screen.push_back(e.type()); });
        }
    }
    void enter(EnterGameTablePayload payload, std::optional<EntryGamePointData> entry = std::nullopt) {
        EnterGameEvent event(std::move(payload), std::move(entry));
        bus->dispatchEvent(event);
    }
    // Builds a new object on each call. A test that wants to see changes made by the entry must
    // keep its own pointer to the criteria it passes in.
    static std::shared_ptr<TableCriteria> criteria(double amount = 4000) {
        auto c = std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteria(
            PokerType::HOLDEM, GameType::REGULAR, VideoType::NOT_VIDEO, TableType::ANY, PlaceType::ANY));
        c->setAmount(amount);
        return c;
    }
    // Finds table `id` and joins it as a watcher.
    void findAndJoin(int id) {
        // The order matters: the reply to the lookup starts the join, and only then are there
        // snapshot requests to answer.
        answer({{"table", table(id, 5)}});
        answerSnapshots(json::array());
    }
    // False while an entry runs, true before it and again after it, whether it succeeded or
    // failed.
    bool mapped() const { return commands.hasMappingsFor(EnterGameEvent::ENTER_GAME); }
};

// Covers the three ways of naming a table and the fast sit-down. Bodies are compared whole, so an
// extra field fails the test as much as a missing one.
TEST_F(EntryTest, EachFormAsksTheServerItsWay) {
    struct Row {
        const char* name;
        EnterGameTablePayload payload;
        const char* method;
        json body;
    };
    auto byGuid = std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteriaByGUID("f1"));
    const Row rows[] = {
        {"criteria",
         EnterGameTablePayload::withCriteria(criteria()),
         "getTableByCriteria",
         {{"pokerType", "HOLDEM"}, {"tableType", criteria()->getTableMask()}, {"amount", 4000}}},
        {"a user's table", EnterGameTablePayload::withCriteria(byGuid), "getTableByGUID", {{"guid", "f1"}}},
        {"table id", EnterGameTablePayload::withTableID(42), "getTableByTableId", {{"gameTableId", 42}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        client.sent.clear();
        enter(row.payload);
        ASSERT_EQ(client.sent.size(), 1u);
        EXPECT_EQ(lastMethod(), row.method);
        EXPECT_EQ(lastBody(), row.body);
        EXPECT_EQ(client.sent.back()->timeOutSeconds(), 10);
        // Three tries of ten seconds make 30000 ms. Without this wait the entry would still be
        // running and the next row's event would be ignored.
        runtime.advance(30000);  // three time-outs end it
    }

    // A fast sit-down above the player's chips lowers the sender's own criteria.
    client.sent.clear();
    n->chipsAmount = 2500;
    auto fast = criteria(9000);
    enter(EnterGameTablePayload::withCriteria(fast, true));
    EXPECT_EQ(lastMethod(), "takeActiveTablePlayer");
    // The fallback values differ from the expected ones (0 against 2500, 0 against -1, false
    // against true), so a field missing from the body fails the check.
    EXPECT_EQ(lastBody().value("amount", 0.0), 2500);
    EXPECT_EQ(lastBody().value("gameTableId", 0), -1);
    EXPECT_EQ(lastBody().value("fastSit", false), true);
    // The criteria are shared, not copied: the caller's object drops from 9000 to the 2500 chips
    // the player has.
    EXPECT_EQ(fast->amount(), 2500);
}

TEST_F(EntryTest, AFoundTableIsJoinedUnderTheOverlay) {
    EntryGamePointData from{"PopupQuickGameView", {}};
    enter(EnterGameTablePayload::withTableID(7), from);
    EXPECT_FALSE(mapped());
    // The overlay is up but not yet down, because the lookup has no reply at this point.
    EXPECT_EQ(screen, std::vector<std::string>{"show_transition"});
    EXPECT_TRUE(n->called("keys.block"));
    findAndJoin(7);
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->tableId(), 7);
    EXPECT_EQ(current()->entryPointData()->popup, "PopupQuickGameView");
    EXPECT_EQ(screen, (std::vector<std::string>{"show_transition", "hide_transition"}));
    EXPECT_TRUE(n->called("keys.free"));
    EXPECT_TRUE(n->called("lobby.disposeAssets"));
    EXPECT_TRUE(n->called("miniGames.disposeAssets"));
    EXPECT_FALSE(n->called("lobby.create"));
    EXPECT_FALSE(n->called("video.destroy"));  // no table before: no teardown
    EXPECT_TRUE(mapped());

    // The model outlives the entry's command: a player push after it is gone still seats.
    runtime.advance(16);
    EXPECT_EQ(keeper.runningCount(), 0u);
    pushGame(1, {{"player", player("p1", 2)}}, "GameTable_7");
    EXPECT_NE(current()->getPlayerByIndex(2), nullptr);
}

TEST_F(EntryTest, ASecondEntryDuringOneIsIgnored) {
    enter(EnterGameTablePayload::withTableID(7));
    enter(EnterGameTablePayload::withTableID(8));
    EXPECT_EQ(client.sent.size(), 1u);
    // Finishing the first entry restores the mapping, so the same request for table 8 that was
    // dropped before now goes out.
    findAndJoin(7);
    enter(EnterGameTablePayload::withTableID(8));
    EXPECT_EQ(lastBody(), json({{"gameTableId", 8}}));

    // A refusing tourney guard runs nothing and keeps the mapping.
    runtime.advance(30000);
    n->tourneyIsComingApproves = false;
    const auto sent = client.sent.size();
    enter(EnterGameTablePayload::withTableID(9));
    EXPECT_EQ(client.sent.size(), sent);
    EXPECT_TRUE(mapped());
}

// The last reply decides the message: an empty one gives "not found", a time-out or error answer
// gives "load error". Lookups are tried three times, and only the end of the entry prompts.
TEST_F(EntryTest, FailedLookupsPromptTheirLastMessage) {
    struct Row {
        const char* name;
        std::vector<std::function<void()>> replies;
        std::size_t requests;
        const char* prompt;
    };
    auto empty = [this] { answer(json::object()); };
    auto timeOut = [this] { runtime.advance(10000); };
    const Row rows[] = {
        {"three empty replies", {empty, empty, empty}, 3, "prompt_iconError: not found"},
        {"empty then two time-outs", {empty, timeOut, timeOut}, 3, "prompt_iconError: load error"},
        {"an error answer, then empty replies",
         {[this] { answerError(); }, empty, empty},
         3,
         "prompt_iconError: not found"},
        {"empty replies, then an error answer",
         {empty, empty, [this] { answerError(); }},
         3,
         "prompt_iconError: load error"},
        {"a table no model seats",
         {[this] {
             // The lookup itself succeeds here, so there is no second try: the entry fails after
             // one request because no model can be made for this table.
             answer({{"table", table(7, 7)}});
         }},
         1,
         "prompt_iconError: load error"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one fixture, so the records are emptied first; the counts and lists below
        // then belong to this row alone.
        client.sent.clear();
        n->calls.clear();
        n->prompts.clear();
        screen.clear();
        enter(EnterGameTablePayload::withTableID(7));
        for (const auto& reply : row.replies) {
            // Replies only while the entry is still running. If it ended too early, the remaining
            // replies are skipped and the request count below shows it.
            if (!mapped()) {
                reply();
            }
        }
        EXPECT_EQ(client.sent.size(), row.requests);
        EXPECT_EQ(n->prompts, std::vector<std::string>{row.prompt});
        EXPECT_TRUE(n->called("lobby.create"));
        EXPECT_EQ(screen, (std::vector<std::string>{"show_transition", "hide_transition"}));
        EXPECT_TRUE(mapped());
    }

    // Not connected: one request at most, and no retry.
    client.sent.clear();
    client.connected = false;
    enter(EnterGameTablePayload::withTableID(7));
    // One step of the runtime is enough for the failure to arrive, far less than a ten-second
    // time-out. The check below accepts a request that was recorded or one that never was.
    runtime.advance(16);
    EXPECT_LE(client.sent.size(), 1u);
    EXPECT_TRUE(mapped());
}

TEST_F(EntryTest, APayloadOfNothingFailsAtOnceAndADescriptionNeedsNoRequest) {
    // No time is advanced and no reply is given, so the prompt and the fatal log line must come
    // within the dispatch itself.
    enter(EnterGameTablePayload{});
    EXPECT_TRUE(client.sent.empty());
    EXPECT_EQ(n->prompts, std::vector<std::string>{"prompt_iconError: load error"});
    EXPECT_TRUE(log->contains(logging::LogLevel::Fatal, "take table invalid data"));

    TableContract record{};
    records::DecodeReport report;
    records::decodeInto(table(12, 5), record, report);
    // The model is made by the session's own factory from a decoded record. As the payload already
    // carries a table, the entry skips the lookup and goes straight to the topic of table 12.
    std::shared_ptr<TableModel> known = injector.getInstance<ITableFactory>()->getTableByContract(record);
    enter(EnterGameTablePayload::withTableModel(known));
    EXPECT_TRUE(client.sent.empty());  // the join's subscription comes first
    ASSERT_EQ(client.subscribed.size(), 1u);
    EXPECT_EQ(client.subscribed.back()->destination(), "GameTable_12");
}

// The current table is given up only after the lookup for the next one succeeds. A failed lookup
// therefore leaves the player seated, while a failed join leaves no table and leads to the lobby.
TEST_F(EntryTest, LeavingATableForAnotherAndTheTwoWaysOfFailing) {
    enter(EnterGameTablePayload::withTableID(7));
    findAndJoin(7);
    auto first = current();

    // The lookup fails: the current table stays, with a prompt and no lobby.
    n->calls.clear();
    enter(EnterGameTablePayload::withTableID(8));
    // Three empty replies use up the tries of the lookup.
    for (int i = 0; i < 3; ++i) {
        answer(json::object());
    }
    EXPECT_EQ(current(), first);
    EXPECT_FALSE(n->called("video.destroy"));
    EXPECT_FALSE(n->called("lobby.create"));
    // The remembered event stands for the table on show: it stays as long as the table does and is
    // gone once the join below has failed.
    EXPECT_NE(relaxed.rememberedEvent(ApplicationEvent::CREATE_GAME), nullptr);

    // Found, then the join fails: the old table is gone, the new one too; the lobby comes.
    n->calls.clear();
    enter(EnterGameTablePayload::withTableID(8));
    // Only the lookup is answered. The join still waits for its subscription, which is why the
    // teardown can be seen before the failure.
    answer({{"table", table(8, 5)}});
    EXPECT_TRUE(n->called("video.destroy"));  // the teardown came after the lookup
    subscribed(false);
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(relaxed.rememberedEvent(ApplicationEvent::CREATE_GAME), nullptr);
    EXPECT_TRUE(n->called("lobby.create"));
    EXPECT_TRUE(mapped());
}

TEST_F(EntryTest, AStartedSitAndGoSendsThePlayerToItsTable) {
    n->tourneyAvailable = true;
    n->status = "TOURNEY_STARTED";
    enter(EnterGameTablePayload::withTableID(7));
    findAndJoin(7);
    // Once the join is done, a started tourney triggers a lookup by the player's own id, to learn
    // which table the player belongs to.
    ASSERT_EQ(lastMethod(), "getTableByGUID");
    EXPECT_EQ(lastBody(), json({{"guid", "me"}}));
    answer({{"table", table(7, 5)}});  // the same table: nothing more
    EXPECT_EQ(lastMethod(), "getTableByGUID");
    const auto sent = client.sent.size();

    n->status = "REGISTRATION";
    enter(EnterGameTablePayload::withTableID(8));
    answer({{"table", table(8, 5)}});
    answerSnapshots(json::array());
    // The four requests are the lookup by id and three of the join. A check of the player's table
    // would make a fifth.
    EXPECT_EQ(client.sent.size(), sent + 4);  // no check while registering

    n->status = "REGISTRATION_FINISH";
    direct.map<CheckCurrentGameAndReplace>().execute();
    // Table 9 is not the current table 8, so the player is sent on. The check and the new entry
    // use the same method and body; it is the missing mapping at the end that proves an entry has
    // started.
    answer({{"table", table(9, 5)}});
    EXPECT_EQ(lastMethod(), "getTableByGUID");  // the entry by the own id
    EXPECT_EQ(lastBody(), json({{"guid", "me"}}));
    EXPECT_FALSE(mapped());
}

TEST_F(EntryTest, TheLookupsOfThePlayersTable) {
    std::optional<bool> outcome;
    std::optional<TableContract> found;
    // Runs the lookup command for one id. The outcome is cleared first, so a callback that never
    // comes leaves it empty, which equals neither true nor false.
    auto lookUp = [&](const std::string& guid) {
        outcome.reset();
        return direct.map<GetMyCurrentTableCommand>()
            .withPayload<std::string>(guid, "guid")
            .withCompleteCallback([&](const inject::CommandOutcome& o) {
                outcome = o.success;
                // The pointer form of the cast gives null for data of another type instead of
                // throwing, so an outcome without a table leaves the earlier value alone.
                if (const auto* t = std::any_cast<std::optional<TableContract>>(&o.data)) {
                    found = *t;
                }
            })
            .execute();
    };
    // A blank id is refused with an exception and not through the complete callback.
    EXPECT_THROW(lookUp("  "), Error);
    lookUp("me");
    // This lookup gives up after two tries of five seconds, unlike the entry with its three tries
    // of ten.
    runtime.advance(5000);
    runtime.advance(5000);
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(client.sent.size(), 2u);
    lookUp("me");
    // A null table is a valid answer: the command succeeds and reports that the player sits
    // nowhere.
    answer({{"table", nullptr}});
    EXPECT_EQ(outcome, true);
    EXPECT_FALSE(found.has_value());

    client.sent.clear();
    client.connected = false;
    lookUp("me");
    runtime.advance(16);
    EXPECT_EQ(outcome, false);
    EXPECT_LE(client.sent.size(), 1u);

    // The current table into a model: a reply without a table succeeds.
    client.connected = true;
    // The command fills the model it is given. Without a table in the reply it still succeeds, and
    // the model stays without one.
    std::shared_ptr<PokerGameModel> model = injector.instantiate<PokerGameModel>();
    direct.map<TakeCurrentTableCommand>()
        .withPayload<PokerGameModel>(model)
        .withCompleteCallback([&](const inject::CommandOutcome& o) { outcome = o.success; })
        .execute();
    answer(json::object());
    EXPECT_EQ(outcome, true);
    EXPECT_FALSE(model->tableNotNull());
}

// Checks only that the mappings exist; no command is run. The command map is built from the bus,
// the injector and the keeper, so they are declared before it.
TEST(TableSessionMappings, TheSessionsEventsAndServices) {
    runtime::ManualRuntime runtime;
    QXEventDispatcher bus;
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    inject::CommandMap commands{bus, injector, keeper};
    mapTableSession(injector, commands);
    EXPECT_TRUE(commands.hasMapping<EnterGameCommand>(EnterGameEvent::ENTER_GAME));
    EXPECT_TRUE(commands.hasMapping<RestoreGameAfterReconnectCommand>("restore_game_after_reconnect"));
    EXPECT_TRUE(commands.hasMapping<SimulateGameCommand>("simulate_game"));
    EXPECT_TRUE(injector.hasMapping<IGameService>());
    EXPECT_TRUE(injector.hasMapping<RoomService>());
}

}  // namespace
}  // namespace qx::table::test
