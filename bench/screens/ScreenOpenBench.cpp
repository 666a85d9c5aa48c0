// Each screen opened in a fresh desktop client over a private broker and sandbox: the
// client starts, reaches the lobby, opens the screen as its own button would, and draws
// every frame at 1280 x 720 as the window does. A frame is the loop's busy time from the
// end of the one before (the opening itself falls in the first after it). Reported per
// screen: the first frame that shows it, and the longest frame from the opening to two
// seconds after that. Targets: both at most 33 ms.
// Run pinned: taskset -c 0-3 screens_bench (four cores, as a phone has), or taskset -c <core>
// for the worst case (five runs a screen, each its own client; the broker and the sandbox
// run on every processor); a run is a child process of its own: screens_bench --open
// SCREEN OVERRIDES-FILE. QX_BENCH_TRACE=DIR prints every frame
// and writes each screen's picture at the end of its run to DIR.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "DesktopClientRun.h"
#include "app/root/MainViewContainer.h"
#include "app/root/SceneRoot.h"
#include "base/ApplicationEvent.h"
#include "fixtures/TestServers.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/view/LobbyView.h"
#include "lobby/view/settings/PopupSettingsView.h"
#include "lobby/view/settings/SettingsAccountView.h"
#include "lobby/view/settings/SettingsGameView.h"
#include "lobby/view/settings/SettingsMediaView.h"
#include "market/view/marketScreen/MarketScreen.h"
#include "market/view/marketScreen/MarketView.h"
#include "miniGames/view/popup/GamePopup.h"
#include "platform/scene/Bitmap.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/Stage.h"
#include "profile/view/userProfile/PopupUserProfile.h"
#include "rewards/view/bonus/PopupDailyBonusView.h"
#include "theme/popups/PopupClass.h"
#include "theme/popups/PopupManager.h"
#include "tourney/service/TourneyScreens.h"
#include "tourney/view/quickTourney/PopupQuickTourneyView.h"
#include "tourney/view/tourneyComing/PopupTourneyComingView.h"
#include "users/profile/UserApplicationModel.h"

extern char** environ;

namespace {

using namespace qx;
using Clock = std::chrono::steady_clock;

constexpr auto kWatched = std::chrono::milliseconds(2000);

// The loop's busy time: the wall time spent handing events out (timers, sockets, posted
// calls), whichever object takes them.
class TimedApplication final : public QGuiApplication {
public:
    TimedApplication(int& argc, char** argv) : QGuiApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_++ == 0) {
            since_ = Clock::now();
        }
        struct Leave {
            TimedApplication& app;
            ~Leave() {
                if (--app.depth_ == 0) {
                    app.busy_ += Clock::now() - app.since_;
                }
            }
        } leave{*this};
        return QGuiApplication::notify(receiver, event);
    }

    Clock::duration busy() const { return busy_ + (depth_ > 0 ? Clock::now() - since_ : Clock::duration{}); }

private:
    int depth_ = 0;
    Clock::time_point since_;
    Clock::duration busy_{};
};

TimedApplication& timedApplication() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "screens_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the child ends with _exit once it has written its figures.
    static auto* app = new TimedApplication(argc, argv);
    return *app;
}

struct Screen {
    const char* name;
    // Opens the screen as the client's own entry to it does; null for the lobby, which the
    // start-up opens.
    std::function<void(app::testing::NetworkClient&)> open;
    // Whether it is on the stage.
    std::function<bool(app::testing::NetworkClient&)> shown;
};

template <class T>
std::shared_ptr<T> service(app::testing::NetworkClient& client) {
    return client.context.context().injector().tryGetInstance<T>();
}

bool popupShowing(app::testing::NetworkClient& client, const theme::PopupClass& clazz) {
    auto popups = service<theme::PopupManager>(client);
    return popups && popups->isPopupShowing(clazz);
}

template <class Popup>
Screen popupScreen(const char* name, std::function<void(theme::PopupManager&)> open) {
    return {name,
            [open](app::testing::NetworkClient& client) {
                if (auto popups = service<theme::PopupManager>(client)) {
                    open(*popups);
                }
            },
            [](app::testing::NetworkClient& client) {
                return popupShowing(client, theme::PopupClass::of<Popup>());
            }};
}

Screen marketScreen(const char* name, const char* page) {
    return {name,
            [page](app::testing::NetworkClient& client) {
                if (auto market = service<market::MarketScreen>(client)) {
                    market->show(page);
                }
            },
            [](app::testing::NetworkClient& client) {
                auto market = service<market::MarketScreen>(client);
                return market && market->isShowed() && market->view() && market->view()->isOnStage();
            }};
}

