#pragma once

#include <memory>

#include "platform/inject/InjectFwd.h"
#include "platform/inject/Mediator.h"
#include "table/scene/seat/PlaceView.h"
#include "table/scene/seat/PlaceViewMediator.h"
#include "table/scene/seat/VideoPlaceViewMediator.h"

namespace qx::table::scene {

// What the shell maps for the seats' logic: the neighbours of the seat logic and of
// the video seat logic (either may be left unmapped; the bus then comes from the
// injector's IQXEventDispatcher).
struct SeatMediatorServices {
    PlaceViewMediator::Services seat;
    VideoPlaceViewMediator::Services video;
};

// Runs the seat logic while its seat view is on the stage; the game comes from the
// remembered "create_game".
class PlaceViewMediatorBinding final : public inject::ViewMediator<PlaceView> {
public:
    explicit PlaceViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    PlaceViewMediator& logic() { return *mediator_; }

private:
    std::unique_ptr<PlaceViewMediator> mediator_;
};

// Runs the video seat logic beside the seat logic of a video seat.
class VideoPlaceViewMediatorBinding final : public inject::ViewMediator<VideoPlaceView> {
public:
    explicit VideoPlaceViewMediatorBinding(inject::Injector& injector);
    void initialize() override;
    void destroy() override;
    VideoPlaceViewMediator& logic() { return *mediator_; }

private:
    std::unique_ptr<VideoPlaceViewMediator> mediator_;
};

// Pairs every seat view with the seat logic, and every video seat also with the
// video seat logic.
void mapSeatMediators(inject::MediatorMap& mediators);

}  // namespace qx::table::scene
