#include "platform/net/QtTcpSocket.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>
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

// Writes gathered within a turn go out once they reach this much, so a long burst
// streams to the peer instead of waiting for the turn's end.
constexpr std::size_t kGatherLimit = 16 * 1024;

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

// The stream ended under us: by the peer (nothing), or with an error.
std::optional<SocketError> endOf(int error) {
    switch (error) {
        case ECONNRESET:
        case EPIPE:
            return std::nullopt;
        case ETIMEDOUT:
            return SocketError{SocketErrorKind::Timeout, std::strerror(error)};
        default:
            return SocketError{SocketErrorKind::Network, std::strerror(error)};
    }
}

ssize_t sendSome(int fd, const std::uint8_t* data, std::size_t size) {
#ifdef MSG_NOSIGNAL
    constexpr int kFlags = MSG_NOSIGNAL;  // a closed peer gives EPIPE, not SIGPIPE
#else
    constexpr int kFlags = 0;  // SO_NOSIGPIPE is set on the socket instead
#endif
    ssize_t n;
    do {
        n = ::send(fd, data, size, kFlags);
    } while (n < 0 && errno == EINTR);
    return n;
}

// Calls its handler straight from the loop's socket event, as QTcpSocket's own
// notifiers do, without the activated() signals.
class Notifier final : public QSocketNotifier {
public:
    Notifier(int fd, Type type, std::function<void()> handler)
        : QSocketNotifier(fd, type), handler_(std::move(handler)) {}

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::SockAct || e->type() == QEvent::SockClose) {
            handler_();
            return true;
        }
        return QSocketNotifier::event(e);
    }

private:
    std::function<void()> handler_;
};

}  // namespace

struct QtTcpSocket::Impl {
    QTcpSocket connector;  // host lookup and connect; the connected stream is then ours
    int fd = -1;
    std::unique_ptr<Notifier> readable;
    std::unique_ptr<Notifier> writable;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(64 * 1024);
    std::vector<std::uint8_t> pending;  // what the kernel has not taken yet
    // The loop's turn signals that send what the turn gathered.
    QMetaObject::Connection beforeWait;
    QMetaObject::Connection afterWake;
    bool sentThisTurn = false;     // a write of this turn went out at once
    bool closing = false;          // close(): the stream ends once pending is out
    bool ended = true;             // the end of this connection was told, or it never began
    std::uint64_t generation = 0;  // of the connection, for what is told later
};

QtTcpSocket::QtTcpSocket() : impl_(std::make_unique<Impl>()) {
    QTcpSocket& connector = impl_->connector;
    QObject::connect(&connector, &QTcpSocket::connected, [this] {
        // Not inside QTcpSocket's own signal: taking the stream ends its part.
        const std::uint64_t generation = impl_->generation;
        QTimer::singleShot(0, &impl_->connector, [this, generation] {
            if (impl_->generation == generation && !impl_->ended &&
                impl_->connector.state() == QAbstractSocket::ConnectedState) {
                takeStream();
            }
        });
    });
    QObject::connect(&connector, &QTcpSocket::disconnected, [this] { endStream(std::nullopt); });
    QObject::connect(&connector, &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError error) {
        // A peer's orderly close comes as disconnected(); it is no error of ours.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            return;
        }
        endStream(SocketError{kindOf(error), impl_->connector.errorString().toStdString()});
    });
}

QtTcpSocket::~QtTcpSocket() {
    impl_->connector.disconnect();
    if (impl_->fd >= 0 && !impl_->pending.empty()) {
        // Hand what is queued (a last close frame) to the kernel; this never blocks.
        (void)sendSome(impl_->fd, impl_->pending.data(), impl_->pending.size());
    }
    releaseStream();
    impl_->connector.abort();
}

void QtTcpSocket::connectToHost(const std::string& host, std::uint16_t port) {
    releaseStream();
    impl_->ended = false;
    impl_->closing = false;
    ++impl_->generation;
    impl_->connector.connectToHost(QString::fromStdString(host), port);
}

