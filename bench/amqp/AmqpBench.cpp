// Requests through the broker to the sandbox and back: one at a time (round-trip
// latency) and a window of 100 kept in flight, each reply sending the next request
// (pipelined throughput), once with our client on the Qt loop and once with rabbitmq-c,
// blocking; both send the same messages and consume without acks. The CPU column is the
// thread's CPU per iteration; user_us and sys_us split it per request. The closing lines
// give, as medians over the repetitions, the CPU per request and the requests per second
// of both clients and their ratios.
#include <AmqpPeer.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/amqp/Connection.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/qt/QtRuntime.h"

namespace {

constexpr int kWindow = 100;
// The runtime's frame ticks are the scene's, not the client's: with an hour between
// them they stay out of the client's CPU, as nothing like them runs beside rabbitmq-c.
constexpr std::int64_t kNoFramesMs = 3'600'000;

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> readProperties(const std::string& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (line.empty() || line[0] == '#' || eq == std::string::npos) {
            continue;
        }
        auto trim = [](std::string s) {
            s.erase(0, s.find_first_not_of(" \t\r"));
            s.erase(s.find_last_not_of(" \t\r") + 1);
            return s;
        };
        values[trim(line.substr(0, eq))] = trim(line.substr(eq + 1));
    }
    return values;
}

// A broker node and a sandbox for the run, stopped when it ends.
struct Servers {
    std::string brokerDir = QX_BENCH_DIR "/broker";
    std::string sandboxDir = QX_BENCH_DIR "/sandbox";
    sandbox::BrokerAccount account;
    int httpPort = 0;

    Servers() {
        const std::string broker =
            std::string("'") + QX_BENCH_BROKER_SCRIPT + "' start '" + brokerDir + "' 60 >/dev/null";
        const std::string sandbox = std::string("'") + QX_BENCH_SANDBOX_SCRIPT + "' start '" + sandboxDir +
                                    "' '" + QX_BENCH_SANDBOX + "' '" + brokerDir + "/broker.properties' '" +
                                    QX_BENCH_SCENARIO + "' >/dev/null";
        if (std::system(broker.c_str()) != 0 || std::system(sandbox.c_str()) != 0) {
            throw std::runtime_error("cannot start the broker and the sandbox under " QX_BENCH_DIR);
        }
        const auto p = readProperties(brokerDir + "/broker.properties");
        account = {p.at("serverPath"), std::stoi(p.at("serverPort")), p.at("login"), p.at("passCode"),
                   p.at("virtualHost")};
        httpPort = nlohmann::json::parse(readFile(sandboxDir + "/ready.json")).at("httpPort").get<int>();
    }
    ~Servers() {
        (void)std::system(
            (std::string("'") + QX_BENCH_SANDBOX_SCRIPT + "' stop '" + sandboxDir + "'").c_str());
        (void)std::system((std::string("'") + QX_BENCH_BROKER_SCRIPT + "' stop '" + brokerDir + "'").c_str());
    }
};

Servers* servers = nullptr;

