// The lobby's creation: "create_lobby" inside the completion once the lobby set loaded;
// a failed load announces nothing, and where it would leave no screen at all the set is
// tried once more, then start-up's asset error is shown.
#include <gmock/gmock.h>

#include "base/ApplicationEvent.h"
#include "core/events/QXEventDispatcher.h"
#include "core/logging/CapturingLogger.h"
#include "lobby/LobbyNeighbours.h"
#include "lobby/service/CreateLobbyCommand.h"
#include "platform/inject/CommandKeeper.h"
#include "platform/inject/DirectCommandMap.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/DefaultAssetManager.h"
#include "table/model/flow/PokerGameModelWrapper.h"

namespace qx::lobby::test {
namespace {

using ::testing::ElementsAre;

// Plays the view container, the error path and the lobby set's loader in one object. All but the
// lobby query write to the same log, so a test can compare their order directly.
class Shell final : public IMainViewContainer, public IAssetsLoadErrorPath {
public:
    // Used up from the front, one entry per load. An empty list means success, so a load beyond
    // the planned ones appears in the log as "load".
    std::vector<bool> loads;  // the outcome of each load, in order
    bool lobby = false;
    // Borrowed from the fixture, which has to set it before the first load, as load() writes
    // through it unchecked.
    std::vector<std::string>* log = nullptr;
    // The lobby set's loader.
    void load(const std::shared_ptr<async::Deferred<void>>& deferred) {
        const bool ok = loads.empty() ? true : loads.front();
        if (!loads.empty()) {
            loads.erase(loads.begin());
        }
        log->push_back(ok ? "load" : "load fails");
        // The deferred is settled before load() returns; no time has to pass on the runtime for
        // the load itself.
        if (ok) {
            deferred->resolve();
        } else {
            deferred->reject(std::runtime_error("assets load error"));
        }
    }
    bool hasLobbyView() const override { return lobby; }
    void assetsLoadError() override { log->push_back("assets error"); }
};

class CreateLobbyTest : public ::testing::Test {
protected:
    CreateLobbyTest() {
        shell->log = &calls;
        injector.map<IQXEventDispatcher>().toValue(bus);
        injector.map<logging::ILogger>().toValue(log);
        // The runtime is a member of the fixture, so the shared pointer gets a deleter that does
        // nothing. The command map below is handed over in the same way.
        injector.map<runtime::IRuntime>().toValue(std::shared_ptr<runtime::IRuntime>(&runtime, [](auto*) {}));
        injector.map<resources::DefaultAssetManager>(CreateLobbyCommand::LOBBY_ASSETS).toValue(lobbySet);
        injector.map<inject::DirectCommandMap>().toValue(
            std::shared_ptr<inject::DirectCommandMap>(&commands, [](auto*) {}));
        injector.map<IMainViewContainer>().toValue(shell);
        injector.map<IAssetsLoadErrorPath>().toValue(shell);
        injector.map<table::PokerGameModelWrapper>().toSingleton();
        // The event is noted in the same list as the loads and the completion, which lets one
        // comparison check the order of all three.
        bus->addEventListener(ApplicationEvent::CREATE_LOBBY,
                              [this](events::Event&) { calls.push_back("create_lobby"); });
    }
    void run() {
        commands.map<CreateLobbyCommand>()
            .withCompleteCallback([this](const inject::CommandOutcome& o) {
                calls.push_back(o.success ? "complete" : "failed");
            })
            .execute();
        // The manual runtime moves only when told to, so work the command left for later runs
        // here, before the test reads the calls.
        runtime.advance(100);
    }

    // The order of these members matters: the keeper takes the runtime, and the command map takes
    // the injector and the keeper, so each must be declared after what it refers to.
    runtime::ManualRuntime runtime{16};
    inject::Injector injector;
    inject::CommandKeeper keeper{runtime};
    inject::DirectCommandMap commands{injector, keeper};
    std::shared_ptr<QXEventDispatcher> bus = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<logging::CapturingLogger> log = std::make_shared<logging::CapturingLogger>();
    std::shared_ptr<Shell> shell = std::make_shared<Shell>();
    std::shared_ptr<resources::DefaultAssetManager> lobbySet =
        std::make_shared<resources::DefaultAssetManager>(
            runtime,
            [this](inject::DirectCommandMap&, std::shared_ptr<async::Deferred<void>> done,
                   resources::DefaultAssetManager&) { shell->load(done); },
            "lobby");
    std::vector<std::string> calls;
};

// ElementsAre demands exactly this order and nothing more: listeners hear of the lobby before the
// completion callback runs.
TEST_F(CreateLobbyTest, ALoadedSetAnnouncesTheLobbyBeforeTheCompletion) {
    run();
    EXPECT_THAT(calls, ElementsAre("load", "create_lobby", "complete"));
}

TEST_F(CreateLobbyTest, AFailedLoadAnnouncesNothingAndRetriesOnlyWhereNoScreenWouldStand) {
    struct Case {
        const char* what;
        bool lobby;
        std::vector<bool> loads;
        std::vector<std::string> calls;
    };
    // In the first case a lobby already stands, so one failed load ends the command. A wrongly
    // made second load would find the list empty, succeed and add "load" and "create_lobby". In
    // the last case both planned loads fail, and the asset error comes before the failed
    // completion.
    const Case cases[] = {
        {"a lobby stands", true, {false}, {"load fails", "failed"}},
        {"no screen, the second load works",
         false,
         {false, true},
         {"load fails", "load", "create_lobby", "complete"}},
        {"no screen, both fail",
         false,
         {false, false},
         {"load fails", "load fails", "assets error", "failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture lives through all the cases, so the calls of the case before have to be
        // dropped first.
        calls.clear();
        shell->lobby = c.lobby;
        shell->loads = c.loads;
        // A loaded set is kept for the run: each case starts on an empty one.
        lobbySet->dispose();
        run();
        EXPECT_EQ(calls, c.calls);
    }
    // The log is not cleared between cases, so this shows that the error was logged at least once,
    // not that every failing case logged it.
    EXPECT_TRUE(log->contains(logging::LogLevel::Error, "error: assets load error"));
}

}  // namespace
}  // namespace qx::lobby::test
