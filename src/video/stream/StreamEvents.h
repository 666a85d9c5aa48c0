/*
 * Defines a media error record and the two event types for streams and connections, each with the
 * strings that name its events. An event's details travel in the data of its base class, and
 * clone() keeps the concrete type.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/events/DataEvent.h"

namespace qx::video {

// A media failure: the text that tells the cause and, for the runtime's error
// reports, its error id.
struct MediaError {
    std::string message;
    // Stays 0 for a failure that comes without an id.
    int errorId = 0;
    std::string toString() const { return message; }
};

class StreamEvent : public DataEvent {
public:
    static constexpr std::string_view STREAM_PLAY_STARTING = "stream_play_starting";
    // Raised once pictures arrive or the camera proves to deliver, not when play() is called.
    static constexpr std::string_view STREAM_PLAY = "stream_play";
    static constexpr std::string_view STREAM_STOP = "stream_stop";
    // PlayStream attaches an object whose code entry tells the cause.
    static constexpr std::string_view STREAM_ERROR = "stream_error";
    static constexpr std::string_view STREAM_DISPOSE = "stream_dispose";
    static constexpr std::string_view CAMERA_ACTIVITY_PROBLEM = "camera_activity_problem";
    static constexpr std::string_view STREAM_BAD_NAME_ERROR = "stream_bad_name_error";
    static constexpr std::string_view INVALID_STREAM_DATA = "invalid_stream_data";

    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<StreamEvent>(); }
};

class VideoConnectionEvent : public DataEvent {
public:
    static constexpr std::string_view CONNECTION_SUCCESS = "connection_success";
    static constexpr std::string_view CONNECTION_CLOSED = "connection_closed";
    static constexpr std::string_view CONNECTION_FAILED = "connection_failed";

    using DataEvent::DataEvent;
    std::unique_ptr<events::Event> clone() const override { return cloneAs<VideoConnectionEvent>(); }
};

}  // namespace qx::video
