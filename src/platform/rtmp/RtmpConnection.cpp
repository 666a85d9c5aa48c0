#include "platform/rtmp/RtmpConnection.h"

#include <cmath>
#include <stdexcept>

#include "platform/rtmp/NetStatusCode.h"
#include "platform/rtmp/RtmpStream.h"
#include "platform/rtmp/RtmpUrl.h"

namespace qx::rtmp {

namespace {
constexpr std::uint32_t kControlChunkStream = 2;
constexpr std::uint32_t kCommandChunkStream = 3;
constexpr double kConnectTransaction = 1;
constexpr std::uint16_t kPingRequest = 6;
constexpr std::uint16_t kPingResponse = 7;

Amf0Value statusRecord(std::string_view code, const std::string& description) {
    const bool error = code != NetStatusCode::NC_CONNECT_SUCCESS;
    return Amf0Value::object({{"level", Amf0Value::string(error ? "error" : "status")},
                              {"code", Amf0Value::string(std::string(code))},
                              {"description", Amf0Value::string(description)}});
}

// The value after the command name, transaction id and command object.
Amf0Value argumentAfterCommandObject(const Arguments& args) {
    return args.size() > 3 ? args[3] : Amf0Value();
}
}  // namespace

RtmpConnection::RtmpConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets)
    : RtmpConnection(runtime, sockets, Options{}) {}

RtmpConnection::RtmpConnection(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets, Options options)
    : runtime_(runtime), sockets_(sockets), options_(options) {}

RtmpConnection::~RtmpConnection() {
    *alive_ = false;
    close();
    for (RtmpStream* stream : streams_) {
        stream->connectionGone();
    }
}

void RtmpConnection::connect(const std::string& url) {
    const auto parsed = RtmpUrl::parse(url);
    if (!parsed) {
        throw std::invalid_argument("not an RTMP address: " + url);
    }
    if (state_ != State::Idle && state_ != State::Ended) {
        throw std::logic_error("RTMP connection already in use");
    }
    ++epoch_;
    url_ = url;
    app_ = parsed->app;
    answered_ = false;
    handshake_ = ClientHandshake();
    decoder_ = ChunkDecoder();
    bytesReceived_ = 0;
    lastAck_ = 0;
    peerWindow_ = 0;
    state_ = State::Socket;
    socket_ = sockets_.createSocket();
    socketSlots_.push_back(socket_->connected().connect([this] { onSocketConnected(); }));
    socketSlots_.push_back(
        socket_->received().connect([this](std::span<const std::uint8_t> bytes) { onSocketData(bytes); }));
    socketSlots_.push_back(socket_->disconnected().connect([this] { onSocketGone(); }));
    socketSlots_.push_back(
        socket_->errorOccurred().connect([this](const net::SocketError&) { onSocketGone(); }));
    handshakeTimer_ = runtime::ScopedTimer(
        runtime_, runtime_.setTimeout(options_.handshakeTimeoutMs, [this] { onHandshakeTimeout(); }));
    socket_->connectToHost(parsed->host, parsed->port);
}

void RtmpConnection::close() {
    ++epoch_;
    if (state_ == State::Idle || state_ == State::Ended) {
        return;
    }
    teardown();
}

void RtmpConnection::teardown() {
    state_ = State::Ended;
    handshakeTimer_.clear();
    for (auto& slot : socketSlots_) {
        slot.disconnect();
    }
    socketSlots_.clear();
    pending_.clear();
    for (RtmpStream* stream : streams_) {
        stream->id_ = 0;
        stream->creating_ = false;
        stream->queued_.clear();
        stream->publishing_ = false;
    }
    streamIds_.clear();
    if (socket_) {
        socket_->abort();
        // The socket may be the one whose signal runs now: it goes on a later turn.
        std::shared_ptr<net::ITcpSocket> gone(std::move(socket_));
        runtime_.post([gone] {});
    }
}

