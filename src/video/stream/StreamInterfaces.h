#pragma once

#include <string>

#include "core/events/EventData.h"
#include "platform/rtmp/Amf0.h"

namespace qx::video {

class VideoStream;
class IRuntimeConnection;

// What a stream needs of its connection.
class IStreamConnection {
public:
    virtual ~IStreamConnection() = default;
    // While the runtime connection exists and reports itself connected.
    virtual bool connected() const = 0;
    // Throws "Net connection must be non null" without a runtime connection.
    virtual IRuntimeConnection& runtimeConnection() const = 0;
};

// The stream life as the connection relays it.
class IStreamListener {
public:
    virtual ~IStreamListener() = default;
    virtual void streamAddedHandler(VideoStream& stream) = 0;
    virtual void streamPlayStartingHandler(VideoStream& stream) = 0;
    virtual void streamPlayHandler(VideoStream& stream) = 0;
    virtual void streamStopHandler(VideoStream& stream) = 0;
    virtual void streamErrorHandler(VideoStream& stream, const EventData& data) = 0;
    virtual void streamRemoveHandler(int index, const std::string& name) = 0;
};

// The published stream's troubles.
class IPublishStreamListener {
public:
    virtual ~IPublishStreamListener() = default;
    virtual void cameraActivityProblemHandler(VideoStream& stream) = 0;
    virtual void streamBadNameErrorHandler(VideoStream& stream, const rtmp::Amf0Value& info) = 0;
};

class IStreamGuards {
public:
    virtual ~IStreamGuards() = default;
    // Whether this idle stream may play now.
    virtual bool streamPlayGuard(VideoStream& stream) = 0;
};

class VideoConnection;

class IVideoConnectionListener {
public:
    virtual ~IVideoConnectionListener() = default;
    virtual void onConnectionSuccessHandler(VideoConnection& connection) = 0;
    virtual void onConnectionClosedHandler(VideoConnection& connection) = 0;
    virtual void onConnectionFailedHandler(VideoConnection& connection) = 0;
};

}  // namespace qx::video