void spin(const std::function<bool()>& done) {
    while (!done()) {
        // Sleeps until the next event; the timed overload would spin.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

std::string lookUp(qx::runtime::IRuntime& runtime, const std::string& socialId) {
    qx::net::QtHttpClient http(runtime);
    const std::string url = "http://127.0.0.1:" + std::to_string(servers->httpPort) +
                            "/pelvano_app/HttpHandler/get_user_gueue_by_social_id";
    auto answer = http.get(
        {url, {{"realm", "GUEST"}, {"socialId", socialId}, {"authKey", ""}, {"sessionKey", "null"}}, {}, 0});
    spin([&] { return !answer.isPending(); });
    return answer.value().body;
}

// Our client: the connection, a consumer on the reply queue, requests as the server
// link sends them.
class OurClient {
public:
    OurClient() {
        queue_ = lookUp(runtime_, "bench-ours");
        qx::amqp::ConnectionParameters p{
            servers->account.host, static_cast<std::uint16_t>(servers->account.port), servers->account.login,
            servers->account.password, servers->account.virtualHost};
        connection_ =
            std::make_unique<qx::amqp::Connection>(runtime_, std::make_unique<qx::net::QtTcpSocket>(), p);
        bool opened = false;
        connection_->opened().connect([&] { opened = true; });
        connection_->open();
        spin([&] { return opened; });
        channel_ = connection_->openChannel();
        bool consuming = false;
        qx::amqp::ConsumeOptions options;
        options.noAck = true;
        channel_->basicConsume(
            queue_, options,
            [this](const qx::amqp::Delivery&) {
                ++replies_;
                if (topUp_) {
                    send();
                }
            },
            [&](const std::string&) { consuming = true; });
        spin([&] { return consuming; });
    }

    void send() {
        qx::amqp::BasicProperties p;
        p.contentType = "application/json";
        p.deliveryMode = 1;
        p.priority = 0;
        p.correlationId = std::to_string(++sent_);
        p.replyTo = queue_;
        qx::amqp::FieldTable headers;
        headers.set("message_type_prop", std::int32_t{4});
        headers.set("method_name", "keepAlive");
        headers.set("correlation_id", *p.correlationId);
        headers.set("global_user_id_prop", "bench");
        p.headers = std::move(headers);
        channel_->basicPublish("qxv", "auth_provider", p, "{}");
    }
    void waitFor(std::uint64_t replies) {
        spin([&] { return replies_ >= replies; });
    }
    std::uint64_t replies() const { return replies_; }
    std::uint64_t sent() const { return sent_; }
    // Whether each reply sends the next request, keeping as many in flight.
    void setTopUp(bool on) { topUp_ = on; }

private:
    qx::runtime::QtRuntime runtime_{kNoFramesMs};
    std::string queue_;
    std::unique_ptr<qx::amqp::Connection> connection_;
    std::unique_ptr<qx::amqp::Channel> channel_;
    std::uint64_t sent_ = 0;
    std::uint64_t replies_ = 0;
    bool topUp_ = false;
};

// The same requests with rabbitmq-c, blocking.
class RabbitmqCClient {
public:
    explicit RabbitmqCClient(const std::string& queue) : peer_(servers->account), queue_(queue) {
        peer_.consume(queue_);
    }
    void send() {
        sandbox::Message m;
        m.correlationId = std::to_string(++sent_);
        m.replyTo = queue_;
        m.priority = 0;
        m.headers["message_type_prop"] = std::int64_t{4};
        m.headers["method_name"] = std::string("keepAlive");
        m.headers["correlation_id"] = m.correlationId;
        m.headers["global_user_id_prop"] = std::string("bench");
        m.body = "{}";
        peer_.publish("qxv", "auth_provider", m);
    }
    void receive() {
        sandbox::Message reply;
        while (!peer_.next(reply, 5000)) {
        }
    }

private:
    sandbox::AmqpPeer peer_;
    std::string queue_;
    std::uint64_t sent_ = 0;
};

// The thread's user and system CPU over a run, per item, beside the benchmark's total:
// where the time goes, the library's part or the kernel's.
class CpuSplit {
public:
    explicit CpuSplit(benchmark::State& state) : state_(state) { read(start_); }
    ~CpuSplit() {
        rusage end{};
        read(end);
        const double items = static_cast<double>(state_.items_processed() > 0 ? state_.items_processed()
                                                                              : state_.iterations());
        if (items > 0) {
            state_.counters["user_us"] = micros(end.ru_utime, start_.ru_utime) / items;
            state_.counters["sys_us"] = micros(end.ru_stime, start_.ru_stime) / items;
        }
    }

private:
    static void read(rusage& usage) { getrusage(RUSAGE_THREAD, &usage); }
    static double micros(const timeval& a, const timeval& b) {
        return static_cast<double>(a.tv_sec - b.tv_sec) * 1e6 + static_cast<double>(a.tv_usec - b.tv_usec);
    }
    benchmark::State& state_;
    rusage start_{};
};

// Made on first use, dropped before the servers and the Qt application go.
std::unique_ptr<OurClient> oursClient;
std::unique_ptr<RabbitmqCClient> theirsClient;

OurClient& ours() {
    if (!oursClient) {
        oursClient = std::make_unique<OurClient>();
    }
    return *oursClient;
}

RabbitmqCClient& theirs() {
    if (!theirsClient) {
        qx::runtime::QtRuntime runtime;
        theirsClient = std::make_unique<RabbitmqCClient>(lookUp(runtime, "bench-rabbitmq-c"));
    }
    return *theirsClient;
}

void BM_RoundTrip_Ours(benchmark::State& state) {
    OurClient& client = ours();
    const CpuSplit split(state);
    for (auto _ : state) {
        const auto target = client.replies() + 1;
        client.send();
        client.waitFor(target);
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RoundTrip_RabbitmqC(benchmark::State& state) {
    RabbitmqCClient& client = theirs();
    const CpuSplit split(state);
    for (auto _ : state) {
        client.send();
        client.receive();
    }
    state.SetItemsProcessed(state.iterations());
}

// A window of requests kept in flight: each reply sends the next. The window is filled
// before the timed loop and drained after it, so every run starts and ends idle.
void BM_Pipelined_Ours(benchmark::State& state) {
    OurClient& client = ours();
    for (int i = 0; i < kWindow; ++i) {
        client.send();
    }
    client.setTopUp(true);
    {
        const CpuSplit split(state);
        for (auto _ : state) {
            client.waitFor(client.replies() + kWindow);
        }
        state.SetItemsProcessed(state.iterations() * kWindow);
    }
    client.setTopUp(false);
    client.waitFor(client.sent());
}

void BM_Pipelined_RabbitmqC(benchmark::State& state) {
    RabbitmqCClient& client = theirs();
    for (int i = 0; i < kWindow; ++i) {
        client.send();
    }
    {
        const CpuSplit split(state);
        for (auto _ : state) {
            for (int i = 0; i < kWindow; ++i) {
                client.receive();
                client.send();
            }
        }
        state.SetItemsProcessed(state.iterations() * kWindow);
    }
    for (int i = 0; i < kWindow; ++i) {
        client.receive();
    }
}

BENCHMARK(BM_RoundTrip_Ours)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RoundTrip_RabbitmqC)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Pipelined_Ours)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Pipelined_RabbitmqC)->UseRealTime()->MinTime(2.0);

// Keeps each run's CPU and real time, for the verdict at the end: medians over the
// repetitions (interleaved, so both clients see the same load on a shared machine) of
// the CPU per request and of the requests per second, ours beside rabbitmq-c's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                const std::string& name = run.run_name.function_name;
                const double items = static_cast<double>(run.iterations) *
                                     (name.find("Pipelined") != std::string::npos ? kWindow : 1);
                samples_[name].cpuUs.push_back(run.cpu_accumulated_time * 1e6 / items);
                samples_[name].perSecond.push_back(items / run.real_accumulated_time);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() const {
        for (const char* kind : {"RoundTrip", "Pipelined"}) {
            const auto ours = samples_.find(std::string("BM_") + kind + "_Ours");
            const auto theirs = samples_.find(std::string("BM_") + kind + "_RabbitmqC");
            if (ours == samples_.end() || theirs == samples_.end()) {
                continue;
            }
            const double oursCpu = median(ours->second.cpuUs);
            const double theirsCpu = median(theirs->second.cpuUs);
            const double oursRate = median(ours->second.perSecond);
            const double theirsRate = median(theirs->second.perSecond);
            std::cout << kind << " (medians of " << ours->second.cpuUs.size() << " and "
                      << theirs->second.cpuUs.size() << " runs): CPU per request ours " << oursCpu
                      << " us, rabbitmq-c " << theirsCpu << " us, ours / rabbitmq-c = " << oursCpu / theirsCpu
                      << "; requests per second ours " << oursRate << ", rabbitmq-c " << theirsRate
                      << ", ours / rabbitmq-c = " << oursRate / theirsRate << '\n';
        }
    }

private:
    struct Samples {
        std::vector<double> cpuUs;
        std::vector<double> perSecond;
    };
    static double median(std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, Samples> samples_;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Nine interleaved repetitions unless the command line says otherwise (it comes
    // after, and the last flag wins).
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), interleave.data()});
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    try {
        Servers running;
        servers = &running;
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
        oursClient.reset();
        theirsClient.reset();
        benchmark::Shutdown();
    } catch (const std::exception& e) {
        std::cerr << "amqp_bench: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
