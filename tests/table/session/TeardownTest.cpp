/*
 * Joins a table through CreateGameCommand, tears it down with DestroyCurrentPokerGameCommand and
 * checks what the neighbours were asked, what the command reported and whether a current model
 * remains. The recorder n keeps the neighbour calls as one ordered list, which is emptied after
 * joining so that the expected lists hold the teardown alone. The last test runs
 * BackToEntryPointCommand by itself, with stored entry point data that leads to one popup or to
 * none.
 */
#include <gtest/gtest.h>

#include "base/ApplicationEvent.h"
#include "table/model/events/PokerGameEvent.h"
#include "table/session/SessionFixture.h"
#include "table/session/join/CreateGameCommand.h"
#include "table/session/rooms/RoomModel.h"
#include "table/session/teardown/EntryPointValues.h"
#include "table/session/teardown/TeardownCommands.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

class TeardownTest : public ::testing::Test, public SessionFixture {
protected:
    // Stays empty until the teardown completes, so a test can tell "still running" from "failed".
    // It is not cleared by tearDown(); a test that tears down twice must reset it in between.
    std::optional<bool> outcome;

    // Plays a whole join: the command asks for the snapshots, these are answered with the given
    // players, and the own player's request is answered only when one of them has the guid "me".
    // With an empty player array that last answer is never given.
    std::shared_ptr<PokerGameModel> joined(const json& tableJson, const json& players) {
        auto model = newModel(tableJson);
        direct.map<CreateGameCommand>().withPayload<PokerGameModel>(model).execute();
        answerSnapshots(players);
        for (const auto& p : players) {
            if (p["guid"] == "me") {
                answerMe(p);
            }
        }
        n->calls.clear();
        return model;
    }
    void tearDown(std::optional<bool> ignoreLeavePlace = std::nullopt) {
        // The completion may come after execute() has returned, when the seat's release is still
        // awaited, so the result goes into a member and not into a local.
        auto run = direct.map<DestroyCurrentPokerGameCommand>().withCompleteCallback(
            [this](const inject::CommandOutcome& o) { outcome = o.success; });
        if (ignoreLeavePlace) {
            // The flag is passed under a name, and without an argument no bool is mapped at all,
            // which leaves the command to its own default.
            run.withPayload<bool>(*ignoreLeavePlace, DestroyCurrentPokerGameCommand::IGNORE_LEAVE_PLACE);
        }
        run.execute();
    }
};

TEST_F(TeardownTest, ATableIsLeftWithNothingOfItKept) {
    auto model = joined(table(7, 5), json::array({player("me", 1)}));
    int destroyed = 0;
    model->addEventListener(PokerGameEvent::DESTROY_GAME, [&](events::Event&) { ++destroyed; });
    tearDown();
    EXPECT_EQ(outcome, true);
    // The comparison is exact, in order and content. The seat is released last, after the video,
    // the subscriptions and the listeners are gone, and the 7 is the table id given to table(7,
    // 5).
    EXPECT_EQ(n->calls,
              (std::vector<std::string>{"video.destroy", "tourney.removeNotification", "video.stopSensor",
                                        "video.removeAllFrames", "games.unSubscribeOnGameTopic",
                                        "chat.unSubscribe 7", "chatUsers.removeActivity",
                                        "games.removeGameListeners", "validateFreePlayer 7"}));
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(current(), nullptr);
    EXPECT_FALSE(commands.hasMappingsFor("game_start"));
    // A screen that starts listening now receives no table.
    int heard = 0;
    // Nothing is dispatched after this mapping. A relaxed listener can be handed an event from
    // before it was mapped, so a count of 0 shows that the earlier CREATE_GAME is no longer kept.
    relaxed.mapRelaxedListener(ApplicationEvent::CREATE_GAME, [&](events::Event&) { ++heard; });
    EXPECT_EQ(heard, 0);
}

TEST_F(TeardownTest, KeepingTheSeatAndAFailedRelease) {
    joined(table(7, 5), json::array({player("me", 1)}));
    // With true the teardown succeeds as before but never asks for the seat's release.
    tearDown(true);
    EXPECT_EQ(outcome, true);
    EXPECT_FALSE(n->called("validateFreePlayer 7"));

    // The release is awaited while the model stays current; its failure fails the
    // teardown only after everything else.
    joined(table(8, 5), json::array({player("me", 1)}));
    n->holdLeave = true;
    // The first teardown left true here, which would hide that the second one has not completed
    // yet.
    outcome.reset();
    tearDown();
    EXPECT_FALSE(outcome.has_value());
    EXPECT_NE(current(), nullptr);
    // The held answer arrives as a failure: the command reports false, yet the model is no longer
    // current afterwards.
    RecordingNeighbours::answerRelease(n->heldLeaves.back(), false);
    EXPECT_EQ(outcome, false);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(TeardownTest, ATourneyTableStopsItsTourneyUpdates) {
    joined(table(7, 9, false, "SIT_N_GO"), json::array());
    tearDown();
    EXPECT_TRUE(n->called("tourney.unSubscribe 7"));
}

TEST_F(TeardownTest, BackToTheEntryPointOpensAtMostOnePopup) {
    auto room = std::make_shared<RoomModel>(
        "HOLDEM", PokerType::HOLDEM, GameType::REGULAR, false,
        RoomModel::Parts{injector.getInstance<IGameService>(), injector.getInstance<ITableFactory>(), n, bus,
                         std::make_shared<Random>(1), log});
    struct Row {
        const char* name;
        const char* popup;
        EntryPointValues values;
        // Null means that no popup may open.
        const char* opened;
    };
    const Row rows[] = {
        {"quick game",
         EntryPopups::QUICK_GAME,
         {room, std::nullopt, nullptr, std::nullopt},
         "popup PopupQuickGameView"},
        {"quick game without a room", EntryPopups::QUICK_GAME, {}, nullptr},
        {"table list",
         EntryPopups::QUICK_GAME_TABLES,
         {room, TableCriteria{}, nullptr, std::nullopt},
         "popup PopupQuickGameTablesView"},
        {"table list without criteria",
         EntryPopups::QUICK_GAME_TABLES,
         {room, std::nullopt, nullptr, std::nullopt},
         nullptr},
        {"own friends page",
         EntryPopups::USER_PROFILE,
         {nullptr, std::nullopt, nullptr, "friends.caption"},
         "popup PopupUserProfile"},
        {"other popup", "PopupMarket", {room, std::nullopt, nullptr, std::nullopt}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        n->calls.clear();
        // The data is built anew for each row from copies, because the command empties what it is
        // given and the table of rows must stay intact.
        auto data = std::make_shared<EntryGamePointData>(EntryGamePointData{row.popup, row.values});
        direct.map<BackToEntryPointCommand>().withPayload<EntryGamePointData>(data).execute();
        EXPECT_EQ(n->calls, row.opened ? std::vector<std::string>{row.opened} : std::vector<std::string>{});
        // Checked for the rows that open nothing too: the entry point is used up whether or not a
        // popup came of it.
        EXPECT_TRUE(data->popup.empty());
        EXPECT_FALSE(data->payload.hasValue());
    }
}

}  // namespace
}  // namespace qx::table::test
