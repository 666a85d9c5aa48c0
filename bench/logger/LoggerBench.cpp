// Lines per second from a logger call into the log buffer.
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/logging/LocaleLogManager.h"
#include "core/logging/LoggingSetup.h"
#include "platform/runtime/ManualRuntime.h"

namespace {

// The member order carries the wiring: setup is built from references to runtime, buffer and
// console, so those three come first and are destroyed after it, and logger is taken from the
// finished setup.
struct Fixture {
    qx::runtime::ManualRuntime runtime;
    qx::logging::LocaleLogManager buffer{[] { return 0; }, 4 * 1024 * 1024};
    std::ostringstream console;
    qx::logging::LoggingSetup setup{runtime, buffer, console, nullptr};
    qx::logging::LoggerPtr logger = setup.loggerFor("LoadLocaleLanguageCommand");
};

void BM_LogPlain(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        f.logger->debug("execute, localeCode: en");
    }
    // An iteration logs one line, so the reported items per second are lines per second.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogPlain);

void BM_LogWithParameters(benchmark::State& state) {
    Fixture f;
    const std::string code = "en";
    for (auto _ : state) {
        // The markers match the arguments by index: {0} takes code, {1} takes 7, {2} takes 2.5 and
        // {3} takes true.
        f.logger->debug("execute, localeCode: {0}, seat {1}, stake {2}, ok {3}", code, 7, 2.5, true);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWithParameters);

void BM_LogWithMasking(benchmark::State& state) {
    Fixture f;
    // Keys sit at three depths: authKey at the top, sessionKey inside nested, and token inside a
    // string that holds escaped JSON of its own.
    const std::string body =
        R"({"userId":42,"authKey":"a1b2c3d4","nested":{"sessionKey":"s-9","body":"{\"token\":\"t\"}"},"chips":1500})";
    for (auto _ : state) {
        f.logger->debug("reply: {0}", body);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogWithMasking);

void BM_LogLevelOff(benchmark::State& state) {
    Fixture f;
    // Looked up once before the loop, so only the debug call is timed.
    auto framework = f.setup.framework().getLogger("Context");
    for (auto _ : state) {
        framework->debug("dropped {0}", 1);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogLevelOff);

}  // namespace
