/*
 * Runs the video of one poker table: seat changes from the game model, quality judgements and
 * application activation decide which streams exist and which play. prepare wires these sources up
 * and destroy undoes it. A seat that needs a stream leads to a request event on the bus, and a
 * record passed to addStream becomes a play stream, or a publish stream for the own user.
 * streamPlayGuard is the common test for whether a stream may run, and stream callbacks are passed
 * on as StreamEvents while shown_ tracks what was last reported as playing.
 */
#include "video/service/TableVideoService.h"

#include "core/logging/NullLogger.h"
#include "platform/rtmp/NetStatusCode.h"
#include "table/model/events/TableEvents.h"
#include "video/stream/PlayStream.h"
#include "video/stream/PublishStream.h"
#include "video/stream/StreamEvents.h"

namespace qx::video {

namespace {
constexpr const char* kIconError = "prompt_iconError";
}  // namespace

TableVideoService::TableVideoService(Dependencies dependencies)
    : deps_(std::move(dependencies)),
      log_(deps_.logger ? deps_.logger : logging::NullLogger::shared()),
      quality_(bundle_, deps_.showPrompt) {
    bundle_.setListener(this);
    bundle_.setStreamGuards(this);
}

TableVideoService::~TableVideoService() {
    destroy();
}

// Starting with destroy() makes a repeated call switch tables without doubling any subscription.
// The game must not be null, since it is dereferenced below.
void TableVideoService::prepare(table::PokerGameModelPtr game) {
    destroy();
    game_ = std::move(game);
    auto seatIndex = [](events::Event& e) {
        const auto* place = dynamic_cast<const table::PlaceEvent*>(&e);
        // -1 stands for an event that is not a PlaceEvent.
        return place ? place->index() : -1;
    };
    gameListeners_.add(*game_, table::PlaceEvent::TAKE_PLACE,
                       [this, seatIndex](events::Event& e) { onTakePlace(seatIndex(e)); });
    gameListeners_.add(*game_, table::PlaceEvent::FREE_PLACE,
                       [this, seatIndex](events::Event& e) { onFreePlace(seatIndex(e)); });
    gameListeners_.add(*game_, table::PokerPlayerEvent::UPDATE_AWAY_STATUS, [this](events::Event& e) {
        if (const auto* player = dynamic_cast<const table::PokerPlayerEvent*>(&e)) {
            onAwayStatus(player->index());
        }
    });
    policy_ = std::make_unique<StreamsBehaviourService>(this, deps_.roundTrip, deps_.delayedCalls, log_);
    // The first check runs inside this call, so a judgement can arrive before prepare returns.
    // policy_ is already assigned by then, which streamPlayGuard relies on.
    policy_->start();
    invalidDataListener_ =
        deps_.bus.addEventListener(StreamEvent::INVALID_STREAM_DATA, [this](events::Event& e) {
            if (const auto* q = dynamic_cast<QXEvent*>(&e)) {
                if (const int* index = q->data().get<int>()) {
                    onInvalidStreamData(*index);
                }
            }
        });
    appSlots_.push_back(deps_.runtime.activated().connect([this] { onActivated(); }));
    appSlots_.push_back(deps_.runtime.deactivated().connect([this] { onDeactivated(); }));
}

// Called by prepare and the destructor, so each step copes with nothing being set up. The game and
// the policy go before the connections: a callback during the final removal finds no game, and
// requestStream then does nothing.
void TableVideoService::destroy() {
    shown_.clear();
    gameListeners_.clear();
    game_.reset();
    if (policy_) {
        policy_->destroy();
        policy_.reset();
    }
    if (invalidDataListener_ != 0) {
        deps_.bus.removeEventListener(StreamEvent::INVALID_STREAM_DATA, invalidDataListener_);
        invalidDataListener_ = 0;
    }
    for (auto& slot : appSlots_) {
        slot.disconnect();
    }
    appSlots_.clear();
    bundle_.removeAllConnections();
}

void TableVideoService::requestStream(int index) {
    if (game_) {
        deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_STREAM_BY_PLAYER_INDEX,
                                                           SeatStreamRequest{game_, index});
    }
}

void TableVideoService::onTakePlace(int index) {
    requestStream(index);
}

void TableVideoService::onFreePlace(int index) {
    bundle_.removeStreamByIndex(index);  // the connection stays
}