std::vector<Screen> screens() {
    std::vector<Screen> all;
    all.push_back({"lobby", nullptr, [](app::testing::NetworkClient& client) {
                       auto* main = client.context.sceneRoot().mainViewContainer();
                       auto* lobby = main ? main->lobbyView() : nullptr;
                       return lobby && lobby->isOnStage();
                   }});
    all.push_back(marketScreen("market_chips", market::MarketView::CHIPS));
    all.push_back(marketScreen("market_coins", market::MarketView::COINS));
    all.push_back(marketScreen("market_vip", market::MarketView::VIP));
    all.push_back(marketScreen("market_exchange", market::MarketView::EXCHANGE));
    for (const auto& [name, page] : std::vector<std::pair<const char*, const char*>>{
             {"profile_profile", profile::PopupUserProfile::PROFILE},
             {"profile_gifts", profile::PopupUserProfile::GIFTS},
             {"profile_achievements", profile::PopupUserProfile::ACHIEVEMENTS},
             {"profile_collections", profile::PopupUserProfile::COLLECTIONS},
             {"profile_friends", profile::PopupUserProfile::FRIENDS},
             {"profile_opened_profiles", profile::PopupUserProfile::OPENED_PROFILES},
             {"profile_black_list", profile::PopupUserProfile::BLACK_LIST}}) {
        const std::string shownPage = page;
        all.push_back(popupScreen<profile::PopupUserProfile>(name, [](theme::PopupManager&) {}));
        all.back().open = [shownPage](app::testing::NetworkClient& client) {
            auto me = service<UserApplicationModel>(client);
            auto popups = service<theme::PopupManager>(client);
            if (me && popups) {
                popups->showPopup(theme::PopupClass::of<profile::PopupUserProfile>(),
                                  profile::UserProfilePopupData{me, shownPage});
            }
        };
    }
    all.push_back(popupScreen<rewards::PopupDailyBonusView>("daily_bonus", [](theme::PopupManager& popups) {
        popups.showPopup(theme::PopupClass::of<rewards::PopupDailyBonusView>());
    }));
    for (const char* game : {"cards", "slot", "wheel"}) {
        const std::string page = game;
        all.push_back(popupScreen<miniGames::GamePopup>(
            game == std::string("cards")  ? "mini_games_cards"
            : game == std::string("slot") ? "mini_games_slot"
                                          : "mini_games_wheel",
            [page](theme::PopupManager& popups) {
                miniGames::GamePopupData data;
                data.openPage = page;
                popups.showPopup(theme::PopupClass::of<miniGames::GamePopup>(), data);
            }));
    }
    all.push_back(popupScreen<tourney::PopupQuickTourneyView>("tourney_quick", [](theme::PopupManager&) {}));
    all.back().open = [](app::testing::NetworkClient& client) {
        if (auto screens = service<tourney::TourneyScreens>(client)) {
            screens->showQuickTourney();
        }
    };
    all.push_back(
        popupScreen<tourney::PopupTourneyComingView>("tourney_coming", [](theme::PopupManager&) {}));
    all.back().open = [](app::testing::NetworkClient& client) {
        if (auto screens = service<tourney::TourneyScreens>(client)) {
            screens->showTourneyComing();
        }
    };
    for (const auto& [name, page] : std::vector<std::pair<const char*, const char*>>{
             {"settings_account", lobby::SettingsAccountView::CAPTION},
             {"settings_media", lobby::SettingsMediaView::CAPTION},
             {"settings_game", lobby::SettingsGameView::CAPTION}}) {
        const std::string open = page;
        all.push_back(popupScreen<lobby::PopupSettingsView>(name, [open](theme::PopupManager& popups) {
            popups.showPopup(theme::PopupClass::of<lobby::PopupSettingsView>(),
                             lobby::SettingsPopupData{open});
        }));
    }
    return all;
}

const Screen* screenNamed(const std::string& name) {
    static const std::vector<Screen> all = screens();
    for (const Screen& s : all) {
        if (name == s.name) {
            return &s;
        }
    }
    return nullptr;
}

// ---- the child: one client, one screen ----

