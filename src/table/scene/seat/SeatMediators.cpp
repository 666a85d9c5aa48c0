/*
 * Connects the seat logic objects to the injector and to the life of their views. Each binding
 * collects its services when it is constructed, builds its logic on the view, hands over the game
 * once a create-game event arrives, and passes destroy on to the logic. Both bindings share one
 * lookup that fills in a bus where the mapped services name none.
 */
#include "table/scene/seat/SeatMediators.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "platform/inject/MediatorMap.h"
#include "table/model/game/PokerGameModel.h"

namespace qx::table::scene {
namespace {

// Works on a copy, so the fallback bus never reaches the mapped instance. A bus already set there
// wins, and seat and video are decided separately.
SeatMediatorServices servicesFrom(inject::Injector& injector) {
    auto mapped = injector.tryGetInstance<SeatMediatorServices>();
    SeatMediatorServices services = mapped ? *mapped : SeatMediatorServices{};
    if (auto bus = injector.tryGetInstance<IQXEventDispatcher>()) {
        // The bus outlives every view of the run.
        services.seat.bus = services.seat.bus ? services.seat.bus : bus.get();
        services.video.bus = services.video.bus ? services.video.bus : bus.get();
    }
    return services;
}

}  // namespace

PlaceViewMediatorBinding::PlaceViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<PlaceView>(injector) {
    auto services = servicesFrom(injector).seat;
    // A mapped callback takes precedence over this default. The lambda holds the mediator map
    // weakly, so a stored callback doesn't keep the map alive, and after the map is gone the call
    // does nothing. The isMediated check keeps an avatar that is offered twice from being mediated
    // twice.
    if (!services.mediateAvatar) {
        if (auto map = injector.tryGetInstance<inject::MediatorMap>()) {
            services.mediateAvatar =
                [weak = std::weak_ptr<inject::MediatorMap>(map)](video::GameAvatar& avatar) {
                    if (auto held = weak.lock(); held && !held->isMediated(avatar)) {
                        held->mediate(avatar);
                    }
                };
        }
    }
    mediator_ = std::make_unique<PlaceViewMediator>(view(), std::move(services));
}

void PlaceViewMediatorBinding::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        // dataOf yields a pointer, and an event without a game model in its data is ignored.
        if (const auto* game = dataOf<PokerGameModelPtr>(e)) {
            mediator_->bindGame(*game);
        }
    });
}

void PlaceViewMediatorBinding::destroy() {
    mediator_->destroy();
}

VideoPlaceViewMediatorBinding::VideoPlaceViewMediatorBinding(inject::Injector& injector)
    : inject::ViewMediator<VideoPlaceView>(injector),
      mediator_(std::make_unique<VideoPlaceViewMediator>(view(), servicesFrom(injector).video)) {}

void VideoPlaceViewMediatorBinding::initialize() {
    addRelaxedListener(ApplicationEvent::CREATE_GAME, [this](events::Event& e) {
        if (const auto* game = dataOf<PokerGameModelPtr>(e)) {
            mediator_->bindGame(*game);
        }
    });
}

void VideoPlaceViewMediatorBinding::destroy() {
    mediator_->destroy();
}

void mapSeatMediators(inject::MediatorMap& mediators) {
    mediators.map<PlaceView>().toMediator<PlaceViewMediatorBinding>();
    mediators.map<VideoPlaceView>().toMediator<VideoPlaceViewMediatorBinding>();
}

}  // namespace qx::table::scene