// A player who goes away has the stream stopped but kept. On return the kept stream goes through
// the guard again, and a seat without one asks for it.
void TableVideoService::onAwayStatus(int index) {
    const auto player = game_ ? game_->getPlayerByIndex(index) : nullptr;
    if (!player) {
        return;
    }
    VideoStream* stream = bundle_.getStreamByIndex(index);
    if (player->isAway()) {
        if (stream) {
            stream->stop();
        }
    } else if (stream) {
        streamAttemptToPlayHandler(*stream);
    } else {
        requestStream(index);
    }
}

void TableVideoService::onInvalidStreamData(int index) {
    // The old stream has to go before the request: addStream ignores a record whose seat and name
    // match an existing stream, so a reply with the same name would change nothing.
    bundle_.removeStreamByIndex(index);
    requestStream(index);
}

void TableVideoService::onActivated() {
    if (policy_) {
        // Restarting checks at once, which refreshes connected() when a measurement exists, before
        // the streams below are told to play.
        policy_->start();
    }
    for (VideoConnection* c : bundle_.connections()) {
        c->playStreams();
    }
}

void TableVideoService::onDeactivated() {
    if (policy_) {
        policy_->stop();
    }
    // Passing true includes the own published stream, which the quality stops leave running by
    // passing false.
    bundle_.stopStreams(true);
}

void TableVideoService::addStream(const std::optional<StreamContract>& record) {
    if (!record) {
        log_->warn("addStream without a stream record");
        return;
    }
    // Connections are shared by address, so seats on the same media server use one connection, and
    // only a new one is set up and connected.
    VideoConnection* connection = bundle_.getConnectionByURL(record->url);
    if (!connection) {
        auto made = std::make_unique<VideoConnection>(record->url, deps_.runtimeConnections);
        made->addStreamListener(this);
        made->addPublishStreamListener(this);
        made->setStreamGuards(this);
        made->setLogger(log_);
        made->setSharedSecret(deps_.sharedSecret);
        connection = &bundle_.addConnection(std::move(made));
        connection->connect();
    }
    // A seat holds one stream. If seat 3 has "a", another record for "a" changes nothing, while a
    // record for "b" removes "a" and goes on to build "b".
    if (VideoStream* existing = bundle_.getStreamByIndex(record->index)) {
        if (existing->name() == record->name) {
            return;
        }
        bundle_.removeStreamByIndex(record->index);
    }
    // Kept whenever an own stream is made, a replacement too: the announce must name
    // the stream that is there.
    if (deps_.isApplicationGlobalUserId && deps_.isApplicationGlobalUserId(record->guid)) {
        ownRecord_ = *record;
    }
    std::unique_ptr<VideoStream> stream;
    try {
        stream = createStream(*record);
    } catch (const std::exception& e) {
        // The seat is left empty in this case, as a differing stream was already removed above;
        // the connection stays for other seats.
        log_->error("no stream for seat {0}: {1}", record->index, std::string(e.what()));
        return;
    }
    connection->addStream(std::move(stream));
}

// The guid decides the direction: the own user's record gets a camera and publishes, any other is
// played. Without the isApplicationGlobalUserId callback every record is played.
std::unique_ptr<VideoStream> TableVideoService::createStream(const StreamContract& record) {
    std::unique_ptr<VideoStream> stream;
    if (deps_.isApplicationGlobalUserId && deps_.isApplicationGlobalUserId(record.guid)) {
        auto own = std::make_unique<PublishStream>(deps_.runtime, record.index, record.name, record.guid);
        own->setVideoStreamSettings(VideoStreamSettings::h264Settings("baseline", "3.1"));
        own->setCamera(deps_.cameras.getExtendedCamera());
        stream = std::move(own);
    } else {
        stream = std::make_unique<PlayStream>(deps_.runtime, record.index, record.name, record.guid);
    }
    stream->setLogger(log_);
    return stream;
}

// False without a game, for a seat with no player and for a player who is away.
bool TableVideoService::seatedAndPresent(int index) const {
    const auto player = game_ ? game_->getPlayerByIndex(index) : nullptr;
    return player && !player->isAway();
}

bool TableVideoService::streamPlayGuard(VideoStream& stream) {
    // A slow connection holds back other players' streams but not the own one. With connected()
    // false, a seated player's stream fails here while the own stream still passes. No policy
    // counts as good.
    const bool good = !policy_ || policy_->connected() || stream.isPublish();
    return good && deps_.runtime.isActive() && seatedAndPresent(stream.index());
}

