/*
 * Checks where a request to join a friend's table leads: to an ENTER_GAME event, to one of three
 * popups, or to an exception. The test sets the current game in the PokerGameModelWrapper and the
 * registration in a recording fake, then dispatches GOTO_FRIEND_TABLE, which runs the mapped
 * command. The popups shown and the captured enter events tell which way it chose. The error case
 * runs the command directly, so that the exception reaches the test.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "base/ApplicationEvent.h"
#include "core/events/DataEvent.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/criteria/TableCriteriaFactory.h"
#include "table/session/entry/EnterGameEvent.h"
#include "table/session/friends/FriendTableTourney.h"
#include "table/session/friends/GoToFriendTableCommand.h"

namespace qx::table::test {
namespace {

using nlohmann::json;

// Answers the registration question from a field and writes each popup down as text, so a whole
// row can be compared with one list.
class RecordingFriendTableTourney final : public IFriendTableTourney {
public:
    // No value means no registration, which differs from being registered for another table.
    std::optional<std::int32_t> registered;
    std::vector<std::string> shown;
    // Set by the exit popup alone and kept between rows. Since go() makes new criteria each time
    // and this pointer keeps the old ones alive, a leftover can never equal the current criteria.
    std::shared_ptr<TableCriteria> exitCriteria;

    std::optional<std::int32_t> registeredTableId() const override { return registered; }
    void showPopupExitTourneyView(const std::shared_ptr<TableCriteria>& criteria) override {
        exitCriteria = criteria;
        shown.push_back("PopupExitTourneyView");
    }
    void showPopupSnGGameView() override { shown.push_back("PopupSnGGameView"); }
    void showPopupTourneyInfo(std::int32_t tableId, const std::string& tableName) override {
        shown.push_back("PopupTourneyInfo " + std::to_string(tableId) + " " + tableName);
    }
};

class GoToFriendTableTest : public ::testing::Test, public SessionFixture {
protected:
    GoToFriendTableTest() {
        // The member initializers have run before this body, so tourney already points to the fake
        // although it is declared further down.
        injector.map<IFriendTableTourney>().toValue(tourney);
        commands.map(ApplicationEvent::GOTO_FRIEND_TABLE).toCommand<GoToFriendTableCommand>();
        bus->addEventListener(EnterGameEvent::ENTER_GAME, [this](events::Event& e) {
            // The cast is unchecked: whatever is dispatched under ENTER_GAME must be an
            // EnterGameEvent.
            entered.push_back(static_cast<EnterGameEvent&>(e).tablePayload());
            enteredFrom = static_cast<EnterGameEvent&>(e).entryData();
        });
    }
    // The current game: a table of that game type, the player seated in it or not.
    void playAt(const char* gameType, bool seated) {
        auto model = newModel(table(7, 9, false, gameType));
        if (seated) {
            records::DecodeReport report;
            model->setPlayers({*records::decode<PokerPlayerContract>(player("me", 1), report)});
            // A failed assertion returns from playAt alone, before the model becomes the current
            // game; the calling test carries on.
            ASSERT_NE(model->mePokerPlayer(), nullptr);
            model->mePokerPlayer()->setIsSitting(true);
        }
        // Done last, so the model becomes current with its player already in place.
        injector.getInstance<PokerGameModelWrapper>()->setPokerGameModel(model);
    }
    // Sends the request for friend "f1" and keeps the criteria pointer, so that tests can check
    // that the very same object arrives at the other end.
    void go(const char* gameType, std::int32_t tableId) {
        FriendTableData data;
        data.tableCriteria =
            std::make_shared<TableCriteria>(TableCriteriaFactory().createCriteriaByGUID("f1"));
        data.tableModel.globalUserId = "f1";
        data.tableModel.gameType = gameType;
        data.tableModel.tableId = tableId;
        data.tableModel.tableName = "Friends";
        data.entryData = EntryGamePointData{"PopupUserProfile", EventData(std::string("friends.caption"))};
        criteria = data.tableCriteria;
        bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::GOTO_FRIEND_TABLE, data);
    }

    std::shared_ptr<RecordingFriendTableTourney> tourney = std::make_shared<RecordingFriendTableTourney>();
    std::vector<EnterGameTablePayload> entered;
    std::optional<EntryGamePointData> enteredFrom;
    std::shared_ptr<TableCriteria> criteria;
};

TEST_F(GoToFriendTableTest, TheFriendsTableKindAndThePlayersStateChooseWhereToGo) {
    struct Case {
        const char* what;
        const char* current;  // game type of the current table, none when null
        bool seated;
        bool registered;
        // Read only when registered is true; the other rows may hold any number here.
        std::int32_t registeredTable;
        const char* friendGameType;
        bool enters;
        std::vector<std::string> shown;
    };
    // The friend's table is number 31 in each row. A registration for 31 opens the sit-and-go
    // view, while one for 99 is for a different table and leads to the tourney info, just as no
    // registration does. For cash tables, being seated in a tourney brings up the exit popup;
    // merely watching one does not.
    const Case cases[] = {
        {"cash table from the lobby", nullptr, false, false, 0, "REGULAR", true, {}},
        {"cash table from another cash table", "REGULAR", true, false, 0, "REGULAR", true, {}},
        {"cash table while watching a tourney", "SIT_N_GO", false, false, 0, "REGULAR", true, {}},
        {"cash table while seated in a tourney",
         "SIT_N_GO",
         true,
         false,
         0,
         "REGULAR",
         false,
         {"PopupExitTourneyView"}},
        {"the sit-and-go the player is registered for",
         nullptr,
         false,
         true,
         31,
         "SIT_N_GO",
         false,
         {"PopupSnGGameView"}},
        {"a sit-and-go the player is not registered for",
         nullptr,
         false,
         true,
         99,
         "SIT_N_GO",
         false,
         {"PopupTourneyInfo 31 Friends"}},
        {"a sit-and-go without any registration",
         nullptr,
         false,
         false,
         31,
         "SIT_N_GO",
         false,
         {"PopupTourneyInfo 31 Friends"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        entered.clear();
        enteredFrom.reset();
        tourney->shown.clear();
        // Drops the game of the previous row, so that a row without a current table really starts
        // with none.
        injector.getInstance<PokerGameModelWrapper>()->setPokerGameModel(nullptr);
        if (c.current) {
            playAt(c.current, c.seated);
        }
        // The registration is told to both fakes, so that they agree within a row.
        n->tourneyAvailable = c.registered;
        tourney->registered = c.registered ? std::optional<std::int32_t>(c.registeredTable) : std::nullopt;
        go(c.friendGameType, 31);
        EXPECT_EQ(tourney->shown, c.shown);
        // Must be fatal: the lines below read entered[0], which does not exist in an empty list.
        ASSERT_EQ(entered.size(), c.enters ? 1u : 0u);
        if (c.enters) {
            // By the criteria, neither fast nor a tourney seat, and back to the popup it came from.
            EXPECT_EQ(entered[0].criteria, criteria);
            EXPECT_FALSE(entered[0].fastSitDown);
            EXPECT_FALSE(entered[0].takeSngTablePlace);
            ASSERT_TRUE(enteredFrom.has_value());
            EXPECT_EQ(enteredFrom->popup, "PopupUserProfile");
        }
        // The emptiness test comes first because shown[0] is invalid for rows that enter directly.
        if (!c.shown.empty() && c.shown[0] == "PopupExitTourneyView") {
            EXPECT_EQ(tourney->exitCriteria, criteria);
        }
    }
}

// The event is mapped in a child injector, where the command finds it, and the fixture's own
// injector gets no mapping for it. execute() is called without the dispatcher in between.
TEST_F(GoToFriendTableTest, AnotherGameTypeOpensNothingAndRaisesAnError) {
    EXPECT_THROW(
        {
            FriendTableData data;
            data.tableModel.gameType = "SHOOTOUT";
            data.tableModel.tableId = 5;
            const auto child = injector.createChild();
            child->map<events::Event>().toValue(std::shared_ptr<events::Event>(
                std::make_shared<ApplicationEvent>(ApplicationEvent::GOTO_FRIEND_TABLE, EventData(data))));
            GoToFriendTableCommand(*child).execute();
        },
        Error);
    // The error comes before any popup or enter event, so nothing is left half done.
    EXPECT_TRUE(tourney->shown.empty());
    EXPECT_TRUE(entered.empty());
}

}  // namespace
}  // namespace qx::table::test
