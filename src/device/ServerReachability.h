#pragma once

#include <sigc++/signal.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/inject/ScopedConnection.h"
#include "platform/net/ITcpSocket.h"
#include "platform/runtime/IRuntime.h"

namespace qx {
class ApplicationProperties;
}

namespace qx::device {

// Whether the configured servers answer a TCP connection: the development desktop's
// stand-in for the network's reachability where the machine has no hardware network
// (a loopback-only container). A round tries every endpoint at once and ends at the
// first connection or when all failed or the attempt time ran out; the connection is
// dropped at once, nothing is sent. While watched, rounds repeat: soon while the
// servers are unreachable, seldom once they answer.
class ServerReachability {
public:
    struct Endpoint {
        std::string host;
        std::uint16_t port = 0;
    };
    struct Options {
        std::int64_t attemptTimeoutMs = 3000;
        std::int64_t retryMs = 2000;     // the next round while unreachable
        std::int64_t recheckMs = 30000;  // the next round while reachable
    };

    ServerReachability(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets,
                       std::vector<Endpoint> endpoints, Options options);
    ServerReachability(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets,
                       std::vector<Endpoint> endpoints)
        : ServerReachability(runtime, sockets, std::move(endpoints), Options{}) {}
    ~ServerReachability();
    ServerReachability(const ServerReachability&) = delete;
    ServerReachability& operator=(const ServerReachability&) = delete;

    // The result of the last finished round; false before the first.
    bool reachable() const { return reachable_; }
    bool probing() const { return !attempts_.empty(); }
    // Starts a round unless one runs.
    void probe();
    void startWatching();
    void stopWatching();
    bool watching() const { return watching_; }

    // The result changed.
    sigc::signal<void(bool)>& changed() { return changed_; }

    // The broker (serverPath, serverPort) and the HTTP host of the reply-queue lookup
    // (remoteService) of the properties; what is missing or malformed is left out.
    static std::vector<Endpoint> fromProperties(const ApplicationProperties& properties);

private:
    struct Attempt;
    void onFailed(Attempt& attempt);
    void finishRound(bool reachable);
    void scheduleNext();

    runtime::IRuntime& runtime_;
    net::ITcpSocketFactory& sockets_;
    std::vector<Endpoint> endpoints_;
    Options options_;
    bool reachable_ = false;
    bool watching_ = false;
    std::vector<std::unique_ptr<Attempt>> attempts_;
    // Sockets of a finished round, freed on the next turn (never inside their own signal).
    std::vector<std::unique_ptr<Attempt>> finished_;
    runtime::ScopedTimer timeout_;
    runtime::ScopedTimer next_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    sigc::signal<void(bool)> changed_;
};

}  // namespace qx::device
