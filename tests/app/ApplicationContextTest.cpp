#include <gmock/gmock.h>

#include <sstream>

#include "app/ApplicationContext.h"
#include "app/MainViewContainer.h"
#include "app/PreloaderView.h"
#include "app/SceneRoot.h"
#include "app/base/ApplicationEvent.h"
#include "app/base/Config.h"
#include "app/base/Model.h"
#include "app/standin/LobbyView.h"
#include "core/events/QXEvent.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/TempDir.h"

namespace qx::app {
namespace {

using ::testing::ElementsAre;

class ApplicationContextTest : public ::testing::Test {
protected:
    void start(int width = 1280, int height = 720) {
        runtime.setStorageRoot(storage.root().string());
        screen = std::make_unique<FixedScreen>(width, height);
        context = std::make_unique<ApplicationContext>(
            runtime, stage, screen.get(), console,
            ApplicationContext::Options{
                PropertiesSource{std::string(Config::devConfig()), "stage_version=dev\n"}});
        for (const char* type :
             {ApplicationEvent::INIT_APPLICATION, ApplicationEvent::CREATE_PRELOADER,
              ApplicationEvent::INIT_APPLICATION_COMPLETE, ApplicationEvent::CREATE_LOBBY}) {
            context->dispatcher().addEventListener(type,
                                                   [this](events::Event& e) { events.push_back(e.type()); });
        }
    }

    resources::testing::TempDir storage;  // a resource folder of its own
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    std::ostringstream console;
    std::unique_ptr<FixedScreen> screen;
    std::unique_ptr<ApplicationContext> context;
    std::vector<std::string> events;
};

TEST_F(ApplicationContextTest, TheStartUpRunsFromTheSceneRootToTheLobby) {
    start();
    runtime.advance(2000);
    // The preloader event is sent inside the dispatch of "init_application" (the command map hears it first).
    EXPECT_THAT(events, ElementsAre("init_application_preloader", "init_application",
                                    "init_application_complete", "create_lobby"));
    MainViewContainer* main = context->sceneRoot().mainViewContainer();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->preloaderView(), nullptr);
    EXPECT_NE(main->lobbyView(), nullptr);
    EXPECT_TRUE(context->context().injector().hasMapping<ApplicationModel>());
    EXPECT_EQ(context->sceneRoot().stageWidth(), 568);
    EXPECT_EQ(stage.scaleSet(), 3);
    EXPECT_EQ(context->LONG_IPHONE_INDENT(), 20);
}

TEST_F(ApplicationContextTest, TheBackgroundPausesTheSceneAndTheForegroundResumesIt) {
    start();
    runtime.advance(100);
    runtime.setActive(false);
    EXPECT_TRUE(context->juggler().paused());
    EXPECT_NE(context->logBuffer().localeCache().find("WARN [ApplicationContext] stage deactivate"),
              std::string::npos);
    runtime.setActive(true);
    EXPECT_FALSE(context->juggler().paused());
    EXPECT_NE(context->logBuffer().localeCache().find("WARN [ApplicationContext] stage activate"),
              std::string::npos);
}

TEST_F(ApplicationContextTest, TheLogicalStageFollowsTheWindowSize) {
    start(480, 320);
    runtime.advance(100);
    EXPECT_EQ(context->sceneRoot().stageWidth(), 480);
    EXPECT_EQ(context->sceneRoot().stageHeight(), 320);
    EXPECT_EQ(stage.scaleSet(), 1);
    EXPECT_EQ(context->LONG_IPHONE_INDENT(), 44);
    EXPECT_FALSE(context->isLongIPhone());
}

TEST_F(ApplicationContextTest, AnUncaughtErrorIsOneFatalLine) {
    start();
    context->trackUncaughtError("Error", "Error #7: boom");
    EXPECT_NE(context->logBuffer().localeCache().find(
                  "FATAL [ApplicationContext] trackUncaughtError. type: Error, data: Error #7: boom"),
              std::string::npos);
}

}  // namespace
}  // namespace qx::app
