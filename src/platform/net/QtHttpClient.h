#pragma once

#include <memory>

#include "platform/net/IHttpClient.h"

namespace qx::net {

// IHttpClient on QNetworkAccessManager; a QCoreApplication must exist.
class QtHttpClient final : public IHttpClient {
public:
    explicit QtHttpClient(runtime::IRuntime& runtime);
    ~QtHttpClient() override;

    async::Promise<HttpResponse> get(const HttpRequest& request) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qx::net
