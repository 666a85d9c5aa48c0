// Requests through the broker to the sandbox and back: one at a time (round-trip
// latency) and windows of 100 sent at once, each awaited whole (pipelined throughput),
// with our client on the Qt loop and with rabbitmq-c, blocking, in alternating slices of
// one run; both send the same messages and consume without acks. The counters give each
// client's thread CPU per request in us (user and sys split it) and its requests per
// second. The closing lines give their medians over the repetitions and the ratios.
#include <AmqpPeer.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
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
                                    "' '" + QX_BENCH_SANDBOX + "' '" + brokerDir + "/sandbox.properties' '" +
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
            queue_, options, [this](const qx::amqp::Delivery&) { ++replies_; },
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

private:
    qx::runtime::QtRuntime runtime_{kNoFramesMs};
    std::string queue_;
    std::unique_ptr<qx::amqp::Connection> connection_;
    std::unique_ptr<qx::amqp::Channel> channel_;
    std::uint64_t sent_ = 0;
    std::uint64_t replies_ = 0;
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

// One client's share of a paired run: the thread's CPU (and its user and system parts),
// the real time and the requests, summed over its slices.
struct Tally {
    double cpuUs = 0;
    double userUs = 0;
    double sysUs = 0;
    double realUs = 0;
    double requests = 0;
};

double micros(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

double threadCpuMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// Runs one slice of a client's requests and adds what it took to the tally.
template <class Work>
void slice(Tally& tally, int requests, Work work) {
    rusage before{};
    getrusage(RUSAGE_THREAD, &before);
    const double cpu = threadCpuMicros();
    const auto start = std::chrono::steady_clock::now();
    work();
    const auto end = std::chrono::steady_clock::now();
    tally.cpuUs += threadCpuMicros() - cpu;
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    tally.userUs += micros(after.ru_utime) - micros(before.ru_utime);
    tally.sysUs += micros(after.ru_stime) - micros(before.ru_stime);
    tally.realUs += std::chrono::duration<double, std::micro>(end - start).count();
    tally.requests += requests;
}

void report(benchmark::State& state, const Tally& ours, const Tally& theirs) {
    for (const auto& [name, t] :
         {std::pair<const char*, const Tally&>{"ours", ours}, {"rabbitmq-c", theirs}}) {
        if (t.requests == 0) {
            continue;
        }
        const std::string n(name);
        state.counters[n + " us"] = t.cpuUs / t.requests;
        state.counters[n + " user"] = t.userUs / t.requests;
        state.counters[n + " sys"] = t.sysUs / t.requests;
        state.counters[n + " req/s"] = t.requests / t.realUs * 1e6;
    }
}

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

// Each iteration runs a slice of each client in turn, the order swapped every time, so
// both see the same load on a shared machine; the counters give each client's CPU per
// request (with its user and system parts) and its requests per second.
constexpr int kRoundTripsPerSlice = 50;
constexpr int kWindowsPerSlice = 2;

template <class Ours, class Theirs>
void paired(benchmark::State& state, int requests, Ours runOurs, Theirs runTheirs) {
    Tally ours;
    Tally theirs;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst) {
            slice(ours, requests, runOurs);
            slice(theirs, requests, runTheirs);
        } else {
            slice(theirs, requests, runTheirs);
            slice(ours, requests, runOurs);
        }
        oursFirst = !oursFirst;
    }
    state.SetItemsProcessed(state.iterations() * 2 * requests);
    report(state, ours, theirs);
}

void BM_RoundTrip(benchmark::State& state) {
    OurClient& a = ours();
    RabbitmqCClient& b = theirs();
    paired(
        state, kRoundTripsPerSlice,
        [&] {
            for (int i = 0; i < kRoundTripsPerSlice; ++i) {
                const auto target = a.replies() + 1;
                a.send();
                a.waitFor(target);
            }
        },
        [&] {
            for (int i = 0; i < kRoundTripsPerSlice; ++i) {
                b.send();
                b.receive();
            }
        });
}

void BM_Pipelined(benchmark::State& state) {
    OurClient& a = ours();
    RabbitmqCClient& b = theirs();
    paired(
        state, kWindowsPerSlice * kWindow,
        [&] {
            for (int w = 0; w < kWindowsPerSlice; ++w) {
                const auto target = a.replies() + kWindow;
                for (int i = 0; i < kWindow; ++i) {
                    a.send();
                }
                a.waitFor(target);
            }
        },
        [&] {
            for (int w = 0; w < kWindowsPerSlice; ++w) {
                for (int i = 0; i < kWindow; ++i) {
                    b.send();
                }
                for (int i = 0; i < kWindow; ++i) {
                    b.receive();
                }
            }
        });
}

BENCHMARK(BM_RoundTrip)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Pipelined)->UseRealTime()->MinTime(2.0);

// Keeps each run's counters, for the verdict at the end: medians over the repetitions
// of each client's CPU per request and requests per second, and their ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred) {
                for (const auto& [name, counter] : run.counters) {
                    samples_[run.run_name.function_name][name].push_back(counter.value);
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void printRatios() {
        for (auto& [kind, counters] : samples_) {
            const double oursCpu = median(counters["ours us"]);
            const double theirsCpu = median(counters["rabbitmq-c us"]);
            const double oursRate = median(counters["ours req/s"]);
            const double theirsRate = median(counters["rabbitmq-c req/s"]);
            std::cout << kind.substr(3) << " (medians of " << counters["ours us"].size()
                      << " runs): CPU per request ours " << oursCpu << " us (user "
                      << median(counters["ours user"]) << ", sys " << median(counters["ours sys"])
                      << "), rabbitmq-c " << theirsCpu << " us (user " << median(counters["rabbitmq-c user"])
                      << ", sys " << median(counters["rabbitmq-c sys"])
                      << "), ours / rabbitmq-c = " << oursCpu / theirsCpu << "; requests per second ours "
                      << oursRate << ", rabbitmq-c " << theirsRate
                      << ", ours / rabbitmq-c = " << oursRate / theirsRate << '\n';
        }
    }

private:
    static double median(std::vector<double> values) {
        if (values.empty()) {
            return 0;
        }
        std::sort(values.begin(), values.end());
        const std::size_t n = values.size();
        return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    }
    std::map<std::string, std::map<std::string, std::vector<double>>> samples_;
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
