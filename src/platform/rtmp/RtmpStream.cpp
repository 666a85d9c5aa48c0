/*
 * Carries one message stream over a shared connection: it gets a stream id from the server when
 * one is first needed and sends requests as RTMP messages under that id. Requests go through
 * withId(), which runs them at once or queues them until onCreated() has the id; video skips the
 * queue and is dropped without an id. What the server sends passes through deliver(), which hands
 * it to listeners later. close() raises request_, and that number tells callbacks of an earlier
 * use from those of the current one.
 */
#include "platform/rtmp/RtmpStream.h"

#include <algorithm>
#include <cmath>

namespace qx::rtmp {

namespace {
constexpr std::uint32_t kDataChunkStream = 4;
constexpr std::uint32_t kStreamCommandChunkStream = 5;
constexpr std::uint32_t kVideoChunkStream = 6;
constexpr std::uint16_t kSetBufferLength = 3;
}  // namespace

RtmpStream::RtmpStream(RtmpConnection& connection) : connection_(&connection) {
    connection_->attach(this);
}

// The token goes false first, so callbacks still waiting in the connection find the stream dead.
// close() needs the connection to delete the server's stream, so detaching comes last.
RtmpStream::~RtmpStream() {
    *alive_ = false;
    close();
    if (connection_) {
        connection_->detach(this);
    }
}

void RtmpStream::connectionGone() {
    connection_ = nullptr;
    id_ = 0;
    creating_ = false;
    queued_.clear();
    publishing_ = false;
}

void RtmpStream::deliver(std::function<void()> fn) {
    if (!connection_) {
        return;
    }
    // The connection guards its own lifetime; this wrapper guards the stream's. The token is
    // tested before request_, because request_ belongs to an object that may be destroyed by then.
    connection_->deliver([this, alive = std::weak_ptr<bool>(alive_), request = request_, fn = std::move(fn)] {
        if (auto token = alive.lock(); token && *token && request == request_) {
            fn();
        }
    });
}

void RtmpStream::withId(std::function<void(std::uint32_t)> action) {
    // Without a live connection the action is dropped, not kept for a later one.
    if (!connection_ || !connection_->connected()) {
        return;
    }
    if (id_ != 0) {
        action(id_);
        return;
    }
    queued_.push_back(std::move(action));
    // One createStream serves every action queued while it is under way, so play() followed by
    // send() asks for a single id.
    if (creating_) {
        return;
    }
    creating_ = true;
    const std::uint64_t request = request_;
    Responder responder;
    // A late result is passed on even after close(), because onCreated() has to give the id back.
    // A late failure is ignored instead, or it would empty the queue of a newer request.
    responder.result = [this, alive = std::weak_ptr<bool>(alive_), request](const Amf0Value& result) {
        if (auto token = alive.lock(); token && *token) {
            onCreated(request, result);
        }
    };
    responder.status = [this, alive = std::weak_ptr<bool>(alive_), request](const Amf0Value&) {
        if (auto token = alive.lock(); token && *token && request == request_) {
            creating_ = false;
            queued_.clear();
        }
    };
    connection_->call("createStream", std::move(responder), {});
}

void RtmpStream::onCreated(std::uint64_t request, const Amf0Value& result) {
    if (!connection_ || !connection_->connected()) {
        return;
    }
    const double n = result.isNumber() ? result.asNumber() : 0;
    // The id arrives as a double and must be a whole number that fits 32 bits: 1 passes; 0, 1.5
    // and NaN do not. Casting a double outside the range would be undefined.
    const bool valid = std::isfinite(n) && n >= 1 && n <= 4294967295.0 && n == std::trunc(n);
    if (request != request_) {
        // Closed while the id was on its way: give the server's stream back.
        if (valid) {
            connection_->call("deleteStream", {}, {Amf0Value::number(n)});
        }
        return;
    }
    creating_ = false;
    if (!valid) {
        queued_.clear();
        return;
    }
    id_ = static_cast<std::uint32_t>(n);
    connection_->bindStreamId(this, id_);
    auto queued = std::move(queued_);
    queued_.clear();
    for (auto& action : queued) {
        action(id_);
    }
}

void RtmpStream::setBufferTime(double seconds) {
    bufferTime_ = seconds;
}

void RtmpStream::play(const std::string& name) {
    withId([this, name](std::uint32_t id) {
        std::vector<std::uint8_t> event;
        // Ten bytes: the event type, the stream id and the buffer time in milliseconds, so 2.5
        // seconds goes out as 2500. The time is read when the action runs, and a negative one
        // counts as 0.
        putBE(event, kSetBufferLength, 2);
        putBE(event, id, 4);
        putBE(event, static_cast<std::uint32_t>(std::max(0.0, bufferTime_ * 1000)), 4);
        connection_->sendMessage(2, MessageType::UserControl, 0, 0, event);
        connection_->sendCommand(kStreamCommandChunkStream, id,
                                 {Amf0Value::string("play"), Amf0Value::number(0), Amf0Value::null(),
                                  Amf0Value::string(name), Amf0Value::number(-2)});
    });
}

void RtmpStream::publish(const std::string& name) {
    withId([this, name](std::uint32_t id) {
        // Set once the id exists, without waiting for the server's answer to publish.
        publishing_ = true;
        connection_->sendCommand(kStreamCommandChunkStream, id,
                                 {Amf0Value::string("publish"), Amf0Value::number(0), Amf0Value::null(),
                                  Amf0Value::string(name), Amf0Value::string("live")});
    });
}

void RtmpStream::send(const std::string& handler, Arguments arguments) {
    withId([this, handler, arguments = std::move(arguments)](std::uint32_t id) {
        Arguments args;
        args.reserve(arguments.size() + 1);
        args.push_back(Amf0Value::string(handler));
        args.insert(args.end(), arguments.begin(), arguments.end());
        const auto payload = encodeAmf0(args);
        connection_->sendMessage(kDataChunkStream, MessageType::DataAmf0, 0, id, payload);
    });
}

void RtmpStream::sendVideo(std::uint32_t timestampMs, std::span<const std::uint8_t> body) {
    if (!connection_ || !publishing_ || id_ == 0) {
        return;
    }
    connection_->sendMessage(kVideoChunkStream, MessageType::Video, timestampMs, id_, body);
}

void RtmpStream::close() {
    // Disowns what is still under way: a createStream sent under request 0 now finds request 1,
    // and its id goes back with deleteStream.
    ++request_;
    queued_.clear();
    creating_ = false;
    publishing_ = false;
    if (id_ != 0 && connection_) {
        connection_->unbindStreamId(id_);
        if (connection_->connected()) {
            connection_->call("deleteStream", {}, {Amf0Value::number(id_)});
        }
    }
    id_ = 0;
}

void RtmpStream::receive(Message& message) {
    // Counted for every message type, and before the payload is moved away below.
    bytesReceived_ += message.payload.size();
    if (message.type != static_cast<std::uint8_t>(MessageType::Video)) {
        return;  // no audio is played
    }
    deliver([this, timestamp = message.timestamp, payload = std::move(message.payload)] {
        video_.emit(timestamp, payload);
    });
}

void RtmpStream::receiveStatus(Amf0Value info) {
    deliver([this, info = std::move(info)] { status_.emit(info); });
}

void RtmpStream::receiveData(std::string handler, Arguments args) {
    deliver([this, handler = std::move(handler), args = std::move(args)] { data_.emit(handler, args); });
}

}  // namespace qx::rtmp
