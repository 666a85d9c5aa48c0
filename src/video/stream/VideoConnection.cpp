/*
 * Drives one media-server connection from opening, through a token exchange, to playing its
 * streams. connect() wires the runtime connection's signals to onStatus() and onError(). A success
 * status starts the token step, and CONNECTION_SUCCESS goes out once the server answers that step
 * with true. Streams are owned here, and relay() turns their events into calls on the registered
 * listeners. close() stops the streams and drops the runtime connection but keeps streams and
 * listeners, so connect() can follow; dispose() lets go of those and of the url as well.
 */
#include "video/stream/VideoConnection.h"

#include <algorithm>

#include "core/logging/NullLogger.h"
#include "platform/rtmp/NetStatusCode.h"
#include "platform/rtmp/Xxtea.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

using rtmp::NetStatusCode;

namespace {
// The event types addStream() subscribes to on each stream. Each has its branch in relay(), so a
// new type has to be added in both places.
constexpr std::string_view kRelayed[] = {StreamEvent::STREAM_PLAY_STARTING,
                                         StreamEvent::STREAM_PLAY,
                                         StreamEvent::STREAM_STOP,
                                         StreamEvent::STREAM_ERROR,
                                         StreamEvent::CAMERA_ACTIVITY_PROBLEM,
                                         StreamEvent::STREAM_BAD_NAME_ERROR};

// Ignores null and a listener already in the list, so registering twice still gives one call per
// event. The lists hold plain pointers and own nothing: a listener has to be removed before it is
// destroyed.
template <class T>
void addOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) {
        list.push_back(item);
    }
}
// Keeps the order of the remaining listeners; an item that is not in the list changes nothing.
template <class T>
void removeFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

VideoConnection::VideoConnection(std::string url, RuntimeConnectionFactory makeRuntimeConnection)
    : url_(std::move(url)),
      makeRuntimeConnection_(std::move(makeRuntimeConnection)),
      logger_(logging::NullLogger::shared()) {}

// Clears the shared flag first, so a token answer arriving later finds it false or gone and leaves
// this object alone. Streams are disposed directly here, without the streamRemoveHandler() calls
// that removeStream() makes.
VideoConnection::~VideoConnection() {
    *alive_ = false;
    for (auto& slot : runtimeSlots_) {
        slot.disconnect();
    }
    for (auto& entry : streams_) {
        entry.stream->dispose();
    }
}

void VideoConnection::setLogger(logging::LoggerPtr logger) {
    // Null falls back to the shared null logger, so the rest of the class can log without a check.
    logger_ = logger ? std::move(logger) : logging::NullLogger::shared();
}

void VideoConnection::raise(std::string_view type, EventData data) {
    VideoConnectionEvent event{std::string(type), std::move(data)};
    dispatchEvent(event);
}

void VideoConnection::fail(const std::string& message, int errorId) {
    raise(VideoConnectionEvent::CONNECTION_FAILED, MediaError{message, errorId});
}

void VideoConnection::connect() {
    // A repeated connect() starts from nothing: the old link is dropped with its slots, and an
    // earlier token refusal no longer counts against the new link.
    close();
    tokenFailed_ = false;
    // The custom factory wins while one is set.
    const auto& factory =
        customRuntimeConnectionFactory_ ? customRuntimeConnectionFactory_ : makeRuntimeConnection_;
    runtimeConnection_ = factory();
    // Both signals are wired before the connect() call below, so a status raised during that call
    // is not missed.
    runtimeSlots_.push_back(
        runtimeConnection_->status().connect([this](const Amf0Value& info) { onStatus(info); }));
    runtimeSlots_.push_back(
        runtimeConnection_->error().connect([this](const rtmp::ErrorReport& report) { onError(report); }));
    // The server may call this after connecting; no other call has a receiver.
    runtimeConnection_->setClientHandler("onBWDone", [](const Arguments&) {});
    try {
        runtimeConnection_->connect(url_.value_or(""));
    } catch (const std::exception& e) {
        logger_->error("connect error: {0}", std::string(e.what()));
        // Closes before reporting, so a listener of the failure finds no runtime connection left,
        // and one that calls connect() from its handler does not have its new link closed
        // afterwards. onStatus() keeps the same order.
        close();
        fail(e.what());
    }
}

