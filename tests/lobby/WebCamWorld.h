/*
 * Builds a lobby whose webcam wall a test drives from both sides: taps and time on one, service
 * events on the other. announce() makes a stream, enters it in the fake service and sends the
 * event that puts it in the wall's list; a tile that comes into view then asks the fake to play
 * it, and the fake reports the picture back to its listeners. Calls to the service and to the
 * avatar menu's popups are kept in two separate logs. The world owns the streams, and the fake
 * holds only pointers to them.
 */
#pragma once

// The lobby with its webcam wall over recording fakes of the lobby video service and of
// the avatar menu's popups, and the user registry of the shell; streams show the
// test-pattern camera when played.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "LobbyWorld.h"
#include "lobby/view/middle/LobbyWebCamButton.h"
#include "lobby/view/middle/LobbyWebCamItemRenderer.h"
#include "lobby/view/middle/LobbyWebCamItemRendererDataProvider.h"
#include "lobby/view/middle/LobbyWebCamView.h"
#include "lobby/view/middle/WebCamListCollectionDataDescriptor.h"
#include "platform/media/TestPatternCamera.h"
#include "platform/ui/lists/List.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "users/UsersConfig.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"
#include "video/service/ILobbyVideoService.h"
#include "video/service/LobbyVideoService.h"
#include "video/stream/StreamInterfaces.h"
#include "video/stream/VideoStream.h"

namespace qx::lobby::test {

// A played stream whose picture is the test-pattern camera.
class PatternStream final : public video::VideoStream {
public:
    // The name is copied into the base and not moved, because the same expression list reads it
    // again for the guid: "s3" gives "guid-s3". The camera is only referred to and must outlive
    // the stream.
    PatternStream(runtime::IRuntime& runtime, int index, std::string name, media::ICamera& camera)
        : VideoStream(runtime, index, name, "guid-" + name), camera_(camera) {}
    video::StreamRawData streamRawData() const override { return {nullptr, &camera_}; }

private:
    media::ICamera& camera_;
};

// The lobby video service: records every call as "what [name]"; playing a known stream
// starts it at once (its first picture reported to every listener).
class FakeStreams final : public video::ILobbyVideoService {
public:
    std::vector<std::string> calls;
    // The data by name that a tile looks up for a tap or its menu. A test can clear them while the
    // streams below stay, to act out a service that has forgotten a stream.
    std::map<std::string, video::StreamContract> records;
    // Not owned; the objects belong to WebCamWorld::made.
    std::map<std::string, video::VideoStream*> streams;
    std::vector<video::IStreamListener*> listeners;
    // Set to false, a play is only recorded, and the test calls the handlers itself.
    bool startOnPlay = true;

    void openConnections() override { calls.push_back("open"); }
    void closeConnections() override { calls.push_back("close"); }
    void disposeConnections() override { calls.push_back("dispose"); }
    std::optional<video::StreamContract> getStreamAdditionalDataByName(
        const std::string& name) const override {
        const auto found = records.find(name);
        return found == records.end() ? std::nullopt : std::optional(found->second);
    }
    void playStreamByName(const std::string& name) override {
        calls.push_back("play " + name);
        const auto found = streams.find(name);
        if (startOnPlay && found != streams.end()) {
            // Goes over a copy, since a handler may add or remove listeners, which would
            // invalidate the iterators of the list itself.
            for (auto* listener : std::vector(listeners)) {
                listener->streamPlayHandler(*found->second);
            }
        }
    }
    void stopStreamByName(const std::string& name) override { calls.push_back("stop " + name); }
    void addStreamListener(video::IStreamListener* listener) override { listeners.push_back(listener); }
    void removeStreamListener(video::IStreamListener* listener) override { std::erase(listeners, listener); }

    // Returns the calls since the last take and leaves the log empty, so each check covers only
    // what came after the one before.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// The popups of the avatar menu, each logged as "what id [detail]".
class FakeSeatPopups final : public table::scene::ISeatPopups {
public:
    std::vector<std::string> calls;

    void showUserProfile(const std::shared_ptr<table::IUserBaseModel>& user) override {
        calls.push_back("profile " + user->globalUserId());
    }
    // The exchange is added only when given: page "exchange" with 6 is logged as "exchange 6",
    // without it as "exchange".
    void showMarket(const std::string& page, std::optional<int> exchange) override {
        calls.push_back(page + (exchange ? " " + std::to_string(*exchange) : std::string()));
    }
    void showRebuy() override { calls.push_back("rebuy"); }
    void showGiftsShop(const std::shared_ptr<table::IUserBaseModel>& user) override {
        calls.push_back("gifts " + user->globalUserId() + " " + user->nickName());
    }
    void showClaimVideo(const std::string& id, int tableId, scene::Bitmap snapshot) override {
        // Of the picture only the size is kept, as in "claim guid-s3 103 320x240".
        calls.push_back("claim " + id + " " + std::to_string(tableId) + " " +
                        std::to_string(snapshot.width()) + "x" + std::to_string(snapshot.height()));
    }
};

// The members from the sensor to the camera take the runtime of the base, which is built before
// them.
struct WebCamWorld : LobbyWorld {
    std::shared_ptr<FakeStreams> streams = std::make_shared<FakeStreams>();
    std::shared_ptr<FakeSeatPopups> seats = std::make_shared<FakeSeatPopups>();
    video::FrameRateSensor sensor{w.world->runtime};
    video::VideoFrameRenderController controller{w.world->runtime};
    std::shared_ptr<video::VideoFrameServices> video = std::make_shared<video::VideoFrameServices>();
    media::TestPatternCamera camera{w.world->runtime};
    // Keeps each announced stream until the world goes, also after remove(). Holding them by
    // pointer keeps the references that announce() returns valid when the vector grows.
    std::vector<std::unique_ptr<PatternStream>> made;
    LobbyView* lobby = nullptr;

