#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "table/model/TableFixture.h"
#include "video/FakeRuntime.h"
#include "video/service/TableVideoService.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {
namespace {

using table::test::TableFixture;

constexpr const char* SEATED = R"({"players": [
  {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7, "playerCards": {"count": 0}},
  {"guid": "a", "index": 2, "status": 4, "balance": 5000, "action": 7, "playerCards": {"count": 0}},
  {"guid": "b", "index": 4, "status": 4, "balance": 5000, "action": 7, "playerCards": {"count": 0}}]})";

StreamContract record(int index, const std::string& guid, const std::string& name,
                      const std::string& url = "rtmp://m1/video") {
    StreamContract r;
    r.url = url;
    r.name = name;
    r.guid = guid;
    r.index = index;
    r.tableId = 77;
    r.token = "tk";
    return r;
}

// The service at a video table of three seated players ("me" at 0), its bus events
// and prompts recorded.
struct VideoTable {
    VideoTable() : cameras(t.runtime, "test-pattern"), delayed(t.runtime) {
        TableVideoService::Dependencies d{
            t.runtime,
            *t.bus,
            cameras,
            delayed,
            [](std::string_view guid) { return guid == "me"; },
            [this](const std::string& key, const std::string& icon) { prompts.push_back(key + " " + icon); },
            [this] { return roundTrip; },
            [this] {
                auto fake = std::make_unique<testing::FakeRuntimeConnection>();
                runtimes.push_back(fake.get());
                return fake;
            },
            std::string("secret"),
            t.log};
        service = std::make_unique<TableVideoService>(std::move(d));
        for (const char* type : {"stream_play_starting", "stream_play", "stream_stop", "stream_error"}) {
            t.bus->addEventListener(type, [this](events::Event& e) {
                const auto& ref = static_cast<QXEvent&>(e).data().as<VideoStreamRef>();
                bus.push_back(e.type() + " " + std::to_string(ref.stream->index()));
            });
        }
        t.bus->addEventListener("stream_dispose", [this](events::Event& e) {
            bus.push_back("stream_dispose " + std::to_string(static_cast<QXEvent&>(e).data().as<int>()));
        });
        t.bus->addEventListener("get_stream_by_player_index", [this](events::Event& e) {
            const auto& request = static_cast<QXEvent&>(e).data().as<SeatStreamRequest>();
            bus.push_back("get_stream_by_player_index " + std::to_string(request.index));
        });
        t.bus->addEventListener("anonse_stream_play", [this](events::Event& e) {
            const auto& announced = static_cast<QXEvent&>(e).data().as<StreamContract>();
            bus.push_back("anonse_stream_play " + announced.name + " " + announced.token);
        });
        for (const char* type : {"camera_error", "on_leave_place"}) {
            t.bus->addEventListener(type, [this](events::Event& e) { bus.push_back(e.type()); });
        }
    }
    ~VideoTable() { service.reset(); }

    void seatPlayers() {
        t.players(SEATED);
        t.direct.map<table::InitPlayersCommand>().withPayload<table::PokerGameModel>(t.model).execute();
    }
    void succeed(testing::FakeRuntimeConnection& r) {
        r.succeed(Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")},
                                     {"secureToken", Amf0Value::string("00")}}));
        r.calls.back().result(Amf0Value::boolean(true));
    }
    std::vector<std::string> take() {
        auto out = std::move(bus);
        bus.clear();
        return out;
    }
    VideoStream* stream(int index) { return service->bundle().getStreamByIndex(index); }

    TableFixture t{false};
    CameraService cameras;
    DelayedCall delayed;
    double roundTrip = std::nan("");
    std::vector<testing::FakeRuntimeConnection*> runtimes;
    std::vector<std::string> prompts;
    std::vector<std::string> bus;
    std::unique_ptr<TableVideoService> service;
};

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
    v.service->destroy();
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
