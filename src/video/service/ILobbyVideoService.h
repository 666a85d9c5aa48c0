#pragma once

#include <optional>
#include <string>

#include "video/service/StreamContract.h"

namespace qx::video {

class IStreamListener;

// The lobby video service as the webcam wall uses it.
class ILobbyVideoService {
public:
    virtual ~ILobbyVideoService() = default;
    virtual void openConnections() = 0;
    virtual void closeConnections() = 0;
    virtual void disposeConnections() = 0;
    // The record of a known stream, or none.
    virtual std::optional<StreamContract> getStreamAdditionalDataByName(const std::string& name) const = 0;
    virtual void playStreamByName(const std::string& name) = 0;
    virtual void stopStreamByName(const std::string& name) = 0;
    virtual void addStreamListener(IStreamListener* listener) = 0;
    virtual void removeStreamListener(IStreamListener* listener) = 0;
};

}  // namespace qx::video
