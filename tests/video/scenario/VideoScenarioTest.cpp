// The video services over the real broker, the sandbox (scenario video.json) and the
// fake media server: seat streams and the own stream's announce, the police pushes
// after reconnects, the lobby wall and a complaint. The services are driven directly,
// without the table scene.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/QXEvent.h"
#include "core/locale/LocaleUtil.h"
#include "core/time/Date.h"
#include "core/time/DelayedCall.h"
#include "core/time/TimeUtil.h"
#include "fixtures/BrokerClient.h"
#include "fixtures/TestServers.h"
#include "fixtures/media/MediaServers.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/Injector.h"
#include "platform/media/CodecWorker.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "server/connection/AMQConnection.h"
#include "server/connection/ConnectionService.h"
#include "server/providers/GameProvider.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "support/RecordingPrompts.h"
#include "table/model/TableFixture.h"
#include "table/model/events/TableEvents.h"
#include "video/service/CameraService.h"
#include "video/service/ClaimVideoUserCommand.h"
#include "video/service/LobbyVideoService.h"
#include "video/service/MediaService.h"
#include "video/service/TableVideoService.h"
#include "video/service/VideoBanService.h"
#include "video/service/VideoCommands.h"
#include "video/service/WarningVideoService.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using qx::testing::runLoopUntil;

constexpr int TABLE_ID = 9101;  // the video table of video.json

// A steady clock has no fixed epoch, so these values only make sense as differences within this
// process and cannot be compared directly with the sandbox's timeMs.
std::int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The condition is never true, so the loop runs for the whole time. Tests use it after a wait has
// succeeded, to give surplus events a chance to arrive before exact counts are checked.
void settle(std::chrono::milliseconds time) {
    runLoopUntil([] { return false; }, time);
}

// The scenario's "{{mediaUrl}}" is the fake media server of this run.
const qx::testing::MediaServers& mediaServers() {
    // The static makes this run once per process, at the first call: the port is defined in the
    // sandbox before any session sends a request. EXPECT is used because ASSERT cannot return from
    // a lambda that gives back a value.
    static const qx::testing::MediaServers servers = [] {
        qx::testing::ensureQtApplication();
        auto found = qx::testing::sharedMediaServers();
        const json define{{"mediaUrl", "rtmp://127.0.0.1:" + std::to_string(found.fakePort)}};
        const int status = qx::testing::postJson(
            "http://127.0.0.1:" + std::to_string(qx::testing::sharedSandbox().httpPort) + "/define",
            define.dump());
        EXPECT_EQ(status, 204);
        return found;
    }();
    return servers;
}

// Goes through mediaServers() and so starts the servers if nothing did before.
std::optional<std::string> mediaSecret() {
    return qx::testing::readProperty(mediaServers().secretFile, "media.sharedSecret");
}

// A reply body of video.json, with the media server's address put in.
json scenarioStream(int index) {
    std::ifstream in(std::string(QX_SANDBOX_SCENARIO_DIR) + "/video.json");
    const json scenario = json::parse(in);
    for (const auto& reply : scenario.at("replies")) {
        // The operation is tested first, so "match" and "index" are read only from replies that
        // answer this request; at() would throw on a reply without them.
        if (reply.at("operation") == "getStreamByPlayerIndex" && reply.at("match").at("index") == index) {
            json record = reply.at("body").at("streams").at(0);
            std::string url = record.at("url");
            // 12 is the length of "{{mediaUrl}}". If the placeholder is not in the url, find gives
            // npos and replace throws, which ends the test instead of comparing a wrong address.
            url.replace(url.find("{{mediaUrl}}"), 12,
                        "rtmp://127.0.0.1:" + std::to_string(mediaServers().fakePort));
            record["url"] = url;
            return record;
        }
    }
    // A seat without a reply gives a JSON null, which cannot equal a stream record.
    return nullptr;
}

using Prompts = qx::testing::RecordingPrompts;

// One client of the game server as the application has it: the connection service
// with the media, poker-user and game providers, on the Qt loop.
class Session {
public:
    // The providers are declared after the service, but all members exist by the time the body
    // runs, so they can be added here. None of this connects; a test has to call connect() itself.
    Session()
        : service(rt, std::make_unique<server::AMQConnection>(rt, sockets),
                  std::make_unique<server::InjectionProviderManager>(injector)) {
        service.addProvider<server::IMediaProvider>(media);
        service.addProvider<server::IPokerUserProvider>(pokerUsers);
        service.addProvider<server::IGameProvider>(game);
    }
    // Disconnects while the runtime, the sockets and the providers are still alive.
    ~Session() { service.disconnect(); }

