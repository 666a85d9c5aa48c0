/*
 * Ties the lobby stream service to the events and the command around it. The service dispatches a
 * GetStreamsRequest naming itself as listener; the command reads it, asks the provider and answers
 * through IGetStreamsListener, so it needs no knowledge of the service. Results end up in the
 * service's ConnectionsBundle, which owns the connections, while the rest of the program hears of
 * streams through LobbyStreamEvent.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/DataEvent.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"
#include "server/OperationError.h"
#include "server/operations/Builders.h"
#include "video/service/ILobbyVideoService.h"
#include "video/service/StreamContract.h"
#include "video/stream/ConnectionsBundle.h"

namespace qx::server {
class IMediaProvider;
}

namespace qx::video {

// The data type depends on the event name: STREAM_ADDED carries a VideoStreamRef, STREAM_REMOVE
// the stream's name, GET_ALL_ACTIVE_STREAMS a GetStreamsRequest and its completion a
// GetStreamsComplete. A receiver must ask for the matching type.
class LobbyStreamEvent : public DataEvent {
public:
    static constexpr std::string_view STREAM_ADDED = "stream_added";
    static constexpr std::string_view STREAM_REMOVE = "stream_remove";
    static constexpr std::string_view GET_ALL_ACTIVE_STREAMS = "get_all_active_streams";
    static constexpr std::string_view GET_ALL_ACTIVE_STREAMS_COMPLETE = "get_all_active_streams_complete";

    using DataEvent::DataEvent;
    // Each class derived from DataEvent names itself here, so that a copy made through the base
    // keeps the LobbyStreamEvent type.
    std::unique_ptr<events::Event> clone() const override { return cloneAs<LobbyStreamEvent>(); }
};

class IGetStreamsListener {
public:
    virtual ~IGetStreamsListener() = default;
    virtual void onGetStreamsResultHandler(const StreamContractWrapper& wrapper) = 0;
    // Receives server errors and the timeout alike, as plain text.
    virtual void onGetStreamsErrorHandler(const std::string& error) = 0;
};

// The data of "get_all_active_streams" and of its completion.
struct GetStreamsRequest {
    // Not owned. With a null listener the command returns without sending a request.
    IGetStreamsListener* listener = nullptr;
};
struct GetStreamsComplete {
    // All streams held once the reply is merged, including those that were there before it.
    int countStreams = 0;
};

// Feeds the lobby's webcam wall: one connection per media-server address, one played
// stream per player, every active stream asked for once and new ones by push; no play
// guard and no quality policy.
class LobbyVideoService final : public ILobbyVideoService,
                                public IVideoConnectionListener,
                                public IStreamListener,
                                public IGetStreamsListener {
public:
    LobbyVideoService(IQXEventDispatcher& bus, server::IMediaProvider& provider, runtime::IRuntime& runtime,
                      RuntimeConnectionFactory runtimeConnections, std::optional<std::string> sharedSecret,
                      logging::LoggerPtr logger);
    ~LobbyVideoService() override;

    void openConnections() override;
    void closeConnections() override;
    void disposeConnections() override;
    // The pointers are not owned by the caller, and a stream can vanish on an error or on
    // disposeConnections, so fetch them again rather than keep them.
    std::vector<VideoStream*> getAllStreams() const;
    std::optional<StreamContract> getStreamAdditionalDataByName(const std::string& name) const override;
    void playStreamByName(const std::string& name) override;
    void stopStreamByName(const std::string& name) override;
    // Goes straight to the bundle, so these listeners get stream callbacks beside the service and
    // not through it.
    void addStreamListener(IStreamListener* listener) override { bundle_.addStreamListener(listener); }
    void removeStreamListener(IStreamListener* listener) override { bundle_.removeStreamListener(listener); }
    // Tests: a fixed random order.
    void seedRandom(std::uint32_t seed) { random_.seed(seed); }

    void onGetStreamsResultHandler(const StreamContractWrapper& wrapper) override;
    void onGetStreamsErrorHandler(const std::string& error) override;
    void onConnectionSuccessHandler(VideoConnection& connection) override;
    void onConnectionClosedHandler(VideoConnection& connection) override;
    void onConnectionFailedHandler(VideoConnection& connection) override;
    void streamAddedHandler(VideoStream& stream) override;
    void streamPlayStartingHandler(VideoStream& stream) override;
    void streamPlayHandler(VideoStream& stream) override;
    void streamStopHandler(VideoStream& stream) override;
    void streamErrorHandler(VideoStream& stream, const EventData& data) override;
    void streamRemoveHandler(int index, const std::string& name) override;

private:
    void onSubscribed();
    void addStreams(const StreamContractWrapper& wrapper);
    void addStream(const StreamContract& record);
    void announce(VideoStream& stream);

    IQXEventDispatcher& bus_;
    server::IMediaProvider& provider_;
    runtime::IRuntime& runtime_;
    // Handed to each new VideoConnection, so it must stay usable for as long as streams can
    // arrive.
    RuntimeConnectionFactory runtimeConnections_;
    std::optional<std::string> sharedSecret_;
    logging::LoggerPtr log_;
    ConnectionsBundle bundle_;
    // Empty until the first successful subscription; each later one replaces the builder, and an
    // answered unsubscription clears it.
    std::optional<server::ListenerBuilder> pushes_;
    server::ResultHandler pushHandler_;
    std::mt19937 random_{std::random_device{}()};
    // Provider callbacks hold this weakly and test it twice: the value is false while the
    // destructor runs, and the lock fails once the member is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Asks for every active stream once: "getAllActiveStreams", 5 s, no other attempt.
class GetAllActiveStreamsCommand final : public inject::ICommand {
public:
    static constexpr double TIME_OUT_SECONDS = 5;
    explicit GetAllActiveStreamsCommand(inject::Injector& injector);
    void execute() override;

private:
    // Empty when the triggering event did not carry a GetStreamsRequest.
    std::optional<GetStreamsRequest> request_;
    std::shared_ptr<server::IMediaProvider> provider_;
};

}  // namespace qx::video
