#pragma once

#include "platform/inject/Command.h"
#include "platform/inject/Injector.h"

namespace qx::app {

// Stand-in: approves (nothing tells it otherwise yet).
class IsServerConnectedGuard final : public inject::IGuard {
public:
    explicit IsServerConnectedGuard(inject::Injector&) {}
    bool approve() override { return true; }
};

}  // namespace qx::app
