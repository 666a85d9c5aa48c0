/*
 * Carries one AMQP 0-9-1 session over a socket, from the protocol header to the close. Received
 * bytes go into decoder_, and onFrame() routes each whole frame to the connection's own methods on
 * channel 0 or to a registered Channel; a false return stops the reading loop. The broker leads
 * the handshake with start, tune and open-ok. Outgoing frames leave through write(), which stamps
 * lastSent_ for the heartbeat. Once opening has begun, failures and closes meet in end(), which
 * does its work once. Handlers may delete the connection, so callers touch nothing of it
 * afterwards.
 */
#include "platform/amqp/Connection.h"

#include <algorithm>
#include <stdexcept>

#include "platform/amqp/Wire.h"

namespace qx::amqp {

const char* toString(ConnectionError::Kind kind) {
    // There is no default case, so a compiler can warn about a new kind without a text; a value
    // outside the enum gets the general text below.
    switch (kind) {
        case ConnectionError::Kind::Socket:
            return "socket error";
        case ConnectionError::Kind::PeerClosed:
            return "connection lost";
        case ConnectionError::Kind::AccessRefused:
            return "access refused";
        case ConnectionError::Kind::ServerClosed:
            return "closed by the broker";
        case ConnectionError::Kind::HeartbeatTimeout:
            return "heartbeat missed";
        case ConnectionError::Kind::ProtocolError:
            return "protocol error";
        case ConnectionError::Kind::VersionMismatch:
            return "protocol version mismatch";
        case ConnectionError::Kind::HandshakeTimeout:
            return "handshake timed out";
    }
    return "connection error";
}

namespace {

constexpr const char* kMechanism = "AMQPLAIN";
// Before tune the broker may send at most frame-min-size; we allow more, since a
// start with many server properties is harmless, but still bound it.
constexpr std::uint32_t kPreTuneFrameLimit = 128 * 1024;

FieldTable clientProperties(const ConnectionParameters& parameters) {
    FieldTable capabilities;
    // A refused login then comes as connection.close 403 instead of a bare socket close.
    capabilities.set("authentication_failure_close", true);
    FieldTable properties;
    properties.set("product", parameters.product);
    properties.set("platform", "C++");
    properties.set("capabilities", std::move(capabilities));
    return properties;
}

// Encodes the login as field-table entries and returns the bytes as a string. The string is built
// from a range because the bytes are binary and may include zeros.
std::string amqplainResponse(const ConnectionParameters& parameters) {
    FieldTable login;
    login.set("LOGIN", parameters.login);
    login.set("PASSWORD", parameters.password);
    std::vector<std::uint8_t> bytes;
    wire::Writer w(bytes);
    codec::writeTableEntries(w, login);
    return std::string(bytes.begin(), bytes.end());
}

// Compares whole words of the space-separated list, since a plain substring search would find
// PLAIN inside AMQPLAIN. For "PLAIN AMQPLAIN" the first word is positions 0 to 5 and fails; the
// next starts at 6, find() gives npos, min() turns that into the length 14, and the word matches.
bool offers(const std::string& mechanisms, std::string_view wanted) {
    std::size_t pos = 0;
    while (pos < mechanisms.size()) {
        const std::size_t end = std::min(mechanisms.find(' ', pos), mechanisms.size());
        if (std::string_view(mechanisms).substr(pos, end - pos) == wanted) {
            return true;
        }
        pos = end + 1;
    }
    return false;
}

// Picks the reply code the broker is told when its bytes could not be decoded. Faults of the frame
// itself and unknown methods have codes of their own; the remaining ones count as syntax errors.
std::uint16_t replyCodeFor(CodecErrc code) {
    switch (code) {
        case CodecErrc::BadFrameEnd:
        case CodecErrc::UnknownFrameType:
        case CodecErrc::FrameTooLarge:
            return reply::kFrameError;
        case CodecErrc::UnknownMethod:
            return reply::kNotImplemented;
        default:
            return reply::kSyntaxError;
    }
}

// A short string on the wire holds at most 255 bytes and encoding a longer one throws, which would
// keep protocolError() from sending its close.
std::string shortText(std::string text) {
    if (text.size() > 255) {
        text.resize(255);
    }
    return text;
}

}  // namespace

Connection::Connection(runtime::IRuntime& runtime, std::unique_ptr<net::ITcpSocket> socket,
                       ConnectionParameters parameters)
    : runtime_(runtime),
      socket_(std::move(socket)),
      parameters_(std::move(parameters)),
      decoder_(kPreTuneFrameLimit) {}

// The flag is cleared first so that an end() still running higher up the stack, when a handler
// deletes the connection, does not raise failed_ on it. close() ends without notice, so no handler
// runs from here. Channels belong to their callers and may live on, so none may keep a pointer
// back.
Connection::~Connection() {
    *alive_ = false;
    close();
    for (auto& [id, channel] : channels_) {
        channel->connection_ = nullptr;
        channel->state_ = Channel::State::Closed;
    }
}

bool Connection::isSocketConnected() const {
    return state_ != State::Closed && socket_ && socket_->state() == net::ITcpSocket::State::Connected;
}

void Connection::open() {
    // close() also moves an idle connection to Closed, so one that was closed before it opened
    // cannot be opened later.
    if (state_ != State::Idle) {
        throw std::logic_error("amqp::Connection::open: a connection opens once");
    }
    state_ = State::Connecting;
    // All socket signals are connected before connectToHost(), so an event raised during that call
    // is not lost. The slots are kept so that end() can disconnect them.
    socketSlots_.push_back(
        socket_->connected().connect(sigc::mem_fun(*this, &Connection::onSocketConnected)));
    socketSlots_.push_back(socket_->received().connect(sigc::mem_fun(*this, &Connection::onSocketData)));
    socketSlots_.push_back(
        socket_->disconnected().connect(sigc::mem_fun(*this, &Connection::onSocketDisconnected)));
    socketSlots_.push_back(
        socket_->errorOccurred().connect(sigc::mem_fun(*this, &Connection::onSocketError)));
    // One timer covers both the connecting and the handshake, and open-ok clears it. A timeout of
    // 0 or less becomes 1 ms.
    handshakeTimer_ = runtime::ScopedTimer(
        runtime_, runtime_.setTimeout(std::max<std::int64_t>(parameters_.handshakeTimeoutMs, 1),
                                      [this] { onHandshakeTimeout(); }));
    socket_->connectToHost(parameters_.host, parameters_.port);
}

void Connection::onHandshakeTimeout() {
    handshakeTimer_ = runtime::ScopedTimer();
    if (state_ != State::Connecting && state_ != State::Handshake) {
        return;
    }
    // Read before end() moves the state to Closed, as the message depends on how far the opening
    // got.
    const bool connected = state_ == State::Handshake;
    socket_->abort();
    end(ConnectionError{ConnectionError::Kind::HandshakeTimeout,
                        std::string(connected ? "the broker did not complete the handshake"
                                              : "the broker did not accept the connection") +
                            " within " + std::to_string(parameters_.handshakeTimeoutMs) + " ms"},
        true);
}

void Connection::close() {
    if (state_ == State::Idle || state_ == State::Closed) {
        state_ = State::Closed;
        return;
    }
    if (state_ == State::Connecting || state_ == State::Handshake) {
        socket_->abort();  // no session to close yet: the socket just goes
    } else {
        // The close is sent while the state still lets write() through, and the socket is closed
        // without waiting for the broker's close-ok.
        sendMethod(0, method::ConnectionClose{reply::kSuccess, "Goodbye", 0, 0});
        socket_->close();
    }
    // Without notice, neither failed_ nor the channels' closed() is raised, because the client
    // asked for this itself.
    end(ConnectionError{}, false);
}

std::unique_ptr<Channel> Connection::openChannel() {
    if (state_ != State::Open) {
        throw std::logic_error("amqp::Connection::openChannel: the connection is not open");
    }
    // Channel 0 carries the connection's own methods, so 0 is no number to give out. Numbers are
    // not reused: with channel-max 2, once number 2 has been given out the next call throws, even
    // if channel 1 has been freed. onChannelFrame() relies on this to know retired numbers.
    if (nextChannel_ == 0 || nextChannel_ > channelMax_) {
        throw std::runtime_error("amqp::Connection::openChannel: channel-max " + std::to_string(channelMax_) +
                                 " reached");
    }
    const std::uint16_t id = nextChannel_++;
    std::unique_ptr<Channel> channel(new Channel(*this, id));
    // The map holds a plain pointer, and the caller owns the channel. The entry lasts until the
    // channel unregisters itself or end() clears the map, so a channel must not be destroyed
    // without one of these.
    channels_[id] = channel.get();
    sendMethod(id, method::ChannelOpen{});
    return channel;
}

void Connection::unregister(std::uint16_t channel) {
    channels_.erase(channel);
}

void Connection::onSocketConnected() {
    if (state_ != State::Connecting) {
        return;
    }
    state_ = State::Handshake;
    // Silence is counted from here, so the heartbeat has a starting point before the first byte
    // arrives. The protocol header is no frame, so it goes straight to the socket and past the
    // frame count in write().
    lastReceived_ = runtime_.millisecondsSinceStart();
    socket_->write(std::span<const std::uint8_t>(kProtocolHeader));
    lastSent_ = lastReceived_;
}

void Connection::onSocketData(std::span<const std::uint8_t> bytes) {
    if (state_ != State::Handshake && state_ != State::Open) {
        return;
    }
    lastReceived_ = runtime_.millisecondsSinceStart();
    decoder_.feed(bytes);
    if (!startReceived_) {
        // A broker that refuses our version answers with its own protocol header.
        const auto pending = decoder_.pending();
        // A frame starts with its type number, and none of AMQP's types equals 'A' (65), so this
        // letter can only begin a protocol header. With fewer bytes than a full header the check
        // waits for more. After connection.start the broker has accepted our version and the check
        // is skipped.
        if (!pending.empty() && pending[0] == 'A') {
            if (pending.size() < sizeof(kProtocolHeader)) {
                return;
            }
            std::string version;
            // Bytes 4 to 7 follow the letters AMQP. For 0, 0, 9 and 1 the loop builds "0-0-9-1".
            for (std::size_t i = 4; i < 8; ++i) {
                version += (i > 4 ? "-" : "") + std::to_string(pending[i]);
            }
            socket_->abort();
            end(ConnectionError{ConnectionError::Kind::VersionMismatch,
                                "the broker speaks AMQP " + version + ", not 0-9-1"},
                true);
            return;
        }
    }
    // A frame's handlers may delete this connection. The weak pointer is a local, so it can still
    // be asked when the members are gone.
    const std::weak_ptr<bool> alive = alive_;
    FrameView frame;
    for (;;) {
        const FrameDecoder::Status status = decoder_.next(frame);
        if (status == FrameDecoder::Status::NeedMore) {
            return;
        }
        if (status == FrameDecoder::Status::Error) {
            protocolError(replyCodeFor(decoder_.error().code), decoder_.error().message);
            return;
        }
        ++stats_.framesReceived;
        // The order of the tests matters: state_ may be read only once alive has shown that the
        // connection still exists. Frames left in the decoder after a close are not looked at.
        if (!onFrame(frame) || alive.expired() || state_ == State::Closed) {
            return;
        }
    }
}

bool Connection::onFrame(const FrameView& frame) {
    // onSocketData() has already stamped lastReceived_ for these bytes, so a heartbeat is only
    // checked and counted. It belongs on channel 0 and has no payload.
    if (frame.type == FrameType::Heartbeat) {
        if (frame.channel != 0 || !frame.payload.empty()) {
            protocolError(reply::kFrameError, "malformed heartbeat frame");
            return false;
        }
        ++stats_.heartbeatsReceived;
        return true;
    }
    if (frame.channel != 0) {
        return onChannelFrame(frame);
    }
    if (frame.type != FrameType::Method) {
        protocolError(reply::kUnexpectedFrame, "content frame on channel 0");
        return false;
    }
    if (auto error = decodeMethod(frame.payload, method_)) {
        protocolError(replyCodeFor(error->code), error->message);
        return false;
    }
    return onConnectionMethod(method_);
}

// Returns false once the connection has ended. The flags and the state enforce the order start,
// tune, open-ok, and each of these is accepted once.
bool Connection::onConnectionMethod(const Method& m) {
    if (const auto* start = std::get_if<method::ConnectionStart>(&m)) {
        if (startReceived_ || state_ != State::Handshake) {
            protocolError(reply::kCommandInvalid, "unexpected connection.start");
            return false;
        }
        startReceived_ = true;
        // connection.start names only a major and a minor number, so a 0-9-1 broker announces
        // itself as 0-9.
        if (start->versionMajor != 0 || start->versionMinor != 9) {
            socket_->abort();
            end(ConnectionError{ConnectionError::Kind::VersionMismatch,
                                "the broker speaks AMQP " + std::to_string(start->versionMajor) + "-" +
                                    std::to_string(start->versionMinor)},
                true);
            return false;
        }
        serverProperties_ = start->serverProperties;
        if (!offers(start->mechanisms, kMechanism)) {
            socket_->abort();
            end(ConnectionError{ConnectionError::Kind::AccessRefused,
                                "the broker offers no AMQPLAIN login (it offers \"" + start->mechanisms +
                                    "\")"},
                true);
            return false;
        }
        method::ConnectionStartOk ok;
        ok.clientProperties = clientProperties(parameters_);
        ok.mechanism = kMechanism;
        ok.response = amqplainResponse(parameters_);
        sendMethod(0, ok);
        return true;
    }
    if (const auto* tune = std::get_if<method::ConnectionTune>(&m)) {
        if (!startReceived_ || tuneReceived_ || state_ != State::Handshake) {
            protocolError(reply::kCommandInvalid, "unexpected connection.tune");
            return false;
        }
        tuneReceived_ = true;
        // Channel-max and frame-max stand as proposed; 0 channel-max means the protocol's
        // limit. The heartbeat is ours when the broker proposes none, else the smaller.
        channelMax_ = tune->channelMax == 0 ? 65535 : tune->channelMax;
        frameMax_ = tune->frameMax;
        // With 60 from the broker and 30 of ours the result is 30; with 0 from the broker it is 30
        // as well. If ours is 0 the result is 0 and no heartbeat timer is set.
        heartbeat_ = tune->heartbeat == 0 ? parameters_.heartbeatSeconds
                                          : std::min(tune->heartbeat, parameters_.heartbeatSeconds);
        // A frame-max of 0 means no limit. Other values below the protocol's minimum are refused
        // before they are used, which also keeps the subtraction in encodeContent() from wrapping
        // round.
        if (frameMax_ != 0 && frameMax_ < kFrameMinSize) {
            protocolError(reply::kSyntaxError,
                          "frame-max " + std::to_string(frameMax_) + " below the minimum");
            return false;
        }
        // The broker gets its own channel-max back, so a proposed 0 is answered with 0 and not
        // with the 65535 used here. tune-ok must go out before connection.open.
        sendMethod(0, method::ConnectionTuneOk{tune->channelMax, tune->frameMax, heartbeat_});
        decoder_.setMaxFrameSize(frameMax_);
        sendMethod(0, method::ConnectionOpen{parameters_.virtualHost, "", false});
        if (heartbeat_ > 0) {
            armHeartbeat();
        }
        return true;
    }
    if (std::holds_alternative<method::ConnectionOpenOk>(m)) {
        if (!tuneReceived_ || state_ != State::Handshake) {
            protocolError(reply::kCommandInvalid, "unexpected connection.open-ok");
            return false;
        }
        // The state changes before opened_ is raised so that a handler can call openChannel() at
        // once. Clearing the timer first keeps a late timeout away from a working connection.
        state_ = State::Open;
        handshakeTimer_.clear();
        opened_.emit();
        return true;
    }
    if (const auto* close = std::get_if<method::ConnectionClose>(&m)) {
        // The answer must go out before the socket closes and before end() sets Closed, after
        // which write() drops everything. The error holds its own copy of the text, because
        // handlers may free this connection and method_ with it.
        sendMethod(0, method::ConnectionCloseOk{});
        socket_->close();
        const auto kind = close->replyCode == reply::kAccessRefused ? ConnectionError::Kind::AccessRefused
                                                                    : ConnectionError::Kind::ServerClosed;
        end(ConnectionError{kind, close->replyText, close->replyCode, close->classId, close->methodId}, true);
        return false;
    }
    // These need no answer and change nothing here.
    if (std::holds_alternative<method::ConnectionBlocked>(m) ||
        std::holds_alternative<method::ConnectionUnblocked>(m) ||
        std::holds_alternative<method::ConnectionCloseOk>(m)) {
        return true;
    }
    // The offending method's ids go along and end up in both the close sent to the broker and the
    // error reported to the client.
    protocolError(reply::kCommandInvalid,
                  std::string("unexpected ") + methodName(methodId(m)) + " on channel 0", methodId(m));
    return false;
}

bool Connection::onChannelFrame(const FrameView& frame) {
    if (state_ != State::Open) {
        protocolError(reply::kChannelError,
                      "frame on channel " + std::to_string(frame.channel) + " before the connection is open");
        return false;
    }
    const auto it = channels_.find(frame.channel);
    if (it == channels_.end()) {
        // Numbers below nextChannel_ were given out once and have been retired, so late frames for
        // them are normal. With nextChannel_ at 4 and channel 2 gone, a frame on 2 is tolerated
        // but one on 4 ends the connection.
        if (frame.channel >= nextChannel_) {
            protocolError(reply::kChannelError,
                          "frame on channel " + std::to_string(frame.channel) + ", which was never opened");
            return false;
        }
        // A channel we let go of: answer a close, drop the rest.
        if (frame.type == FrameType::Method && !decodeMethod(frame.payload, method_) &&
            std::holds_alternative<method::ChannelClose>(method_)) {
            sendMethod(frame.channel, method::ChannelCloseOk{});
        }
        return true;
    }
    Channel& channel = *it->second;
    // Held by value because the channel may be destroyed inside the calls below.
    std::optional<Channel::Fault> fault;
    switch (frame.type) {
        case FrameType::Method:
            if (auto error = decodeMethod(frame.payload, method_)) {
                protocolError(replyCodeFor(error->code), error->message);
                return false;
            }
            fault = channel.onMethod(method_);
            break;
        case FrameType::Header: {
            // Into the message the channel puts together when it awaits one; a header out
            // of place is read aside, so a malformed one is told as such first.
            BasicProperties* into = channel.headerTarget();
            std::uint64_t bodySize = 0;
            if (auto error = decodeContentHeader(frame.payload, bodySize, into ? *into : headerAside_)) {
                protocolError(replyCodeFor(error->code), error->message);
                return false;
            }
            fault = channel.onHeader(bodySize);
            break;
        }
        case FrameType::Body:
            fault = channel.onBody(frame.payload);
            break;
        // onFrame() has already dealt with heartbeats, so this case only completes the switch.
        case FrameType::Heartbeat:
            break;
    }
    // The channel reports a fault only before it has run a callback, so the connection still
    // exists here. With no fault it may be gone, and the path then returns without touching a
    // member.
    if (fault) {
        protocolError(fault->code, fault->text);
        return false;
    }
    return true;
}

void Connection::onSocketDisconnected() {
    // Read before end() sets Closed; it only picks the wording. If the connection has already
    // ended, end() ignores this call.
    const bool handshake = state_ == State::Connecting || state_ == State::Handshake;
    end(ConnectionError{ConnectionError::Kind::PeerClosed,
                        handshake ? "the broker closed the connection during the handshake"
                                  : "connection lost"},
        true);
}

void Connection::onSocketError(const net::SocketError& error) {
    socket_->abort();
    ConnectionError failure{ConnectionError::Kind::Socket, error.message};
    failure.socketError = error;
    end(failure, true);
}

// One one-shot timer, set for whichever comes first: our next heartbeat or the end of
// two silent intervals. Traffic only moves the stamps; the timer, when it fires early,
// sets itself again, so nothing per frame touches a timer.
void Connection::armHeartbeat() {
    const std::int64_t now = runtime_.millisecondsSinceStart();
    const std::int64_t interval = std::int64_t{heartbeat_} * 1000;
    // With a heartbeat of 30 s, a last send at 100000 ms and a last receive at 90000 ms, the
    // candidates are 115000 and 150000, so at 100000 the timer is set for 15000 ms. Sending at
    // half the interval leaves the broker room for a late frame. A moment already past becomes 1
    // ms.
    const std::int64_t next = std::min(lastSent_ + interval / 2, lastReceived_ + 2 * interval);
    heartbeatTimer_ = runtime::ScopedTimer(
        runtime_, runtime_.setTimeout(std::max<std::int64_t>(next - now, 1), [this] { onHeartbeatTick(); }));
}

void Connection::onHeartbeatTick() {
    heartbeatTimer_ = runtime::ScopedTimer();
    const std::int64_t now = runtime_.millisecondsSinceStart();
    const std::int64_t interval = std::int64_t{heartbeat_} * 1000;
    // Silence is tested first, and the early return leaves no new timer, since end() may have led
    // to this connection being deleted.
    if (now - lastReceived_ >= 2 * interval) {
        socket_->abort();
        end(ConnectionError{ConnectionError::Kind::HeartbeatTimeout,
                            "nothing from the broker for " + std::to_string((now - lastReceived_) / 1000) +
                                " s"},
            true);
        return;
    }
    // If a frame left at 110000 ms and the timer fires at 115000 with a 30 s heartbeat, only 5000
    // of 15000 ms have passed, so nothing is sent and the timer is set again for 125000.
    if (now - lastSent_ >= interval / 2) {
        out_.clear();
        appendFrame(out_, FrameType::Heartbeat, 0, {});
        write(out_);
        ++stats_.heartbeatsSent;
    }
    armHeartbeat();
}

namespace {

// One frame written in place by encode(out); a throw leaves out as it was.
template <class Encode>
void encodeFrame(std::vector<std::uint8_t>& out, FrameType type, std::uint16_t channel, Encode encode) {
    // start marks where this frame begins in out, which may already hold earlier frames of the
    // same message; a failure cuts back to there and leaves those alone.
    const std::size_t start = beginFrame(out, type, channel);
    try {
        encode(out);
    } catch (...) {
        out.resize(start);
        throw;
    }
    finishFrame(out, start);
}

}  // namespace

void Connection::encodeMethodFrame(std::vector<std::uint8_t>& out, std::uint16_t channel, const Method& m) {
    encodeFrame(out, FrameType::Method, channel, [&m](auto& bytes) { encodeMethod(bytes, m); });
}

void Connection::encodePublishFrame(std::vector<std::uint8_t>& out, std::uint16_t channel,
                                    std::string_view exchange, std::string_view routingKey, bool mandatory,
                                    bool immediate) {
    encodeFrame(out, FrameType::Method, channel,
                [&](auto& bytes) { encodeBasicPublish(bytes, exchange, routingKey, mandatory, immediate); });
}

void Connection::encodeContent(std::vector<std::uint8_t>& out, std::uint16_t channel,
                               const BasicProperties& properties, std::string_view body) {
    encodeFrame(out, FrameType::Header, channel, [&](auto& bytes) {
        encodeContentHeader(bytes, ContentHeader::kBasicClass, body.size(), properties);
    });
    // With frame-max 4096 and AMQP's 8 bytes of framing a chunk is 4088 bytes, so a body of 10000
    // goes out as 4088, 4088 and 1824. With no limit the whole body is one frame. An empty body
    // skips the loop and sends the header alone.
    const std::size_t chunk =
        frameMax_ == 0 ? std::max<std::size_t>(body.size(), 1) : frameMax_ - kFrameOverhead;
    const auto* data = reinterpret_cast<const std::uint8_t*>(body.data());
    for (std::size_t offset = 0; offset < body.size(); offset += chunk) {
        const std::size_t n = std::min(chunk, body.size() - offset);
        appendFrame(out, FrameType::Body, channel, std::span<const std::uint8_t>(data + offset, n));
    }
}

void Connection::sendMethod(std::uint16_t channel, const Method& m) {
    // out_ is shared with basicPublish() and the heartbeat, so its former content is lost here. If
    // encoding throws, nothing has been written.
    out_.clear();
    encodeMethodFrame(out_, channel, m);
    write(out_);
}

void Connection::write(const std::vector<std::uint8_t>& bytes) {
    // Frames for a closed connection or an unconnected socket are dropped silently, so callers
    // need not test for it, and lastSent_ moves only when something was handed to the socket.
    if (!isSocketConnected()) {
        return;
    }
    socket_->write(bytes);
    lastSent_ = runtime_.millisecondsSinceStart();
    ++stats_.framesSent;
}

void Connection::protocolError(std::uint16_t code, const std::string& text, MethodId method) {
    if (state_ == State::Closed) {
        return;
    }
    // Sent and closed before end(), because write() drops frames once the state is Closed. The
    // broker gets the text cut to 255 bytes, while the client gets it in full.
    sendMethod(0, method::ConnectionClose{code, shortText(text), method.classId, method.methodId});
    socket_->close();
    end(ConnectionError{ConnectionError::Kind::ProtocolError, text, code, method.classId, method.methodId},
        true);
}

void Connection::end(const ConnectionError& error, bool notify) {
    if (state_ == State::Closed) {
        return;
    }
    // Set before any handler runs, so a close() or a second failure raised from one returns at
    // once.
    state_ = State::Closed;
    handshakeTimer_.clear();
    heartbeatTimer_.clear();
    // Later socket events must not reach a connection that has ended or been deleted.
    for (auto& slot : socketSlots_) {
        slot.disconnect();
    }
    socketSlots_.clear();

    // Handlers may free channels and this connection; each call is guarded.
    std::vector<std::pair<Channel*, std::weak_ptr<bool>>> channels;
    // A copy is walked because handlers may destroy channels, and the guard is taken with each
    // pointer while all of them are known to exist.
    channels.reserve(channels_.size());
    for (auto& [id, channel] : channels_) {
        channels.emplace_back(channel, channel->alive_);
    }
    channels_.clear();
    // All back pointers are cleared before the first handler runs. If that handler deletes the
    // connection, the other channels can still be used or destroyed without reaching into it.
    for (auto& [channel, alive] : channels) {
        channel->connection_ = nullptr;
    }
    const ChannelCloseInfo info{ChannelCloseInfo::Initiator::Connection, error.replyCode, error.message,
                                error.classId, error.methodId};
    const std::weak_ptr<bool> self = alive_;
    for (auto& [channel, alive] : channels) {
        // If the handler of one channel frees another, the guard of the freed one has expired and
        // it is skipped. The flag also rules out a channel whose destructor is still running.
        if (!alive.expired() && *alive.lock()) {
            channel->onConnectionEnded(notify ? &info : nullptr);
        }
    }
    // The channels hear of the end first, and one of their handlers may have deleted this
    // connection, so its own guard is tested before failed_ is touched.
    if (notify && !self.expired() && *self.lock()) {
        failed_.emit(error);
    }
}

}  // namespace qx::amqp