    explicit WebCamWorld(int scale = 1) : LobbyWorld(scale) {
        // The services hold plain pointers to members of this world, so the lobby's tiles must not
        // outlive it; the destructor sees to that.
        video->runtime = &w.world->runtime;
        video->sensor = &sensor;
        video->controller = &controller;
        video->scaleFactor = scale;
        video->logger = logging::NullLogger::shared();
        injector.map<RateUsData>().toSingleton();
        injector.map<video::ILobbyVideoService>().toValue(streams);
        // The registry and the signed-in user as the shell maps them.
        injector.map<UserApplicationModel>().toSingleton();
        mapUserRegistry(injector);
        injector.map<table::scene::ISeatPopups>().toValue(seats);
        injector.map<video::VideoFrameServices>().toValue(video);
        // Comes last: the lobby's views ask the injector for what is mapped above.
        lobby = &addLobby();
    }
    ~WebCamWorld() {
        // Runs before any member is destroyed, so the tiles can still stop their streams and sign
        // off while the streams, the camera and the sensor exist.
        w.world->stage.removeChild(*lobby);
        validate();
    }

    LobbyWebCamView& wall() const { return *lobby->webCamView(); }
    std::shared_ptr<UserApplicationModel> me() { return injector.getInstance<UserApplicationModel>(); }
    // Whether the registry still keeps the user once the unretained ones are dropped.
    bool retains(const std::string& globalUserId) {
        // Not a mere question: it really drops the unretained users from the registry, so it
        // belongs at the end of a test.
        const auto users = injector.getInstance<UserService>();
        users->removeUnretainedUsers();
        return users->hasUser(globalUserId);
    }
    void advance(std::int64_t ms) {
        // Time goes in frames of 16 ms with a validation after each, because slides, scrolling and
        // visibility develop from frame to frame. advance(200) makes twelve steps of 16 and one of
        // 8.
        for (std::int64_t done = 0; done < ms; done += 16) {
            w.world->runtime.advance(std::min<std::int64_t>(16, ms - done));
            w.world->toolkit->validateNow();
        }
    }
    void tapTab() {
        tap(wall().button().picture());
        // Enough for the whole slide, so the panel stands still on return.
        advance(400);
    }
    void openWall() {
        // An open panel is left alone, as another tap would close it.
        if (!wall().webCamViewVisible()) {
            tapTab();
        }
    }
    // A stream announced by the service: "s<i>" at table 100 + i.
    PatternStream& announce(int i, const std::string& gameType = "REGULAR") {
        const std::string name = "s" + std::to_string(i);
        made.push_back(std::make_unique<PatternStream>(w.world->runtime, i, name, camera));
        video::StreamContract record;
        record.name = name;
        record.guid = "guid-" + name;
        record.tableId = 100 + i;
        record.tableName = "Table " + std::to_string(i);
        record.nickname = "Player " + std::to_string(i);
        record.gameType = gameType;
        record.tableMinBlind = 50;
        // The record and the stream are entered before the event, since handling it can make a
        // tile that asks for both at once.
        streams->records[name] = record;
        streams->streams[name] = made.back().get();
        bus->dispatchEventClassWith<video::LobbyStreamEvent>(video::LobbyStreamEvent::STREAM_ADDED,
                                                             video::VideoStreamRef{made.back().get()});
        // Two frames, in which the list makes the tile and the tile works out whether it is in
        // view.
        advance(32);
        return *made.back();
    }
    // Only sends the event; the fake's record and stream stay, and an unknown name is allowed.
    void remove(const std::string& name) {
        bus->dispatchEventClassWith<video::LobbyStreamEvent>(video::LobbyStreamEvent::STREAM_REMOVE, name);
        advance(32);
    }
    // Null when the list has no renderer for the index, as can happen for a tile off the page.
    LobbyWebCamItemRenderer* tile(std::size_t index) const {
        auto* row = wall().list().rendererForIndex(index);
        return row ? dynamic_cast<LobbyWebCamItemRenderer*>(&row->control()) : nullptr;
    }
    // Needs a tile that exists: neither the tile nor the cast is checked.
    LobbyWebCamItemRendererDataProvider& logic(std::size_t index) const {
        return *dynamic_cast<LobbyWebCamItemRendererDataProvider*>(tile(index)->provider());
    }
    // Read from the collection and not from the tiles, so streams off the page are included.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        auto& items = wall().collection()->vector<WebCamListItem>();
        for (const auto& item : items) {
            out.push_back(item.name);
        }
        return out;
    }
    std::vector<bool> showing() const {
        std::vector<bool> out;
        for (std::size_t i = 0; i < wall().collection()->length(); ++i) {
            auto* t = tile(i);
            // A stream without a tile counts as not showing, so the result has one entry per
            // stream: five streams on one page give four times true and then false.
            out.push_back(t && t->isShowing());
        }
        return out;
    }
};

}  // namespace qx::lobby::test
