// The desktop client's whole start-up on the Qt loop over a private broker node and
// sandbox: sign-in, registration, version, keep-alive, user information, the rest of
// the steps and the lobby. Needs the test fixtures (configure with tests on).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "app/ApplicationContext.h"
#include "app/root/ScreenSetup.h"
#include "app/wiring/ServerWiring.h"
#include "base/ApplicationEvent.h"
#include "base/Config.h"
#include "fixtures/TestServers.h"
#include "integration/DesktopClientRun.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Stage.h"
#include "platform/sdk/IUrlOpener.h"
#include "platform/sdk/NetworkInformation.h"
#include "server/connection/IConnectionService.h"
#include "support/GuiApplication.h"
#include "support/LocalSignInTap.h"

namespace {

using namespace qx;

// The servers of the run; the first start-up copies the resources and is not timed.
class SandboxStartUp {
public:
    static SandboxStartUp& instance() {
        static SandboxStartUp servers;
        return servers;
    }

    struct Gap {
        double ms = 0;
        std::string before;
        std::string after;
    };

    // Milliseconds from the context's construction to "create_lobby"; negative on failure.
    double run() {
        const std::size_t logged = sandbox_.log().size();
        qx::runtime::QtRuntime runtime;
        scene::Stage stage;
        app::FixedScreen screen(1280, 720);
        std::ostringstream console;
        const app::ServerPlatform platform{std::make_shared<net::QtTcpSocketFactory>(),
                                           std::make_shared<net::QtHttpClient>(runtime),
                                           std::make_shared<sdk::QtNetworkInformation>(runtime),
                                           std::make_shared<sdk::RecordingUrlOpener>()};
        app::ApplicationContext::Options options{
            app::PropertiesSource{std::string(Config::devConfig()), overrides_}};
        options.server = [&](inject::Injector& injector) { app::mapServerWiring(injector, platform); };
        const auto start = std::chrono::steady_clock::now();
        const double cpuAtStart = threadCpuMs();
        IdleWatch idle(start);
        app::ApplicationContext context(runtime, stage, &screen, console, std::move(options));
        bool lobby = false;
        bool failed = false;
        // A first launch shows the sign-in panel: the player taps the local test realm.
        app::testing::tapLocalRealmOnEachPanel(context.dispatcher(), runtime);
        context.dispatcher().addEventListener(ApplicationEvent::CREATE_LOBBY,
                                              [&](events::Event&) { lobby = true; });
        if (trace()) {
            context.dispatcher().addEventListener(ApplicationEvent::LOAD_PROGRESS, [start](events::Event& e) {
                const auto* done = static_cast<ApplicationEvent&>(e).data().get<double>();
                const std::chrono::duration<double, std::milli> at = std::chrono::steady_clock::now() - start;
                std::fprintf(stderr, "progress %.3f at %.1f ms\n", done ? *done : -1.0, at.count());
            });
        }
        context.dispatcher().addEventListener(ApplicationEvent::INIT_APPLICATION_ERROR,
                                              [&](events::Event&) { failed = true; });
        qx::testing::runLoopUntil([&] { return lobby || failed; }, std::chrono::seconds(30));
        const auto end = std::chrono::steady_clock::now();
        mainCpuMs_ = threadCpuMs() - cpuAtStart;
        longestIdleMs_ = idle.stop();
        // The gaps end at the lobby: the sign-in again after the disconnect below is no part of the run.
        const std::size_t atLobby = sandbox_.log().size();
        context.context().injector().getInstance<server::IConnectionService>()->disconnect();
        qx::testing::runLoopUntil([] { return false; }, std::chrono::milliseconds(50));
        measureGaps(logged, atLobby);
        return lobby ? std::chrono::duration<double, std::milli>(end - start).count() : -1;
    }

    // The longest wait between two requests of the last run, the requests it fell between
    // and how many requests the run sent.
    const Gap& longestGap() const { return gap_; }
    std::size_t requests() const { return requests_; }
    // The loop's own processor time in the last run, to the lobby: what the wall is not waiting.
    double mainCpuMs() const { return mainCpuMs_; }
    // The longest time the loop thread slept in the last run, to the lobby: a wait with nothing
    // to do. A gap between requests may be the loop at work; this one never is.
    double longestIdleMs() const { return longestIdleMs_; }

private:
    // Samples the loop thread's scheduler state from a thread of its own: the longest
    // stretch in which it was asleep (in poll, or on a lock) at every sample. A thread
    // that is runnable but waits for a processor counts as busy.
    class IdleWatch {
    public:
        explicit IdleWatch(std::chrono::steady_clock::time_point start)
            : start_(start), tid_(static_cast<long>(::syscall(SYS_gettid))), sampler_([this] { sample(); }) {}
        ~IdleWatch() { stop(); }
        IdleWatch(const IdleWatch&) = delete;
        IdleWatch& operator=(const IdleWatch&) = delete;

        // Stops sampling; the longest sleep up to then.
        double stop() {
            stop_ = true;
            if (sampler_.joinable()) {
                sampler_.join();
            }
            return longest_;
        }