void RtmpConnection::deliver(std::function<void()> fn) {
    runtime_.post([alive = std::weak_ptr<bool>(alive_), epoch = epoch_, this, fn = std::move(fn)] {
        const auto token = alive.lock();
        if (token && *token && epoch == epoch_) {
            fn();
        }
    });
}

void RtmpConnection::deliverStatus(Amf0Value info) {
    deliver([this, info = std::move(info)] { status_.emit(info); });
}

void RtmpConnection::lost(std::string_view code, const std::string& description) {
    deliverStatus(statusRecord(code, description));
    teardown();
}

void RtmpConnection::onHandshakeTimeout() {
    if (state_ != State::Connected && !answered_) {
        lost(NetStatusCode::NC_CONNECT_FAILED, "no answer to connect");
    }
}

void RtmpConnection::onSocketConnected() {
    state_ = State::Handshake;
    const auto now = static_cast<std::uint32_t>(runtime_.millisecondsSinceStart());
    const auto seed = static_cast<std::uint32_t>(runtime_.wallClockMilliseconds()) ^ 0xA5A5A5A5u;
    const auto c0c1 = handshake_.start(now, seed);
    socket_->write(c0c1);
}

void RtmpConnection::onSocketGone() {
    if (answered_) {
        lost(NetStatusCode::NC_CONNECT_CLOSED, "connection lost");
    } else {
        lost(NetStatusCode::NC_CONNECT_FAILED, "connection failed");
    }
}

void RtmpConnection::protocolViolation(const std::string& text) {
    deliver([this, text] { error_.emit(ErrorReport{"asyncError", text, 0}); });
    onSocketGone();
}

void RtmpConnection::onSocketData(std::span<const std::uint8_t> bytes) {
    if (state_ == State::Handshake) {
        std::vector<std::uint8_t> c2;
        std::vector<std::uint8_t> rest;
        switch (handshake_.feed(bytes, c2, rest)) {
            case ClientHandshake::Status::NeedMore:
                return;
            case ClientHandshake::Status::Error:
                protocolViolation("handshake: unknown version");
                return;
            case ClientHandshake::Status::Done:
                break;
        }
        socket_->write(c2);
        state_ = State::Connecting;
        sendControl(MessageType::SetChunkSize, options_.outChunkSize);
        sendControl(MessageType::WindowAckSize, options_.windowAckSize);
        const Amf0Value commandObject = Amf0Value::object({
            {"app", Amf0Value::string(app_)},
            {"flashVer", Amf0Value::string("LNX 11,1,0,0")},
            {"tcUrl", Amf0Value::string(url_)},
            {"fpad", Amf0Value::boolean(false)},
            {"capabilities", Amf0Value::number(15)},
            {"audioCodecs", Amf0Value::number(0)},
            {"videoCodecs", Amf0Value::number(128)},  // H.264
            {"videoFunction", Amf0Value::number(1)},
            {"objectEncoding", Amf0Value::number(0)},
        });
        sendCommand(kCommandChunkStream, 0,
                    {Amf0Value::string("connect"), Amf0Value::number(kConnectTransaction), commandObject});
        if (!rest.empty()) {
            readChunks(rest);
        }
        return;
    }
    if (state_ == State::Connecting || state_ == State::Connected) {
        readChunks(bytes);
    }
}

void RtmpConnection::readChunks(std::span<const std::uint8_t> bytes) {
    bytesReceived_ += bytes.size();
    decoder_.feed(bytes);
    Message message;
    for (;;) {
        const auto status = decoder_.next(message);
        if (status == ChunkDecoder::Status::NeedMore) {
            break;
        }
        if (status == ChunkDecoder::Status::Error) {
            protocolViolation("chunk stream: " + decoder_.error());
            return;
        }
        if (!onMessage(message)) {
            return;
        }
    }
    if (peerWindow_ > 0 && bytesReceived_ - lastAck_ >= peerWindow_) {
        lastAck_ = bytesReceived_;
        sendControl(MessageType::Acknowledgement, static_cast<std::uint32_t>(bytesReceived_));
    }
}

