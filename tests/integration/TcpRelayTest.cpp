// The test relay itself: what a side writes just before it closes reaches the other
// side before that one is closed (a logout sent as the client disconnects is seen).
#include <gtest/gtest.h>

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <chrono>
#include <memory>
#include <string>

#include "fixtures/TcpRelay.h"
#include "fixtures/TestServers.h"

namespace qx::testing {
namespace {

using namespace std::chrono_literals;

// The relay's target: keeps what its one peer sent and whether the peer closed.
struct Target {
    Target() {
        EXPECT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            peer = server.nextPendingConnection();
            QObject::connect(peer, &QTcpSocket::readyRead,
                             [this] { received += peer->readAll().toStdString(); });
            QObject::connect(peer, &QTcpSocket::disconnected, [this] { closed = true; });
        });
    }
    QTcpServer server;
    QTcpSocket* peer = nullptr;
    std::string received;
    bool closed = false;
};

class TcpRelayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureQtApplication(); }
};

TEST_F(TcpRelayTest, BytesWrittenJustBeforeACloseArriveBeforeTheCloseOnBothSides) {
    Target target;
    TcpRelay relay("127.0.0.1", target.server.serverPort());

    // The client writes and closes at once, before the relay has reached the target.
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, relay.port());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("logout");
    client.disconnectFromHost();
    ASSERT_TRUE(runLoopUntil([&] { return target.closed; }, 5s));
    EXPECT_EQ(target.received, "logout");

    // The target writes and closes: the client reads it, then sees the close.
    QTcpSocket second;
    std::string read;
    bool secondClosed = false;
    QObject::connect(&second, &QTcpSocket::readyRead, [&] { read += second.readAll().toStdString(); });
    QObject::connect(&second, &QTcpSocket::disconnected, [&] { secondClosed = true; });
    second.connectToHost(QHostAddress::LocalHost, relay.port());
    target.closed = false;
    ASSERT_TRUE(runLoopUntil(
        [&] {
            return target.peer && target.peer->state() == QAbstractSocket::ConnectedState &&
                   second.state() == QAbstractSocket::ConnectedState;
        },
        5s));
    target.peer->write("bye");
    target.peer->disconnectFromHost();
    ASSERT_TRUE(runLoopUntil([&] { return secondClosed; }, 5s));
    EXPECT_EQ(read, "bye");
}

TEST_F(TcpRelayTest, ACutDropsEveryConnectionAndRefusesUntilRestored) {
    Target target;
    TcpRelay relay("127.0.0.1", target.server.serverPort());
    QTcpSocket client;
    bool closed = false;
    QObject::connect(&client, &QTcpSocket::disconnected, [&] { closed = true; });
    client.connectToHost(QHostAddress::LocalHost, relay.port());
    ASSERT_TRUE(runLoopUntil([&] { return relay.connections() == 1; }, 5s));

    relay.cut();
    ASSERT_TRUE(runLoopUntil([&] { return closed; }, 5s));
    EXPECT_EQ(relay.connections(), 0);
    QTcpSocket refused;
    refused.connectToHost(QHostAddress::LocalHost, relay.port());
    EXPECT_FALSE(refused.waitForConnected(2000));

    relay.restore();
    QTcpSocket again;
    again.connectToHost(QHostAddress::LocalHost, relay.port());
    EXPECT_TRUE(again.waitForConnected(5000));
    EXPECT_TRUE(runLoopUntil([&] { return relay.accepted() == 2; }, 5s));
}

}  // namespace
}  // namespace qx::testing
