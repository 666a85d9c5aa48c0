#pragma once

#include <string_view>

namespace qx::rtmp {

// The status codes of connections and streams. One table serves the live video and
// the promotional video player (which alone meets the unpause notice).
struct NetStatusCode {
    static constexpr std::string_view NS_BUFFER_EMPTY = "NetStream.Buffer.Empty";
    static constexpr std::string_view NS_BUFFER_FULL = "NetStream.Buffer.Full";
    static constexpr std::string_view NS_BUFFER_FLUSH = "NetStream.Buffer.Flush";
    static constexpr std::string_view NS_FAILED = "NetStream.Failed";
    static constexpr std::string_view NS_PUBLISH_START = "NetStream.Publish.Start";
    static constexpr std::string_view NS_PUBLISH_BADNAME = "NetStream.Publish.BadName";
    static constexpr std::string_view NS_PUBLISH_IDLE = "NetStream.Publish.Idle";
    static constexpr std::string_view NS_UNPUBLISH_SUCCESS = "NetStream.Unpublish.Success";
    static constexpr std::string_view NS_PLAY_START = "NetStream.Play.Start";
    static constexpr std::string_view NS_PLAY_STOP = "NetStream.Play.Stop";
    static constexpr std::string_view NS_PLAY_FAILED = "NetStream.Play.Failed";
    static constexpr std::string_view NS_PLAY_STREAM_NOT_FOUND = "NetStream.Play.StreamNotFound";
    static constexpr std::string_view NS_PLAY_RESET = "NetStream.Play.Reset";
    static constexpr std::string_view NS_PLAY_PUBLISHNOTIFY = "NetStream.Play.PublishNotify";
    static constexpr std::string_view NS_PLAY_UNPUBLISHNOTIFY = "NetStream.Play.UnpublishNotify";
    static constexpr std::string_view NS_PLAY_INSUFFICIENTBW = "NetStream.Play.InsufficientBW";
    static constexpr std::string_view NS_PLAY_FILESTRUCTUREINVALID = "NetStream.Play.FileStructureInvalid";
    static constexpr std::string_view NS_PLAY_NOSUPPORTEDTRACKFOUND = "NetStream.Play.NoSupportedTrackFound";
    static constexpr std::string_view NS_PLAY_TRANSITION = "NetStream.Play.Transition";
    static constexpr std::string_view NS_PAUSE_NOTIFY = "NetStream.Pause.Notify";
    static constexpr std::string_view NS_UNPAUSE_NOTIFY = "NetStream.Unpause.Notify";
    static constexpr std::string_view NS_RECORD_START = "NetStream.Record.Start";
    static constexpr std::string_view NS_RECORD_NOACCESS = "NetStream.Record.NoAccess";
    static constexpr std::string_view NS_RECORD_STOP = "NetStream.Record.Stop";
    static constexpr std::string_view NS_RECORD_FAILED = "NetStream.Record.Failed";
    static constexpr std::string_view NS_SEEK_FAILED = "NetStream.Seek.Failed";
    static constexpr std::string_view NS_SEEK_INVALIDTIME = "NetStream.Seek.InvalidTime";
    static constexpr std::string_view NS_SEEK_NOTIFY = "NetStream.Seek.Notify";
    static constexpr std::string_view NS_VIDEO_DIMENSION_CHANGE = "NetStream.Video.DimensionChange";
    static constexpr std::string_view NC_CALL_BADVERSION = "NetConnection.Call.BadVersion";
    static constexpr std::string_view NC_CALL_FAILED = "NetConnection.Call.Failed";
    static constexpr std::string_view NC_CALL_PROHIBITED = "NetConnection.Call.Prohibited";
    static constexpr std::string_view NC_CONNECT_CLOSED = "NetConnection.Connect.Closed";
    static constexpr std::string_view NC_CONNECT_FAILED = "NetConnection.Connect.Failed";
    static constexpr std::string_view NC_CONNECT_SUCCESS = "NetConnection.Connect.Success";
    static constexpr std::string_view NC_CONNECT_REJECTED = "NetConnection.Connect.Rejected";
    static constexpr std::string_view NS_CONNECT_CLOSED = "NetStream.Connect.Closed";
    static constexpr std::string_view NS_CONNECT_FAILED = "NetStream.Connect.Failed";
    static constexpr std::string_view NS_CONNECT_SUCCESS = "NetStream.Connect.Success";
    static constexpr std::string_view NC_CONNECT_APPSHUTDOWN = "NetConnection.Connect.AppShutdown";
    static constexpr std::string_view NC_CONNECT_INVALIDAPP = "NetConnection.Connect.InvalidApp";
    static constexpr std::string_view SO_FLUSH_SUCCESS = "SharedObject.Flush.Success";
    static constexpr std::string_view SO_FLUSH_FAILED = "SharedObject.Flush.Failed";
    static constexpr std::string_view SO_BADPERSISTENCE = "SharedObject.BadPersistence";
    static constexpr std::string_view SO_URIMISMATCH = "SharedObject.UriMismatch";
};

}  // namespace qx::rtmp