void TableVideoService::streamAttemptToPlayHandler(VideoStream& stream) {
    if (streamPlayGuard(stream)) {
        stream.play();
    } else {
        stream.stop();
    }
}

void TableVideoService::onConnectionSuccessHandler(VideoConnection& connection) {
    // Streams can be added right after connect(), before the connection is up, so they are told to
    // play now.
    connection.playStreams();
}

void TableVideoService::onConnectionClosedHandler(VideoConnection&) {
    if (deps_.showPrompt) {
        deps_.showPrompt("Errors.videoServiceError", kIconError);
    }
}

void TableVideoService::onConnectionFailedHandler(VideoConnection& connection) {
    log_->info("video connection failed: {0}", connection.url().value_or(""));
}

// Returns the seat's stream only if it is playing and is the one last reported. If shown_ holds
// "a" for seat 2 and the stream was replaced by "b", the result is null until "b" reports that it
// plays.
VideoStream* TableVideoService::shownStream(int index) const {
    const auto it = shown_.find(index);
    if (it == shown_.end()) {
        return nullptr;
    }
    VideoStream* stream = bundle_.getStreamByIndex(index);
    return stream && stream->isPlaying() && stream->name() == it->second ? stream : nullptr;
}

void TableVideoService::dispatchStream(std::string_view type, VideoStream& stream) {
    // shown_ is updated before the dispatch, so a receiver that calls shownStream sees the new
    // state. Any type other than STREAM_PLAY clears the seat's entry.
    if (type == StreamEvent::STREAM_PLAY && stream.name()) {
        shown_[stream.index()] = *stream.name();
    } else {
        shown_.erase(stream.index());
    }
    deps_.bus.dispatchEventClassWith<StreamEvent>(type, VideoStreamRef{&stream});
}

void TableVideoService::streamAddedHandler(VideoStream& stream) {
    streamAttemptToPlayHandler(stream);
}

void TableVideoService::streamPlayStartingHandler(VideoStream& stream) {
    dispatchStream(StreamEvent::STREAM_PLAY_STARTING, stream);
}

void TableVideoService::streamPlayHandler(VideoStream& stream) {
    dispatchStream(StreamEvent::STREAM_PLAY, stream);
    // The own stream is announced with the record saved in addStream, and only once it really
    // plays.
    if (stream.isPublish() && ownRecord_) {
        deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::ANONSE_STREAM_PLAY, *ownRecord_);
    }
}

void TableVideoService::streamStopHandler(VideoStream& stream) {
    dispatchStream(StreamEvent::STREAM_STOP, stream);
}

void TableVideoService::streamErrorHandler(VideoStream& stream, const EventData& data) {
    dispatchStream(StreamEvent::STREAM_ERROR, stream);
    const auto* info = data.get<Amf0Value>();
    // The server no longer knows this stream name, so a fresh record is requested; if it carries a
    // new name, addStream replaces the failed stream. Other errors are only reported.
    if (info && info->getString("code") == rtmp::NetStatusCode::NS_PLAY_STREAM_NOT_FOUND) {
        requestStream(stream.index());
    }
}

void TableVideoService::streamRemoveHandler(int index, const std::string&) {
    shown_.erase(index);
    // Only the seat index is sent, so receivers need no access to the removed stream.
    deps_.bus.dispatchEventClassWith<StreamEvent>(StreamEvent::STREAM_DISPOSE, index);
}

void TableVideoService::cameraActivityProblemHandler(VideoStream&) {
    if (game_) {
        deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::CAMERA_ERROR, game_);
    }
}

// A rejected stream name ends the player's stay: the prompt explains it first, then the event asks
// to leave the place.
void TableVideoService::streamBadNameErrorHandler(VideoStream& stream, const Amf0Value& info) {
    log_->fatal("stream bad name, index: {0}, info: {1}", stream.index(), info.toString());
    if (deps_.showPrompt) {
        deps_.showPrompt("Errors.streamBadName", kIconError);
    }
    if (game_) {
        deps_.bus.dispatchEventClassWith<table::GameEvent>(table::GameEvent::ON_LEAVE_PLACE, game_);
    }
}

// The policy has already set connected() to true here, so streams started by quality_ can pass the
// guard.
void TableVideoService::onStatus() {
    quality_.onStatus();
}

void TableVideoService::onWarning() {
    quality_.onWarning();
}

}  // namespace qx::video
