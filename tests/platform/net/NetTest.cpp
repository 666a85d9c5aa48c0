/*
 * Runs the socket and HTTP clients against servers on the loopback interface, and a scripted fake
 * client on a manual clock. The Qt servers live on the same thread as the clients, so neither side
 * moves until a test turns the event loop through runUntil(). The streaming server has a thread of
 * its own, because it must keep sending while that loop stands still. A test subscribes or sends
 * first, then turns the loop until a condition holds, and only then checks results. Listening on
 * port 0 lets the system pick a free port.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/FakeHttpClient.h"
#include "platform/net/HexDigit.h"
#include "platform/net/QtHttpClient.h"
#include "platform/net/QtTcpSocket.h"
#include "platform/runtime/ManualRuntime.h"
#include "platform/runtime/qt/QtRuntime.h"
#include "support/HttpServerThread.h"

namespace qx::net {
namespace {

// QCoreApplication keeps references to argc and argv, so these are static and live as long as it
// does. Only one instance may exist in a process, and it has to be there before the event loop is
// used, which is why the Qt tests begin with this call.
QCoreApplication& app() {
    static int argc = 1;
    static char name[] = "net_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication instance(argc, argv);
    return instance;
}

// Runs the Qt loop until done() or a deadline, for tests against loopback servers. The
// loop sleeps between events; the timer wakes it to see the deadline.
template <class F>
bool runUntil(runtime::QtRuntime& rt, F done, std::int64_t deadlineMs = 5000) {
    const auto start = rt.millisecondsSinceStart();
    QTimer wake;
    wake.start(20);
    while (!done() && rt.millisecondsSinceStart() - start < deadlineMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Asks the condition once more instead of reporting how the loop ended, so a condition met in
    // the very last turn still counts. done() is therefore called many times and must not change
    // what it tests.
    return done();
}

TEST(QtTcpSocket, ConnectsExchangesBytesAndSeesThePeerClose) {
    app();
    runtime::QtRuntime rt;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QTcpSocket* peer = nullptr;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        peer = server.nextPendingConnection();
        QObject::connect(peer, &QTcpSocket::readyRead, [&] {
            const QByteArray data = peer->readAll();
            peer->write(data.toUpper());
            // disconnectFromHost() lets the bytes just written go out before it closes, so the
            // answer is not cut off.
            if (data.endsWith("bye")) {
                peer->disconnectFromHost();
            }
        });
    });

    QtTcpSocket socket;
    bool connected = false, disconnected = false;
    std::string received;
    // The subscriptions come before connectToHost(), so that no event can be missed.
    socket.connected().connect([&] { connected = true; });
    socket.received().connect([&](std::span<const std::uint8_t> b) { received.append(b.begin(), b.end()); });
    socket.disconnected().connect([&] { disconnected = true; });
    socket.connectToHost("127.0.0.1", server.serverPort());
    // The state changes inside the call itself, while the connection is made only once the loop
    // turns.
    EXPECT_EQ(socket.state(), ITcpSocket::State::Connecting);
    ASSERT_TRUE(runUntil(rt, [&] { return connected; }));
    EXPECT_EQ(socket.state(), ITcpSocket::State::Connected);
    const std::string hello = "hello bye";
    socket.write(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()));
    ASSERT_TRUE(runUntil(rt, [&] { return disconnected; }));
    EXPECT_EQ(received, "HELLO BYE");
    EXPECT_EQ(socket.state(), ITcpSocket::State::Unconnected);
}

// Our socket and a loopback peer, each recording what it got, and how often our end of
// the stream was told.
struct Loopback {
    // The connection arrives after the constructor has returned, so the lambda keeps its own copy
    // of onAccept. The lambdas also hold this, so the object has to stay where it was built.
    explicit Loopback(std::function<void(QTcpSocket&)> onAccept = {}) {
        app();
        // GoogleTest's ASSERT macros return from the function they are in and cannot be used in a
        // constructor.
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this, onAccept] {
            peer = server.nextPendingConnection();
            if (onAccept) {
                // Runs before the peer's own handlers are attached, so a test can make the peer
                // speak before it has read a byte.
                onAccept(*peer);
            }
            QObject::connect(peer, &QTcpSocket::readyRead, [this] { atPeer += peer->readAll(); });
            QObject::connect(peer, &QTcpSocket::disconnected, [this] { peerSawTheEnd = true; });
        });
        socket.received().connect(
            [this](std::span<const std::uint8_t> b) { received.append(b.begin(), b.end()); });
        // A close and an error are added to the same counter. A stream that reported both would
        // reach 2, which is how the tests catch an end told twice.
        socket.disconnected().connect([this] { ++ends; });
        socket.errorOccurred().connect([this](const SocketError&) { ++ends; });
    }
    void connect() { socket.connectToHost("127.0.0.1", server.serverPort()); }
    void write(const std::string& bytes) {
        socket.write(
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }

    runtime::QtRuntime rt;
    QTcpServer server;
    // Belongs to the server, as sockets from nextPendingConnection() are its children. It stays
    // null until the connection is accepted.
    QTcpSocket* peer = nullptr;
    QByteArray atPeer;
    bool peerSawTheEnd = false;
    QtTcpSocket socket;
    std::string received;
    int ends = 0;
};

// Straight from the kernel: more than one read buffer's worth in both directions comes
// whole and in order, and the end of the stream is told once, however it comes.
TEST(QtTcpSocket, CarriesLargeStreamsWholeAndTellsTheirEndOnce) {
    const std::vector<std::pair<const char*, bool>> closings = {{"peer closes", false},
                                                                {"peer resets", true}};
    for (const auto& [name, reset] : closings) {
        SCOPED_TRACE(name);
        Loopback l;
        l.connect();
        ASSERT_TRUE(runUntil(
            l.rt, [&] { return l.peer != nullptr && l.socket.state() == ITcpSocket::State::Connected; }));

        std::string out(3 * 1024 * 1024, '\0');
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The letters repeat every 23 bytes, which does not divide a power of two, so a lost
            // or swapped block of such a size shifts the pattern and fails the comparison. The
            // answer is in capitals, so bytes of one direction cannot pass for those of the other.
            out[i] = static_cast<char>('a' + i % 23);
        }
        l.write(out);
        const QByteArray in = QByteArray::fromStdString(out).toUpper();
        l.peer->write(in);
        // Both directions have to be complete before the peer goes, since a reset may throw away
        // bytes still on their way.
        ASSERT_TRUE(runUntil(l.rt, [&] {
            return l.atPeer.size() == static_cast<qsizetype>(out.size()) && l.received.size() == out.size();
        }));
        // Compared inside EXPECT_TRUE, so a mismatch does not print megabytes of text.
        EXPECT_TRUE(l.atPeer == QByteArray::fromStdString(out));
        EXPECT_TRUE(l.received == in.toStdString());

        if (reset) {
            l.peer->abort();
        } else {
            l.peer->disconnectFromHost();
        }
        ASSERT_TRUE(runUntil(l.rt, [&] { return l.ends > 0; }));
        // The condition never holds, so this just turns the loop for 100 ms and its result is
        // ignored. It gives a second report of the end time to turn up before the count is
        // checked.
        runUntil(
            l.rt, [] { return false; }, 100);
        EXPECT_EQ(l.ends, 1);
        EXPECT_EQ(l.socket.state(), ITcpSocket::State::Unconnected);
    }
}

TEST(QtTcpSocket, HearsAPeerThatSpeaksFirstAndClosesAfterSendingAllItWrote) {
    // The peer writes as soon as it accepts, before our side has sent anything.
    Loopback l([](QTcpSocket& peer) { peer.write("hello first"); });
    l.socket.connected().connect([&] {
        // Much more than the kernel takes at once, then close() at once.
        l.write(std::string(8 * 1024 * 1024, 'z'));
        // close() must not drop what write() has accepted: all 8 MiB are expected at the peer,
        // although most of them are still waiting at this point.
        l.socket.close();
        EXPECT_EQ(l.ends, 0) << "the end comes later, from the loop";
    });
    l.connect();
    ASSERT_TRUE(runUntil(
        l.rt, [&] { return l.peerSawTheEnd && l.ends > 0; }, 10000));
    EXPECT_EQ(l.received, "hello first");
    EXPECT_EQ(l.atPeer.size(), 8 * 1024 * 1024);
    EXPECT_EQ(l.ends, 1);
    EXPECT_EQ(l.socket.state(), ITcpSocket::State::Unconnected);
}

// Writes after the first of a turn gather for one send; they still reach the peer whole
// and in order, behind bytes the kernel has not taken yet, and before the stream ends
// however it is ended.
TEST(QtTcpSocket, WritesGatheredInATurnArriveInOrderHoweverTheStreamEnds) {
    // How our side ends the stream after its writes; None leaves it open.
    enum class End { None, Close, Abort };
    struct Case {
        const char* name;
        // Puts an 8 MiB write in front, so that the small ones have to queue behind bytes not yet
        // sent.
        bool kernelFullFirst;
        End end;
    };
    const std::vector<Case> cases = {{"small writes", false, End::None},
                                     {"behind a write the kernel cannot take at once", true, End::None},
                                     {"then close()", true, End::Close},
                                     {"then abort()", false, End::Abort}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Loopback l;
        std::string expected;
        l.socket.connected().connect([&] {
            if (c.kernelFullFirst) {
                expected = std::string(8 * 1024 * 1024, 'z');
                l.write(expected);
            }
            for (int i = 0; i < 2000; ++i) {
                // The frames are numbered, so a lost, doubled or swapped one shows. Together "<0>"
                // to "<1999>" make 10890 bytes in 2000 writes.
                const std::string frame = "<" + std::to_string(i) + ">";
                l.write(frame);
                expected += frame;
            }
            if (c.end == End::Close) {
                l.socket.close();
            } else if (c.end == End::Abort) {
                // Even after abort() the peer has to receive all the small frames, so the gathered
                // bytes must be sent before the connection is dropped.
                l.socket.abort();
            }
        });
        l.connect();
        // expected is filled only when the connection is made. Without the check for empty, 0 == 0
        // would end the wait before anything had been sent.
        ASSERT_TRUE(runUntil(
            l.rt,
            [&] { return !expected.empty() && l.atPeer.size() == static_cast<qsizetype>(expected.size()); },
            10000));
        EXPECT_TRUE(l.atPeer == QByteArray::fromStdString(expected));
        if (c.end != End::None) {
            EXPECT_TRUE(runUntil(l.rt, [&] { return l.peerSawTheEnd; }));
            // close() reports the end of the stream once, but abort() stays silent towards its own
            // caller.
            EXPECT_EQ(l.ends, c.end == End::Close ? 1 : 0);
        }
    }
}

TEST(QtTcpSocket, ReportsARefusedConnection) {
    app();
    runtime::QtRuntime rt;
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    // Read while the server still listens, because serverPort() returns 0 after close(). Closing
    // then leaves a port on which nobody accepts.
    const quint16 port = server.serverPort();
    server.close();

    QtTcpSocket socket;
    std::optional<SocketError> error;
    socket.errorOccurred().connect([&](const SocketError& e) { error = e; });
    socket.connectToHost("127.0.0.1", port);
    ASSERT_TRUE(runUntil(rt, [&] { return error.has_value(); }));
    EXPECT_EQ(error->kind, SocketErrorKind::ConnectionRefused);
    EXPECT_FALSE(error->message.empty());
}

// A one-shot HTTP server answering every request with the given response text.
class CannedHttpServer {
public:
    // Answers once the request's headers are complete. The text is sent just as given, so a test
    // can send a wrong length or leave it out, and the connection is closed after it.
    explicit CannedHttpServer(std::string response) : response_(std::move(response)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* peer = server_.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] {
                // A request can arrive in several pieces, so they are collected until the blank
                // line that ends the headers. The text is kept for request() and never cleared, so
                // one object serves one request.
                request_ += peer->readAll().toStdString();
                if (request_.find("\r\n\r\n") != std::string::npos) {
                    peer->write(response_.data(), static_cast<qint64>(response_.size()));
                    // The close marks the end of a body without Content-Length, and cuts short one
                    // that promised more than it sent.
                    peer->disconnectFromHost();
                }
            });
        });
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/queue"; }
    const std::string& request() const { return request_; }

private:
    QTcpServer server_;
    std::string response_;
    std::string request_;
};

TEST(QtHttpClient, SendsTheEncodedQueryAndResolvesWithEveryAnswer) {
    app();
    runtime::QtRuntime rt;
    QtHttpClient client(rt);
    {
        CannedHttpServer server(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 8\r\n\r\nreply.q\n");
        // The space and the & in authKey have to be escaped: a bare & would end the value after "a
        // b" and start another parameter. The expected request line also fixes the order of the
        // parameters.
        HttpRequest request{
            server.url(), {{"realm", "GUEST"}, {"authKey", "a b&c"}, {"sessionKey", "null"}}, {}, 0};
        auto promise = client.get(request);
        ASSERT_TRUE(runUntil(rt, [&] { return !promise.isPending(); }));
        ASSERT_TRUE(promise.isResolved()) << async::describe(promise.error());
        EXPECT_EQ(promise.value().status, 200);
        EXPECT_EQ(promise.value().body, "reply.q\n");
        // The server sent Content-Type, and the header is looked up by its lower-case name.
        EXPECT_EQ(promise.value().headers.at("content-type"), "text/plain");
        EXPECT_NE(server.request().find("GET /queue?realm=GUEST&authKey=a%20b%26c&sessionKey=null HTTP/1.1"),
                  std::string::npos)
            << server.request();
    }
    {
        // An error status is still an answer, so the promise resolves and the caller has to look
        // at status. Rejection is for requests that brought no usable answer.
        CannedHttpServer server("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 4\r\n\r\nbusy");
        auto promise = client.get(HttpRequest{server.url(), {}, {}, 0});
        ASSERT_TRUE(runUntil(rt, [&] { return !promise.isPending(); }));
        ASSERT_TRUE(promise.isResolved());
        EXPECT_EQ(promise.value().status, 503);
        EXPECT_EQ(promise.value().body, "busy");
    }
}

TEST(QtHttpClient, RejectsWhenThereIsNoAnswer) {
    app();
    runtime::QtRuntime rt;
    QtHttpClient client(rt);
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    // Built before close(), while the port can still be read.
    const std::string url = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/";
    closed.close();
    auto refused = client.get(HttpRequest{url, {}, {}, 0});
    ASSERT_TRUE(runUntil(rt, [&] { return !refused.isPending(); }));
    ASSERT_TRUE(refused.isRejected());
    try {
        // The error is held as an exception pointer, so it has to be thrown again before its type
        // and kind can be read.
        std::rethrow_exception(refused.error());
    } catch (const HttpError& e) {
        EXPECT_EQ(e.kind(), HttpError::Kind::Network);
    }
    // A malformed address is reported through the promise as well, so get() does not throw and
    // callers have one place to handle failure.
    auto invalid = client.get(HttpRequest{"not a url", {}, {}, 0});
    ASSERT_TRUE(runUntil(rt, [&] { return !invalid.isPending(); }));
    EXPECT_TRUE(invalid.isRejected());
}

TEST(QtHttpClient, RejectsRequestsStillRunningWhenItGoes) {
    app();
    runtime::QtRuntime rt;
    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    auto client = std::make_unique<QtHttpClient>(rt);
    auto pending =
        client->get(HttpRequest{"http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/", {}, {}, 0});
    // Waits until the connection has reached the server, so the client is destroyed with a request
    // truly under way.
    ASSERT_TRUE(runUntil(rt, [&] { return silent.hasPendingConnections(); }));
    client.reset();
    // The promise outlives the client and must still settle, or whoever waits on it would wait for
    // ever.
    ASSERT_TRUE(runUntil(rt, [&] { return !pending.isPending(); }));
    EXPECT_TRUE(pending.isRejected());
}

// Needs a promise that was rejected with an HttpError. An exception of another type is not caught
// here and fails the test that called.
HttpError::Kind rejectionKind(const async::Promise<HttpResponse>& promise) {
    try {
        std::rethrow_exception(promise.error());
    } catch (const HttpError& e) {
        return e.kind();
    }
}

TEST(QtHttpClient, LimitsAbortsAndRefusals) {
    app();
    runtime::QtRuntime rt;
    QtHttpClient client(rt);
    struct Case {
        const char* name;
        std::string response;
        // Goes into maxBodyBytes. The case with 0 expects Network although ten bytes arrive, so 0
        // does not mean a limit of no bytes.
        std::uint64_t cap;
        HttpError::Kind kind;
    };
    const std::string big(4096, 'x');
    // The first case can be refused from its Content-Length alone. The second gives no length, so
    // only counting the bytes that arrive can catch it. The third promises 100 bytes, sends ten
    // and closes, which has to count as a failure and not as a short body.
    const std::vector<Case> cases = {
        {"length over the cap", "HTTP/1.1 200 OK\r\nContent-Length: 4096\r\n\r\n" + big, 1000,
         HttpError::Kind::TooLarge},
        {"no length, body over the cap", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + big, 1000,
         HttpError::Kind::TooLarge},
        {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly ten..", 0,
         HttpError::Kind::Network},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CannedHttpServer server(c.response);
        HttpRequest request{server.url(), {}, {}, 0};
        request.maxBodyBytes = c.cap;
        auto promise = client.get(request);
        ASSERT_TRUE(runUntil(rt, [&] { return !promise.isPending(); }));
        ASSERT_TRUE(promise.isRejected()) << promise.value().body;
        EXPECT_EQ(rejectionKind(promise), c.kind);
    }

    QTcpServer silent;  // accepts and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    const std::string quiet = "http://127.0.0.1:" + std::to_string(silent.serverPort()) + "/";
    // The last number is the time limit in milliseconds. The server stays silent, so the limit
    // alone ends this request.
    HttpRequest timed{quiet, {}, {}, 200};
    auto timedOut = client.get(timed);
    ASSERT_TRUE(runUntil(rt, [&] { return !timedOut.isPending(); }));
    EXPECT_EQ(rejectionKind(timedOut), HttpError::Kind::Timeout);

    HttpRequest stopped{quiet, {}, {}, 0};
    // The handle is shared between the request and the test, and has to be in place before get()
    // so that the running request can be stopped through it.
    stopped.abort = std::make_shared<HttpAbort>();
    auto aborted = client.get(stopped);
    ASSERT_TRUE(runUntil(rt, [&] { return silent.hasPendingConnections(); }));
    stopped.abort->abort();
    ASSERT_TRUE(runUntil(rt, [&] { return !aborted.isPending(); }));
    EXPECT_EQ(rejectionKind(aborted), HttpError::Kind::Aborted);

    // Qt's network access manager can itself read file, data and qrc addresses, so the client has
    // to turn them away before they get there.
    for (const char* local : {"file:///etc/hosts", "data:text/plain,x", "qrc:/x"}) {
        auto refused = client.get(HttpRequest{local, {}, {}, 0});
        ASSERT_TRUE(runUntil(rt, [&] { return !refused.isPending(); }));
        EXPECT_EQ(rejectionKind(refused), HttpError::Kind::InvalidUrl) << local;
    }
}

// A server that streams a body of `total` bytes as fast as the client takes it,
// counting what it got out.
class StreamingServer {
public:
    // Sets up the route and the port before the thread starts, so url() is valid as soon as the
    // constructor returns. The handler holds this and runs on the server's side, so the object
    // must outlive it.
    StreamingServer(std::uint64_t total, bool chunked) {
        server_.Get("/big", [this, total, chunked](const httplib::Request&, httplib::Response& res) {
            const auto write = [this, total](std::size_t offset, httplib::DataSink& sink) {
                if (offset >= total) {
                    sink.done();
                    return true;
                }
                // At most 64 KiB at a time, and less for the last piece when total is not a
                // multiple of that.
                const std::string chunk(std::min<std::uint64_t>(total - offset, 64 * 1024), 'x');
                // A failed write means the client has gone. Returning false ends the transfer, so
                // the handler does not go on producing a body nobody reads.
                if (!sink.write(chunk.data(), chunk.size())) {
                    return false;
                }
                // Counted after the write has succeeded. Writing stalls when the socket buffers
                // are full, so the count runs ahead of the client by about what those buffers
                // hold.
                sent += chunk.size();
                return true;
            };
            if (chunked) {
                res.set_chunked_content_provider("application/octet-stream", write);
            } else {
                // Passing total makes the server announce it as Content-Length. The chunked form
                // above announces nothing, so its size shows only as it arrives.
                res.set_content_provider(total, "application/octet-stream",
                                         [write](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                             return write(offset, sink);
                                         });
            }
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = qx::testing::listenInThread(server_);
    }
    ~StreamingServer() {
        // stop() has to come before join(): the thread is inside the listening loop and would not
        // end by itself.
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/big"; }

    // Written on the server's side while the test's thread reads it, hence atomic.
    std::atomic<std::uint64_t> sent{0};

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// The cap holds while the loop is busy elsewhere: Qt's network thread must not
// read a fast answer whole into memory ahead of the client's own check.
TEST(QtHttpClient, StopsReadingAtTheCapEvenWhileTheLoopIsBusy) {
    app();
    runtime::QtRuntime rt;
    QtHttpClient client(rt);
    constexpr std::uint64_t MiB = 1024 * 1024;
    struct Case {
        const char* name;
        std::uint64_t total;
        bool chunked;
        bool refused;
    };
    const Case cases[] = {
        {"chunked, past the cap", 96 * MiB, true, true},
        {"a length over the cap", 96 * MiB, false, true},
        {"chunked, within the cap", 3 * MiB, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StreamingServer server(c.total, c.chunked);
        HttpRequest request{server.url(), {}, {}, 0};
        // With 4 MiB allowed, the 96 MiB bodies must be refused and the 3 MiB one delivered whole.
        request.maxBodyBytes = 4 * MiB;
        auto promise = client.get(request);
        // Makes sure the transfer has begun before the pause below. During that pause the server
        // goes on sending, so a client that read without limit could take in far more than the
        // cap.
        ASSERT_TRUE(runUntil(rt, [&] { return server.sent > 0 || !promise.isPending(); }));
        // Busy: nothing on this thread reads the reply meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        ASSERT_TRUE(runUntil(
            rt, [&] { return !promise.isPending(); }, 20000));
        if (c.refused) {
            ASSERT_TRUE(promise.isRejected());
            // The kind must be TooLarge however the excess was noticed, from the header or by
            // counting. The bound that follows lies well above the 4 MiB cap to leave room for
            // buffers, yet far below the 96 MiB a full read would reach.
            EXPECT_EQ(rejectionKind(promise), HttpError::Kind::TooLarge);
            // What the kernel's socket buffers hold on top of the cap, not the whole body.
            EXPECT_LT(server.sent.load(), 24 * MiB);
        } else {
            ASSERT_TRUE(promise.isResolved()) << async::describe(promise.error());
            // Holding back the reading must not lose data: a body within the cap still arrives
            // complete after the pause.
            EXPECT_EQ(promise.value().body.size(), c.total);
        }
    }
}

TEST(FakeHttpClient, AnswersFromItsScriptOnTheLoopAndRecordsRequests) {
    runtime::ManualRuntime rt;
    FakeHttpClient client(rt);
    // Answers are handed out in the order they were queued. Three requests meet two entries, so
    // the third finds the script empty and is rejected.
    client.enqueue(HttpResponse{200, {}, "q1"});
    client.enqueue(HttpError(HttpError::Kind::Security, "certificate"));
    auto first = client.get(HttpRequest{"https://host/x", {{"socialId", "ü 1"}}, {}, 0});
    auto second = client.get(HttpRequest{"https://host/x", {}, {}, 0});
    auto third = client.get(HttpRequest{"https://host/x", {}, {}, 0});
    // Nothing settles inside get(), even though the answer is already known. Code under test
    // therefore sees promises settle from the loop, as with the real client.
    EXPECT_TRUE(first.isPending());
    rt.runPending();
    EXPECT_EQ(first.value().body, "q1");
    EXPECT_TRUE(second.isRejected());
    EXPECT_TRUE(third.isRejected());
    // The request that found no answer is recorded as well.
    ASSERT_EQ(client.requests().size(), 3u);
    // The letter ü is two bytes in UTF-8, C3 and BC, and each is escaped on its own; the space
    // becomes %20.
    EXPECT_EQ(FakeHttpClient::fullUrl(client.requests()[0]), "https://host/x?socialId=%C3%BC%201");
}

TEST(HexDigit, ReadsBothCasesAndRefusesTheCharactersAroundTheRanges) {
    // The refused characters include the direct neighbours of the three ranges in ASCII: / and :
    // around the digits, @ and G around the capitals, and the backquote and g around the small
    // letters. A bound that is off by one would accept one of them.
    const std::pair<char, int> cases[] = {{'0', 0},  {'9', 9},  {'a', 10},  {'f', 15}, {'A', 10},
                                          {'F', 15}, {'/', -1}, {':', -1},  {'`', -1}, {'g', -1},
                                          {'@', -1}, {'G', -1}, {'\0', -1}, {'%', -1}, {'x', -1}};
    for (const auto& [c, value] : cases) {
        // Shown as a number, because a character such as '\0' would not be readable in a failure
        // message.
        EXPECT_EQ(hexDigitValue(c), value) << "character " << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace qx::net
