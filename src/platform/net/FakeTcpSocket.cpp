/*
 * Plays both ends of a connection in memory. The socket calls record what the owner did, and the
 * peer calls change the state and emit the matching signal straight away, inside the call. Peer
 * methods set state_ before emitting, so a handler sees the new state and can, for instance, write
 * as soon as it is connected.
 */
#include "platform/net/FakeTcpSocket.h"

namespace qx::net {

// Stays in Connecting, with no signal, until the peer side decides.
void FakeTcpSocket::connectToHost(const std::string& host, std::uint16_t port) {
    host_ = host;
    port_ = port;
    state_ = State::Connecting;
}

void FakeTcpSocket::write(std::span<const std::uint8_t> bytes) {
    // Bytes written before the connection is accepted or after it ends are dropped, not queued.
    if (state_ == State::Connected) {
        written_.insert(written_.end(), bytes.begin(), bytes.end());
    }
}

void FakeTcpSocket::close() {
    // Just notes the request: the socket stays connected until peerClose(), and writes are still
    // recorded.
    closeRequested_ = true;
}

// Ends the connection at once and emits nothing.
void FakeTcpSocket::abort() {
    aborted_ = true;
    state_ = State::Unconnected;
}

void FakeTcpSocket::acceptConnection() {
    state_ = State::Connected;
    connected_.emit();
}

void FakeTcpSocket::refuseConnection() {
    state_ = State::Unconnected;
    errorOccurred_.emit(SocketError{SocketErrorKind::ConnectionRefused, "Connection refused"});
}

void FakeTcpSocket::feed(std::span<const std::uint8_t> bytes) {
    if (state_ == State::Connected) {
        received_.emit(bytes);
    }
}

void FakeTcpSocket::peerClose() {
    // A second close emits nothing.
    if (state_ == State::Unconnected) {
        return;
    }
    state_ = State::Unconnected;
    disconnected_.emit();
}

void FakeTcpSocket::fail(SocketError error) {
    state_ = State::Unconnected;
    errorOccurred_.emit(error);
}

std::vector<std::uint8_t> FakeTcpSocket::takeWritten() {
    std::vector<std::uint8_t> out;
    // The swap leaves written_ empty, so the next call returns just the newer bytes.
    out.swap(written_);
    return out;
}

std::unique_ptr<ITcpSocket> FakeTcpSocketFactory::createSocket() {
    auto socket = std::make_unique<FakeTcpSocket>();
    // The list holds plain pointers and does not own the sockets; entries stay after a socket is
    // destroyed.
    sockets_.push_back(socket.get());
    return socket;
}

}  // namespace qx::net