// QTcpSocket found the host and connected; the data goes straight between the kernel
// and one reused buffer on a descriptor of our own, without its buffers and signals.
void QtTcpSocket::takeStream() {
    Impl& d = *impl_;
    const QByteArray early = d.connector.readAll();  // a peer that spoke first
    const int fd = ::fcntl(static_cast<int>(d.connector.socketDescriptor()), F_DUPFD_CLOEXEC, 0);
    {
        // Closes QTcpSocket's descriptor; the connection lives on in ours.
        const QSignalBlocker blocker(&d.connector);
        d.connector.abort();
    }
    if (fd < 0) {
        endStream(SocketError{SocketErrorKind::Other, std::strerror(errno)});
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Nagle's delay is off: small request frames wait for their answer.
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
#ifdef SO_NOSIGPIPE
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &one, sizeof one);
#endif
    d.fd = fd;
    d.sentThisTurn = false;
    d.readable = std::make_unique<Notifier>(fd, QSocketNotifier::Read, [this] { readAvailable(); });
    d.writable = std::make_unique<Notifier>(fd, QSocketNotifier::Write, [this] { writePending(); });
    d.writable->setEnabled(false);
    // The dispatcher tells the start of every turn and every wait: what the turn
    // gathered goes then, so a burst of requests shares one send and nothing waits
    // while the loop sleeps.
    if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
        d.beforeWait = QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &d.connector,
                                        [this] { endTurn(); });
        d.afterWake =
            QObject::connect(loop, &QAbstractEventDispatcher::awake, &d.connector, [this] { endTurn(); });
    }
    const std::uint64_t generation = d.generation;
    connected_.emit();
    if (!early.isEmpty() && impl_->generation == generation && impl_->fd >= 0) {
        received_.emit(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(early.constData()),
                                                     static_cast<std::size_t>(early.size())));
    }
}

void QtTcpSocket::releaseStream() {
    Impl& d = *impl_;
    // Disabled rather than deleted: this may run inside their own signal.
    if (d.readable) {
        d.readable->setEnabled(false);
    }
    if (d.writable) {
        d.writable->setEnabled(false);
    }
    QObject::disconnect(d.beforeWait);
    QObject::disconnect(d.afterWake);
    if (d.fd >= 0) {
        ::close(d.fd);
        d.fd = -1;
    }
    d.pending.clear();
}

void QtTcpSocket::readAvailable() {
    Impl& d = *impl_;
    // More reads only while they fill the buffer: the notice comes again for what
    // arrives later. A handler may abort or close the socket meanwhile.
    while (d.fd >= 0) {
        const ssize_t n = ::recv(d.fd, d.buffer.data(), d.buffer.size(), 0);
        if (n > 0) {
            received_.emit(std::span<const std::uint8_t>(d.buffer.data(), static_cast<std::size_t>(n)));
            if (static_cast<std::size_t>(n) < d.buffer.size()) {
                return;
            }
            continue;
        }
        if (n == 0) {
            endStream(std::nullopt);
            return;
        }
        if (errno == EINTR) {
            continue;
        }
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            endStream(endOf(errno));
        }
        return;
    }
}

void QtTcpSocket::write(std::span<const std::uint8_t> bytes) {
    Impl& d = *impl_;
    if (d.fd < 0 || bytes.empty()) {
        return;
    }
    if (d.pending.empty() && (!d.sentThisTurn || !d.beforeWait)) {
        // The first write of a turn goes at once: a lone request never waits.
        d.sentThisTurn = true;
        ssize_t n = sendSome(d.fd, bytes.data(), bytes.size());
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            failLater(errno);
            return;
        }
        n = std::max<ssize_t>(n, 0);
        if (static_cast<std::size_t>(n) < bytes.size()) {
            d.pending.assign(bytes.begin() + n, bytes.end());
            d.writable->setEnabled(true);
        }
        return;
    }
    // The ones after it gather and go together, once enough has gathered or when the
    // turn ends.
    d.pending.insert(d.pending.end(), bytes.begin(), bytes.end());
    if (d.pending.size() >= kGatherLimit) {
        sendWritten();
    }
}

