// The lobby's webcam wall: the panel's slides and forced closes, the list of streams,
// which tiles play, the pause under popups, and what a tile's tap and avatar menu do.
#include <gtest/gtest.h>

#include <cmath>

#include "WebCamWorld.h"
#include "base/ApplicationEvent.h"
#include "lobby/view/exit/PopupExitGameView.h"
#include "lobby/view/rateUs/RateUsPopup.h"
#include "platform/scene/Quad.h"
#include "platform/ui/controls/Label.h"
#include "theme/controls/LoadingBar.h"
#include "theme/popups/PopupClass.h"
#include "users/UserEvent.h"
#include "video/avatar/AvatarMenu.h"
#include "video/avatar/AvatarMenuItems.h"

namespace qx::lobby::test {
namespace {

using Strings = std::vector<std::string>;

// The call is there and nothing plays after it (stops may follow as the tiles go).
::testing::AssertionResult endsPlayingWith(const Strings& calls, const std::string& call) {
    // The search takes the first occurrence of the call and looks at everything from there on.
    // {"stop s1", "close", "stop s2"} passes, {"close", "play s1"} fails. The call itself is
    // checked too, so it must not begin with "play " or "open".
    const auto at = std::find(calls.begin(), calls.end(), call);
    if (at == calls.end()) {
        return ::testing::AssertionFailure() << "no " << call;
    }
    for (auto it = at; it != calls.end(); ++it) {
        if (it->rfind("play ", 0) == 0 || it->rfind("open", 0) == 0) {
            return ::testing::AssertionFailure() << *it << " after " << call;
        }
    }
    return ::testing::AssertionSuccess();
}

// The panel's own box lies wholly off the stage when closed, so the tab has to stick out to the
// left of it to be reachable.
TEST(WebCamWall, StandsClosedBeyondTheRightEdgeWithItsTabOnScreen) {
    WebCamWorld world;
    auto& wall = world.wall();
    const double stageWidth = world.w.world->stage.stageWidth(),
                 stageHeight = world.w.world->stage.stageHeight();
    EXPECT_FALSE(wall.webCamViewVisible());
    EXPECT_DOUBLE_EQ(wall.x(), stageWidth);
    EXPECT_NEAR(wall.height(), stageHeight * 0.648, 1e-9);
    EXPECT_NEAR(wall.y(), (stageHeight - wall.height()) / 2, 1e-9);
    const auto tab = wall.button().picture().bounds(nullptr);
    // Bounds are taken in stage coordinates, so the tab's right edge at the stage width means that
    // it touches the panel's left edge.
    EXPECT_NEAR(tab.x + tab.width, stageWidth, 1e-6);
    EXPECT_GT(tab.width, 0);
    EXPECT_FALSE(wall.button().isLobbyLook());
    EXPECT_EQ(wall.button().label().text(), "Webcams");
    // Four tiles and three gaps fill the list less its margins: one page.
    const double gap = stageHeight * 0.02;
    // The two extra gaps are the margins at the ends, so a tile is (list width - 5 gaps) / 4. With
    // a gap of 20 and a list of 1100 that gives 250.
    EXPECT_NEAR(4 * wall.tileWidth() + 3 * gap + 2 * gap, wall.list().width(), 1e-9);
    // A page is the list less one gap, which equals four tiles each with its gap: 4 * (250 + 20) =
    // 1080 = 1100 - 20. Scrolling by a page therefore puts the fifth tile where the first stood.
    EXPECT_NEAR(wall.pageWidth(), wall.list().width() - gap, 1e-9);
}

// Uses the plain tap for the opening, since tapTab() also runs 400 ms and would skip the states in
// the middle of the slide.
TEST(WebCamWall, TheTabSlidesThePanelInAndOutAndConnectsOnlyWhileOpen) {
    WebCamWorld world;
    auto& wall = world.wall();
    // Empties the log of whatever building the lobby wrote, so the comparison below sees the tap
    // alone.
    world.fakes->take();
    world.tap(wall.button().picture());
    // The visible flag, the loading bar and the tab's look turn at the tap itself, before a single
    // frame has run; only the position and the connection wait for the slide.
    EXPECT_TRUE(wall.webCamViewVisible());
    EXPECT_EQ(world.fakes->take(), Strings{"click"});
    EXPECT_TRUE(wall.loadingBar().isShowing());
    EXPECT_TRUE(wall.button().isLobbyLook());
    EXPECT_EQ(wall.button().label().text(), "Lobby");
    // Connected only when the slide has ended.
    world.advance(200);
    EXPECT_TRUE(world.streams->take().empty());
    EXPECT_GT(wall.x(), 0);
    // Together 400 ms: after the first half the panel is still on its way, after the second it
    // stands exactly at 0.
    world.advance(200);
    EXPECT_DOUBLE_EQ(wall.x(), 0);
    EXPECT_EQ(world.streams->take(), Strings{"open"});
    EXPECT_EQ(world.analytics->events, Strings{"open_video_panel"});

    // Gives the panel a stream, so that closing has a list to empty and a tile to stop.
    world.announce(1);
    world.tapTab();
    EXPECT_FALSE(wall.webCamViewVisible());
    EXPECT_DOUBLE_EQ(wall.x(), world.w.world->stage.stageWidth());
    EXPECT_FALSE(wall.loadingBar().isShowing());
    EXPECT_EQ(wall.collection()->length(), 0u);
    // An exact list would be too strict, as stops of the vanishing tiles may stand around the
    // "close".
    EXPECT_TRUE(endsPlayingWith(world.streams->take(), "close"));
}

TEST(WebCamWall, ATapDuringTheSlideTurnsItBackWithoutReportingTheFirst) {
    WebCamWorld world;
    auto& wall = world.wall();
    world.tap(wall.button().picture());
    // A quarter of the 400 ms that the test above allows for a slide, so the second tap meets a
    // moving panel.
    world.advance(100);
    world.tap(wall.button().picture());
    world.advance(400);
    EXPECT_FALSE(wall.webCamViewVisible());
    EXPECT_DOUBLE_EQ(wall.x(), wall.closedX());
    // The opening never ended: no connection, only the close.
    EXPECT_EQ(world.streams->take(), Strings{"close"});
    // The report belongs to the end of the opening, as the connection does; an opening cut short
    // leaves neither.
    EXPECT_TRUE(world.analytics->events.empty());
}

// Regaining the network closes the panel just as losing it does, so both events are in the list.
TEST(WebCamWall, ANetworkChangeOrDeactivationClosesAnOpenPanelAtOnce) {
    const std::vector<std::string> causes{ApplicationEvent::NETWORK_NOT_CONNECTED,
                                          ApplicationEvent::NETWORK_CONNECTED, "deactivate"};
    for (const auto& cause : causes) {
        SCOPED_TRACE(cause);
        WebCamWorld world;
        auto& wall = world.wall();
        world.openWall();
        world.announce(1);
        world.announce(2);
        world.streams->take();
        // Deactivation comes from the runtime's signal, the network events over the bus; the
        // lambda hides this so that each cause can be fired twice below.
        const auto close = [&] {
            if (cause == "deactivate") {
                world.w.world->runtime.deactivated().emit();
            } else {
                world.bus->dispatchEventWith(cause);
            }
        };
        close();
        EXPECT_FALSE(wall.webCamViewVisible());
        // No time is advanced between the cause and these checks: a forced close jumps to the
        // closed position and does not slide.
        EXPECT_DOUBLE_EQ(wall.x(), wall.closedX());
        EXPECT_FALSE(wall.button().isLobbyLook());
        EXPECT_EQ(wall.collection()->length(), 0u);
        EXPECT_TRUE(endsPlayingWith(world.streams->take(), "close"));
        // The tab stands where it stood at creation.
        const auto tab = wall.button().picture().bounds(nullptr);
        EXPECT_NEAR(tab.x + tab.width, world.w.world->stage.stageWidth(), 1e-6);
        // A closed panel stays as it is.
        close();
        // The second cause must not send another "close", although the tab's close in the test
        // above sends one even without an open.
        EXPECT_TRUE(world.streams->take().empty());
    }
}

TEST(WebCamWall, ListsEachAnnouncedStreamOnceInOrderAndShowsTheEmptyText) {
    WebCamWorld world;
    auto& wall = world.wall();
    world.openWall();
    // Right after opening the answer is still awaited, so the list is empty but the text must not
    // claim that nobody is there.
    EXPECT_EQ(wall.noStreamsLabel(), nullptr);
    // The service reports three streams to come. The loading bar stays until the first of them is
    // announced, whereas a count of 0 further down ends the waiting at once.
    world.bus->dispatchEventClassWith<video::LobbyStreamEvent>(
        video::LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE, video::GetStreamsComplete{3});
    EXPECT_TRUE(wall.loadingBar().isShowing());
    world.announce(2);
    world.announce(1);
    // The first stream made is "s2", because announce(2) ran first; it is announced a second time
    // with the same object.
    auto& again = *world.made.front();
    world.bus->dispatchEventClassWith<video::LobbyStreamEvent>(video::LobbyStreamEvent::STREAM_ADDED,
                                                               video::VideoStreamRef{&again});
    // The order is that of the announcements, not of the stream numbers, and the repeated "s2"
    // adds no second entry.
    EXPECT_EQ(world.names(), (Strings{"s2", "s1"}));
    EXPECT_FALSE(wall.loadingBar().isShowing());
    world.remove("s2");
    // Removing a name that is not listed leaves the list as it is.
    world.remove("unknown");
    EXPECT_EQ(world.names(), Strings{"s1"});
    // One stream is left, so the text must wait; it appears with the removal of the last.
    EXPECT_EQ(wall.noStreamsLabel(), nullptr);
    world.remove("s1");
    ASSERT_NE(wall.noStreamsLabel(), nullptr);
    EXPECT_EQ(wall.noStreamsLabel()->text(), "Nobody is on camera right now");
    // A reopening takes the text off until the service answers again.
    world.tapTab();
    // The first tap closes the panel and this one opens it again, each with its full slide.
    world.tapTab();
    EXPECT_EQ(wall.noStreamsLabel(), nullptr);
    EXPECT_TRUE(wall.loadingBar().isShowing());
    world.bus->dispatchEventClassWith<video::LobbyStreamEvent>(
        video::LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE, video::GetStreamsComplete{0});
    EXPECT_NE(wall.noStreamsLabel(), nullptr);
    EXPECT_FALSE(wall.loadingBar().isShowing());
}

// Playing follows what is on screen: tiles in view play, and a tile brought in by scrolling waits
// until the list is at rest, so no stream is started just to be swiped past.
TEST(WebCamWall, FourTilesPlayOnAPageAndTheFifthAfterThePageSnap) {
    WebCamWorld world;
    auto& wall = world.wall();
    world.openWall();
    for (int i = 1; i <= 5; ++i) {
        world.announce(i);
    }
    EXPECT_EQ(world.showing(), (std::vector<bool>{true, true, true, true, false}));
    auto calls = world.streams->take();
    for (const char* name : {"s1", "s2", "s3", "s4"}) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), std::string("play ") + name), calls.end()) << name;
    }
    // The fifth stream is listed but off the page, so it must not even be requested.
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "play s5"), calls.end());
    EXPECT_FALSE(world.tile(0)->loadingBar().isShowing());
    ASSERT_NE(world.tile(0)->videoFrame(), nullptr);
    EXPECT_TRUE(world.tile(0)->videoFrame()->showing());
    // The list may not have made a renderer for a tile off the page, so a missing tile is as good
    // as one that is still loading.
    EXPECT_TRUE(!world.tile(4) || world.tile(4)->loadingBar().isShowing());

    // A drag that ends between pages: the tiles that leave stop at once, the one that
    // comes plays only once the snap has come to rest.
    auto& stage = world.w.world->stage;
    const auto box = wall.list().bounds(nullptr);
    const double y = box.y + box.height / 2, from = box.x + box.width * 0.9;
    // The finger goes left by 0.6 of a page, so it lets go between two pages and leaves the rest
    // of the way to the snap.
    const double to = from - wall.pageWidth() * 0.6;
    stage.processTouch(5, scene::TouchPhase::Began, {from, y}, 0);
    world.advance(16);
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 6% of a page each, with a frame run after each, so the tiles' visibility is
        // worked out along the way and not only at the end.
        stage.processTouch(5, scene::TouchPhase::Moved, {from + (to - from) * step / 10, y}, 16 * step);
        world.advance(16);
        // Checked at every step: even when the fifth tile has come into view it must not play
        // under the finger.
        EXPECT_FALSE(world.tile(4) && world.tile(4)->isShowing()) << step;
    }
    EXPECT_FALSE(world.tile(0) && world.tile(0)->isShowing());
    stage.processTouch(5, scene::TouchPhase::Ended, {to, y}, 200);
    // Ample time for the snap to come to rest, which is what lets the fifth tile play.
    world.advance(3000);
    EXPECT_NEAR(wall.list().horizontalScrollPosition(), wall.list().maxHorizontalScrollPosition(), 0.5);
    calls = world.streams->take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "stop s1"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "play s5"), calls.end());
    // Stops the test here if the tile was not made, since the next line dereferences it.
    ASSERT_NE(world.tile(4), nullptr);
    EXPECT_TRUE(world.tile(4)->isShowing());
}

