#pragma once

// Fixtures for tests of the desktop run's wiring: the whole client without a server,
// and the same signed in on the local realm and standing at the lobby.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "base/Config.h"
#include "core/events/IQXEventDispatcher.h"
#include "core/logging/ILogger.h"
#include "platform/inject/Injector.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/scene/Stage.h"
#include "resources/TempDir.h"
#include "server/providers/PokerUserProvider.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"
#include "support/NoServerDoubles.h"
#include "theme/popups/PopupManager.h"
#include "users/UsersConfig.h"
#include "users/profile/UserService.h"
#include "users/top/UserTopService.h"

namespace qx::app::testing {

// The whole client without a server, made and set to tap the local realm's sign-in;
// its clock stands until a test moves it.
class NoServerClientTest : public ::testing::Test {
protected:
    // The lobby's bars draw their texts in the vector fonts.
    static void SetUpTestSuite() { qx::testing::ensureGuiApplication("app_tests"); }
    void SetUp() override {
        runtime.setStorageRoot(storage.root().string());
        context = std::make_unique<ApplicationContext>(
            runtime, stage, &screen, console,
            noServerOptions(PropertiesSource{std::string(Config::devConfig()), {}}));
        tapLocalRealmOnEachPanel(context->dispatcher(), runtime);
    }

    inject::Injector& injector() { return context->context().injector(); }

    resources::testing::TempDir storage;
    runtime::ManualRuntime runtime;
    scene::Stage stage;
    FixedScreen screen{1280, 720};
    std::ostringstream console;
    std::unique_ptr<ApplicationContext> context;
};

class NoServerLobbyTest : public NoServerClientTest {
protected:
    // Two seconds of the start-up reach the lobby; then the users' registry, which a run
    // with a server has from its start.
    void SetUp() override {
        NoServerClientTest::SetUp();
        runtime.advance(2000);
        mapUsersServices(injector());
    }

    std::shared_ptr<theme::PopupManager> popups() { return injector().getInstance<theme::PopupManager>(); }

    // An HTTP client and the poker user's provider whose requests go nowhere, where a
    // test's popups ask for pictures or a user's data.
    void mapQuietProviders() {
        injector().map<net::IHttpClient>().toValue(std::make_shared<net::FakeHttpClient>(runtime));
        injector().map<server::IPokerUserProvider>().toValue(
            std::make_shared<server::PokerUserProvider>(runtime));
    }
    // A top service that never asks the server: without one no top command is mapped.
    void mapTopServiceWithoutServer() {
        injector().remap<UserTopService>().toValue(std::make_shared<UserTopService>(UserTopService::Services{
            nullptr, injector().getInstance<UserService>(), injector().getInstance<IQXEventDispatcher>(),
            injector().getInstance<logging::ILogger>()}));
    }
};

}  // namespace qx::app::testing
