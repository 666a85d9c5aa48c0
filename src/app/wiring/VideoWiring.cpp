/*
 * Registers the video side of the application with the injector: camera, frame services, table and
 * lobby video, bans, warnings and complaints, with the commands and the mediator that use them.
 * Factories gather collaborators when a service is requested, and services that hold them by
 * reference are wrapped so that those collaborators outlive them. Small adapters present the video
 * services through the interfaces the table session expects. What depends on the server is looked
 * up late or answered with null, so the mappings can be made before there is a connection.
 */
#include "app/wiring/VideoWiring.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <typeindex>
#include <vector>

#include "app/wiring/MadeOnce.h"
#include "base/ApplicationProperties.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/format/DateTimeFormatter.h"
#include "core/locale/ILocaleUtil.h"
#include "core/logging/ILogger.h"
#include "core/time/Date.h"
#include "core/time/DelayedCall.h"
#include "platform/inject/CommandMap.h"
#include "platform/inject/MediatorMap.h"
#include "platform/media/CodecWorker.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "resources/AssetUtil.h"
#include "server/providers/IMediaProvider.h"
#include "server/providers/IPokerUserProvider.h"
#include "server/session/KeepAliveService.h"
#include "server/session/Neighbours.h"
#include "table/model/events/TableEvents.h"
#include "table/model/flow/PokerGameModelWrapper.h"
#include "table/model/flow/TableServices.h"
#include "table/session/game/SessionNeighbours.h"
#include "table/session/popups/PopupBuyInView.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/profile/UserApplicationModel.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"
#include "video/service/CameraService.h"
#include "video/service/CheckConnectionStatusOnVideoGame.h"
#include "video/service/ClaimVideoUserCommand.h"
#include "video/service/KeepAliveMeasure.h"
#include "video/service/LobbyVideoService.h"
#include "video/service/LocalisedPrompt.h"
#include "video/service/MediaService.h"
#include "video/service/TableVideoService.h"
#include "video/service/VideoBanService.h"
#include "video/service/VideoCommands.h"
#include "video/service/WarningVideoService.h"
#include "video/stream/MediaRuntime.h"
#include "video/views/PopupClaimVideo.h"

namespace qx::app {

namespace {

using inject::Injector;

// Property key that overrides the camera source; mapCamera picks a default by platform when it is
// missing.
constexpr const char* CAMERA_SETTING = "media.camera";
// Property key whose value goes to both the table and the lobby video service, as nullopt when it
// is missing.
constexpr const char* SECRET_SETTING = "media.sharedSecret";

// Returns nullopt for a missing key and also when no properties are mapped, so a caller can tell a
// missing value from one that is set but empty.
std::optional<std::string> setting(Injector& injector, const char* key) {
    const auto properties = injector.tryGetInstance<ApplicationProperties>();
    if (!properties || !properties->hasProperty(key)) {
        return std::nullopt;
    }
    return properties->getProperty(key);
}

// Asks for the logger as if it were being injected into the given type, so code in these free
// functions logs under the service it is building.
logging::LoggerPtr loggerOf(Injector& injector, std::type_index type) {
    return injector.getInstanceFor<logging::ILogger>(inject::InjectionTarget(type));
}

// The object holds its collaborators by reference: they are kept until it is deleted,
// whatever order the injector lets its mappings go in.
template <class T, class... Kept>
std::shared_ptr<T> keeping(std::unique_ptr<T> object, Kept... kept) {
    // The deleter owns the kept pointers and deletes the object in its body, so the object's
    // destructor can still use its collaborators; they are let go afterwards. Anything passed to
    // the object by reference but not listed in kept gets no such protection and must be held
    // alive elsewhere.
    return std::shared_ptr<T>(object.release(),
                              [held = std::make_tuple(std::move(kept)...)](T* gone) { delete gone; });
}

// A table's or the lobby wall's media connections over the run's sockets.
video::RuntimeConnectionFactory mediaConnections(Injector& injector) {
    // The lambda owns the runtime and the socket factory, so it can be called long after this
    // function has returned. Each call creates a new connection on them.
    return [runtime = injector.getInstance<runtime::IRuntime>(),
            sockets = injector.getInstance<net::ITcpSocketFactory>()] {
        return video::createMediaRuntimeConnection(*runtime, *sockets);
    };
}

// The signed-in user's video ban, as the ban service sets it; the user's model comes
// with the server wiring's user data, so it is looked up when a ban arrives.
class UserBanVideoModel final : public video::IBanVideoModel {
public:
    explicit UserBanVideoModel(Injector& injector) : injector_(injector) {}
    void setTillDate(std::int64_t epochMs) override {
        // Without a signed-in user's model the ban data is dropped here, as in the two methods
        // below; nothing is stored for later.
        if (auto* ban = model()) {
            ban->tillDate = dateFromMilliseconds(epochMs);
        }
    }
    void setBanReasonTag(const std::string& tag) override {
        if (auto* ban = model()) {
            ban->banReasonTag = tag;
        }
    }
    void cancel() override {
        if (auto* ban = model()) {
            ban->cancel();
        }
    }

private:
    // The pointer leads into the user model, while the shared pointer that found it ends with this
    // call. Use it at once and do not store it; the mapping has to keep the user alive meanwhile.
    BanVideoModel* model() {
        const auto user = injector_.tryGetInstance<UserApplicationModel>();
        return user ? &user->banVideoModel() : nullptr;
    }