    // Again on the same queue when it connected before.
    bool connect() {
        // The queue is looked up once and then kept, so requests() still finds everything this
        // client sent before a reconnect. A failed lookup leaves it empty, and the next call tries
        // again.
        if (queue.empty()) {
            queue = qx::testing::lookUpGuestQueue(rt, qx::testing::uniqueName("video"));
            if (queue.empty()) {
                return false;
            }
        }
        return qx::testing::connectService(
            service, qx::testing::connectionParameters(qx::testing::sharedBroker()), queue);
    }

    // The sandbox's log lines of this client's requests of that operation.
    std::vector<json> requests(const std::string& operation) const {
        std::vector<json> out;
        for (const auto& line : qx::testing::requestsFrom(queue)) {
            // value() with a default lets log lines that have no operation pass by without an
            // exception.
            if (line.value("operation", "") == operation) {
                out.push_back(line);
            }
        }
        return out;
    }
    bool waitForRequests(const std::string& operation, std::size_t count,
                         std::chrono::milliseconds deadline = 15s) const {
        // Reads the log again at every check and is content with more than count requests. A test
        // that needs an exact number has to compare requests().size() afterwards.
        return runLoopUntil([&] { return requests(operation).size() >= count; }, deadline);
    }

    // First: the Qt application comes before any runtime object.
    const qx::testing::MediaServers& servers = mediaServers();
    // Declared ahead of the sockets, the service and the providers, which are all built on it.
    // Members are destroyed in reverse order, so the runtime also goes after them.
    runtime::QtRuntime rt;
    net::QtTcpSocketFactory sockets;
    inject::Injector injector;
    server::ConnectionService service;
    std::shared_ptr<server::MediaProvider> media = std::make_shared<server::MediaProvider>(rt);
    std::shared_ptr<server::PokerUserProvider> pokerUsers = std::make_shared<server::PokerUserProvider>(rt);
    std::shared_ptr<server::GameProvider> game = std::make_shared<server::GameProvider>(rt);
    // Empty until the first successful lookup. It is both the address for replies and the key by
    // which the sandbox's log lines are told apart from those of other clients.
    std::string queue;
};

// The video table of video.json with its service and commands wired as the
// application wires them, its bus events noted with their times.
struct VideoTableAtServer {
    // The guid in users->me and the one the service's predicate accepts must be the same, or the
    // service and the table would disagree about which seat is the own one.
    VideoTableAtServer() : cameras(s.rt, "test-pattern"), delayed(s.rt) {
        t.table->isVideo = true;
        t.table->tableId = TABLE_ID;
        t.users->me = "video-me";
        TableVideoService::Dependencies d{s.rt,
                                          *t.bus,
                                          cameras,
                                          delayed,
                                          [](std::string_view guid) { return guid == "video-me"; },
                                          [this](const std::string& key, const std::string& icon) {
                                              prompts->shown.push_back(key + " " + icon);
                                          },
                                          [] { return std::nan(""); },
                                          [this] { return createMediaRuntimeConnection(s.rt, s.sockets); },
                                          mediaSecret(),
                                          t.log};
        service = std::make_shared<TableVideoService>(std::move(d));
        // The commands are mapped on the bus but take what they need from this injector, so the
        // mappings are complete before the first seat event can be dispatched.
        injector.map<IQXEventDispatcher>().toValue(t.bus);
        injector.map<logging::ILogger>().toValue(t.log);
        injector.map<server::IMediaProvider>().toValue(s.media);
        injector.map<IMediaService>().toValue(std::make_shared<MediaService>(*s.media));
        injector.map<TableVideoService>().toValue(service);
        injector.map<theme::IPromptManager>().toValue(prompts);
        injector.map<locale::ILocaleUtil>().toValue(std::make_shared<qx::testing::KeyTexts>());
        // The guard is asked before the command is run, so a seat event alone does not guarantee a
        // request.
        commands.map<table::GameEvent>(std::string(table::GameEvent::GET_STREAM_BY_PLAYER_INDEX))
            .toCommand<GetStreamByPlayerIndexCommand>()
            .withGuards<GetStreamByPlayerIndexAwayGuard>();
        commands.map<table::GameEvent>(std::string(table::GameEvent::ANONSE_STREAM_PLAY))
            .toCommand<AnnounceStreamPlayer>();
        t.bus->addEventListener("get_stream_by_player_index", [this](events::Event& e) {
            // Keyed by seat, so a second event for the same seat would overwrite the first time.
            // The cast relies on this event being dispatched as a QXEvent.
            seatEvents[static_cast<QXEvent&>(e).data().as<SeatStreamRequest>().index] = nowMs();
        });
        t.bus->addEventListener("stream_play", [this](events::Event& e) {
            // Counts per seat: played.size() is the number of different seats that have played,
            // however often each one started.
            ++played[static_cast<QXEvent&>(e).data().as<VideoStreamRef>().stream->index()];
        });
        t.bus->addEventListener("stream_error", [this](events::Event& e) {
            errors.push_back(static_cast<QXEvent&>(e).data().as<VideoStreamRef>().stream->index());
        });
    }
    // The service was given references to the bus, the cameras and the delayed calls, and lambdas
    // that use this object, so it is shut down while they all still exist.
    ~VideoTableAtServer() { service->destroy(); }

