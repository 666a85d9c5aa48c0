// The shell's live-video mappings over an injector holding what the shell gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "StartupFixture.h"
#include "app/wiring/VideoWiring.h"
#include "base/ApplicationProperties.h"
#include "core/locale/LocaleUtil.h"
#include "platform/net/FakeTcpSocket.h"
#include "resources/AssetUtil.h"
#include "server/providers/MediaProvider.h"
#include "server/providers/PokerUserProvider.h"
#include "server/session/KeepAliveService.h"
#include "server/session/Neighbours.h"
#include "table/model/TableFixture.h"
#include "table/session/game/SessionNeighbours.h"
#include "theme/popups/IPromptManager.h"
#include "theme/popups/PopupManager.h"
#include "video/avatar/FrameRateSensor.h"
#include "video/avatar/VideoFrame.h"
#include "video/avatar/VideoFrameRenderController.h"
#include "video/service/LocalisedPrompt.h"
#include "video/service/MediaService.h"
#include "video/service/TableVideoService.h"
#include "video/service/VideoBanService.h"
#include "video/service/WarningVideoService.h"

namespace qx::app {
namespace {

// Joins text and icon into one string, so a single comparison checks both, as in "Slow |
// prompt_iconWarning".
struct Toasts final : theme::IPromptManager {
    void showPrompt(const std::string& text, const std::string& icon) override {
        shown.push_back(text + " | " + icon);
    }
    std::vector<std::string> shown;
};

// Notes each request as place@table and whole seconds, for example "1@9101 30s". The responder is
// dropped, so no stream ever arrives and only the asking is tested.
struct SeatRequests final : video::IMediaService {
    void getStreamByPlayerIndex(std::int32_t placeNumber, std::int32_t gameTableId,
                                std::shared_ptr<server::IResponder>, double timeOutSeconds) override {
        asked.push_back(std::to_string(placeNumber) + "@" + std::to_string(gameTableId) + " " +
                        std::to_string(static_cast<int>(timeOutSeconds)) + "s");
    }
    std::vector<std::string> asked;
};

// The shell's context with the video mapped as ServiceConfig maps it, before any
// broker connection.
class VideoWiringTest : public ::testing::Test {
protected:
    explicit VideoWiringTest(const std::string& settings = {}) {
        context.install(extension);
        auto& injector = context.injector();
        mapLoggerProvider(injector, log);
        // The settings are read in before mapVideoWiring() runs, so the wiring finds them whether
        // it looks at once or at the first lookup.
        properties->prepareConfigs(settings);
        injector.map<ApplicationProperties>().toValue(properties);
        injector.map<locale::ILocaleUtil>().toValue(texts);
        injector.map<theme::IPromptManager>().toValue(toasts);
        injector.map<theme::PopupManager>().toValue(std::make_shared<theme::PopupManager>());
        injector.map<net::ITcpSocketFactory>().toValue(std::make_shared<net::FakeTcpSocketFactory>());
        mapVideoWiring(injector);
    }

    // What the first broker connection brings.
    void connect() {
        // These two provider mappings are all that connect() changes. They are added after the
        // video wiring is in place, so the wiring has to cope with their coming later.
        auto& injector = context.injector();
        injector.map<server::IMediaProvider>().toValue(std::make_shared<server::MediaProvider>(runtime));
        injector.map<server::IPokerUserProvider>().toValue(
            std::make_shared<server::PokerUserProvider>(runtime));
    }

    inject::Injector& injector() { return context.injector(); }

