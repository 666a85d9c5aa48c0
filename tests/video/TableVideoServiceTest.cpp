#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "video/VideoTable.h"

namespace qx::video {
namespace {

using testing::record;
using testing::VideoTable;

TEST(TableVideoService, AsksForTheStreamOfEverySeatTaken) {
    VideoTable v;
    v.service->prepare(v.t.model);
    v.seatPlayers();
    EXPECT_EQ(v.take(),
              (std::vector<std::string>{"get_stream_by_player_index 0", "get_stream_by_player_index 2",
                                        "get_stream_by_player_index 4"}));
}

TEST(TableVideoService, PlaysOthersAndPublishesTheOwnOnceTheConnectionSucceeds) {
    VideoTable v;
    v.seatPlayers();
    v.service->prepare(v.t.model);
    v.service->addStream(record(0, "me", "own"));
    v.service->addStream(record(2, "a", "s2"));
    v.service->addStream(record(4, "b", "s4", "rtmp://m2/video"));
    v.service->addStream(std::nullopt);  // only a warning
    ASSERT_EQ(v.runtimes.size(), 2u);    // one connection per address
    EXPECT_TRUE(v.stream(0)->isPublish());
    EXPECT_FALSE(v.stream(2)->isPublish());
    ASSERT_TRUE(v.service->ownStreamRecord());
    EXPECT_EQ(v.service->ownStreamRecord()->name, "own");
    EXPECT_TRUE(v.take().empty());  // nothing starts before the connection succeeds
    v.succeed(*v.runtimes[0]);
    v.succeed(*v.runtimes[1]);
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_play_starting 0", "stream_play_starting 2",
                                                  "stream_play_starting 4"}));
    // The own stream's pictures announce the record as received.
    auto& own = *v.runtimes[0]->streams[0];
    own.report("NetStream.Publish.Start");
    own.frames = 5;
    v.cameras.getExtendedCamera().nativeCamera()->attach();
    v.t.runtime.advance(2000);
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_play 0", "anonse_stream_play own tk"}));

    // A new name for a seat replaces its stream; the same name changes nothing.
    v.service->addStream(record(2, "a", "s2"));
    EXPECT_TRUE(v.take().empty());
    v.service->addStream(record(2, "a", "s2b"));
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_dispose 2", "stream_play_starting 2"}));
    // A replaced own stream: the record of the new one is kept for the announce.
    v.service->addStream(record(0, "me", "own2"));
    EXPECT_EQ(v.service->ownStreamRecord()->name, "own2");
    v.take();
    // The same name at a new address: nothing changes, but the address is opened all the same.
    v.service->addStream(record(2, "a", "s2b", "rtmp://m3/video"));
    EXPECT_TRUE(v.take().empty());
    EXPECT_EQ(v.service->bundle().connections().size(), 3u);
}

TEST(TableVideoService, FollowsTheBackgroundAwayPlayersAndFreedSeats) {
    VideoTable v;
    v.seatPlayers();
    v.service->prepare(v.t.model);
    v.service->addStream(record(0, "me", "own"));
    v.service->addStream(record(2, "a", "s2"));
    v.service->addStream(record(4, "b", "s4"));
    v.succeed(*v.runtimes[0]);
    v.take();
    v.t.runtime.setActive(false);
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_stop 0", "stream_stop 2", "stream_stop 4"}));
    v.t.runtime.setActive(true);
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_play_starting 0", "stream_play_starting 2",
                                                  "stream_play_starting 4"}));
    v.t.model->getPlayerByIndex(2)->setIsAway(true);
    EXPECT_EQ(v.take(), std::vector<std::string>{"stream_stop 2"});
    v.t.model->getPlayerByIndex(2)->setIsAway(false);
    EXPECT_EQ(v.take(), std::vector<std::string>{"stream_play_starting 2"});  // no new request
    v.t.pushPlayer(R"({"player": {"guid": "", "index": 4}})");
    EXPECT_EQ(v.take(), std::vector<std::string>{"stream_dispose 4"});
    EXPECT_EQ(v.service->bundle().connections().size(), 1u);
    // Unusable frames: removed and asked for again.
    v.t.bus->dispatchEventClassWith<StreamEvent>(StreamEvent::INVALID_STREAM_DATA, 2);
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_dispose 2", "get_stream_by_player_index 2"}));
    // The session's teardown reaches it as its neighbour.
    static_cast<server::ITableVideoService&>(*v.service).destroy();
    EXPECT_EQ(v.take(), std::vector<std::string>{"stream_dispose 0"});
    EXPECT_TRUE(v.service->bundle().connections().empty());
    EXPECT_TRUE(v.service->ownStreamRecord());  // the record stays
}

TEST(TableVideoService, TurnsFailuresIntoRequestsPromptsAndLeaving) {
    VideoTable v;
    v.seatPlayers();
    v.service->prepare(v.t.model);
    v.service->addStream(record(0, "me", "own"));
    v.service->addStream(record(2, "a", "s2"));
    v.succeed(*v.runtimes[0]);
    v.take();
    v.runtimes[0]->streams[1]->report("NetStream.Play.StreamNotFound");
    EXPECT_EQ(v.take(), (std::vector<std::string>{"stream_error 2", "get_stream_by_player_index 2"}));
    // Pictures the runtime refuses: the seat shows the error, and the same stream is not
    // asked for again.
    v.runtimes[0]->streams[1]->report("NetStream.Play.Failed");
    EXPECT_EQ(v.take(), std::vector<std::string>{"stream_error 2"});
    v.runtimes[0]->streams[0]->report("NetStream.Publish.BadName");
    EXPECT_EQ(v.take(), std::vector<std::string>{"on_leave_place"});
    EXPECT_EQ(v.prompts, std::vector<std::string>{"Errors.streamBadName prompt_iconError"});
    v.runtimes[0]->streams[0]->report("NetStream.Publish.Start");
    v.t.runtime.advance(3000);  // the camera gives nothing
    EXPECT_EQ(v.take(), std::vector<std::string>{"camera_error"});
    v.runtimes[0]->report("NetConnection.Connect.Closed");
    EXPECT_EQ(v.prompts.back(), "Errors.videoServiceError prompt_iconError");
}

TEST(TableVideoService, AStreamOfAnotherPlayerWaitsForAGoodConnection) {
    VideoTable v;
    v.seatPlayers();
    v.roundTrip = 1500;
    v.service->prepare(v.t.model);
    EXPECT_FALSE(v.service->policy()->connected());
    v.service->addStream(record(0, "me", "own"));
    v.service->addStream(record(2, "a", "s2"));
    v.succeed(*v.runtimes[0]);
    EXPECT_TRUE(v.stream(0)->isPlaying());  // the own stream starts while slow
    EXPECT_FALSE(v.stream(2)->isPlaying());
    v.roundTrip = 200;
    v.t.runtime.advance(5000);
    EXPECT_TRUE(v.stream(2)->isPlaying());
}

}  // namespace
}  // namespace qx::video