TEST(WebCamWall, ATileOverlappingTheEdgeByFiveUnitsOrLessIsHidden) {
    WebCamWorld world;
    auto& wall = world.wall();
    world.openWall();
    for (int i = 1; i <= 5; ++i) {
        world.announce(i);
    }
    const double gap = world.w.world->stage.stageHeight() * 0.02;
    // The left margin and four tiles with their gaps, which by the sum in the first test is
    // exactly the list's width: with the numbers 20 and 250, 20 + 4 * 270 = 1100. Unscrolled, the
    // fifth tile just touches the right edge.
    const double fifthLeft = gap + 4 * (wall.tileWidth() + gap);
    // The fifth tile's left edge at (list width - overlap).
    for (const auto& [overlap, shown] :
         std::vector<std::pair<double, bool>>{{5, false}, {4, false}, {6, true}}) {
        SCOPED_TRACE(overlap);
        // Since the tile's left edge equals the list width, the scroll position comes out as the
        // overlap itself: 1100 - 1100 + 6 = 6.
        wall.list().setHorizontalScrollPosition(fifthLeft - wall.list().width() + overlap);
        world.advance(32);
        ASSERT_NE(world.tile(4), nullptr);
        EXPECT_EQ(world.tile(4)->isShowing(), shown);
    }
}

