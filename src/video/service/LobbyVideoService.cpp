/*
 * Keeps the lobby's streams in step with the server and reports changes on the event bus.
 * openConnections subscribes to the video topic; once subscribed, onSubscribed dispatches a
 * request for the active streams, in the form GetAllActiveStreamsCommand reads, and starts
 * listening for pushes. Replies and pushes meet in addStreams, which builds connections and
 * streams inside bundle_. Connections and streams call back into the service, which turns
 * additions and removals into LobbyStreamEvents. Provider answers can arrive late, so the handlers
 * that capture the service check alive_ before they touch it.
 */
#include "video/service/LobbyVideoService.h"

#include <algorithm>

#include "core/events/EventDataOf.h"
#include "core/logging/NullLogger.h"
#include "platform/inject/Injector.h"
#include "server/providers/IMediaProvider.h"
#include "video/stream/PlayStream.h"

namespace qx::video {

namespace {
constexpr int kAlreadySubscribed = 8;
}  // namespace

LobbyVideoService::LobbyVideoService(IQXEventDispatcher& bus, server::IMediaProvider& provider,
                                     runtime::IRuntime& runtime, RuntimeConnectionFactory runtimeConnections,
                                     std::optional<std::string> sharedSecret, logging::LoggerPtr logger)
    : bus_(bus),
      provider_(provider),
      runtime_(runtime),
      runtimeConnections_(std::move(runtimeConnections)),
      sharedSecret_(std::move(sharedSecret)),
      log_(logger ? std::move(logger) : logging::NullLogger::shared()) {
    bundle_.setListener(this);
    std::weak_ptr<bool> alive = alive_;
    // Built once and stored, so that onSubscribed registers the identical handler after each
    // subscription. It holds only a weak reference to the flag and therefore does not keep it
    // alive.
    pushHandler_ = [this, alive](const server::Result& result) {
        auto live = alive.lock();
        if (live && *live) {
            if (const auto* wrapper = result.get<StreamContractWrapper>()) {
                addStreams(*wrapper);
            }
        }
    };
}

// The flag is cleared first, so a provider callback that arrives during teardown returns before it
// reaches a member. Detaching from bundle_ next keeps the bundle from calling a listener that is
// being destroyed.
LobbyVideoService::~LobbyVideoService() {
    *alive_ = false;
    bundle_.setListener(nullptr);
    if (pushes_) {
        pushes_->destroy();
    }
}

void LobbyVideoService::openConnections() {
    bundle_.connect();
    std::weak_ptr<bool> alive = alive_;
    provider_.subscribeOnVideoTopic()
        .addResultHandler([this, alive](const server::Result&) {
            if (auto live = alive.lock(); live && *live) {
                onSubscribed();
            }
        })
        .addErrorHandler([this, alive](const server::OperationError& error) {
            auto live = alive.lock();
            if (!live || !*live) {
                return;
            }
            // An existing subscription counts as success: the active streams are still requested
            // and the push listener is still set up. Any other error leaves the service without
            // both.
            if (error.errorID() == kAlreadySubscribed) {
                onSubscribed();
            } else {
                log_->warn("video topic subscription failed: {0}", error.errorID());
            }
        })
        .execute();
}

void LobbyVideoService::onSubscribed() {
    // The request carries this object as listener, so the answer comes back through
    // onGetStreamsResultHandler or onGetStreamsErrorHandler.
    bus_.dispatchEventClassWith<LobbyStreamEvent>(LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS,
                                                  GetStreamsRequest{this});
    // The provider's listener of a lost connection is gone: the same handler goes on
    // the one it holds now (it is not added twice).
    pushes_.emplace(provider_.videoStreamCreatedListener());
    // The result class must match the type pushHandler_ asks for; a result of another type is
    // ignored there.
    pushes_->setResultClassType<StreamContractWrapper>().addResultHandler(pushHandler_).execute();
}

// Leaves the topic subscription and the push listener in place; disposeConnections is the call
// that ends those.
void LobbyVideoService::closeConnections() {
    bundle_.close();
}

void LobbyVideoService::disposeConnections() {
    bundle_.removeAllConnections();
    std::weak_ptr<bool> alive = alive_;
    provider_.unSubscribeOnVideoTopic()
        .addResultHandler([this, alive](const server::Result&) {
            auto live = alive.lock();
            // pushes_ is empty if no subscription ever succeeded or an earlier dispose already
            // dropped it.
            if (live && *live && pushes_) {
                pushes_->destroy();
                pushes_.reset();
            }
        })
        .addErrorHandler([this, alive](const server::OperationError& error) {
            auto live = alive.lock();
            // This check has to precede the logging, because log_ is itself a member of the
            // service.
            if (!live || !*live) {
                return;
            }
            log_->warn("video topic unsubscription failed: {0}", error.errorID());
            // The wall is gone: its pushes must not build streams nobody shows.
            if (pushes_) {
                pushes_->destroy();
                pushes_.reset();
            }
        })
        .execute();
}

std::vector<VideoStream*> LobbyVideoService::getAllStreams() const {
    return bundle_.getAllStreams();
}

// Returns a copy of the record that addStream attached, so the result stays valid after the stream
// is removed. An unknown name and additional data of another type both give nullopt.
std::optional<StreamContract> LobbyVideoService::getStreamAdditionalDataByName(
    const std::string& name) const {
    if (VideoStream* s = bundle_.getStreamByName(name)) {
        if (const auto* record = s->additionalData().get<StreamContract>()) {
            return *record;
        }
    }
    return std::nullopt;
}

void LobbyVideoService::playStreamByName(const std::string& name) {
    if (VideoStream* s = bundle_.getStreamByName(name)) {
        log_->debug("playStreamByName: {0}", name);
        s->play();
    }
}

void LobbyVideoService::stopStreamByName(const std::string& name) {
    if (VideoStream* s = bundle_.getStreamByName(name)) {
        log_->warn("stopStreamByName: {0}", name);
        s->stop();
    }
}

void LobbyVideoService::onGetStreamsResultHandler(const StreamContractWrapper& wrapper) {
    addStreams(wrapper);
    // The count is what the bundle holds now, not the size of the reply. With 4 streams held and a
    // reply of 3, one of them with a guid already held, it is 6. An empty reply still dispatches
    // the event.
    bus_.dispatchEventClassWith<LobbyStreamEvent>(
        LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE,
        GetStreamsComplete{static_cast<int>(bundle_.getAllStreams().size())});
}

// Timeouts arrive here too, with the text "Time out". No completion event follows a failure.
void LobbyVideoService::onGetStreamsErrorHandler(const std::string& error) {
    log_->warn("getAllActiveStreams: {0}", error);
}

void LobbyVideoService::addStreams(const StreamContractWrapper& wrapper) {
    if (wrapper.streams.empty()) {
        return;
    }
    // A uniform shuffle (a sort with a random comparison is undefined behaviour).
    std::vector<StreamContract> records = wrapper.streams;
    // The shuffle needs the local copy because the wrapper is const. It decides the order in which
    // connections are opened and streams are added.
    std::shuffle(records.begin(), records.end(), random_);
    for (const auto& record : records) {
        addStream(record);
    }
}

void LobbyVideoService::addStream(const StreamContract& record) {
    VideoConnection* connection = bundle_.getConnectionByURL(record.url);
    if (!connection) {
        auto made = std::make_unique<VideoConnection>(record.url, runtimeConnections_);
        // Listener, logger and secret are set before connect(), so they are in place when the
        // connection starts and reports its first result.
        made->addStreamListener(this);
        made->setLogger(log_);
        made->setSharedSecret(sharedSecret_);
        // The bundle takes ownership here; from now on the raw pointer refers to the bundle's
        // object.
        connection = &bundle_.addConnection(std::move(made));
        connection->connect();
    }
    if (bundle_.getStreamByGUID(record.guid)) {
        return;  // one stream per player
    }
    auto stream = std::make_unique<PlayStream>(runtime_, record.index, record.name, record.guid);
    // Attached before the stream joins the connection, so a receiver of STREAM_ADDED can already
    // look the record up by name.
    stream->setAdditionalData(record);
    stream->setLogger(log_);
    connection->addStream(std::move(stream));
}

void LobbyVideoService::announce(VideoStream& stream) {
    bus_.dispatchEventClassWith<LobbyStreamEvent>(LobbyStreamEvent::STREAM_ADDED, VideoStreamRef{&stream});
}

void LobbyVideoService::onConnectionSuccessHandler(VideoConnection&) {
    for (VideoStream* s : bundle_.getAllStreams()) {
        announce(*s);
    }
}

void LobbyVideoService::onConnectionClosedHandler(VideoConnection& connection) {
    log_->info("lobby video connection closed: {0}", connection.url().value_or(""));
}

void LobbyVideoService::onConnectionFailedHandler(VideoConnection& connection) {
    log_->info("lobby video connection failed: {0}", connection.url().value_or(""));
}

// A stream whose connection is not up yet is not announced here; onConnectionSuccessHandler
// announces it once the connection succeeds. A stream without a name cannot be looked up and is
// skipped.
void LobbyVideoService::streamAddedHandler(VideoStream& stream) {
    const VideoConnection* connection =
        stream.name() ? bundle_.getConnectionByStreamName(*stream.name()) : nullptr;
    if (connection && connection->connected()) {
        announce(stream);
    }
}

void LobbyVideoService::streamPlayStartingHandler(VideoStream& stream) {
    log_->debug("lobby stream starting: {0}", stream.name().value_or(""));
}

void LobbyVideoService::streamPlayHandler(VideoStream& stream) {
    log_->debug("lobby stream plays: {0}", stream.name().value_or(""));
}

void LobbyVideoService::streamStopHandler(VideoStream& stream) {
    log_->debug("lobby stream stops: {0}", stream.name().value_or(""));
}

// Removal goes by name, so a failed stream without one stays in the bundle.
void LobbyVideoService::streamErrorHandler(VideoStream& stream, const EventData&) {
    if (stream.name()) {
        bundle_.removeStreamByName(*stream.name());
    }
}

// The event carries the name alone, unlike STREAM_ADDED, which carries a reference to the stream.
void LobbyVideoService::streamRemoveHandler(int, const std::string& name) {
    bus_.dispatchEventClassWith<LobbyStreamEvent>(LobbyStreamEvent::STREAM_REMOVE, name);
}

// The request is copied out of the injected event. It stays empty when there is no event or the
// event carries other data, and execute then sends nothing.
GetAllActiveStreamsCommand::GetAllActiveStreamsCommand(inject::Injector& injector)
    : provider_(injector.getInstance<server::IMediaProvider>()) {
    const auto event = injector.getInstance<events::Event>();
    if (const auto* data = event ? dataOf<GetStreamsRequest>(*event) : nullptr) {
        request_ = *data;
    }
}

void GetAllActiveStreamsCommand::execute() {
    if (!request_ || !request_->listener) {
        return;
    }
    // The handlers capture this pointer rather than the command, so they do not depend on the
    // command still existing when the answer comes.
    IGetStreamsListener* listener = request_->listener;
    provider_->getAllActiveStreams()
        .setResultClassType<StreamContractWrapper>()
        .timeOut(TIME_OUT_SECONDS)
        .addResponder(server::Responder::make(
            [listener](const server::Result& result) {
                if (const auto* wrapper = result.get<StreamContractWrapper>()) {
                    listener->onGetStreamsResultHandler(*wrapper);
                }
            },
            [listener](const server::OperationError& error) {
                listener->onGetStreamsErrorHandler(error.toString());
            },
            [listener] { listener->onGetStreamsErrorHandler("Time out"); }))
        .execute();
}

}  // namespace qx::video
