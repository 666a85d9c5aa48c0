/*
 * Plays the card, slot and wheel games through the event bus against a scripted client and checks
 * the requests, outcomes, statistics, stored last games and low-chip notices. Card and slot plays
 * carry their page's signals in the event's data, so their outcomes come back on those; the
 * wheel's come back as bus events. A test fires a play and then usually answers it, with -1 for
 * the newest request and 0 for the first one sent.
 */
#include <gmock/gmock.h>

#include "MiniGamesFixture.h"
#include "core/utils/JsonText.h"
#include "table/model/records/PlayerContracts.h"
#include "table/session/table/TableModel.h"

namespace qx::miniGames::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// What one page hears of its plays.
struct Page {
    std::vector<std::string> heard;
    std::shared_ptr<PlaySignals<CardsLaunchData>> cards = std::make_shared<PlaySignals<CardsLaunchData>>();
    std::shared_ptr<PlaySignals<SlotGameLaunchData>> slot =
        std::make_shared<PlaySignals<SlotGameLaunchData>>();
    // The handlers capture this page by address, so a Page must stay where it was built and not be
    // copied or moved. Both games write to one list, in the order heard.
    Page() {
        cards->resultSignal.connect([this](const CardsLaunchData& d) {
            heard.push_back("card " + std::to_string(d.card) + " " +
                            std::to_string(static_cast<int>(d.winPrize)));
        });
        cards->failSignal.connect([this](PlayFailure f) { heard.push_back(playFailureName(f)); });
        slot->resultSignal.connect([this](const SlotGameLaunchData& d) {
            std::string line = "slot";
            for (int s : d.combination) {
                line += " " + std::to_string(s);
            }
            heard.push_back(line);
        });
        slot->failSignal.connect([this](PlayFailure f) { heard.push_back(playFailureName(f)); });
    }
};

class PlayCommands : public MiniGamesFixture {
protected:
    Page page;
    std::vector<std::string> wheel;

    // The wheel's request carries no signals: its results and errors arrive as bus events, so they
    // are gathered apart from the page's.
    PlayCommands() {
        bus->addEventListener(rewards::BonusEvent::ON_MINI_WHEEL_SPIN_RESULT, [this](events::Event& e) {
            const auto* d = dataOf<MiniWheelSpinResultData>(e);
            wheel.push_back("x" + std::to_string(d->combination) + " " +
                            std::to_string(static_cast<int>(d->winPrize)));
        });
        bus->addEventListener(MiniWheelSpinCommand::ON_MINI_WHEEL_SPIN_ERROR, [this](events::Event& e) {
            wheel.push_back(playFailureName(dataOf<MiniWheelSpinErrorData>(e)->failure));
        });
    }
    void guess(int bet = 5000, int currency = 0, int color = 1) {
        bus->dispatchEventClassWith<rewards::BonusEvent>(rewards::BonusEvent::GUESS_SUITE,
                                                         GuessSuiteData{bet, currency, color, page.cards});
    }
    void slotPlay(double bet = 1, int currency = 3) {
        bus->dispatchEventClassWith<rewards::BonusEvent>(rewards::BonusEvent::LAUNCH_AUTOMATE,
                                                         LaunchAutomateData{bet, currency, page.slot});
    }
    // The third value, 7, is not sent: the expected request body holds the bet and the currency
    // alone.
    void spin(int bet = 1000, int currency = 0) {
        bus->dispatchEventClassWith<rewards::BonusEvent>(rewards::BonusEvent::ON_MINI_WHEEL_SPIN,
                                                         MiniWheelSpinData{bet, currency, 7});
    }
};

// Compares the bodies as text, which also pins the form of the numbers: the slot's bet is a
// double, yet must be written as 1 and not 1.0. The keys stand in alphabetical order in that text.
TEST_F(PlayCommands, RequestsGoOutWithWholeBetsAndTheirFields) {
    guess(5000, 0, 1);
    slotPlay(1, 3);
    spin(1000, 0);
    ASSERT_EQ(client.sent.size(), 3u);
    EXPECT_THAT(client.methods, ElementsAre("getColorOfCard", "getCombination", "getWheelCombination"));
    EXPECT_EQ(jsonText(client.bodies[0]), R"({"bet":5000,"color":1,"currencyId":0})");
    EXPECT_EQ(jsonText(client.bodies[1]), R"({"bet":1,"currencyId":3,"vip":false})");
    EXPECT_EQ(jsonText(client.bodies[2]), R"({"bet":1000,"currencyId":0})");
    for (const auto& r : client.sent) {
        EXPECT_EQ(r->destination(), "game_provider");
    }
}