    runtime::ManualRuntime runtime;
    QXEventDispatcher dispatcher;
    // The context refers to the runtime and the dispatcher, so both are declared above it: members
    // are built in this order and destroyed in reverse.
    inject::Context context{runtime, dispatcher};
    QXEventDispatcherExtension extension{dispatcher};
    testing::SharedLog log;
    std::shared_ptr<ApplicationProperties> properties = std::make_shared<ApplicationProperties>();
    std::shared_ptr<locale::LocaleUtil> texts = std::make_shared<locale::LocaleUtil>();
    std::shared_ptr<Toasts> toasts = std::make_shared<Toasts>();
};

TEST_F(VideoWiringTest, TheVideoListenersComeWithTheMediaProviderAndEachServiceIsOneForTheRun) {
    // A run without a server has nothing for the start-up's listeners to start.
    EXPECT_EQ(injector().tryGetInstance<server::IVideoBanService>(), nullptr);
    EXPECT_EQ(injector().tryGetInstance<server::IWarningVideoBanService>(), nullptr);

    // The same interfaces that gave null above resolve from here on, so the wiring decides at the
    // time of the lookup and the earlier null is not kept.
    connect();
    const auto bans = injector().getInstance<video::VideoBanService>();
    // The interface and the concrete class must lead to one object, or the start-up would start
    // one ban service while other code talked to a second.
    EXPECT_EQ(injector().getInstance<server::IVideoBanService>(), bans);
    EXPECT_EQ(injector().getInstance<server::IVideoBanService>(), bans);
    EXPECT_EQ(injector().getInstance<server::IWarningVideoBanService>(),
              injector().getInstance<video::WarningVideoService>());
    const auto table = injector().getInstance<video::TableVideoService>();
    EXPECT_EQ(injector().getInstance<server::ITableVideoService>(), table);
    EXPECT_EQ(injector().getInstance<video::TableVideoService>(), table);
    EXPECT_EQ(injector().getInstance<video::IMediaService>(), injector().getInstance<video::IMediaService>());

    // The complaints go through an instance of their own, one for the run, never the ban service.
    const auto claims = injector().getInstance<video::IVideoClaimService>();
    ASSERT_NE(claims, nullptr);
    EXPECT_EQ(injector().getInstance<video::IVideoClaimService>(), claims);
    // Compares addresses after a downcast. A claim service of some other class would give null
    // here, which also differs from the ban service.
    EXPECT_NE(dynamic_cast<video::VideoBanService*>(claims.get()), bans.get());
    // Looking up the services, the claims included, must not set the ban service following a game.
    EXPECT_EQ(bans->followedGame(), nullptr);
}

TEST_F(VideoWiringTest, ASeatsStreamIsAskedForThroughTheCommandMapOnlyWhileItsPlayerSitsThere) {
    connect();
    auto requests = std::make_shared<SeatRequests>();
    // Remapped before the event is dispatched, so the command it triggers finds the recorder
    // instead of the real media service.
    injector().remap<video::IMediaService>().toValue(requests);
    table::test::TableFixture t{false};
    t.table->isVideo = true;
    t.table->tableId = 9101;
    // Seats a single player, at index 1. Seat 3 stays empty and serves as the seat whose stream
    // must not be asked for.
    t.players(R"({"players": [
      {"guid": "a", "index": 1, "status": 4, "balance": 1500, "action": 7, "playerCards": {"count": 0}}]})");
    t.direct.map<table::InitPlayersCommand>().withPayload<table::PokerGameModel>(t.model).execute();

    // Both seats are requested in the same way, through the dispatcher, yet only "1@9101 30s" may
    // be recorded: seat 1, the table id set above and a timeout of 30 seconds.
    for (int seat : {1, 3}) {
        dispatcher.dispatchEventClassWith<table::GameEvent>(table::GameEvent::GET_STREAM_BY_PLAYER_INDEX,
                                                            video::SeatStreamRequest{t.model, seat});
    }
    runtime.advance(10);
    EXPECT_EQ(requests->asked, std::vector<std::string>{"1@9101 30s"});
}

TEST_F(VideoWiringTest, TheHandFlowPreparesTheTableVideoAndAtTheStartLeavesTheSeatOnlyOnASlowConnection) {
    connect();
    // Returns whatever mean the test has set, for any argument, so each case below chooses its own
    // connection speed. NaN is the starting value.
    struct KeepAlive final : server::IKeepAliveService {
        void start() override {}
        void stop() override {}
        double getLastAverageData(int) const override { return mean; }
        double mean = std::nan("");
    };
    auto keepAlive = std::make_shared<KeepAlive>();
    injector().map<server::IKeepAliveService>().toValue(keepAlive);
    texts->setStringByTag("prompt.videoConnectionSitWarning", "Slow");
    int left = 0;
    dispatcher.addEventListener(std::string(table::GameEvent::ON_LEAVE_PLACE),
                                [&](events::Event&) { ++left; });
    table::test::TableFixture t{false};
    t.table->isVideo = true;
    // The services that the video flow wraps. They record the calls passed on to them, which shows
    // what the wrapper keeps for itself.
    auto next = std::make_shared<table::test::FakeServices>();
    const auto flow = videoHandFlowServices(injector(), next);

    flow->prepareVideoService(t.model);
    const auto video = injector().getInstance<video::TableVideoService>();
    EXPECT_EQ(video->game(), t.model);
    flow->reBuy(t.model);
    flow->startDeactivateWatch(5);
    // prepareVideoService is absent from the list: the wrapper handled it and did not pass it on,
    // while the other two calls went through in order.
    EXPECT_EQ(next->calls, (std::vector<std::string>{"reBuy", "deactivateWatch"})) << "not video: handed on";

    struct Case {
        double mean;
        int left;
    };
    // The limit is exclusive: a mean of 1000 keeps the seat and 1000.5 leaves it. NaN keeps it
    // too, so a connection without a usable mean does not cost the player the seat.
    for (const Case& c : {Case{std::nan(""), 0}, Case{1000, 0}, Case{1000.5, 1}}) {
        SCOPED_TRACE(c.mean);
        keepAlive->mean = c.mean;
        // The counter and the toasts start afresh in each case, so the check after the loop sees
        // only the toast of the last one, 1000.5.
        left = 0;
        toasts->shown.clear();
        flow->checkConnectionStatusOnVideoGame(t.model);
        EXPECT_EQ(left, c.left);
        // Leaving the seat and the warning go together: one toast when the seat is left, none
        // otherwise.
        EXPECT_EQ(toasts->shown.size(), static_cast<std::size_t>(c.left));
    }
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"Slow | prompt_iconWarning"});
    // The shared service still holds the fixture's game, so it is ended here, while that fixture
    // is alive.
    video->destroy();
}

