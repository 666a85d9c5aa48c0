/*
 * Finds live streams by seat, table, list of tables or game type, announces the user's own stream,
 * and carries complaints and video bans. Requests go out through request builders, while new
 * streams and ban changes come back as pushes 1 to 5. The video topic has its own subscribe and
 * unsubscribe pair, separate from the listeners, and it takes no table id, so a subscription is
 * not limited to one table.
 */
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
    // The seat comes before the table id; both are 32-bit integers, so swapping them compiles and
    // asks for a different seat.
    virtual RequestBuilder getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId) = 0;
    virtual RequestBuilder getStreamByTableId(std::int32_t gameTableId) = 0;
    virtual RequestBuilder getAllActiveStreams() = 0;
    // Takes the table ids as a vector, so several tables fit in one request.
    virtual RequestBuilder getRandomStreamsByTables(const std::vector<std::int32_t>& boards) = 0;
    virtual RequestBuilder getRandomStreamsByGameType(const std::string& pokerType,
                                                      const std::string& gameType) = 0;
    // stream: the own stream's record as its JSON object (records::toJson).
    virtual RequestBuilder announceVideoStream(const nlohmann::json& stream) = 0;
    // screenshot: the Base64 text of a PNG of the accused's video.
    virtual RequestBuilder claimVideoUser(const std::string& accusedId, std::int32_t boardId,
                                          const std::string& reason, const std::string& screenshot) = 0;
    virtual RequestBuilder smallBanUserAtVideoBoards(const std::string& globalUserId) = 0;
    virtual RequestBuilder forcingPlaceLeaveWithWarning(const std::string& globalUserId) = 0;

    virtual ListenerBuilder videoStreamCreatedListener() = 0;  // 1
    virtual ListenerBuilder onPlayerVideoBanned() = 0;         // 2
    virtual ListenerBuilder bannedForVideoBoard() = 0;         // 3
    virtual ListenerBuilder cancelVideoBan() = 0;              // 4
    virtual ListenerBuilder leaveGameVideoListener() = 0;      // 5

    virtual SubscribeBuilder subscribeOnVideoTopic() = 0;
    virtual UnSubscribeBuilder unSubscribeOnVideoTopic() = 0;
};

}  // namespace qx::server
