#include "platform/net/QtTcpSocket.h"

#include <QTcpSocket>
#include <QTimer>
#include <optional>
#include <vector>

namespace qx::net {

const char* toString(SocketErrorKind kind) {
    switch (kind) {
        case SocketErrorKind::ConnectionRefused:
            return "connection refused";
        case SocketErrorKind::RemoteClosed:
            return "remote closed";
        case SocketErrorKind::HostNotFound:
            return "host not found";
        case SocketErrorKind::Timeout:
            return "timeout";
        case SocketErrorKind::Network:
            return "network error";
        case SocketErrorKind::Other:
            break;
    }
    return "socket error";
}

namespace {

SocketErrorKind kindOf(QAbstractSocket::SocketError error) {
    switch (error) {
        case QAbstractSocket::ConnectionRefusedError:
            return SocketErrorKind::ConnectionRefused;
        case QAbstractSocket::RemoteHostClosedError:
            return SocketErrorKind::RemoteClosed;
        case QAbstractSocket::HostNotFoundError:
            return SocketErrorKind::HostNotFound;
        case QAbstractSocket::SocketTimeoutError:
            return SocketErrorKind::Timeout;
        case QAbstractSocket::NetworkError:
            return SocketErrorKind::Network;
        default:
            return SocketErrorKind::Other;
    }
}

}  // namespace

struct QtTcpSocket::Impl {
    QTcpSocket socket;
    // Unbuffered, bytes go from the kernel straight into this, and writes straight out.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(64 * 1024);
    bool ended = false;  // the end of the stream was reported
};

namespace {

SocketError errorOf(const QTcpSocket& socket) {
    return SocketError{kindOf(socket.error()), socket.errorString().toStdString()};
}

}  // namespace

QtTcpSocket::QtTcpSocket() : impl_(std::make_unique<Impl>()) {
    QTcpSocket& socket = impl_->socket;
    QObject::connect(&socket, &QTcpSocket::connected, [this] {
        impl_->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connected_.emit();
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { readAvailable(); });
    QObject::connect(&socket, &QTcpSocket::disconnected, [this] { endStream(std::nullopt); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // A peer's orderly close comes as disconnected(); it is no error of ours.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            return;
        }
        endStream(errorOf(impl_->socket));
    });
}

QtTcpSocket::~QtTcpSocket() {
    impl_->socket.disconnect();
    // Hand what is queued (a last close frame) to the kernel; flush() never blocks.
    if (impl_->socket.state() == QAbstractSocket::ConnectedState) {
        impl_->socket.flush();
    }
    impl_->socket.abort();
}

void QtTcpSocket::readAvailable() {
    QTcpSocket& socket = impl_->socket;
    std::vector<std::uint8_t>& buffer = impl_->buffer;
    // One read per notice, and more only while they fill the buffer: the notice comes
    // again for what arrives later. A handler may abort the socket meanwhile.
    while (socket.state() == QAbstractSocket::ConnectedState) {
        const qint64 n =
            socket.read(reinterpret_cast<char*>(buffer.data()), static_cast<qint64>(buffer.size()));
        if (n < 0) {
            // Unbuffered, QTcpSocket only marks the end of the stream; it is told here.
            const bool closedByPeer = socket.error() == QAbstractSocket::RemoteHostClosedError;
            endStream(closedByPeer ? std::nullopt : std::optional<SocketError>(errorOf(socket)));
            return;
        }
        if (n == 0) {
            return;
        }
        received_.emit(std::span<const std::uint8_t>(buffer.data(), static_cast<std::size_t>(n)));
        if (static_cast<std::size_t>(n) < buffer.size()) {
            return;
        }
    }
}

void QtTcpSocket::endStream(const std::optional<SocketError>& error) {
    if (impl_->ended) {
        return;
    }
    impl_->ended = true;
    if (error) {
        errorOccurred_.emit(*error);
    } else {
        disconnected_.emit();
    }
}

void QtTcpSocket::connectToHost(const std::string& host, std::uint16_t port) {
    impl_->ended = false;
    impl_->socket.connectToHost(QString::fromStdString(host), port,
                                QIODevice::ReadWrite | QIODevice::Unbuffered);
}

void QtTcpSocket::write(std::span<const std::uint8_t> bytes) {
    // Unbuffered, this writes to the kernel at once; what it does not take waits in
    // the socket for the loop.
    if (impl_->socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) <
            0 &&
        impl_->socket.state() == QAbstractSocket::ConnectedState) {
        // A failed write is told on the loop, never inside the call.
        QTimer::singleShot(0, &impl_->socket, [this] { endStream(errorOf(impl_->socket)); });
    }
}

void QtTcpSocket::close() {
    // QTcpSocket may report the close inside this call; the contract says later.
    impl_->socket.flush();
    QTimer::singleShot(0, &impl_->socket, [this] { impl_->socket.disconnectFromHost(); });
}

void QtTcpSocket::abort() {
    // abort() of QTcpSocket emits disconnected() synchronously; the contract says it does not.
    const QSignalBlocker blocker(&impl_->socket);
    impl_->ended = true;
    impl_->socket.abort();
}

ITcpSocket::State QtTcpSocket::state() const {
    switch (impl_->socket.state()) {
        case QAbstractSocket::ConnectedState:
            return State::Connected;
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
            return State::Connecting;
        default:
            return State::Unconnected;
    }
}

}  // namespace qx::net