bool RtmpConnection::onMessage(Message& message) {
    const std::span<const std::uint8_t> p = message.payload;
    switch (static_cast<MessageType>(message.type)) {
        case MessageType::SetChunkSize: {
            if (p.size() < 4) {
                protocolViolation("short set-chunk-size");
                return false;
            }
            const std::uint32_t size = readBE(p, 0, 4) & kMaxChunkSize;
            if (size == 0) {
                protocolViolation("chunk size 0");
                return false;
            }
            decoder_.setChunkSize(size);
            return true;
        }
        case MessageType::Abort:
            if (p.size() >= 4) {
                decoder_.abort(readBE(p, 0, 4));
            }
            return true;
        case MessageType::WindowAckSize:
            if (p.size() >= 4) {
                peerWindow_ = readBE(p, 0, 4);
            }
            return true;
        case MessageType::UserControl:
            if (p.size() >= 6 && readBE(p, 0, 2) == kPingRequest) {
                std::vector<std::uint8_t> pong;
                putBE(pong, kPingResponse, 2);
                pong.insert(pong.end(), p.begin() + 2, p.begin() + 6);
                sendMessage(kControlChunkStream, MessageType::UserControl, 0, 0, pong);
            }
            return true;
        case MessageType::CommandAmf0:
        case MessageType::CommandAmf3:
        case MessageType::DataAmf0:
        case MessageType::DataAmf3: {
            std::span<const std::uint8_t> body = p;
            const bool amf3 = message.type == static_cast<std::uint8_t>(MessageType::CommandAmf3) ||
                              message.type == static_cast<std::uint8_t>(MessageType::DataAmf3);
            if (amf3 && !body.empty()) {
                body = body.subspan(1);  // the AMF3 forms open with a format byte, then AMF0
            }
            Arguments args;
            Amf0Error error;
            if (!decodeAmf0(body, args, error)) {
                protocolViolation("AMF0: " + error.message);
                return false;
            }
            if (args.empty() || !args[0].isString()) {
                return true;  // nothing to route by
            }
            const bool command = message.type == static_cast<std::uint8_t>(MessageType::CommandAmf0) ||
                                 message.type == static_cast<std::uint8_t>(MessageType::CommandAmf3);
            if (command) {
                return onCommand(message.streamId, args);
            }
            onData(message.streamId, args);
            return true;
        }
        case MessageType::Video:
        case MessageType::Audio: {
            auto it = streamIds_.find(message.streamId);
            if (it != streamIds_.end()) {
                it->second->receive(message);
            }
            return true;
        }
        default:
            return true;  // acknowledgements, bandwidth, aggregates: nothing to do
    }
}

bool RtmpConnection::onCommand(std::uint32_t streamId, Arguments& args) {
    const std::string& name = args[0].asString();
    const double transaction = args.size() > 1 && args[1].isNumber() ? args[1].asNumber() : 0;
    if (streamId != 0) {
        auto it = streamIds_.find(streamId);
        if (it != streamIds_.end() && name == "onStatus") {
            Amf0Value info = argumentAfterCommandObject(args);
            it->second->receiveStatus(std::move(info));
        }
        return true;
    }
    if (name == "_result" || name == "_error") {
        const bool ok = name == "_result";
        if (transaction == kConnectTransaction && state_ == State::Connecting && !answered_) {
            answered_ = true;
            handshakeTimer_.clear();
            Amf0Value info = argumentAfterCommandObject(args);
            if (!info.hasProperties()) {
                info = Amf0Value::object();
            }
            if (ok) {
                state_ = State::Connected;
                if (info.getString("code").empty()) {
                    info.set("code", Amf0Value::string(std::string(NetStatusCode::NC_CONNECT_SUCCESS)));
                }
            } else if (info.getString("code").empty()) {
                info.set("code", Amf0Value::string(std::string(NetStatusCode::NC_CONNECT_REJECTED)));
            }
            deliverStatus(std::move(info));
            return true;
        }
        auto it = pending_.find(transaction);
        if (it == pending_.end()) {
            return true;
        }
        Responder responder = std::move(it->second);
        pending_.erase(it);
        Amf0Value value = argumentAfterCommandObject(args);
        auto& handler = ok ? responder.result : responder.status;
        if (handler) {
            deliver([handler, value = std::move(value)] { handler(value); });
        }
        return true;
    }
    if (name == "onStatus") {
        deliverStatus(argumentAfterCommandObject(args));
        return true;
    }
    if (name == "close") {
        onSocketGone();
        return false;
    }
    auto handler = clientHandlers_.find(name);
    if (handler != clientHandlers_.end()) {
        Arguments rest(args.size() > 3 ? args.begin() + 3 : args.end(), args.end());
        deliver([fn = handler->second, rest = std::move(rest)] { fn(rest); });
    }
    return true;
}

