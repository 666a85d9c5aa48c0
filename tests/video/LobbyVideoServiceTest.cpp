/*
 * Drives the lobby's video wall against a fake media runtime and a fake provider client. Opening
 * subscribes to pushes first, and a completed subscription makes the service ask for all active
 * streams over the bus. The answer opens connections by address, and their success announces the
 * streams. A helper records the bus events as text, so the tests compare what was announced,
 * removed and completed, and in which order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/QXEventDispatcher.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/CommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/operations/IRequest.h"
#include "server/providers/MediaProvider.h"
#include "video/FakeRuntime.h"
#include "video/service/LobbyVideoService.h"

namespace qx::video {
namespace {

// The table name is derived from the guid, so "p3" gives "table of p3" and shows which record the
// additional data came from.
StreamContract wallRecord(const std::string& guid, const std::string& name, const std::string& url) {
    StreamContract r;
    r.url = url;
    r.name = name;
    r.guid = guid;
    r.tableName = "table of " + guid;
    return r;
}

// The service is built on references to the bus, the provider and the runtime, so these are
// declared before it.
struct Wall {
    Wall() {
        client.attach(provider);
        service = std::make_unique<LobbyVideoService>(
            bus, provider, runtime,
            [this] {
                // One fake per connection the service opens, in the order of opening. The service
                // owns them, so these pointers are valid only while it keeps its connections.
                auto fake = std::make_unique<testing::FakeRuntimeConnection>();
                runtimes.push_back(fake.get());
                return fake;
            },
            std::string("secret"), nullptr);
        // A fixed seed makes each run draw the same random numbers.
        service->seedRandom(7);
        // The two stream events carry different payloads: an added stream comes as a reference to
        // the stream, a removed one as its bare name.
        bus.addEventListener("stream_added", [this](events::Event& e) {
            log.push_back("added " + *static_cast<QXEvent&>(e).data().as<VideoStreamRef>().stream->name());
        });
        bus.addEventListener("stream_remove", [this](events::Event& e) {
            log.push_back("remove " + static_cast<QXEvent&>(e).data().as<std::string>());
        });
        // Catches the listener so that a test can answer the question directly. It stays null
        // until the service has asked.
        bus.addEventListener("get_all_active_streams", [this](events::Event& e) {
            listener = static_cast<QXEvent&>(e).data().as<GetStreamsRequest>().listener;
            log.push_back("get_all_active_streams");
        });
        bus.addEventListener("get_all_active_streams_complete", [this](events::Event& e) {
            log.push_back(
                "complete " +
                std::to_string(static_cast<QXEvent&>(e).data().as<GetStreamsComplete>().countStreams));
        });
    }
    // The service's streams tell the bus as they go: before the log does.
    ~Wall() { service.reset(); }

    // Two steps, as the service makes a call of its own once the connection succeeds. The last
    // call is then answered with true; without a recorded call, back() would have nothing to
    // return.
    void succeed(testing::FakeRuntimeConnection& r) {
        r.succeed(Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")},
                                     {"secureToken", Amf0Value::string("00")}}));
        r.calls.back().result(Amf0Value::boolean(true));
    }
    // Takes the way of a real push: the wrapper is serialised and enters through the provider's
    // message entry with the provider and method headers and the subscribed destination.
    void push(const StreamContractWrapper& wrapper) {
        server::MessageProperties p;
        p.headers.addHeader("providerName", "MediaProvider");
        p.headers.addHeader("method_name", 1);
        provider.onMessage(p, server::records::writeValue(wrapper).dump(), std::string("video"));
    }
    // Returns the entries since the last take. A moved-from vector has no specified content, so it
    // is cleared explicitly.
    std::vector<std::string> take() {
        auto out = std::move(log);
        log.clear();
        return out;
    }

    runtime::ManualRuntime runtime;
    QXEventDispatcher bus;
    server::testing::FakeProviderClient client;
    server::MediaProvider provider{runtime};
    std::vector<testing::FakeRuntimeConnection*> runtimes;
    std::unique_ptr<LobbyVideoService> service;
    IGetStreamsListener* listener = nullptr;
    std::vector<std::string> log;
};

TEST(LobbyVideoService, AFirstOpeningWithoutStreamsCountsNone) {
    Wall w;
    w.service->openConnections();
    ASSERT_EQ(w.client.subscribed.size(), 1u);
    EXPECT_EQ(w.client.subscribed[0]->destination(), "video");
    w.client.subscribed[0]->onSubscribeComplete();
    ASSERT_NE(w.listener, nullptr);
    w.listener->onGetStreamsResultHandler(StreamContractWrapper{});
    EXPECT_EQ(w.take(), (std::vector<std::string>{"get_all_active_streams", "complete 0"}));
}

TEST(LobbyVideoService, FiveStreamsOnTwoAddressesAreAnnouncedAtEachSuccess) {
    Wall w;
    w.service->openConnections();
    w.client.subscribed[0]->onSubscribeComplete();
    StreamContractWrapper answer;
    // The last record repeats guid p1 under another name and address. The first record wins, so
    // six records give five streams, yet three addresses.
    answer.streams = {wallRecord("p1", "s1", "rtmp://a/video"), wallRecord("p2", "s2", "rtmp://a/video"),
                      wallRecord("p3", "s3", "rtmp://b/video"), wallRecord("p4", "s4", "rtmp://b/video"),
                      wallRecord("p5", "s5", "rtmp://a/video"), wallRecord("p1", "again", "rtmp://c/video")};
    w.listener->onGetStreamsResultHandler(answer);
    EXPECT_EQ(w.runtimes.size(), 3u);  // the address of the ignored record is opened too
    EXPECT_EQ(w.service->getAllStreams().size(), 5u);
    w.take();
    w.succeed(*w.runtimes[0]);
    EXPECT_EQ(w.take().size(), 5u);  // every held stream, of both addresses
    w.succeed(*w.runtimes[1]);
    EXPECT_EQ(w.take().size(), 5u);  // all five again
    ASSERT_TRUE(w.service->getStreamAdditionalDataByName("s3"));
    EXPECT_EQ(w.service->getStreamAdditionalDataByName("s3")->tableName, "table of p3");
    EXPECT_FALSE(w.service->getStreamAdditionalDataByName("nothing"));
    w.service->playStreamByName("s3");
    // An unknown name is passed over without an exception.
    w.service->playStreamByName("nothing");
    VideoStream* s3 = nullptr;
    for (auto* s : w.service->getAllStreams()) {
        if (s->name() == std::string("s3")) {
            s3 = s;
        }
    }
    ASSERT_NE(s3, nullptr);
    EXPECT_TRUE(s3->isPlaying());

    // A failing stream leaves the wall; a push of a new player adds one.
    static_cast<testing::FakeRuntimeStream*>(s3->streamRawData().stream)
        ->report("NetStream.Play.StreamNotFound");
    EXPECT_EQ(w.take(), std::vector<std::string>{"remove s3"});
    StreamContractWrapper pushed;
    pushed.streams = {wallRecord("p6", "s6", "rtmp://b/video")};
    w.push(pushed);
    EXPECT_EQ(w.take(), std::vector<std::string>{"added s6"});

    // Disposing removes every stream; once unsubscribed, pushes reach nobody.
    w.service->disposeConnections();
    // Five held streams, less the failed s3, plus the pushed s6, give five removals.
    EXPECT_EQ(w.take().size(), 5u);
    ASSERT_EQ(w.client.unsubscribed.size(), 1u);
    w.client.unsubscribed[0]->onUnSubscribeComplete();
    w.push(pushed);
    EXPECT_TRUE(w.service->getAllStreams().empty());
}

// Each opening subscribes anew, so the index into subscribed grows with it. Error 8 goes on to ask
// for the streams just as a completed subscription does, while error 3 stops there without asking.
TEST(LobbyVideoService, AnExistingSubscriptionCountsAsSuccess) {
    Wall w;
    w.service->openConnections();
    w.client.subscribed[0]->onSubscribeError(server::OperationError(8, "already subscribed"));
    EXPECT_EQ(w.take(), std::vector<std::string>{"get_all_active_streams"});
    w.service->openConnections();
    w.client.subscribed[1]->onSubscribeError(server::OperationError(3, "broken"));
    EXPECT_TRUE(w.take().empty());
    // After a lost connection the next opening listens on the provider's new listener.
    w.provider.disconnect();
    w.service->openConnections();
    w.client.subscribed[2]->onSubscribeComplete();
    EXPECT_EQ(w.take(), std::vector<std::string>{"get_all_active_streams"});
    StreamContractWrapper created;
    created.streams = {wallRecord("p7", "s7", "rtmp://b/video")};
    w.push(created);
    EXPECT_EQ(w.service->getAllStreams().size(), 1u);
    // A failed unsubscription drops the push handler all the same.
    w.service->disposeConnections();
    w.client.unsubscribed[0]->onUnSubscribeError(server::OperationError(2, "not connected"));
    StreamContractWrapper pushed;
    pushed.streams = {wallRecord("p6", "s6", "rtmp://b/video")};
    w.push(pushed);
    EXPECT_TRUE(w.service->getAllStreams().empty());
}

TEST(GetAllActiveStreamsCommand, AsksOnceWithFiveSeconds) {
    Wall w;
    inject::Injector injector;
    inject::CommandKeeper keeper{w.runtime};
    inject::CommandMap map{w.bus, injector, keeper};
    // The wall owns the provider as a plain member, so the shared pointer gets a deleter that does
    // nothing. The default one would delete an object that was never allocated on its own.
    injector.map<server::IMediaProvider>().toValue(
        std::shared_ptr<server::IMediaProvider>(&w.provider, [](auto*) {}));
    map.map<LobbyStreamEvent>(std::string(LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS))
        .toCommand<GetAllActiveStreamsCommand>();
    w.service->openConnections();
    w.client.subscribed[0]->onSubscribeComplete();
    // The command's request goes out with the pending work, not during the dispatch.
    w.runtime.runPending();
    ASSERT_EQ(w.client.sent.size(), 1u);
    EXPECT_EQ(w.client.sent[0]->timeOutSeconds(), 5);
    StreamContractWrapper answer;
    answer.streams = {wallRecord("p1", "s1", "rtmp://a/video")};
    // Answers the request that was really sent, so the result reaches the service through the
    // command and not through the listener the wall caught.
    w.provider.onMessage(server::testing::replyTo(*w.client.sent[0]),
                         server::records::writeValue(answer).dump(), std::nullopt);
    EXPECT_EQ(w.take().back(), "complete 1");
}

}  // namespace
}  // namespace qx::video
