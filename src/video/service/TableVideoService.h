#pragma once

#include <sigc++/connection.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "core/time/IDelayedCall.h"
#include "platform/events/ListenerGroup.h"
#include "platform/runtime/IRuntime.h"
#include "server/session/Neighbours.h"
#include "table/model/game/PokerGameModel.h"
#include "video/service/CameraService.h"
#include "video/service/StreamContract.h"
#include "video/service/StreamsBehaviourService.h"
#include "video/service/StreamsQuality.h"
#include "video/stream/ConnectionsBundle.h"

namespace qx::video {

// The data of "get_stream_by_player_index".
struct SeatStreamRequest {
    table::PokerGameModelPtr pokerGameModel;
    int index = -1;
};

// The video of the one table the player has entered: publishes the own camera while
// the own player sits, plays every other seated player's stream, follows seats and
// away states, silences everything in the background and turns failures into new
// stream requests, prompts or the leaving of the seat.
class TableVideoService final : public server::ITableVideoService,
                                public IVideoConnectionListener,
                                public IStreamListener,
                                public IPublishStreamListener,
                                public IStreamGuards,
                                public IStreamsBehaviourListener {
public:
    using ShowPrompt = StreamsQuality::ShowPrompt;  // locale key, icon

    struct Dependencies {
        runtime::IRuntime& runtime;
        IQXEventDispatcher& bus;
        CameraService& cameras;
        IDelayedCall& delayedCalls;
        std::function<bool(std::string_view)> isApplicationGlobalUserId;
        ShowPrompt showPrompt;
        StreamsBehaviourService::RoundTripMeasure roundTrip;
        RuntimeConnectionFactory runtimeConnections;
        // The media servers' token secret (a setting); none fails the token step.
        std::optional<std::string> sharedSecret;
        logging::LoggerPtr logger;
    };

    explicit TableVideoService(Dependencies dependencies);
    ~TableVideoService() override;
    TableVideoService(const TableVideoService&) = delete;
    TableVideoService& operator=(const TableVideoService&) = delete;

    void prepare(table::PokerGameModelPtr game);
    void destroy() override;
    void addStream(const std::optional<StreamContract>& record);
    void streamAttemptToPlayHandler(VideoStream& stream);

    void onConnectionSuccessHandler(VideoConnection& connection) override;
    void onConnectionClosedHandler(VideoConnection& connection) override;
    void onConnectionFailedHandler(VideoConnection& connection) override;
    void streamAddedHandler(VideoStream& stream) override;
    void streamPlayStartingHandler(VideoStream& stream) override;
    void streamPlayHandler(VideoStream& stream) override;
    void streamStopHandler(VideoStream& stream) override;
    void streamErrorHandler(VideoStream& stream, const EventData& data) override;
    void streamRemoveHandler(int index, const std::string& name) override;
    void cameraActivityProblemHandler(VideoStream& stream) override;
    void streamBadNameErrorHandler(VideoStream& stream, const Amf0Value& info) override;
    bool streamPlayGuard(VideoStream& stream) override;
    void onStatus() override;
    void onWarning() override;

    ConnectionsBundle& bundle() { return bundle_; }
    // The seat's stream from its "stream_play" until it stops, fails or goes: seats made
    // afresh (the screen built again for a new window shape) show it at once.
    VideoStream* shownStream(int index) const;
    const std::optional<StreamContract>& ownStreamRecord() const { return ownRecord_; }
    const table::PokerGameModelPtr& game() const { return game_; }
    StreamsBehaviourService* policy() const { return policy_.get(); }

private:
    void requestStream(int index);
    void onTakePlace(int index);
    void onFreePlace(int index);
    void onAwayStatus(int index);
    void onInvalidStreamData(int index);
    void onActivated();
    void onDeactivated();
    std::unique_ptr<VideoStream> createStream(const StreamContract& record);
    void dispatchStream(std::string_view type, VideoStream& stream);
    bool seatedAndPresent(int index) const;

    Dependencies deps_;
    logging::LoggerPtr log_;
    ConnectionsBundle bundle_;
    StreamsQuality quality_;
    std::unique_ptr<StreamsBehaviourService> policy_;
    table::PokerGameModelPtr game_;
    events::ListenerGroup gameListeners_;  // on game_
    events::ListenerId invalidDataListener_ = 0;
    std::vector<sigc::connection> appSlots_;
    std::optional<StreamContract> ownRecord_;
    std::map<int, std::string> shown_;  // seat index -> name of the stream announced as playing
};

}  // namespace qx::video
