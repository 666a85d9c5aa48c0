#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/events/IQXEventDispatcher.h"
#include "platform/events/EventDispatcher.h"
#include "table/model/players/PokerPlayerModel.h"
#include "table/scene/seat/PlaceViewMediator.h"

namespace qx::table {
class PokerGameModel;
class PlaceModel;
}  // namespace qx::table

namespace qx::video {
class VideoStream;
}  // namespace qx::video

namespace qx::table::scene {

class VideoPlaceView;

// Shows a video seat's live stream as the table video service announces it: the
// spinner while a stream is awaited, the video cleared when it stops, fails or goes,
// frames paused while any popup is open, and unusable pictures reported so that the
// stream is fetched again.
class VideoPlaceViewMediator {
public:
    struct Services {
        // Hears the five stream events; sends "invalid_stream_data".
        IQXEventDispatcher* bus = nullptr;
        // The popup manager's "open" and "close", and how many popups are open.
        events::IEventDispatcher* popupEvents = nullptr;
        std::function<std::size_t()> popupsCount;
        // The seat's stream that already plays, when the seat is made after its "stream_play".
        std::function<const video::VideoStream*(int index)> shownStream;
    };

    VideoPlaceViewMediator(VideoPlaceView& view, Services services);
    ~VideoPlaceViewMediator();
    VideoPlaceViewMediator(const VideoPlaceViewMediator&) = delete;
    VideoPlaceViewMediator& operator=(const VideoPlaceViewMediator&) = delete;

    // The game of the remembered "create_game" (the first one only).
    void bindGame(std::shared_ptr<PokerGameModel> model);
    void destroy();

    const PokerPlayerModelPtr& followed() const { return followed_; }

private:
    // The stream event's seat, or -1 when it names none.
    static int seatOf(events::Event& event, bool disposeEvent);
    void onStream(events::Event& event, bool disposeEvent);
    bool presentFollowed() const { return followed_ && !followed_->isAway(); }

    VideoPlaceView& view_;
    Services s_;
    std::shared_ptr<PokerGameModel> model_;
    PlaceModel* place_ = nullptr;
    PokerPlayerModelPtr followed_;
    std::vector<events::ScopedListener> placeListeners_;
    events::ScopedListener invalidData_;
    events::ListenerGroup bus_, popups_;
};

}  // namespace qx::table::scene