// Acts on three codes; any other is only logged. Since close() comes first, playing streams send
// STREAM_STOP before CONNECTION_CLOSED or CONNECTION_FAILED is raised.
void VideoConnection::onStatus(const Amf0Value& info) {
    const std::string code = info.getString("code");
    logger_->info("on connection status: {0}, code: {1}", url_.value_or(""), code);
    if (code == NetStatusCode::NC_CONNECT_SUCCESS) {
        startTokenStep(info);
    } else if (code == NetStatusCode::NC_CONNECT_CLOSED) {
        close();
        raise(VideoConnectionEvent::CONNECTION_CLOSED);
    } else if (code == NetStatusCode::NC_CONNECT_FAILED) {
        close();
        fail(std::string(NetStatusCode::NC_CONNECT_FAILED));
    }
}

// Turns the server's token into the answer text and sends it back. A failure sets tokenFailed_
// before fail(), so a listener of CONNECTION_FAILED already sees connected() as false although the
// link is still open.
void VideoConnection::startTokenStep(const Amf0Value& info) {
    const Amf0Value* token = info.get("secureToken");
    if (!token || !token->isString()) {
        logger_->error("secureToken is invalid: {0}", info.toString());
        tokenFailed_ = true;
        fail("Invalid secure token");
        return;
    }
    std::string answer;
    try {
        answer = createTokenData(token->asString());
    } catch (const std::exception& e) {
        logger_->error("secureToken is invalid: {0}", std::string(e.what()));
        tokenFailed_ = true;
        fail(e.what());
        return;
    }
    if (!runtimeConnection_->connected()) {
        // Closed since its success was delivered: the close notice follows.
        logger_->warn("secureToken: the connection closed first: {0}", url_.value_or(""));
        return;
    }
    // The answer can arrive after this object is destroyed, so both callbacks hold the flag weakly
    // and test it before touching any member.
    std::weak_ptr<bool> alive = alive_;
    runtimeConnection_->call(
        "secureTokenResponse",
        [this, alive](const Amf0Value& data) {
            if (auto live = alive.lock(); live && *live) {
                secureTokenResponseResult(data);
            }
        },
        [this, alive](const Amf0Value& data) {
            if (auto live = alive.lock(); live && *live) {
                secureTokenResponseStatus(data);
            }
        },
        {Amf0Value::string(answer)});
}

std::string VideoConnection::createTokenData(const std::string& secureToken) {
    if (!sharedSecret_ || sharedSecret_->empty()) {
        throw std::runtime_error("Shared data is invalid");
    }
    const auto bytes = rtmp::decryptHexToken(secureToken, *sharedSecret_);
    if (!bytes) {
        throw std::runtime_error("Invalid secure token");
    }
    // AMF0 strings are UTF-8 while the decrypted bytes can have any value, so each byte is taken
    // as one Latin-1 character: 0x41 stays one byte, 0xE9 becomes 0xC3 0xA9.
    return rtmp::latin1ToUtf8(*bytes);
}

void VideoConnection::secureTokenResponseResult(const Amf0Value& data) {
    // Only a boolean true is accepted. A number 1 or a string "true" ends as a failed token step.
    if (data.isBoolean() && data.asBoolean()) {
        logger_->info("secureTokenResponse: {0}", data.toString());
        raise(VideoConnectionEvent::CONNECTION_SUCCESS);
        return;
    }
    logger_->error("secureTokenResponse: {0}", data.toString());
    tokenFailed_ = true;
    fail("Secure token response error");
}

void VideoConnection::secureTokenResponseStatus(const Amf0Value& data) {
    logger_->error("secureTokenResponseStatus: {0}", data.toString());
    tokenFailed_ = true;
    fail("Secure token response status");
}

// Reports the error with its id but neither closes the link nor sets tokenFailed_.
void VideoConnection::onError(const rtmp::ErrorReport& report) {
    logger_->error("{0}, errorID: {1}, text: {2}", report.type, report.errorId, report.text);
    fail(report.text, report.errorId);
}

