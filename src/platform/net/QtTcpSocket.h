#pragma once

#include <memory>
#include <optional>

#include "platform/net/ITcpSocket.h"

namespace qx::net {

// ITcpSocket on Qt: QTcpSocket finds the host and connects (lookup, addresses, connect
// errors); the connected stream is then carried on a descriptor of its own, watched by
// QSocketNotifiers on the runtime's loop, without QTcpSocket's buffers and signals in
// the way: the first write of a turn of the loop goes to the kernel inside its call, so
// a lone request never waits; the writes after it in the same turn gather and go in one
// send when the turn ends, before the loop waits, or sooner once 16 KiB have gathered
// (what the kernel does not take waits for the writable notice; close() and abort()
// send what has gathered first). Reads land in one reused buffer. Nagle's delay is off,
// since the protocols on top send small request frames and wait for the answer. The end
// of the stream, by the peer or by an error, is told once. A QCoreApplication must exist.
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
    void takeStream();
    void releaseStream();
    void readAvailable();
    void writePending();
    void sendWritten();
    void endTurn();
    void failLater(int error);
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