    // Pushes a player as the server would, as JSON text. Only the guid and the seat differ between
    // calls, so any difference between seats comes from these two.
    void seat(const std::string& guid, int index) {
        t.pushPlayer(json{{"player",
                           {{"guid", guid},
                            {"index", index},
                            {"status", 4},
                            {"balance", 5000},
                            {"action", 7},
                            {"playerCards", {{"count", 0}}}}}}
                         .dump());
    }

    // Comes first because the cameras, the delayed calls and the command keeper are built on its
    // runtime and must be destroyed before it.
    Session s;
    table::test::TableFixture t{false};
    CameraService cameras;
    DelayedCall delayed;
    std::shared_ptr<Prompts> prompts = std::make_shared<Prompts>();
    inject::Injector injector;
    inject::CommandKeeper keeper{s.rt};
    inject::CommandMap commands{*t.bus, injector, keeper};
    std::shared_ptr<TableVideoService> service;
    std::map<int, std::int64_t> seatEvents;  // client clock
    std::map<int, int> played;
    std::vector<int> errors;
};

TEST(VideoScenario, EverySeatAsksForItsStreamASecondAfterItsSeatEventAndTheOwnIsAnnounced) {
    VideoTableAtServer v;
    ASSERT_TRUE(v.s.connect());
    // Done before anyone sits down, so that the service already has the model when the first seat
    // event comes.
    v.service->prepare(v.t.model);

    // A mark shared by both clocks: the sandbox logs this request as it leaves.
    v.s.game->send("sandboxEcho").execute();
    // Taken right after the send, as the client's side of the mark. The sandbox's side is the
    // timeMs of the echo line, read further down.
    const std::int64_t mark = nowMs();
    v.seat("video-me", 0);
    // The seats are taken about 0, 400 and 800 ms after the mark, so the third is taken before the
    // first one's second is over. A single delay shared by all seats would fail the timing below.
    settle(400ms);
    v.seat("video-a", 2);
    settle(400ms);
    v.seat("video-b", 4);
    // Checked without running the loop after the last push: the seat event is dispatched while the
    // push is being handled.
    ASSERT_EQ(v.seatEvents.size(), 3u);

    ASSERT_TRUE(v.s.waitForRequests("getStreamByPlayerIndex", 3));
    ASSERT_TRUE(runLoopUntil([&] { return v.played.size() == 3; }, 20s))
        << v.played.size() << " seats played; errors " << ::testing::PrintToString(v.errors);
    EXPECT_TRUE(v.errors.empty());
    ASSERT_TRUE(v.s.waitForRequests("announceVideoStream", 1));
    // Leaves time for surplus requests, which the exact counts below would then show.
    settle(300ms);

    const auto echoes = v.s.requests("sandboxEcho");
    ASSERT_EQ(echoes.size(), 1u);
    const std::int64_t sandboxMark = echoes[0].at("timeMs");
    const auto asked = v.s.requests("getStreamByPlayerIndex");
    ASSERT_EQ(asked.size(), 3u);
    for (std::size_t i = 0; i < asked.size(); ++i) {
        const int index = asked[i].at("body").at("index");
        SCOPED_TRACE("seat " + std::to_string(index));
        EXPECT_EQ(index, static_cast<int>(i) * 2);  // in the order the seats were taken
        EXPECT_EQ(asked[i].at("body").at("gameTableId"), TABLE_ID);
        ASSERT_TRUE(v.seatEvents.count(index));
        // Each time is taken relative to the mark on its own clock, so the offset between the
        // clocks drops out. With the echo logged at 50000, the mark at 1000, the seat event at
        // 1400 and the request at 51400, this is 1400 - 400 = 1000 ms.
        const std::int64_t sinceSeatEvent =
            (asked[i].at("timeMs").get<std::int64_t>() - sandboxMark) - (v.seatEvents[index] - mark);
        // The lower bound leaves 50 ms for the echo's own travel time, which makes the difference
        // look shorter. The upper bound allows for a slow loop or broker.
        EXPECT_GE(sinceSeatEvent, 950);
        EXPECT_LT(sinceSeatEvent, 1600);
    }

    // The own stream's first pictures announce its record as the server sent it (the
    // sandbox masks the token in its log).
    ASSERT_NE(v.service->bundle().getStreamByIndex(0), nullptr);
    // The own seat sends its picture, while the other two seats only receive one.
    EXPECT_TRUE(v.service->bundle().getStreamByIndex(0)->isPublish());
    // (A camera that stalls and recovers announces again, so only the first is looked at.)
    const auto announced = v.s.requests("announceVideoStream");
    ASSERT_FALSE(announced.empty());
    json expected = scenarioStream(0);
    // Only the token is replaced, so every other field has to come back unchanged. The real token
    // is checked on the client's record below, since the log cannot show it.
    expected["token"] = "***";
    EXPECT_EQ(announced[0].at("body"), (json{{"stream", expected}}));
    ASSERT_TRUE(v.service->ownStreamRecord());
    EXPECT_EQ(v.service->ownStreamRecord()->token, "tk-9101-0");
    EXPECT_TRUE(v.prompts->shown.empty()) << ::testing::PrintToString(v.prompts->shown);
}