int openAndMeasure(const Screen& screen, const std::string& overrides) {
    TimedApplication& application = timedApplication();
    app::testing::NetworkClient client(overrides);
    auto& context = client.context;
    bool lobby = false;
    bool failed = false;
    std::optional<Clock::duration> opened;  // busy time at the opening
    Clock::duration lastEnd{};              // and at the end of the last frame
    Clock::time_point openedAt;             // the opening's time of day, for a trace
    context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY, [&](events::Event&) {
        lobby = true;
        if (!screen.open) {
            opened = application.busy();
            openedAt = Clock::now();
            lastEnd = *opened;
        }
    });
    context.dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                          [&](events::Event&) { failed = true; });
    // Every frame drawn as the window draws it: when the stage changed.
    scene::Renderer renderer;
    scene::Bitmap target(1280, 720);
    std::vector<double> frames;  // ms of busy time per frame since the opening
    std::optional<std::size_t> first;
    std::vector<bool> drawn;
    std::vector<Clock::time_point> ends;       // when each frame ended, to line a profile up with
    std::vector<scene::Renderer::Stats> drew;  // what each frame's draw made anew
    std::vector<double> drawing;               // ms of each frame's draw
    auto frame = client.runtime.frame().connect([&](std::int64_t) {
        const bool redraw = client.stage.needsRedraw();
        const auto drawStart = Clock::now();
        if (redraw) {
            renderer.renderStage(client.stage, target);
        }
        const double drawMs = std::chrono::duration<double, std::milli>(Clock::now() - drawStart).count();
        if (!opened) {
            return;
        }
        const Clock::duration now = application.busy();
        frames.push_back(std::chrono::duration<double, std::milli>(now - lastEnd).count());
        drawn.push_back(redraw);
        drew.push_back(redraw ? renderer.lastStats() : scene::Renderer::Stats{});
        drawing.push_back(drawMs);
        ends.push_back(Clock::now());
        lastEnd = now;
        if (!first && screen.shown(client)) {
            first = frames.size() - 1;
        }
        // What the longest frame drew, beside the picture at the end.
        if (const char* trace = std::getenv("QX_BENCH_TRACE");
            trace && *trace && redraw && frames.back() >= *std::max_element(frames.begin(), frames.end())) {
            target.savePng(std::string(trace) + "/" + screen.name + "-longest.png");
            lastEnd = application.busy();  // the save is the trace's, not the next frame's
        }
    });
    if (!qx::testing::runLoopUntil([&] { return lobby || failed; }, std::chrono::seconds(30)) || !lobby) {
        std::fprintf(stderr, "the start-up did not reach the lobby\n");
        return 1;
    }
    if (screen.open) {
        // The lobby's own popups (the offers, the daily bonus) come and are closed first: the
        // screen opens over a quiet lobby, once no popup has come for a second.
        auto popups = service<theme::PopupManager>(client);
        auto quietSince = Clock::now();
        qx::testing::runLoopUntil(
            [&] {
                if (popups && popups->popupsCount() > 0) {
                    popups->closeAll(true);
                    quietSince = Clock::now();
                }
                return Clock::now() - quietSince >= std::chrono::seconds(1);
            },
            std::chrono::seconds(10));
        // Opened between two frames, as a tap's handler runs.
        bool done = false;
        client.runtime.post([&] {
            opened = application.busy();
            openedAt = Clock::now();
            lastEnd = *opened;
            screen.open(client);
            done = true;
        });
        qx::testing::runLoopUntil([&] { return done; }, std::chrono::seconds(5));
    }
    qx::testing::runLoopUntil([&] { return first.has_value(); }, std::chrono::seconds(10));
    if (!first) {
        std::fprintf(stderr, "the screen %s never showed\n", screen.name);
        return 1;
    }
    const auto shownAt = Clock::now();
    qx::testing::runLoopUntil([&] { return Clock::now() - shownAt >= kWatched; }, kWatched * 2);
    frame.disconnect();
    if (const char* trace = std::getenv("QX_BENCH_TRACE")) {
        std::fprintf(stderr, "%s opened at %.6f s in thread %d\n", screen.name,
                     std::chrono::duration<double>(openedAt.time_since_epoch()).count(),
                     static_cast<int>(::gettid()));
        for (std::size_t i = 0; i < frames.size(); ++i) {
            const auto& d = drew[i];
            std::fprintf(
                stderr,
                "%s frame %zu: %.2f ms%s%s, ends at %.6f s; %.2f ms drawing, made %d copies (%.2f ms), "
                "%d texts (%.2f ms), %d layers (%ld px, %.2f ms), %d composites (%.2f ms)\n",
                screen.name, i, frames[i], drawn[i] ? " drawn" : "", i == *first ? " (first)" : "",
                std::chrono::duration<double>(ends[i].time_since_epoch()).count(), drawing[i], d.scaledCopies,
                d.copyMs, d.textRasterisations, d.textMs, d.layerBuilds, d.layerPixels, d.layerMs,
                d.compositeRenders, d.compositeMs);
        }
        // A picture of the screen at the end, to see that it is the one meant.
        if (*trace) {
            renderer.renderStage(client.stage, target);
            target.savePng(std::string(trace) + "/" + screen.name + ".png");
        }
    }
    // The frames before the first that shows it (a set's textures loading, a page's
    // answer awaited) count towards the longest.
    const double firstMs = frames[*first];
    const double longest = *std::max_element(frames.begin(), frames.end());
    std::printf("%s\n",
                nlohmann::json{{"first_ms", firstMs}, {"longest_ms", longest}, {"frames", frames.size()}}
                    .dump()
                    .c_str());
    std::fflush(stdout);
    _exit(0);  // the client's teardown is no part of the figures
}

