#pragma once

// The lobby with its webcam wall over recording fakes of the lobby video service and of
// the players' popups; streams show the test-pattern camera when played.

#include <map>
#include <memory>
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
#include "users/profile/UserBaseModel.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"
#include "video/service/LobbyVideoService.h"
#include "video/stream/StreamInterfaces.h"
#include "video/stream/VideoStream.h"

namespace qx::lobby::test {

// A played stream whose picture is the test-pattern camera.
class PatternStream final : public video::VideoStream {
public:
    PatternStream(runtime::IRuntime& runtime, int index, std::string name, media::ICamera& camera)
        : VideoStream(runtime, index, name, "guid-" + name), camera_(camera) {}
    video::StreamRawData streamRawData() const override { return {nullptr, &camera_}; }

private:
    media::ICamera& camera_;
};

// The lobby video service: records every call as "what [name]"; playing a known stream
// starts it at once (its first picture reported to every listener).
class FakeStreams final : public ILobbyVideoService {
public:
    std::vector<std::string> calls;
    std::map<std::string, video::StreamContract> records;
    std::map<std::string, video::VideoStream*> streams;
    std::vector<video::IStreamListener*> listeners;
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
            for (auto* listener : std::vector(listeners)) {
                listener->streamPlayHandler(*found->second);
            }
        }
    }
    void stopStreamByName(const std::string& name) override { calls.push_back("stop " + name); }
    void addStreamListener(video::IStreamListener* listener) override { listeners.push_back(listener); }
    void removeStreamListener(video::IStreamListener* listener) override { std::erase(listeners, listener); }

    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// The players' side: the registry counts retentions per id; popups are logged.
class FakePlayers final : public IWebCamPlayers {
public:
    explicit FakePlayers(inject::Injector& injector) : injector_(injector) {}
    std::vector<std::string> calls;
    std::map<std::string, int> retained;
    std::map<std::string, std::shared_ptr<UserBaseModel>> users;
    double respects = 1;

    std::shared_ptr<UserBaseModel> getOrCreateUserBaseModel(const std::string& id) override {
        auto& user = users[id];
        if (!user) {
            user = std::shared_ptr<UserBaseModel>(injector_.instantiate<UserBaseModel>());
        }
        ++retained[id];
        return user;
    }
    void releaseUser(const UserBaseModel& user) override {
        for (auto& [id, model] : users) {
            if (model.get() == &user) {
                --retained[id];
            }
        }
    }
    double availableRespectsAmount() const override { return respects; }
    void showUserProfile(const std::shared_ptr<UserBaseModel>& user) override {
        calls.push_back("profile " + idOf(user));
    }
    void showGiftsShop(const std::shared_ptr<UserBaseModel>& user) override {
        calls.push_back("gifts " + idOf(user) + " " + user->nickName());
    }
    void showMarketExchange(int currency) override {
        calls.push_back("exchange " + std::to_string(currency));
    }
    void showClaimVideo(const std::string& id, std::int64_t tableId, scene::Bitmap snapshot) override {
        calls.push_back("claim " + id + " " + std::to_string(tableId) + " " +
                        std::to_string(snapshot.width()) + "x" + std::to_string(snapshot.height()));
    }

private:
    std::string idOf(const std::shared_ptr<UserBaseModel>& user) const {
        for (const auto& [id, model] : users) {
            if (model == user) {
                return id;
            }
        }
        return "?";
    }
    inject::Injector& injector_;
};

struct WebCamWorld : LobbyWorld {
    std::shared_ptr<FakeStreams> streams = std::make_shared<FakeStreams>();
    std::shared_ptr<FakePlayers> players = std::make_shared<FakePlayers>(injector);
    video::FrameRateSensor sensor{w.world->runtime};
    video::VideoFrameRenderController controller{w.world->runtime};
    std::shared_ptr<video::VideoFrameServices> video = std::make_shared<video::VideoFrameServices>();
    media::TestPatternCamera camera{w.world->runtime};
    std::vector<std::unique_ptr<PatternStream>> made;
    LobbyView* lobby = nullptr;

    explicit WebCamWorld(int scale = 1) : LobbyWorld(scale) {
        video->runtime = &w.world->runtime;
        video->sensor = &sensor;
        video->controller = &controller;
        video->scaleFactor = scale;
        video->logger = logging::NullLogger::shared();
        injector.map<RateUsData>().toSingleton();
        injector.map<ILobbyVideoService>().toValue(streams);
        injector.map<IWebCamPlayers>().toValue(players);
        injector.map<video::VideoFrameServices>().toValue(video);
        lobby = &addLobby();
    }
    ~WebCamWorld() {
        w.world->stage.removeChild(*lobby);
        validate();
    }

    LobbyWebCamView& wall() const { return *lobby->webCamView(); }
    void advance(std::int64_t ms) {
        for (std::int64_t done = 0; done < ms; done += 16) {
            w.world->runtime.advance(std::min<std::int64_t>(16, ms - done));
            w.world->toolkit->validateNow();
        }
    }
    void tapTab() {
        tap(wall().button().picture());
        advance(400);
    }
    void openWall() {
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
        streams->records[name] = record;
        streams->streams[name] = made.back().get();
        bus->dispatchEventClassWith<video::LobbyStreamEvent>(video::LobbyStreamEvent::STREAM_ADDED,
                                                             video::VideoStreamRef{made.back().get()});
        advance(32);
        return *made.back();
    }
    void remove(const std::string& name) {
        bus->dispatchEventClassWith<video::LobbyStreamEvent>(video::LobbyStreamEvent::STREAM_REMOVE, name);
        advance(32);
    }
    LobbyWebCamItemRenderer* tile(std::size_t index) const {
        auto* row = wall().list().rendererForIndex(index);
        return row ? dynamic_cast<LobbyWebCamItemRenderer*>(&row->control()) : nullptr;
    }
    LobbyWebCamItemRendererDataProvider& logic(std::size_t index) const {
        return *dynamic_cast<LobbyWebCamItemRendererDataProvider*>(tile(index)->provider());
    }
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
            out.push_back(t && t->isShowing());
        }
        return out;
    }
};

}  // namespace qx::lobby::test