TEST(VideoScenario, PolicePushesAfterTwoReconnectsActOnceAndTheBanLeavesTheVideoSeat) {
    Session s;
    table::test::TableFixture t{false};
    t.table->isVideo = true;
    t.table->tableId = TABLE_ID;
    t.players(R"({"players": [
      {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7, "playerCards": {"count": 0}}]})");
    // Seats "me" at index 0 through the command itself. Without a seat there would be nothing for
    // the ban to make the player leave.
    t.direct.map<table::InitPlayersCommand>().withPayload<table::PokerGameModel>(t.model).execute();

    // Keeps the last values it was given, so the test can read the end of the ban and the raw
    // reason tag directly.
    struct BanModel final : IBanVideoModel {
        void setTillDate(std::int64_t epochMs) override { till = epochMs; }
        void setBanReasonTag(const std::string& tag) override { reason = tag; }
        void cancel() override {
            till = 0;
            reason.clear();
        }
        std::int64_t till = 0;
        std::string reason;
    };
    auto banModel = std::make_shared<BanModel>();
    auto prompts = std::make_shared<Prompts>();
    locale::LocaleUtil locale;
    locale.setStringByTag("view.chat.reasonsViolation.nudity", "Nudity");
    // The text repeats its own tag and puts both arguments in brackets, so the expected prompt
    // shows which value went into {0} and which into {1}.
    locale.setStringByTag("prompt.videoBan.reasonBannedForVideoBoard",
                          "prompt.videoBan.reasonBannedForVideoBoard [{0}] [{1}]");
    int buyInClosed = 0;
    int left = 0;
    t.bus->addEventListener("on_leave_place", [&](events::Event&) { ++left; });
    VideoBanService bans({*t.bus, *s.media, banModel, prompts, locale,
                          [](std::int64_t ms) { return "at " + std::to_string(ms); }, [&] { ++buyInClosed; },
                          [&] { return t.model; }, t.log});
    WarningVideoService warnings(*s.media, *s.pokerUsers, prompts, std::make_shared<qx::testing::KeyTexts>());

    // Every successful broker connection starts both, as the start-up and the
    // reconnect sequences do.
    for (int connection = 0; connection < 3; ++connection) {
        // The first round only connects. The later two drop the connection and run the loop for
        // 100 ms, so that the disconnect is dealt with before the same queue is used again.
        if (connection > 0) {
            s.service.disconnect();
            settle(100ms);
        }
        ASSERT_TRUE(s.connect()) << "connection " << connection;
        // Called three times in all without a stop() in between. If each start added its handlers
        // once more, the four prompts expected below would become twelve.
        bans.start();
        warnings.start();
    }
    s.game->send("videoPolicePushes").execute();
    // Waits for at least four, so a surplus prompt does not fail here but in the exact comparison
    // after the pause.
    ASSERT_TRUE(runLoopUntil([&] { return prompts->shown.size() >= 4; }, 10s))
        << ::testing::PrintToString(prompts->shown);
    settle(500ms);  // no second prompt of any push

    // This is 1930367160000, so the formatter passed to the ban service puts "at 1930367160000"
    // into the prompt.
    const std::int64_t end = toMilliseconds(TimeUtil::parseDateFromISO8601("2031-03-04T05:06:00Z"));
    auto shown = prompts->shown;
    // The prompts come from two services and their order is not part of the check, so a sorted
    // copy is compared. Duplicates survive the sort and would still fail it.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "prompt.videoBan.reasonBannedForVideoBoard [at " + std::to_string(end) +
                             "] [Nudity] prompt_iconWarning",
                         "prompt.videoBan.waitingLeaveGame prompt_iconWarning",
                         "prompt.videoBan.warningBannedForVideoBoard3 prompt_iconWarning",
                         "prompt.videoBan.warningNoFaceForVideoBoard prompt_iconWarning",
                     }));
    EXPECT_EQ(banModel->till, end);
    // The model gets the raw tag "nudity"; only the prompt has the translated "Nudity".
    EXPECT_EQ(banModel->reason, "nudity");
    // Both counters would be 3 if the repeated starts had left three handlers in place.
    EXPECT_EQ(buyInClosed, 1);
    EXPECT_EQ(left, 1);
    // Ends the service while the counters and the table its callbacks refer to are still alive.
    bans.stop();
}

