#pragma once

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "server/provider/IProviderClient.h"
#include "server/provider/Provider.h"

namespace qx::server::testing {

// Stands in for the broker client: keeps what providers hand it, and lets the
// test answer as the server would.
class FakeProviderClient final : public IProviderClient {
public:
    // Notes the method and body as the request leaves: an answered request drops its headers.
    void send(const std::shared_ptr<IRequest>& request) override {
        methods.push_back(request->headers() ? request->headers()->getText("method_name") : std::string());
        bodies.push_back(request->message());
        sent.push_back(request);
    }
    void subscribe(const std::shared_ptr<ISubscribe>& s) override { subscribed.push_back(s); }
    void unSubscribe(const std::shared_ptr<IUnSubscribe>& u) override { unsubscribed.push_back(u); }
    void close() override { connected = false; }
    bool isConnected() const override { return connected; }
    SendHeaders sendHeaders() const override { return shared; }

    // Points the provider at this client.
    void attach(Provider& provider) {
        provider.setProviderClientFactory([this] { return this; });
    }

    // How many requests of that method left.
    int count(const std::string& method) const {
        return static_cast<int>(std::count(methods.begin(), methods.end(), method));
    }
    // The index (in sent) of the last request of that method, or -1.
    int last(const std::string& method) const {
        for (auto i = static_cast<int>(methods.size()) - 1; i >= 0; --i) {
            if (methods[static_cast<std::size_t>(i)] == method) {
                return i;
            }
        }
        return -1;
    }
    void clear() {
        sent.clear();
        methods.clear();
        bodies.clear();
    }

    bool connected = true;
    SendHeaders shared;
    std::vector<std::shared_ptr<IRequest>> sent;
    std::vector<std::string> methods;  // each sent request's method name, "" without headers
    std::vector<nlohmann::json> bodies;
    std::vector<std::shared_ptr<ISubscribe>> subscribed;
    std::vector<std::shared_ptr<IUnSubscribe>> unsubscribed;
};

// A reply as the server sends it: the correlation id, "providerName", "status".
inline MessageProperties replyTo(const IRequest& request, std::optional<std::string> status = "ok") {
    MessageProperties p;
    p.correlationId = request.correlationID();
    p.headers.addHeader("providerName", "GameProvider");
    if (status) {
        p.headers.addHeader("status", *status);
    }
    if (request.headers() != nullptr) {
        p.headers.addHeader("method_name", request.headers()->getText("method_name"));
    }
    return p;
}

inline MessageProperties push(nlohmann::json methodName) {
    MessageProperties p;
    p.headers.addHeader("providerName", "GameProvider");
    p.headers.addHeader("method_name", std::move(methodName));
    return p;
}

}  // namespace qx::server::testing
