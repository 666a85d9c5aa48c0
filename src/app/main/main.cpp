// The desktop client.
//   qxpoker [--properties FILE] [--size WxH]            opens the window
//   qxpoker --headless --snapshot FILE [...]            runs the start-up without a display, writes the
//                                                       stage as PNG and exits 0 on the lobby, 1 on a failed
//                                                       start-up; the sign-in panel is answered with the
//                                                       local test realm
//   qxpoker --headless --snapshot FILE --after MS [...] the same, but the stage is written MS milliseconds
//                                                       after the first table opens ("create_game"); a lobby
//                                                       with no table within a minute exits 1
//   qxpoker --check-arguments [...]                     only checks the other arguments (and that a window
//                                                       could open): exits 0, or 2 with what is wrong
// A bad argument, an unreadable properties file or no display exits 2, naming the problem.
#include <QGuiApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/ApplicationContext.h"
#include "app/main/ClientArguments.h"
#include "app/root/MainViewContainer.h"
#include "app/root/PlayNowTap.h"
#include "app/root/SceneRoot.h"
#include "app/root/UncaughtErrors.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "lobby/view/LobbyView.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/IRuntime.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/SceneWindow.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "social/model/SocialAuthType.h"

namespace {

using namespace qx;

// How long a headless run with --after waits, from the lobby, for a table to open.
constexpr std::int64_t kTableBoundMs = 60'000;
constexpr std::int64_t kPlayNowPollMs = 200;
constexpr std::int64_t kSnapshotSettleMs = 100;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Everything the command line can get wrong is refused here, before Qt or any server starts.
    const auto parsed = app::parseClientArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.arguments) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), app::kClientUsage);
        return 2;
    }
    const auto& args = parsed.arguments;
    app::PropertiesSource properties{std::string(Config::devConfig()), {}};
    if (!args->propertiesFile.empty() && !readFile(args->propertiesFile, properties.overrides)) {
        std::fprintf(stderr, "qxpoker: cannot read %s\n", args->propertiesFile.c_str());
        return 2;
    }
    const std::string noDisplay = app::displayProblem(
        *args, {environment("DISPLAY"), environment("WAYLAND_DISPLAY"), environment("QT_QPA_PLATFORM")});
    if (!noDisplay.empty()) {
        std::fprintf(stderr, "%s\n", noDisplay.c_str());
        return 2;
    }
    if (args->checkOnly) {
        return 0;
    }
    if (args->headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
    }
    QGuiApplication application(argc, argv);
    runtime::QtRuntime runtime;

    // Until the context and its logger exist, uncaught errors go to the standard error stream.
    app::ApplicationContext* context = nullptr;
    app::UncaughtErrorRouter router([&context](const std::string& text, const std::string& data) {
        if (context) {
            context->trackUncaughtError(text, data);
        } else {
            std::fprintf(stderr, "uncaught %s: %s\n", text.c_str(), data.c_str());
        }
    });
    runtime.setUncaughtErrorHandler([&router](std::exception_ptr error) { router(error); });

    scene::Stage stage;
    // Without a display the stage keeps the size asked for; a window's stage follows the window.
    app::FixedScreen fixedScreen(args->width, args->height);
    app::WindowScreen windowScreen(stage, args->width, args->height);
    app::IScreenSource& screen =
        args->headless ? static_cast<app::IScreenSource&>(fixedScreen) : windowScreen;
    scene::Renderer renderer;
    std::unique_ptr<app::ApplicationContext> owned;
    int exitCode = 0;
    std::unique_ptr<scene::SceneWindow> window;
    // The picture is taken once, whatever comes after the first reason to take it.
    bool finishing = false;
    bool tableOpened = false;
    runtime::ScopedTimer tableBound;
    runtime::ScopedTimer snapshotDelay;
    runtime::ScopedTimer playNow;
    app::PlayNowTap tap;
    auto snapshotAndExit = [&](int code) {
        if (finishing) {
            return;
        }
        finishing = true;
        tableBound.clear();
        snapshotDelay.clear();
        // After a frame, so the screen's controls are laid out in the picture.
        (void)runtime.setTimeout(kSnapshotSettleMs, [&, code] {
            if (!renderer.renderStage(stage).savePng(args->snapshot)) {
                std::fprintf(stderr, "qxpoker: cannot write %s\n", args->snapshot.c_str());
                exitCode = 2;
            } else {
                exitCode = code;
            }
            runtime.exit(exitCode);
        });
    };
    if (!args->headless) {
        window = std::make_unique<scene::SceneWindow>(runtime, stage, renderer);
        window->closed().connect([&runtime] { runtime.exit(0); });
        window->show(args->width, args->height, "qxpoker");
    }
    // The broker, the lookup and the device's network, on Qt; they outlive the context.
    const app::ServerPlatform platform{
        std::make_shared<net::QtTcpSocketFactory>(), std::make_shared<net::QtHttpClient>(runtime),
        std::make_shared<sdk::QtNetworkInformation>(runtime), std::make_shared<sdk::QtUrlOpener>()};
    app::ApplicationContext::Options options{std::move(properties)};
    options.server = [&platform](inject::Injector& injector) { app::mapServerWiring(injector, platform); };
    try {
        owned =
            std::make_unique<app::ApplicationContext>(runtime, stage, &screen, std::cout, std::move(options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "qxpoker: start failed: %s\n", error.what());
        return 1;
    }
    context = owned.get();
    if (args->headless) {
        context->dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY, [&](events::Event&) {
            // Nobody taps without a display: the first lobby's play now is tapped, as the
            // player would.
            if (args->afterMs && !tableOpened && !playNow.active()) {
                playNow = runtime::ScopedTimer(runtime, runtime.setInterval(kPlayNowPollMs, [&] {
                    if (context && tap.poll(*context, stage, runtime.millisecondsSinceStart())) {
                        playNow.clear();
                    }
                }));
            }
            if (!args->afterMs) {
                snapshotAndExit(0);
            } else if (!tableOpened && !tableBound.active() && !finishing) {
                tableBound = runtime::ScopedTimer(runtime, runtime.setTimeout(kTableBoundMs, [&] {
                    std::fprintf(stderr, "qxpoker: no table opened within %lld s of the lobby\n",
                                 static_cast<long long>(kTableBoundMs / 1000));
                    snapshotAndExit(1);
                }));
            }
        });
        context->dispatcher().addEventListener(ApplicationEvent::CREATE_GAME, [&](events::Event&) {
            if (!args->afterMs || tableOpened || finishing) {
                return;
            }
            tableOpened = true;
            tableBound.clear();
            snapshotDelay = runtime::ScopedTimer(
                runtime, runtime.setTimeout(*args->afterMs, [&] { snapshotAndExit(0); }));
        });
        context->dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                               [&](events::Event&) { snapshotAndExit(1); });
        // Nobody taps without a display: the development sign-in is chosen, as its button would.
        context->dispatcher().addEventListener(ApplicationEvent::SHOW_SOCIAL_AUTH_PANEL, [&](events::Event&) {
            runtime.post([&] {
                if (context) {
                    context->dispatcher().dispatchEventClassWith<ApplicationEvent>(
                        ApplicationEvent::ON_USER_SOCIAL_CHANGE, social::SocialChangeData{"LOCAL_MOBILE"});
                }
            });
        });
    }
    const int code = runtime.run();
    context = nullptr;
    owned.reset();
    return args->headless ? exitCode : code;
}
