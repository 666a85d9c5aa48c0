/*
 * Exercises the seat logic of a poker table: changes in the game model, bus events, sit-button
 * taps and menu presses go in, and the tests read back what the seat shows and which service calls
 * the table fixture recorded. A test opens a table, which builds one view and one mediator per
 * place, then seats players, acts and reads. The stage container owns the views while the fixture
 * keeps plain pointers, so mediators go first, then views, then the table. Several tests drop the
 * seats and make them again over the same game, which only works if a new mediator reads its state
 * from the model and not from events that came earlier.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/model/events/PokerGameEvent.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/scene/common/SceneEvent.h"
#include "table/scene/common/SeatLogicKit.h"
#include "table/scene/seat/PlaceView.h"
#include "table/scene/seat/PlaceViewMediator.h"
#include "video/avatar/GameFooter.h"
#include "video/avatar/VideoSources.h"

namespace qx::table::scene {
namespace {

using Kind = testing::SeatTable::Kind;

// Every seat of a table, each driven by its seat logic over the table fixture's game.
struct SeatLogic : ::testing::Test {
    // Member order matters here: the kit is built from the world and the table view hangs on the
    // world's stage, so the world comes first and is destroyed last.
    testing::SceneWorld world;
    testing::SeatKit kit{world};
    // On the stage, where video frames draw.
    qx::scene::Container& tableView = world.theme.stage.addChild(std::make_unique<qx::scene::Container>());
    // Each seat gets these layers by reference, so they are declared ahead of the table and the
    // mediators and outlive them.
    qx::scene::Container pockets, chips, dealers, chairs;
    std::unique_ptr<testing::SeatTable> table;
    // Not owned: the views belong to tableView, and these pointers hold until dropSeats removes
    // them.
    std::vector<PlaceView*> seats;
    // Runs parallel to seats, so logic[i] drives seats[i].
    std::vector<std::unique_ptr<PlaceViewMediator>> logic;

    void open() { open(Kind{}); }
    // Call it with no seats standing. It replaces the table, whose services and model the
    // mediators are bound to, and makeSeats appends to the lists; that is why tests looping over
    // cases call TearDownSeats first.
    void open(Kind kind) {
        table = std::make_unique<testing::SeatTable>(world, kind);
        makeSeats(kind);
    }
    // Separate from open so that a test can make new seats over the table and game that already
    // exist.
    void makeSeats(Kind kind) {
        for (int i = 0; i < kind.places; ++i) {
            std::unique_ptr<PlaceView> made;
            if (kind.video) {
                made = std::make_unique<VideoPlaceView>(i, pockets, chips, dealers, chairs, *kit.services,
                                                        false);
            } else {
                made = std::make_unique<PlaceView>(i, pockets, chips, dealers, chairs, *kit.services);
            }
            // Ownership moves to the container here; the reference it returns is what seats keeps.
            auto& seat = tableView.addChild(std::move(made));
            table->placed(seat);
            seat.setPlaceCount(kind.places);
            seats.push_back(&seat);
        }
        bindAll();
    }
    // Appends one mediator per seat, so logic has to be empty beforehand or its indexes no longer
    // match the seats. Binding happens after the whole row of views exists.
    void bindAll() {
        for (auto* seat : seats) {
            logic.push_back(std::make_unique<PlaceViewMediator>(*seat, table->services()));
            logic.back()->bindGame(table->t.model);
        }
    }
    // GoogleTest does not call TearDownSeats by itself, as its own hook is named TearDown, so the
    // destructor does it. Repeated calls do no harm: the lists are then empty and resetting a null
    // pointer does nothing.
    ~SeatLogic() override { TearDownSeats(); }
    void TearDownSeats() {
        dropSeats();
        table.reset();
    }
    // Leaves the table and its game alive. The mediators go first because they hold references to
    // the views, and each view is disposed while the container still owns it.
    void dropSeats() {
        logic.clear();
        for (auto* seat : seats) {
            seat->dispose();
            tableView.removeChild(*seat);
        }
        seats.clear();
    }

    // The index is the place number, and it is not range-checked.
    PlaceView& seat(int i) { return *seats[i]; }
    video::GameFooter& footer(int i) { return seat(i).avatar().gameFooter(); }
    // The footer's action key, or the nickname when that shows.
    std::string word(int i) {
        const auto& f = footer(i);
        return f.actionLabel().visible() ? f.actionTag().value_or("") : std::string("nickname");
    }
    // Returns 0 when there is no strip; no colour expected by the tests is 0, so the two cannot be
    // confused.
    std::uint32_t plate(int i) {
        const auto* strip = footer(i).actionStrip();
        return strip ? strip->tint().toRgb() : 0;
    }
    // "free", "reserved", "player" or "empty".
    std::string display(int i) {
        // A shown player wins over the sit button, and the button is only looked at once it is
        // known to be shown.
        if (seat(i).playerShown()) {
            return "player";
        }
        if (!seat(i).sitButtonShown()) {
            return "empty";
        }
        return seat(i).sitButton()->hasStyleName(PlaceView::SIT_RESERVED_STYLE) ? "reserved" : "free";
    }
    std::vector<std::string> displays() {
        std::vector<std::string> all;
        for (std::size_t i = 0; i < seats.size(); ++i) {
            all.push_back(display(static_cast<int>(i)));
        }
        return all;
    }
    std::vector<std::string> menu(int i) {
        std::vector<std::string> names;
        for (const auto& item : seat(i).menu().items()) {
            names.push_back(item.name);
        }
        return names;
    }
    // Sends the event straight to the seat without going through the menu, so a name that the menu
    // does not offer can be pressed as well.
    void press(int i, const std::string& name) {
        video::AvatarMenuItem item;
        item.name = name;
        AvatarButtonEvent event(PlaceView::AVATAR_BUTTON_TRIGGERED, item);
        seat(i).dispatchEvent(event);
    }
    // Fires the button's signal directly, whether or not the button is showing; the seat must have
    // one.
    void tapSit(int i) { seat(i).sitButton()->triggered().emit(); }
};

TEST_F(SeatLogic, ActionWordsAndPlateColours) {
    open();
    table->sit("b", 1);
    struct Case {
        int action;
        const char* word;
        std::uint32_t plate;
    };
    const Case cases[] = {
        {PokerPlayerAction::ALL_IN, "game.gamePlayerStatus.allin", 0x1E90FF},
        {PokerPlayerAction::CHECK, "game.gamePlayerStatus.check", 0x228B22},
        {PokerPlayerAction::FOLD, "game.gamePlayerStatus.fold", 0xFF0000},
        {PokerPlayerAction::RAISE, "game.gamePlayerStatus.raise", 0x1E90FF},
        {PokerPlayerAction::CALL, "game.gamePlayerStatus.call", 0x228B22},
        {PokerPlayerAction::SHOW, "game.gamePlayerStatus.show", 0x228B22},
        {PokerPlayerAction::MUCK, "game.gamePlayerStatus.muck", 0xFF0000},
        {PokerPlayerAction::WAITING, "nickname", 0},
    };
    table->player("b").setCardsValue(std::vector<int>{3, 4});
    for (const auto& c : cases) {
        // Back to the nickname before each row, so a word or plate left by the previous row cannot
        // pass for this one's.
        table->player("b").setAction(PokerPlayerAction::WAITING);
        table->player("b").setAction(c.action);
        EXPECT_EQ(word(1), c.word) << c.action;
        EXPECT_EQ(plate(1), c.plate) << c.action;
    }

    // The last row left b waiting, so this is the plain away case: the away word with no strip
    // behind it.
    table->player("b").setIsAway(true);
    EXPECT_EQ(word(1), PlaceViewMediator::AWAY_KEY);
    EXPECT_EQ(plate(1), 0u);
    table->player("b").setAction(PokerPlayerAction::CALL);
    table->player("b").setAction(PokerPlayerAction::WAITING);
    EXPECT_EQ(word(1), PlaceViewMediator::AWAY_KEY) << "waiting while away reads away, without a plate";
    EXPECT_EQ(plate(1), 0u);
    table->player("b").setIsAway(false);
    EXPECT_EQ(word(1), "nickname");
}

// The player's action stays FOLD throughout; it is the completed round, not a new action and not a
// round start, that brings the nickname back.
TEST_F(SeatLogic, AFoldKeepsItsRedPlateUntilTheRoundIsComplete) {
    open();
    table->sit("b", 1);
    table->player("b").setAction(PokerPlayerAction::FOLD);
    table->raise(GameModelEvent::ROUND_START);
    EXPECT_EQ(word(1), "game.gamePlayerStatus.fold");
    EXPECT_EQ(plate(1), 0xFF0000u);
    table->raise(GameModelEvent::ROUND_COMPLETE);
    EXPECT_EQ(word(1), "nickname");
    EXPECT_EQ(plate(1), 0u);

    table->player("b").setAction(PokerPlayerAction::CALL);
    table->raise(GameModelEvent::ROUND_COMPLETE);
    EXPECT_EQ(word(1), "game.gamePlayerStatus.call") << "only a fold goes back to the nickname";
}

// A seat made again mid-hand (a new shape of the window) reads a fold as the seat it
// replaces did: the word while its round lasts, the nickname once a round has completed.
TEST_F(SeatLogic, SeatsBuiltAgainMidHandReadAFoldAsBefore) {
    struct Case {
        const char* name;
        bool roundCompletedSince;
        std::string word;
    };
    const Case cases[] = {{"folded in this round", false, "game.gamePlayerStatus.fold"},
                          {"folded before a round completed", true, "nickname"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownSeats();
        open();
        table->sit("b", 1);
        table->player("b").setAction(PokerPlayerAction::FOLD);
        if (c.roundCompletedSince) {
            // The round's end comes in as a game update. Seats made afterwards were not there to
            // hear it, so they have to find it in the game itself.
            table->t.push(R"({"game": {"id": )" + std::to_string(table->t.model->game().id()) +
                          R"(, "roundEnd": true, "currentRound": "FLOP"}})");
        }
        // Pins down what the old seat reads, so the check after the rebuild compares the new seat
        // with the one it replaces.
        ASSERT_EQ(word(1), c.word) << "the seat before";
        dropSeats();
        makeSeats(Kind{});
        EXPECT_EQ(word(1), c.word);
    }
    // Continues from the second case, where a round has completed since the fold. That must not
    // hide a later fold, so a change to WAITING and back to FOLD shows the word again.
    table->player("b").setAction(PokerPlayerAction::WAITING);
    table->player("b").setAction(PokerPlayerAction::FOLD);
    EXPECT_EQ(word(1), "game.gamePlayerStatus.fold") << "a fold in the next hand reads as a fold";
}

TEST_F(SeatLogic, MenuItemsPerSeat) {
    struct Case {
        bool video;
        const char* guid;
        std::vector<std::string> items;
    };
    // The own seat offers the same items with or without video. Another player's seat gains
    // claimVideo at a video table, placed before privateMessage; the comparison covers order too.
    const Case cases[] = {
        {false, "me", {"showProfile", "openMarket", "openRebuy"}},
        {true, "me", {"showProfile", "openMarket", "openRebuy"}},
        {false, "b", {"showProfile", "sendGift", "sendRespect", "privateMessage"}},
        {true, "b", {"showProfile", "sendGift", "sendRespect", "claimVideo", "privateMessage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.guid) + (c.video ? " video" : " regular"));
        TearDownSeats();
        open({5, c.video});
        table->sit(c.guid, 2);
        EXPECT_EQ(menu(2), c.items);
    }
}

// A missing camera and a 5000 ms round trip would each stop a tap at a video table. Here the seat
// is taken without a prompt, so neither check applies.
TEST_F(SeatLogic, AtARegularTableATapSitsAtOnce) {
    open();
    table->roundTrip = 5000;
    table->camera.available = false;
    tapSit(3);
    EXPECT_EQ(table->takes, std::vector<int>{3});
    EXPECT_TRUE(table->prompts.shown.empty());
}

// The failing rows overlap to prove the order. "no camera" is also banned and slow yet prompts
// about the camera, and "banned" is also slow yet prompts about the ban, so the order is camera,
// ban, connection. The limit itself passes: 1000 sits, 1001 warns.
TEST_F(SeatLogic, VideoTableSitChecksInTheirOrder) {
    struct Case {
        const char* name;
        std::string permission;
        bool camera;
        bool banned;
        double roundTrip;
        std::string prompt;  // empty: the seat is taken
    };
    // NaN stands for a round trip that has not been measured, which must not keep the user from
    // sitting.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"all good", "granted", true, false, 200, ""},
        {"no keep-alive yet", "granted", true, false, none, ""},
        {"exactly 1000 ms", "granted", true, false, 1000, ""},
        {"1001 ms", "granted", true, false, 1001, "prompt.videoConnectionSitWarning prompt_iconWarning"},
        {"banned", "granted", true, true, 1001,
         "prompt.videoBan.reasonBannedForVideoBoard [at 1700000000000] "
         "[<view.chat.reasonsViolation.spam>] prompt_iconWarning"},
        {"no camera", "granted", false, true, 1001, "Errors.errorMsgNoCamera prompt_iconWarning"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownSeats();
        open({5, true});
        table->camera.status = c.permission;
        table->camera.available = c.camera;
        if (c.banned) {
            // Each case has its own table, so a ban set here does not reach the next row.
            table->me.ban = VideoBoardBan{1700000000000.0, "spam"};
        }
        table->roundTrip = c.roundTrip;
        tapSit(1);
        if (c.prompt.empty()) {
            EXPECT_EQ(table->takes, std::vector<int>{1});
            EXPECT_TRUE(table->prompts.shown.empty());
        } else {
            EXPECT_TRUE(table->takes.empty());
            EXPECT_EQ(table->prompts.shown, std::vector<std::string>{c.prompt});
        }
    }
}

// The permission answer comes later than the tap, so the seat has to remember which place was
// asked for.
TEST_F(SeatLogic, WithoutCameraPermissionATapAsksAndSitsOnceGranted) {
    open({5, true});
    table->camera.status = "undetermined";
    tapSit(4);
    ASSERT_EQ(table->camera.pending.size(), 1u);
    EXPECT_TRUE(table->takes.empty());
    // No second tap follows: the answer alone completes the sit at place 4.
    table->camera.answer("granted");
    EXPECT_EQ(table->takes, std::vector<int>{4});
    EXPECT_TRUE(table->camera.pending.empty());

    // A denied request adds no second take, so the list still holds only the 4 from the granted
    // one. The single prompt also shows that the granted request raised none.
    table->camera.status = "undetermined";
    tapSit(4);
    table->camera.answer("denied");
    EXPECT_EQ(table->takes, std::vector<int>{4});
    EXPECT_EQ(table->prompts.shown, std::vector<std::string>{"Errors.errorCameraPermission prompt_iconInfo"});
}

// Open places invite the user only while he has no seat. Once he sits, they turn "empty" while
// reserved ones stay "reserved"; when he leaves, they are free again, including place 1, which was
// vacated while he sat.
TEST_F(SeatLogic, FreeSeatsFollowTheSignedInUser) {
    open();
    EXPECT_EQ(displays(), (std::vector<std::string>{"free", "free", "free", "free", "free"}));
    table->sit("b", 1);
    table->sit("r", 3, PokerPlayerStatus::RESERVED);
    EXPECT_EQ(displays(), (std::vector<std::string>{"free", "player", "free", "reserved", "free"}));
    table->sit("me", 0);
    EXPECT_EQ(displays(), (std::vector<std::string>{"player", "player", "empty", "reserved", "empty"}));
    table->leave("b");
    EXPECT_EQ(display(1), "empty") << "another leaves while the user sits";
    table->leave("me");
    EXPECT_EQ(displays(), (std::vector<std::string>{"free", "free", "free", "reserved", "free"}));
}

// No place can be chosen here, so even the reserved one reads "empty", unlike at a regular table.
TEST_F(SeatLogic, ASitAndGoShowsOnlyPlayers) {
    open({5, false, true});
    table->sit("b", 1);
    table->sit("r", 3, PokerPlayerStatus::RESERVED);
    EXPECT_EQ(displays(), (std::vector<std::string>{"empty", "player", "empty", "empty", "empty"}));
}

TEST_F(SeatLogic, PlayersAlreadySeatedWhenTheLogicStarts) {
    open();
    table->sit("b", 1);
    table->sit("r", 3, PokerPlayerStatus::RESERVED);
    table->player("b").setAction(PokerPlayerAction::RAISE);
    // Only the mediators are replaced and the views stay. Clearing first keeps two mediators from
    // driving one view, and the new ones must pick up the player, the reservation and the raise
    // while binding.
    logic.clear();
    bindAll();
    EXPECT_EQ(display(1), "player");
    EXPECT_EQ(display(3), "reserved");
    EXPECT_EQ(word(1), "game.gamePlayerStatus.raise");
}

// A screen built again mid-hand (a new shape of the window) makes new seats over the same
// game: the own cards come back face up, another player's stay closed.
TEST_F(SeatLogic, SeatsBuiltAgainMidHandShowTheOwnCardsOpen) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video ? "video table" : "regular table");
        TearDownSeats();
        Kind kind;
        kind.video = video;
        open(kind);
        table->sit("me", 0);
        table->sit("b", 1);
        for (const char* guid : {"me", "b"}) {
            table->player(guid).setCardsValue(std::vector<int>{12, 25});
            for (int card : {12, 25}) {
                // With no delay and no flight the cards lie in the pocket at once, so no time
                // needs to be advanced before they are counted.
                table->player(guid).distributePocketCards(card, 0, false);
            }
        }
        ASSERT_EQ(seat(0).pocket().openCards().size(), 2u);
        dropSeats();
        makeSeats(kind);
        EXPECT_EQ(seat(0).pocket().openCards().size(), 2u) << "the own cards face up";
        // The model knows b's card values as well, so it is whose cards they are, not whether the
        // values are known, that keeps these closed.
        EXPECT_TRUE(seat(1).pocket().openCards().empty());
        EXPECT_EQ(seat(1).pocket().closedCards().size(), 2u);
    }
}

TEST_F(SeatLogic, RingTimes) {
    struct Case {
        const char* name;
        bool fast;
        const char* round;
        bool away;
        double seconds;  // 0: no ring
    };
    const Case cases[] = {
        {"normal table", false, "FLOP", false, 20},
        {"fast table", true, "FLOP", false, 10},
        {"showdown", false, "SHOWDOWN", false, 5},
        {"away", false, "FLOP", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownSeats();
        // The values of Kind in order are the number of places, video, sit-and-go and fast table.
        open({5, false, false, c.fast});
        table->t.push(std::string(R"({"game": {"id": 1, "currentRound": ")") + c.round + R"("}})");
        table->sit("b", 1);
        // Away is set before the turn begins, as the ring is decided when the player becomes
        // active.
        table->player("b").setIsAway(c.away);
        table->player("b").setIsActive(true);
        auto& ring = const_cast<PokerPlayerView*>(seat(1).playerView())->ring();
        // A ring counts as shown when it has a parent. The away row expects none, so its time is
        // not read.
        EXPECT_EQ(ring.ring()->parent() != nullptr, c.seconds > 0);
        if (c.seconds > 0) {
            EXPECT_EQ(ring.time(), c.seconds);
        }
        // The end of the turn takes the ring off again; in the away row it was never on.
        table->player("b").setIsActive(false);
        EXPECT_EQ(ring.ring()->parent(), nullptr);
    }
}

TEST_F(SeatLogic, TheTimeAlertTicksAndVibratesForTheOwnPlayerOnly) {
    open();
    table->sit("me", 0);
    table->sit("b", 1);
    // The same alert is sent to both seats, so exactly one sound and one vibration afterwards
    // prove that b's seat ignored it.
    for (int i : {0, 1}) {
        events::Event alert{AvatarProgressView::ON_PROGRESS_TIME_ALERT};
        seat(i).dispatchEvent(alert);
    }
    ASSERT_EQ(world.sounds.plays.size(), 1u);
    EXPECT_EQ(world.sounds.plays[0].name, "Sound_TikTak");
    EXPECT_EQ(world.sounds.plays[0].loops, 2147483647);
    EXPECT_EQ(table->vibrations, std::vector<int>{100});
}

TEST_F(SeatLogic, MenuItemsOpenTheirPopups) {
    open({5, true});
    table->sit("me", 0);
    table->sit("b", 1);
    press(0, "showProfile");
    press(0, "openMarket");
    press(0, "openRebuy");
    press(1, "sendGift");
    press(1, "sendRespect");
    // The two presses of sendRespect differ by this line. One opens the market's exchange in place
    // of a gift of respect, the other gives b a respect and opens no popup; the lists below hold
    // one trace of each.
    table->me.respects = 2;
    press(1, "sendRespect");
    press(1, "claimVideo");
    EXPECT_EQ(table->popups.calls, (std::vector<std::string>{"profile me", "market chips", "rebuy", "gifts b",
                                                             "market exchange 6"}))
        << "no complaint without a video picture";
    EXPECT_EQ(table->me.respected, std::vector<std::string>{"b"});
    EXPECT_EQ(table->tracked, std::vector<std::string>{"open_market_game_avatar"});

    std::vector<std::string> chats;
    // A private message goes out as an event on the table's bus and not as a popup call. "none"
    // marks an event that arrived without a user.
    table->t.bus->addEventListener(PlaceViewMediator::OPEN_PRIVATE_CHAT_POPUP, [&](events::Event& e) {
        const auto* data = dataOf<PrivateChatData>(e);
        chats.push_back(data && data->user ? data->user->globalUserId() : "none");
    });
    press(1, "privateMessage");
    EXPECT_EQ(chats, std::vector<std::string>{"b"});
    // An unknown name throws out through the dispatch. The test catches it by hand to check the
    // message as well as the type.
    try {
        press(1, "dance");
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "avatar button type is invalid dance");
    }
}

TEST_F(SeatLogic, AComplaintCarriesTheVideoAsTheSeatShowsIt) {
    open({5, true});
    table->sit("b", 1);
    video::testing::ManualCamera camera;
    // The cast holds because a table opened with video makes VideoPlaceView seats.
    auto& video = static_cast<VideoPlaceView&>(seat(1));
    video.showStream({nullptr, &camera});
    // Time has to pass for the stream to draw a picture that the complaint can carry.
    world.theme.runtime.advance(500);
    press(1, "claimVideo");
    const auto* shown = video.videoAvatar().claimVideoData();
    // The size is copied before the stream is cleared, so nothing is read through the pointer
    // later. Without a picture it becomes 0 by 0, which the check for a non-zero width reports
    // instead of a crash.
    const std::pair<int, int> size = shown ? std::pair{shown->width(), shown->height()} : std::pair{0, 0};
    video.clearStream();  // before the camera goes
    EXPECT_EQ(table->popups.calls, std::vector<std::string>{"claim b 77"});
    ASSERT_TRUE(table->popups.snapshot);
    EXPECT_NE(size.first, 0);
    EXPECT_EQ(std::pair(table->popups.snapshot->width(), table->popups.snapshot->height()), size);
}

TEST_F(SeatLogic, ShowAndCheckWithTheirSounds) {
    open();
    table->sit("me", 0);
    table->sit("b", 1);
    table->player("me").setCardsValue(std::vector<int>{12, 25});
    table->player("b").setCardsValue(std::vector<int>{3, 4});
    table->player("me").setAction(PokerPlayerAction::SHOW);
    table->player("b").setAction(PokerPlayerAction::SHOW);
    table->player("b").setAction(PokerPlayerAction::CHECK);
    std::vector<std::string> sounds;
    // Other sounds may be played too, so just these two are kept, in the order played. Two SHOWs
    // give only one Sound_OpenCards: the own player's SHOW sounds, while b's opens his cards.
    for (const auto& play : world.sounds.plays) {
        if (play.name == "Sound_OpenCards" || play.name == "Sound_Check") {
            sounds.push_back(play.name);
        }
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"Sound_OpenCards", "Sound_Check"}));
    EXPECT_TRUE(seat(0).pocket().openCards().empty()) << "the own SHOW only sounds";
    EXPECT_EQ(seat(1).pocket().openCards().size(), 2u) << "another player's SHOW opens his cards";
}

TEST_F(SeatLogic, OpeningAPopupClosesTheAvatarMenu) {
    open();
    table->sit("b", 1);
    seat(1).menu().show();
    // Without this check a menu that never opened would pass the test.
    ASSERT_TRUE(seat(1).menu().isOpen());
    events::Event opened{"open"};
    table->popupManager.dispatchEvent(opened);
    EXPECT_FALSE(seat(1).menu().isOpen());
}

TEST_F(SeatLogic, TipsFlyFromATakenSeatOnly) {
    open();
    table->sit("b", 1);
    // Counted after b sits, so chips that came with sitting down are left out.
    const auto before = chips.numChildren();
    // The free place 3 goes first and the taken place 1 second. A total of one new chip means that
    // the tip from place 3 drew nothing.
    for (int index : {3, 1}) {
        table->t.bus->dispatchEventClassWith<GameEvent>(GameEvent::SEND_TIPS,
                                                        SendTipsData{"nick", index, "tag"});
    }
    EXPECT_EQ(chips.numChildren(), before + 1) << "one chip of the small blind, from seat 1";
}

TEST_F(SeatLogic, BalancesAndTheOwnChips) {
    open();
    table->currencies.chips = 5000;
    table->sit("me", 0, 4, 700);
    table->sit("b", 1, 4, 300);
    // The own header shows the user's currency balance of 5000, not the 700 he sits down with.
    EXPECT_EQ(seat(0).avatar().header().commonAmount(), 5000);
    table->currencies.chips = 6000;
    // The stored balance is already 6000, but the header only follows an update for currency 0, so
    // this one leaves it at 5000.
    table->currencies.updated.emit(3);
    EXPECT_EQ(seat(0).avatar().header().commonAmount(), 5000) << "another currency";
    table->currencies.updated.emit(0);
    EXPECT_EQ(seat(0).avatar().header().commonAmount(), 6000);
    table->player("b").setCommonBalance(9000);
    EXPECT_EQ(seat(1).avatar().header().commonAmount(), 9000);
}

// The own player's combination name beside his open cards.
struct OwnCombination : SeatLogic {
    // Reads place 0, so the own player has to sit there. The fixture's translation puts the key in
    // angle brackets, as in "<combination.pair>".
    std::string hint() { return seat(0).pocket().highlight()->label().text(); }
    // The own cards are known before they are dealt; the pocket reports the deal.
    void dealOwn() {
        table->player("me").setCardsValue(std::vector<int>{12, 25});
        for (int card : {12, 25}) {
            table->player("me").distributePocketCards(card, 0, false);
        }
        // A failed ASSERT ends only this helper, not the test that called it.
        ASSERT_EQ(seat(0).pocket().openCards().size(), 2u);
    }
    // Sent from the model itself, naming the same two cards that dealOwn deals.
    void combination(const std::string& tag) {
        PokerGameEvent event(std::string(PokerGameEvent::NEW_COMBINATION), NewCombinationData{tag, {12, 25}});
        table->t.model->dispatchEvent(event);
    }
};

TEST_F(OwnCombination, TheHintFollowsTheSettingAndTheRememberedName) {
    open();
    table->sit("me", 0);
    dealOwn();
    combination("combination.pair");
    EXPECT_EQ(hint(), "<combination.pair>");
    // An action makes the seat go over its footer and hint again; the name has to survive that,
    // which is why the mediator remembers it, without the brackets.
    table->player("me").setAction(PokerPlayerAction::CALL);
    EXPECT_EQ(hint(), "<combination.pair>");
    EXPECT_EQ(logic[0]->rememberedCombination(), "combination.pair");
}

TEST_F(OwnCombination, ANewHandForgetsTheLastCombination) {
    struct Case {
        const char* name;
        std::string_view clearing;
    };
    const Case cases[] = {{"clear before game", PokerGameEvent::BEFORE_GAME},
                          {"refund to deck", PokerGameEvent::REFUND_CARDS_TO_DECK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownSeats();
        open();
        table->sit("me", 0);
        dealOwn();
        combination("combination.pair");
        table->raise(c.clearing);
        EXPECT_EQ(logic[0]->rememberedCombination(), "");
        // The clearing event makes the mediator forget the name but is not relied on to empty the
        // pocket. The cards are cleared by hand so that dealOwn again finds exactly two.
        seat(0).clearCards();
        dealOwn();
        // An action brings a remembered name back beside the cards, so this is where a name kept
        // from the last hand would appear.
        table->player("me").setAction(PokerPlayerAction::CHECK);
        EXPECT_EQ(hint(), "") << "the last hand's name is not shown beside the new cards";
        combination("combination.flush");
        EXPECT_EQ(hint(), "<combination.flush>");
    }
}

TEST_F(OwnCombination, ACombinationNamedDuringTheNextDealLeavesTheFlyingCardsShown) {
    for (const std::string_view clearing :
         {PokerGameEvent::BEFORE_GAME, PokerGameEvent::REFUND_CARDS_TO_DECK}) {
        SCOPED_TRACE(std::string(clearing));
        TearDownSeats();
        open();
        table->sit("me", 0);
        dealOwn();
        table->raise(clearing);
        seat(0).clearCards();
        for (int k : {0, 1}) {
            // The cards leave one after the other, with delays 0 and 0.4, and they fly this time,
            // so the combination can be named while they are under way.
            table->player("me").distributePocketCards(k == 0 ? 12 : 25, 0.4 * k, true);
        }
        // The hand is named before its cards land.
        combination("combination.pair");
        world.runtime.advance(300);
        ASSERT_EQ(seat(0).pocket().closedCards().size(), 2u);
        // Alpha above 0.5 means that naming the hand did not hide a card that has yet to land.
        EXPECT_GT(seat(0).pocket().closedCards()[0]->view().alpha(), 0.5) << "the first card flies shown";
    }
}

// A screen made again mid-hand (a new shape of the window) makes new seats over the same
// game: at once they name the own hand as it stands with the board and mark the dealer.
TEST_F(OwnCombination, SeatsBuiltAgainMidHandNameTheOwnHandAndMarkTheDealerAtOnce) {
    struct Case {
        const char* name;
        const char* board;
        int action;
        std::string hint;
    };
    // The hand is 12 and 25, which are 13 apart and make a pair. The board 0,13,30 adds 0 and 13,
    // also 13 apart, so the flop gives two pairs. A folded hand gets no name, although the same
    // cards are there.
    const Case cases[] = {
        {"before the flop", "", PokerPlayerAction::CALL, "<common.cardCombinations.onePair>"},
        {"on the flop", "0,13,30", PokerPlayerAction::CHECK, "<common.cardCombinations.twoPairs>"},
        {"folded", "0,13,30", PokerPlayerAction::FOLD, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDownSeats();
        open();
        table->sit("me", 0);
        table->sit("b", 1);
        dealOwn();
        table->t.model->updateBoardCards(std::string(c.board));
        table->player("me").setAction(c.action);
        // Set before the seats are dropped, so the new seats get no event for it and must read the
        // dealer from the model.
        table->t.model->getPlaceByIndex(1).setIsDealer(true);
        dropSeats();
        makeSeats(Kind{});
        EXPECT_EQ(hint(), c.hint);
        // The remembered name is the hint without its brackets: from the second character, two
        // fewer in length. The empty hint is handled apart, since substr(1) on an empty string
        // throws.
        EXPECT_EQ(logic[0]->rememberedCombination(),
                  c.hint.empty() ? "" : c.hint.substr(1, c.hint.size() - 2));
        ASSERT_NE(seat(1).dealerChip(), nullptr) << "the dealer's seat";
        EXPECT_EQ(seat(1).dealerChip()->parent(), &dealers);
        // A chip that was never made and one that is off the stage both count as no dealer mark.
        EXPECT_TRUE(seat(0).dealerChip() == nullptr || seat(0).dealerChip()->parent() == nullptr);
    }
}

// The combination is still announced; with the setting off, its label just never gets a parent and
// so is not drawn.
TEST_F(OwnCombination, WithTheSettingOffNoHintShows) {
    open();
    table->comboOn = false;
    table->sit("me", 0);
    dealOwn();
    combination("combination.pair");
    EXPECT_EQ(seat(0).pocket().highlight()->label().parent(), nullptr);
}

}  // namespace
}  // namespace qx::table::scene