// ---- the parent: the servers, and a child per run ----

struct Outcome {
    double firstMs = -1;
    double longestMs = -1;
    std::string error;
};

Outcome runChild(const std::string& screen, const std::string& overridesFile) {
    int out[2];
    if (pipe(out) != 0) {
        return {-1, -1, "no pipe"};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {self, "--open", screen, overridesFile};
    std::vector<char*> argv;
    for (auto& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(n));
    }
    close(out[0]);
    if (spawned != 0) {
        return {-1, -1, "cannot start the client"};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto line = text.rfind("{\"");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || line == std::string::npos) {
        return {-1, -1, "the client failed"};
    }
    const nlohmann::json result = nlohmann::json::parse(text.substr(line), nullptr, false);
    if (!result.is_object()) {
        return {-1, -1, "no figures from the client"};
    }
    return {result.value("first_ms", -1.0), result.value("longest_ms", -1.0), {}};
}

class Servers {
public:
    static Servers& instance() {
        static Servers servers;
        return servers;
    }
    const std::string& overridesFile() const { return overridesFile_; }

private:
    // The servers run on every processor even when the bench is pinned; the clients
    // take the pinning.
    struct Unpinned {
        cpu_set_t pinned;
        Unpinned() {
            CPU_ZERO(&pinned);
            sched_getaffinity(0, sizeof pinned, &pinned);
            cpu_set_t all;
            CPU_ZERO(&all);
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                CPU_SET(cpu, &all);
            }
            sched_setaffinity(0, sizeof all, &all);
        }
        void repin() { sched_setaffinity(0, sizeof pinned, &pinned); }
    };

    Servers()
        : broker_("screens-bench"),
          sandbox_(broker_, "screens-bench",
                   {std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop-lists.json",
                    std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop.json",
                    std::string(QX_SANDBOX_SCENARIO_DIR) + "/market.json",
                    std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop-wallet.json"}) {
        const std::string id = std::to_string(::getpid());
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("qx-screens-bench-" + id);
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString((data / "home").string()));
        overridesFile_ = (data / "overrides.properties").string();
        std::ofstream(overridesFile_) << "localNickName = " << qx::testing::uniqueName("screens") << "\n"
                                      << app::testing::serverOverrides(broker_, sandbox_);
        unpinned_.repin();
        // The first launch copies the resources and registers the player: not timed.
        runChild("lobby", overridesFile_);
    }

    Unpinned unpinned_;
    qx::testing::PrivateBroker broker_;
    qx::testing::PrivateSandbox sandbox_;
    std::string overridesFile_;
};

void BM_OpenScreen(benchmark::State& state, std::string screen) {
    qx::testing::ensureQtApplication();
    Servers& servers = Servers::instance();
    double first = 0, longest = 0;
    for (auto _ : state) {
        const Outcome outcome = runChild(screen, servers.overridesFile());
        if (!outcome.error.empty()) {
            state.SkipWithError(outcome.error.c_str());
            return;
        }
        state.SetIterationTime(outcome.firstMs / 1000);
        first = outcome.firstMs;
        longest = outcome.longestMs;
    }
    state.counters["first_ms"] = first;
    state.counters["longest_ms"] = longest;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--open") == 0) {
        const Screen* screen = screenNamed(argv[2]);
        std::ifstream file(argv[3]);
        const std::string overrides((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!screen || overrides.empty()) {
            std::fprintf(stderr, "usage: screens_bench --open SCREEN OVERRIDES-FILE\n");
            return 2;
        }
        return openAndMeasure(*screen, overrides);
    }
    for (const Screen& screen : screens()) {
        benchmark::RegisterBenchmark(screen.name, BM_OpenScreen, std::string(screen.name))
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(5)
            ->ReportAggregatesOnly();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
