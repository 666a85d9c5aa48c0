#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qx::net {

enum class SocketErrorKind {
    ConnectionRefused,
    RemoteClosed,
    HostNotFound,
    Timeout,
    Network,
    Other,
};

struct SocketError {
    SocketErrorKind kind = SocketErrorKind::Other;
    std::string message;
};

const char* toString(SocketErrorKind kind);

// A client TCP stream on the runtime's loop. Every signal comes from the loop, never
// from inside the call that caused it; writes are queued and never block.
class ITcpSocket {
public:
    enum class State { Unconnected, Connecting, Connected };

    virtual ~ITcpSocket() = default;

    virtual void connectToHost(const std::string& host, std::uint16_t port) = 0;
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Sends what is queued, then closes; disconnected() follows.
    virtual void close() = 0;
    // Drops the connection at once, without flushing and without disconnected().
    virtual void abort() = 0;
    virtual State state() const = 0;

    sigc::signal<void()>& connected() { return connected_; }
    sigc::signal<void(std::span<const std::uint8_t>)>& received() { return received_; }
    // The stream ended: the peer closed it, or close() finished.
    sigc::signal<void()>& disconnected() { return disconnected_; }
    sigc::signal<void(const SocketError&)>& errorOccurred() { return errorOccurred_; }

protected:
    sigc::signal<void()> connected_;
    sigc::signal<void(std::span<const std::uint8_t>)> received_;
    sigc::signal<void()> disconnected_;
    sigc::signal<void(const SocketError&)> errorOccurred_;
};

// Makes one socket per connection attempt.
class ITcpSocketFactory {
public:
    virtual ~ITcpSocketFactory() = default;
    virtual std::unique_ptr<ITcpSocket> createSocket() = 0;
};

}  // namespace qx::net