// Thirteen cards make a suit, so the rank is the remainder by 13. In these cases cards 0 to 12
// move up by 39 and 13 to 25 by 13, while those from 26 on stay: 5 becomes 44 and 20 becomes 33,
// with ranks 5 and 7 unchanged. A moved card is logged as a warning.
TEST_F(PlayCommands, TheDrawnCardKeepsItsColourAndRank) {
    struct Case {
        int drawn;
        int shown;
        bool warned;
    };
    for (const Case& c : {Case{5, 44, true}, Case{20, 33, true}, Case{30, 30, false}, Case{44, 44, false},
                          Case{0, 39, true}, Case{12, 51, true}, Case{13, 26, true}, Case{51, 51, false}}) {
        SCOPED_TRACE(c.drawn);
        page.heard.clear();
        // Card 5 logs a replacement by 44; without clearing, the later case that draws 44 itself
        // would find that warning and fail.
        log->clear();
        guess();
        answer(-1, {{"card", c.drawn}, {"winPrize", 10000}});
        EXPECT_THAT(page.heard, ElementsAre("card " + std::to_string(c.shown) + " 10000"));
        EXPECT_EQ(log->contains(logging::LogLevel::Warn, "card suit replace to: " + std::to_string(c.shown)),
                  c.warned);
    }
    EXPECT_EQ(plays->events.front(), "play_card_game quantity=5000 currency=chips");
}

// A combination of 0 with no prize is a real outcome, not a missing one: it is announced and
// counted like the 5 before it.
TEST_F(PlayCommands, OneWheelReplyStoresTheSpinAndAnnouncesIt) {
    spin();
    answer(-1, {{"combination", 5}, {"winPrize", 1234}});
    EXPECT_THAT(wheel, ElementsAre("x5 1234"));
    ASSERT_TRUE(service()->lastWheelGame());
    EXPECT_EQ(service()->lastWheelGame()->combination, 5);
    spin();
    answer(-1, {{"combination", 0}, {"winPrize", 0}});
    EXPECT_THAT(wheel, ElementsAre("x5 1234", "x0 0"));
    EXPECT_THAT(plays->events, ElementsAre("play_mini_spin_game quantity=1000 currency=chips",
                                           "play_mini_spin_game quantity=1000 currency=chips"));
}

TEST_F(PlayCommands, TheSlotTellsALobbyPlayFromOneAtATable) {
    slotPlay();
    answer(-1, {{"combination", {1, 2, 3}}, {"winPrize", 0}});
    injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
    injector.map<table::IPokerUserService>().toValue(std::shared_ptr<table::IPokerUserService>(users()));
    auto table = std::make_shared<table::PokerGameModel>(injector);
    table->onInjected();
    slotPlay();
    // The table appears after the second play went out and before its reply, and the play is still
    // reported as location=game. The place is therefore read when the reply is handled, not when
    // the request is sent.
    bus->dispatchEventWith(ApplicationEvent::CREATE_GAME, table::PokerGameModelPtr(table));
    answer(-1, {{"combination", {6, 6, 6}}, {"winPrize", 5}});
    EXPECT_THAT(page.heard, ElementsAre("slot 1 2 3", "slot 6 6 6"));
    EXPECT_THAT(plays->events, ElementsAre("play_automate_game location=lobby quantity=1 currency=coins",
                                           "play_automate_game location=game quantity=1 currency=coins"));
    ASSERT_TRUE(service()->lastSlotGame());
    EXPECT_EQ(service()->lastSlotGame()->combination, (std::vector<std::int32_t>{6, 6, 6}));
}

// The limit lies at 4000 chips: 3999 brings the notice and 4000 does not. A failed play brings
// none even with 10 chips, as the check follows a valid reply.
TEST_F(PlayCommands, AShortageIsToldAfterAValidPlayOnly) {
    struct Case {
        double chips;
        bool shortage;
    };
    for (const Case& c : {Case{3999, true}, Case{4000, false}, Case{0, true}, Case{1e6, false}}) {
        SCOPED_TRACE(c.chips);
        shortage->sent.clear();
        setBalances(c.chips, 50);
        // A coin play counts as well: the chips are what is tested.
        slotPlay(1, 3);
        answer(-1, {{"combination", {4, 5, 6}}, {"winPrize", 0}});
        EXPECT_EQ(!shortage->sent.empty(), c.shortage);
        if (c.shortage) {
            EXPECT_THAT(shortage->sent, ElementsAre("not_enough_chips_on_mini_games"));
        }
    }
    shortage->sent.clear();
    setBalances(10, 50);
    guess();
    answerError(-1);
    EXPECT_THAT(shortage->sent, IsEmpty());
}

