/*
 * Connects the webcam wall's view to the video service. The view's own events drive the service:
 * opening the panel opens its connections, closing it closes them. The service answers through
 * context events, which add or remove tiles and then recheck the empty state. This object is also
 * the view's tile factory, so initialize hands the view a raw pointer to it and destroy takes that
 * back.
 */
#include "lobby/view/middle/LobbyWebCamViewMediator.h"

#include "base/ApplicationEvent.h"
#include "core/events/EventDataOf.h"
#include "core/events/IQXEventDispatcher.h"
#include "device/Analytics.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/runtime/IRuntime.h"
#include "table/scene/seat/SeatNeighbours.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "users/profile/UserService.h"
#include "video/service/ILobbyVideoService.h"
#include "video/service/LobbyVideoService.h"
#include "video/stream/VideoStream.h"

namespace qx::lobby {

// Collaborators fetched with tryGetInstance may be absent, so analytics_ is tested before use, and
// streams_ is too.
LobbyWebCamViewMediator::LobbyWebCamViewMediator(inject::Injector& injector)
    : ViewMediator(injector),
      bus_(injector.getInstance<IQXEventDispatcher>()),
      streams_(serverService<video::ILobbyVideoService>(injector)),
      analytics_(injector.tryGetInstance<device::IAnalyticsTracker>()),
      popups_(injector.tryGetInstance<theme::PopupManager>()),
      tourneyPopups_(injector.tryGetInstance<ITourneyPopups>()),
      users_(serverService<UserService>(injector)),
      me_(serverService<UserApplicationModel>(injector)),
      seats_(serverService<table::scene::ISeatPopups>(injector)) {}

LobbyWebCamViewMediator::~LobbyWebCamViewMediator() = default;

// The kind is ignored, as the wall has one sort of tile. Each call makes a new provider, which the
// caller owns, over the same shared services.
std::unique_ptr<theme::IItemRendererDataProvider> LobbyWebCamViewMediator::createItemRendererDataProvider(
    std::string_view) {
    return std::make_unique<LobbyWebCamItemRendererDataProvider>(
        WebCamTileLogicServices{streams_, popups_, bus_, tourneyPopups_, users_, me_, seats_});
}

// The factory is set before the listeners, so the view has it by the time a stream event can ask
// for a tile.
void LobbyWebCamViewMediator::initialize() {
    auto& v = view();
    v.setItemRendererDataProviderFactory(this);
    // The tab's event is used up here; stopping it keeps ancestors from reacting to the same
    // press.
    addViewListener(v, LobbyWebCamView::BUTTON_TRIGGERED, [this](events::Event& e) {
        e.stopPropagation();
        view().toggleWebCamViewAnimated();
    });
    addViewListener(v, LobbyWebCamView::ON_OPEN_PANEL, [this](events::Event&) {
        if (analytics_) {
            analytics_->logEventWith(OPEN_VIDEO_PANEL);
        }
        if (streams_) {
            streams_->openConnections();
        }
    });
    // Tiles go before the connections close, so the wall lists no stream whose connection is being
    // shut.
    addViewListener(v, LobbyWebCamView::ON_CLOSE_PANEL, [this](events::Event&) {
        view().removeAllStreams();
        if (streams_) {
            streams_->closeConnections();
        }
    });
    using video::LobbyStreamEvent;
    // An event with other data, or with a reference that holds no stream, is passed over.
    addContextListener(std::string(LobbyStreamEvent::STREAM_ADDED), [this](events::Event& e) {
        if (const auto* ref = dataOf<video::VideoStreamRef>(e); ref && ref->stream) {
            view().addStream(*ref->stream);
            view().checkStreamsAvailable();
        }
    });
    addContextListener(std::string(LobbyStreamEvent::STREAM_REMOVE), [this](events::Event& e) {
        if (const auto* name = dataOf<std::string>(e)) {
            view().removeStreamByName(*name);
            view().checkStreamsAvailable();
        }
    });
    // Acts on a count of zero alone. With streams present, each STREAM_ADDED runs the check
    // itself, but with none no such event would come to trigger it.
    addContextListener(std::string(LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS_COMPLETE),
                       [this](events::Event& e) {
                           const auto* complete = dataOf<video::GetStreamsComplete>(e);
                           if (complete && complete->countStreams == 0) {
                               view().checkStreamsAvailable();
                           }
                       });
    // Losing and regaining the network both close the wall; if it is already shut, the second
    // close does nothing.
    addContextListener(ApplicationEvent::NETWORK_NOT_CONNECTED, [this](events::Event&) { closeForced(); });
    addContextListener(ApplicationEvent::NETWORK_CONNECTED, [this](events::Event&) { closeForced(); });
    addContextListener(ApplicationEvent::ON_LANGUAGE_CHANGED,
                       [this](events::Event&) { view().updateLocale(); });
    if (auto runtime = injector().tryGetInstance<runtime::IRuntime>()) {
        deactivated_ = runtime->deactivated().connect([this] { closeForced(); });
    }
}

// The view offers a toggle rather than a close, so the visibility test is essential: without it a
// wall that is shut would spring open.
void LobbyWebCamViewMediator::closeForced() {
    if (view().webCamViewVisible()) {
        view().toggleWebCamViewForced();
    }
}

// The deactivation link is dropped first, so no late signal reaches the view during teardown. The
// factory is cleared because the view would otherwise keep a pointer to this object after it is
// gone.
void LobbyWebCamViewMediator::destroy() {
    deactivated_ = {};
    view().setItemRendererDataProviderFactory(nullptr);
    if (streams_) {
        streams_->disposeConnections();
    }
}

}  // namespace qx::lobby
