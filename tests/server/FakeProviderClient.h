#pragma once

#include <memory>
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
    void send(const std::shared_ptr<IRequest>& request) override { sent.push_back(request); }
    void subscribe(const std::shared_ptr<ISubscribe>& s) override { subscribed.push_back(s); }
    void unSubscribe(const std::shared_ptr<IUnSubscribe>& u) override { unsubscribed.push_back(u); }
    void close() override { connected = false; }
    bool isConnected() const override { return connected; }
    SendHeaders sendHeaders() const override { return shared; }

    // Points the provider at this client.
    void attach(Provider& provider) {
        provider.setProviderClientFactory([this] { return this; });
    }

    bool connected = true;
    SendHeaders shared;
    std::vector<std::shared_ptr<IRequest>> sent;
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
