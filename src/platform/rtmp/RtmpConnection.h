#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/net/ITcpSocket.h"
#include "platform/rtmp/Amf0.h"
#include "platform/rtmp/Chunk.h"
#include "platform/rtmp/Handshake.h"
#include "platform/runtime/IRuntime.h"

namespace qx::rtmp {

class RtmpStream;

using Arguments = std::vector<Amf0Value>;

// An error report of a connection: "ioError", "securityError" or "asyncError".
struct ErrorReport {
    std::string type;
    std::string text;
    int errorId = 0;
};

// The reply pair of a call: a result ("_result") or a failure record ("_error").
struct Responder {
    std::function<void(const Amf0Value&)> result;
    std::function<void(const Amf0Value&)> status;
};

// One RTMP client connection on the runtime's loop: handshake, the connect command,
// calls both ways and the message streams of its RtmpStreams. Status records (with
// their "code") and error reports are delivered on later turns of the loop, never
// inside the call that caused them, so a listener may close or destroy the
// connection; nothing is delivered after close() or destruction.
//
// Codes it reports itself: "NetConnection.Connect.Success" (with the server's whole
// information record), "NetConnection.Connect.Failed" (no socket, or no answer to
// connect within the handshake time), "NetConnection.Connect.Closed" (a loss after
// the server answered connect). A peer that breaks the protocol gets an "asyncError"
// report and the connection ends as a loss.
class RtmpConnection : public sigc::trackable {
public:
    struct Options {
        std::int64_t handshakeTimeoutMs = 10'000;
        std::uint32_t outChunkSize = 4096;
        std::uint32_t windowAckSize = 2'500'000;
    };

    RtmpConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets);
    RtmpConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets, Options options);
    ~RtmpConnection();
    RtmpConnection(const RtmpConnection&) = delete;
    RtmpConnection& operator=(const RtmpConnection&) = delete;

    // Throws std::invalid_argument for an address that is not rtmp://host[:port]/app
    // and std::logic_error when already connecting or connected.
    void connect(const std::string& url);
    // Ends the connection; nothing more is reported. The streams stay usable objects
    // but send nothing until they are used on a new connection.
    void close();
    // From the success of connect until the connection ends.
    bool connected() const { return state_ == State::Connected; }
    const std::string& url() const { return url_; }

    // A call of a server operation. Throws std::logic_error unless connected.
    void call(const std::string& command, Responder responder, Arguments arguments);
    // The receiver of a call the server makes by name; calls without a receiver are
    // dropped.
    void setClientHandler(const std::string& name, std::function<void(const Arguments&)> handler);

    sigc::signal<void(const Amf0Value&)>& status() { return status_; }
    sigc::signal<void(const ErrorReport&)>& error() { return error_; }

    std::uint64_t bytesReceived() const { return bytesReceived_; }

    // Limits on what the peer may send.
    static constexpr std::size_t kMaxPendingCalls = 1024;

private:
    friend class RtmpStream;
    enum class State { Idle, Socket, Handshake, Connecting, Connected, Ended };

    void onSocketConnected();
    void onSocketData(std::span<const std::uint8_t> bytes);
    void onSocketGone();
    void onHandshakeTimeout();
    void readChunks(std::span<const std::uint8_t> bytes);
    // False when the message ended the connection.
    bool onMessage(Message& message);
    bool onCommand(std::uint32_t streamId, Arguments& args);
    void onData(std::uint32_t streamId, Arguments& args);
    void protocolViolation(const std::string& text);
    // The connection ends without close(): reports the code, then drops the socket.
    void lost(std::string_view code, const std::string& description);
    void teardown();

    void sendCommand(std::uint32_t chunkStream, std::uint32_t streamId, const Arguments& args);
    void sendMessage(std::uint32_t chunkStream, MessageType type, std::uint32_t timestamp,
                     std::uint32_t streamId, std::span<const std::uint8_t> payload);
    void sendControl(MessageType type, std::uint32_t value);
    // Runs fn on a later turn, unless the connection is gone or closed by then.
    void deliver(std::function<void()> fn);
    void deliverStatus(Amf0Value info);

    // For streams.
    void attach(RtmpStream* stream);
    void detach(RtmpStream* stream);
    void bindStreamId(RtmpStream* stream, std::uint32_t id);
    void unbindStreamId(std::uint32_t id);

    runtime::IRuntime& runtime_;
    net::ITcpSocketFactory& sockets_;
    Options options_;
    State state_ = State::Idle;
    std::string url_;
    std::string app_;
    std::unique_ptr<net::ITcpSocket> socket_;
    std::vector<sigc::connection> socketSlots_;
    ClientHandshake handshake_;
    ChunkDecoder decoder_;
    bool answered_ = false;
    double nextTransaction_ = 2;  // 1 is connect's
    std::map<double, Responder> pending_;
    std::map<std::string, std::function<void(const Arguments&)>> clientHandlers_;
    std::set<RtmpStream*> streams_;
    std::map<std::uint32_t, RtmpStream*> streamIds_;
    runtime::ScopedTimer handshakeTimer_;
    std::uint64_t bytesReceived_ = 0;
    std::uint64_t lastAck_ = 0;
    std::uint32_t peerWindow_ = 0;
    std::uint64_t epoch_ = 0;  // changes at every connect and close
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::uint8_t> out_;

    sigc::signal<void(const Amf0Value&)> status_;
    sigc::signal<void(const ErrorReport&)> error_;
};

}  // namespace qx::rtmp
