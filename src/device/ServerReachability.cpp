/*
 * Finds out whether servers can be reached by opening TCP connections in rounds. probe() makes one
 * Attempt per endpoint under a shared time limit; the sockets' signals and that timer lead to
 * finishRound(), which tears the round down, stores the result, arms the next round while watched,
 * and emits changed() only if the result differs. A non-empty attempts_ marks a running round, so
 * it must be emptied before the next is scheduled.
 */
#include "device/ServerReachability.h"

#include <charconv>

#include "base/ApplicationProperties.h"

namespace qx::device {

// Members are destroyed in reverse order, so the connections go before the socket whose signals
// they are tied to.
struct ServerReachability::Attempt {
    std::unique_ptr<net::ITcpSocket> socket;
    std::vector<inject::ScopedConnection> connections;
    bool failed = false;
};

ServerReachability::ServerReachability(runtime::IRuntime& runtime, net::ITcpSocketFactory& sockets,
                                       std::vector<Endpoint> endpoints, Options options)
    : runtime_(runtime), sockets_(sockets), endpoints_(std::move(endpoints)), options_(options) {}

ServerReachability::~ServerReachability() {
    *alive_ = false;
    for (auto& attempt : attempts_) {
        // Disconnected first, so that abort() cannot call back into the object being destroyed.
        attempt->connections.clear();
        attempt->socket->abort();
    }
}

void ServerReachability::probe() {
    if (probing()) {
        return;
    }
    next_.clear();
    if (endpoints_.empty()) {
        finishRound(false);
        return;
    }
    for (const Endpoint& endpoint : endpoints_) {
        auto attempt = std::make_unique<Attempt>();
        attempt->socket = sockets_.createSocket();
        Attempt& a = *attempt;
        a.connections.emplace_back(a.socket->connected().connect([this] { finishRound(true); }));
        a.connections.emplace_back(
            a.socket->errorOccurred().connect([this, &a](const net::SocketError&) { onFailed(a); }));
        a.connections.emplace_back(a.socket->disconnected().connect([this, &a] { onFailed(a); }));
        attempts_.push_back(std::move(attempt));
        a.socket->connectToHost(endpoint.host, endpoint.port);
        // connectToHost may signal at once: a connection then ends the round and empties
        // attempts_, and the remaining endpoints need no try.
        if (!probing()) {
            return;  // the round ended inside the call
        }
    }
    if (probing()) {
        timeout_ = runtime::ScopedTimer(
            runtime_, runtime_.setTimeout(options_.attemptTimeoutMs, [this] { finishRound(false); }));
    }
}

// Ends the round once all attempts have failed and all endpoints have had one. With two endpoints,
// if the first fails inside connectToHost, attempts_ holds 1 of 2 and the round goes on; when the
// second fails too, it is 2 of 2 and the round ends. An error followed by a disconnect sets the
// same flag twice, which does no harm.
void ServerReachability::onFailed(Attempt& attempt) {
    attempt.failed = true;
    for (const auto& a : attempts_) {
        if (!a->failed) {
            return;
        }
    }
    // Every endpoint has been tried.
    if (attempts_.size() == endpoints_.size()) {
        finishRound(false);
    }
}

void ServerReachability::finishRound(bool reachable) {
    timeout_.clear();
    for (auto& attempt : attempts_) {
        attempt->connections.clear();
        attempt->socket->abort();
        finished_.push_back(std::move(attempt));
    }
    attempts_.clear();
    if (!finished_.empty()) {
        // The weak pointer covers the case that the object is destroyed before the posted call
        // runs.
        runtime_.post([this, alive = std::weak_ptr<bool>(alive_)] {
            if (!alive.expired()) {
                finished_.clear();
            }
        });
    }
    const bool change = reachable != reachable_;
    reachable_ = reachable;
    // The result is stored and the next round armed before listeners run, so reachable() already
    // agrees with the value they receive.
    scheduleNext();
    if (change) {
        changed_.emit(reachable);
    }
}

void ServerReachability::scheduleNext() {
    next_.clear();
    if (watching_ && !probing()) {
        const std::int64_t delay = reachable_ ? options_.recheckMs : options_.retryMs;
        next_ = runtime::ScopedTimer(runtime_, runtime_.setTimeout(delay, [this] { probe(); }));
    }
}

void ServerReachability::startWatching() {
    if (watching_) {
        return;
    }
    watching_ = true;
    // A round already running schedules its own successor, since watching_ is now set.
    if (!probing()) {
        probe();
    }
}

void ServerReachability::stopWatching() {
    watching_ = false;
    next_.clear();
}

namespace {

// Accepts a decimal number from 1 to 65535 that fills the whole text: "8080" passes, while "0",
// "70000", "80a" and an empty text fail and leave port untouched.
bool parsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value == 0 || value > 65535) {
        return false;
    }
    port = static_cast<std::uint16_t>(value);
    return true;
}

}  // namespace

std::vector<ServerReachability::Endpoint> ServerReachability::fromProperties(
    const ApplicationProperties& properties) {
    std::vector<Endpoint> out;
    if (properties.hasProperty("serverPath") && properties.hasProperty("serverPort")) {
        Endpoint broker{properties.getProperty("serverPath"), 0};
        if (!broker.host.empty() && parsePort(properties.getProperty("serverPort"), broker.port)) {
            out.push_back(std::move(broker));
        }
    }
    if (properties.hasProperty("remoteService")) {
        // scheme://host[:port]/path
        const std::string_view url = properties.getProperty("remoteService");
        const std::size_t scheme = url.find("://");
        if (scheme != std::string_view::npos) {
            const std::string_view name = url.substr(0, scheme);
            std::string_view authority = url.substr(scheme + 3);
            authority = authority.substr(0, authority.find_first_of("/?#"));
            // Drops user information: "user@host:8443" becomes "host:8443", which the steps below
            // split into the host and port 8443.
            if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
                authority = authority.substr(at + 1);
            }
            Endpoint http{std::string(authority), name == "https" ? std::uint16_t{443} : std::uint16_t{80}};
            const std::size_t colon = authority.rfind(':');
            bool ok = name == "http" || name == "https";
            if (ok && colon != std::string_view::npos && authority.find(']') == std::string_view::npos) {
                http.host = std::string(authority.substr(0, colon));
                ok = parsePort(authority.substr(colon + 1), http.port);
            }
            // At this point out holds at most the broker, so comparing with the front entry is
            // enough.
            const bool duplicate =
                !out.empty() && out.front().host == http.host && out.front().port == http.port;
            if (ok && !http.host.empty() && !duplicate) {
                out.push_back(std::move(http));
            }
        }
    }
    return out;
}

}  // namespace qx::device
