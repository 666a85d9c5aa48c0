// The resources step at scale 3 on a first launch (empty storage: every copy, written
// through to the disk) and a second (nothing to copy; targets under 3 s and 1 s); 100
// distinct 256 x 256 pictures from a loopback server through the image service (under
// 1.5 s); and a request answered from the texture cache (under 2 us).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <filesystem>
#include <thread>

#include "ResourceHarness.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/QtHttpClient.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "resources/BootstrapPrepareResourcesCommand.h"
#include "resources/ImageService.h"
#include "support/HttpServerThread.h"

namespace {

using namespace qx;
using namespace qx::resources;
namespace fs = std::filesystem;

// The statics outlive the call because QGuiApplication keeps references to argc and argv for its
// whole life. A second call finds the application already made.
void ensureApplication() {
    static int argc = 1;
    static char name[] = "resources_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: the process ends right after the benchmarks.
    static auto* app = new QGuiApplication(argc, argv);
    (void)app;
}

// A square PNG of one colour, as a server would send it.
std::string solidPng(int side, unsigned argb) {
    // fill takes the pixel as 0xAARRGGBB, so the callers' leading ff makes the picture opaque.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(argb);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

fs::path storage() {
    return fs::path(QX_BINARY_DIR) / "bench-data" / "resources";
}

// Both launches share this body. An untimed warm run fills the storage, then every timed pass
// builds a new harness and runs the command. The harness's construction and destruction are inside
// the timing.
void resourcesStep(benchmark::State& state, bool firstLaunch) {
    ensureApplication();
    // Also clears what a run that ended early through the error return left behind.
    fs::remove_all(storage());
    {
        // Scoped so that this harness is gone before the first timed one opens the same storage.
        resources::testing::ResourceHarness warm(storage(), 3);
        warm.run<BootstrapPrepareResourcesCommand>();
    }
    for (auto _ : state) {
        if (firstLaunch) {
            state.PauseTiming();
            // Only "res" goes, with the clock stopped. Anything else the warm run left under
            // storage() stays, so this pass differs from a second launch in that folder alone.
            fs::remove_all(storage() / "res");
            state.ResumeTiming();
        }
        resources::testing::ResourceHarness app(storage(), 3);
        if (!app.run<BootstrapPrepareResourcesCommand>().success) {
            state.SkipWithError("the resources step failed");
            return;
        }
    }
    fs::remove_all(storage());
}

void BM_ResourcesStepFirstLaunch3x(benchmark::State& state) {
    resourcesStep(state, true);
}
void BM_ResourcesStepSecondLaunch3x(benchmark::State& state) {
    resourcesStep(state, false);
}
BENCHMARK(BM_ResourcesStepFirstLaunch3x)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ResourcesStepSecondLaunch3x)->Unit(benchmark::kMillisecond)->Iterations(5);

// An error counts as done too, so the wait for 100 answers ends even when some fail; failed then
// tells the two outcomes apart.
class Counter final : public ILoadImageListener {
public:
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>&, const ImageRequestData&) override {
        ++done;
    }
    void onLoadImageError(const async::Error&, const ImageRequestData&) override {
        ++done;
        ++failed;
    }
    int done = 0;
    int failed = 0;
};

void BM_HundredPicturesFromLoopback(benchmark::State& state) {
    ensureApplication();
    const std::string png = solidPng(256, 0xff2a7f3f);

    httplib::Server server;
    server.Get(R"(/p/(\d+)/(\d+)\.png)", [&png](const httplib::Request&, httplib::Response& res) {
        res.set_content(png, "image/png");
    });
    // Headers and body go out in separate writes: without this, delayed ACKs stall each answer.
    server.set_tcp_nodelay(true);
    // Bound before the thread starts listening, so the port is already known when the addresses
    // are built.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread = qx::testing::listenInThread(server);

    runtime::QtRuntime rt;
    net::QtHttpClient http(rt);
    ThreadFileWorker worker(rt);
    int round = 0;
    for (auto _ : state) {
        // A new service every round, while the HTTP client and the worker are shared. The round
        // number in the path keeps addresses from repeating: /p/1/0.png up to /p/5/99.png over
        // five rounds.
        ImageService images(rt, http, worker, 2);
        Counter counter;
        ++round;
        for (int i = 0; i < 100; ++i) {
            images.load("http://127.0.0.1:" + std::to_string(port) + "/p/" + std::to_string(round) + "/" +
                            std::to_string(i) + ".png",
                        counter);
        }
        // The loop ends from this check, so up to about a millisecond of waiting is part of each
        // round's time.
        const runtime::TimerId poll = rt.setInterval(1, [&] {
            if (counter.done == 100) {
                rt.exit(0);
            }
        });
        // Ends a round that never reaches 100 answers after 20 s, with code 1 to mark it as
        // failed.
        const runtime::TimerId guard = rt.setTimeout(20000, [&] { rt.exit(1); });
        const int code = rt.run();
        // Both timers must go before the round ends: poll refers to this round's counter, and a
        // guard left running would stop a later round with code 1.
        rt.clearTimer(poll);
        rt.clearTimer(guard);
        if (code != 0 || counter.failed > 0) {
            state.SkipWithError("pictures missing");
            // Leaves the loop instead of returning, since the server must still be stopped and its
            // thread joined; destroying a joinable std::thread terminates the process.
            break;
        }
    }
    server.stop();
    thread.join();
}
BENCHMARK(BM_HundredPicturesFromLoopback)->Unit(benchmark::kMillisecond)->Iterations(5);

class Holder final : public ILoadImageListener {
public:
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const ImageRequestData&) override {
        last = texture;
    }
    // An error leaves last null, which the caller notices once its wait runs out.
    void onLoadImageError(const async::Error&, const ImageRequestData&) override {}
    std::shared_ptr<scene::Texture> last;
};

// A request whose key is cached: answered inside load with one more hold, then given back.
void BM_CacheHit(benchmark::State& state) {
    ensureApplication();
    runtime::ManualRuntime rt;
    InlineFileWorker worker(rt);
    net::FakeHttpClient http(rt);
    const std::string png = solidPng(64, 0xff336699);
    http.setHandler([&](const net::HttpRequest&) { return net::HttpResponse{200, {}, png}; });
    ImageService images(rt, http, worker, 2);
    Holder holder;
    const std::string url = "https://pictures.example.com/avatars/123456.png";
    const ImageRequestData box{64, 48, std::string("proportionalOutside"), "avatar"};
    images.load(url, holder, box);
    // Time moves only by hand here: up to 100 steps of 1, ending at the first picture.
    for (int i = 0; i < 100 && !holder.last; ++i) {
        rt.advance(1);
    }
    if (!holder.last) {
        state.SkipWithError("no picture");
        return;
    }
    // Gives back the first load's hold, so every timed pass starts from the same count.
    images.releaseTexture(holder.last);
    for (auto _ : state) {
        images.load(url, holder, box);
        // Paired with the load above; without it the holds would grow by one per pass. holder.last
        // is already set because a cached answer arrives inside load.
        images.releaseTexture(holder.last);
    }
}
BENCHMARK(BM_CacheHit);

}  // namespace
