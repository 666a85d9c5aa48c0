#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/logging/NullLogger.h"
#include "fixtures/TcpRelay.h"
#include "fixtures/TestServers.h"
#include "integration/SessionClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "server/FakeProviderClient.h"
#include "server/providers/AuthProvider.h"

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Every allocation of the process is counted.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace qx::server {
namespace {

using namespace std::chrono_literals;

// A transport that takes each message and drops it: what remains is the session's
// own work per keep-alive.
class NullClient final : public IProviderClient {
public:
    void send(const std::shared_ptr<IRequest>& request) override {
        if (onSend) {
            onSend(request);
        }
    }
    std::function<void(const std::shared_ptr<IRequest>&)> onSend;
    void subscribe(const std::shared_ptr<ISubscribe>&) override {}
    void unSubscribe(const std::shared_ptr<IUnSubscribe>&) override {}
    void close() override {}
    bool isConnected() const override { return true; }
    SendHeaders sendHeaders() const override { return headers; }
    SendHeaders headers;
};

class BenchConnection final : public events::EventDispatcher, public IConnectionService {
public:
    explicit BenchConnection(runtime::IRuntime& runtime) : auth(std::make_shared<AuthProvider>(runtime)) {
        auth->setProviderClientFactory([this] { return &client; });
    }
    void connect(const amqp::ConnectionParameters&, const std::string&) override {}
    void disconnect() override {}
    void addProvider(std::shared_ptr<Provider>, const ProviderType*) override {}
    std::shared_ptr<Provider> getProvider(const std::string& name) const override {
        return name == AuthProvider::NAME ? auth : nullptr;
    }
    bool hasProvider(const std::string& name) const override { return name == AuthProvider::NAME; }
    SendHeaders& sendHeaders() override { return client.headers; }
    void setConnectionTimeOutSeconds(double) override {}
    bool isConnected() const override { return true; }
    void setLogger(logging::LoggerPtr) override {}

    NullClient client;
    std::shared_ptr<AuthProvider> auth;
};

// Manual time without frames, the auth provider on a transport that drops each
// message, and the keep-alive's neighbours.
struct KeepAliveRig {
    KeepAliveRig() {
        runtime.setFramesEnabled(false);
        user->id = "g-1";
        injector.map<IQXEventDispatcher>().toValue(dispatcher);
        injector.map<logging::ILogger>().toValue(std::shared_ptr<logging::ILogger>(
            std::shared_ptr<logging::ILogger>(), &logging::NullLogger::instance()));
        injector.map<IConnectionService>().toValue(connection);
        injector.map<IUserApplicationModel>().toValue(user);
        // A listener, as the start-up step has: the response event is raised.
        dispatcher->addEventListener(ServerEvent::KEEP_ALIVE_RESPONSE, [](events::Event&) {});
    }
    // The reply as the transport hands it over, then the 10 s delay.
    void cycle(const IRequest& request) {
        connection->auth->onMessage(testing::replyTo(request), "{}", std::nullopt);
        runtime.advance(10'000);
    }

    runtime::ManualRuntime runtime;
    inject::Injector injector;
    std::shared_ptr<QXEventDispatcher> dispatcher = std::make_shared<QXEventDispatcher>();
    std::shared_ptr<BenchConnection> connection = std::make_shared<BenchConnection>(runtime);
    std::shared_ptr<testing::FakeUserModel> user = std::make_shared<testing::FakeUserModel>();
};

template <class Cycle>
void countAllocations(benchmark::State& state, Cycle cycle) {
    for (int i = 0; i < 8; ++i) {  // warm the pools and the timer maps
        cycle();
    }
    const long before = gAllocations.load();
    for (auto _ : state) {
        cycle();
    }
    state.counters["allocs_per_cycle"] = benchmark::Counter(
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}

// One keep-alive cycle: the reply, the 10 s delay, the same request sent again.
void BM_KeepAliveCycle(benchmark::State& state) {
    KeepAliveRig rig;
    KeepAliveService service(rig.injector);
    service.start();
    std::shared_ptr<IRequest> request;
    rig.connection->client.onSend = [&request](const std::shared_ptr<IRequest>& sent) { request = sent; };
    rig.runtime.advance(0);
    service.stop();
    service.start();
    countAllocations(state, [&] { rig.cycle(*request); });
}
BENCHMARK(BM_KeepAliveCycle);

// The same cycle of a bare reused request answered by a plain callback: what the
// operations and the runtime's timers cost. The keep-alive's own share is the
// difference between the two counters.
void BM_BareRequestCycle(benchmark::State& state) {
    KeepAliveRig rig;
    std::shared_ptr<IRequest> request;
    request = rig.connection->auth->keepAlive("g-1")
                  .addResultHandler([&request](const Result&) {
                      request->delay(10);
                      request->execute();
                  })
                  .timeOut(15)
                  .isDisposable(false)
                  .execute();
    countAllocations(state, [&] { rig.cycle(*request); });
}
BENCHMARK(BM_BareRequestCycle);

// From the cut of the relay (the network reported down) to "reconnect_complete"
// after it is restored; the restore comes at once, so the figure is the repair.
void BM_RelayCutToReconnectComplete(benchmark::State& state) {
    qx::testing::ensureQtApplication();
    qx::testing::PrivateBroker broker(qx::testing::uniqueName("bench-session"), 0);
    qx::testing::PrivateSandbox sandbox(broker, qx::testing::uniqueName("bench-session"));
    qx::testing::TcpRelay relay(broker.account().host, broker.account().port);
    testing::Client client(broker.account(), sandbox.lookupUrl(), relay.port());
    if (client.startUp() != 0) {
        state.SkipWithError("the start-up failed");
        return;
    }
    for (auto _ : state) {
        client.events.clear();
        relay.cut();
        client.network->set(false);
        if (!qx::testing::runLoopUntil([&] { return client.saw(ServerReconnectCommand::WAITING_CONNECTION); },
                                       10s)) {
            state.SkipWithError("no reconnect started");
            return;
        }
        const auto start = std::chrono::steady_clock::now();
        relay.restore();
        client.network->set(true);
        if (!qx::testing::runLoopUntil([&] { return client.saw("reconnect_complete"); }, 10s)) {
            state.SkipWithError("the reconnect did not complete");
            return;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(BM_RelayCutToReconnectComplete)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qx::server
