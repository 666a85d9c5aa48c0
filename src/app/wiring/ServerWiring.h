#pragma once

#include <memory>

#include "platform/inject/Injector.h"

namespace qx::net {
class ITcpSocketFactory;
class IHttpClient;
}  // namespace qx::net
namespace qx::sdk {
class INetworkInformation;
class IUrlOpener;
}  // namespace qx::sdk

namespace qx::app {

// What a run with a server takes from its platform; the caller keeps each alive for the run.
struct ServerPlatform {
    std::shared_ptr<net::ITcpSocketFactory> sockets;
    std::shared_ptr<net::IHttpClient> http;
    std::shared_ptr<sdk::INetworkInformation> network;
    std::shared_ptr<sdk::IUrlOpener> urls;
};

// The broker connection, the session's steps (mapSessionSteps), the user data and the
// neighbours the session calls. What is mapped already (by the configurations) is kept.
void mapServerWiring(inject::Injector& injector, const ServerPlatform& platform);

}  // namespace qx::app