    private:
        void sample() {
            // Off the processors the bench is pinned to, so sampling takes nothing from the loop.
            cpu_set_t all;
            CPU_ZERO(&all);
            for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
                CPU_SET(cpu, &all);
            }
            sched_setaffinity(0, sizeof all, &all);
            const std::string path = "/proc/self/task/" + std::to_string(tid_) + "/stat";
            const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) {
                return;
            }
            std::optional<std::chrono::steady_clock::time_point> asleepSince;
            char text[512];
            while (!stop_) {
                const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
                const auto now = std::chrono::steady_clock::now();
                text[std::max<ssize_t>(n, 0)] = '\0';
                // The state follows the command's closing parenthesis.
                const char* paren = std::strrchr(text, ')');
                const bool asleep = paren != nullptr && (paren[2] == 'S' || paren[2] == 'D');
                if (asleep && !asleepSince) {
                    asleepSince = now;
                } else if (!asleep && asleepSince) {
                    const std::chrono::duration<double, std::milli> slept = now - *asleepSince;
                    longest_ = std::max(longest_, slept.count());
                    if (trace() && slept.count() >= 1) {
                        const std::chrono::duration<double, std::milli> at = *asleepSince - start_;
                        std::fprintf(stderr, "asleep %.1f ms from %.1f ms\n", slept.count(), at.count());
                    }
                    asleepSince.reset();
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            ::close(fd);
        }

        std::chrono::steady_clock::time_point start_;
        long tid_;
        std::atomic<bool> stop_{false};
        double longest_ = 0;
        std::thread sampler_;
    };

    static double threadCpuMs() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    // QX_BENCH_TRACE=1 prints each step's end and each request of every run to stderr.
    static bool trace() {
        static const bool on = std::getenv("QX_BENCH_TRACE") != nullptr;
        return on;
    }

    void measureGaps(std::size_t from, std::size_t to) {
        gap_ = {};
        requests_ = 0;
        const std::vector<nlohmann::json> lines = sandbox_.log();
        double last = -1;
        std::string lastOperation;
        for (std::size_t i = from; i < std::min(to, lines.size()); ++i) {
            const nlohmann::json& line = lines[i];
            if (trace()) {
                std::fprintf(stderr, "%s %s at %.0f ms\n", line.value("kind", "").c_str(),
                             line.value("operation", "").c_str(), line.value("timeMs", 0.0));
            }
            if (line.value("kind", "") != "request") {
                continue;
            }
            ++requests_;
            const double at = line.value("timeMs", 0.0);
            const std::string operation = line.value("operation", "");
            if (last >= 0 && at - last > gap_.ms) {
                gap_ = {at - last, lastOperation, operation};
            }
            last = at;
            lastOperation = operation;
        }
    }

    // The servers run on every processor even when the bench is pinned (taskset): a
    // broker sharing the client's one core would time the broker, not the client.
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

    SandboxStartUp()
        : unpinned_(),
          broker_("startup-bench"),
          sandbox_(broker_, "startup-bench", {std::string(QX_SANDBOX_SCENARIO_DIR) + "/desktop.json"}) {
        overrides_ = "localNickName = " + qx::testing::uniqueName("bench") + "\n" +
                     app::testing::serverOverrides(broker_, sandbox_);
        const std::filesystem::path data =
            std::filesystem::temp_directory_path() / ("qx-startup-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
        unpinned_.repin();
        run();
    }

    Unpinned unpinned_;
    qx::testing::PrivateBroker broker_;
    qx::testing::PrivateSandbox sandbox_;
    std::string overrides_;
    Gap gap_;
    std::size_t requests_ = 0;
    double mainCpuMs_ = 0;
    double longestIdleMs_ = 0;
};

void BM_StartUpOverSandbox(benchmark::State& state) {
    // The lobby draws vector text, which measures with the GUI application's fonts.
    qx::testing::ensureGuiApplication("startup_sandbox_bench");
    auto& servers = SandboxStartUp::instance();
    double longest = 0;
    double longestIdle = 0;
    double mainCpu = 0;
    for (auto _ : state) {
        const double ms = servers.run();
        if (ms < 0) {
            state.SkipWithError("the start-up did not reach the lobby");
            return;
        }
        state.SetIterationTime(ms / 1000);
        longest = std::max(longest, servers.longestGap().ms);
        longestIdle = std::max(longestIdle, servers.longestIdleMs());
        mainCpu += servers.mainCpuMs();
    }
    state.counters["main_cpu_ms"] = benchmark::Counter(mainCpu, benchmark::Counter::kAvgIterations);
    // The longest quiet time between two requests shows a wait that is not the network's.
    state.counters["longest_gap_ms"] = longest;
    state.counters["longest_idle_ms"] = longestIdle;
    state.counters["requests"] = static_cast<double>(servers.requests());
    // The process's peak: the client of every run (at the 3x set) and the harness.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_mib"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.SetLabel("longest gap after \"" + servers.longestGap().before + "\" before \"" +
                   servers.longestGap().after + "\"");
}
BENCHMARK(BM_StartUpOverSandbox)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly();

}  // namespace