void RtmpConnection::onData(std::uint32_t streamId, Arguments& args) {
    auto it = streamIds_.find(streamId);
    if (streamId == 0 || it == streamIds_.end()) {
        return;
    }
    std::string handler = args[0].asString();
    args.erase(args.begin());
    it->second->receiveData(std::move(handler), std::move(args));
}

void RtmpConnection::call(const std::string& command, Responder responder, Arguments arguments) {
    if (state_ != State::Connected) {
        throw std::logic_error("RTMP call without a connection: " + command);
    }
    double transaction = 0;
    if (responder.result || responder.status) {
        if (pending_.size() >= kMaxPendingCalls) {
            throw std::runtime_error("too many RTMP calls awaiting a reply");
        }
        transaction = nextTransaction_++;
        pending_.emplace(transaction, std::move(responder));
    }
    Arguments args;
    args.reserve(arguments.size() + 3);
    args.push_back(Amf0Value::string(command));
    args.push_back(Amf0Value::number(transaction));
    args.push_back(Amf0Value::null());
    for (auto& a : arguments) {
        args.push_back(std::move(a));
    }
    sendCommand(kCommandChunkStream, 0, args);
}

void RtmpConnection::setClientHandler(const std::string& name,
                                      std::function<void(const Arguments&)> handler) {
    if (handler) {
        clientHandlers_[name] = std::move(handler);
    } else {
        clientHandlers_.erase(name);
    }
}

void RtmpConnection::sendCommand(std::uint32_t chunkStream, std::uint32_t streamId, const Arguments& args) {
    const auto payload = encodeAmf0(args);
    sendMessage(chunkStream, MessageType::CommandAmf0, 0, streamId, payload);
}

void RtmpConnection::sendMessage(std::uint32_t chunkStream, MessageType type, std::uint32_t timestamp,
                                 std::uint32_t streamId, std::span<const std::uint8_t> payload) {
    if (!socket_) {
        return;
    }
    // Our own chunk size applies from the message after the one that announces it.
    out_.clear();
    encodeMessage(out_, chunkStream, type, timestamp, streamId, payload,
                  type == MessageType::SetChunkSize ? kDefaultChunkSize : options_.outChunkSize);
    socket_->write(out_);
}

void RtmpConnection::sendControl(MessageType type, std::uint32_t value) {
    std::vector<std::uint8_t> payload;
    putBE(payload, value, 4);
    sendMessage(kControlChunkStream, type, 0, 0, payload);
}

void RtmpConnection::attach(RtmpStream* stream) {
    streams_.insert(stream);
}

void RtmpConnection::detach(RtmpStream* stream) {
    streams_.erase(stream);
    for (auto it = streamIds_.begin(); it != streamIds_.end();) {
        it = it->second == stream ? streamIds_.erase(it) : std::next(it);
    }
}

void RtmpConnection::bindStreamId(RtmpStream* stream, std::uint32_t id) {
    streamIds_[id] = stream;
}

void RtmpConnection::unbindStreamId(std::uint32_t id) {
    streamIds_.erase(id);
}

}  // namespace qx::rtmp
