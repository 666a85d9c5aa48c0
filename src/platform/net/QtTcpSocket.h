#pragma once

#include <memory>
#include <optional>

#include "platform/net/ITcpSocket.h"

namespace qx::net {

// ITcpSocket on QTcpSocket; a QCoreApplication must exist. Nagle's delay is off,
// since the protocols on top send small request frames and wait for the answer. The
// socket is unbuffered: a write goes to the kernel inside the call and bytes come
// from it straight into one reused buffer, so a round trip costs no extra turn of the
// loop. The end of the stream, by the peer or by an error, is told once.
class QtTcpSocket final : public ITcpSocket {
public:
    QtTcpSocket();
    ~QtTcpSocket() override;

    void connectToHost(const std::string& host, std::uint16_t port) override;
    void write(std::span<const std::uint8_t> bytes) override;
    void close() override;
    void abort() override;
    State state() const override;

private:
    void readAvailable();
    // disconnected() without an error, errorOccurred() with one; once per connection.
    void endStream(const std::optional<SocketError>& error);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

class QtTcpSocketFactory final : public ITcpSocketFactory {
public:
    std::unique_ptr<ITcpSocket> createSocket() override { return std::make_unique<QtTcpSocket>(); }
};

}  // namespace qx::net