TEST_F(VideoWiringTest, TheTableSessionsTeardownStopsTheSharedSensorAndEmptiesTheSharedController) {
    auto assets = std::make_shared<resources::AssetUtil>(runtime);
    injector().map<resources::AssetUtil>().toValue(assets);
    const auto sensor = injector().getInstance<video::FrameRateSensor>();
    const auto controller = injector().getInstance<video::VideoFrameRenderController>();
    // Set before the first lookup of the frame services, so that lookup has to pick up 2 and the
    // later one 3.
    assets->setScaleFactor(2);
    const auto services = injector().getInstance<video::VideoFrameServices>();
    EXPECT_EQ(services->sensor, sensor.get());
    EXPECT_EQ(services->controller, controller.get());
    EXPECT_EQ(services->runtime, &runtime);
    EXPECT_EQ(services->scaleFactor, 2);
    assets->setScaleFactor(3);
    // The second lookup returns the same object, so frames that already refer to it stay valid.
    // The new scale is checked only after this lookup; a holder that does not ask again is not
    // covered.
    EXPECT_EQ(injector().getInstance<video::VideoFrameServices>(), services);
    EXPECT_EQ(services->scaleFactor, 3) << "a frame made now takes the scale of now";

    // Declared after the services it is built on, so it is destroyed before this test's hold on
    // them is released.
    video::VideoFrame frame(*services, 60, 49);
    controller->addFrame(frame);
    sensor->start();
    // The session reaches the video only through this interface of the table's. Its calls must act
    // on the same sensor and controller that were looked up above, not on instances of their own.
    const auto video = injector().getInstance<table::ITableVideoService>();
    video->stopFrameRateSensor();
    video->removeAllFrames();
    EXPECT_FALSE(sensor->running());
    EXPECT_TRUE(controller->frames().empty());
}

TEST_F(VideoWiringTest, VideoToastsShowTheKeysTextInTheCurrentLanguageFilled) {
    // The placeholders are filled by position: {0} becomes "05:06" and {1} becomes "Nudity".
    texts->setStringByTag("prompt.videoBan.reasonBannedForVideoBoard", "Banned till {0} for {1}");
    video::showLocalisedPrompt(
        *injector().getInstance<theme::IPromptManager>(), *injector().getInstance<locale::ILocaleUtil>(),
        "prompt.videoBan.reasonBannedForVideoBoard", "prompt_iconWarning", {"05:06", "Nudity"});
    EXPECT_EQ(toasts->shown, std::vector<std::string>{"Banned till 05:06 for Nudity | prompt_iconWarning"});
}

// The settings text given to the fixture, then the permission status and the availability expected
// of the camera it selects.
struct CameraCase {
    std::string properties;
    std::string status;
    bool available;
};

class SessionCameraTest : public VideoWiringTest, public ::testing::WithParamInterface<CameraCase> {
protected:
    // The settings have to reach the base constructor, which does the wiring, so SetUp() would be
    // too late. GoogleTest sets the parameter before it creates the fixture, so GetParam() already
    // works here.
    SessionCameraTest() : VideoWiringTest(GetParam().properties) {}
};

TEST_P(SessionCameraTest, TheCameraOfTheSettingAnswersTheTableSessionAndItsPermissionAnswerComesOnceLater) {
    const auto camera = injector().getInstance<table::ICameraService>();
    EXPECT_EQ(camera->permissionStatus(), GetParam().status);
    EXPECT_EQ(camera->isCameraAvailable(), GetParam().available);
    std::vector<std::string> answers;
    camera->requestPermission([&](const std::string& status) { answers.push_back(status); });
    // The answer must not come inside requestPermission() itself, so a caller can finish its own
    // work before the callback runs.
    EXPECT_TRUE(answers.empty());
    runtime.advance(100);
    // Comparing with a one-element list also proves that the answer came once within the 100 ms,
    // and that it matches the status read directly.
    EXPECT_EQ(answers, std::vector<std::string>{GetParam().status});
}

// No setting at all behaves like "test-pattern"; only "none" gives a camera that is denied and
// unavailable.
INSTANTIATE_TEST_SUITE_P(Settings, SessionCameraTest,
                         ::testing::Values(CameraCase{"", "granted", true},  // the desktop's test pattern
                                           CameraCase{"media.camera = test-pattern\n", "granted", true},
                                           CameraCase{"media.camera = none\n", "denied", false}));

}  // namespace
}  // namespace qx::app
