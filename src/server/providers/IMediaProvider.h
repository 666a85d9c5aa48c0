#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/provider/IProvider.h"

namespace qx::server {

// Live video streams, complaints, video bans; "media_provider", topic "video".
class IMediaProvider : public virtual IProvider {
public:
    virtual IRequestBuilder& getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getStreamByTableId(std::int32_t gameTableId) = 0;
    virtual IRequestBuilder& getAllActiveStreams() = 0;
    virtual IRequestBuilder& getRandomStreamsByTables(const std::vector<std::int32_t>& boards) = 0;
    virtual IRequestBuilder& getRandomStreamsByGameType(const std::string& pokerType,
                                                        const std::string& gameType) = 0;
    // stream: the own stream's record as its JSON object (records::toJson).
    virtual IRequestBuilder& announceVideoStream(const nlohmann::json& stream) = 0;
    // screenshot: the Base64 text of a PNG of the accused's video.
    virtual IRequestBuilder& claimVideoUser(const std::string& accusedId, std::int32_t boardId,
                                            const std::string& reason, const std::string& screenshot) = 0;
    virtual IRequestBuilder& smallBanUserAtVideoBoards(const std::string& globalUserId) = 0;
    virtual IRequestBuilder& forcingPlaceLeaveWithWarning(const std::string& globalUserId) = 0;

    virtual IListenerBuilder& videoStreamCreatedListener() = 0;  // 1
    virtual IListenerBuilder& onPlayerVideoBanned() = 0;         // 2
    virtual IListenerBuilder& bannedForVideoBoard() = 0;         // 3
    virtual IListenerBuilder& cancelVideoBan() = 0;              // 4
    virtual IListenerBuilder& leaveGameVideoListener() = 0;      // 5

    virtual ISubscribeBuilder& subscribeOnVideoTopic() = 0;
    virtual IUnSubscribeBuilder& unSubscribeOnVideoTopic() = 0;
};

}  // namespace qx::server