TEST(WebCamWall, TheBoundStreamsCallbacksDriveThePictureOthersAreIgnored) {
    WebCamWorld world;
    // The fake then only records a play, and the picture changes through nothing but the callbacks
    // the test makes.
    world.streams->startOnPlay = false;
    world.openWall();
    auto& stream = world.announce(1);
    auto& other = world.announce(2);
    auto& tile = *world.tile(0);
    auto& logic = world.logic(0);
    EXPECT_EQ(logic.boundName(), "s1");
    // Every listener hears of every stream, so a tile has to compare the stream with its own;
    // reacting here would uncover a picture that has not come.
    logic.streamPlayHandler(other);
    EXPECT_TRUE(tile.loadingBar().isShowing());
    logic.streamAddedHandler(stream);
    // Being added and starting to play are not yet a picture: the loading bar goes only with
    // streamPlayHandler().
    logic.streamPlayStartingHandler(stream);
    EXPECT_TRUE(tile.loadingBar().isShowing());
    logic.streamPlayHandler(stream);
    EXPECT_FALSE(tile.loadingBar().isShowing());
    EXPECT_TRUE(tile.videoFrame()->showing());
    logic.streamStopHandler(stream);
    EXPECT_TRUE(tile.loadingBar().isShowing());
    EXPECT_FALSE(tile.videoFrame()->showing());
    // Brings the picture back first, so that the error has something to take away.
    logic.streamPlayHandler(stream);
    logic.streamErrorHandler(stream, {});
    EXPECT_FALSE(tile.videoFrame()->showing());
    // Removal is reported by index and name. That of the other stream keeps the binding; the
    // tile's own clears it to an empty name.
    logic.streamRemoveHandler(2, "s2");
    EXPECT_EQ(logic.boundName(), "s1");
    logic.streamRemoveHandler(1, "s1");
    EXPECT_EQ(logic.boundName(), "");
    // Unbound: a visibility change plays and stops nothing.
    world.streams->take();
    world.wall().list().setHorizontalScrollPosition(world.wall().list().maxHorizontalScrollPosition());
    world.advance(32);
    // Calls for "s2" are allowed here, so the search is for the name "s1" inside any call and not
    // for an empty log.
    for (const auto& call : world.streams->take()) {
        EXPECT_EQ(call.find("s1"), std::string::npos) << call;
    }
}