void QtTcpSocket::endTurn() {
    impl_->sentThisTurn = false;
    sendWritten();
}

// What has gathered, in one send; what the kernel does not take waits for the writable
// notice. Nothing to do while that notice is awaited: it keeps the order.
void QtTcpSocket::sendWritten() {
    Impl& d = *impl_;
    if (d.fd < 0 || d.pending.empty() || d.writable->isEnabled()) {
        return;
    }
    const ssize_t n = sendSome(d.fd, d.pending.data(), d.pending.size());
    if (n < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            d.pending.clear();
            failLater(errno);
            return;
        }
    } else {
        d.pending.erase(d.pending.begin(), d.pending.begin() + n);
    }
    if (!d.pending.empty()) {
        d.writable->setEnabled(true);
    }
}

void QtTcpSocket::writePending() {
    Impl& d = *impl_;
    while (d.fd >= 0 && !d.pending.empty()) {
        const ssize_t n = sendSome(d.fd, d.pending.data(), d.pending.size());
        if (n < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                endStream(endOf(errno));
            }
            return;
        }
        d.pending.erase(d.pending.begin(), d.pending.begin() + n);
    }
    if (d.writable) {
        d.writable->setEnabled(false);
    }
    if (d.closing) {
        endStream(std::nullopt);
    }
}

// A failed write is told on the loop, never inside the call.
void QtTcpSocket::failLater(int error) {
    const std::uint64_t generation = impl_->generation;
    QTimer::singleShot(0, &impl_->connector, [this, generation, error] {
        if (impl_->generation == generation) {
            endStream(endOf(error));
        }
    });
}

void QtTcpSocket::endStream(const std::optional<SocketError>& error) {
    Impl& d = *impl_;
    if (d.ended) {
        return;
    }
    d.ended = true;
    releaseStream();
    if (error) {
        errorOccurred_.emit(*error);
    } else {
        disconnected_.emit();
    }
}

void QtTcpSocket::close() {
    Impl& d = *impl_;
    if (d.fd < 0) {
        // Still connecting: QTcpSocket closes once it is connected; the contract says later.
        QTimer::singleShot(0, &d.connector, [this] { impl_->connector.disconnectFromHost(); });
        return;
    }
    d.closing = true;
    sendWritten();
    if (d.pending.empty()) {
        const std::uint64_t generation = d.generation;
        QTimer::singleShot(0, &d.connector, [this, generation] {
            if (impl_->generation == generation) {
                endStream(std::nullopt);
            }
        });
    }
}

void QtTcpSocket::abort() {
    Impl& d = *impl_;
    if (d.fd >= 0 && !d.pending.empty() && !d.writable->isEnabled()) {
        // What this turn wrote goes as it would have gone inside write(): one try.
        (void)sendSome(d.fd, d.pending.data(), d.pending.size());
    }
    d.ended = true;
    ++d.generation;
    releaseStream();
    // abort() of QTcpSocket emits disconnected() synchronously; the contract says it does not.
    const QSignalBlocker blocker(&d.connector);
    d.connector.abort();
}

ITcpSocket::State QtTcpSocket::state() const {
    if (impl_->fd >= 0) {
        return State::Connected;
    }
    switch (impl_->connector.state()) {
        case QAbstractSocket::HostLookupState:
        case QAbstractSocket::ConnectingState:
        case QAbstractSocket::ConnectedState:  // connected, not yet handed over
            return State::Connecting;
        default:
            return State::Unconnected;
    }
}

}  // namespace qx::net