TEST(VideoScenario, TheLobbyWallPlaysFiveStreamsOnTwoAddressesAnnouncedAtEachSuccess) {
    Session s;
    ASSERT_TRUE(s.connect());
    QXEventDispatcher bus;
    inject::Injector injector;
    inject::CommandKeeper keeper{s.rt};
    inject::CommandMap commands{bus, injector, keeper};
    injector.map<server::IMediaProvider>().toValue(s.media);
    // The lobby service only dispatches the event; this command turns it into the server request.
    // Without the mapping no list would arrive and the wait below would time out.
    commands.map<LobbyStreamEvent>(std::string(LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS))
        .toCommand<GetAllActiveStreamsCommand>();
    std::map<std::string, int> added;
    int addedTotal = 0;
    std::vector<int> complete;
    bus.addEventListener(std::string(LobbyStreamEvent::STREAM_ADDED), [&](events::Event& e) {
        // Counts by name besides the total: ten announcements alone could also be one stream
        // announced six times and the others once.
        ++added[*static_cast<QXEvent&>(e).data().as<VideoStreamRef>().stream->name()];
        ++addedTotal;
    });
    bus.addEventListener(
        std::string(LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE), [&](events::Event& e) {
            complete.push_back(static_cast<QXEvent&>(e).data().as<GetStreamsComplete>().countStreams);
        });
    auto log = std::make_shared<logging::CapturingLogger>();
    LobbyVideoService lobby(
        bus, *s.media, s.rt, [&] { return createMediaRuntimeConnection(s.rt, s.sockets); }, mediaSecret(),
        log);

    lobby.openConnections();
    // Five streams, each announced once for each of the two connections, make ten.
    ASSERT_TRUE(runLoopUntil([&] { return addedTotal >= 10; }, 15s)) << addedTotal << " announced";
    settle(300ms);
    // One element with the value 5: the list was completed exactly once, although two connections
    // were opened.
    EXPECT_EQ(complete, std::vector<int>{5});
    EXPECT_EQ(addedTotal, 10);
    std::map<std::string, int> twice;
    // Builds the expected map, pattern-wall-1 to pattern-wall-5 with 2 each. Comparing whole maps
    // also catches a name that should not be there.
    for (int i = 1; i <= 5; ++i) {
        twice["pattern-wall-" + std::to_string(i)] = 2;
    }
    EXPECT_EQ(added, twice);
    const auto streams = lobby.getAllStreams();
    ASSERT_EQ(streams.size(), 5u);
    EXPECT_EQ(s.requests("getAllActiveStreams").size(), 1u);
    // Table name and nickname are looked up by the stream's name, so the fourth stream must lead
    // to its own record and not to a neighbour's.
    const auto record = lobby.getStreamAdditionalDataByName("pattern-wall-4");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->tableName, "Wall 2");
    EXPECT_EQ(record->nickname, "Four");

    // The wall's tiles play what they show.
    struct Tiles final : IStreamListener {
        void streamAddedHandler(VideoStream&) override {}
        void streamPlayStartingHandler(VideoStream&) override {}
        // The only callback that notes anything: a stream counts once it really plays, not when it
        // is added or starting.
        void streamPlayHandler(VideoStream& stream) override { played.push_back(*stream.name()); }
        void streamStopHandler(VideoStream&) override {}
        void streamErrorHandler(VideoStream&, const EventData&) override {}
        void streamRemoveHandler(int, const std::string&) override {}
        std::vector<std::string> played;
    } tiles;
    // Registered before the first play call, so that no start can be missed.
    lobby.addStreamListener(&tiles);
    for (const auto* stream : streams) {
        lobby.playStreamByName(*stream->name());
    }
    // EXPECT and not ASSERT: after a timeout the listener still has to be removed and the
    // connections closed. The service holds a plain pointer to tiles, which is destroyed before
    // the lobby.
    EXPECT_TRUE(runLoopUntil([&] { return tiles.played.size() >= 5; }, 20s))
        << tiles.played.size() << " played";
    lobby.removeStreamListener(&tiles);
    lobby.disposeConnections();
    // Runs the loop once more, so that the closing of the connections is handled while the session
    // still exists.
    settle(200ms);
}

