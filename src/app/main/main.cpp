// The desktop client.
//   qxpoker [--properties FILE] [--size WxH]            opens the window
//   qxpoker --headless --snapshot FILE [...]            runs the start-up without a display, writes the
//                                                       stage as PNG and exits 0 on the lobby, 1 on a failed
//                                                       start-up; the sign-in panel is answered with the
//                                                       local test realm
//   qxpoker --headless --snapshot FILE --after MS [...] the same, but the stage is written MS milliseconds
//                                                       after the first table opens ("create_game"); a lobby
//                                                       with no table within a minute exits 1
#include <QGuiApplication>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/ApplicationContext.h"
#include "app/root/UncaughtErrors.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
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
// The longest --after: an hour.
constexpr std::int64_t kMaxAfterMs = 3'600'000;

constexpr const char* kUsage =
    "usage: qxpoker [--properties FILE] [--size WxH] [--headless --snapshot FILE [--after MS]]\n";

struct Arguments {
    std::string propertiesFile;
    int width = 1280;
    int height = 720;
    bool headless = false;
    std::string snapshot;
    std::optional<std::int64_t> afterMs;
};

std::optional<std::int64_t> milliseconds(std::string_view text) {
    std::int64_t value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kMaxAfterMs) {
        return std::nullopt;
    }
    return value;
}

std::optional<Arguments> parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--properties" && i + 1 < argc) {
            args.propertiesFile = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            char tail = 0;
            if (std::sscanf(argv[++i], "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 8192 ||
                h > 8192) {
                return std::nullopt;
            }
            args.width = w;
            args.height = h;
        } else if (arg == "--headless") {
            args.headless = true;
        } else if (arg == "--snapshot" && i + 1 < argc) {
            args.snapshot = argv[++i];
        } else if (arg == "--after" && i + 1 < argc) {
            args.afterMs = milliseconds(argv[++i]);
            if (!args.afterMs) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
    }
    if ((args.headless && args.snapshot.empty()) || (args.afterMs && !args.headless)) {
        return std::nullopt;
    }
    return args;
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
    const auto args = parse(argc, argv);
    if (!args) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    app::PropertiesSource properties{std::string(Config::devConfig()), {}};
    if (!args->propertiesFile.empty() && !readFile(args->propertiesFile, properties.overrides)) {
        std::fprintf(stderr, "qxpoker: cannot read %s\n", args->propertiesFile.c_str());
        return 2;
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
    // The desktop window has one size for the whole run.
    app::FixedScreen screen(args->width, args->height);
    scene::Renderer renderer;
    std::unique_ptr<app::ApplicationContext> owned;
    int exitCode = 0;
    std::unique_ptr<scene::SceneWindow> window;
    // The picture is taken once, whatever comes after the first reason to take it.
    bool finishing = false;
    bool tableOpened = false;
    runtime::ScopedTimer tableBound;
    runtime::ScopedTimer snapshotDelay;
    auto snapshotAndExit = [&](int code) {
        if (finishing) {
            return;
        }
        finishing = true;
        tableBound.clear();
        snapshotDelay.clear();
        runtime.post([&, code] {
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
