// Remote pictures through the real HTTP client and decoder against a server on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "TempDir.h"
#include "platform/net/QtHttpClient.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "platform/scene/Image.h"
#include "resources/FileLoader.h"
#include "resources/FileSaver.h"
#include "resources/FileWorker.h"
#include "resources/ImageService.h"
#include "support/HttpServerThread.h"

namespace qx::resources {
namespace {

using namespace std::chrono_literals;

void ensureApplication() {
    if (!QGuiApplication::instance()) {
        // Qt keeps a reference to argc and uses argv for as long as the application object lives,
        // so these are static like the object itself.
        static int argc = 1;
        static char name[] = "resources";
        static char* argv[] = {name, nullptr};
        static QGuiApplication app(argc, argv);
    }
}

// Encodes a one-colour picture in memory. The fill is needed because a new QImage has
// uninitialised pixels.
std::string png(int width, int height, QRgb color = 0xff3366cc) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// The reflected CRC-32 that PNG chunks use, computed bit by bit without a table. As a check, the
// text "123456789" gives 0xcbf43926.
std::uint32_t crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) {
            // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
            // polynomial is mixed in only when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

std::string be32(std::uint32_t v) {
    // Highest byte first, as PNG wants. The braces build exactly four characters, zeros included:
    // 100000 is 0x000186a0 and becomes 00 01 86 a0.
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A well-formed PNG signature and header claiming a picture of width x height, and no pixels.
std::string pngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The explicit length 5 keeps the zero bytes, at which a plain C string would end.
    const std::string body = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
    // The length 13 counts only the data: 4 for width, 4 for height and 5 more. The checksum
    // covers the chunk type and the data but not the length field, which is why body starts with
    // the type.
    return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + body + be32(crc32(body));
}

// Holds answers back until the test lets them go.
class Gate {
public:
    void open() {
        {
            // The flag changes under the lock, so a waiter cannot test it, miss the change and
            // then sleep through the notification. Once open, a gate stays open and later requests
            // pass straight through.
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The time limit keeps a handler from waiting forever when a test never opens its gate.
        // The handler goes on in either case.
        changed_.wait_for(lock, 20s, [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class LoopbackServer {
public:
    LoopbackServer() {
        // One request per connection, so no connection stays open for a further request.
        server_.set_keep_alive_max_count(1);
        server_.Get(R"(/img/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before any waiting, so a test can see that a request has arrived while its
            // answer is still held.
            hit(req.path);
            const std::string name = req.matches[1];
            // The name is the captured part of the path, "held" for /img/held.png. Testing with
            // count first means that names without a gate are answered at once and add no entry to
            // the map.
            if (gates.count(name)) {
                gates[name].wait();
            }
            res.set_content(png(8, 8), "image/png");
        });
        server_.Get("/missing.png", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            res.status = 404;
        });
        server_.Get("/busy.png", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            res.status = 503;
        });
        server_.Get("/silent.png", [this](const httplib::Request& req, httplib::Response&) {
            hit(req.path);
            gates["silent"].wait();
        });
        server_.Get("/slow.png", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            auto bytes = std::make_shared<std::string>(png(16, 16));
            // The provider is called repeatedly until the declared size has been sent. The lambda
            // shares ownership of the bytes because it runs after this handler has returned.
            res.set_content_provider(bytes->size(), "image/png",
                                     [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // A few bytes every 100 ms: slower than the inactivity limit in
                                         // total, never silent for as long.
                                         std::this_thread::sleep_for(100ms);
                                         // A sixth of the picture plus one byte per call, so at
                                         // most six calls send it. For 100 bytes that is 17 five
                                         // times and then 15, which takes about 600 ms in all.
                                         const std::size_t n = std::min<std::size_t>(bytes->size() - offset,
                                                                                     bytes->size() / 6 + 1);
                                         sink.write(bytes->data() + offset, n);
                                         return true;
                                     });
        });
        // One byte a second of a whole picture: never silent for long, never done.
        server_.Get(R"(/trickle/(\w+)\.png)", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            auto bytes = std::make_shared<std::string>(png(64, 64));
            res.set_content_provider(bytes->size(), "image/png",
                                     [bytes](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         std::this_thread::sleep_for(1s);
                                         // The result of the write is passed on, so the transfer
                                         // ends once the client has closed the connection.
                                         return sink.write(bytes->data() + offset, 1);
                                     });
        });
        const std::size_t nine = 9u * 1024u * 1024u;
        server_.Get("/big.png", [this, nine](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            // Here the size of 9437184 bytes is declared up front, so a client can know it before
            // the body arrives.
            res.set_content_provider(nine, "image/png",
                                     [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                         const std::string chunk(std::min<std::size_t>(length, 65536), 'x');
                                         return sink.write(chunk.data(), chunk.size());
                                     });
        });
        server_.Get("/bigchunked.png", [this, nine](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            // The same amount without a declared length: the size shows only as the chunks arrive.
            // After 144 chunks of 65536 bytes the offset reaches the total and done ends the body.
            res.set_chunked_content_provider("image/png",
                                             [nine](std::size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= nine) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 const std::string chunk(65536, 'x');
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        server_.Get("/tex.atf", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            res.set_content("ATF\x01\x02", "application/octet-stream");
        });
        server_.Get("/page.png", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            res.set_content("<html><body>not a picture</body></html>", "text/html");
        });
        server_.Get("/huge.png", [this](const httplib::Request& req, httplib::Response& res) {
            hit(req.path);
            // A file of 33 bytes claims ten thousand million pixels, so a decoder that trusted the
            // header would ask for a vast amount of memory.
            res.set_content(pngHeaderOnly(100000, 100000), "image/png");
        });
        // The port is picked by the system, so parallel runs do not collide. Binding comes before
        // the thread starts, so the port is known when the constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = qx::testing::listenInThread(server_);
    }
    ~LoopbackServer() {
        // Opened before stopping, because a handler still waiting at a gate would hold up the join
        // until its time limit ran out.
        for (auto& [name, gate] : gates) {
            gate.open();
        }
        server_.stop();
        thread_.join();
    }
    // Host names need a dot for the address test; a loopback name with one.
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // A path never asked for is added with a count of 0, which is why this method is not const.
    int hits(const std::string& path) {
        const std::lock_guard lock(mutex_);
        return hitCount_[path];
    }
    std::vector<std::string> order() {
        const std::lock_guard lock(mutex_);
        return order_;
    }

    // Keyed by the captured name. A test makes a closed gate by naming it with the index operator,
    // and must do so before the request goes out, since the handler looks for it on arrival. The
    // entry is built in place, as a Gate cannot be copied or moved.
    std::map<std::string, Gate> gates;

private:
    void hit(const std::string& path) {
        const std::lock_guard lock(mutex_);
        ++hitCount_[path];
        order_.push_back(path);
    }

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, int> hitCount_;
    std::vector<std::string> order_;
};

// One call to a listener. The id stays at -1 on success and for errors that carry no id, so it
// cannot be taken for a loader's answer.
struct Delivery {
    std::shared_ptr<scene::Texture> texture;
    std::string error;
    int errorId = -1;
    ImageRequestData data;
};

class Recorder final : public ILoadImageListener {
public:
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const ImageRequestData& data) override {
        got.push_back({texture, {}, -1, data});
    }
    void onLoadImageError(const async::Error& error, const ImageRequestData& data) override {
        Delivery d{nullptr, async::describe(error), -1, data};
        try {
            // The error is an exception pointer, and rethrowing it is the way to reach the typed
            // object inside. Errors of other types are swallowed here, but their text has already
            // been recorded.
            std::rethrow_exception(error);
        } catch (const LoadError& e) {
            d.errorId = e.errorID();
        } catch (...) {
        }
        got.push_back(d);
    }
    std::vector<Delivery> got;
};

class ImageLoopback : public ::testing::Test {
protected:
    static LoaderLimits limits() {
        LoaderLimits l;
        // Must stay below the roughly 600 ms that /slow.png takes, or the test of a slow but
        // steady server would prove nothing.
        l.inactivityMs = 400;  // shortened for the test
        return l;
    }
    ImageLoopback() { ensureApplication(); }

    // Runs the loop until done() holds, or gives up.
    void runUntil(const std::function<bool()>& done, std::int64_t giveUpMs = 8000) {
        // Asked first, so a result that was delivered inside load does not start the loop at all.
        if (done()) {
            return;
        }
        const runtime::TimerId poll = rt.setInterval(5, [&] {
            if (done()) {
                rt.exit(0);
            }
        });
        const runtime::TimerId guard = rt.setTimeout(giveUpMs, [&] { rt.exit(1); });
        // Code 1 means that the guard fired. The expectation is not fatal, so callers that go on
        // to index a result may assert its presence first.
        EXPECT_EQ(rt.run(), 0) << "gave up waiting";
        // Both timers capture this call's variables or would end a later run, so neither may
        // outlive the call.
        rt.clearTimer(poll);
        rt.clearTimer(guard);
    }
    // Used to show that something does not happen: the loop runs for the whole time and would
    // deliver a late answer.
    void runFor(std::int64_t ms) {
        const runtime::TimerId stop = rt.setTimeout(ms, [&] { rt.exit(0); });
        rt.run();
        rt.clearTimer(stop);
    }

    LoopbackServer server;
    runtime::QtRuntime rt;
    net::QtHttpClient http{rt};
    ThreadFileWorker worker{rt};
    // Declared last and so destroyed first, while the worker, client and runtime it was given
    // still exist. The server, declared first, goes last.
    ImageService images{rt, http, worker, 2, nullptr, limits()};
};

TEST_F(ImageLoopback, EqualListenersShareOneDownloadAndBoxesMakeTwoTextures) {
    Recorder a, b, c;
    const std::string url = server.url("/img/one.png");
    // The 8 x 8 picture must cover 64 x 48, so the larger factor wins: 64/8 is 8 and 48/8 is 6,
    // which gives 64 x 64. Listener c asks for no scaling and keeps a width of 8.
    images.load(url, a, {64, 48, "proportionalOutside", "a"});
    images.load(url, b, {64, 48, "proportionalOutside", "b"});
    images.load(url, c, {16, 16, "none", "c"});
    runUntil([&] { return !a.got.empty() && !b.got.empty() && !c.got.empty(); });
    EXPECT_EQ(server.hits("/img/one.png"), 1);
    ASSERT_TRUE(a.got[0].texture);
    EXPECT_EQ(a.got[0].texture, b.got[0].texture) << "one texture, two holds";
    EXPECT_EQ(a.got[0].data.name, "a");
    EXPECT_DOUBLE_EQ(a.got[0].texture->width(), 64);
    EXPECT_DOUBLE_EQ(a.got[0].texture->height(), 64) << "covers 64 x 48, keeping the square";
    // Twice the logical width of 64: the texture holds more pixels than its size in the scene.
    EXPECT_EQ(a.got[0].texture->pixelWidth(), 128);
    ASSERT_TRUE(c.got[0].texture);
    EXPECT_NE(c.got[0].texture, a.got[0].texture);
    EXPECT_DOUBLE_EQ(c.got[0].texture->width(), 8);

    images.releaseTexture(a.got[0].texture);
    EXPECT_EQ(images.cache().unretainedCount(), 0u) << "still held by b";
    images.releaseTexture(b.got[0].texture);
    EXPECT_EQ(images.cache().unretainedCount(), 1u);
    // Cached without holders: answered inside load, no download.
    Recorder d;
    images.load(url, d, {64, 48, "proportionalOutside", "d"});
    ASSERT_EQ(d.got.size(), 1u);
    EXPECT_EQ(d.got[0].texture, a.got[0].texture);
    EXPECT_EQ(server.hits("/img/one.png"), 1);
}

TEST_F(ImageLoopback, TheOnlyListenerCancellingStopsTheDownload) {
    Recorder a;
    const std::string url = server.url("/img/held.png");
    server.gates["held"];
    images.load(url, a);
    // Waiting for the hit makes sure the cancel meets a download in progress and not one still
    // queued.
    runUntil([&] { return server.hits("/img/held.png") == 1; });
    images.cancel(url, a);
    server.gates["held"].open();
    runFor(300);
    EXPECT_TRUE(a.got.empty());
    // Asking again starts a new download.
    images.load(url, a);
    runUntil([&] { return !a.got.empty(); });
    // Two hits show that the answer to the cancelled request was not kept. The gate is still open,
    // so the second one is answered at once.
    EXPECT_EQ(server.hits("/img/held.png"), 2);
    EXPECT_TRUE(a.got[0].texture);
}

TEST_F(ImageLoopback, ADestroyedListenerIsNeverCalledAndItsDownloadIsCancelled) {
    const std::string url = server.url("/img/gone.png");
    server.gates["gone"];
    {
        auto a = std::make_unique<Recorder>();
        images.load(url, *a);
        runUntil([&] { return server.hits("/img/gone.png") == 1; });
    }
    EXPECT_TRUE(images.loaderManager().items().getItemByUrl(url) == nullptr);
    // The answer is let go only after the listener is gone, so a call to it would fall in the time
    // that follows.
    server.gates["gone"].open();
    runFor(200);
}

TEST_F(ImageLoopback, StartsInPriorityOrder) {
    server.gates["hold1"];
    server.gates["hold2"];
    Recorder r;
    images.load(server.url("/img/hold1.png"), r);
    images.load(server.url("/img/hold2.png"), r);
    // Both loaders must be busy before the next three are asked for; otherwise one of those would
    // start at once, whatever its priority.
    runUntil([&] { return server.hits("/img/hold1.png") == 1 && server.hits("/img/hold2.png") == 1; });
    images.load(server.url("/img/C.png"), r, {}, 0);
    images.load(server.url("/img/D.png"), r, {}, 0);
    images.load(server.url("/img/E.png"), r, {}, 2147483647);
    // One loader comes free and takes the three in turn; the other stays held until they
    // have started, so no two of them start at once on two loaders.
    server.gates["hold1"].open();
    runUntil([&] { return server.hits("/img/D.png") == 1; });
    server.gates["hold2"].open();
    runUntil([&] { return r.got.size() == 5; });
    const auto order = server.order();
    ASSERT_EQ(order.size(), 5u);
    // The first two arrivals are skipped because the held pictures may reach the server in either
    // order. E has the highest priority, and C and D, being equal, keep the order in which they
    // were asked for.
    EXPECT_EQ(std::vector<std::string>(order.begin() + 2, order.end()),
              (std::vector<std::string>{"/img/E.png", "/img/C.png", "/img/D.png"}));
}

struct FailureCase {
    const char* path;
    const char* error;
    int id;
    bool remembered;
};

// Each address is asked for twice. A remembered failure is answered inside the second load and
// leaves one hit; the others go back to the server and make two. The 404 and the 503 share the
// text "ioError", so only the id tells them apart.
TEST_F(ImageLoopback, FailuresAndWhichAreRemembered) {
    const std::vector<FailureCase> cases = {
        {"/missing.png", "ioError", LoadErrorId::NOT_COMPLETED, true},
        {"/busy.png", "ioError", LoadErrorId::OTHER, false},
        {"/page.png", "Bitmap object is null", LoadErrorId::OTHER, false},
        {"/huge.png", "Bitmap object is null", LoadErrorId::OTHER, false},
        {"/big.png", "ioError", LoadErrorId::NOT_COMPLETED, true},
        {"/bigchunked.png", "ioError", LoadErrorId::NOT_COMPLETED, true},
        {"/tex.atf", "ATF data is not valid", LoadErrorId::OTHER, false},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.path);
        Recorder r;
        const std::string url = server.url(c.path);
        images.load(url, r);
        runUntil([&] { return !r.got.empty(); });
        ASSERT_EQ(r.got.size(), 1u);
        EXPECT_EQ(r.got[0].error, c.error);
        EXPECT_EQ(r.got[0].errorId, c.id);
        images.cancel(url, r);

        Recorder again;
        images.load(url, again);
        if (c.remembered) {
            ASSERT_EQ(again.got.size(), 1u) << "answered at once";
            EXPECT_EQ(again.got[0].error, c.error);
        } else {
            runUntil([&] { return !again.got.empty(); });
        }
        EXPECT_EQ(server.hits(c.path), c.remembered ? 1 : 2);
        images.cancel(url, again);
    }
}

TEST_F(ImageLoopback, ASilentServerTimesOutAndASlowSteadyOneCompletes) {
    Recorder silent, slow;
    images.load(server.url("/silent.png"), silent);
    images.load(server.url("/slow.png"), slow);
    // The slow picture takes longer than the inactivity limit in total but gets bytes every 100
    // ms, so its success shows that the limit measures silence and not duration.
    runUntil([&] { return !silent.got.empty() && !slow.got.empty(); });
    EXPECT_EQ(silent.got[0].error, "ioError");
    EXPECT_EQ(silent.got[0].errorId, LoadErrorId::OTHER) << "asked again next time";
    EXPECT_TRUE(slow.got[0].texture) << slow.got[0].error;
    server.gates["silent"].open();
}

// Four or more trickling pictures took every loader until their deadline.
TEST_F(ImageLoopback, TricklingPicturesDoNotHoldAFastOneAndEndAtTheDeadline) {
    LoaderLimits paced;
    // Longer than the deadline and than the one-second gap between bytes, so inactivity cannot be
    // what ends these downloads.
    paced.inactivityMs = 5000;
    paced.slowAfterMs = 300;  // shortened for the test, as the deadline
    paced.deadlineMs = 3000;
    // Two fill the service's loaders exactly; four also leave some waiting behind slow ones.
    for (const int trickling : {2, 4}) {
        SCOPED_TRACE(trickling);
        ImageService service{rt, http, worker, 2, nullptr, paced};
        // Sized once up front, because the service is given references to the elements and growing
        // the vector would move them.
        std::vector<Recorder> slow(static_cast<std::size_t>(trickling));
        std::vector<std::string> paths;
        for (int i = 0; i < trickling; ++i) {
            // The round's number is part of the name, as in "n2s0", so hits from the first round
            // are not counted in the second.
            paths.push_back("/trickle/n" + std::to_string(trickling) + "s" + std::to_string(i) + ".png");
            service.load(server.url(paths.back()), slow[static_cast<std::size_t>(i)]);
        }
        runUntil([&] { return server.hits(paths.back()) == 1; });
        Recorder fast;
        service.load(server.url("/img/fast" + std::to_string(trickling) + ".png"), fast);
        // Also stops when the first slow picture ends, so the assertion after it fails quickly if
        // the fast one had to wait for the deadline.
        runUntil([&] { return !fast.got.empty() || !slow[0].got.empty(); });
        ASSERT_EQ(fast.got.size(), 1u);
        EXPECT_TRUE(fast.got[0].texture) << fast.got[0].error;
        EXPECT_TRUE(slow[0].got.empty()) << "the fast one came first";

        runUntil([&] {
            return std::all_of(slow.begin(), slow.end(), [](const Recorder& r) { return !r.got.empty(); });
        });
        for (const Recorder& r : slow) {
            ASSERT_EQ(r.got.size(), 1u);
            EXPECT_EQ(r.got[0].error, "ioError");
            EXPECT_EQ(r.got[0].errorId, LoadErrorId::OTHER) << "asked again next time";
        }
    }
}

TEST_F(ImageLoopback, OnlyWebAddressesAreFetched) {
    Recorder r;
    images.load("file:///etc/hosts", r);
    // Both refusals come inside load, so the loop is never run here.
    ASSERT_EQ(r.got.size(), 1u);
    EXPECT_EQ(r.got[0].error, "URL image is not valid: file:///etc/hosts");
    // Passes the address test, refused by the loader.
    images.load("ftp://files.example.org/pic.png", r);
    ASSERT_EQ(r.got.size(), 2u);
    EXPECT_EQ(r.got[1].error, "URL scheme is not http(s): ftp://files.example.org/pic.png");
}

TEST(ThreadedFiles, WritesAndReadsOffTheLoopAndAnswersOnIt) {
    ensureApplication();
    testing::TempDir dir;
    runtime::QtRuntime rt;
    ThreadFileWorker worker(rt);
    FileSaver saver(worker);
    FileLoader loader(worker);
    const auto loop = std::this_thread::get_id();
    std::string read;
    // Starts true and can only turn false. The check on the text read back proves that the
    // callbacks ran, so a true value at the end means something.
    bool onLoop = true;
    saver.complete().connect([&] {
        onLoop = onLoop && std::this_thread::get_id() == loop;
        loader.load(
            dir.root() / "a/b.txt",
            [&](const std::string& bytes) {
                onLoop = onLoop && std::this_thread::get_id() == loop;
                read = bytes;
                // Each way out has its own code, so a failing comparison tells which it was: 0
                // read back, 1 timed out, 2 read failed, 3 write failed.
                rt.exit(0);
            },
            [&](const async::Error&) { rt.exit(2); });
    });
    saver.error().connect([&](const async::Error&) { rt.exit(3); });
    const std::string text = "threaded";
    saver.save(dir.root() / "a/b.txt",
               std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    const runtime::TimerId guard = rt.setTimeout(5000, [&] { rt.exit(1); });
    EXPECT_EQ(rt.run(), 0);
    rt.clearTimer(guard);
    EXPECT_EQ(read, "threaded");
    EXPECT_TRUE(onLoop);
}

TEST(TextureCacheTest, TheTwentyFirstUnheldTextureDropsTheOldest) {
    TextureCache cache(20);
    // Weak pointers watch the textures without keeping them alive, so expired tells when the last
    // owner let go.
    std::vector<std::weak_ptr<scene::Texture>> made;
    std::unique_ptr<scene::Image> shown;
    for (int i = 0; i < 21; ++i) {
        auto texture = scene::Texture::solid(2, 2, scene::Color::white());
        made.push_back(texture);
        if (i == 0) {
            shown = std::make_unique<scene::Image>(texture);
        }
        // Added as held, so none of the 21 counts against the limit of 20 until it is released
        // below.
        cache.addTexture("k" + std::to_string(i), texture, true);
    }
    for (int i = 0; i < 21; ++i) {
        // Released in order, which makes k0 the oldest. Releasing k20 brings the unheld to 21, and
        // k0 is dropped.
        cache.releaseTexture("k" + std::to_string(i));
    }
    EXPECT_FALSE(cache.hasTexture("k0"));
    EXPECT_TRUE(cache.hasTexture("k1"));
    EXPECT_TRUE(cache.hasTexture("k20"));
    EXPECT_EQ(cache.unretainedCount(), 20u);
    EXPECT_FALSE(made[0].expired()) << "a node still draws it";
    shown.reset();
    EXPECT_TRUE(made[0].expired());

    // A retained texture does not count; taking one back out of the unheld keeps it.
    EXPECT_TRUE(cache.retainTexture("k1"));
    cache.addTexture("k21", scene::Texture::solid(2, 2, scene::Color::white()), false);
    EXPECT_TRUE(cache.hasTexture("k1"));
    EXPECT_TRUE(cache.hasTexture("k2"));
}

}  // namespace
}  // namespace qx::resources
