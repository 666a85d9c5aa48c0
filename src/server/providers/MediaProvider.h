#pragma once

#include "platform/inject/Injector.h"
#include "server/provider/Provider.h"
#include "server/providers/IMediaProvider.h"

namespace qx::server {

class MediaProvider final : public Provider, public IMediaProvider {
public:
    static constexpr const char* NAME = "MediaProvider";
    static constexpr const char* DESTINATION = "media_provider";
    static constexpr const char* VIDEO_TOPIC = "video";

    explicit MediaProvider(runtime::IRuntime& runtime) : Provider(runtime, NAME, DESTINATION) {}
    explicit MediaProvider(inject::Injector& injector)
        : MediaProvider(*injector.getInstance<runtime::IRuntime>()) {}

    RequestBuilder getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId) override {
        return request("getStreamByPlayerIndex", {{"index", placeNumber}, {"gameTableId", gameTableId}});
    }
    RequestBuilder getStreamByTableId(std::int32_t gameTableId) override {
        return request("getStreamByTableId", {{"gameTableId", gameTableId}});
    }
    RequestBuilder getAllActiveStreams() override { return request("getAllActiveStreams"); }
    RequestBuilder getRandomStreamsByTables(const std::vector<std::int32_t>& boards) override {
        return request("getRandomStreamsByTables", {{"tables", boards}});
    }
    RequestBuilder getRandomStreamsByGameType(const std::string& pokerType,
                                              const std::string& gameType) override {
        return request("getRandomStreamsByGameType", {{"pokerType", pokerType}, {"gameType", gameType}});
    }
    RequestBuilder announceVideoStream(const nlohmann::json& stream) override {
        return request("announceVideoStream", {{"stream", stream}});
    }
    RequestBuilder claimVideoUser(const std::string& accusedId, std::int32_t boardId,
                                  const std::string& reason, const std::string& screenshot) override {
        return request(
            "claimVideoUser",
            {{"accusedId", accusedId}, {"boardId", boardId}, {"reason", reason}, {"screenshot", screenshot}});
    }
    RequestBuilder smallBanUserAtVideoBoards(const std::string& globalUserId) override {
        return request("smallBanUserAtVideoBoards", {{"targetUserId", globalUserId}});
    }
    RequestBuilder forcingPlaceLeaveWithWarning(const std::string& globalUserId) override {
        return request("forcingPlaceLeaveWithWarning", {{"targetUserId", globalUserId}});
    }

    ListenerBuilder videoStreamCreatedListener() override { return getListener(VIDEO_STREAM_CREATED); }
    ListenerBuilder onPlayerVideoBanned() override { return getListener(PLAYER_VIDEO_BANNED); }
    ListenerBuilder bannedForVideoBoard() override { return getListener(FORCE_LEAVE_PLACE); }
    ListenerBuilder cancelVideoBan() override { return getListener(CANCEL_VIDEO_BAN); }
    ListenerBuilder leaveGameVideoListener() override { return getListener(LEAVE_GAME_VIDEO); }

    SubscribeBuilder subscribeOnVideoTopic() override { return subscribe(VIDEO_TOPIC); }
    UnSubscribeBuilder unSubscribeOnVideoTopic() override { return unSubscribe(VIDEO_TOPIC); }

private:
    static constexpr std::int32_t VIDEO_STREAM_CREATED = 1;
    static constexpr std::int32_t PLAYER_VIDEO_BANNED = 2;
    static constexpr std::int32_t FORCE_LEAVE_PLACE = 3;
    static constexpr std::int32_t CANCEL_VIDEO_BAN = 4;
    static constexpr std::int32_t LEAVE_GAME_VIDEO = 5;
};

}  // namespace qx::server