    Injector& injector_;
};

// The camera as the table session asks for it.
class SessionCamera final : public table::ICameraService {
public:
    // Both services are resolved here and owned, so the adapter keeps working whatever happens to
    // the mappings later.
    explicit SessionCamera(Injector& injector)
        : cameras_(injector.getInstance<video::CameraService>()),
          runtime_(injector.getInstance<runtime::IRuntime>()) {}

    std::string permissionStatus() const override { return cameras_->permissionStatus(); }
    bool isCameraAvailable() const override {
        // The camera service may throw instead of answering. The session only needs a yes or no,
        // so any standard exception counts as no camera.
        try {
            return cameras_->isCameraAvailable();
        } catch (const std::exception&) {
            return false;  // no permission
        }
    }
    std::string description() const override { return cameras_->toString(); }
    void requestPermission(PermissionAnswer answer) override {
        // The answer is passed on as a copy, not moved, because the catch branch needs it again.
        // There the status is read straight away but delivered through the run loop, so the caller
        // is not called back from inside its own request.
        try {
            cameras_->requestPermission(answer);
        } catch (const std::exception&) {
            // A device without camera support answers too, later, as promised.
            runtime_->post([answer, status = cameras_->permissionStatus()] { answer(status); });
        }
    }

private:
    std::shared_ptr<video::CameraService> cameras_;
    std::shared_ptr<runtime::IRuntime> runtime_;
};

// The table's video as the table session tears it down.
// The video service is found when the teardown asks for it: it needs the server's
// sockets, and a run without a server has no table video to end.
class SessionTableVideo final : public table::ITableVideoService {
public:
    // The sensor and the controller can be resolved at once because their factories need just the
    // runtime, unlike the table video service.
    explicit SessionTableVideo(Injector& injector)
        : injector_(injector),
          sensor_(injector.getInstance<video::FrameRateSensor>()),
          controller_(injector.getInstance<video::VideoFrameRenderController>()) {}

    void destroy() override {
        // Tests the mapping before asking for the service, since building that service requires
        // the socket factory. Without sockets the teardown is simply done.
        if (injector_.hasMapping<net::ITcpSocketFactory>()) {
            injector_.getInstance<video::TableVideoService>()->destroy();
        }
    }
    void stopFrameRateSensor() override { sensor_->stop(); }
    void removeAllFrames() override { controller_->removeAllFrames(); }

private:
    Injector& injector_;
    std::shared_ptr<video::FrameRateSensor> sensor_;
    std::shared_ptr<video::VideoFrameRenderController> controller_;
};

// Wraps another hand flow: the two video steps are handled here and the other five calls go
// unchanged to next. That pointer is used without a test, so it must not be null, and the injector
// must outlive this object.
class VideoHandFlow final : public table::IHandFlowServices {
public:
    VideoHandFlow(Injector& injector, std::shared_ptr<table::IHandFlowServices> next)
        : injector_(injector), next_(std::move(next)) {}