TEST(VideoScenario, AComplaintCarriesTheSnapshotAsABase64Png) {
    Session s;
    ASSERT_TRUE(s.connect());
    QXEventDispatcher bus;
    inject::Injector injector;
    inject::CommandKeeper keeper{s.rt};
    inject::CommandMap commands{bus, injector, keeper};
    injector.map<server::IMediaProvider>().toValue(s.media);
    // The complaints' own instance, never started.
    locale::LocaleUtil texts;
    // Apart from the bus, the media provider and the texts, everything is null or empty, so a
    // complaint that came to need more would fail here.
    injector.map<IVideoClaimService>().toValue(std::make_shared<VideoBanService>(
        VideoBanService::Dependencies{bus, *s.media, nullptr, nullptr, texts, {}, {}, {}, nullptr}));
    // Built on the session's runtime. The request is not expected right after the dispatch, which
    // is why the test runs the loop until the sandbox has logged it.
    injector.map<media::CodecWorker>().toValue(std::make_shared<media::CodecWorker>(s.rt));
    injector.map<logging::ILogger>().toValue(std::make_shared<logging::CapturingLogger>());
    commands.map<table::GameEvent>(std::string(table::GameEvent::CLAIM_VIDEO_USER))
        .toCommand<ClaimVideoUserCommand>();

    // What the opener draws from the accused player's picture: a seat's 160x120.
    scene::Bitmap snapshot(160, 120, scene::Color::transparent());
    // One opaque green line at y = 60 on a transparent picture lets two pixels check both colour
    // and transparency after the round trip.
    for (int x = 0; x < 160; ++x) {
        snapshot.setPixel(x, 60, scene::Color::rgb(0x20C040));
    }
    bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::CLAIM_VIDEO_USER,
                                                 ClaimVideoUserData{"video-a", TABLE_ID, "porn", snapshot});
    ASSERT_TRUE(s.waitForRequests("claimVideoUser", 1));
    // at(0) is in range because the wait above was asserted.
    const auto body = s.requests("claimVideoUser").at(0).at("body");
    EXPECT_EQ(body.at("accusedId"), "video-a");
    EXPECT_EQ(body.at("boardId"), TABLE_ID);
    EXPECT_EQ(body.at("reason"), "porn");
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(
        QByteArray::fromBase64(QByteArray::fromStdString(body.at("screenshot").get<std::string>())), "PNG"));
    EXPECT_EQ(decoded.width(), 160);
    EXPECT_EQ(decoded.height(), 120);
    // PNG is lossless, so the values must match exactly: (10, 60) lies on the line and has the
    // green byte of 0x20C040, while (10, 10) lies off it and must still be transparent.
    EXPECT_EQ(qGreen(decoded.pixel(10, 60)), 0xC0);
    EXPECT_EQ(qAlpha(decoded.pixel(10, 10)), 0);
}

}  // namespace
}  // namespace qx::video
