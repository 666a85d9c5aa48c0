#pragma once

#include <memory>
#include <utility>

#include "core/logging/ILogger.h"
#include "social/realms/INetworkManager.h"

namespace qx {
class CurrentDateTimeUtil;
}
namespace qx::net {
class IHttpClient;
}

namespace qx::social {

// A network's manager on the phones: the device's kit (or our extension) that signs
// in, and what the API connector and the sign-in record are made with.
template <class Kit>
class MobileManager : public INetworkManager {
public:
    MobileManager(std::shared_ptr<Kit> kit, net::IHttpClient& http, CurrentDateTimeUtil& clock,
                  logging::LoggerPtr logger)
        : kit_(std::move(kit)), http_(http), clock_(clock), logger_(std::move(logger)) {}

protected:
    std::shared_ptr<Kit> kit_;
    net::IHttpClient& http_;
    CurrentDateTimeUtil& clock_;
    logging::LoggerPtr logger_;
};

}  // namespace qx::social
