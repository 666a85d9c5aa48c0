#pragma once

#include <sigc++/signal.h>
#include <sigc++/trackable.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/amqp/Channel.h"
#include "platform/amqp/Frame.h"
#include "platform/amqp/Methods.h"
#include "platform/amqp/Types.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"

namespace qx::amqp {

// An AMQP 0-9-1 client connection on one socket and the runtime's loop. It logs in
// with AMQPLAIN, accepts the broker's channel-max and frame-max as they are proposed,
// asks for the smaller of the broker's heartbeat and its own (its own when the broker
// proposes none), sends and watches heartbeats, and multiplexes channels. It never
// blocks: every step follows a socket event or a timer.
//
// Opening is bounded: no open-ok within the handshake time-out fails the attempt. With
// heartbeats on, silence from the broker for two heartbeat intervals counts as lost,
// measured from the last bytes received.
//
// Anything the broker sends that breaks the protocol (a malformed or oversized frame,
// a method out of place) closes the connection with the fitting reply code and a
// ConnectionError::ProtocolError.
class Connection : public sigc::trackable {
public:
    enum class State { Idle, Connecting, Handshake, Open, Closed };

    struct Stats {
        std::uint64_t framesReceived = 0;
        std::uint64_t framesSent = 0;
        std::uint64_t heartbeatsReceived = 0;
        std::uint64_t heartbeatsSent = 0;
    };

    Connection(runtime::IRuntime& runtime, std::unique_ptr<net::ITcpSocket> socket,
               ConnectionParameters parameters);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Connects the socket and runs the handshake; opened() or failed() follows.
    void open();
    // Once open: connection.close with code 200, then the socket closes without waiting
    // for close-ok. Before that the socket is dropped at once. Nothing is reported after
    // this call, neither here nor on channels.
    void close();

    State state() const { return state_; }
    bool isOpen() const { return state_ == State::Open; }
    // Whether the socket of this connection is up (already during the handshake).
    bool isSocketConnected() const;

    // The channel numbers count up from 1 and are not reused. Throws std::logic_error
    // when the connection is not open and std::runtime_error past channel-max.
    std::unique_ptr<Channel> openChannel();

    sigc::signal<void()>& opened() { return opened_; }
    // Once, when the connection ends without close(): lost, refused, timed out.
    sigc::signal<void(const ConnectionError&)>& failed() { return failed_; }

    std::uint16_t heartbeatSeconds() const { return heartbeat_; }
    std::uint16_t channelMax() const { return channelMax_; }
    std::uint32_t frameMax() const { return frameMax_; }
    const FieldTable& serverProperties() const { return serverProperties_; }
    const ConnectionParameters& parameters() const { return parameters_; }
    const Stats& stats() const { return stats_; }

private:
    friend class Channel;

    void onSocketConnected();
    void onSocketData(std::span<const std::uint8_t> bytes);
    void onSocketDisconnected();
    void onSocketError(const net::SocketError& error);
    void onHeartbeatTick();
    void armHeartbeat();
    void onHandshakeTimeout();

    // Returns false when the frame ended the connection.
    bool onFrame(const FrameView& frame);
    bool onConnectionMethod(const Method& m);
    bool onChannelFrame(const FrameView& frame);

    void sendMethod(std::uint16_t channel, const Method& m);
    void write(const std::vector<std::uint8_t>& bytes);
    void encodeMethodFrame(std::vector<std::uint8_t>& out, std::uint16_t channel, const Method& m);
    void encodePublishFrame(std::vector<std::uint8_t>& out, std::uint16_t channel, std::string_view exchange,
                            std::string_view routingKey, bool mandatory, bool immediate);
    void encodeContent(std::vector<std::uint8_t>& out, std::uint16_t channel,
                       const BasicProperties& properties, std::string_view body);

    // Our own close for a protocol error: connection.close with the code, then the
    // socket, then failed().
    void protocolError(std::uint16_t code, const std::string& text, MethodId method = {});
    // Ends the connection: stops timers, drops the socket's signals, tells channels
    // and, when notify, raises failed().
    void end(const ConnectionError& error, bool notify);
    void unregister(std::uint16_t channel);

    runtime::IRuntime& runtime_;
    std::unique_ptr<net::ITcpSocket> socket_;
    ConnectionParameters parameters_;
    State state_ = State::Idle;
    FrameDecoder decoder_;
    // What frames decode into, kept so their storage serves the next frames.
    Method method_;
    BasicProperties headerAside_;
    bool startReceived_ = false;
    bool tuneReceived_ = false;

    std::uint16_t heartbeat_ = 0;
    std::uint16_t channelMax_ = 0;
    std::uint32_t frameMax_ = 0;
    FieldTable serverProperties_;

    std::map<std::uint16_t, Channel*> channels_;
    std::uint16_t nextChannel_ = 1;

    runtime::ScopedTimer handshakeTimer_;
    runtime::ScopedTimer heartbeatTimer_;
    std::int64_t lastReceived_ = 0;
    std::int64_t lastSent_ = 0;

    std::vector<std::uint8_t> out_;
    Stats stats_;
    std::vector<sigc::connection> socketSlots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    sigc::signal<void()> opened_;
    sigc::signal<void(const ConnectionError&)> failed_;
};

}  // namespace qx::amqp