// Seated at a table, the chips off it and on it count together; the own balance alone does not.
TEST_F(PlayCommands, SeatedAtATableTheShortageCountsTheChipsOnAndOffIt) {
    me()->setGlobalUserId("me");
    injector.map<table::ICardsFactory>().toValue(std::make_shared<table::CardsFactory>());
    injector.map<table::IPokerUserService>().toValue(std::shared_ptr<table::IPokerUserService>(users()));
    auto info = std::make_shared<table::TableModel>();
    info->init(table::TableContract{.id = 7,
                                    .minBlind = 10,
                                    .minDeposit = 400,
                                    .pokerType = "HOLDEM",
                                    .gameType = "REGULAR",
                                    .placesCount = 5,
                                    .name = "t"});
    auto table = std::make_shared<table::PokerGameModel>(injector);
    table->onInjected();
    table->initGame(info, false);
    bus->dispatchEventWith(ApplicationEvent::CREATE_GAME, table::PokerGameModelPtr(table));
    struct Case {
        double onTable;
        bool shortage;
    };
    // The other 2500 come from commonBalance, so 1500 on the table makes exactly 4000 and no
    // notice, and 1499 makes 3999 and a notice.
    for (const Case& c : {Case{1500, false}, Case{1499, true}}) {
        SCOPED_TRACE(c.onTable);
        table::PokerPlayerContract record;
        record.guid = me()->globalUserId();
        record.commonBalance = 2500;
        record.balance = c.onTable;
        record.index = 0;
        const table::UpdatePokerPlayerContract update{record};
        table->onPlayerUpdate(&update);
        ASSERT_TRUE(table->mePokerPlayerNotNull());
        ASSERT_TRUE(table->mePokerPlayerIsSitting());
        ASSERT_EQ(table->mePokerPlayerBalance() + table->mePokerPlayerCommonBalance(), 2500 + c.onTable);
        // Plenty of chips of his own would hide the shortage were they counted.
        setBalances(1e6, 50);
        shortage->sent.clear();
        slotPlay(1, 3);
        answer(-1, {{"combination", {4, 5, 6}}, {"winPrize", 0}});
        EXPECT_EQ(!shortage->sent.empty(), c.shortage);
    }
}

// Every way a play can fail reaches its page, and leaves nothing behind.
TEST_F(PlayCommands, EveryFailureReachesThePageOfEachGame) {
    struct Failure {
        const char* name;
        std::function<void(PlayCommands&)> happen;
        const char* heard;
    };
    const Failure failures[] = {
        {"error", [](PlayCommands& t) { t.answerError(-1); }, "error"},
        {"time-out", [](PlayCommands& t) { t.runtime.advance(5001); }, "time out"},
        {"empty body", [](PlayCommands& t) { t.answer(-1, nlohmann::json::object()); }, "invalid reply"},
        {"no outcome",
         [](PlayCommands& t) {
             t.answer(-1, {{"winPrize", 5}});
         },
         "invalid reply"},
        {"bad outcome",
         [](PlayCommands& t) {
             // One body is wrong for two games: -1 is no card, and the 7 in the combination is
             // refused for the slot, while 6 is accepted in the tests above.
             t.answer(-1, {{"card", -1}, {"combination", {1, 7, 2}}, {"winPrize", 5}});
         },
         "invalid reply"},
    };
    // The same fixture serves the whole list, so a failed play has to free its game: one still
    // held as out would make the next round hear busy instead of the expected text.
    for (const Failure& f : failures) {
        SCOPED_TRACE(f.name);
        page.heard.clear();
        wheel.clear();
        guess();
        f.happen(*this);
        slotPlay();
        f.happen(*this);
        spin();
        // The wheel takes a single number as its combination, so it gets a word here in place of
        // the slot's array.
        if (std::string(f.name) == "bad outcome") {
            answer(-1, {{"combination", "ten"}, {"winPrize", 5}});
        } else {
            f.happen(*this);
        }
        EXPECT_THAT(page.heard, ElementsAre(f.heard, f.heard));
        EXPECT_THAT(wheel, ElementsAre(f.heard));
    }
    EXPECT_THAT(plays->events, IsEmpty());
    EXPECT_FALSE(service()->lastSlotGame());
    EXPECT_FALSE(service()->lastWheelGame());
    EXPECT_THAT(shortage->sent, IsEmpty());
}

// The failures are heard within the dispatch itself: no reply is given and no time passes before
// the checks.
TEST_F(PlayCommands, WithoutAConnectionEachPlayFailsAtOnce) {
    client.connected = false;
    guess();
    slotPlay();
    spin();
    EXPECT_THAT(page.heard, ElementsAre("no connection", "no connection"));
    EXPECT_THAT(wheel, ElementsAre("no connection"));
    // Nothing is left out: the next plays go out once connected.
    client.connected = true;
    guess();
    EXPECT_EQ(client.methods.back(), "getColorOfCard");
}

// Each game allows one play at a time but does not block the others, so of six taps three are sent
// and three are told busy.
TEST_F(PlayCommands, ASecondTapWhileAPlayIsOutSendsNothingAndIsTold) {
    guess();
    guess();
    slotPlay();
    slotPlay();
    spin();
    spin();
    EXPECT_EQ(client.sent.size(), 3u);
    EXPECT_THAT(page.heard, ElementsAre("busy", "busy"));
    EXPECT_THAT(wheel, ElementsAre("busy"));
    // After the time-out the game is free again; the late reply changes nothing.
    runtime.advance(5001);
    // Drops the lines heard so far, so the next check sees just what the late reply to the first
    // guess might add.
    page.heard.clear();
    answer(0, {{"card", 30}, {"winPrize", 1000}});
    EXPECT_THAT(page.heard, IsEmpty());
    guess();
    EXPECT_EQ(client.sent.size(), 4u);
    answer(-1, {{"card", 30}, {"winPrize", 1000}});
    EXPECT_THAT(page.heard, ElementsAre("card 30 1000"));
}

}  // namespace
}  // namespace qx::miniGames::test