// Counts as connected from the link's success on, also while the token answer is pending; a failed
// token step turns it false until the next connect().
bool VideoConnection::connected() const {
    return runtimeConnection_ && runtimeConnection_->connected() && !tokenFailed_;
}

IRuntimeConnection& VideoConnection::runtimeConnection() const {
    if (!runtimeConnection_) {
        throw std::logic_error("Net connection must be non null");
    }
    return *runtimeConnection_;
}

// Slots are cut first, so a status raised by the runtime connection's own close() does not come
// back to onStatus(): a local close() raises no CONNECTION_CLOSED. The object is parked in
// retired_ instead of destroyed because one of its signals may still be running further up the
// call stack. The next drop replaces it.
void VideoConnection::dropRuntimeConnection() {
    for (auto& slot : runtimeSlots_) {
        slot.disconnect();
    }
    runtimeSlots_.clear();
    if (runtimeConnection_) {
        runtimeConnection_->close();
        retired_ = std::move(runtimeConnection_);
    }
}

// Streams stop while the runtime connection still exists, so an overridden stop() can still reach
// it through runtimeConnection().
void VideoConnection::close() {
    stopStreams(true);
    dropRuntimeConnection();
}

// Streams go first, while the listeners are still registered to hear of each removal. close() then
// finds no stream to stop.
void VideoConnection::dispose() {
    removeStreams();
    close();
    url_.reset();
    streamListeners_.clear();
    publishListeners_.clear();
}

// Takes ownership and returns a reference that lasts until the stream is removed. A stream without
// a name skips the duplicate check.
VideoStream& VideoConnection::addStream(std::unique_ptr<VideoStream> stream) {
    if (stream->name() && getStreamByName(*stream->name())) {
        throw std::invalid_argument("Stream already added: " + std::to_string(stream->index()));
    }
    logger_->info("add stream: {0}, name: {1}", stream->index(), stream->name().value_or(""));
    VideoStream& added = *stream;
    added.setConnection(this);
    Entry entry;
    for (auto type : kRelayed) {
        // Captures the stream object, which stays at its heap address when streams_ grows and
        // moves its entries.
        entry.listeners.add(added, type, [this, &added](events::Event& event) { relay(added, event); });
    }
    entry.stream = std::move(stream);
    streams_.push_back(std::move(entry));
    // Listeners are told once the stream is in the list, so a lookup from streamAddedHandler()
    // finds it.
    const auto listeners = streamListeners_;
    for (IStreamListener* listener : listeners) {
        listener->streamAddedHandler(added);
    }
    return added;
}

void VideoConnection::relay(VideoStream& stream, const events::Event& event) {
    const auto* data = dynamic_cast<const StreamEvent*>(&event);
    // An event that is not a StreamEvent is relayed with empty data.
    const EventData payload = data ? data->data() : EventData();
    const std::string& type = event.type();
    // Copies: a listener may add or remove listeners.
    const auto listeners = streamListeners_;
    // A listener removed during a round still gets the current event, so it has to live until the
    // round ends.
    const auto publishListeners = publishListeners_;
    if (type == StreamEvent::STREAM_PLAY_STARTING) {
        for (auto* l : listeners) {
            l->streamPlayStartingHandler(stream);
        }
    } else if (type == StreamEvent::STREAM_PLAY) {
        for (auto* l : listeners) {
            l->streamPlayHandler(stream);
        }
    } else if (type == StreamEvent::STREAM_STOP) {
        for (auto* l : listeners) {
            l->streamStopHandler(stream);
        }
    } else if (type == StreamEvent::STREAM_ERROR) {
        logger_->warn("stream play error. index: {0}, name: {1}, data: {2}", stream.index(),
                      stream.name().value_or(""), payload.toString());
        for (auto* l : listeners) {
            l->streamErrorHandler(stream, payload);
        }
    } else if (type == StreamEvent::CAMERA_ACTIVITY_PROBLEM) {
        for (auto* l : publishListeners) {
            l->cameraActivityProblemHandler(stream);
        }
    } else if (type == StreamEvent::STREAM_BAD_NAME_ERROR) {
        // Data of another type reaches the listeners as a default Amf0Value.
        const Amf0Value* info = payload.get<Amf0Value>();
        for (auto* l : publishListeners) {
            l->streamBadNameErrorHandler(stream, info ? *info : Amf0Value());
        }
    }
}

