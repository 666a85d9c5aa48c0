/*
 * Drives a download queue and an image service through a fake HTTP client and a clock that moves
 * only when a test advances it, so start order and timeouts are checked to the millisecond. The
 * fixture makes a manager for two downloads at a time; outgoing requests land in started and the
 * answers in calls.log, which the queue tests compare whole or by index. Tests that need failures
 * or silence replace the HTTP handler before loading anything. The service tests build their own
 * ImageService over the fixture's clock, client and worker and leave its manager unstarted.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "platform/net/FakeHttpClient.h"
#include "platform/runtime/ManualRuntime.h"
#include "resources/FileWorker.h"
#include "resources/ImageLoaders.h"
#include "resources/ImageService.h"

namespace qx::resources {
namespace {

// A really encoded picture, 4 by 4 and opaque white, to serve as the body of a 200 answer. The
// bytes go through std::string, which keeps the zero bytes a PNG contains.
std::string tinyPng() {
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(0xffffffff);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// Turns each answer into one line of text, so a single comparison checks kind, URL and order. A
// completion without a texture is marked " (none)" and so cannot pass for a normal one.
class Calls final : public ILoaderListener {
public:
    void onLoadComplete(const std::string& url, const std::shared_ptr<scene::Texture>& data) override {
        log.push_back("complete " + url + (data ? "" : " (none)"));
    }
    void onLoadError(const std::string& url, const async::Error& error) override {
        log.push_back("error " + url + " " + async::describe(error));
    }
    std::vector<std::string> log;
};

// Lists the waiting URLs from front to back. Downloads are taken from the back, so the last entry
// here is the next to start.
std::vector<std::string> queued(const LoaderManager& manager) {
    std::vector<std::string> out;
    for (const auto& item : manager.items().queue()) {
        out.push_back(item->url);
    }
    return out;
}

class LoaderQueue : public ::testing::Test {
protected:
    // The body runs after all members are built, so the handler may use png and started although
    // they are declared after http.
    LoaderQueue() {
        // Answers only when told, so downloads stay running.
        http.setHandler([this](const net::HttpRequest& request) -> net::FakeHttpClient::Answer {
            started.push_back(request.url);
            return net::HttpResponse{200, {}, png};
        });
        manager.setListener(&calls);
    }
    // The handlers choose an answer by searching the URL for a word such as "slow" or "gone", so a
    // name must not contain such a word by accident.
    std::string u(const char* name) const { return std::string("https://img.example.com/") + name + ".png"; }

    // Declaration order matters: the worker and the client are built on the runtime, and the
    // manager on all three. Destruction runs the other way, so the manager goes before what it
    // refers to.
    runtime::ManualRuntime runtime;
    InlineFileWorker worker{runtime};
    net::FakeHttpClient http{runtime};
    LoaderManager manager{runtime, http, worker, 2};
    Calls calls;
    std::string png = tinyPng();
    std::vector<std::string> started;
};

TEST_F(LoaderQueue, PriorityCountsFromTheFront) {
    // Not started: everything waits.
    manager.load(u("A"));
    manager.load(u("B"));
    manager.load(u("C"));
    // A priority is a position counted from the front, and a plain load goes in at 0. After A, B
    // and C the queue is C, B, A; X at 1 lands between C and B.
    manager.load(u("X"), 1);
    EXPECT_EQ(queued(manager), (std::vector<std::string>{u("C"), u("X"), u("B"), u("A")}));
    // A priority beyond the end is cut down to the end, so E stands last and is the first to
    // start.
    manager.load(u("E"), 2147483647);
    EXPECT_EQ(queued(manager).back(), u("E"));
    EXPECT_THROW(manager.load(u("A")), std::logic_error);
    // That a duplicate throws is settled by the check above; this block is there to read the
    // message, which must name the URL.
    try {
        manager.load(u("B"));
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Image '" + u("B") + "' already added");
    }
    manager.start();
    runtime.runPending();
    runtime.runPending();
    // Stops the test here if fewer than two started, since the next lines index the list.
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(started[0], u("E"));
    EXPECT_EQ(started[1], u("A"));
}

TEST_F(LoaderQueue, ACancelledLoaderServesAgainAfterASecond) {
    manager.start();
    manager.load(u("A"));
    manager.load(u("B"));
    manager.load(u("C"));
    // Both loaders are taken inside load itself, before the clock moves; C has to wait.
    EXPECT_EQ(started.size(), 2u);
    manager.cancel(u("A"));
    manager.cancel(u("C"));  // waiting: dropped without a call
    runtime.advance(10);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"complete " + u("B")}));
    EXPECT_FALSE(manager.hasItemByUrl(u("A")));
    EXPECT_FALSE(manager.hasItemByUrl(u("C")));
    // Asked again at once: starts on the loader that is free.
    manager.load(u("A"));
    runtime.advance(10);
    EXPECT_EQ(started.size(), 3u);
    // Two loaders in all: the one that served B has finished A as well and is free, while the one
    // cancelled at the start is still closing 20 ms later. A further second is enough for it to
    // return.
    EXPECT_EQ(manager.loaders().numFreeLoaders(), 1u) << "the cancelled loader is still closing";
    runtime.advance(1000);
    EXPECT_EQ(manager.loaders().numFreeLoaders(), 2u);
}

TEST_F(LoaderQueue, FailureIdsDecideWhatIsRemembered) {
    http.setHandler([](const net::HttpRequest& request) -> net::FakeHttpClient::Answer {
        if (request.url.find("gone") != std::string::npos) {
            return net::HttpResponse{410, {}, ""};
        }
        if (request.url.find("nohost") != std::string::npos) {
            return net::HttpError(net::HttpError::Kind::HostNotFound, "host not found");
        }
        if (request.url.find("tls") != std::string::npos) {
            return net::HttpError(net::HttpError::Kind::Security, "handshake");
        }
        return net::HttpError(net::HttpError::Kind::Network, "reset");
    });
    manager.start();
    for (const char* name : {"gone", "nohost", "tls", "reset"}) {
        manager.load(u(name));
        // Each picture fails before the next is asked for, so the log keeps the order of the
        // names: index 2 is tls and index 3 is reset.
        runtime.advance(10);
    }
    // A 410 and an unknown host are remembered against the URL. Security and network failures are
    // reported to the listener but not remembered, so the URL can be tried again.
    EXPECT_TRUE(manager.hasErrorByUrl(u("gone")));
    EXPECT_TRUE(manager.hasErrorByUrl(u("nohost")));
    EXPECT_FALSE(manager.hasErrorByUrl(u("tls")));
    EXPECT_FALSE(manager.hasErrorByUrl(u("reset")));
    EXPECT_EQ(calls.log[2], "error " + u("tls") + " securityError");
    EXPECT_EQ(calls.log[3], "error " + u("reset") + " ioError");
}

TEST_F(LoaderQueue, SlowDownloadsStepAsideAndEndAtTheDeadline) {
    // Pictures named slow* never get an answer.
    std::vector<std::shared_ptr<net::HttpAbort>> aborts;
    http.setHandler([this, &aborts](const net::HttpRequest& request) -> net::FakeHttpClient::Answer {
        started.push_back(request.url);
        if (request.url.find("slow") != std::string::npos) {
            // Kept so that the test can see, after the deadline, that the requests were really
            // aborted and not just forgotten.
            aborts.push_back(request.abort);
            return net::FakeHttpClient::NoAnswer{};
        }
        return net::HttpResponse{200, {}, png};
    });
    manager.start();
    manager.load(u("slow1"));
    manager.load(u("slow2"));
    manager.load(u("fast"));
    // One millisecond before the 3 s limit both places are still held, so fast must not have been
    // requested.
    runtime.advance(2'999);
    EXPECT_EQ(started, (std::vector<std::string>{u("slow1"), u("slow2")}));
    runtime.advance(1);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"complete " + u("fast")}))
        << "the slow ones stepped aside after 3 s";

    // Brings the clock to 29,999 ms (3,000 + 26,999), the last moment before the deadline.
    // Stepping aside does not restart the 30 s.
    runtime.advance(30'000 - 3'000 - 1);
    EXPECT_EQ(calls.log.size(), 1u);
    runtime.advance(1);
    EXPECT_EQ(calls.log,
              (std::vector<std::string>{"complete " + u("fast"), "error " + u("slow1") + " ioError",
                                        "error " + u("slow2") + " ioError"}))
        << "30 s in all";
    EXPECT_TRUE(aborts[0]->aborted() && aborts[1]->aborted());
    EXPECT_FALSE(manager.hasErrorByUrl(u("slow1"))) << "asked again next time";
}

// However many pictures trickle, each steps aside after 3 s, so the one behind
// them waits 3 s per pair of them, never for their deadline; they end at theirs.
TEST_F(LoaderQueue, TricklingPicturesHoldNoOtherTillTheirDeadline) {
    http.setHandler([this](const net::HttpRequest& request) -> net::FakeHttpClient::Answer {
        started.push_back(request.url);
        if (request.url.find("slow") != std::string::npos) {
            return net::FakeHttpClient::NoAnswer{};
        }
        return net::HttpResponse{200, {}, png};
    });
    manager.start();
    const std::vector<std::string> slow = {u("slow1"), u("slow2"), u("slow3"),
                                           u("slow4"), u("slow5"), u("slow6")};
    for (const auto& url : slow) {
        manager.load(url);
    }
    manager.load(u("fast"));
    // With two places the slow pairs start at 0, 3 and 6 s and step aside at 3, 6 and 9 s, so fast
    // gets a place at exactly 9 s.
    runtime.advance(9'000);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"complete " + u("fast")}))
        << "started once the three pairs ahead had stepped aside";
    EXPECT_EQ(manager.loaders().numSlowActive(), 6u);

    // Each ends 30 s after its own start: the first pair at 30 s, the last at 36 s.
    runtime.advance(30'000 - 9'000);
    // At 30 s the log holds fast and the first pair; the pairs started at 3 and 6 s follow at 33
    // and 36 s, which makes seven.
    EXPECT_EQ(calls.log.size(), 3u);
    runtime.advance(6'000);
    ASSERT_EQ(calls.log.size(), 7u);
    for (std::size_t i = 0; i < slow.size(); ++i) {
        // Index 0 is fast, hence the shift by one. The slow ones fail in the order they were
        // loaded.
        EXPECT_EQ(calls.log[i + 1], "error " + slow[i] + " ioError");
    }
    EXPECT_EQ(manager.loaders().numSlowActive(), 0u);
    EXPECT_EQ(manager.loaders().numFreeLoaders(), manager.loaders().numLoaders());

    // The loaders made for them serve again: another round makes none.
    const std::size_t made = manager.loaders().numLoaders();
    for (const char* name : {"slow7", "slow8", "slow9", "slow10", "slow11", "slow12"}) {
        manager.load(u(name));
    }
    runtime.advance(9'000);
    EXPECT_EQ(manager.loaders().numLoaders(), made);
}

class Listener final : public ILoadImageListener {
public:
    void onLoadImageComplete(const std::shared_ptr<scene::Texture>& texture,
                             const ImageRequestData& data) override {
        textures.push_back(texture);
        names.push_back(data.name);
    }
    void onLoadImageError(const async::Error& error, const ImageRequestData& data) override {
        errors.push_back(async::describe(error));
        names.push_back(data.name);
    }
    std::vector<std::shared_ptr<scene::Texture>> textures;
    std::vector<std::string> errors;
    std::vector<std::string> names;
};

TEST_F(LoaderQueue, ServiceKeysHoldsAndForeignTextures) {
    ImageService images(runtime, http, worker, 1);
    // The key joins the URL with the width, height and scale mode that are set; the name "n" is
    // left out, so requests differing only in name share a key. Whole numbers are written without
    // decimals.
    EXPECT_EQ(ImageService::cacheKey("u", {64, 48, std::string("proportionalOutside"), "n"}),
              "u_w:64_h:48_sm:proportionalOutside");
    EXPECT_EQ(ImageService::cacheKey("u", {}), "u");
    EXPECT_EQ(ImageService::cacheKey("u", {0.5, std::nullopt, std::nullopt, ""}), "u_w:0.5");

    Listener a;
    images.load("pictures/local.png", a);
    // The refusal arrives during load, without any turn of the clock.
    EXPECT_EQ(a.errors, (std::vector<std::string>{"URL image is not valid: pictures/local.png"}));

    // Asked twice while waiting, with other data: called once, with the first.
    images.load(u("P"), a, {std::nullopt, std::nullopt, std::nullopt, "first"});
    images.load(u("P"), a, {10, 10, std::string("none"), "second"});
    runtime.advance(10);
    ASSERT_EQ(a.textures.size(), 1u);
    EXPECT_EQ(a.names.back(), "first");

    // Nothing happens for none or for a texture the service did not make.
    images.releaseTexture(nullptr);
    images.releaseTexture(scene::Texture::solid(2, 2, scene::Color::white()));
    // The delivered texture still counts as held, and neither call above may change that.
    EXPECT_EQ(images.cache().unretainedCount(), 0u);
    images.releaseTexture(a.textures[0]);
    EXPECT_EQ(images.cache().unretainedCount(), 1u);
    // Releasing the same texture again must not count it twice.
    images.releaseTexture(a.textures[0]);
    EXPECT_EQ(images.cache().unretainedCount(), 1u);
}

TEST_F(LoaderQueue, ACallbackCancellingAnotherListenerSkipsIt) {
    ImageService images(runtime, http, worker, 1);
    Listener b;
    // Cancels the other listener from inside its own completion, while the service is still going
    // through those waiting for the URL.
    class Canceller final : public ILoadImageListener {
    public:
        Canceller(ImageService& s, Listener& o, std::string u) : service(s), other(o), url(std::move(u)) {}
        void onLoadImageComplete(const std::shared_ptr<scene::Texture>&, const ImageRequestData&) override {
            ++calls;
            service.cancel(url, other);
        }
        void onLoadImageError(const async::Error&, const ImageRequestData&) override {}
        ImageService& service;
        Listener& other;
        std::string url;
        int calls = 0;
    } a(images, b, u("Q"));
    images.load(u("Q"), a);
    // b must be added second: listeners are called in the order they asked, and a can only prevent
    // a call that has not happened yet.
    images.load(u("Q"), b);
    runtime.advance(10);
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(b.textures.empty());
}

}  // namespace
}  // namespace qx::resources
