// The top ratings popup in the desktop run: opened as the lobby's bottom bar opens it
// (through the popup manager, with no data), mediated at every opening, closed by its
// exit button.
#include <gmock/gmock.h>

#include <memory>
#include <sstream>
#include <vector>

#include "LocalSignInTap.h"
#include "NoServerDoubles.h"
#include "app/ApplicationContext.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "core/events/EventDataOf.h"
#include "core/locale/ILocaleUtil.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/TempDir.h"
#include "support/GuiApplication.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "users/UsersConfig.h"
#include "users/profile/UserService.h"
#include "users/top/PopupTopView.h"
#include "users/top/UserTopService.h"

namespace qx::app {
namespace {

class TopRatingsPopupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }
    // A run without a server at the lobby, with the users' registry and a top service
    // that never asks the server (no top command is mapped without one).
    void SetUp() override {
        runtime.setStorageRoot(storage.root().string());
        context = std::make_unique<ApplicationContext>(
            runtime, stage, &screen, console,
            testing::noServerOptions(PropertiesSource{std::string(Config::devConfig()), {}}));
        testing::tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
        runtime.advance(2000);
        mapUsersServices(injector());
        injector().remap<UserTopService>().toValue(std::make_shared<UserTopService>(UserTopService::Services{
            nullptr, injector().getInstance<UserService>(), injector().getInstance<IQXEventDispatcher>(),
            injector().getInstance<logging::ILogger>()}));
        context->dispatcher().addEventListener(ApplicationEvent::GET_USER_TOP, [this](events::Event& e) {
            const auto* type = dataOf<std::int32_t>(e);
            asked.push_back(type ? *type : -1);
        });
    }
    inject::Injector& injector() { return context->context().injector(); }
    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }
    PopupTopView* shown() {
        return dynamic_cast<PopupTopView*>(popups()->getPopup(theme::PopupClass::of<PopupTopView>()));
    }
    void open() {
        popups()->showPopup(theme::PopupClass::of<PopupTopView>());
        runtime.advance(100);
    }
    void exit() {
        events::Event close{IPopupTopView::CLOSE};
        shown()->dispatchEvent(close);
        runtime.advance(100);
    }

    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    std::unique_ptr<ApplicationContext> context;
    std::vector<int> asked;
};

TEST_F(TopRatingsPopupTest, EachOpeningIsMediatedAndTheExitButtonClosesThePopup) {
    open();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->title(),
              injector().getInstance<locale::ILocaleUtil>()->getPhrase("popups.topDate.caption"));
    EXPECT_EQ(asked, std::vector<int>{2}) << "a new popup asks for the monthly chips top";

    exit();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(popups()->popupsCount(), 0u);
    ASSERT_EQ(asked.size(), 2u) << "stopping returns the period to day while the mediator still hears it";
    EXPECT_EQ(asked[1], 0);

    // From the pool: a fresh mediator asks again, for the day top the popup now shows.
    asked.clear();
    open();
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(asked, std::vector<int>{0});
    exit();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_FALSE(context->dispatcher().hasEventListener(ApplicationEvent::ON_USER_TOP_RESPONSE))
        << "the mediator's listeners went with it";
}

}  // namespace
}  // namespace qx::app
