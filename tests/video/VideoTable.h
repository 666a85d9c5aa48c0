/*
 * Shared set-up for the video tests: a TableVideoService on a table fixture, with fake runtime
 * connections in place of real ones. Events on the bus become short strings in one list, in the
 * order they arrive, and take() hands them over and empties it. A test usually seats the players,
 * prepares the service, adds records, lets a connection succeed and compares the list after each
 * step. The callbacks capture this, so a VideoTable must stay where it was built.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "table/model/TableFixture.h"
#include "video/FakeRuntime.h"
#include "video/service/TableVideoService.h"
#include "video/stream/StreamEvents.h"

namespace qx::video::testing {

using table::test::TableFixture;

inline constexpr const char* SEATED = R"({"players": [
  {"guid": "me", "index": 0, "status": 4, "balance": 1500, "action": 7, "playerCards": {"count": 0}},
  {"guid": "a", "index": 2, "status": 4, "balance": 5000, "action": 7, "playerCards": {"count": 0}},
  {"guid": "b", "index": 4, "status": 4, "balance": 5000, "action": 7, "playerCards": {"count": 0}}]})";

// Records with the default address share one connection; a test passes another address to get a
// second one. Table id and token are the same throughout.
inline StreamContract record(int index, const std::string& guid, const std::string& name,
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
                auto fake = std::make_unique<FakeRuntimeConnection>();
                // The service's side owns the connection and the test keeps a bare pointer in
                // order of creation. It is valid only as long as that connection exists.
                runtimes.push_back(fake.get());
                return fake;
            },
            std::string("secret"),
            t.log};
        service = std::make_shared<TableVideoService>(std::move(d));
        for (const char* type : {"stream_play_starting", "stream_play", "stream_stop", "stream_error"}) {
            t.bus->addEventListener(type, [this](events::Event& e) {
                // The payload type depends on the event: these four carry a reference to the
                // stream, while stream_dispose carries only the seat's index.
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
    ~VideoTable() {
        service->destroy();  // the injector may hold it past the delayed calls
        service.reset();
    }

    void seatPlayers() {
        t.players(SEATED);
        t.direct.map<table::InitPlayersCommand>().withPayload<table::PokerGameModel>(t.model).execute();
    }
    // Takes two steps: the connect answer with its token, then true for the last call made on the
    // connection. That call must exist by then, so this works only on a connection the service has
    // opened.
    void succeed(FakeRuntimeConnection& r) {
        r.succeed(Amf0Value::object({{"code", Amf0Value::string("NetConnection.Connect.Success")},
                                     {"secureToken", Amf0Value::string("00")}}));
        r.calls.back().result(Amf0Value::boolean(true));
    }
    std::vector<std::string> take() {
        auto out = std::move(bus);
        // A moved-from vector holds an unspecified value, so it is cleared before new events are
        // added.
        bus.clear();
        return out;
    }
    VideoStream* stream(int index) { return service->bundle().getStreamByIndex(index); }

    // The fixture comes first because cameras and delayed are built from its runtime, and members
    // are initialised in the order of declaration.
    TableFixture t{false};
    CameraService cameras;
    DelayedCall delayed;
    // Not a number until a test sets it. With 1500 the streams of other players wait, with 200
    // they start.
    double roundTrip = std::nan("");
    std::vector<FakeRuntimeConnection*> runtimes;
    std::vector<std::string> prompts;
    std::vector<std::string> bus;
    std::shared_ptr<TableVideoService> service;
};

}  // namespace qx::video::testing