void VideoConnection::removeStream(VideoStream& stream) {
    auto it = std::find_if(streams_.begin(), streams_.end(),
                           [&](const Entry& e) { return e.stream.get() == &stream; });
    if (it == streams_.end()) {
        throw std::invalid_argument("Stream for remove not found, index " + std::to_string(stream.index()));
    }
    // Index and name are read now because dispose() resets them to -1 and none.
    const int index = stream.index();
    const std::string name = stream.name().value_or("");
    // The entry leaves the list before anything is torn down, so lookups made by handlers no
    // longer find the stream. The local entry keeps the stream alive until this method returns.
    Entry entry = std::move(*it);
    streams_.erase(it);
    // Cut before dispose(), so nothing the stream raises while being disposed is relayed.
    entry.listeners.clear();
    entry.stream->dispose();
    const auto listeners = streamListeners_;
    for (IStreamListener* listener : listeners) {
        listener->streamRemoveHandler(index, name);
    }
}

void VideoConnection::removeStreams() {
    // Looks at the list anew on each turn, last stream first, so a stream that a handler adds or
    // removes meanwhile is taken into account.
    while (!streams_.empty()) {
        removeStream(*streams_.back().stream);
    }
}

void VideoConnection::playStreams() {
    if (!connected()) {
        return;
    }
    for (VideoStream* stream : streams()) {
        // Without guards each idle stream plays; with guards the decision is taken separately for
        // each one.
        if (!stream->isPlaying() && (!streamGuards_ || streamGuards_->streamPlayGuard(*stream))) {
            stream->play();
        }
    }
}

// With false, published streams keep running and only played ones stop.
void VideoConnection::stopStreams(bool withPublish) {
    for (VideoStream* stream : streams()) {
        if (!stream->isPublish() || withPublish) {
            stream->stop();
        }
    }
}

// Borrowed pointers in the order of adding. The vector is a copy, so a stream added by a handler
// does not disturb a loop over it.
std::vector<VideoStream*> VideoConnection::streams() const {
    std::vector<VideoStream*> out;
    out.reserve(streams_.size());
    for (const auto& e : streams_) {
        out.push_back(e.stream.get());
    }
    return out;
}

VideoStream* VideoConnection::getStreamByIndex(int index) const {
    for (const auto& e : streams_) {
        if (e.stream->index() == index) {
            return e.stream.get();
        }
    }
    return nullptr;
}

// A stream without a name never matches, not even an empty string, because an empty optional
// differs from any value.
VideoStream* VideoConnection::getStreamByName(const std::string& name) const {
    for (const auto& e : streams_) {
        if (e.stream->name() == name) {
            return e.stream.get();
        }
    }
    return nullptr;
}

VideoStream* VideoConnection::getStreamByGUID(const std::string& guid) const {
    for (const auto& e : streams_) {
        if (e.stream->guid() == guid) {
            return e.stream.get();
        }
    }
    return nullptr;
}

bool VideoConnection::hasPublishStream() const {
    return std::any_of(streams_.begin(), streams_.end(),
                       [](const Entry& e) { return e.stream->isPublish(); });
}

int VideoConnection::playingStreamsCount() const {
    return static_cast<int>(std::count_if(streams_.begin(), streams_.end(),
                                          [](const Entry& e) { return e.stream->isPlaying(); }));
}

void VideoConnection::addStreamListener(IStreamListener* listener) {
    addOnce(streamListeners_, listener);
}
void VideoConnection::removeStreamListener(IStreamListener* listener) {
    removeFrom(streamListeners_, listener);
}
void VideoConnection::addPublishStreamListener(IPublishStreamListener* listener) {
    addOnce(publishListeners_, listener);
}
void VideoConnection::removePublishStreamListener(IPublishStreamListener* listener) {
    removeFrom(publishListeners_, listener);
}

}  // namespace qx::video
