#pragma once

#include "core/logging/ILogger.h"
#include "platform/sdk/GoogleSignInKit.h"

namespace qx::social {

// Where no Google kit is mapped: reports itself as unsupported, so a sign-in ends
// with "Is not supported".
class GoogleSignInKitStandIn final : public sdk::IGoogleSignInKit {
public:
    explicit GoogleSignInKitStandIn(logging::ILogger& logger) {
        logger.warn("stand-in: {0}", "IGoogleSignInKit");
    }

    int servicesStatus() override { return 0; }
    bool isUserResolvableError(int) override { return false; }
    void showErrorDialog(int) override {}
    void initialize() override {}
    bool isSupported() override { return false; }
    void setup(const sdk::GoogleSignInOptions&) override {}
    bool signIn(bool) override { return false; }
    bool signOut() override { return false; }
    void disposeService() override {}
};

}  // namespace qx::social
