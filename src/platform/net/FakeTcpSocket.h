#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/ITcpSocket.h"

namespace qx::net {

// An in-memory socket for tests. The test plays the peer: it accepts or refuses the
// connection, feeds bytes, closes or fails the stream, and reads what was written.
class FakeTcpSocket final : public ITcpSocket {
public:
    void connectToHost(const std::string& host, std::uint16_t port) override;
    void write(std::span<const std::uint8_t> bytes) override;
    void close() override;
    void abort() override;
    State state() const override { return state_; }

    // Peer side.
    void acceptConnection();
    void refuseConnection();
    void feed(std::span<const std::uint8_t> bytes);
    void feed(const std::vector<std::uint8_t>& bytes) { feed(std::span<const std::uint8_t>(bytes)); }
    void peerClose();
    void fail(SocketError error);
    // Everything written since the last call.
    std::vector<std::uint8_t> takeWritten();
    const std::vector<std::uint8_t>& written() const { return written_; }

    const std::string& host() const { return host_; }
    std::uint16_t port() const { return port_; }
    bool closeRequested() const { return closeRequested_; }
    bool aborted() const { return aborted_; }

private:
    State state_ = State::Unconnected;
    std::string host_;
    std::uint16_t port_ = 0;
    std::vector<std::uint8_t> written_;
    bool closeRequested_ = false;
    bool aborted_ = false;
};

// Hands out FakeTcpSockets and keeps a view of each, for the test to drive.
class FakeTcpSocketFactory final : public ITcpSocketFactory {
public:
    std::unique_ptr<ITcpSocket> createSocket() override;
    // The sockets made so far; they are valid while their owner keeps them.
    const std::vector<FakeTcpSocket*>& sockets() const { return sockets_; }
    FakeTcpSocket* last() const { return sockets_.empty() ? nullptr : sockets_.back(); }

private:
    std::vector<FakeTcpSocket*> sockets_;
};

}  // namespace qx::net
