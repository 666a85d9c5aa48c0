/*
 * Joins one video seat's view to the place in the game model, the popup events and the stream bus.
 * Control starts at bindGame, which resolves the place by the view's index and registers the
 * listeners; from then on the handlers drive the view. The place pointer, set there and nulled by
 * destroy, is also the gate that onStream checks before it acts. The player recorded when the seat
 * is taken decides whether a starting or failed stream shows the spinner.
 */
#include "table/scene/seat/VideoPlaceViewMediator.h"

#include <string_view>
#include <utility>

#include "core/events/EventDataOf.h"
#include "table/model/game/PokerGameModel.h"
#include "table/model/players/PlaceModel.h"
#include "table/scene/seat/PlaceView.h"
#include "video/avatar/VideoFrame.h"
#include "video/stream/StreamEvents.h"
#include "video/stream/VideoStream.h"

namespace qx::table::scene {

using video::StreamEvent;

VideoPlaceViewMediator::VideoPlaceViewMediator(VideoPlaceView& view, Services services)
    : view_(view), s_(std::move(services)) {}

VideoPlaceViewMediator::~VideoPlaceViewMediator() {
    destroy();
}

void VideoPlaceViewMediator::bindGame(std::shared_ptr<PokerGameModel> model) {
    // destroy leaves model_ set, so a mediator that was bound once ignores further calls, even
    // after destroy.
    if (model_ || !model) {
        return;
    }
    model_ = std::move(model);
    place_ = &model_->getPlaceByIndex(view_.index());
    placeListeners_.emplace_back(*place_, PlaceModel::ON_TAKE, [this](events::Event&) {
        followed_ = place_->pokerPlayerModel();
        if (followed_ && followed_->isAway()) {
            view_.hideLoadingBar();
        }
    });
    placeListeners_.emplace_back(*place_, PlaceModel::ON_FREE, [this](events::Event&) {
        followed_.reset();
        view_.clearStream();
    });
    if (s_.popupEvents) {
        popups_.add(*s_.popupEvents, "open", [this](events::Event&) { view_.setVideoAvailable(false); });
        popups_.add(*s_.popupEvents, "close", [this](events::Event&) {
            // Closing one of several popups must not resume the video: a close that leaves a count
            // of 1 is ignored, one that leaves 0 makes the video available. Without a counter, any
            // close does.
            if (!s_.popupsCount || s_.popupsCount() == 0) {
                view_.setVideoAvailable(true);
            }
        });
    }
    invalidData_ = events::ScopedListener(
        view_.videoAvatar(), video::VideoFrame::INVALID_VIDEO_DATA, [this](events::Event&) {
            if (s_.bus) {
                s_.bus->dispatchEventClassWith<StreamEvent>(StreamEvent::INVALID_STREAM_DATA, view_.index());
            }
        });
    if (s_.bus) {
        for (auto type : {StreamEvent::STREAM_PLAY_STARTING, StreamEvent::STREAM_PLAY,
                          StreamEvent::STREAM_STOP, StreamEvent::STREAM_ERROR}) {
            bus_.add(*s_.bus, type, [this](events::Event& e) { onStream(e, false); });
        }
        // Registered apart from the other four because the payload differs: a dispose event
        // carries a bare int, the others a stream reference. The flag tells seatOf which one to
        // read.
        bus_.add(*s_.bus, StreamEvent::STREAM_DISPOSE, [this](events::Event& e) { onStream(e, true); });
    }
    // A stream announced before this seat was made (the screen built again for a new
    // window shape) plays on: no new "stream_play" will come for it.
    if (const video::VideoStream* stream = s_.shownStream ? s_.shownStream(view_.index()) : nullptr) {
        view_.showStream(stream->streamRawData());
        view_.hideLoadingBar();
    }
}

// The handlers capture this and use place_, so the listeners go before the pointer is nulled. The
// destructor runs this again after an explicit call, so each step has to bear repeating.
void VideoPlaceViewMediator::destroy() {
    popups_.clear();
    placeListeners_.clear();
    invalidData_.reset();
    bus_.clear();
    followed_.reset();
    place_ = nullptr;
}

// A missing payload or an empty stream reference gives -1, which onStream drops as long as the
// view's own index is not negative.
int VideoPlaceViewMediator::seatOf(events::Event& event, bool disposeEvent) {
    if (disposeEvent) {
        const auto* index = dataOf<int>(event);
        return index ? *index : -1;
    }
    const auto* ref = dataOf<video::VideoStreamRef>(event);
    return ref && ref->stream ? ref->stream->index() : -1;
}

void VideoPlaceViewMediator::onStream(events::Event& event, bool disposeEvent) {
    if (!place_ || seatOf(event, disposeEvent) != view_.index()) {
        return;
    }
    const std::string_view type = event.type();
    if (type == StreamEvent::STREAM_PLAY) {
        // For a seat index of 0 or more, the match above proves that both ref and its stream
        // exist, so neither is tested again.
        const auto* ref = dataOf<video::VideoStreamRef>(event);
        view_.showStream(ref->stream->streamRawData());
        view_.hideLoadingBar();
        return;
    }
    // Starting, stop, error and dispose all come here and first drop the picture. Dispose, and a
    // stop at a seat that is not busy, do nothing more.
    view_.clearStream();
    if (type == StreamEvent::STREAM_PLAY_STARTING || type == StreamEvent::STREAM_ERROR) {
        if (presentFollowed()) {
            view_.showLoadingBar();
        }
    } else if (type == StreamEvent::STREAM_STOP && place_->isBusy()) {
        // Asks the place, not followed_, and treats a missing player differently from
        // presentFollowed: a busy seat without a player still gets the spinner, and only a player
        // who is away turns it off.
        const auto& player = place_->pokerPlayerModel();
        if (player && player->isAway()) {
            view_.hideLoadingBar();
        } else {
            view_.showLoadingBar();
        }
    }
}

}  // namespace qx::table::scene
