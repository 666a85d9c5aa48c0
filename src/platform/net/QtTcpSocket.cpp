#include "platform/net/QtTcpSocket.h"

#include <QTcpSocket>
#include <QTimer>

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
    QByteArray buffer;
};

QtTcpSocket::QtTcpSocket() : impl_(std::make_unique<Impl>()) {
    QTcpSocket& socket = impl_->socket;
    QObject::connect(&socket, &QTcpSocket::connected, [this] {
        impl_->socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connected_.emit();
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] {
        // Read everything that is there; a handler may abort the socket meanwhile.
        while (impl_->socket.bytesAvailable() > 0) {
            impl_->buffer = impl_->socket.readAll();
            if (impl_->buffer.isEmpty()) {
                break;
            }
            const auto* data = reinterpret_cast<const std::uint8_t*>(impl_->buffer.constData());
            received_.emit(
                std::span<const std::uint8_t>(data, static_cast<std::size_t>(impl_->buffer.size())));
        }
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, [this] { disconnected_.emit(); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // A peer's orderly close comes as disconnected(); it is no error of ours.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            return;
        }
        errorOccurred_.emit(SocketError{kindOf(error), impl_->socket.errorString().toStdString()});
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

void QtTcpSocket::connectToHost(const std::string& host, std::uint16_t port) {
    impl_->socket.connectToHost(QString::fromStdString(host), port);
}

void QtTcpSocket::write(std::span<const std::uint8_t> bytes) {
    impl_->socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
}

void QtTcpSocket::close() {
    // QTcpSocket may report the close inside this call; the contract says later.
    impl_->socket.flush();
    QTimer::singleShot(0, &impl_->socket, [this] { impl_->socket.disconnectFromHost(); });
}

void QtTcpSocket::abort() {
    // abort() of QTcpSocket emits disconnected() synchronously; the contract says it does not.
    const QSignalBlocker blocker(&impl_->socket);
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