    void prepareVideoService(const table::PokerGameModelPtr& model) override {
        // The service is looked up per call, so creating this wrapper does not yet require the
        // server's sockets.
        injector_.getInstance<video::TableVideoService>()->prepare(model);
    }
    void checkConnectionStatusOnVideoGame(const table::PokerGameModelPtr& model) override {
        // The keep-alive service is optional and may be passed on as null. The measure is a
        // function, called just below to get the value at the moment of the check.
        const auto measure = video::keepAliveMeasure(injector_.tryGetInstance<server::IKeepAliveService>());
        video::checkConnectionStatusOnVideoGame(
            model, measure(), *injector_.getInstance<theme::IPromptManager>(),
            *injector_.getInstance<locale::ILocaleUtil>(), *injector_.getInstance<IQXEventDispatcher>(),
            *loggerOf(injector_, typeid(video::TableVideoService)));
    }
    void reBuy(const table::PokerGameModelPtr& model) override { next_->reBuy(model); }
    void getUserStatistics() override { next_->getUserStatistics(); }
    void getTourneyBlinds(const table::PokerGameModelPtr& model, Done done) override {
        next_->getTourneyBlinds(model, std::move(done));
    }
    void getTimeStartTourney(const table::PokerGameModelPtr& model, Done done) override {
        next_->getTimeStartTourney(model, std::move(done));
    }
    void startDeactivateWatch(double minutes) override { next_->startDeactivateWatch(minutes); }

private:
    Injector& injector_;
    std::shared_ptr<table::IHandFlowServices> next_;
};

// Collects everything the table's video needs. It has to run after the event bus, camera, prompts,
// locale and sockets are mapped; the delayed call, the keep-alive service and the user are
// optional.
std::shared_ptr<video::TableVideoService> makeTableVideoService(Injector& injector) {
    auto runtime = injector.getInstance<runtime::IRuntime>();
    auto bus = injector.getInstance<IQXEventDispatcher>();
    auto cameras = injector.getInstance<video::CameraService>();
    // A mapped delayed call takes precedence; otherwise one is made on the runtime. Either way the
    // service refers to it, so it is also handed to keeping below.
    std::shared_ptr<IDelayedCall> delayed = injector.tryGetInstance<IDelayedCall>();
    if (!delayed) {
        delayed = std::make_shared<DelayedCall>(*runtime);
    }
    auto prompts = injector.getInstance<theme::IPromptManager>();
    auto texts = injector.getInstance<locale::ILocaleUtil>();
    // Looked up once, when the service is made. If there is no user then, the test for the
    // player's own guid below stays false for the life of this service. An empty guid never
    // matches either, even against a user whose id is still empty.
    auto user = injector.tryGetInstance<UserApplicationModel>();
    // The values are matched to the fields by position, so a change to the order of Dependencies
    // must be repeated here.
    video::TableVideoService::Dependencies dependencies{
        *runtime,
        *bus,
        *cameras,
        *delayed,
        [user](std::string_view guid) { return user && !guid.empty() && user->globalUserId() == guid; },
        [prompts, texts](const std::string& key, const std::string& icon) {
            // The surrounding lambda owns the prompts and the texts, which is why neither is
            // listed among the kept objects.
            video::showLocalisedPrompt(*prompts, *texts, key, icon);
        },
        video::keepAliveMeasure(injector.tryGetInstance<server::IKeepAliveService>()),
        mediaConnections(injector),
        setting(injector, SECRET_SETTING),
        loggerOf(injector, typeid(video::TableVideoService))};
    // Keeps what the service was given by plain reference: bus, cameras and delayed call. The
    // runtime is also referenced, and the connection factory inside the dependencies owns a share
    // of it.
    return keeping(std::make_unique<video::TableVideoService>(std::move(dependencies)), bus, cameras,
                   delayed);
}

// Used for two mappings, the ban service itself and the complaints, so each call must give an
// independent object and nothing may be cached here.
std::shared_ptr<video::VideoBanService> makeVideoBanService(Injector& injector) {
    auto bus = injector.getInstance<IQXEventDispatcher>();
    auto provider = injector.getInstance<server::IMediaProvider>();
    auto texts = injector.getInstance<locale::ILocaleUtil>();
    auto popups = injector.getInstance<theme::PopupManager>();
    video::VideoBanService::Dependencies dependencies{
        *bus, *provider, injector.getInstance<video::IBanVideoModel>(),
        injector.getInstance<theme::IPromptManager>(), *texts,
        [](std::int64_t epochMs) {
            // Turns the epoch milliseconds into text with the short style for both the date and
            // the time.
            return format::DateTimeFormatter::shared().format(epochMs, "short", "short");
        },
        [popups] { popups->closeByClass(theme::PopupClass::of<table::PopupBuyInView>()); },
        // Asked when it starts: the table session's wrapper may come later than this service.
        [&injector]() -> table::PokerGameModelPtr {
            const auto wrapper = injector.tryGetInstance<table::PokerGameModelWrapper>();
            // Null stands for no table session, so whoever asks for the model has to allow for it.
            return wrapper ? wrapper->pokerGameModel() : nullptr;
        },
        loggerOf(injector, typeid(video::VideoBanService))};
    // Bus, provider and texts go in by reference and are kept here. The ban model and the prompts
    // are passed as shared pointers, and the popup lambda owns its manager.
    return keeping(std::make_unique<video::VideoBanService>(std::move(dependencies)), bus, provider, texts);
}

std::shared_ptr<video::LobbyVideoService> makeLobbyVideoService(Injector& injector) {
    auto bus = injector.getInstance<IQXEventDispatcher>();
    auto provider = injector.getInstance<server::IMediaProvider>();
    auto runtime = injector.getInstance<runtime::IRuntime>();
    // Bus and provider are kept with the service; the connection factory brings its own share of
    // the runtime, which is also passed by reference.
    return keeping(
        std::make_unique<video::LobbyVideoService>(*bus, *provider, *runtime, mediaConnections(injector),
                                                   setting(injector, SECRET_SETTING),
                                                   loggerOf(injector, typeid(video::LobbyVideoService))),
        bus, provider);
}

// The services the start-up and the reconnect start after every broker connection: they
// listen through the providers, so a run that has none yet has nothing to start.
template <class Session, class Service>
void mapOnceConnected(Injector& injector) {
    // The factory runs again on a later request, so a null given before the connection is not
    // final: once the media provider is mapped, the same request returns the service. Callers must
    // accept null until then. Service has to derive from Session for the return to compile.
    injector.map<Session>().toFactory([](Injector& i) -> std::shared_ptr<Session> {
        if (!i.hasMapping<server::IMediaProvider>()) {
            return nullptr;
        }
        return i.getInstance<Service>();
    });
}

void mapCamera(Injector& injector) {
    mapMadeOnce<video::CameraService>(injector, [](Injector& i) {
        auto runtime = i.getInstance<runtime::IRuntime>();
        const bool desktop = runtime->platform().platform == runtime::Platform::Desktop;
        // The property wins on any platform. Without it a desktop run uses "test-pattern" and a
        // phone "system"; a desktop with media.camera set to "system" gets "system".
        return std::make_shared<video::CameraService>(
            *runtime, setting(i, CAMERA_SETTING).value_or(desktop ? "test-pattern" : "system"));
    });
    // Replaces a mapping that may already exist for the session's camera, where a plain map would
    // add to it.
    injector.remap<table::ICameraService>().toSingleton<SessionCamera>();
}

void mapFrameServices(Injector& injector) {
    mapMadeOnce<video::FrameRateSensor>(injector, [](Injector& i) {
        return std::make_shared<video::FrameRateSensor>(*i.getInstance<runtime::IRuntime>());
    });
    mapMadeOnce<video::VideoFrameRenderController>(injector, [](Injector& i) {
        return std::make_shared<video::VideoFrameRenderController>(*i.getInstance<runtime::IRuntime>());
    });
    // A holder shared by all requests, so the services are built once. The caching is done by hand
    // because the scale factor has to be refreshed on each request, also when the object already
    // exists.
    auto made = std::make_shared<std::shared_ptr<video::VideoFrameServices>>();
    injector.map<video::VideoFrameServices>().toFactory([made, &injector](Injector&) {
        // The collaborators come from the injector the mapping was made on, not from the one
        // passed to the factory, so the single cached object does not depend on who asked first.
        Injector& i = injector;
        if (!*made) {
            auto sensor = i.getInstance<video::FrameRateSensor>();
            auto controller = i.getInstance<video::VideoFrameRenderController>();
            auto services = std::make_unique<video::VideoFrameServices>();
            // The structure holds raw pointers. Sensor and controller are kept alive by the
            // deleter below; the runtime is not, so it must outlive these services.
            services->runtime = i.getInstance<runtime::IRuntime>().get();
            services->sensor = sensor.get();
            services->controller = controller.get();
            services->logger = loggerOf(i, typeid(video::VideoFrame));
            *made = keeping(std::move(services), sensor, controller);
        }
        // Frames copy the services when made: they take the asset scale of that moment.
        if (const auto assets = i.tryGetInstance<resources::AssetUtil>()) {
            (*made)->scaleFactor = assets->scaleFactor();
        }
        // The same object is returned each time, so a new scale is also visible to whoever still
        // holds it from an earlier request.
        return *made;
    });
}

// The concrete services are mapped once, and the interfaces of the server and the session lead to
// them. Code that asks by interface and code that asks by class therefore work on the same table
// video, ban and warning objects.
void mapServices(Injector& injector) {
    injector.map<video::IBanVideoModel>().toSingleton<UserBanVideoModel>();
    mapMadeOnce<video::TableVideoService>(injector, makeTableVideoService);
    // Forwards to the mapping above instead of making a singleton, which would be a second service
    // with its own state.
    injector.map<server::ITableVideoService>().toFactory(
        [](Injector& i) { return i.getInstance<video::TableVideoService>(); });
    // The session's interface gets the adapter, which can be created without a server, and not the
    // service itself.
    injector.remap<table::ITableVideoService>().toSingleton<SessionTableVideo>();
    mapMadeOnce<video::IMediaService>(injector, [](Injector& i) {
        auto provider = i.getInstance<server::IMediaProvider>();
        // The type is named so that the pointer converts to the interface. The deleter then
        // deletes through IMediaService, which therefore needs a virtual destructor.
        return keeping<video::IMediaService>(std::make_unique<video::MediaService>(*provider), provider);
    });
    mapMadeOnce<video::VideoBanService>(injector, makeVideoBanService);
    // Yields the instance mapped just above, or null while there is no media provider.
    mapOnceConnected<server::IVideoBanService, video::VideoBanService>(injector);
    // The complaints have an instance of their own, which never starts.
    mapMadeOnce<video::IVideoClaimService>(
        injector,
        [](Injector& i) -> std::shared_ptr<video::IVideoClaimService> { return makeVideoBanService(i); });
    mapMadeOnce<video::WarningVideoService>(injector, [](Injector& i) {
        auto media = i.getInstance<server::IMediaProvider>();
        auto users = i.getInstance<server::IPokerUserProvider>();
        // The two providers go in by reference and are kept by the deleter; prompts and texts are
        // passed as shared pointers and need no keeping.
        return keeping(
            std::make_unique<video::WarningVideoService>(
                *media, *users, i.getInstance<theme::IPromptManager>(), i.getInstance<locale::ILocaleUtil>()),
            media, users);
    });
    mapOnceConnected<server::IWarningVideoBanService, video::WarningVideoService>(injector);
    mapMadeOnce<video::LobbyVideoService>(injector, makeLobbyVideoService);
    // The complaint's picture is encoded off the loop.
    mapMadeOnce<media::CodecWorker>(injector, [](Injector& i) {
        return std::make_shared<media::CodecWorker>(*i.getInstance<runtime::IRuntime>());
    });
}

void mapCommands(inject::CommandMap& commands) {
    using table::GameEvent;
    // The guard is asked before the command is made and can hold it back for this event.
    commands.map(std::string(GameEvent::GET_STREAM_BY_PLAYER_INDEX))
        .toCommand<video::GetStreamByPlayerIndexCommand>()
        .withGuards<video::GetStreamByPlayerIndexAwayGuard>();
    commands.map(std::string(GameEvent::CLAIM_VIDEO_USER)).toCommand<video::ClaimVideoUserCommand>();
    commands.map(std::string(GameEvent::ANONSE_STREAM_PLAY)).toCommand<video::AnnounceStreamPlayer>();
    commands.map<GameEvent>(std::string(GameEvent::CAMERA_ERROR)).toCommand<video::CameraErrorCommand>();
    commands.map<video::LobbyStreamEvent>(std::string(video::LobbyStreamEvent::GET_ALL_ACTIVE_STREAMS))
        .toCommand<video::GetAllActiveStreamsCommand>();
}

}  // namespace

// Call it after the command map and the mediator map are in the injector. Both are optional, but
// each is looked up just once here, so one that is mapped later receives no video commands or no
// mediator. The services themselves are mapped in either case.
void mapVideoWiring(Injector& injector) {
    mapCamera(injector);
    mapFrameServices(injector);
    mapServices(injector);
    if (auto commands = injector.tryGetInstance<inject::CommandMap>()) {
        mapCommands(*commands);
    }
    if (auto mediators = injector.tryGetInstance<inject::MediatorMap>()) {
        mediators->map<video::PopupClaimVideo>().toMediator<video::PopupClaimVideoMediator>();
    }
}

// Takes over the given flow and returns it wrapped. The table video service is not touched until a
// hand asks for it, so this can be called while the wiring is still being put together.
std::shared_ptr<table::IHandFlowServices> videoHandFlowServices(
    Injector& injector, std::shared_ptr<table::IHandFlowServices> next) {
    return std::make_shared<VideoHandFlow>(injector, std::move(next));
}

}  // namespace qx::app
