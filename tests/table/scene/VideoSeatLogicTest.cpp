/*
 * Drives the video logic of one seat and reads the result from its avatar: whether the video frame
 * shows and whether the spinner turns. Input comes in three ways: stream events on the bus,
 * players sitting down or leaving in the game model, and popup events from the popup manager.
 * Stream events concern one seat by its index, so the streams of another seat serve as a
 * counter-check. The fixture builds the logic by hand, while the last test has the mediator map
 * create it from the class of the seat view.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "platform/inject/Context.h"
#include "platform/inject/MediatorMap.h"
#include "table/model/players/PokerPlayerCodes.h"
#include "table/scene/common/SeatLogicKit.h"
#include "table/scene/seat/PlaceView.h"
#include "table/scene/seat/SeatMediators.h"
#include "table/scene/seat/VideoPlaceViewMediator.h"
#include "theme/controls/LoadingBar.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoSources.h"
#include "video/stream/StreamEvents.h"
#include "video/stream/VideoStream.h"

namespace qx::table::scene {
namespace {

using video::StreamEvent;

// A played stream of a seat whose runtime stream the test holds.
struct SeatStream final : video::VideoStream {
    SeatStream(runtime::IRuntime& clock, int index) : VideoStream(clock, index, "s", "g") {}
    // The method is const but has to hand out a pointer to a mutable stream, hence the cast. That
    // is well defined as long as no SeatStream object is itself declared const.
    video::StreamRawData streamRawData() const override {
        return {const_cast<video::testing::ManualStream*>(&played), nullptr};
    }
    video::testing::ManualStream played;
};

// Seat 2 of a video table with its video seat logic, and streams of seats 2 and 4.
struct VideoSeatLogic : ::testing::Test {
    testing::SceneWorld world;
    testing::SeatKit kit{world};
    qx::scene::Container pockets, chips, dealers, chairs;
    testing::SeatTable table{world, {5, true}};
    VideoPlaceView seat{2, pockets, chips, dealers, chairs, *kit.services, false};
    std::size_t openPopups = 0;
    // The open popups are counted through a callback that reads openPopups at the time of the
    // call, so a test can change the number after the logic is built.
    VideoPlaceViewMediator logic{seat,
                                 {table.t.bus.get(), &table.popupManager, [this] { return openPopups; }}};
    SeatStream own{world.runtime, 2}, other{world.runtime, 4};
    std::vector<int> invalid;

    VideoSeatLogic() {
        seat.setPlaceCount(5);
        logic.bindGame(table.t.model);
        table.t.bus->addEventListener(std::string(StreamEvent::INVALID_STREAM_DATA),
                                      [this](events::Event& e) {
                                          // Events whose data is not an int are left out of the
                                          // record, so a wrong payload shows up as a missing
                                          // entry.
                                          if (const auto* index = dataOf<int>(e)) {
                                              invalid.push_back(*index);
                                          }
                                      });
    }
    // Runs before the members are destroyed, so the seat is disposed while the containers and the
    // kit it was built with are still there.
    ~VideoSeatLogic() override { seat.dispose(); }

    void stream(std::string_view type, SeatStream& s) {
        table.t.bus->dispatchEventClassWith<StreamEvent>(type, video::VideoStreamRef{&s});
    }
    // Unlike the events sent by stream(), this one carries the bare seat index and no stream.
    void dispose(int index) {
        table.t.bus->dispatchEventClassWith<StreamEvent>(StreamEvent::STREAM_DISPOSE, index);
    }
    bool spinner() { return seat.videoAvatar().spinner().isShowing(); }
    bool showing() { return seat.videoAvatar().videoFrame().showing(); }
    // The count is set before the event goes out, because the logic can ask for it while it
    // handles the event.
    void popup(const char* type, std::size_t count) {
        openPopups = count;
        events::Event event{type};
        table.popupManager.dispatchEvent(event);
    }
};

TEST_F(VideoSeatLogic, StreamEventsByPlayer) {
    // showing and spinner are the state expected after the event.
    struct Case {
        const char* name;
        const char* who;  // "present", "away", "none" (free seat) or "before" (seated before the start)
        std::string_view event;
        bool showing;
        bool spinner;
    };
    // Starting, stop and error all end with the picture hidden, and they bring the spinner only
    // for a followed player who is present. A play shows the picture without the spinner, even on
    // a seat where nobody is followed.
    const Case cases[] = {
        {"starting, present", "present", StreamEvent::STREAM_PLAY_STARTING, false, true},
        {"starting, away", "away", StreamEvent::STREAM_PLAY_STARTING, false, false},
        {"starting, nobody", "none", StreamEvent::STREAM_PLAY_STARTING, false, false},
        {"play, nobody followed", "none", StreamEvent::STREAM_PLAY, true, false},
        {"play, present", "present", StreamEvent::STREAM_PLAY, true, false},
        {"stop, present", "present", StreamEvent::STREAM_STOP, false, true},
        {"stop, away", "away", StreamEvent::STREAM_STOP, false, false},
        {"stop, free seat", "none", StreamEvent::STREAM_STOP, false, false},
        {"error, present", "present", StreamEvent::STREAM_ERROR, false, true},
        {"error, away", "away", StreamEvent::STREAM_ERROR, false, false},
        {"error, not followed", "before", StreamEvent::STREAM_ERROR, false, false},
    };
    // Gives each case a guid of its own, p1 to p11, so that no player of an earlier case is met
    // again.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string who = c.who;
        const std::string guid = "p" + std::to_string(++n);
        // A player seated before the start is not followed: a later logic sees him.
        std::optional<VideoPlaceViewMediator> late;
        if (who == "before") {
            // The fixture's logic is not bound again afterwards, so the "before" case has to stay
            // the last one in the table.
            logic.destroy();
        }
        if (who != "none") {
            table.sit(guid, 2);
            table.player(guid).setIsAway(who == "away");
        }
        auto* current = &logic;
        if (who == "before") {
            late.emplace(seat, VideoPlaceViewMediator::Services{table.t.bus.get(), &table.popupManager, {}});
            late->bindGame(table.t.model);
            current = &*late;
        }
        // Only a player who sits down while the logic is bound is followed; being away makes no
        // difference to that.
        EXPECT_EQ(current->followed() != nullptr, who == "present" || who == "away");
        // Puts each case in the same starting state, a playing stream with no spinner, so that
        // what is seen afterwards comes from the event under test.
        stream(StreamEvent::STREAM_PLAY, own);
        seat.hideLoadingBar();
        stream(c.event, own);
        EXPECT_EQ(showing(), c.showing);
        EXPECT_EQ(spinner(), c.spinner);
        if (who != "none") {
            table.leave(guid);
            EXPECT_FALSE(showing()) << "a freed seat clears its video";
        }
        // On a free seat no leaving player clears the video. Without this, "play, nobody followed"
        // would hand its picture on to the next case.
        dispose(2);
    }
}

// Seats made afresh over a running game (the screen built again for a new window shape)
// get no new "stream_play": the stream that already plays is shown at once.
TEST_F(VideoSeatLogic, ASeatMadeAfterItsStreamPlaysShowsIt) {
    table.sit("p", 2);
    // The cast gives both list elements the same type; a pointer next to a bare nullptr would not
    // let the compiler deduce one.
    for (SeatStream* playing : {&own, static_cast<SeatStream*>(nullptr)}) {
        SCOPED_TRACE(playing ? "a stream plays" : "none plays");
        VideoPlaceView again{2, pockets, chips, dealers, chairs, *kit.services, false};
        again.setPlaceCount(5);
        // The fourth service looks up the playing stream by seat index. No stream event is sent in
        // this test, so the picture can come only from this lookup when the game is bound.
        VideoPlaceViewMediator later{again,
                                     {table.t.bus.get(), &table.popupManager, {}, [playing](int index) {
                                          return index == 2 ? playing : nullptr;
                                      }}};
        later.bindGame(table.t.model);
        EXPECT_EQ(again.videoAvatar().videoFrame().showing(), playing != nullptr);
        EXPECT_EQ(again.videoAvatar().spinner().isShowing(), playing == nullptr);
        again.dispose();
    }
}

TEST_F(VideoSeatLogic, OtherSeatsStreamsChangeNothing) {
    table.sit("p", 2);
    stream(StreamEvent::STREAM_PLAY, own);
    // The spinner's state is remembered instead of spelled out, since the test only asks that it
    // does not change.
    const bool before = spinner();
    for (auto type : {StreamEvent::STREAM_PLAY_STARTING, StreamEvent::STREAM_STOP, StreamEvent::STREAM_ERROR,
                      StreamEvent::STREAM_PLAY}) {
        stream(type, other);
    }
    dispose(4);
    EXPECT_TRUE(showing());
    EXPECT_EQ(spinner(), before);
    dispose(2);
    EXPECT_FALSE(showing());
    EXPECT_EQ(spinner(), before) << "a disposed stream leaves the spinner";
}

TEST_F(VideoSeatLogic, APlayerTakingThePlaceWhileAwayGetsNoSpinner) {
    // Here the player is already away in the data he sits down with, whereas the table of cases
    // turns him away after he has sat down.
    table.sit("r", 2, PokerPlayerStatus::AWAY);
    ASSERT_TRUE(table.player("r").isAway());
    EXPECT_FALSE(spinner());
    table.leave("r");
    // The spinner is switched on by hand first, so the check shows that the arrival of a present
    // player does not switch it off.
    seat.showLoadingBar();
    table.sit("p", 2);
    EXPECT_TRUE(spinner()) << "a present player keeps the spinner until his stream plays";
}

TEST_F(VideoSeatLogic, PopupsPauseTheVideoUntilTheLastCloses) {
    auto& frame = seat.videoAvatar().videoFrame();
    popup("open", 1);
    popup("open", 2);
    EXPECT_FALSE(frame.available());
    // The number of popups still open decides, not the event: a "close" with one left keeps the
    // frame unavailable, and the "close" that reaches 0 frees it.
    popup("close", 1);
    EXPECT_FALSE(frame.available());
    popup("close", 0);
    EXPECT_TRUE(frame.available());
}

TEST_F(VideoSeatLogic, UnusablePicturesAskForTheStreamAgain) {
    events::Event bad{video::VideoFrame::INVALID_VIDEO_DATA};
    // The event starts at the avatar. The logic has to turn it into INVALID_STREAM_DATA on the bus
    // with the seat's index, which the fixture's listener writes down.
    seat.videoAvatar().dispatchEvent(bad);
    EXPECT_EQ(invalid, std::vector<int>{2});
}

// The mediator map pairs seat views with their logic by class; both read the
// remembered "create_game", also when made after it.
TEST(SeatPairing, EverySeatGetsItsLogicAndVideoSeatsAlsoTheVideoLogic) {
    testing::SceneWorld world;
    testing::SeatKit kit(world);
    testing::SeatTable table(world, {5, true});
    inject::Context context(world.runtime, *table.t.bus);
    auto& injector = context.injector();
    injector.map<IQXEventDispatcher>().toValue(table.t.bus);
    SeatMediatorServices services{table.services(), {}};
    injector.map<SeatMediatorServices>().toValue(services);
    mapSeatMediators(context.mediatorMap());

    // Has to come before the dispatch below, so that the event is kept for the mediators, which
    // are made only after it was sent.
    context.relaxedEventMap().rememberEvent(ApplicationEvent::CREATE_GAME);
    table.t.bus->dispatchEventClassWith<ApplicationEvent>(ApplicationEvent::CREATE_GAME, table.t.model);

    qx::scene::Container pockets, chips, dealers, chairs;
    VideoPlaceView video{1, pockets, chips, dealers, chairs, *kit.services, false};
    PlaceView plain{3, pockets, chips, dealers, chairs, *kit.services};
    // Without the cast the two addresses would have different types, and the list could not be
    // deduced. mediate() therefore gets both seats as PlaceView and must find the video seat by
    // its real class.
    for (PlaceView* seat : {static_cast<PlaceView*>(&video), &plain}) {
        table.placed(*seat).setPlaceCount(5);
        context.mediatorMap().mediate(*seat);
    }
    // A video seat is also a PlaceView, so it gets the seat logic and the video logic; the plain
    // seat gets the first alone.
    EXPECT_EQ(context.mediatorMap().mediatorCount(video), 2u);
    EXPECT_EQ(context.mediatorMap().mediatorCount(plain), 1u);
    EXPECT_TRUE(video.sitButtonShown()) << "the seat logic started from the remembered game";

    table.sit("p", 1);
    EXPECT_TRUE(video.playerShown());
    // The map holds the video logic inside a binding object, so the test fetches the binding and
    // asks the logic within it whom it follows.
    auto* videoLogic = context.mediatorMap().mediatorOf<VideoPlaceViewMediatorBinding>(video);
    ASSERT_NE(videoLogic, nullptr);
    EXPECT_EQ(videoLogic->logic().followed(), table.t.model->getPlayerByGUID("p"));

    // The mediators are taken off first, then one frame of 10 ms passes, and only then are the
    // views disposed, so no logic stays attached to a disposed view.
    context.mediatorMap().unmediateAll();
    world.runtime.advance(10);
    video.dispose();
    plain.dispose();
}

}  // namespace
}  // namespace qx::table::scene