TEST(WebCamWall, PopupsFreezeEveryTileUntilTheLastCloses) {
    WebCamWorld world;
    world.openWall();
    world.announce(1);
    world.announce(2);
    // Reads the frames anew at each call. Both tiles must have a frame, which they get because the
    // fake starts a stream as soon as it is played.
    auto frozen = [&] {
        return std::vector<bool>{world.tile(0)->videoFrame()->paused(),
                                 world.tile(1)->videoFrame()->paused()};
    };
    EXPECT_EQ(frozen(), (std::vector<bool>{false, false}));
    auto& popups = *world.w.manager;
    popups.showPopup(theme::PopupClass::of<PopupExitGameView>());
    world.advance(32);
    EXPECT_EQ(frozen(), (std::vector<bool>{true, true}));
    // A second popup over the first: closing it must not thaw the tiles while the first is still
    // open, so a plain "popup closed" signal is not enough to resume.
    popups.showPopup(theme::PopupClass::of<RateUsPopup>());
    world.advance(32);
    popups.closeByClass(theme::PopupClass::of<RateUsPopup>());
    world.advance(32);
    EXPECT_EQ(frozen(), (std::vector<bool>{true, true}));
    // A tile made while a popup is open starts frozen.
    world.announce(3);
    EXPECT_TRUE(world.tile(2)->pauseVideo());
    // With no popup left the tiles resume together, the one made in the meantime included.
    popups.closeAll();
    world.advance(32);
    EXPECT_EQ(frozen(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(world.tile(2)->videoFrame()->paused());
}

TEST(WebCamWall, ATapEntersTheTableByIdOrOpensTheTourney) {
    struct Case {
        const char* gameType;
        const char* blind;
        bool enters;
    };
    // The two tourney types differ in what a tap does: a SHOOTOUT is entered like a regular table,
    // only SIT_N_GO opens the tourney popup.
    for (const Case& c :
         {Case{"REGULAR", "50", true}, Case{"SHOOTOUT", "5K", true}, Case{"SIT_N_GO", "5K", false}}) {
        SCOPED_TRACE(c.gameType);
        WebCamWorld world;
        world.openWall();
        world.announce(7, c.gameType);
        auto& tile = *world.tile(0);
        EXPECT_EQ(tile.tableName().text(), "Table 7");
        EXPECT_EQ(tile.nickName().text(), "Player 7");
        // announce() records a minimum blind of 50 for each game type, so the "5K" of the two
        // tourney types is the tile's choice by type and not a different input.
        EXPECT_EQ(tile.tableMinBlind().text(), c.blind);
        world.fakes->take();
        // The tap lands on a label inside the tile and has to count as a tap on the tile.
        world.tap(tile.nickName());
        if (c.enters) {
            ASSERT_EQ(world.entries.size(), 1u);
            // announce(7) puts the stream at table 100 + 7.
            EXPECT_EQ(world.entries[0].tableId, 107);
            EXPECT_FALSE(world.entries[0].takeSngTablePlace);
            // An empty log means that no popup was asked for, and also that a tile, unlike the
            // tab, logs no click.
            EXPECT_TRUE(world.fakes->take().empty());
        } else {
            EXPECT_TRUE(world.entries.empty());
            EXPECT_EQ(world.fakes->take(), Strings{"PopupTourneyInfo 107 Table 7"});
        }
    }
}

TEST(WebCamWall, AStreamTheServiceNoLongerKnowsDoesNothingOnATap) {
    WebCamWorld world;
    world.openWall();
    world.announce(1);
    // Only the service's data go; the tile stays in the list. Each lookup by name now gives
    // nullopt, which both the tap and the menu have to bear.
    world.streams->records.clear();
    world.tap(*world.tile(0));
    world.tile(0)->openAvatarMenu();
    world.validate();
    world.tile(0)->avatarMenu()->press(0);
    EXPECT_TRUE(world.entries.empty());
    EXPECT_TRUE(world.seats->calls.empty());
    // A user taken up for the menu must not stay retained when the action finds no data.
    EXPECT_FALSE(world.retains("guid-s1"));
}

TEST(WebCamWall, ALongPressOpensTheMenuWhoseActionsReleaseTheirUser) {
    using Items = video::AvatarMenuItems;
    struct Case {
        const char* item;
        double respects;
        Strings calls;
        bool respectSent;
    };
    // With no respects left, sending one leads to the market's exchange page and no event goes
    // out. The complaint yields no call in this table because the stream never starts and so there
    // is no picture to send.
    const std::vector<Case> cases{
        {Items::SHOW_PROFILE, 1, {"profile guid-s3"}, false},
        {Items::SEND_GIFT, 1, {"gifts guid-s3 Player 3"}, false},
        {Items::SEND_RESPECT, 1, {}, true},
        {Items::SEND_RESPECT, 0, {"exchange 6"}, false},
        {Items::CLAIM_VIDEO, 1, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.respects));
        WebCamWorld world;
        world.streams->startOnPlay = false;
        world.me()->updateAvailableRespectsAmount(c.respects);
        int respects = 0;
        world.bus->addEventListener(UserEvent::SEND_RESPECT, [&](events::Event&) { ++respects; });
        world.openWall();
        world.announce(3);
        auto& tile = *world.tile(0);
        // Held 0.8 s: the menu, and no tap.
        const auto box = tile.bounds(nullptr);
        const scene::Point at{box.x + box.width / 2, box.y + box.height / 2};
        // The touch is held while time runs. At 700 ms the menu must not be open, at 850 ms it
        // must, which brackets the 0.8 s.
        world.w.world->stage.processTouch(9, scene::TouchPhase::Began, at, 0);
        world.advance(700);
        // The menu may be made only when needed, so both a missing one and a closed one are
        // accepted.
        ASSERT_TRUE(!tile.avatarMenu() || !tile.avatarMenu()->isOpen());
        world.advance(150);
        ASSERT_NE(tile.avatarMenu(), nullptr);
        EXPECT_TRUE(tile.avatarMenu()->isOpen());
        // Lifting the finger ends the long press; if it still counted as a tap, the table would be
        // entered under the open menu.
        world.w.world->stage.processTouch(9, scene::TouchPhase::Ended, at, 900);
        world.advance(32);
        EXPECT_TRUE(world.entries.empty());
        const auto& items = tile.avatarMenu()->items();
        Strings names;
        for (const auto& item : items) {
            names.push_back(item.name);
        }
        EXPECT_EQ(names,
                  (Strings{Items::SHOW_PROFILE, Items::SEND_GIFT, Items::SEND_RESPECT, Items::CLAIM_VIDEO}));
        // The position is looked up by name, so the table above does not depend on the order of
        // the items.
        const auto index = std::find(names.begin(), names.end(), c.item) - names.begin();
        tile.avatarMenu()->press(static_cast<std::size_t>(index));
        world.advance(32);
        EXPECT_FALSE(tile.avatarMenu()->isOpen());
        EXPECT_EQ(world.seats->calls, c.calls);
        EXPECT_EQ(respects, c.respectSent ? 1 : 0);
        // The menu needs the user in the registry while it works; a user still kept after the
        // action would stay there for good.
        EXPECT_FALSE(world.retains("guid-s3"));
    }
}

TEST(WebCamWall, AComplaintSendsTheTilesPictureAtItsSize) {
    WebCamWorld world;
    world.openWall();
    world.announce(3);
    // Gives the playing stream time to leave a picture with the tile, which the next lines require
    // before the complaint is tried.
    world.advance(500);
    auto& tile = *world.tile(0);
    ASSERT_NE(tile.claimVideoData(), nullptr);
    ASSERT_TRUE(tile.claimVideoData()->hasPicture());
    const auto& picture = tile.claimVideoData()->bitmap();
    tile.openAvatarMenu();
    world.validate();
    // Position 3 is CLAIM_VIDEO in the order that the long press test checks.
    tile.avatarMenu()->press(3);
    // Table 103 is 100 + 3. The size is taken from the tile's own bitmap, so the check holds at
    // whatever size the tiles have.
    EXPECT_EQ(world.seats->calls, Strings{"claim guid-s3 103 " + std::to_string(picture.width()) + "x" +
                                          std::to_string(picture.height())});
    EXPECT_FALSE(world.retains("guid-s3"));
}

TEST(WebCamWall, TheLobbyGoingDisposesTheConnections) {
    // Held by pointer so that the test can destroy the world in the middle and look at what that
    // caused.
    auto world = std::make_unique<WebCamWorld>();
    world->openWall();
    world->announce(1);
    world->streams->take();
    // A second owner keeps the fake alive past reset(); otherwise its log would be gone with the
    // world.
    auto streams = world->streams;
    world.reset();
    EXPECT_TRUE(endsPlayingWith(streams->take(), "dispose"));
    // The service keeps plain pointers to its listeners, so a tile that failed to sign off would
    // leave one pointing to a destroyed object.
    EXPECT_TRUE(streams->listeners.empty());
}

}  // namespace
}  // namespace qx::lobby::test
